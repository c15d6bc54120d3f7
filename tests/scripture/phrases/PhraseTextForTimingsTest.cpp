/*
 * Checks how the phrase list writer gives timings their text, and which characters it counts as
 * part of a word. The fixture puts one chapter and its audio into a book; a test calls time() to
 * load labels into the audio, then texts() to run the writer and read the same timings back as one
 * string. The order matters, as the writer only fills timings that are already there.
 */
#include "scripture/phrases/ALSPhraseListWriter.h"

#include "PhraseTestChapters.h"
#include "common/utils/ALCStringUtils.h"
#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/audio/ALSAudioTimingParser.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/parser/sfm/ALSMarkers.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr std::string_view kChapter = "\\c 1\n"
                                      "\\s1 The Creation\n"
                                      "\\p\n"
                                      "\\v 1 In the beginning, God created the heavens.\n"
                                      "\\v 2 The earth was empty.\n"
                                      "\\v 3 Do not fear; don\u2019t be afraid of them.\n";

// A chapter with audio, timed by the given labels (one second each).
class PhraseTimings : public ::testing::Test {
protected:
    void SetUp() override {
        markers.addDefaultUsfmMarkers();
        chapter = &book.getOrAddChapter(1);
        vellumry::test::addSfmElements(*chapter, kChapter);
        audio = &book.addAudio(1, "A1");
        audio->getAudioFile().setFilename("gen1.mp3");
    }

    // Builds tab-separated start, end and label, so the first label "s1" becomes "0\t1\ts1". The
    // times only keep the entries in order; the tests look at labels.
    void time(const std::vector<std::string>& labels) {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            lines.push_back(std::to_string(i) + "\t" + std::to_string(i + 1) + "\t" + labels[i]);
        }
        ALSAudioTimingParser().loadTimingsFromStringList(lines, *audio);
    }

    // "label=text" for every timing, "label" alone when it has no text.
    std::string texts(bool includeHeadings) {
        ALSPhrasesInfo info;
        info.setPhraseEndingChars(".,;");
        info.setIncludeAbcInPhraseMarkers(true);
        info.setIncludeSectionHeadings(includeHeadings);
        // The writer is given the book and the chapter, not the audio. Its result shows up in the
        // timings of the audio that the book holds for chapter 1.
        ALSPhraseListWriter(info, markers).addPhraseTextToTimings(book, *chapter);
        std::string result;
        for (const ALSTiming& timing : audio->getTimings()) {
            result += (result.empty() ? "" : " | ") + timing.getLabel();
            // Keeps an empty text apart from none: "1c=" has a text of no characters, while "3a_5"
            // was given no text.
            if (timing.getText()) {
                result += "=" + *timing.getText();
            }
        }
        return result;
    }

    ALSMarkers markers;
    ALSBook book;
    ALSChapter* chapter = nullptr;
    ALSAudioInfo* audio = nullptr;
};

TEST_F(PhraseTimings, PhraseHeadingAndVerseTimingsGetTheirText) {
    // Verse 1 has two phrases, so 1c finds none and gets an empty text. A label without a letter
    // takes the whole verse: 3 covers both of its phrases.
    time({"s1", "1a", "1b", "1c", "2", "3"});
    EXPECT_EQ(texts(true), "s1=The Creation | 1a=In the beginning, | 1b=God created the heavens. | 1c= | "
                           "2=The earth was empty. | 3=Do not fear; don\u2019t be afraid of them.");
}

TEST_F(PhraseTimings, HeadingsLeftOutGiveHeadingTimingsNoText) {
    time({"s1", "1"});
    EXPECT_EQ(texts(false), "s1= | 1=In the beginning, God created the heavens.");
}

TEST_F(PhraseTimings, WordTimingsGetTheirWords) {
    // 3b has fewer timings than words (the last takes the rest); 3a has more
    // (the punctuation after the last word goes to the next one, the one
    // after that stays without text).
    time({"3a", "3a_2", "3a_3", "3a_4", "3a_5", "3b", "3b_2", "3b_3"});
    EXPECT_EQ(texts(false), "3a=Do | 3a_2=not | 3a_3=fear | 3a_4=; | 3a_5 | "
                            "3b=don\u2019t | 3b_2=be | 3b_3=afraid of them.");
}

TEST_F(PhraseTimings, SkippedWordNumbersJoinWords) {
    // The number after the underscore counts words from 1, so 1a_3 starts at the third word and 1a
    // takes the two before it.
    time({"1a", "1a_3"});
    EXPECT_EQ(texts(false), "1a=In the | 1a_3=beginning,");
}

TEST_F(PhraseTimings, AChapterWithoutTimingsIsLeftAlone) {
    EXPECT_EQ(texts(false), "");
    EXPECT_FALSE(audio->hasTimings());
}

TEST(ALSPhraseListWriterWordsTest, TellsWordCharacters) {
    struct Case {
        // In UTF-32 an index counts code points, so the curly apostrophe in the first case is one
        // character at index 3.
        const char32_t* text;
        std::size_t index;
        bool inWord;
    };
    // A sign counts only with fitting neighbours on both sides: the full stop does in "a.b", but
    // not in "3.b" or at the end of "end.". A combining accent belongs to the word of its letter.
    const Case cases[] = {
        {U"don\u2019t", 3, true}, {U"3:16", 1, true},   {U"end.", 3, false}, {U"a.b", 1, true},
        {U"3.b", 1, false},      {U"e\u0301", 1, true}, {U"a b", 1, false},  {U"-a", 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ALSPhraseListWriter::isCharInWord(c.text, c.index, U".-'\u2019", U".,:-;"), c.inWord)
            << c.index;
    }
}

} // namespace
