/*
 * Pins how a single timing turns its fields into times, a label and answers about verses. The
 * helper builds a timing from a level, a verse, a phrase and a word, while the times are tested
 * through the constructor that takes two texts of seconds and through the plain setters. Tables of
 * cases name the failing row through SCOPED_TRACE.
 */
#include "scripture/audio/ALSTiming.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// An empty phrase and a word of 0 count as not set, so a row about a verse alone needs only two
// arguments.
ALSTiming timingOf(ALSTimingLevel level, std::string verse, std::string phrase = "", int32_t word = 0) {
    ALSTiming timing;
    timing.setLevel(level);
    timing.setVerse(verse);
    timing.setPhraseIndex(phrase);
    timing.setWordIndex(word);
    return timing;
}

} // namespace

TEST(ALSTiming, newTiming_isEmptyWithNoLevel) {
    const ALSTiming timing;
    EXPECT_EQ(timing.getStart(), 0);
    EXPECT_EQ(timing.getEnd(), 0);
    EXPECT_EQ(timing.getLevel(), ALSTimingLevel::NONE);
    EXPECT_EQ(timing.getLabel(), "");
    EXPECT_EQ(timing.getText(), std::nullopt);
    EXPECT_FALSE(timing.hasWordIndex());
    EXPECT_FALSE(timing.hasPhraseIndex());
}

// An end that comes too soon after the start, or before it, is replaced by the start, so no
// stretch gets a negative length. Unreadable text counts as 0, and 99999999 seconds would exceed
// int32_t as milliseconds, so the end is held at the largest value.
TEST(ALSTiming, fromSecondsTexts_readsMillisecondsAndGivesShortStretchesZeroLength) {
    struct Case {
        const char* start;
        const char* end;
        int32_t startMs;
        int32_t endMs;
    };
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    const std::vector<Case> cases = {
        {"1.5", "2.25", 1500, 2250},
        {"1.5", "1.508", 1500, 1500}, // 8 ms: a marker, not a stretch
        {"1.5", "1.51", 1500, 1510},  // 10 ms is long enough
        {"1,5", "2", 1500, 2000},
        {"abc", "1", 0, 1000},
        {"3", "2", 3000, 3000}, // ends before it starts
        {"1", "99999999", 1000, kMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.end);
        const ALSTiming timing(c.start, c.end);
        EXPECT_EQ(timing.getStart(), c.startMs);
        EXPECT_EQ(timing.getEnd(), c.endMs);
    }
    // Only the constructor from texts collapses short stretches; the setters keep 5 and 7 although
    // they lie 2 ms apart.
    ALSTiming timing;
    timing.setStart(5);
    timing.setEnd(7);
    EXPECT_EQ(timing.getEnd() - timing.getStart(), 2) << "numbers are stored as given";
}

// The level decides which fields reach the label: with NONE it stays empty even though a verse and
// a phrase are set.
TEST(ALSTiming, getLabel_followsTheLevel) {
    ALSTiming heading = timingOf(ALSTimingLevel::HEADING_LEVEL, "1");
    heading.setHeading("1s1");
    struct Case {
        ALSTiming timing;
        const char* label;
    };
    const std::vector<Case> cases = {
        {timingOf(ALSTimingLevel::VERSE_LEVEL, "3"), "3"},
        {timingOf(ALSTimingLevel::VERSE_LEVEL, "3-5"), "3-5"},
        {timingOf(ALSTimingLevel::PHRASE_LEVEL, "3", "b"), "3b"},
        {timingOf(ALSTimingLevel::PHRASE_LEVEL, "12a", "b"), "12a=b"},
        {timingOf(ALSTimingLevel::PHRASE_LEVEL, "3", "a", 2), "3a_2"},
        {timingOf(ALSTimingLevel::PHRASE_LEVEL, "3", "a", 0), "3a"},
        {heading, "1s1"},
        {timingOf(ALSTimingLevel::NONE, "3", "a"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.timing.getLabel(), c.label);
    }
}

// A blank base, whether empty or a single space, gets no separator, and the space is kept.
TEST(ALSTiming, buildLabel_separatesOnlyAfterANonDigit) {
    struct Case {
        const char* base;
        const char* suffix;
        const char* label;
    };
    const std::vector<Case> cases = {
        {"3", "a", "3a"}, {"3-4", "a", "3-4a"}, {"12a", "b", "12a=b"}, {"", "b", "b"}, {" ", "b", " b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(ALSTiming::buildLabel(c.base, c.suffix), c.label);
    }
}

// Segment letters are dropped against a range but compared against a single verse: 4a is inside
// 3-5 yet not inside 4.
TEST(ALSTiming, isVerseNumberInVerseRange_takesEitherEndOfAGivenRun) {
    struct Case {
        const char* timingVerse;
        const char* verse;
        bool inside;
    };
    const std::vector<Case> cases = {
        {"3-5", "3", true},   {"3-5", "5", true},  {"3-5", "6", false},  {"3-5", "2", false},
        {"3-5", "4-7", true}, {"3-5", "1-3", true}, {"3-5", "1-9", false}, // encloses it on both sides
        {"3-5", "4a", true},  {"4", "4", true},    {"4", "4a", false},   {"4a", "4a", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.timingVerse) + " holds " + c.verse);
        EXPECT_EQ(timingOf(ALSTimingLevel::VERSE_LEVEL, c.timingVerse).isVerseNumberInVerseRange(c.verse), c.inside);
    }
    EXPECT_TRUE(timingOf(ALSTimingLevel::VERSE_LEVEL, "3-5").isVerseRange());
    EXPECT_FALSE(timingOf(ALSTimingLevel::VERSE_LEVEL, "").isVerseRange());
}

// The page number is read from the digits of the verse, and spaces alone count as no text and no
// phrase.
TEST(ALSTiming, textAndPageNumber_areReadFromTheirFields) {
    ALSTiming timing = timingOf(ALSTimingLevel::VERSE_LEVEL, "p12");
    EXPECT_EQ(timing.getStoryBookPageNumber(), 12);
    timing.setVerse("");
    EXPECT_EQ(timing.getStoryBookPageNumber(), 0);
    timing.setText("  ");
    EXPECT_FALSE(timing.hasText());
    timing.setText("In the beginning");
    EXPECT_TRUE(timing.hasText());
    timing.setPhraseIndex(" ");
    EXPECT_FALSE(timing.hasPhraseIndex());
}
