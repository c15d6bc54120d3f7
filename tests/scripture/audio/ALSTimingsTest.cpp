/*
 * Checks the ordered list of timings: finding one by playback position, label, verse or page,
 * filling blank labels, and writing the lines of a timing file. One helper builds a list from
 * short rows, and two others turn results back into labels so that a whole result compares in one
 * expectation. The lookup by position keeps state, the index of the timing it last found, so the
 * order of calls matters in the tests that use it. The conversions between phrase letters and
 * numbers are static and need no list.
 */
#include "scripture/audio/ALSTimings.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr auto V = ALSTimingLevel::VERSE_LEVEL;
constexpr auto P = ALSTimingLevel::PHRASE_LEVEL;
constexpr auto H = ALSTimingLevel::HEADING_LEVEL;
constexpr auto N = ALSTimingLevel::NONE;

// One timing as the timing file reader leaves it. For a heading `label` is
// the whole heading, whose leading digits are its verse ("1s1").
struct Row {
    ALSTimingLevel level;
    std::string label; // verse, or heading
    // With these defaults a row for a plain verse names only its level and label.
    std::string phrase = {};
    int32_t word = 0;
};

// Timings of 1000 ms each, one after another from 0.
ALSTimings timingsOf(const std::vector<Row>& rows) {
    ALSTimings timings;
    int32_t start = 0;
    for (const Row& row : rows) {
        // The reference is used only until the next add, so the helper does not rely on it staying
        // valid while the list grows.
        ALSTiming& timing = timings.add(start, start + 1000);
        start += 1000;
        timing.setLevel(row.level);
        if (row.level == H) {
            timing.setHeading(row.label);
            // The first character that is not a digit ends the verse: 1s1 gives 1, and s1 gives an
            // empty verse because that character is at position 0. In a heading made of digits
            // alone none is found, and substr then takes the whole text.
            timing.setVerse(row.label.substr(0, row.label.find_first_not_of("0123456789")));
        } else {
            timing.setVerse(row.label);
        }
        timing.setPhraseIndex(row.phrase);
        timing.setWordIndex(row.word);
    }
    return timings;
}

std::vector<std::string> labelsOf(const ALSTimings& timings) {
    std::vector<std::string> labels;
    for (const ALSTiming& timing : timings) {
        labels.push_back(timing.getLabel());
    }
    return labels;
}

// A missed lookup becomes the text (none), which compares like any label and differs from the
// empty label of a timing without a level.
std::string labelOf(const ALSTiming* timing) {
    return timing == nullptr ? "(none)" : timing->getLabel();
}

} // namespace

// The steps share one list and must run in this order, because the expected index depends on the
// steps before. At 5000 the third timing has ended and the fourth holds nothing, so the lookup
// misses and the index stays at the 2 left by the step at 4500.
TEST(ALSTimings, getCurrentTiming_followsPlaybackAndRemembersWhereItFound) {
    ALSTimings timings;
    timings.add(1000, 2000).setVerse("1");
    timings.add(2000, 3000).setVerse("2");
    timings.add(4000, 5000).setVerse("3");
    timings.add(5000, 5000).setVerse("4"); // zero length: holds no position

    // Each step asks at a position and expects the timing and the index
    // remembered afterwards; a miss leaves the index as it was.
    struct Step {
        int32_t position;
        const char* verse;
        // Expected getPreviousTimingIndex after the step; it is -1 until a lookup has found
        // something.
        int32_t remembered;
    };
    const std::vector<Step> steps = {
        {500, nullptr, -1},  // before the first
        {1000, "1", 0},      // the start counts
        {1999, "1", 0},      // served from the remembered timing
        {2000, "2", 1},      // the end does not: the next timing has it
        {3500, nullptr, 1},  // a gap
        {4500, "3", 2},      // found by a scan
        {5000, nullptr, 2},  // after the last
        {1200, "1", 0},      // a seek backwards scans again
        {2500, "2", 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.position);
        const ALSTiming* found = timings.getCurrentTiming(step.position);
        if (step.verse == nullptr) {
            EXPECT_EQ(found, nullptr);
        } else {
            // An assertion that ends the test is needed here, since the next line dereferences the
            // pointer.
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->getVerse(), step.verse);
        }
        EXPECT_EQ(timings.getPreviousTimingIndex(), step.remembered);
    }

    ALSTimings empty;
    EXPECT_EQ(empty.getCurrentTiming(0), nullptr);
    EXPECT_EQ(empty.getPreviousTimingIndex(), -1);
}

// The three calls build on each other. 3500 lies past the end of the remembered first timing, so a
// new scan finds the third, and that one then answers for 1700. A fresh list asked at 1700 would
// scan and give the first timing instead.
TEST(ALSTimings, getCurrentTiming_prefersTheRememberedTimingWhereTimingsOverlap) {
    ALSTimings timings;
    timings.add(0, 3000).setVerse("1");
    timings.add(1000, 2000).setVerse("2");
    timings.add(1500, 4000).setVerse("3");
    EXPECT_EQ(timings.getCurrentTiming(2500)->getVerse(), "1"); // the scan gives the earliest
    EXPECT_EQ(timings.getCurrentTiming(3500)->getVerse(), "3");
    EXPECT_EQ(timings.getCurrentTiming(1700)->getVerse(), "3"); // remembered, though 1 and 2 hold it too
}

// The lookups do not compare labels in the same way, so a text can miss in one and match in
// another. 12a finds the timing 12a=a but has a run of 0, while 12 finds no timing yet has a run
// of 1, because the run and the next timing go by the digits of the timing's label.
TEST(ALSTimings, labelLookups_matchVersesAndTheirPhrases) {
    ALSTimings timings = timingsOf({{H, "s1"},
                                    {P, "3", "a"},
                                    {P, "3", "b"},
                                    {P, "3", "b", 2},
                                    {H, "s2"},
                                    {V, "4"},
                                    {P, "12a", "a"},
                                    {P, "5", "a"},
                                    {V, "3"}});
    struct Lookup {
        const char* label;
        const char* found;
        // Label of the first timing after the run that matches, or (none) when nothing matches or
        // the run reaches the end of the list.
        const char* next;
        // Length of the first unbroken run. Verse and heading timings count too, so 4 and s2 each
        // give 1, but the separate verse 3 at the end of the list is not added to the two phrases
        // near its front.
        int32_t run;
    };
    const std::vector<Lookup> lookups = {
        // A verse timed by phrases finds its first phrase; the run of its
        // phrases ends at the word timing, whose digits join to "32".
        {"3", "3a", "3b_2", 2},
        {"32", "(none)", "s2", 1},
        {"s2", "s2", "4", 1}, // headings compare unchanged
        {"4", "4", "12a=a", 1},
        {"12a", "12a=a", "(none)", 0}, // the segment letter is not kept
        {"12", "(none)", "5a", 1},
        {"5", "5a", "3", 1},
        {"3A", "(none)", "(none)", 0}, // case counts
        {"9", "(none)", "(none)", 0},
    };
    for (const Lookup& lookup : lookups) {
        SCOPED_TRACE(lookup.label);
        EXPECT_EQ(labelOf(timings.getTimingFromLabel(lookup.label)), lookup.found);
        EXPECT_EQ(labelOf(timings.getNextTimingAfterLabel(lookup.label)), lookup.next);
        EXPECT_EQ(timings.getNumberOfPhraseLevelTimingsForLabel(lookup.label), lookup.run);
    }

    // Both timings belong to verse 3, so the run reaches the end of the list and nothing follows
    // it.
    ALSTimings lastVerse = timingsOf({{P, "3", "a"}, {P, "3", "b"}});
    EXPECT_EQ(lastVerse.getNextTimingAfterLabel("3"), nullptr);
    ALSTimings verseFirst = timingsOf({{V, "3"}, {P, "3", "a"}});
    EXPECT_EQ(labelOf(verseFirst.getTimingFromLabel("3")), "3") << "whichever comes first wins";
}

// Page 2 has two timings back to back, 1500 ms and 2500 ms long, which make 4000. The pauses of
// 500 ms before and after the page are left out. A page without timings gives a null timing and a
// duration of 0.
TEST(ALSTimings, storyBookPages_areFoundByTheNumberInTheVerse) {
    ALSTimings timings;
    timings.add(0, 2000).setVerse("1");
    timings.add(2500, 4000).setVerse("2");
    timings.add(4000, 6500).setVerse("2");
    timings.add(7000, 8000).setVerse("3");
    EXPECT_EQ(timings.getFirstTimingForPageNumber(2)->getStart(), 2500);
    EXPECT_EQ(timings.getFirstTimingForPageNumber(4), nullptr);
    EXPECT_EQ(timings.getDurationForStoryBookPage(2), 4000);
    EXPECT_EQ(timings.getDurationForStoryBookPage(1), 2000);
    EXPECT_EQ(timings.getDurationForStoryBookPage(9), 0);
}

TEST(ALSTimings, verseLookups_findTimingsRunsAndIndexes) {
    ALSTimings timings = timingsOf({{V, "1"},
                                    {P, "2", "a"},
                                    {P, "2", "a", 2},
                                    {P, "2", "b"},
                                    {V, "3-5"},
                                    {P, "4", "a"},
                                    {V, "2"}});

    // The word timing 2a_2 belongs to phrase a as well, so it comes along with the phrase itself.
    const ALSTimings phrase = timings.getMatchingTimings("2", "a");
    EXPECT_EQ(labelsOf(phrase), (std::vector<std::string>{"2a", "2a_2"}));
    // The pointers are equal, so a change made through one list shows in the other.
    EXPECT_EQ(phrase.get(0), timings.get(1)) << "the new list shares the timings";
    // The range 3-5 holds verse 4, so it is returned next to the phrase 4a, in the order of the
    // list.
    EXPECT_EQ(labelsOf(timings.getTimingsForVerse("4")), (std::vector<std::string>{"3-5", "4a"}));
    EXPECT_EQ(labelsOf(timings.getTimingsForVerse("2")), (std::vector<std::string>{"2a", "2a_2", "2b", "2"}));
    EXPECT_TRUE(timings.hasWordLevelTimings("2", "a"));
    EXPECT_FALSE(timings.hasWordLevelTimings("2", "b"));

    struct Index {
        const char* verse;
        const char* phrase; // nullptr: the verse alone
        // First index to look at. Verse 2 sits at 1, 2, 3 and 6, so a start of 4 gives 6, and a
        // negative start searches from the front.
        int32_t start;
        // Position in the whole list, not counted from the start, or -1 when nothing matches from
        // there on.
        int32_t index;
    };
    const std::vector<Index> indexes = {
        {"2", nullptr, 0, 1}, {"2", nullptr, 2, 2}, {"2", nullptr, 4, 6}, {"9", nullptr, 0, -1},
        {"2", "b", 0, 3},     {"2", "b", -5, 3},    {"2", "b", 4, -1},    {"2", "a", 2, 2},
        {"2", nullptr, -1, 1},
    };
    for (const Index& c : indexes) {
        SCOPED_TRACE(std::string(c.verse) + (c.phrase ? c.phrase : "") + "@" + std::to_string(c.start));
        const int32_t index =
            c.phrase ? timings.getTimingIndex(c.verse, c.phrase, c.start) : timings.getTimingIndex(c.verse, c.start);
        EXPECT_EQ(index, c.index);
    }
    EXPECT_EQ(timings.getTimingIndex("3-5"), 4);

    // The argument is the index of the current timing. Index 6 is the last of seven, so nothing
    // follows it, and -1 gives null rather than the first timing.
    EXPECT_EQ(timings.getNextTiming(0), timings.get(1));
    EXPECT_EQ(timings.getNextTiming(5), timings.getLastTiming());
    EXPECT_EQ(timings.getNextTiming(6), nullptr);
    EXPECT_EQ(timings.getNextTiming(-1), nullptr);
    EXPECT_EQ(timings.getFirstTiming(), timings.get(0));
    ALSTimings empty;
    EXPECT_EQ(empty.getFirstTiming(), nullptr);
    EXPECT_EQ(empty.getLastTiming(), nullptr);
}

TEST(ALSTimings, wholeListQuestions_lookAtEveryTiming) {
    ALSTimings timings = timingsOf({{V, "1"}, {V, "2"}});
    EXPECT_FALSE(timings.hasPhraseLevelTimings());
    EXPECT_FALSE(timings.hasHeadingLevelTimings());
    EXPECT_FALSE(timings.hasExtraPhraseEndChars());
    EXPECT_FALSE(timings.hasText());

    // Text on one timing is enough for the whole list to count as having text.
    timings.get(1)->setText("text");
    EXPECT_TRUE(timings.hasText());
    timings.removeText();
    EXPECT_FALSE(timings.hasText());
    // Removing the text leaves no value at all, not an empty string.
    EXPECT_EQ(timings.get(1)->getText(), std::nullopt);

    ALSTimings mixed = timingsOf({{H, "s1"}, {P, "12a", "b"}});
    EXPECT_TRUE(mixed.hasPhraseLevelTimings());
    EXPECT_TRUE(mixed.hasHeadingLevelTimings());
    EXPECT_TRUE(mixed.hasExtraPhraseEndChars()) << "the separator of 12a=b counts";
}

// A verse that is followed by a blank turns into its own first phrase, so 3 becomes 3a and the
// blanks go on with 3b and 3c. A verse with no blank to continue it keeps its plain label. A
// heading without a verse ends the sequence, so a blank after it stays empty, as does a blank
// before the first verse.
TEST(ALSTimings, fillInBlankLabels_continuesThePhraseLettersOfTheLastVerse) {
    struct Case {
        const char* name;
        std::vector<Row> rows;
        std::vector<std::string> labels;
    };
    const std::vector<Case> cases = {
        {"verse then blanks", {{V, "3"}, {N, ""}, {N, ""}}, {"3a", "3b", "3c"}},
        {"phrase then blank", {{P, "3", "b"}, {N, ""}}, {"3b", "3c"}},
        {"verse timing with an empty verse is blank", {{V, "3"}, {V, ""}}, {"3a", "3b"}},
        {"blank before any label", {{N, ""}, {V, "4"}}, {"", "4"}},
        {"blank after a heading without verse", {{V, "3"}, {H, "s1"}, {N, ""}}, {"3", "s1", ""}},
        {"two verses", {{V, "3"}, {N, ""}, {V, "4"}, {N, ""}}, {"3a", "3b", "4a", "4b"}},
        {"repeated verse timings all become the first phrase", {{V, "5"}, {V, "5"}, {N, ""}}, {"5a", "5a", "5b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ALSTimings timings = timingsOf(c.rows);
        timings.fillInBlankLabels();
        EXPECT_EQ(labelsOf(timings), c.labels);
    }

    // Filling changes the level and the label of both timings but must not touch the characters
    // stored for the end of each phrase.
    ALSTimings timings = timingsOf({{V, "3"}, {N, ""}});
    timings.get(0)->setExtraPhraseEndChars(",");
    timings.get(1)->setExtraPhraseEndChars("!");
    timings.fillInBlankLabels();
    EXPECT_EQ(timings.get(0)->getLevel(), ALSTimingLevel::PHRASE_LEVEL);
    EXPECT_EQ(timings.get(0)->getExtraPhraseEndChars(), ",");
    EXPECT_EQ(timings.get(1)->getLevel(), ALSTimingLevel::PHRASE_LEVEL);
    EXPECT_EQ(timings.get(1)->getExtraPhraseEndChars(), "!") << "a filled timing keeps its own";
}

// There is no letter for zero, so the count goes from z at 25 to aa at 26. The 26 single letters
// and 676 pairs fill the indexes 0 to 701, which makes 702 the first with three letters.
TEST(ALSTimings, phraseLetters_countInBijectiveBase26) {
    struct Case {
        int32_t index;
        const char* letters;
    };
    const std::vector<Case> cases = {
        {0, "a"}, {1, "b"}, {25, "z"}, {26, "aa"}, {51, "az"}, {52, "ba"}, {701, "zz"}, {702, "aaa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letters);
        EXPECT_EQ(ALSTimings::getAlphaStringForIndex(c.index), c.letters);
        EXPECT_EQ(ALSTimings::getAlphaIndexFromString(c.letters), c.index);
    }
    // Index -1 gives an empty text, but an empty text reads back as 0, so only indexes from 0 up
    // survive the round trip.
    EXPECT_EQ(ALSTimings::getAlphaStringForIndex(-1), "");
    EXPECT_EQ(ALSTimings::getAlphaIndexFromString(""), 0);
    // Spaces around the letters are dropped and capitals count as small letters: ab is 26 + 1.
    EXPECT_EQ(ALSTimings::getAlphaIndexFromString(" AB "), 27);
    // Forty letters go far beyond int32_t, so the result is held at the largest value, even when
    // every letter is an a.
    EXPECT_EQ(ALSTimings::getAlphaIndexFromString(std::string(40, 'z')), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(ALSTimings::getAlphaIndexFromString(std::string(40, 'a')), std::numeric_limits<int32_t>::max());

    // Letters are gathered from the whole label, across the separator. A label without letters
    // gives index 0, the same as the letter a.
    EXPECT_EQ(ALSTimings::getAlphaStringFromLabel("12c=d"), "cd");
    EXPECT_EQ(ALSTimings::getAlphaIndexFromLabel("12c=d"), ALSTimings::getAlphaIndexFromString("cd"));
    EXPECT_EQ(ALSTimings::getAlphaIndexFromLabel("12"), 0);
}

// Digits and small letters are dropped and the rest keeps its order. A hyphen is dropped between
// the verses of 3-4 but kept at the end of 3a-, and a capital letter is kept because labels use
// small ones.
TEST(ALSTimings, getExtraPhraseEndCharsFromLabel_keepsWhatIsNotLabelText) {
    struct Case {
        const char* label;
        const char* extra;
    };
    const std::vector<Case> cases = {
        {"3a,", ","}, {"3a-", "-"}, {"3a,-", ",-"}, {"3-4", ""}, {"12a=b", "="}, {"3a_2", "_"}, {"3A!", "A!"}, {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(ALSTimings::getExtraPhraseEndCharsFromLabel(c.label), c.extra);
    }
}

TEST(ALSTimings, timingFileLines_writeSecondsInTheirShortestForm) {
    struct Case {
        int32_t milliseconds;
        const char* seconds;
    };
    const std::vector<Case> cases = {
        {12000, "12"}, {0, "0"}, {-2000, "-2"}, {1500, "1.5"}, {12345, "12.345"}, {100, "0.1"}, {7, "0.007"},
        {-1500, "-1.5"}, {std::numeric_limits<int32_t>::max(), "2147483.647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.milliseconds);
        EXPECT_EQ(ALSTimings::formatAsSeconds(c.milliseconds), c.seconds);
    }

    ALSTimings timings;
    ALSTiming& first = timings.add(1500, 2000);
    first.setLevel(ALSTimingLevel::VERSE_LEVEL);
    first.setVerse("1");
    // This timing gets no level, so its label is empty and its line ends with the tab that comes
    // before the label.
    timings.add("2", "3.25");
    EXPECT_EQ(timings.getLinesForTimingFile(), (std::vector<std::string>{"1.5\t2\t1", "2\t3.25\t"}));
}
