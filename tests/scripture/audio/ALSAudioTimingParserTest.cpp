/*
 * Checks how lines of start, end and label, separated by TABs, become timings, and how the
 * finished list answers lookups by position, label, verse and page. The fixture loads a whole
 * chapter for each test, while tables of small cases pin down single rules. The chapter's verse
 * numbers steer the reading, because they decide whether a letter belongs to the verse or names a
 * phrase. A parser used directly therefore needs buildLabelPattern before parseLabelForTiming,
 * whereas loadTimingsFromStringList takes the verse list itself.
 */
#include "scripture/audio/ALSAudioTimingParser.h"

#include "common/ALCFileManagerCommon.h"
#include "scripture/audio/ALSAudioInfo.h"
#include "support/TestData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr auto V = ALSTimingLevel::VERSE_LEVEL;
constexpr auto P = ALSTimingLevel::PHRASE_LEVEL;
constexpr auto H = ALSTimingLevel::HEADING_LEVEL;
constexpr auto N = ALSTimingLevel::NONE;

using Lines = std::vector<std::string>;

// The verse list of the chapter the fixture times: verse 12 has a segment
// 12a of its own.
const Lines kVerseNumbers = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12a", "12"};

// Times are in milliseconds. The label is the one the timing puts together from its parts, which
// can differ from the text in the file: "2b," gives "2b".
struct Expected {
    int32_t start;
    int32_t end;
    std::string label;
    ALSTimingLevel level;
};

// Copies plain values out of the list, so later lookups that move the list's remembered place
// can't affect them.
std::vector<Expected> timingsOf(const ALSTimings& timings) {
    std::vector<Expected> read;
    for (const ALSTiming& timing : timings) {
        read.push_back({timing.getStart(), timing.getEnd(), timing.getLabel(), timing.getLevel()});
    }
    return read;
}

void expectTimings(const ALSTimings& timings, const std::vector<Expected>& expected) {
    const std::vector<Expected> read = timingsOf(timings);
    // Keeps the index into expected within range below. A failure leaves only this helper, and the
    // calling test goes on.
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE("timing " + std::to_string(i) + " " + expected[i].label);
        EXPECT_EQ(read[i].start, expected[i].start);
        EXPECT_EQ(read[i].end, expected[i].end);
        EXPECT_EQ(read[i].label, expected[i].label);
        EXPECT_EQ(read[i].level, expected[i].level);
    }
}

// If the file can't be read, the test is marked as failed but continues with no lines.
Lines fixtureLines() {
    const std::optional<Lines> lines = ALCFileManagerCommon::loadExternalPlainOrCompressedFileToStringList(
        vellumry::test::dataPath("scripture/audio/audacity-labels.txt").string());
    EXPECT_TRUE(lines.has_value());
    return lines.value_or(Lines{});
}

// The label export of an audio editor: a byte-order mark, comma decimals,
// CRLF, a "-" line, blank and unreadable labels, a verse segment, a word, a
// range, and timings marked at one point.
class AudacityLabels : public ::testing::Test {
protected:
    // Every test loads its own audio info, so a position remembered by one test can't reach
    // another.
    void SetUp() override { ALSAudioTimingParser().loadTimingsFromStringList(fixtureLines(), audio, kVerseNumbers); }

    ALSAudioInfo audio;
};

// One timing of the whole fixture; the reference answer of the position
// lookup is the first timing in list order that holds the position.
std::string labelAt(const std::vector<Expected>& timings, int32_t position) {
    for (const Expected& timing : timings) {
        // The end is exclusive: with 1a ending and 1b starting at 6250, that position belongs to
        // 1b. A timing of no length, such as 7 at 24000, holds no position at all.
        if (timing.start <= position && position < timing.end) {
            return timing.label;
        }
    }
    return "(none)";
}

std::string labelOf(const ALSTiming* timing) {
    return timing == nullptr ? "(none)" : timing->getLabel();
}

} // namespace

TEST_F(AudacityLabels, readIntoLabelledTimingsInFileOrder) {
    // Nothing covers 17000 to 18000. The position test uses this gap.
    expectTimings(audio.getTimings(), {
                                          {0, 2500, "s1", H},
                                          {2500, 6250, "1a", P},   // a verse followed by a blank label
                                          {6250, 9000, "1b", P},   // the blank label
                                          {9000, 10000, "2a", P},  // marked at one point, ended by the next timing
                                          {10000, 12000, "2b", P}, // "2b," keeps its comma apart
                                          {12000, 14500, "12a", V},
                                          {14500, 16000, "12b", P}, // a phrase of verse 12: 12b is no segment
                                          {16000, 17000, "12a=b", P},
                                          {18000, 19000, "3a_2", P},
                                          {19000, 20000, "3-4a", P},
                                          {20000, 21000, "3-4b", P}, // "S1" is no label
                                          {21000, 22000, "1s1", H},
                                          {22000, 23000, "5", V}, // the right-to-left mark is dropped
                                          {23000, 24000, "6a", P},
                                          {24000, 24000, "7", V}, // marked at one point with no line after it
                                      });
    const ALSTimings& timings = audio.getTimings();
    EXPECT_EQ(timings.get(4)->getExtraPhraseEndChars(), ",");
    // Timings 6 and 7 show the two readings side by side: "12b" is phrase b of verse 12, while
    // "12a=b" is phrase b of the segment 12a, with "=" marking where the verse ends.
    EXPECT_EQ(timings.get(6)->getVerse(), "12");
    EXPECT_EQ(timings.get(6)->getPhraseIndex(), "b");
    EXPECT_EQ(timings.get(7)->getVerse(), "12a");
    EXPECT_EQ(timings.get(8)->getWordIndex(), 2);
    // A heading label with a number in front belongs to that verse: "1s1" is a heading of verse 1.
    EXPECT_EQ(timings.get(11)->getVerse(), "1");
    // Word index 0 means that the timing has no word number.
    EXPECT_EQ(timings.get(13)->getWordIndex(), 0);
}

TEST_F(AudacityLabels, currentTimingAt200msStepsThroughTheChapter) {
    ALSTimings& timings = audio.getTimings();
    const std::vector<Expected> expected = timingsOf(timings);
    // Runs from before the first timing to past the last one on the same list object, so each
    // lookup starts from the place the previous one left. The plain search in labelAt must agree
    // at every step.
    for (int32_t position = -200; position <= 25000; position += 200) {
        SCOPED_TRACE(position);
        EXPECT_EQ(labelOf(timings.getCurrentTiming(position)), labelAt(expected, position));
    }
    // A gap keeps the place; a seek backwards finds the timing and playback
    // goes on from there.
    EXPECT_EQ(labelOf(timings.getCurrentTiming(17500)), "(none)");
    const int32_t beforeGap = timings.getPreviousTimingIndex();
    EXPECT_EQ(labelOf(timings.getCurrentTiming(17800)), "(none)");
    EXPECT_EQ(timings.getPreviousTimingIndex(), beforeGap);
    // 6250 is the end of 1a and the start of 1b, so the answer is 1b at index 2.
    EXPECT_EQ(labelOf(timings.getCurrentTiming(6250)), "1b");
    EXPECT_EQ(timings.getPreviousTimingIndex(), 2);
    EXPECT_EQ(labelOf(timings.getCurrentTiming(9000)), "2a");
    EXPECT_EQ(timings.getPreviousTimingIndex(), 3);
}

TEST_F(AudacityLabels, labelVerseAndPageLookups) {
    ALSTimings& timings = audio.getTimings();
    // A bare verse number finds the first phrase of that verse when no timing covers the verse as
    // a whole.
    EXPECT_EQ(labelOf(timings.getTimingFromLabel("1")), "1a");
    EXPECT_EQ(labelOf(timings.getTimingFromLabel("12a")), "12a");
    EXPECT_EQ(labelOf(timings.getTimingFromLabel("1s1")), "1s1");
    EXPECT_EQ(labelOf(timings.getTimingFromLabel("S1")), "(none)");
    // Both phrases of verse 2 are passed over, so the next timing is 12a and not 2b.
    EXPECT_EQ(labelOf(timings.getNextTimingAfterLabel("2")), "12a");
    EXPECT_EQ(timings.getNumberOfPhraseLevelTimingsForLabel("1"), 2);
    EXPECT_EQ(timings.getNumberOfPhraseLevelTimingsForLabel("3-4"), 2);

    const ALSTimings verse3 = timings.getTimingsForVerse("3");
    EXPECT_EQ(verse3.size(), 3U); // the word of 3a and both phrases of the range 3-4
    // Verse and phrase are matched separately: "12a" with "b" is the timing labelled 12a=b, not
    // 12b.
    EXPECT_EQ(timings.getTimingIndex("12a", "b"), 7);
    EXPECT_TRUE(timings.hasWordLevelTimings("3", "a"));

    // A picture book carries the page number as its verse.
    EXPECT_EQ(labelOf(timings.getFirstTimingForPageNumber(12)), "12a");
    // Page 12 runs from 12000 to 17000, that is 2500 + 1500 + 1000 ms. Page 2 runs from 9000 to
    // 12000, and an unknown page has duration 0.
    EXPECT_EQ(timings.getDurationForStoryBookPage(12), 5000);
    EXPECT_EQ(timings.getDurationForStoryBookPage(2), 3000);
    EXPECT_EQ(timings.getDurationForStoryBookPage(99), 0);
}

TEST_F(AudacityLabels, linesWrittenBackReadAgainEqual) {
    const Lines written = audio.getTimings().getLinesForTimingFile();
    // Times are written in seconds without trailing zeros, so 2500 ms becomes 2.5.
    EXPECT_EQ(written.front(), "0\t2.5\ts1");
    EXPECT_EQ(written.back(), "24\t24\t7");

    ALSAudioInfo again;
    // The same verse list is needed again: without the segment 12a, that label would come back as
    // a phrase of verse 12. The last timing keeps its zero length because no line follows it.
    ALSAudioTimingParser().loadTimingsFromStringList(written, again, kVerseNumbers);
    const std::vector<Expected> first = timingsOf(audio.getTimings());
    const std::vector<Expected> second = timingsOf(again.getTimings());
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(written[i]);
        EXPECT_EQ(second[i].start, first[i].start);
        EXPECT_EQ(second[i].end, first[i].end);
        EXPECT_EQ(second[i].label, first[i].label);
        EXPECT_EQ(second[i].level, first[i].level);
    }
}

TEST(ALSAudioTimingParser, labelsReadByTheChaptersVerseSegments) {
    struct Case {
        std::string label;
        std::string verse;
        std::string phrase;
        int32_t word;
        std::string extra;
        ALSTimingLevel level;
        std::string asLabel;
    };
    // Verse numbers with characters that mean something in a pattern are
    // matched as they are written.
    const Lines verses = {"1", "12a", "7.1", "8*", "9(", "10-11"};
    // The known segment 12a splits "12ab" into 12a and b, written back as "12a=b", while "12cd"
    // has no such segment and becomes verse 12 with phrase cd. Word number 1 is stored as 0, so
    // "3a_1" reads back as "3a". A label that doesn't fit as a whole, such as "3a;x", leaves every
    // part empty and the level NONE.
    const std::vector<Case> cases = {
        {"3", "3", "", 0, "", V, "3"},
        {"3-5", "3-5", "", 0, "", V, "3-5"},
        {"3a,", "3", "a", 0, ",", P, "3a"},
        {"3ab!?", "3", "ab", 0, "!?", P, "3ab"},
        {"3a-", "3", "a", 0, "-", P, "3a"},
        {"3a_1", "3", "a", 0, "", P, "3a"},
        {"3a_3", "3", "a", 3, "", P, "3a_3"},
        {"3a_99999999999", "3", "a", 0, "", P, "3a"}, // no word has such a number
        {"b", "", "b", 0, "", P, "b"},
        {"12a", "12a", "", 0, "", V, "12a"},
        {"12b", "12", "b", 0, "", P, "12b"},
        {"12cd", "12", "cd", 0, "", P, "12cd"},
        {"12a=b", "12a", "b", 0, "", P, "12a=b"},
        {"12ab", "12a", "b", 0, "", P, "12a=b"},
        {"7.1", "7.1", "", 0, "", V, "7.1"},
        {"7x1", "7", "", 0, "", H, "7x1"}, // not the segment 7.1: a heading of verse 7
        {"8*", "8*", "", 0, "", V, "8*"},
        {"888", "888", "", 0, "", V, "888"},
        {"9(", "9(", "", 0, "", V, "9("},
        {"s1", "", "", 0, "", H, "s1"},
        {"ms12", "", "", 0, "", H, "ms12"},
        {"1s1", "1", "", 0, "", H, "1s1"},
        {",", "", "", 0, ",", V, ""},
        {"", "", "", 0, "", V, ""},
        {"S1", "", "", 0, "", N, ""},
        {"3 a", "", "", 0, "", N, ""},
        {"3a;x", "", "", 0, "", N, ""},
        {"3a\xE2\x80\x8F", "3", "a", 0, "", P, "3a"},
    };
    ALSAudioTimingParser parser;
    // Must come before the first label is parsed; the pattern then serves all the cases.
    parser.buildLabelPattern(verses);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new timing for each case, so no part of an earlier label remains.
        ALSTiming timing;
        parser.parseLabelForTiming(timing, c.label);
        EXPECT_EQ(timing.getVerse(), c.verse);
        EXPECT_EQ(timing.getPhraseIndex(), c.phrase);
        EXPECT_EQ(timing.getWordIndex(), c.word);
        EXPECT_EQ(timing.getExtraPhraseEndChars(), c.extra);
        EXPECT_EQ(timing.getLevel(), c.level);
        EXPECT_EQ(timing.getLabel(), c.asLabel);
        // Only a heading keeps its text as written; for other levels the heading is empty.
        EXPECT_EQ(timing.getHeading(), c.level == H ? c.label : "");
    }
}

TEST(ALSAudioTimingParser, withoutVerseSegmentsAVerseEndingInALetterIsAPhrase) {
    ALSAudioTimingParser parser;
    parser.buildLabelPattern({"1", "2", "3-4"});
    ALSTiming timing;
    // The label comes back as "12a" either way. Only the level shows that it was read as verse 12,
    // phrase a.
    parser.parseLabelForTiming(timing, "12a");
    EXPECT_EQ(timing.getLabel(), "12a");
    EXPECT_EQ(timing.getLevel(), P);
    // A hyphen makes a range, not a segment; a segment is a number with a letter.
    EXPECT_FALSE(ALSAudioTimingParser::containsVerseSegments("3-4"));
    EXPECT_FALSE(ALSAudioTimingParser::containsVerseSegments(""));
    EXPECT_TRUE(ALSAudioTimingParser::containsVerseSegments("12a"));
}

TEST(ALSAudioTimingParser, pointTimingsEndWhereTheNextLineStarts) {
    struct Case {
        const char* name;
        Lines lines;
        std::vector<Expected> timings;
    };
    // Less than 10 ms between start and end makes a point: 1.5 to 1.505 is one, 1.5 to 1.51 is
    // not. A point takes the start of a following line as its end, even if that line gives no
    // timing. In the second case the end of 1 moves from 1500 to 1800 and then to 2000. In the
    // third, "2,25" has no TAB and so leaves it at 1800.
    const std::vector<Case> cases = {
        {"ended by the next timing",
         {"1.5\t1.505\t1", "2.0\t3.0\t2"},
         {{1500, 2000, "1", V}, {2000, 3000, "2", V}}},
        {"a skipped line ends it, the next timing moves the end again",
         {"1.5\t1.5\t1", "1.8\t1.8\t-", "2.0\t3.0\t2"},
         {{1500, 2000, "1", V}, {2000, 3000, "2", V}}},
        {"the last line that passes the first TAB ends it",
         {"1.5\t1.5\t1", "1.8\t1.8\t.", "2,25"},
         {{1500, 1800, "1", V}}},
        {"a line with one TAB ends it",
         {"1.5\t1.5\t1", "1.7\t"},
         {{1500, 1700, "1", V}}},
        {"ten milliseconds make a stretch",
         {"1.5\t1.51\t1", "2.0\t3.0\t2"},
         {{1500, 1510, "1", V}, {2000, 3000, "2", V}}},
        {"an end before the start is a point",
         {"4\t3\t1", "5\t6\t2"},
         {{4000, 5000, "1", V}, {5000, 6000, "2", V}}},
        {"unreadable times are 0",
         {"abc\t\t1"},
         {{0, 0, "1", V}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ALSAudioInfo audio;
        // No verse list is passed, so the labels are read without any segments.
        ALSAudioTimingParser().loadTimingsFromStringList(c.lines, audio);
        expectTimings(audio.getTimings(), c.timings);
    }
}

TEST(ALSAudioTimingParser, getFirstTiming) {
    EXPECT_FALSE(ALSAudioTimingParser::getFirstTiming({}).has_value());
    // "1\t2" has a start and an end but no label field, so it isn't a timing.
    EXPECT_FALSE(ALSAudioTimingParser::getFirstTiming({"no timing here", "1\t2"}).has_value());
    // The header is skipped and the search stops at the first line that fits, giving 3b at 1500
    // and not 4.
    const std::optional<ALSTiming> first = ALSAudioTimingParser::getFirstTiming({"header", "1,5\t2\t3b", "2\t3\t4"});
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->getStart(), 1500);
    EXPECT_EQ(first->getLabel(), "3b");
}
