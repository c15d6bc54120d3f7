/*
 * Checks how a verse text such as "4a-6b" is split into numbers, segments and separator, and how
 * two ranges are then compared. The comparison tests build both sides by parsing text, so a change
 * in parsing can make them fail as well; look at the parsing table first when several tests break.
 * The tables put the texts of the case into the failure trace.
 */
#include "scripture/library/ALSVerseRange.h"

#include <string>

#include <gtest/gtest.h>

TEST(ALSVerseRange, parse_readsVersesSegmentsAndSeparator) {
    struct Case {
        const char* text;
        const char* from;
        int32_t fromInt;
        const char* fromSegment;
        const char* to; // getTo: the first verse for a single verse
        int32_t toInt;
        const char* toSegment;
        const char* separator;
        bool isRange;
    };
    // A single verse has no end of its own: for "4a" getTo repeats "4a" while getToSegment stays
    // empty, and "4-" counts as a single verse too. A comma makes a range just as a hyphen does,
    // and a right-to-left mark before the hyphen is skipped. An end that is too large keeps its
    // text but has the number 0.
    const Case cases[] = {
        {"4", "4", 4, "", "4", 4, "", "", false},
        {"4a", "4a", 4, "a", "4a", 4, "", "", false},
        {"v4a", "4a", 4, "a", "4a", 4, "", "", false},
        {"3-5", "3", 3, "", "5", 5, "", "-", true},
        {"1,3", "1", 1, "", "3", 3, "", ",", true},
        {"4a-6b", "4a", 4, "a", "6b", 6, "b", "-", true},
        {"12\u200F-14", "12", 12, "", "14", 14, "", "-", true},
        {"4-", "4", 4, "", "4", 4, "", "", false},
        {"1-2000000000", "1", 1, "", "2000000000", 0, "", "-", true},
        {"no verse", "", 0, "", "", 0, "", "", false},
        {"", "", 0, "", "", 0, "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ALSVerseRange range(c.text);
        EXPECT_EQ(range.getFrom(), c.from);
        EXPECT_EQ(range.getFromAsInt(), c.fromInt);
        EXPECT_EQ(range.getFromSegment(), c.fromSegment);
        EXPECT_EQ(range.hasFromSegment(), *c.fromSegment != '\0');
        EXPECT_EQ(range.getTo(), c.to);
        EXPECT_EQ(range.getToAsInt(), c.toInt);
        EXPECT_EQ(range.getToSegment(), c.toSegment);
        EXPECT_EQ(range.hasToSegment(), *c.toSegment != '\0');
        EXPECT_EQ(range.getSeparator(), c.separator);
        EXPECT_EQ(range.isRange(), c.isRange);
    }
}

TEST(ALSVerseRange, parseVerseRangeString_replacesOnMatchOnly) {
    ALSVerseRange range("3-5");
    // A text without a verse leaves the earlier result in place instead of clearing it.
    range.parseVerseRangeString("none here");
    EXPECT_EQ(range.getFrom(), "3");
    EXPECT_EQ(range.getTo(), "5");

    // A match replaces everything: neither the old end 5 nor the old hyphen may survive behind the
    // new single verse.
    range.parseVerseRangeString("7b");
    EXPECT_FALSE(range.isRange());
    EXPECT_EQ(range.getFrom(), "7b");
    EXPECT_EQ(range.getTo(), "7b");
    EXPECT_EQ(range.getSeparator(), "");

    // The setters change the texts alone.
    range.setFrom("9");
    EXPECT_EQ(range.getFrom(), "9");
    EXPECT_EQ(range.getFromAsInt(), 7);
}

TEST(ALSVerseRange, isVerseRange_looksForAHyphen) {
    EXPECT_TRUE(ALSVerseRange::isVerseRange("1-3"));
    // This differs from isRange, which is true for a parsed "1,3".
    EXPECT_FALSE(ALSVerseRange::isVerseRange("1,3"));
    EXPECT_FALSE(ALSVerseRange::isVerseRange("4a"));
}

TEST(ALSVerseRange, insideAndOverlap_followVerseAndSegmentOrder) {
    struct Case {
        const char* range;
        const char* other;
        bool inside;
        bool overlapping;
    };
    // "4" and "4a" are different places that do not even overlap. At the end of a range a segment
    // still lies within the bare verse, so "4-5a" is inside "4-5" but not the other way round.
    const Case cases[] = {
        {"3-5", "1-10", true, true},
        {"1-10", "3-5", false, true},
        {"4a", "4a", true, true},
        {"4a", "4", false, false},
        {"4", "4a", false, false},
        {"4a-5", "5-7", false, true},
        {"2", "1-3", true, true},
        {"1,3", "3", false, true},
        {"1-3", "4-6", false, false},
        {"3-8", "5-10", false, true},
        {"4b-5", "4a-5", true, true},
        {"4a-5", "4b-5", false, true},
        {"4a-4c", "4b-5", false, true},
        {"4-5a", "4-5", true, true},
        {"4-5", "4-5a", false, true},
        {"4-5b", "4-5a", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.range) + " against " + c.other);
        const ALSVerseRange range(c.range);
        const ALSVerseRange other(c.other);
        EXPECT_EQ(range.isInsideOfRange(other), c.inside);
        EXPECT_EQ(range.isOverlappingWithRange(other), c.overlapping);
    }
}

TEST(ALSVerseRange, boundaryTests_orderSegmentsAfterTheBareVerse) {
    struct Case {
        const char* range;
        const char* other;
        bool onOrAfterFrom;
        bool onOrBeforeTo;
    };
    // The start is held against the other start and the end against the other end: "3-7" fails
    // both against "4-6", since 3 comes before 4 and 7 after 6.
    const Case cases[] = {
        {"4a", "4", true, false},  {"4", "4a", false, false}, {"4b", "4a", true, false},
        {"4a", "4b", false, false}, {"5", "4-6", true, true},   {"3-7", "4-6", false, false},
        {"4-5a", "4-5", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.range) + " against " + c.other);
        const ALSVerseRange range(c.range);
        const ALSVerseRange other(c.other);
        EXPECT_EQ(range.isOnOrAfterFromVerseOfRange(other), c.onOrAfterFrom);
        EXPECT_EQ(range.isOnOrBeforeToVerseOfRange(other), c.onOrBeforeTo);
    }
}
