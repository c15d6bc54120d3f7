// The searchable text of a book read straight from its lines is what the
// searcher prepares from the elements the SFM reader makes of them.
#include "scripture/search/SearchableBook.h"

#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSReference.h"
#include "scripture/parser/sfm/ALSSfmParser.h"
#include "scripture/parser/sfm/SfmLines.h"
#include "support/TestData.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vellumry::search::SearchableChapter;

// Each chapter with text as "number|verse|text" lines, one per piece.
std::vector<std::string> describe(const std::vector<SearchableChapter>& chapters) {
    std::vector<std::string> lines;
    for (const SearchableChapter& chapter : chapters) {
        for (const SearchableChapter::Piece& piece : chapter.getPieces()) {
            const ALSReference& reference = chapter.getReference(piece);
            lines.push_back(std::to_string(reference.getChapterNumber()) + "|" + reference.getVerseRange() + "|" +
                            std::string(chapter.getText(piece)));
        }
    }
    return lines;
}

class SearchableBook : public ::testing::Test {
protected:
    SearchableBook() : library("") {}

    // What the searcher prepares of the book loaded into elements.
    std::vector<std::string> fromElements(const std::string& usfm) {
        ALSBook& book = library.addBookCollection("C" + std::to_string(++books)).addBook("GEN");
        ALSSfmParser(library).loadBookFromStringList(vellumry::splitSfmLines(usfm), book);
        std::vector<SearchableChapter> chapters;
        if (book.hasChapter()) {
            for (const ALSChapter& chapter : book.getChapters()) {
                chapters.push_back(SearchableChapter::fromElements(book, chapter, library.getConfig().getMarkers()));
            }
        }
        return describe(chapters);
    }

    std::optional<std::vector<SearchableChapter>> fromLines(const std::string& usfm, const std::string& bookId = "GEN") {
        const vellumry::SfmText text(usfm);
        return vellumry::search::searchableChaptersOfBook(text.lines(), library.getConfig().getMarkers(), bookId);
    }

    void expectSameAsFromElements(const std::string& usfm, const std::string& name) {
        const std::optional<std::vector<SearchableChapter>> direct = fromLines(usfm);
        ASSERT_TRUE(direct) << name;
        EXPECT_EQ(describe(*direct), fromElements(usfm)) << name;
    }

    ALSAppLibrary library;
    int books = 0;
};

TEST_F(SearchableBook, structuresOfTheReader_giveThePiecesOfTheElements) {
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "\\id GEN\n\\c 1\n\\p\n\\v 1 In the beginning\n\\v 2 and the earth\n"},
        {"headingsBeforeAChapter", "\\id GEN\n\\c 1\n\\p\n\\v 1 a\n\\s Heading\n\\c 2\n\\p\n\\v 1 b\n"},
        {"endingTitleAtTheEnd", "\\id GEN\n\\c 1\n\\p\n\\v 1 a\n\\mte The end of Genesis\n"},
        {"introductionAndTitlesAfterAChapter",
         "\\id GEN\n\\mt Genesis\n\\ip Before\n\\c 1\n\\ip Inside the chapter\n\\mt1 A title inside\n\\p\n\\v 1 a\n"},
        {"textBeforeTheFirstMarker", "stray words\n\\id GEN\n\\c 1\n\\v 1 a\n"},
        {"continuations", "\\id GEN\n\\h Gen\nmore of the header\n\\c 1\n\\p\n\\v 1 first\nsecond line\n"
                          "\\rem a comment\nafter the comment\n\\s heading\nheading goes on\n\\p\n\\v 2   \n"
                          "replaces the blank\n"},
        {"chaptersOutOfOrderAndRepeated", "\\id GEN\n\\c 3\n\\p\n\\v 1 c\n\\c 1\n\\p\n\\v 1 a\n\\c 3\n\\v 2 d\n"},
        {"chapterWithTextAndNoNumber", "\\id GEN\n\\c 2 chapter text\n\\c\n\\p\n\\v 1 x\n"},
        {"bodyBeforeAnyChapter", "\\id GEN\n\\p\n\\v 1 before\n\\c 2\n\\v 1 after\n"},
        {"severalMarkersOnALine", "\\id GEN\n\\c 1 \\p \\v 1 one \\v 2 two \\q1 poem \\f + \\ft note\\f*\n"},
        {"byteOrderMark", "\xEF\xBB\xBF\\id GEN\n\\c 1\n\\v 1 a\n"},
        {"unknownMarkers", "\\id GEN\n\\c 1\n\\zzz odd\n\\iq unknown introduction\n\\v 1 a\n"},
        {"noteOpeningsWithOddBlanks",
         "\\id GEN\n\\c 1\n\\p\n\\v 1 a\\f  +  \\ft n\\f* b\\x -\\xo 1:1 \\xt Gen 1:1\\x* c\n"},
        {"escapesAndQuotedValues",
         "\\id GEN\n\\c 1\n\\p\n\\v 1 a \\\\x \"\\\n\\v 2 \\w word|x-morph=\"Gr,CC,\\ex \"\\w* rest\n"
         "\\v 3 b \\| c \\/\\/ d \\~ e \\nd f|g\\nd*\n"},
        {"tabs", "\\id\tGEN\n\\c\t1\n\\p\tPara\n\\v\t1\tOne \\nd\tLord\\nd*\n\\v 2\tTwo\\f\t+\t\\ft n\\f*\n"},
        {"byteOrderMarkBeforeAChapter", "\\id GEN\n\\c 1\n\\p\n\\v 1 a\n\xEF\xBB\xBF\\c 2\n\\p\n\\v 1 b\n"},
        {"lineEndsOfEveryKind", "\\id GEN\r\\c 1\r\n\\p\r\\v 1 a\n\\v 2 b\r"},
        {"textOutsideAnyParagraph",
         "\\id GEN\n\\c 1 \\ca 2\\ca* first\nsecond\n\\c 2\n\\ca 3\\ca*\n\\cp B\n\\wj third\\wj*\n\\p\n\\v 1 a\n"
         "\\b \\bd bold\\bd*\n\\b\nafter\n\\pb\nstill\n\\ip intro\n\\ib\nmore\n\\rem a remark\nof two lines\n"},
    };
    for (const auto& [name, usfm] : cases) {
        expectSameAsFromElements(usfm, name);
    }
}

// Whether a search finds these verses does not hang on whether their book
// was opened before: both read them as the page shows them.
TEST_F(SearchableBook, escapesAndQuotedValues_readAsThePageShowsThem) {
    const std::string usfm =
        "\\id GEN\n\\c 1\n\\p\n\\v 1 a \\\\x \"\\\n\\v 2 \\w word|x-morph=\"Gr,CC,\\ex \"\\w* rest\n";
    const std::vector<std::string> expected = {"1|1|a \\x \"\\", "1|2|word rest"};
    const std::optional<std::vector<SearchableChapter>> direct = fromLines(usfm);
    ASSERT_TRUE(direct);
    EXPECT_EQ(describe(*direct), expected);
    EXPECT_EQ(fromElements(usfm), expected);
}

// Text the page shows outside any paragraph is found; a remark is not.
TEST_F(SearchableBook, textOutsideAParagraph_isSearchedAndARemarkIsNot) {
    const std::string usfm = "\\id GEN\n\\c 1 \\ca 2\\ca* first\nsecond\n\\p\n\\v 1 a\n\\b \\bd bold\\bd*\n"
                             "\\rem a remark\nof two lines\n\\v 2 b\n";
    const std::vector<std::string> expected = {"1||first second", "1|1|a", "1|1|bold", "1|2|b"};
    const std::optional<std::vector<SearchableChapter>> direct = fromLines(usfm);
    ASSERT_TRUE(direct);
    EXPECT_EQ(describe(*direct), expected);
    EXPECT_EQ(fromElements(usfm), expected);
}

TEST_F(SearchableBook, realBooks_giveThePiecesOfTheElements) {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path corpus = vellumry::test::corpusFolder();
    for (const std::filesystem::path& folder : {vellumry::test::dataPath(""), vellumry::test::dataPath("../../samples"),
                                                corpus, corpus.parent_path() / "bsb-usfm"}) {
        std::error_code error;
        for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
             !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
            const std::string extension = entry->path().extension().string();
            if (extension == ".usfm" || extension == ".sfm" || extension == ".SFM") {
                files.push_back(entry->path());
            }
        }
    }
    ASSERT_GT(files.size(), 10U);
    std::size_t compared = 0;
    for (const std::filesystem::path& file : files) {
        const std::string usfm = vellumry::test::readFile(file);
        if (const std::optional<std::vector<SearchableChapter>> direct = fromLines(usfm)) {
            EXPECT_EQ(describe(*direct), fromElements(usfm)) << file;
            ++compared;
        }
    }
    // Nearly every book has chapters of its own; the others are left to the reader.
    EXPECT_GT(compared, files.size() * 3 / 4);
}

TEST_F(SearchableBook, booksTheReaderTreatsOtherwise_areLeftToIt) {
    // No chapter (the chapters come from their own files or the app
    // definition), a picture story, and a book without an id.
    EXPECT_FALSE(fromLines("\\id GEN\n\\mt Genesis\n\\ip Only an introduction\n"));
    EXPECT_FALSE(fromLines("\\id GEN\n\\page 1\n\\img a.jpg\n\\c 1\n\\v 1 a\n"));
    EXPECT_FALSE(fromLines("\\id GEN\n\\c 1\n\\v 1 a\n", ""));
}

} // namespace
