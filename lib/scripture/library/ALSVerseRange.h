#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// A verse or verse range as written in the book: "4", "4a", "3-5", "1,3",
// "4a-5". Texts read as empty when the range (or its second verse) is absent.
class ALSVerseRange {
public:
    explicit ALSVerseRange(std::string_view text);

    // Reads the first verse or verse range found in the text; a text without
    // a digit changes nothing.
    void parseVerseRangeString(std::string_view text);

    // A text with a hyphen is taken to hold a range.
    static bool isVerseRange(std::string_view text);

    const std::string& getFrom() const { return mFrom; }
    int32_t getFromAsInt() const { return mFromInt; }
    const std::string& getFromSegment() const { return mFromSegment; }
    bool hasFromSegment() const;

    // The last verse; the first one for a single verse.
    const std::string& getTo() const;
    int32_t getToAsInt() const;
    const std::string& getToSegment() const { return mToSegment; }
    bool hasToSegment() const;

    const std::string& getSeparator() const { return mSeparator; }
    bool isRange() const;

    // Store the text alone; the numbers and segments keep their values.
    void setFrom(std::string text) { mFrom = std::move(text); }
    void setTo(std::string text) { mTo = std::move(text); }

    // This range starts on or after the start of the other ("4a" starts after
    // "4").
    bool isOnOrAfterFromVerseOfRange(const ALSVerseRange& other) const;
    // This range ends on or before the end of the other.
    bool isOnOrBeforeToVerseOfRange(const ALSVerseRange& other) const;
    bool isInsideOfRange(const ALSVerseRange& other) const;
    bool isOverlappingWithRange(const ALSVerseRange& other) const;

private:
    std::string mFrom;
    int32_t mFromInt = 0;
    std::string mFromSegment;
    std::string mTo;
    int32_t mToInt = 0;
    std::string mToSegment;
    std::string mSeparator;
};
