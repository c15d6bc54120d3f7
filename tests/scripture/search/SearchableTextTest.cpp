#include "scripture/search/SearchableText.h"

#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/parser/sfm/ALSSfmParser.h"
#include "scripture/parser/sfm/SfmLines.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vellumry::search::SearchableChapter;
using vellumry::search::visibleText;

struct VisibleCase {
    const char* content;
    const char* shown;
};

// What a reader sees of a paragraph, and so what a search finds in it.
const VisibleCase kVisibleCases[] = {
    {"plain words", "plain words"},
    // Character styles give their words, nested ones too; the marker names
    // are gone, however often they stand.
    {"Jesus answered him, \\wj “Most certainly, \\wj*he said", "Jesus answered him, “Most certainly, he said"},
    {"\\add it\\add* is \\add added\\add*", "it is added"},
    {"\\wj a \\+add b\\+add* c\\wj*", "a b c"},
    // Notes, cross-references and figures are left out, closed or not.
    {"light\\f + \\fr 1:1 \\ft a light note\\f* shines", "light shines"},
    {"seen\\x - \\xo 1:1 \\xt Gen 1:1\\x* here", "seen here"},
    {"cut\\f + \\ft never closed", "cut"},
    {"a\\fig picture|src=\"x.jpg\"\\fig* b", "a b"},
    // Glossary words and references give their words, without keys or attributes.
    {"by \\w grace|lemma=\"charis\"\\w* alone", "by grace alone"},
    {"see \\xt John 3:16\\xt* too", "see John 3:16 too"},
    {"\\nd Lord|strong=\"H3068\"\\nd*", "Lord"},
    // Milestones carry no text; a marker never closed, or a closing one
    // that closes nothing, shows nothing.
    {"\\qt-s |who=\"Jesus\"\\*words\\qt-e\\*", "words"},
    {"open \\wj words", "open words"},
    {"stray\\wj* close", "stray close"},
    // An alternative verse number is a verse number, not a word of the verse.
    {"\\va 3\\va* text", "text"},
    // The escapes, which the reader leaves as references, give their
    // characters; a bar that starts no attributes is text; a quoted
    // attribute value is no text.
    {"a &#92; b &#124; c &#47;&#47; d &#126; e &amp;", "a \\ b | c // d ~ e &amp;"},
    {"\\nd beta&#124;gamma\\nd* \\nd beta|gamma\\nd* delta", "beta|gamma beta|gamma delta"},
    {"\\w word|x-morph=\"Gr,CC,\\ex \"\\w* rest", "word rest"},
};

// Chapter 1 of the text, read into a book of a fresh library.
class Prepared : public ::testing::Test {
protected:
    Prepared() : library("") {}

    const ALSChapter& read(const std::string& usfm) {
        ALSBook& book = library.addBookCollection("C01").addBook("GEN");
        ALSSfmParser(library).loadBookFromStringList(vellumry::splitSfmLines(usfm), book);
        current = &book;
        return *book.getChapter(1);
    }

    ALSAppLibrary library;
    ALSBook* current = nullptr;
};

} // namespace

TEST_F(Prepared, visibleText_isWhatThePageShows) {
    for (const VisibleCase& c : kVisibleCases) {
        EXPECT_EQ(visibleText(c.content, library.getConfig().getMarkers()), c.shown) << c.content;
    }
}

TEST_F(Prepared, chapter_keepsEachSearchedPieceWithItsVerse) {
    const ALSChapter& chapter = read("\\id GEN\n\\c 1\n\\s A Heading\n\\p\n"
                                     "\\v 1 First \\wj words\\wj*.\n"
                                     "\\rem a comment\n"
                                     "\\q1 A line of Caf\xC3\xA9\n"
                                     "\\v 2 Second\\f + \\ft note\\f*\n");
    const SearchableChapter prepared =
        SearchableChapter::fromElements(*current, chapter, library.getConfig().getMarkers());
    std::vector<std::string> pieces;
    for (const SearchableChapter::Piece& piece : prepared.getPieces()) {
        pieces.push_back(prepared.getReference(piece).getVerseRange() + "|" + std::string(prepared.getText(piece)) +
                         (piece.plainAscii ? "|plain" : ""));
        EXPECT_EQ(prepared.getReference(piece).getBookId(), "GEN");
    }
    // Neither the heading nor the comment is searched; the line of poetry
    // belongs to verse 1; a letter beyond ASCII makes its piece not plain.
    EXPECT_EQ(pieces, (std::vector<std::string>{"1|First words.|plain", "1|A line of Caf\xC3\xA9", "2|Second|plain"}));
    EXPECT_EQ(prepared.getText(), "First words.\nA line of Caf\xC3\xA9\nSecond\n");
}

TEST_F(Prepared, cache_holdsEachBooksChaptersByItsId) {
    const ALSChapter& chapter = read("\\id GEN\n\\c 1\n\\p\n\\v 1 words\n");
    vellumry::search::SearchTextCache cache;
    EXPECT_EQ(cache.find("GEN"), nullptr);
    std::vector<SearchableChapter> chapters;
    chapters.push_back(SearchableChapter::fromElements(*current, chapter, library.getConfig().getMarkers()));
    cache.add("GEN", std::move(chapters));
    ASSERT_NE(cache.find("GEN"), nullptr);
    ASSERT_EQ(cache.find("GEN")->size(), 1U);
    EXPECT_EQ(cache.find("GEN")->front().getText(), "words\n");
    EXPECT_EQ(cache.find("EXO"), nullptr);
    EXPECT_EQ(cache.size(), 1U);
}

TEST_F(Prepared, preparingText_takesWorkInStepWithItsLength) {
    // Markers never closed, notes never closed and deep nesting are each
    // made at three sizes: the work may only double with the text.
    const std::vector<std::pair<const char*, std::string>> shapes = {
        {"styles never closed", "\\wj a "},        {"closing markers alone", "a\\wj* "},
        {"notes never closed", "\\f + \\ft n "},   {"nested styles", "\\wj \\+add a "},
        {"attribute lists", "\\w a|b=\"c\"\\w* "},
    };
    for (const auto& [name, unit] : shapes) {
        SCOPED_TRACE(name);
        std::vector<std::size_t> steps;
        for (const std::size_t copies : {2000U, 4000U, 8000U}) {
            std::string content;
            for (std::size_t i = 0; i < copies; ++i) {
                content += unit;
            }
            vellumry::WorkMeter meter;
            visibleText(content, library.getConfig().getMarkers(), &meter);
            steps.push_back(meter.steps());
        }
        EXPECT_GT(steps[0], 2000U);
        EXPECT_LE(steps[1], 2 * steps[0] + 16);
        EXPECT_LE(steps[2], 4 * steps[0] + 16);
    }
}
