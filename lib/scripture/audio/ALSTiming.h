#pragma once

#include "scripture/audio/ALSTimingLevel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// One timed stretch of an audio file and what is heard there, named by its
// label: a verse ("3", "3-5", "12a"), a phrase of a verse ("3a", "12a=b"), a
// word of a phrase ("3a_2") or a section heading ("s1", "1s1"). Labels equal
// the ids of the page's verse, phrase and heading spans, which is how the
// page follows the audio. Times are milliseconds from the file's start.
class ALSTiming {
public:
    // Stands between a verse part that ends in a letter ("12a") and the
    // phrase letters that follow it ("12a=b").
    static constexpr std::string_view SEGMENT_SEPARATOR = "=";

    ALSTiming() = default;
    // From seconds texts ("1.5", "1,5"). A stretch shorter than 10 ms, or one
    // that ends before it starts, is made of zero length (end = start).
    ALSTiming(std::string_view startText, std::string_view endText);

    int32_t getStart() const { return mStart; }
    int32_t getEnd() const { return mEnd; }
    // Milliseconds, stored as given.
    void setStart(int32_t milliseconds) { mStart = milliseconds; }
    void setEnd(int32_t milliseconds) { mEnd = milliseconds; }
    // Seconds texts; one that does not read as a number gives 0, one beyond
    // the range gives the nearest bound.
    void setStart(std::string_view seconds);
    void setEnd(std::string_view seconds);
    // Whether playback at that position is inside this stretch: the start
    // counts, the end does not, so a zero-length timing holds no position.
    bool containsPosition(int32_t milliseconds) const { return mStart <= milliseconds && milliseconds < mEnd; }

    const std::string& getVerse() const { return mVerse; }
    void setVerse(std::string_view verse) { mVerse = verse; }
    const std::string& getHeading() const { return mHeading; }
    void setHeading(std::string_view heading) { mHeading = heading; }
    ALSTimingLevel getLevel() const { return mLevel; }
    void setLevel(ALSTimingLevel level) { mLevel = level; }
    // Punctuation written after the label in the timing file ("3a,").
    const std::string& getExtraPhraseEndChars() const { return mExtraPhraseEndChars; }
    void setExtraPhraseEndChars(std::string_view chars) { mExtraPhraseEndChars = chars; }
    // The word's number in its phrase from 1; only 2 and more are stored.
    int32_t getWordIndex() const { return mWordIndex; }
    void setWordIndex(int32_t index) { mWordIndex = index; }
    bool hasWordIndex() const { return mWordIndex > 0; }
    // Phrase letters: "a" to "z", then "aa" and on.
    const std::string& getPhraseIndex() const { return mPhraseIndex; }
    void setPhraseIndex(std::string_view letters) { mPhraseIndex = letters; }
    bool hasPhraseIndex() const;
    // The words of the stretch, when the phrase list has given them.
    const std::optional<std::string>& getText() const { return mText; }
    void setText(std::optional<std::string> text) { mText = std::move(text); }
    bool hasText() const;

    // The label by level, with "_" and the word number for a word.
    std::string getLabel() const;
    // `base` + `suffix`, with the separator between them when the base ends
    // in something other than a digit: "3"+"a" is "3a", "12a"+"b" is "12a=b".
    static std::string buildLabel(std::string_view base, std::string_view suffix);

    // The verse is a run such as "3-5".
    bool isVerseRange() const;
    // For a run, whether the verse (or either end of a given run) lies in it;
    // otherwise whether the verse is exactly this timing's verse.
    bool isVerseNumberInVerseRange(std::string_view verse) const;
    // A picture book's timings carry the page number as their verse.
    int32_t getStoryBookPageNumber() const;

private:
    int32_t mStart = 0;
    int32_t mEnd = 0;
    std::string mVerse;
    std::string mHeading;
    ALSTimingLevel mLevel = ALSTimingLevel::NONE;
    std::string mExtraPhraseEndChars;
    int32_t mWordIndex = 0;
    std::string mPhraseIndex;
    std::optional<std::string> mText;
};
