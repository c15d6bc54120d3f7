/*
 * Finds, creates, orders and walks the chapters of a book, and carries image settings between them
 * and the per-chapter settings. Look-ups by number go through mChapterLookup, which holds pointers
 * to the chapters in mChapters; createNewChapter fills it and getChapter restores what it lacks.
 * The introduction is held apart from the list and answers for numbers below 1. A new chapter
 * takes its audio link and image settings from the book as it is created, and updateChapterConfigs
 * copies the image settings back. The list of non-empty chapters is built on first request and
 * serves the count, the number search and the number text.
 */
#include "scripture/library/ALSBook.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextHelpers.h"
#include "scripture/library/ALSBook_ChapterCompare.h"
#include "scripture/library/ChapterVerseNumbers.h"

#include <algorithm>
#include <cstdint>

namespace {

// An item of the chapter-number list without digits reads as 0; a number
// beyond the bound is refused, so that no text makes the book walk a huge run.
std::optional<int32_t> numberOfItem(std::string_view digits) {
    return digits.empty() ? std::optional<int32_t>(0) : vellumry::readBoundedChapterOrVerseNumber(digits);
}

// An empty text becomes an absent one, the reverse of what createNewChapter does when it copies
// the image filename to a chapter.
std::optional<std::string> optionalText(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

} // namespace

// --- Chapters ------------------------------------------------------------------------

ALSChapter* ALSBook::getChapter(int32_t number) {
    // Without an introduction a number below 1 falls through to the scan, so a listed chapter
    // numbered 0 can still be found.
    if (number < 1) {
        if (mIntroduction) {
            return mIntroduction.get();
        }
    } else if (const auto found = mChapterLookup.find(number); found != mChapterLookup.end()) {
        return found->second;
    } else if (mChapters && mChapterLookup.size() == mChapters->size()) {
        // The look-up holds each chapter it knows under its own number, so
        // when it knows as many as the list holds it knows them all: the scan
        // below is only for chapters it lost, and must not make a book of
        // many chapters quadratic.
        return nullptr;
    }
    if (!mChapters) {
        return nullptr;
    }
    ALSChapter* chapter =
        mChapters->findFirst([number](const ALSChapter& candidate) { return candidate.getChapterNumber() == number; });
    if (chapter != nullptr) {
        // Putting the chapter back makes the next look-up direct and brings the map's size closer
        // to the list's, on which the early return above depends.
        mChapterLookup[number] = chapter;
    }
    return chapter;
}

ALSChapter* ALSBook::getChapter(std::string_view number) {
    if (!ALCStringUtils::startsWithDigit(number)) {
        return nullptr;
    }
    // The whole text as a number in any script's digits, else its first run
    // of digits: "12a" asks for chapter 12.
    const std::string_view trimmed = vellumry::text::trimBlanks(number);
    std::optional<int32_t> value = vellumry::text::readDecimalDigits(trimmed);
    if (!value) {
        const std::string digits = ALCStringUtils::getFirstDigits(trimmed);
        if (digits.empty()) {
            return nullptr;
        }
        value = vellumry::readBoundedChapterOrVerseNumber(digits);
    }
    // The bound is tested here because a value from readDecimalDigits has not been held against it
    // yet. A number beyond it gives null, not the nearest chapter.
    return value && *value <= vellumry::kMaxChapterOrVerseNumber ? getChapter(*value) : nullptr;
}

ALSChapter& ALSBook::getOrAddChapter(int32_t number) {
    if (ALSChapter* chapter = getChapter(number)) {
        return *chapter;
    }
    // A new chapter goes to the end whatever its number: adding 2 to a list of 1 and 3 gives 1, 3,
    // 2 until sortChapters is called.
    return createNewChapter(number, static_cast<int32_t>(getChapters().size()));
}

ALSChapter& ALSBook::getOrAddChapter(std::string_view number) {
    const int32_t value = vellumry::boundedChapterOrVerseNumber(ALCStringUtils::getIntFromString(number));
    // A number that comes out as 0 is taken as chapter 1, so this overload neither returns the
    // introduction for it nor adds a chapter 0.
    return getOrAddChapter(value == 0 ? 1 : value);
}

ALSChapter& ALSBook::createNewChapter(int32_t number, int32_t index) {
    // Nothing here checks whether the number is taken, which is why getOrAddChapter searches
    // first. A second chapter with the same number would replace the first in the look-up and
    // leave the map smaller than the list, so that each search for an absent number would need the
    // scan.
    ALSChapter& chapter = getChapters().emplace(index, number);
    mChapterLookup[number] = &chapter;
    // This links an entry that was added before its chapter; addAudio makes the link when the
    // chapter came first.
    chapter.setAudioInfo(getAudioForChapter(number));
    if (const ALSChapterConfig* config = getChapterConfig(number)) {
        chapter.setImageFilename(config->getImageFilename().value_or(std::string()));
        chapter.setImageMotion(config->getImageMotion());
    }
    return chapter;
}

// The chapter is found by address, not by number. One that is not in the list, such as the
// introduction, is followed by the first chapter.
ALSChapter* ALSBook::getNextChapter(const ALSChapter* chapter) {
    if (chapter == nullptr || !mChapters) {
        return nullptr;
    }
    for (std::size_t i = 0; i < mChapters->size(); ++i) {
        if (mChapters->get(i) == chapter) {
            return mChapters->get(i + 1);
        }
    }
    return getFirstChapter();
}

ALSChapter* ALSBook::getPreviousChapter(const ALSChapter* chapter) {
    if (chapter == nullptr || !mChapters) {
        return nullptr;
    }
    // The loop starts at 1 because the first chapter has none before it. That chapter gets null,
    // as does one outside the list, so stepping back never leads to the introduction.
    for (std::size_t i = 1; i < mChapters->size(); ++i) {
        if (mChapters->get(i) == chapter) {
            return mChapters->get(i - 1);
        }
    }
    return nullptr;
}

ALSChapter* ALSBook::getFirstChapter() {
    return mChapters ? mChapters->get(0) : nullptr;
}

ALSChapter* ALSBook::getLastChapter() {
    return mChapters && !mChapters->empty() ? mChapters->get(mChapters->size() - 1) : nullptr;
}

int32_t ALSBook::getFirstChapterNumber() const {
    return mChapters && !mChapters->empty() ? mChapters->get(0)->getChapterNumber() : 0;
}

// This is the last chapter in list order, which is the highest number only if the list is sorted:
// 1, 3, 2 gives 2.
int32_t ALSBook::getLastChapterNumber() const {
    return mChapters && !mChapters->empty() ? mChapters->get(mChapters->size() - 1)->getChapterNumber() : 0;
}

ALSChapter* ALSBook::getFirstChapterOrIntroduction() {
    return hasIntroduction() ? mIntroduction.get() : getFirstChapter();
}

// The look-up keeps pointers to chapters and is not rebuilt here, so the sort must change their
// order without moving the objects themselves.
void ALSBook::sortChapters() {
    if (mChapters) {
        mChapters->stableSort(ALSBook_ChapterCompare());
    }
}

// The introduction counts as a page here: ten chapters and an introduction make 11.
int32_t ALSBook::getPageCount() const {
    const auto chapters = mChapters ? static_cast<int32_t>(mChapters->size()) : 0;
    return chapters + (hasIntroduction() ? 1 : 0);
}

bool ALSBook::isChapterPresent(const ALSChapter& chapter) const {
    // The chapters of an audio-only book have no text: one counts when it
    // has audio to play.
    return isAudioOnly() ? chapter.hasAudio() : !chapter.isEmpty();
}

const std::vector<ALSChapter*>& ALSBook::getNonEmptyChapters() {
    static const std::vector<ALSChapter*> kNone;
    if (!mNonEmptyChapters) {
        if (!mChapters) {
            // Nothing is stored in this case, so the list is still built once the book has
            // chapters.
            return kNone;
        }
        // Chapters made from the chapter-number text start out with no text of their own, so a
        // book that has one counts them all instead of testing each.
        mNonEmptyChaptersAreAllChapters = ALCStringUtils::isNotBlank(mChapterNumbers);
        mNonEmptyChapters.emplace();
        if (!mNonEmptyChaptersAreAllChapters) {
            for (ALSChapter& chapter : *mChapters) {
                if (isChapterPresent(chapter)) {
                    mNonEmptyChapters->push_back(&chapter);
                }
            }
        }
    }
    // In this mode the list is refilled on each call and so picks up chapters added since. A
    // reference returned earlier is to the same vector and changes with it.
    if (mNonEmptyChaptersAreAllChapters) {
        mNonEmptyChapters->clear();
        for (ALSChapter& chapter : getChapters()) {
            mNonEmptyChapters->push_back(&chapter);
        }
    }
    return *mNonEmptyChapters;
}

// Outside the all-chapters mode the list stays as first built, so this must be called after
// chapters are added, reordered or filled for the change to show.
void ALSBook::clearNonEmptyChapters() {
    mNonEmptyChapters.reset();
    mNonEmptyChaptersAreAllChapters = false;
}

int32_t ALSBook::getNonEmptyChapterCount() {
    return static_cast<int32_t>(getNonEmptyChapters().size());
}

ALSChapter* ALSBook::getFirstNonEmptyChapter() {
    const std::vector<ALSChapter*>& chapters = getNonEmptyChapters();
    return chapters.empty() ? nullptr : chapters.front();
}

bool ALSBook::hasNonEmptyChapterNumber(int32_t number) {
    const std::vector<ALSChapter*>& chapters = getNonEmptyChapters();
    return std::any_of(chapters.begin(), chapters.end(),
                       [number](const ALSChapter* chapter) { return chapter->getChapterNumber() == number; });
}

// Consecutive numbers are joined into runs in list order: 1, 2, 3, 5 gives "1-3 5", a form
// addChaptersFromChapterNumbers can read back.
std::string ALSBook::getChapterNumbersAsString() {
    const std::vector<ALSChapter*>& chapters = getNonEmptyChapters();
    if (chapters.empty()) {
        return "0";
    }
    std::string text;
    const auto closeRun = [&text](int32_t first, int32_t last) {
        if (!text.empty()) {
            text.push_back(' ');
        }
        text.append(std::to_string(first));
        if (last > first) {
            text.append("-").append(std::to_string(last));
        }
    };
    int32_t first = chapters.front()->getChapterNumber();
    int32_t last = first;
    for (std::size_t i = 1; i < chapters.size(); ++i) {
        const int32_t number = chapters[i]->getChapterNumber();
        // The sum is done in 64 bits so that adding 1 cannot overflow at the largest int32_t.
        if (static_cast<int64_t>(number) == static_cast<int64_t>(last) + 1) {
            last = number;
        } else {
            closeRun(first, last);
            first = last = number;
        }
    }
    // The last run is still open when the loop ends, as a run is closed only by a number that does
    // not continue it.
    closeRun(first, last);
    return text;
}

// "1-3 5" yields chapters 1, 2, 3 and 5. Those already present are kept, so a second call adds no
// duplicates.
void ALSBook::addChaptersFromChapterNumbers() {
    if (ALCStringUtils::isBlank(mChapterNumbers)) {
        return;
    }
    for (const std::string& item : ALCStringUtils::split(mChapterNumbers, ' ')) {
        const std::optional<int32_t> first = numberOfItem(ALCStringUtils::getFirstDigits(item));
        if (item.find('-') == std::string::npos) {
            if (first) {
                getOrAddChapter(*first);
            }
            continue;
        }
        const std::optional<int32_t> last = numberOfItem(ALCStringUtils::getLastDigits(item));
        // A range with one end beyond the bound is dropped whole, and a reversed one such as "5-3"
        // adds nothing.
        if (first && last) {
            for (int32_t number = *first; number <= *last; ++number) {
                getOrAddChapter(number);
            }
        }
    }
}

bool ALSBook::isLoaded() const {
    return hasChapter() || mIntroduction != nullptr;
}

bool ALSBook::hasVerseNumbers() const {
    bool found = false;
    forEachChapter([&found](const ALSChapter& chapter) { found = found || chapter.hasVerseNumbers(); });
    return found;
}

void ALSBook::flushCachedHtml() {
    if (mChapters) {
        for (ALSChapter& chapter : *mChapters) {
            chapter.flushCachedHtml();
        }
    }
    // The introduction is not part of mChapters, so the loop above does not reach it.
    if (mIntroduction) {
        mIntroduction->flushCachedHtml();
    }
}

// --- Per-chapter settings --------------------------------------------------------------

ALSChapterConfig* ALSBook::getChapterConfig(int32_t number) {
    const auto found = mChapterConfigs.find(number);
    return found != mChapterConfigs.end() ? &found->second : nullptr;
}

ALSChapterConfig& ALSBook::getOrAddChapterConfig(int32_t number) {
    // try_emplace leaves existing settings untouched; only a new entry is built, with the number
    // as both key and constructor argument.
    return mChapterConfigs.try_emplace(number, number).first->second;
}

void ALSBook::updateChapterConfigs() {
    if (!mChapters) {
        return;
    }
    for (const ALSChapter& chapter : *mChapters) {
        ALSChapterConfig* config = getChapterConfig(chapter.getChapterNumber());
        // Settings are created only for a chapter that has something to store, but existing ones
        // are always overwritten, so an image taken off a chapter disappears from its settings
        // too.
        if (config == nullptr && (chapter.hasImage() || chapter.hasImageMotion())) {
            config = &getOrAddChapterConfig(chapter.getChapterNumber());
        }
        if (config != nullptr) {
            config->setImageFilename(optionalText(chapter.getImageFilename()));
            const ALCImageMotion* motion = chapter.getImageMotion();
            // The motion is copied, so the settings do not depend on the chapter's own object
            // afterwards.
            config->setImageMotion(motion != nullptr ? std::optional<ALCImageMotion>(*motion) : std::nullopt);
        }
    }
}
