#include "scripture/parser/sfm/ALSSfmParser.h"

#include "SfmTestSupport.h"
#include "scripture/library/ALSBook.h"
#include "scripture/parser/sfm/ALSMarkers.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vellumry::test::usfmMarkers;
using Lines = std::vector<std::string>;

const std::string kBom = "\xEF\xBB\xBF";

} // namespace

TEST(ALSSfmParserInspection, getMarkerContentFromUsfmStringList_findsTheFirstLineOfTheMarker) {
    const Lines lines = {kBom + "\\id GEN, Genesis", "\\toc1", "\\TOC2  Short ", "\\h Header", "\\h Second",
                         "\\v 1 verse", "\\rem"};
    struct Case {
        std::string marker;
        std::optional<std::string> content;
    };
    const std::vector<Case> cases = {
        {"id", "GEN"},          {"ID", "GEN"},          {"toc1", std::nullopt}, {"toc2", "Short"},
        {"h", "Header"},        {"v", "1 verse"},       {"rem", std::nullopt},  {"zz", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker);
        EXPECT_EQ(ALSSfmParser::getMarkerContentFromUsfmStringList(c.marker, lines), c.content);
    }
    // Only a code followed by more text loses its punctuation.
    EXPECT_EQ(ALSSfmParser::getMarkerContentFromUsfmStringList("id", {"\\id GEN.X"}), "GEN.X");
    EXPECT_EQ(ALSSfmParser::getMarkerContentFromUsfmStringList("id", {"\\id G.E,N. World"}), "GEN");
    EXPECT_EQ(ALSSfmParser::getMarkerContentFromUsfmStringList("id", {"\\id "}), "");
    // A byte-order mark at the start of any line is no text; a tab separates as a blank does.
    EXPECT_EQ(ALSSfmParser::getMarkerContentFromUsfmStringList("h", {"\\p", kBom + "\\h Name"}), "Name");
    EXPECT_EQ(ALSSfmParser::getMarkerContentFromUsfmStringList("id", {"\\id\tGEN\tGenesis"}), "GEN");
}

TEST(ALSSfmParserInspection, isPictureStoryBook_needsAPageWithANumber) {
    EXPECT_TRUE(ALSSfmParser::isPictureStoryBook({"\\id ABC", "\\page 1", "\\img a.jpg"}));
    EXPECT_FALSE(ALSSfmParser::isPictureStoryBook({"\\page"}));
    EXPECT_FALSE(ALSSfmParser::isPictureStoryBook({"\\page   "}));
    EXPECT_FALSE(ALSSfmParser::isPictureStoryBook({}));
}

TEST(ALSSfmParserInspection, getChapterVerseSeparator_readsTheParallelPassageLine) {
    struct Case {
        Lines lines;
        std::string separator;
    };
    const std::vector<Case> cases = {
        {{"\\s1 Heading", "\\r (Mark 1.2-4)"}, "."},
        {{"\\r (Mark 1:2; Luke 3.4)"}, ":"},
        {{"\\r (Psalm 23)"}, ""},
        {{"\\r "}, ""},
        {{"\\p", "\\v 1 In 1:1"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.back());
        EXPECT_EQ(ALSSfmParser::getChapterVerseSeparator(c.lines), c.separator);
    }
}

TEST(ALSSfmParserInspection, updateBookNameFromSfmFile_takesTheShortestFittingName) {
    struct Case {
        std::string name;
        Lines lines;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"short contents name over capitals and an equal title",
         {"\\toc1 The Gospel According to Matthew", "\\toc2 Matthew", "\\h MATT", "\\mt Mattheu"},
         "Matthew"},
        {"nothing but the code", {"\\id MAT", "\\p"}, "MAT"},
        {"second contents name alone", {"\\toc2 Matthew"}, "Matthew"},
        {"header clearly shorter", {"\\toc1 Genesis Book", "\\h Genesis"}, "Genesis"},
        {"header shorter by two only", {"\\toc1 Genesisxx", "\\h Genesis"}, "Genesisxx"},
        {"main title when nothing else", {"\\mt The Psalms"}, "The Psalms"},
        {"lengths in characters, not bytes", {"\\toc1 \xC3\x89sa\xC3\xAF" "e", "\\toc2 Esaie"},
         "\xC3\x89sa\xC3\xAF" "e"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ALSBook book;
        book.setCode("MAT");
        ALSSfmParser::updateBookNameFromSfmFile(c.lines, book);
        EXPECT_EQ(book.getName(), c.expected);
    }
    ALSBook unnamed;
    unnamed.setName("Kept");
    ALSSfmParser::updateBookNameFromSfmFile({"\\p"}, unnamed);
    EXPECT_EQ(unnamed.getName(), "Kept");
}

TEST(ALSSfmParserInspection, updateBookAbbrevFromSfmFile_takesTheThirdContentsName) {
    ALSBook book;
    book.setAbbrevName("Old");
    ALSSfmParser::updateBookAbbrevFromSfmFile({"\\toc3  "}, book);
    EXPECT_EQ(book.getAbbrevName(), "Old");
    ALSSfmParser::updateBookAbbrevFromSfmFile({"\\toc3 Gen "}, book);
    EXPECT_EQ(book.getAbbrevName(), "Gen");
}

TEST(ALSSfmParserInspection, getSampleTextFromFile_joinsTheFirstFourLongerTexts) {
    const Lines lines = {"\\id GEN World English Bible", "\\h Genesis", "\\toc1 The First Book", "\\c 1", "\\p",
                         "\\v 1 In the beginning", "not a marker line at all", "\\v 2 The earth was",
                         "\\v 3 God said ", "\\v 4 God saw the light"};
    EXPECT_EQ(ALSSfmParser::getSampleTextFromFile(lines),
              "The First Book 1 In the beginning 2 The earth was 3 God said");
    EXPECT_EQ(ALSSfmParser::getSampleTextFromFile({"\\id GEN World English Bible", "\\h Genesis", "\\v 1 a b"}), "");
    // Characters, not bytes: seven accented letters are still too short.
    EXPECT_EQ(ALSSfmParser::getSampleTextFromFile({"\\p \xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"}),
              "");
}

TEST(ALSSfmParserInspection, reformatWithLineBreaks_startsALineAtEachParagraphLevelMarker) {
    struct Case {
        std::string name;
        Lines lines;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"paragraph and two verses",
         {"\\p \\v 1 In the beginning \\v 2 The earth"},
         {"\\p ", "\\v 1 In the beginning ", "\\v 2 The earth"}},
        {"inline span and its end stay", {"\\v 1 The \\nd Lord\\nd* said"}, {"\\v 1 The \\nd Lord\\nd* said"}},
        {"first marker after text stays", {"text \\p more"}, {"text \\p more"}},
        {"chapter, paragraph and verse", {"\\c 1 \\p \\v 1 a"}, {"\\c 1 ", "\\p ", "\\v 1 a"}},
        {"note then verse", {"\\f + \\ft note\\f* \\v 2 b"}, {"\\f + \\ft note\\f* ", "\\v 2 b"}},
        {"unknown markers stay and count as text", {"\\cl Psalm \\q1 text"}, {"\\cl Psalm ", "\\q1 text"}},
        {"nested and capital markers are text", {"\\v 1 a \\+nd b\\+nd* \\V 2"}, {"\\v 1 a \\+nd b\\+nd* \\V 2"}},
        {"lines without markers are copied", {"plain", "", "  "}, {"plain", "", "  "}},
        {"verse starting a table line joins its row",
         {"\\tr \\tc1 a \\tc2 b", "\\v 5 \\tc1 c \\tc2 d"},
         {"\\tr \\tc1 a \\tc2 b \\v 5 \\tc1 c \\tc2 d"}},
        {"joined row ends at the next paragraph",
         {"\\tr \\tc1 a", "\\v 5 \\tc1 c \\p next"},
         {"\\tr \\tc1 a \\v 5 \\tc1 c ", "\\p next"}},
        {"verse inside a row stays in it", {"\\tr \\tc1 a \\v 6 b"}, {"\\tr \\tc1 a \\v 6 b"}},
        {"a row is over after another paragraph",
         {"\\tr \\tc1 a", "\\p", "\\v 1 b \\v 2 c"},
         {"\\tr \\tc1 a", "\\p", "\\v 1 b ", "\\v 2 c"}},
        {"verse starting a line without cells stays apart",
         {"\\tr \\tc1 a", "\\v 7 plain"},
         {"\\tr \\tc1 a", "\\v 7 plain"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ALSSfmParser::reformatWithLineBreaks(c.lines, usfmMarkers()), c.expected);
    }
}

TEST(ALSSfmParserInspection, getUsfmForBook_writesIdHeadersTitlesIntroductionAndChapters) {
    ALSBook book;
    book.setCode("GEN");
    ALSChapter& chapter = book.getOrAddChapter(1);
    chapter.addElement("c", "1", "");
    chapter.addElement("p", "", "");
    EXPECT_EQ(ALSSfmParser::getUsfmForBook(book), (Lines{"\\id GEN", "\\c 1", "\\p"}));

    ALSBook loaded;
    const Lines lines = {"\\id GEN", "\\h Genesis", "\\mt1 Title", "\\ip Intro", "\\s1 Head", "\\c 1", "\\cp A",
                         "\\p", "\\v 1 text", "\\f + note\\f*", "\\c 2", "\\q2  indented"};
    ALSSfmParser(usfmMarkers()).loadBookFromStringList(lines, loaded);
    EXPECT_EQ(ALSSfmParser::getUsfmForBook(loaded),
              (Lines{"\\id GEN", "\\h Genesis", "\\mt1 Title", "\\ip Intro", "\\s1 Head", "\\c 1", "\\cp A", "\\p",
                     "\\v 1 text \\f + note\\f*", "\\c 2", "\\q2  indented"}));
}

TEST(ALSSfmParserInspection, getUsfmForBook_makesNoIntroductionOfItsOwn) {
    ALSBook book;
    EXPECT_EQ(ALSSfmParser::getUsfmForBook(book), (Lines{"\\id "}));
    EXPECT_FALSE(book.isLoaded());
}

TEST(ALSSfmParserInspection, getUsfmForBook_keepsThePublishedCharacterOfAChapterWithoutChapterLine) {
    ALSBook book;
    ALSSfmParser parser(usfmMarkers());
    parser.loadBookFromStringList({"\\p", "\\cp B", "\\v 1 a"}, book);
    const Lines written = ALSSfmParser::getUsfmForBook(book);
    EXPECT_EQ(written, (Lines{"\\id ", "\\p", "\\cp B", "\\v 1 a"}));
    ALSBook again;
    parser.loadBookFromStringList(written, again);
    EXPECT_EQ(again.getChapter(1)->getPublishedChapterCharacter(), "B");
}

TEST(ALSSfmParserInspection, addElements_writesBlankIndexesAndContents) {
    ALSElements elements;
    elements.add(ALSElement("v", "  ", "x"));
    elements.add(ALSElement("p", "", " "));
    elements.add(ALSElement("c", "2", ""));
    Lines lines = {"before"};
    ALSSfmParser::addElements(elements, lines);
    EXPECT_EQ(lines, (Lines{"before", "\\v    x", "\\p  ", "\\c 2"}));
}
