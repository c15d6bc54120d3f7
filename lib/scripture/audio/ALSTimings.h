#pragma once

#include "common/utils/IndirectIterator.h"
#include "scripture/audio/ALSTiming.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The timings of one audio file in the order they were added (the order of
// the timing file; nothing sorts them). Lists made by the lookups below share
// their timing objects with this one, so a timing changed through one is
// changed in both.
//
// Not for two threads at once: the position lookup remembers where it last
// found a timing.
class ALSTimings {
    using Storage = std::vector<std::shared_ptr<ALSTiming>>;

public:
    // The character code of "a", the first phrase letter.
    static constexpr int32_t LOWERCASE_A = 97;

    using iterator = vellumry::IndirectIterator<Storage::iterator, ALSTiming>;
    using const_iterator = vellumry::IndirectIterator<Storage::const_iterator, const ALSTiming>;

    ALSTimings() = default;

    // From seconds texts, with the zero-length rule of ALSTiming.
    ALSTiming& add(std::string_view startText, std::string_view endText);
    // Milliseconds, stored as given.
    ALSTiming& add(int32_t start, int32_t end);

    std::size_t size() const { return mTimings.size(); }
    bool isEmpty() const { return mTimings.empty(); }
    // Nullptr past the end.
    ALSTiming* get(std::size_t index) { return index < mTimings.size() ? mTimings[index].get() : nullptr; }
    const ALSTiming* get(std::size_t index) const {
        return index < mTimings.size() ? mTimings[index].get() : nullptr;
    }
    iterator begin() { return iterator(mTimings.begin()); }
    iterator end() { return iterator(mTimings.end()); }
    const_iterator begin() const { return const_iterator(mTimings.cbegin()); }
    const_iterator end() const { return const_iterator(mTimings.cend()); }

    // --- Playback -----------------------------------------------------------
    // The timing playing at the position; nullptr before the first, in a gap
    // or after the last. Asked several times a second during playback, it
    // tests the timing found last and the one after it before it scans.
    ALSTiming* getCurrentTiming(int32_t milliseconds);
    // Where the last successful position lookup found its timing; -1 before.
    int32_t getPreviousTimingIndex() const { return mPreviousTimingIndex; }

    // --- Labels ---------------------------------------------------------------
    // The first timing labelled so, or labelled so with "a" after it: "3"
    // finds "3" or, for a verse timed by phrases, "3a".
    ALSTiming* getTimingFromLabel(std::string_view label);
    // The first timing after the run of timings of that label (its phrases
    // and words counted in), even when it is a heading.
    ALSTiming* getNextTimingAfterLabel(std::string_view label);
    // The length of the first run of timings of that label.
    int32_t getNumberOfPhraseLevelTimingsForLabel(std::string_view label) const;

    // --- Picture-book pages ---------------------------------------------------
    ALSTiming* getFirstTimingForPageNumber(int32_t page);
    // From the start of the page's first timing to the end of its last; 0
    // for a page without timings.
    int64_t getDurationForStoryBookPage(int32_t page) const;

    // --- Verses ---------------------------------------------------------------
    // Exact comparisons of the verse and the phrase letters.
    ALSTimings getMatchingTimings(std::string_view verse, std::string_view phraseIndex) const;
    // The timings of the verse, runs that hold it included.
    ALSTimings getTimingsForVerse(std::string_view verse) const;
    bool hasWordLevelTimings(std::string_view verse, std::string_view phraseIndex) const;
    // The index of the first timing of the verse at or after the start (a
    // negative start counts as 0); -1 when there is none.
    int32_t getTimingIndex(std::string_view verse, int32_t startIndex = 0) const;
    int32_t getTimingIndex(std::string_view verse, std::string_view phraseIndex, int32_t startIndex = 0) const;
    // Nullptr for a negative index or at the end.
    ALSTiming* getNextTiming(int32_t index);
    ALSTiming* getFirstTiming() { return get(0); }
    ALSTiming* getLastTiming() { return mTimings.empty() ? nullptr : mTimings.back().get(); }

    // --- Whole list -------------------------------------------------------------
    bool hasPhraseLevelTimings() const { return hasLevel(ALSTimingLevel::PHRASE_LEVEL); }
    bool hasHeadingLevelTimings() const { return hasLevel(ALSTimingLevel::HEADING_LEVEL); }
    bool hasText() const;
    void removeText();
    // Some label yields characters beyond digits, letters and "-" (which
    // counts "=" and "_" too).
    bool hasExtraPhraseEndChars() const;
    // Gives unlabelled timings the phrase letters after their labelled
    // predecessor: "3", blank, blank become "3a", "3b", "3c". Run once after
    // a timing file is read.
    void fillInBlankLabels();

    // --- Timing-file lines ------------------------------------------------------
    // Start, TAB, end, TAB, label; no line ends.
    std::vector<std::string> getLinesForTimingFile() const;
    // Seconds: "12" for 12000, "1.5" for 1500, "0.007" for 7.
    static std::string formatAsSeconds(int32_t milliseconds);

    // --- Phrase letters (bijective base 26: 0 is "a", 26 is "aa") ---------------
    // The empty text for a negative number.
    static std::string getAlphaStringForIndex(int32_t index);
    // The inverse, ignoring blanks around and case; 0 for the empty text.
    // Beyond the 32-bit range the largest value is given.
    static int32_t getAlphaIndexFromString(std::string_view letters);
    // The label's lower-case letters: "12c=d" gives "cd".
    static std::string getAlphaStringFromLabel(std::string_view label);
    static int32_t getAlphaIndexFromLabel(std::string_view label);
    // What the label holds besides digits, letters and "-", with "-" added
    // when its last letter, digit or "-" is a "-": "3a," gives ",".
    static std::string getExtraPhraseEndCharsFromLabel(std::string_view label);

private:
    bool hasLevel(ALSTimingLevel level) const;
    ALSTiming& append(std::shared_ptr<ALSTiming> timing);

    Storage mTimings;
    int32_t mPreviousTimingIndex = -1;
};
