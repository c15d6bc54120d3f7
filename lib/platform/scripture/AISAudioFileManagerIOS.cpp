/*
 * Turns a step back or forward, by phrase or by section, into the timing to jump to. Phrase steps
 * go by the current timing's position in its list; section steps go from its label to a verse,
 * from the verse to a section boundary in the chapter, and back to a timing by label. Staying in a
 * chapter, entering another one and picture books each have their own method. The timings handed
 * out are pointers into the book's audio info, so they are borrowed. The remaining methods prepare
 * that same data for playing.
 */
#include "platform/scripture/AISAudioFileManagerIOS.h"

#include "common/utils/ALCStringUtils.h"
#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/audio/ALSTiming.h"
#include "scripture/audio/ALSTimings.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/config/ALSScriptureFeatureName.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/phrases/ALSPhraseListWriter.h"
#include "scripture/phrases/ALSPhrasesInfo.h"

// The config must not be null: section lookups and phrase texts use its markers without a check.
// The library may be null.
AISAudioFileManagerIOS::AISAudioFileManagerIOS(ALSAppLibrary* library, const ALCFileManagerCommon* fileManager,
                                               std::string_view assetsPath, ALSConfig* config)
    : ALSAudioFileManagerCommon(library, fileManager), mAssetsPath(assetsPath), mConfig(config) {}

std::optional<std::string> AISAudioFileManagerIOS::getAudioFilenameFromExternalStorage(
    const ALSBook& /*book*/, const ALCAudioSource& /*audioSource*/, std::string_view /*filename*/) const {
    return std::nullopt;
}

std::string AISAudioFileManagerIOS::getAudioFilename(std::string_view filename) const {
    return mAssetsPath + "/" + std::string(filename);
}

// Compares addresses, not labels, so an equal timing from another list is not found and gives -1,
// as does a null one.
int32_t AISAudioFileManagerIOS::indexOf(const ALSTimings& timings, const ALSTiming* timing) {
    if (timing == nullptr) {
        return -1;
    }
    for (std::size_t i = 0; i < timings.size(); ++i) {
        if (timings.get(i) == timing) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// "12b" gives "12" and "3-4a" gives "3-4". A label that starts with no digit is taken for a
// heading and resolved by walking forward; the result is empty when no verse is timed after it.
std::string AISAudioFileManagerIOS::getVerseOfLabel(ALSTimings& timings, std::string_view label,
                                                    std::string_view firstVerse) {
    if (ALCStringUtils::startsWithDigit(label)) {
        return ALCStringUtils::stripAllExceptDigitsAndHyphens(label);
    }
    // Without a first verse the chapter has no verses to walk to, so the label goes back
    // unchanged.
    if (ALCStringUtils::isBlank(firstVerse) || ALCStringUtils::isBlank(label)) {
        return std::string(label);
    }
    // Every step moves past at least one timing, so the walk ends.
    std::string walked(label);
    for (std::size_t steps = 0; steps <= timings.size(); ++steps) {
        const ALSTiming* next = timings.getNextTimingAfterLabel(walked);
        if (next == nullptr) {
            return "";
        }
        walked = next->getLabel();
        if (ALCStringUtils::startsWithDigit(walked)) {
            return ALCStringUtils::stripAllExceptDigitsAndHyphens(walked);
        }
    }
    return "";
}

ALSTiming* AISAudioFileManagerIOS::getNextTimingInChapter(int32_t mode, const ALSTiming* currentTiming,
                                                          ALSBook& book, ALSChapter& chapter) {
    ALSAudioInfo* audioInfo = book.getAudioInfo(&chapter);
    if (audioInfo == nullptr) {
        return nullptr;
    }
    ALSTimings& timings = audioInfo->getTimings();
    const ALSMarkers& markers = mConfig->getMarkers();
    const int32_t index = indexOf(timings, currentTiming);
    const std::string firstVerse = chapter.getFirstVerse();
    // No current timing counts as standing on the first verse.
    const std::string verse =
        getVerseOfLabel(timings, currentTiming != nullptr ? currentTiming->getLabel() : firstVerse, firstVerse);
    switch (mode) {
    case BACK_SECTION: {
        // With no verses there are no sections to look up: the whole chapter acts as one, and a
        // step back from its first timing, or from none, leads nowhere.
        if (ALCStringUtils::isBlank(firstVerse)) {
            return index >= 1 ? timings.getFirstTiming() : nullptr;
        }
        // With sections starting at verses 1, 5 and 9, a step back from verse 7 goes to 5, while
        // one from verse 5 goes on through verse 4 to 1.
        std::string start = chapter.getVerseAtStartOfSection(verse, markers);
        if (start == verse) {
            // Already at a section's start: go to the start of the one before.
            const std::string previous = chapter.getPreviousVerse(verse);
            start = ALCStringUtils::isBlank(previous) ? std::string()
                                                       : chapter.getVerseAtStartOfSection(previous, markers);
        }
        if (ALCStringUtils::isBlank(start)) {
            return nullptr;
        }
        // The first verse has no verse before it to search from, so the list's first timing stands
        // in.
        if (start == firstVerse) {
            return timings.getFirstTiming();
        }
        // Searching from the verse before, not for the start itself, lets the jump land on a
        // heading timed ahead of the section's first verse.
        return timings.getNextTimingAfterLabel(chapter.getPreviousVerse(start));
    }
    case BACK_PHRASE:
        // The check also keeps -1 and 0 from becoming a huge unsigned position.
        return index >= 1 ? timings.get(static_cast<std::size_t>(index - 1)) : nullptr;
    case FORWARD_PHRASE:
        // An unknown or missing current timing has index -1, so this step starts at position 0.
        return timings.get(static_cast<std::size_t>(index + 1));
    case FORWARD_SECTION:
        if (!audioInfo->hasTimings()) {
            return nullptr;
        }
        if (currentTiming == nullptr) {
            return timings.getFirstTiming();
        }
        // From verse 6 of a section covering 5 to 8, this is the timing that follows label "8".
        return timings.getNextTimingAfterLabel(chapter.getVerseAtEndOfSection(verse, markers));
    default:
        return nullptr;
    }
}

// Going forward enters at the first timing. Going back enters from the end: at the last phrase, or
// at the start of the last section.
ALSTiming* AISAudioFileManagerIOS::getNextTimingInSubsequentChapter(int32_t mode, ALSBook& book,
                                                                    ALSChapter* chapter) {
    if (chapter == nullptr) {
        return nullptr;
    }
    ALSAudioInfo* audioInfo = book.getAudioInfo(chapter);
    if (audioInfo == nullptr || !audioInfo->hasTimings()) {
        return nullptr;
    }
    ALSTimings& timings = audioInfo->getTimings();
    switch (mode) {
    case FORWARD_PHRASE:
    case FORWARD_SECTION:
        return timings.getFirstTiming();
    case BACK_PHRASE:
        return timings.getLastTiming();
    case BACK_SECTION: {
        const std::string start = chapter->getVerseAtStartOfLastSection(mConfig->getMarkers());
        // A last section that starts at the first verse, or no section start at all, means
        // entering at the first timing.
        if (ALCStringUtils::isNotBlank(start) && start != chapter->getFirstVerse()) {
            return timings.getNextTimingAfterLabel(chapter->getPreviousVerse(start));
        }
        return timings.getFirstTiming();
    }
    default:
        return nullptr;
    }
}

ALSTiming* AISAudioFileManagerIOS::getNextTimingInStorybook(int32_t mode, const ALSTiming* currentTiming,
                                                            ALSBook& book, const ALSChapter* /*currentChapter*/,
                                                            const ALSChapter* nextChapter,
                                                            const ALSChapter* previousChapter) {
    // No chapter is passed because one audio file, with one list of timings, serves the whole
    // book.
    ALSAudioInfo* audioInfo = book.getAudioInfo(nullptr);
    if (audioInfo == nullptr) {
        return nullptr;
    }
    ALSTimings& timings = audioInfo->getTimings();
    const int32_t index = indexOf(timings, currentTiming);
    switch (mode) {
    case BACK_SECTION:
        // Goes to the page before even from the middle of a page, unlike a section step in a
        // chapter, which first returns to the section's own start.
        return previousChapter != nullptr ? timings.getFirstTimingForPageNumber(previousChapter->getChapterNumber())
                                          : nullptr;
    case BACK_PHRASE:
        return index >= 1 ? timings.get(static_cast<std::size_t>(index - 1)) : nullptr;
    case FORWARD_PHRASE:
        return timings.get(static_cast<std::size_t>(index + 1));
    case FORWARD_SECTION:
        return nextChapter != nullptr ? timings.getFirstTimingForPageNumber(nextChapter->getChapterNumber())
                                      : nullptr;
    default:
        return nullptr;
    }
}

void AISAudioFileManagerIOS::addTextToTimings(ALSBook& book, const ALSChapter& chapter,
                                              bool includeSectionHeadings) {
    ALSPhrasesInfo info;
    // Only the phrase-ending characters need the library; without one they stay as the info object
    // sets them by default.
    if (mLibrary != nullptr) {
        info.setPhraseEndingChars(
            mLibrary->getFeatureValue(nullptr, &book, ALSScriptureFeatureName::AUDIO_PHRASE_END_CHARS));
    }
    info.setBook(&book);
    info.setLibrary(mLibrary);
    info.setIncludeAbcInPhraseMarkers(true);
    info.setIncludeSectionHeadings(includeSectionHeadings);
    ALSPhraseListWriter(info, mConfig->getMarkers()).addPhraseTextToTimings(book, chapter);
}

int32_t AISAudioFileManagerIOS::getBackgroundMode(const ALSAudioInfo& audioInfo) {
    switch (audioInfo.getBackgroundAudioMode()) {
    case ALSBackgroundAudioMode::CONTINUE_FROM_PREVIOUS:
        return 2;
    case ALSBackgroundAudioMode::PLAY_FILE:
        return 1;
    // Any other mode counts as no background audio.
    default:
        return 0;
    }
}

void AISAudioFileManagerIOS::setLastTimingEnd(ALSAudioInfo& audioInfo, int32_t endMs) {
    if (!audioInfo.hasTimings()) {
        return;
    }
    ALSTiming* last = audioInfo.getTimings().getLastTiming();
    // Equal start and end mark an open end: 41000 to 41000 with endMs 45000 becomes 41000 to
    // 45000, while 41000 to 43000 stays as it is.
    if (last != nullptr && last->getEnd() == last->getStart()) {
        last->setEnd(endMs);
    }
}
