// The operations of a book that concern audio-only books, picture-book pages
// and song lists.
#include "scripture/library/ALSBook.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/Regex.h"
#include "common/utils/TextCompare.h"
#include "scripture/library/ChapterVerseNumbers.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

namespace {

// A book has at most this many chapters.
constexpr std::size_t kMaxAudioOnlyChapters = static_cast<std::size_t>(vellumry::kMaxChapterOrVerseNumber);

// Both markers count as a song heading; the comparison is exact, so a numbered form such as "s1"
// does not.
bool isSongHeading(const ALSElement& element) {
    return element.getMarker() == "s" || element.getMarker() == "zs";
}

} // namespace

// --- Audio-only books ----------------------------------------------------------------

void ALSBook::setAudioOnlyChapters(std::string_view chapters) {
    mAudioOnlyChapters = chapters;
    // The text has to be stored first, since the count comes from parsing it: "1-3, 7" gives 4.
    // Items that cannot be read do not count, and the chapter limit applies here too.
    mChapterCount = static_cast<int32_t>(getAudioOnlyChapterNumbers().size());
}

std::vector<int32_t> ALSBook::getAudioOnlyChapterNumbers() const {
    std::vector<int32_t> numbers;
    if (ALCStringUtils::isBlank(mAudioOnlyChapters)) {
        return numbers;
    }
    // Whatever stands between the items is passed over.
    static const vellumry::Regex kItem("([0-9]+)(?:-([0-9]+))?");
    // Numbers come out in the order written, with repeats kept: "5, 1-3" gives 5, 1, 2, 3. A
    // single number that cannot be read is left out.
    for (const vellumry::RegexMatch& item : kItem.findAll(mAudioOnlyChapters)) {
        const std::optional<int32_t> first = vellumry::readBoundedChapterOrVerseNumber(item.group(1));
        if (!item.matched(2)) {
            if (first && numbers.size() < kMaxAudioOnlyChapters) {
                numbers.push_back(*first);
            }
            continue;
        }
        const std::optional<int32_t> last = vellumry::readBoundedChapterOrVerseNumber(item.group(2));
        // A range needs both ends; if either cannot be read, the whole range is dropped, its start
        // included. A range that runs backwards, such as "5-3", adds nothing.
        if (first && last) {
            // The list as a whole holds no more chapters than a book can
            // have, however many ranges it repeats.
            for (int32_t number = *first; number <= *last && numbers.size() < kMaxAudioOnlyChapters; ++number) {
                numbers.push_back(number);
            }
        }
        // Ends the scan early once the list is full. Single numbers leave through the continue
        // above and do not reach this, which is why they check the size themselves.
        if (numbers.size() >= kMaxAudioOnlyChapters) {
            break;
        }
    }
    return numbers;
}

void ALSBook::loadChaptersForAudioOnlyBook() {
    const std::vector<int32_t> numbers = getAudioOnlyChapterNumbers();
    if (mChapters) {
        const std::unordered_set<int32_t> named(numbers.begin(), numbers.end());
        std::vector<const ALSChapter*> gone;
        for (const ALSChapter& chapter : *mChapters) {
            if (!named.contains(chapter.getChapterNumber())) {
                gone.push_back(&chapter);
            }
        }
        // Has to run before the list is released below, while the chapters still exist: the
        // current chapter list holds plain pointers to them and would otherwise be left pointing
        // at destroyed objects.
        forgetChapters(gone);
        // One pass: removing the chapters one by one searched the list for
        // each, quadratic when many go. The chapters kept keep their
        // addresses.
        for (std::unique_ptr<ALSChapter>& chapter : mChapters->releaseAll()) {
            // Chapters still named go back in their old relative order; the rest are destroyed
            // with the released list.
            if (named.contains(chapter->getChapterNumber())) {
                mChapters->add(std::move(chapter));
            }
        }
    }
    clearNonEmptyChapters();
    // The lookup may still lead to chapters that have just been destroyed, so it is emptied before
    // getOrAddChapter is called.
    mChapterLookup.clear();
    for (const int32_t number : numbers) {
        getOrAddChapter(number);
    }
}

void ALSBook::forgetChapters(const std::vector<const ALSChapter*>& gone) {
    // There is nothing to tidy when no current chapter list has been built. The pointers are
    // compared and not followed, and the set keeps this to one pass over the list.
    if (!mCurrentChapterList || gone.empty()) {
        return;
    }
    const std::unordered_set<const ALSChapter*> goneSet(gone.begin(), gone.end());
    std::erase_if(*mCurrentChapterList, [&goneSet](const ALSChapter* chapter) { return goneSet.contains(chapter); });
}

bool ALSBook::hasAudioOnlyImage() const {
    return ALCStringUtils::isNotBlank(mAudioOnlyImageFilename);
}

// --- Songs ---------------------------------------------------------------------------

void ALSBook::setSongIndexByNumberFilename(std::string_view filename) {
    mSongIndexByNumberFilename = ALCStringUtils::normalizePath(filename);
}

void ALSBook::setSongIndexByTitleFilename(std::string_view filename) {
    mSongIndexByTitleFilename = ALCStringUtils::normalizePath(filename);
}

const ALSSongItems& ALSBook::getSongItemsByNumber() {
    // Built on the first call and then reused, so chapters loaded afterwards do not appear while
    // the stored list is kept.
    if (!hasSongItemsByNumber()) {
        mSongItemsByNumber = getSongItems(false);
    }
    return *mSongItemsByNumber;
}

ALSSongItems ALSBook::getSongItems(bool allHeadings) const {
    ALSSongItems items;
    forEachChapter([&items, allHeadings](const ALSChapter& chapter) {
        for (const ALSElement& element : chapter.getElements()) {
            if (!isSongHeading(element)) {
                continue;
            }
            // A heading without content gives no item but still counts as the chapter's first one.
            // If chapter 12 has the headings "A" and "B", the result is "A" alone, or both with
            // allHeadings; if the first is empty, the chapter gives nothing without allHeadings.
            if (element.hasContent()) {
                items.add(ALSSongItem(chapter.getChapterNumber(), element.getContent()));
            }
            if (!allHeadings) {
                break;
            }
        }
    });
    return items;
}

// --- Pictures over the chapters ----------------------------------------------------------

bool ALSBook::hasImageMotion() const {
    bool found = false;
    // The walk has no early exit, so once a chapter has matched, the flag only spares the
    // remaining chapters the question.
    forEachChapter([&found](const ALSChapter& chapter) { found = found || chapter.hasImageMotion(); });
    return found;
}

ALSChapter* ALSBook::getChapterFromImageFilename(std::string_view filename) {
    if (!mChapters) {
        return nullptr;
    }
    // The path is taken off the name asked for, while a chapter's own file name is compared as
    // stored, ignoring case.
    const std::string name = ALCStringUtils::filenameWithoutPath(filename);
    return mChapters->findFirst([&name](const ALSChapter& chapter) {
        return chapter.hasImage() && vellumry::equalsIgnoreCase(chapter.getImageFilename(), name);
    });
}

std::string ALSBook::getDefaultContentsImage() const {
    std::string image;
    if (isStoryBook() && mChapters) {
        if (const ALSChapter* chapter = mChapters->findFirst([](const ALSChapter& c) { return c.hasImage(); })) {
            image = chapter->getImageFilename();
        }
    }
    // Reached when the book is not a story book or none of its chapters supplied an image name;
    // the book's own pictures are then tried in order.
    if (ALCStringUtils::isBlank(image) && hasImages()) {
        std::string last;
        for (const ALCImage& picture : *mImages) {
            last = picture.getFilename().value_or(std::string());
            // The licence picture is used only when there is nothing else: "license.png" followed
            // by "cover.png" gives "cover.png", while "license.png" alone is returned after the
            // loop.
            if (!vellumry::equalsIgnoreCase(last, "license.png")) {
                return last;
            }
        }
        return last;
    }
    return image;
}
