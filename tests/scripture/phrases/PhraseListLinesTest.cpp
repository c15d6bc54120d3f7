/*
 * Checks the three line formats of the phrase list writer: tab-delimited, CSV and the one for
 * aeneas. The fixture holds the markers, settings and book; a test fills chapter 1 from SFM text,
 * hands it to one writer and asks for each format in turn. Whole output is compared with golden
 * files, and single lines with literals.
 */
#include "scripture/phrases/ALSPhraseListWriter.h"

#include "PhraseTestChapters.h"
#include "common/utils/ALCStringUtils.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "support/TestData.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

class PhraseListLines : public ::testing::Test {
protected:
    void SetUp() override {
        markers.addDefaultUsfmMarkers();
        info.setPhraseEndingChars(".,;:!?");
        // The export type stays NONE in this fixture, so the letters in "2a" and "2b" come from
        // this flag alone, for all three formats.
        info.setIncludeAbcInPhraseMarkers(true);
    }

    ALSChapter& chapterOf(std::string_view sfm) {
        ALSChapter& chapter = book.getOrAddChapter(1);
        vellumry::test::addSfmElements(chapter, sfm);
        return chapter;
    }

    // Joining puts line ends only between the lines, and the golden files end with one as well, so
    // {"a", "b"} has to become "a\nb\n".
    static std::string joinLines(const std::vector<std::string>& lines) {
        return ALCStringUtils::joinStrings(lines, "\n") + "\n";
    }

    ALSMarkers markers;
    ALSPhrasesInfo info;
    ALSBook book;
};

// The World English Bible's Genesis 1:1-5, its footnote removed from the phrases.
TEST_F(PhraseListLines, MatchGoldenFiles) {
    const std::string sfm = vellumry::test::readFile(vellumry::test::dataPath("scripture/phrases/genesis1.sfm"));
    ALSChapter& chapter = chapterOf(sfm);
    ALSPhraseListWriter writer(info, markers);
    const auto golden = [](const char* name) {
        return vellumry::test::readFile(vellumry::test::dataPath(std::string("scripture/phrases/") + name));
    };
    EXPECT_EQ(joinLines(writer.getPhraseListForTabDelimited(book, chapter)), golden("genesis1.tab"));
    EXPECT_EQ(joinLines(writer.getPhraseListCsv(book, chapter)), golden("genesis1.csv"));
    EXPECT_EQ(joinLines(writer.getPhraseListForAeneas(book, chapter)), golden("genesis1.aeneas"));
}

TEST_F(PhraseListLines, FormatOneLineEach) {
    ALSChapter& chapter = chapterOf("\\v 2 The earth was formless and void; he said \"so\" then.\n");
    ALSPhraseListWriter writer(info, markers);
    // The semicolon ends the first phrase, which gives 2a and 2b. In the second literal "\the" is
    // a tab followed by "he", not the word "the".
    EXPECT_EQ(writer.getPhraseListForTabDelimited(book, chapter),
              (std::vector<std::string>{"2a\tThe earth was formless and void;", "2b\the said \"so\" then."}));
    // Quotation marks inside a field are doubled, so the line reads back as two fields.
    EXPECT_EQ(writer.getPhraseListCsv(book, chapter),
              (std::vector<std::string>{R"("2a","The earth was formless and void;")",
                                        R"("2b","he said ""so"" then.")"}));
    EXPECT_EQ(writer.getPhraseListForAeneas(book, chapter),
              (std::vector<std::string>{"2a|The earth was formless and void;", "2b|he said \"so\" then."}));
}

} // namespace
