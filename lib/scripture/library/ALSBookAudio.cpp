// The operations of a book that concern its audio entries and the timeline
// of a picture book.
#include "scripture/library/ALSBook.h"

#include "common/utils/Numbers.h"
#include "scripture/library/PictureBookTimeline.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Both are keys into mRuntimeValues, where cachedMilliseconds keeps its results as decimal text.
// The page number is appended to the second one, so the start of page 3 is kept under "page-3".
constexpr const char* kTotalDurationKey = "total-duration";
constexpr const char* kPagePositionKeyPrefix = "page-";

} // namespace

// --- Audio entries -------------------------------------------------------------------

ALSBook::AudioInfos& ALSBook::getAudioInfoList() {
    // Asking for the list creates it, which turns an absent mAudio into an empty one. The queries
    // below test mAudio themselves so that a mere look does not do this.
    if (!mAudio) {
        mAudio.emplace();
    }
    return *mAudio;
}

// The scan passes entries with a lower or equal number, so a sorted list stays sorted and a second
// entry for a chapter lands after the first. With entries for 1, 3 and 3, a new 2 goes to position
// 1 and a new 3 to position 3.
ALSAudioInfo& ALSBook::addAudio(int32_t chapterNumber, std::string_view audioSourceId) {
    AudioInfos& entries = getAudioInfoList();
    std::size_t position = 0;
    while (position < entries.size() && entries.get(position)->getChapterNumber() <= chapterNumber) {
        ++position;
    }
    ALSAudioInfo& entry = entries.emplaceAt(position);
    entry.setChapterNumber(chapterNumber);
    entry.getAudioFile().setAudioSourceId(audioSourceId);
    // A number below 1 reaches the introduction if the book has one. A chapter that does not exist
    // yet is no loss: createNewChapter looks its entry up by number, so audio and chapters may be
    // added in either order.
    if (ALSChapter* chapter = getChapter(chapterNumber)) {
        chapter->setAudioInfo(&entry);
    }
    return entry;
}

ALSAudioInfo* ALSBook::getAudioForChapter(int32_t number) {
    if (!mAudio) {
        return nullptr;
    }
    return mAudio->findFirst([number](const ALSAudioInfo& entry) { return entry.getChapterNumber() == number; });
}

ALSAudioInfo* ALSBook::getFirstAudioInfo() {
    return mAudio ? mAudio->get(0) : nullptr;
}

// The chapter's own entry comes first. The book's first entry stands in only when one recording
// serves the whole story book, and then even for a null chapter.
ALSAudioInfo* ALSBook::getAudioInfo(const ALSChapter* chapter) {
    if (chapter != nullptr && chapter->hasAudio() && chapter->getAudioInfo() != nullptr) {
        return chapter->getAudioInfo();
    }
    return isSingleAudioFileStoryBook() ? getFirstAudioInfo() : nullptr;
}

// Here the order is reversed: in a single-file story book the first entry wins even if the chapter
// has one of its own. The timeline methods rely on this when they pass a null chapter.
ALSAudioInfo* ALSBook::getAudioInfoForAudioFileAndTimings(const ALSChapter* chapter) {
    return isSingleAudioFileStoryBook() ? getFirstAudioInfo() : getAudioInfo(chapter);
}

void ALSBook::removeAudio(const ALSAudioInfo* audioInfo) {
    if (audioInfo == nullptr) {
        return;
    }
    if (ALSChapter* chapter = getChapter(audioInfo->getChapterNumber())) {
        chapter->removeAudioInfo();
    }
    // No chapter may keep pointing at an entry that is about to go, whatever
    // number it carries (an introduction and a chapter 0 may both have it).
    const auto unlink = [audioInfo](ALSChapter& chapter) {
        if (chapter.getAudioInfo() == audioInfo) {
            chapter.removeAudioInfo();
        }
    };
    if (mChapters) {
        std::for_each(mChapters->begin(), mChapters->end(), unlink);
    }
    if (mIntroduction) {
        unlink(*mIntroduction);
    }
    // This has to come last, because the steps above still read the entry's number and compare its
    // address with the chapters' links.
    if (mAudio) {
        mAudio->remove(audioInfo);
    }
}

void ALSBook::removeAudioFileInfoForFilename(std::string_view filename) {
    if (!mAudio) {
        return;
    }
    // A file without a filename never matches, not even when the name looked for is empty.
    const auto named = [filename](const ALCAudioFileInfo& file) {
        return file.getFilename().has_value() && *file.getFilename() == filename;
    };
    for (ALSAudioInfo& entry : *mAudio) {
        if (entry.hasAudioFiles()) {
            ALSAudioInfo::AudioFiles& files = entry.getAudioFiles();
            // The search starts afresh after each removal, so no position is held across a change
            // to the list and repeated files of the same name all go.
            while (const ALCAudioFileInfo* file = files.findFirst(named)) {
                files.remove(file);
            }
        } else if (entry.hasAudioFile() && named(entry.getAudioFile())) {
            entry.getAudioFile().clearFilename();
        }
    }
}

namespace {

// An absent list counts as one without entries, so the const queries built on this answer false
// and need not create it.
template <typename Test>
bool anyEntry(const std::optional<ALSBook::AudioInfos>& entries, Test&& test) {
    return entries && std::any_of(entries->begin(), entries->end(), std::forward<Test>(test));
}

} // namespace

bool ALSBook::isAudioSourceUsed(std::string_view audioSourceId) const {
    return anyEntry(mAudio, [audioSourceId](const ALSAudioInfo& entry) {
        return entry.isAudioSourceUsed(audioSourceId);
    });
}

void ALSBook::updateAudioSourceId(std::string_view oldId, std::string_view newId) {
    if (mAudio) {
        for (ALSAudioInfo& entry : *mAudio) {
            entry.updateAudioSourceId(oldId, newId);
        }
    }
}

bool ALSBook::hasAudioSourceType(ALCAudioSourceType type) const {
    return anyEntry(mAudio, [type](const ALSAudioInfo& entry) { return entry.hasAudioSourceType(type); });
}

bool ALSBook::hasAudioTimings() const {
    return anyEntry(mAudio, [](const ALSAudioInfo& entry) { return entry.hasTimings(); });
}

// This counts entries, not files: a chapter whose entry lists several files adds 1.
int32_t ALSBook::getAudioFileCount() const {
    if (!mAudio) {
        return 0;
    }
    return static_cast<int32_t>(std::count_if(mAudio->begin(), mAudio->end(),
                                              [](const ALSAudioInfo& entry) { return entry.hasAudioFilename(); }));
}

bool ALSBook::hasAudioFiles() const {
    return anyEntry(mAudio, [](const ALSAudioInfo& entry) { return entry.hasAudioFilename(); });
}

bool ALSBook::hasBackgroundAudioFiles() const {
    return anyEntry(mAudio, [](const ALSAudioInfo& entry) { return entry.hasBackgroundAudioFilename(); });
}

// The answer comes from the chapters, not from mAudio. The visit cannot stop early, but once one
// chapter has audio the remaining ones are no longer asked.
bool ALSBook::hasAudio() const {
    bool found = false;
    forEachChapter([&found](const ALSChapter& chapter) { found = found || chapter.hasAudio(); });
    if (found) {
        return true;
    }
    return hasIntroduction() && mIntroduction->hasAudio();
}

// --- Picture-book timeline ---------------------------------------------------------------

template <typename Compute>
int64_t ALSBook::cachedMilliseconds(const std::string& key, Compute&& compute) {
    // A stored 0, or text that is no number, counts as not known yet, so a length asked for before
    // the audio details are there is worked out again next time. Any other value is returned as
    // stored, without calling compute, for as long as it stays in mRuntimeValues.
    if (const std::optional<std::string> stored = mRuntimeValues.get(key)) {
        if (const std::optional<int64_t> value = vellumry::numbers::parseInt64(*stored); value && *value != 0) {
            return *value;
        }
    }
    const int64_t value = compute();
    mRuntimeValues.putString(key, std::to_string(value));
    return value;
}

namespace {

// The pages in the book's chapter order, with the audio each one plays.
std::vector<vellumry::PictureBookTimeline::Page> pagesOf(const ALSBook::Chapters& chapters) {
    std::vector<vellumry::PictureBookTimeline::Page> pages;
    pages.reserve(chapters.size());
    for (const ALSChapter& chapter : chapters) {
        const ALSAudioInfo* audio = chapter.getAudioInfo();
        // A page without audio stays in the list with a duration of 0, so that it keeps its place
        // in the page order.
        pages.push_back({chapter.getChapterNumber(), audio != nullptr ? audio->getTotalDuration() : 0});
    }
    return pages;
}

} // namespace

int64_t ALSBook::getTotalAudioDuration() {
    return cachedMilliseconds(kTotalDurationKey, [this] { return calculateTotalAudioDuration(); });
}

int64_t ALSBook::calculateTotalAudioDuration() {
    const std::size_t pageCount = mChapters ? mChapters->size() : 0;
    // One recording has a single length, to which only the gaps for the page count are applied.
    // Otherwise the total is built from the durations of the separate pages.
    if (isSingleAudioFileStoryBook()) {
        ALSAudioInfo* audio = getAudioInfoForAudioFileAndTimings(nullptr);
        const int64_t fileMs = audio != nullptr && audio->hasAudioFile() ? audio->getAudioFile().getDuration() : 0;
        return vellumry::PictureBookTimeline::withPageGaps(fileMs, pageCount);
    }
    if (!mChapters) {
        return 0;
    }
    return vellumry::PictureBookTimeline::totalDuration(pagesOf(*mChapters));
}

int64_t ALSBook::getAudioPagePosition(int32_t pageNumber) {
    return cachedMilliseconds(kPagePositionKeyPrefix + std::to_string(pageNumber),
                              [this, pageNumber] { return calculateAudioPagePosition(pageNumber); });
}

int64_t ALSBook::calculateAudioPagePosition(int32_t pageNumber) {
    if (isSingleAudioFileStoryBook()) {
        ALSAudioInfo* audio = getAudioInfoForAudioFileAndTimings(nullptr);
        const ALSTiming* first = audio != nullptr && audio->hasTimings()
                                     ? audio->getTimings().getFirstTimingForPageNumber(pageNumber)
                                     : nullptr;
        // Whether there is audio and whether the page has a timing are passed separately, so a
        // book without audio can be told from a page that merely lacks a timing.
        return vellumry::PictureBookTimeline::singleFilePageStart(
            audio != nullptr, first != nullptr ? std::optional<int64_t>(first->getStart()) : std::nullopt, pageNumber);
    }
    if (!mChapters) {
        return 0;
    }
    return vellumry::PictureBookTimeline::pageStart(pagesOf(*mChapters), pageNumber);
}

// Page starts are fetched through getAudioPagePosition, so repeated look-ups reuse the stored
// positions. The count covers mChapters only; an introduction is not a page of the timeline.
int32_t ALSBook::getPageNumberFromAudioPosition(int64_t position) {
    const auto pageCount = static_cast<int32_t>(mChapters ? mChapters->size() : 0);
    return vellumry::PictureBookTimeline::pageAtPosition(
        pageCount, position, [this](int32_t page) { return getAudioPagePosition(page); });
}
