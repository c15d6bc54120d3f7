// Books written in USX 2 and USX 3, converted to USFM and loaded by the SFM
// reader, keep the chapters, verses and verse texts of the USX.
#include "UsxTestSupport.h"
#include "builder/parser/usx/ALSUsxToUsfmConverter.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "scripture/parser/sfm/ALSSfmParser.h"
#include "scripture/parser/sfm/SfmTestSupport.h"
#include "scripture/writer/ALSDisplayWriter.h"
#include "support/TestData.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace vellumry::test;

struct Fixture {
    std::string file;
    std::string bookId;
    std::vector<int32_t> chapters;
    std::size_t verses;
    std::vector<std::string> headerMarkers;
    std::vector<std::string> titleMarkers;
    std::vector<std::string> introMarkers;
};

std::vector<std::string> markersOf(const ALSElements& elements) {
    std::vector<std::string> markers;
    for (const ALSElement& element : elements) {
        markers.push_back(element.getMarker());
    }
    return markers;
}

} // namespace

TEST(UsxToSfmLoading, convertedBooksLoadWithTheChaptersVersesAndTextsOfTheUsx) {
    const std::vector<Fixture> fixtures = {
        {"usx2-genesis.usx", "GEN", {1, 2}, 7, {"h", "toc1", "toc2", "toc3"}, {"mt2", "mt1"}, {"imt1", "ip"}},
        {"usx3-john.usx", "JHN", {1, 2}, 9, {"h", "toc1"}, {"mt1"}, {"is1", "ip"}},
    };
    const ALSUsxToUsfmConverter converter;
    for (const Fixture& fixture : fixtures) {
        SCOPED_TRACE(fixture.file);
        const std::string xml = readFile(dataPath("builder/usx/" + fixture.file));
        UsxRead read = readUsx(xml);
        ASSERT_TRUE(read.parsed) << read.error.value_or("");
        const std::vector<std::string> lines = converter.getUsfmFromUsxBook(read.book);
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find('<'), std::string::npos) << "a tag left as text: " << line;
        }

        ALSBook book;
        ALSSfmParser(usfmMarkers()).loadBookFromStringList(lines, book);
        EXPECT_EQ(book.getBookId(), fixture.bookId);
        EXPECT_EQ(markersOf(book.getHeaders()), fixture.headerMarkers);
        EXPECT_EQ(markersOf(book.getTitles()), fixture.titleMarkers);
        ASSERT_TRUE(book.hasIntroduction());
        EXPECT_EQ(markersOf(book.getIntroduction().getElements()), fixture.introMarkers);
        std::vector<int32_t> chapters;
        for (const ALSChapter& chapter : book.getChapters()) {
            chapters.push_back(chapter.getChapterNumber());
        }
        EXPECT_EQ(chapters, fixture.chapters);
        EXPECT_TRUE(unknownMarkers(book, usfmMarkers()).empty());

        const VerseTexts expected = verseTextsOfUsx(xml);
        EXPECT_EQ(expected.size(), fixture.verses);
        EXPECT_EQ(verseTextsOfBook(book), expected);
    }
}

// Text of the book that looks like USX markup once its references are read
// is the book's text: it reaches the USFM, and the SFM reader's verse, as the
// same characters, never as a verse, note or style.
TEST(UsxToSfmLoading, markupLookingTextComesBackAsTheSameCharacters) {
    const struct {
        const char* name;
        const char* usx; // as written in the USX file
        const char* text; // the characters the book means
    } cases[] = {
        {"a verse tag", "see &lt;verse number=\"9\" style=\"v\"/&gt; here",
         "see <verse number=\"9\" style=\"v\"/> here"},
        {"a character style", "&lt;char style=\"bd\"&gt;bold&lt;/char&gt;", "<char style=\"bd\">bold</char>"},
        {"a note", "&lt;note caller=\"+\" style=\"f\"&gt;n&lt;/note&gt;", "<note caller=\"+\" style=\"f\">n</note>"},
        {"references that read as references", "a &amp;lt; b &amp;amp; c", "a &lt; b &amp; c"},
        {"quotation marks and ampersands", "Tom &amp; \"Jerry\" &gt; 2", "Tom & \"Jerry\" > 2"},
    };
    const ALSUsxToUsfmConverter converter;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string xml = std::string(R"(<usx version="3.0"><book code="JUD" style="id"/>)") +
                                R"(<chapter number="1" style="c"/><para style="p"><verse number="1" style="v"/>)" +
                                c.usx + "</para></usx>";
        UsxRead read = readUsx(xml);
        ASSERT_TRUE(read.parsed) << read.error.value_or("");
        const std::vector<std::string> lines = converter.getUsfmFromUsxBook(read.book);
        EXPECT_EQ(lines.back(), std::string("\\v 1 ") + c.text);

        ALSBook book;
        ALSSfmParser(usfmMarkers()).loadBookFromStringList(lines, book);
        const ALSChapter* chapter = book.getChapter(1);
        ASSERT_NE(chapter, nullptr);
        std::vector<std::string> verses;
        for (const ALSElement& element : chapter->getElements()) {
            if (element.getMarker() == "v") {
                verses.push_back(element.getContent());
            }
        }
        EXPECT_EQ(verses, std::vector<std::string>{c.text});
    }
}

// The characters SFM reads as markup wherever they stand (a backslash, a
// bar, a tilde, two slashes) reach the USFM as their escapes, which the SFM
// reader reads as references the pages show as the characters: the verse
// keeps its words and no marker it seems to hold becomes a verse, a note or
// a style, no bar cuts the words of a style, and no tilde or slashes become
// a no-break space or a line break.
TEST(UsxToSfmLoading, markupCharactersInTheTextStayText) {
    const struct {
        const char* name;
        const char* usx;
        const char* usfm;    // the verse as the USFM has it
        const char* content; // the verse as the SFM reader reads it back
    } cases[] = {
        {"a verse marker", R"(see \v 99 here)", R"(see \\v 99 here)", "see &#92;v 99 here"},
        {"a paragraph marker at the start", R"(\p new)", R"(\\p new)", "&#92;p new"},
        {"a whole note", R"(a\f + \ft note\f* b)", R"(a\\f + \\ft note\\f* b)", "a&#92;f + &#92;ft note&#92;f* b"},
        {"a path and a doubled backslash", R"(C:\texts\\jude)", R"(C:\\texts\\\\jude)", "C:&#92;texts&#92;&#92;jude"},
        {"inside a character style", R"(<char style="bd">\nd Lord</char>)", R"(\bd \\nd Lord\bd*)",
         "\\bd &#92;nd Lord\\bd*"},
        {"a bar in a word", R"(<char style="w">beta|gamma</char> delta)", R"(\w beta\|gamma\w* delta)",
         "\\w beta&#124;gamma\\w* delta"},
        {"a bar before attributes", R"(<char style="w" lemma="x|y">a|b</char>)", R"(\w a\|b|lemma="x|y"\w*)",
         "\\w a&#124;b|lemma=\"x|y\"\\w*"},
        {"a tilde and slashes", R"(a~b // c http://x/y)", R"(a\~b \/\/ c http:\/\/x/y)",
         "a&#126;b &#47;&#47; c http:&#47;&#47;x/y"},
        // An optional break is "//" after a blank, as the pages know it.
        {"an optional break stays one", R"(a<optbreak/>b)", R"(a //b)", "a //b"},
        {"an optional break after a blank", R"(a <optbreak/> b)", R"(a // b)", "a // b"},
    };
    const ALSUsxToUsfmConverter converter;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string xml = std::string(R"(<usx version="3.0"><book code="JUD" style="id"/>)") +
                                R"(<chapter number="1" style="c"/><para style="p"><verse number="1" style="v"/>)" +
                                c.usx + "</para></usx>";
        UsxRead read = readUsx(xml);
        ASSERT_TRUE(read.parsed) << read.error.value_or("");
        const std::vector<std::string> lines = converter.getUsfmFromUsxBook(read.book);
        EXPECT_EQ(lines.back(), std::string("\\v 1 ") + c.usfm);

        ALSBook book;
        ALSSfmParser(usfmMarkers()).loadBookFromStringList(lines, book);
        const ALSChapter* chapter = book.getChapter(1);
        ASSERT_NE(chapter, nullptr);
        EXPECT_EQ(markersOf(chapter->getElements()), (std::vector<std::string>{"c", "p", "v"}));
        EXPECT_EQ(chapter->getElements().get(2)->getContent(), c.content);
    }
}

// An optional break of the USX, wherever it stands, is a break a page may
// make: the page of the converted book shows no "//", and the words on
// either side of it stay apart.
TEST(UsxToSfmLoading, optionalBreaksShowNoSlashesOnThePage) {
    const std::string xml =
        R"(<usx version="3.0"><book code="PSA" style="id"/><chapter number="1" style="c"/>)"
        R"(<para style="q1"><verse number="1" style="v"/><optbreak/>Blessed is the man<optbreak/>who walks not</para>)"
        R"(<para style="q2">in the counsel <optbreak/> of the wicked,<optbreak/></para>)"
        R"(<para style="q1"><optbreak/>nor stands<optbreak/><optbreak/>in the way</para></usx>)";
    UsxRead read = readUsx(xml);
    ASSERT_TRUE(read.parsed) << read.error.value_or("");
    const std::vector<std::string> lines = ALSUsxToUsfmConverter().getUsfmFromUsxBook(read.book);

    ALSAppLibrary library("");
    ALSBookCollection& collection = library.addBookCollection("C01");
    ALSBook& book = collection.addBook("PSA");
    ALSSfmParser(library).loadBookFromStringList(lines, book);
    ASSERT_NE(book.getChapter(1), nullptr);
    // The body's text, without the page's script.
    std::string page = ALSDisplayWriter(library, ALCExportType::APP).getBodyHtmlForChapter(book, *book.getChapter(1));
    page = page.substr(0, page.find("<script"));
    EXPECT_EQ(page.find("//"), std::string::npos) << page;
    for (const std::string_view words :
         {"Blessed is the man who walks not", "in the counsel ", " of the wicked,", "nor stands", "in the way"}) {
        EXPECT_NE(page.find(words), std::string::npos) << words << "\n" << page;
    }
}
