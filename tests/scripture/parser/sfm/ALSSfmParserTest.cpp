/*
 * Checks how SFM text becomes a filled ALSBook, stage by stage: raw text is split into lines, a
 * line into marker, index and content, and the parser then files the lines as headers, titles,
 * introduction or chapter elements. Expected books are written as the strings dumpBook gives, so
 * one comparison covers content, order and chapter together. Later tests reload single chapters or
 * the introduction into a book that already has content, and read the problem log a parser fills
 * when it is given one. Every parser takes its markers from usfmMarkers, and the tests share no
 * book or parser.
 */
#include "scripture/parser/sfm/ALSSfmParser.h"

#include "SfmTestSupport.h"
#include "scripture/library/ALSBook.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "scripture/parser/sfm/SfmLineParts.h"
#include "scripture/parser/sfm/SfmLines.h"
#include "support/TestAppModel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vellumry::test::dumpBook;
using vellumry::test::usfmMarkers;
using Lines = std::vector<std::string>;

// The UTF-8 bytes of U+FEFF. A std::string rather than a literal, so that the cases can join it to
// a literal with +, which two literals do not allow.
const std::string kBom = "\xEF\xBB\xBF";

// Each call reads into a new book with a new parser, without a problem log or an app config, so no
// case can lean on what an earlier one left behind. Only the dumped strings outlive the call.
std::vector<std::string> loadBook(const Lines& lines) {
    ALSBook book;
    ALSSfmParser(usfmMarkers()).loadBookFromStringList(lines, book);
    return dumpBook(book);
}

} // namespace

// An empty marker is the signal that a line starts nothing new: after leading byte-order marks are
// dropped, the rest comes back as content, backslashes included, so that the parser can go on with
// the element before. In these cases the index is filled only for v, c and page.
TEST(SfmLineParts, splitSfmLine_cutsMarkerIndexAndContent) {
    struct Case {
        std::string line;
        // Given without its backslash. An end marker counts as a marker only when it is alone on
        // its line: \f* gives f*, but \zz* text gives no marker and stays content as a whole.
        std::string marker;
        // Kept as text, since a verse number need not be an integer: 12a is one.
        std::string index;
        // For a milestone the name has to end at the bar, not at the first blank. Cutting
        // \zaln-s|x-strong="G1" x-lemma="a" at its blank would give the marker
        // zaln-s|x-strong="G1" and make an element of a line that holds no text.
        std::string content;
    };
    // After a plain marker one separator is cut, around an index the whole run is. So \q2 with two
    // blanks keeps the second one in its content, while \v, two blanks, 12a, three blanks and
    // "text " give index 12a and content "text ". Trailing blanks of the content are kept, but
    // blanks after a bare number, as in "\c 3  ", leave the content empty.
    const std::vector<Case> cases = {
        {"\\p", "p", "", ""},
        {"\\f*", "f*", "", ""},
        {"\\s1 Heading  here ", "s1", "", "Heading  here "},
        {"\\q2  two blanks", "q2", "", " two blanks"},
        {"\\v 1 In the beginning", "v", "1", "In the beginning"},
        {"\\v  12a   text ", "v", "12a", "text "},
        {"\\c 3  ", "c", "3", ""},
        {"\\c", "c", "", ""},
        {"\\page 2 rest", "page", "2", "rest"},
        {"\\vp 5", "", "", "\\vp 5"}, // inline: goes on with the line before
        {"\\f + \\ft note\\f*", "", "", "\\f + \\ft note\\f*"},
        {"\\zz* text", "", "", "\\zz* text"}, // an end marker continues too
        // So does a nested style, whatever its name.
        {"\\+w word|lemma=\"x\"\\+w* b\\f*", "", "", "\\+w word|lemma=\"x\"\\+w* b\\f*"},
        {"\\+zz text", "", "", "\\+zz text"},
        {"\\zz text", "zz", "", "text"}, // unknown, not inline
        // A tab separates as a blank does.
        {"\\p\ttab", "p", "", "tab"},
        {"\\v\t2\tTwo words", "v", "2", "Two words"},
        {"\\c\t 3 \t", "c", "3", ""},
        {"plain text", "", "", "plain text"},
        {" \\p", "", "", " \\p"},
        // A backslash that starts no marker is text: an escape too.
        {"\\ text", "", "", "\\ text"},
        {"\\", "", "", "\\"},
        {"\\\\v 9 not a verse", "", "", "\\\\v 9 not a verse"},
        {"\\|x", "", "", "\\|x"},
        // A byte-order mark starts no line's text.
        {kBom + "\\c 2", "c", "2", ""},
        {kBom + kBom + "text", "", "", "text"},
        {"", "", "", ""},
        // Milestones alone on a line carry no text and go on with the line before.
        {"\\ts\\*", "", "", "\\ts\\*"},
        {"\\qt-e\\*\\zaln-e\\*", "", "", "\\qt-e\\*\\zaln-e\\*"},
        {"\\qt-s |who=\"Jesus\"\\*", "", "", "\\qt-s |who=\"Jesus\"\\*"},
        // So do they when their attributes follow the name with no blank.
        {"\\zaln-s|x-strong=\"G1\" x-lemma=\"a\"", "", "", "\\zaln-s|x-strong=\"G1\" x-lemma=\"a\""},
        {"\\zaln-s|x-strong=\"G1\"", "", "", "\\zaln-s|x-strong=\"G1\""},
        {"\\p|x text", "p|x", "", "text"}, // a paragraph marker stays an element
        // A milestone the table does not know is one all the same.
        {"\\k-e\\*,", "", "", "\\k-e\\*,"},
        {"\\k-s |key=\"x\"\\* word", "", "", "\\k-s |key=\"x\"\\* word"},
        {"\\z-aln-s|x-strong=\"G1\" x-lemma=\"a\"", "", "", "\\z-aln-s|x-strong=\"G1\" x-lemma=\"a\""},
    };
    for (const Case& c : cases) {
        // Puts the input line into the failure report; the checks below would show only the part
        // that differs.
        SCOPED_TRACE(c.line);
        const vellumry::SfmLineParts parts = vellumry::splitSfmLine(c.line, usfmMarkers());
        EXPECT_EQ(parts.marker, c.marker);
        EXPECT_EQ(parts.index, c.index);
        EXPECT_EQ(parts.content, c.content);
    }
    // Besides the strings the parts carry the marker's entry in the table, equal to what a lookup
    // of q2 by name gives.
    EXPECT_EQ(vellumry::splitSfmLine("\\q2 x", usfmMarkers()).definition, usfmMarkers().getFromName("q2"));
}

// A break ends a line instead of standing between two. That is why "\p\n" is one line and not two,
// why empty text gives no line at all, and why "a\n\nb\n\n" has four lines: the last break ends an
// empty one.
TEST(SfmLines, splitSfmLines_endsALineAtEachLfCrlfOrLoneCr) {
    struct Case {
        std::string name;
        std::string text;
        Lines lines;
    };
    // CR and LF count as one break only in that order. In "a\r\r\n" the first CR ends a and the
    // CRLF ends an empty line; in "d\n\re" the LF ends d and the CR ends an empty line. Ill-formed
    // bytes become U+FFFD without taking their neighbours along: the lone lead byte C3 before a
    // line feed is replaced, and the line feed still breaks the line.
    const std::vector<Case> cases = {
        {"empty", "", {}},
        {"no final break", "\\p\n\\v 1 a", {"\\p", "\\v 1 a"}},
        {"final break", "\\p\n", {"\\p"}},
        {"empty lines kept", "a\n\nb\n\n", {"a", "", "b", ""}},
        {"CRLF", "a\r\nb\r\n", {"a", "b"}},
        {"CR before CRLF", "a\r\r\n", {"a", ""}},
        {"lone CR", "a\rb", {"a", "b"}},
        {"CR at the end", "a\rb\r", {"a", "b"}},
        {"mixed", "a\nb\r\nc\rd\n\re", {"a", "b", "c", "d", "", "e"}},
        {"BOM kept for the reader", kBom + "\\id GEN\n" + kBom + "x", {kBom + "\\id GEN", kBom + "x"}},
        {"ill-formed UTF-8 replaced", "\\p caf\xC3\n\xFF\\v", {"\\p caf\xEF\xBF\xBD", "\xEF\xBF\xBD\\v"}},
    };
    for (const Case& c : cases) {
        // Traced by name, because the texts themselves hold line breaks and would garble the
        // report.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(vellumry::splitSfmLines(c.text), c.lines);
    }
}

// A heading cannot be filed when it is read, because the next lines decide where it belongs. In
// \s1 Next followed by \c 2 it opens chapter 2 and stands before that chapter's \c element; in \s1
// Head followed by \ip Late it stays in chapter 1. A closing title such as \mte waits in the same
// way.
TEST(ALSSfmParser, loadBookFromStringList_filesEachLineByItsMarker) {
    // In the dump an element reads \marker|index|content, so \v 1 a is "\v|1|a" and an empty
    // paragraph is "\p||". Headers, titles and introduction elements carry a word in front, and
    // "chapter N" stands before the elements of its chapter, with cp= or img= added when it has
    // them.
    struct Case {
        std::string name;
        // A line without a marker of its own is joined to the element before with one blank: "In
        // the beginning" and "God created" become one verse. What that element is decides the fate
        // of the text: after \rem it is lost with the remark, after \pb it goes past the break to
        // the verse, and after \c or \b it gets a new \p, or an \ip within the introduction.
        Lines lines;
        // Escapes and stray backslashes appear as numeric character references, such as &#92; for
        // a backslash and &#124; for a bar. In this form they can no longer be taken for the start
        // of a marker or of attributes when the content is read again.
        Lines expected;
    };
    // Chapters are ordered by number, not by arrival: \c 3, \c 1, \c 2, \c 3 dumps as 1, 2, 3, and
    // the second \c 3 adds to the chapter that exists instead of making another. Numbers that
    // cannot be used, here 99999999999, x and 0, all lead to chapter 1, yet their \c elements keep
    // the index as written. With \img the first picture of a page wins, so b.jpg and c.jpg change
    // nothing.
    const std::vector<Case> cases = {
        {"whole book",
         {"\\id GEN World English Bible", "\\h Genesis", "\\mt1 The First Book of Moses", "\\c 1", "\\s1 Creation",
          "\\p", "\\v 1 In the beginning", "God created"},
         {"id GEN", "header \\h||Genesis", "title \\mt1||The First Book of Moses", "chapter 1", "\\c|1|",
          "\\s1||Creation", "\\p||", "\\v|1|In the beginning God created"}},
        {"heading before a chapter opens it",
         {"\\c 1", "\\p", "\\v 1 a", "\\s1 Next", "\\c 2", "\\p", "\\v 1 b"},
         {"chapter 1", "\\c|1|", "\\p||", "\\v|1|a", "chapter 2", "\\s1||Next", "\\c|2|", "\\p||", "\\v|1|b"}},
        {"footnote line stays in its verse",
         {"\\c 1", "\\v 1 text", "\\f + \\ft note\\f*", "\\wj words\\wj*"},
         {"chapter 1", "\\c|1|", "\\v|1|text \\f + \\ft note\\f* \\wj words\\wj*"}},
        {"nested style at the start of a line stays in its note",
         {"\\c 1", "\\v 1 text\\f + \\ft see", "\\+w word|lemma=\"x\"\\+w* b\\f* more"},
         {"chapter 1", "\\c|1|", "\\v|1|text\\f + \\ft see \\+w word|lemma=\"x\"\\+w* b\\f* more"}},
        {"end marker alone is an element",
         {"\\c 1", "\\v 1 text", "\\f*"},
         {"chapter 1", "\\c|1|", "\\v|1|text", "\\f*||"}},
        {"comments add nothing, and the lines after a remark are the remark's",
         {"\\c 1", "\\v 1 a", "\\ide UTF-8", "\\rem note", "b", "\\f + \\ft c\\f*", "\\sts 2", "d", "\\v 2 e"},
         {"chapter 1", "\\c|1|", "\\v|1|a", "\\v|2|e"}},
        {"a page break and an introduction's end take no text: it goes on with the element before",
         {"\\ip Intro", "\\ie", "more", "\\c 1", "\\v 1 a", "\\pb", "b"},
         {"intro \\ip||Intro more", "chapter 1", "\\c|1|", "\\v|1|a b"}},
        {"text after a chapter number stands in a paragraph of its own; the alternate number stays",
         {"\\c 1 \\ca 2\\ca* first", "second", "\\c 2", "\\ca 3\\ca*", "\\cp B", "\\wj third\\wj*", "\\v 1 a"},
         {"chapter 1", "\\c|1|\\ca 2\\ca*", "\\p||first second", "chapter 2 cp=B", "\\c|2|\\ca 3\\ca*",
          "\\p||\\wj third\\wj*", "\\v|1|a"}},
        {"text on or after a blank line stands in a paragraph of its own",
         {"\\c 1", "\\q1", "\\v 1 a", "\\b \\bd first\\bd*", "\\b", "second", "\\fig Cap|src=\"a.png\"\\fig*", "\\b ",
          "\\q1 c"},
         {"chapter 1", "\\c|1|", "\\q1||", "\\v|1|a", "\\b||", "\\p||\\bd first\\bd*", "\\b||",
          "\\p||second \\fig Cap|src=\"a.png\"\\fig*", "\\b||", "\\q1||c"}},
        {"text on or after a rule stands in a paragraph of its own",
         {"\\c 1", "\\p", "\\v 1 a", "\\zhr first", "\\zhr", "second"},
         {"chapter 1", "\\c|1|", "\\p||", "\\v|1|a", "\\zhr||", "\\p||first", "\\zhr||", "\\p||second"}},
        {"a milestone alone after a chapter number makes no paragraph",
         {"\\c 1", "\\ts\\*", "\\p", "\\v 1 a", "\\c 2 \\qt-s |who=\"x\"\\*", "\\ts-s|sid=\"s1\"\\*", "\\p", "\\v 1 b"},
         {"chapter 1", "\\c|1|", "\\p||", "\\v|1|a", "chapter 2", "\\c|2|", "\\p||", "\\v|1|b"}},
        {"a chapter's label on the chapter's line is its label",
         {"\\c 1 \\cl Psalm One", "\\p", "\\v 1 a", "\\c 2 \\ca 3\\ca* \\cl Two", "\\c 3 \\cl", "\\p"},
         {"chapter 1", "\\c|1|", "\\cl||Psalm One", "\\p||", "\\v|1|a", "chapter 2", "\\c|2|\\ca 3\\ca*",
          "\\cl||Two", "chapter 3", "\\c|3|", "\\p||"}},
        {"a sidebar's start keeps its category; text on and after its start and end stands in a paragraph",
         {"\\c 1", "\\p", "\\v 1 a", "\\esb \\cat People\\cat* first", "second", "\\ms Head", "\\p inside",
          "\\esbe", "after", "\\esb", "\\p", "\\v 2 b"},
         {"chapter 1", "\\c|1|", "\\p||", "\\v|1|a", "\\esb||\\cat People\\cat*", "\\p||first second",
          "\\ms||Head", "\\p||inside", "\\esbe||", "\\p||after", "\\esb||", "\\p||", "\\v|2|b"}},
        {"text on the line of an introduction's end stands in an introduction paragraph",
         {"\\ip Intro", "\\ie end words", "more", "\\c 1", "\\p"},
         {"intro \\ip||Intro", "intro \\ip||end words more", "chapter 1", "\\c|1|", "\\p||"}},
        {"text after an introduction's blank line stands in an introduction paragraph",
         {"\\ip Intro", "\\ib", "more"},
         {"intro \\ip||Intro", "intro \\ib||", "intro \\ip||more"}},
        {"published chapter character", {"\\cp Z", "\\c 1", "\\cp  A", "\\p"}, {"chapter 1 cp= A", "\\c|1|", "\\p||"}},
        {"text without a chapter goes into chapter 1",
         {"\\p", "\\v 1 a", "\\v 2 b"},
         {"chapter 1", "\\p||", "\\v|1|a", "\\v|2|b"}},
        {"upper-case C is no chapter", {"\\C 1", "\\p"}, {"chapter 1", "\\C||1", "\\p||"}},
        {"a backslash that starts no marker is text, as the page shows it",
         {"\\c 1", "\\p first", "\\", "\\ more \\"},
         {"chapter 1", "\\c|1|", "\\p||first &#92; &#92; more &#92;"}},
        {"escapes give their characters",
         {"\\c 1", "\\v 1 a \\\\ b \\| c \\/\\/ d \\~ e", "\\\\v 2 \\nd x\\|y\\nd*"},
         {"chapter 1", "\\c|1|", "\\v|1|a &#92; b &#124; c &#47;&#47; d &#126; e &#92;v 2 \\nd x&#124;y\\nd*"}},
        {"a tab separates as a blank does",
         {"\\c\t1", "\\p\tPara text.", "\\v\t2\tTwo \\nd\tLord\\nd*", "\\v 3\tThree"},
         {"chapter 1", "\\c|1|", "\\p||Para text.", "\\v|2|Two \\nd Lord\\nd*", "\\v|3|Three"}},
        {"blank and leading lines are dropped",
         {"orphan text", "   ", "", "\\c 1", "\\p", "  "},
         {"chapter 1", "\\c|1|", "\\p||"}},
        {"a byte-order mark at the start of any line",
         {kBom + "\\c 1", "\\p a", kBom + "\\c 2", kBom + "\\p text"},
         {"chapter 1", "\\c|1|", "\\p||a", "chapter 2", "\\c|2|", "\\p||text"}},
        {"verse number between extra blanks", {"\\c 1", "\\v  1  words"}, {"chapter 1", "\\c|1|", "\\v|1|words"}},
        {"verse and chapter without a number", {"\\c", "\\v", "\\v  "}, {"chapter 1", "\\c||", "\\v||", "\\v||"}},
        {"right-to-left mark dropped from the verse number",
         {"\\c 1", "\\v 2\xE2\x80\x8F text"},
         {"chapter 1", "\\c|1|", "\\v|2|text"}},
        {"closing title waits like a heading",
         {"\\c 1", "\\v 1 a", "\\mte The End", "\\c 2", "\\p"},
         {"chapter 1", "\\c|1|", "\\v|1|a", "chapter 2", "\\mte||The End", "\\c|2|", "\\p||"}},
        {"introduction before and after the chapters",
         {"\\imt Intro", "\\ip Text", "more", "\\c 1", "\\s1 Head", "\\ip Late", "\\p"},
         {"intro \\imt||Intro", "intro \\ip||Text more", "chapter 1", "\\c|1|", "\\s1||Head", "\\ip||Late", "\\p||"}},
        {"titles after the introduction go into it",
         {"\\mt1 Title", "\\ip Text", "\\mt2 Late title"},
         {"title \\mt1||Title", "intro \\ip||Text", "intro \\mt2||Late title"}},
        {"unknown introduction marker is lost with its continuation",
         {"\\ip Text", "\\ie", "\\izz Lost", "lost too"},
         {"intro \\ip||Text"}},
        {"deeper introduction markers keep their text",
         {"\\imt3 Third", "\\is3 Section", "\\io4 Entry", "\\ip Text", "\\iqt quoted\\iqt* more"},
         {"intro \\imt3||Third", "intro \\is3||Section", "intro \\io4||Entry",
          "intro \\ip||Text \\iqt quoted\\iqt* more"}},
        {"paragraph going on from the chapter before",
         {"\\c 1", "\\p", "\\v 1 a", "\\c 2", "\\nb", "\\v 1 b"},
         {"chapter 1", "\\c|1|", "\\p||", "\\v|1|a", "chapter 2", "\\c|2|", "\\nb||", "\\v|1|b"}},
        {"unknown body markers are kept",
         {"\\c 1", "\\cl Psalm 1", "\\zq text"},
         {"chapter 1", "\\c|1|", "\\cl||Psalm 1", "\\zq||text"}},
        {"chapters given out of order read front to back",
         {"\\c 3", "\\p", "\\c 1", "\\p", "\\c 2", "\\c 3", "\\v 9 x"},
         {"chapter 1", "\\c|1|", "\\p||", "chapter 2", "\\c|2|", "chapter 3", "\\c|3|", "\\p||", "\\c|3|", "\\v|9|x"}},
        {"huge and odd chapter numbers give chapter 1",
         {"\\c 99999999999", "\\p", "\\c x", "\\c 0"},
         {"chapter 1", "\\c|99999999999|", "\\p||", "\\c|x|", "\\c|0|"}},
        {"picture book",
         {"\\page 2", "\\img a.jpg ", "\\img b.jpg", "\\p text", "\\img c.jpg"},
         {"chapter 2 img=a.jpg", "\\p||text"}},
        {"picture lines without a page are ignored", {"\\img a.jpg", "\\imgms 0 0 10 10"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(loadBook(c.lines), c.expected);
    }
}

// \page opens a chapter as \c does, and \imgms and \imgme give that chapter's picture a start and
// an end rectangle. The first start that reads is kept: "1 1 1 1" does not replace "0 0 100 50".
TEST(ALSSfmParser, loadBookFromStringList_marksStoryBooksAndTheirMotion) {
    ALSBook book;
    ALSSfmParser(usfmMarkers())
        .loadBookFromStringList({"\\page 2", "\\imgms 0 0 100 50", "\\imgms 1 1 1 1", "\\imgme bad", "\\imgme 5 5 20 10"},
                                book);
    EXPECT_TRUE(book.isStoryBook());
    // Asked by chapter number, not by position: chapter 2 is the only one in this book.
    const ALSChapter* chapter = book.getChapter(2);
    // ASSERT rather than EXPECT, since the checks after it follow the pointer and a null one has
    // to end the test here.
    ASSERT_NE(chapter, nullptr);
    // Picture lines are enough to make a chapter count as loaded, even with no paragraph or verse
    // in it.
    EXPECT_TRUE(chapter->isLoaded());
    ASSERT_NE(chapter->getImageMotion(), nullptr);
    // The expected rectangle is read from the same text by ALCImageMotion itself, so the test does
    // not fix what the four numbers mean.
    EXPECT_EQ(chapter->getImageMotion()->getStartRect(), ALCImageMotion("0 0 100 50", "").getStartRect());
    // An end rectangle that does not read leaves room for the next one.
    EXPECT_EQ(chapter->getImageMotion()->getEndRect(), ALCImageMotion("", "5 5 20 10").getEndRect());
}

// One parser serves three loads of one book, which shows that nothing of a load leaks into the
// next, either through the book or through the parser.
TEST(ALSSfmParser, loadBookFromStringList_emptiesTheBookAndFallsBackToItsChapterNumbers) {
    ALSBook book;
    // The numbers outlive a load. They are used only when the text brings no chapter of its own:
    // the empty list gives chapters 1 to 3, while \c 2 later gives chapter 2 alone.
    book.setChapterNumbers("1-3");
    ALSSfmParser parser(usfmMarkers());
    parser.loadBookFromStringList({"\\h Old", "\\c 5", "\\p"}, book);
    parser.loadBookFromStringList({}, book);
    // The extra parentheses around the braced list are needed: the preprocessor would otherwise
    // take its commas for those between macro arguments.
    EXPECT_EQ(dumpBook(book), (Lines{"chapter 1", "chapter 2", "chapter 3"}));
    // A chapter made from the number list is a place without text and must not pass for loaded.
    EXPECT_FALSE(book.getChapter(1)->isLoaded());

    parser.loadBookFromStringList({"\\c 2", "\\p"}, book);
    EXPECT_EQ(dumpBook(book), (Lines{"chapter 2", "\\c|2|", "\\p||"}));
    EXPECT_TRUE(book.getChapter(2)->isLoaded());
}

// Traits are recorded in the config handed to the parser's constructor. Without one the same text
// is read into the book and nothing is noted.
TEST(ALSSfmParser, loadFromStringList_recordsVersesAndVideosOnlyForTheBuilder) {
    const Lines lines = {"\\c 1", "\\video a.mp4", "\\v 1 a"};
    vellumry::test::TestAppConfig application;
    ALSBook book;
    ALSSfmParser(usfmMarkers()).loadBookFromStringList(lines, book);
    EXPECT_FALSE(application.hasTrait("has-verse-numbers"));

    vellumry::test::TestAppConfig builder;
    // The book can be used again because loading a whole book empties it first.
    ALSSfmParser(usfmMarkers(), &builder).loadBookFromStringList(lines, book);
    EXPECT_TRUE(builder.hasTrait("has-verse-numbers"));
    EXPECT_TRUE(builder.hasTrait("has-video"));

    // A new config, because builder already has has-video from the load above and could not show
    // that it stays unset here.
    vellumry::test::TestAppConfig versesOnly;
    ALSSfmParser(usfmMarkers(), &versesOnly).loadBookFromStringList({"\\p", "\\v 1 a"}, book);
    EXPECT_TRUE(versesOnly.hasTrait("has-verse-numbers"));
    EXPECT_FALSE(versesOnly.hasTrait("has-video"));
}

// Loading chapters one by one must not pile up old headers, nor lose those that came with earlier
// chapters. So the load of chapter 1 drops \h Old before adding \h New, and the load of chapter 2
// only adds \h Other.
TEST(ALSSfmParser, loadChapterFromStringList_replacesHeadersOnlyWithTheFirstChapter) {
    ALSBook book;
    book.setChapterNumbers("1-2");
    ALSSfmParser parser(usfmMarkers());
    parser.loadBookFromStringList({"\\h Old"}, book);
    // Both chapters exist but are empty at this point, so that getChapter below has something to
    // hand to the parser.
    ASSERT_EQ(book.getChapters().size(), 2u);

    parser.loadChapterFromStringList({"\\h New", "\\c 1", "\\p", "\\v 1 one"}, book, book.getChapter(1));
    parser.loadChapterFromStringList({"\\h Other", "\\s1 Heading", "\\c 2", "\\v 1 two", "\\s1 Trailing"}, book,
                                     book.getChapter(2));
    // The two headings show both ends of a chapter's text: one before \c 2 goes into the chapter
    // ahead of its number, and one still waiting when the lines run out is put at the chapter's
    // end instead of being dropped.
    EXPECT_EQ(dumpBook(book), (Lines{"header \\h||New", "header \\h||Other", "chapter 1",
                                     "\\c|1|", "\\p||", "\\v|1|one", "chapter 2", "\\s1||Heading", "\\c|2|",
                                     "\\v|1|two", "\\s1||Trailing"}));

    // Loading a chapter again replaces its text.
    parser.loadChapterFromStringList({"\\c 2", "\\v 1 again"}, book, book.getChapter(2));
    // The chapter held four elements before: heading, number, verse and trailing heading. Two are
    // left, \c and \v, so the old ones were removed and not added to.
    EXPECT_EQ(book.getChapter(2)->getElements().size(), 2u);
    EXPECT_EQ(book.getChapter(2)->getElements().getLastElement()->getContent(), "again");
}

// With an introduction in the book, loading chapter 1 no longer clears the headers, as they may
// have come with the introduction. \h Book stays and \h Again joins it, which makes two.
TEST(ALSSfmParser, loadChapterFromStringList_withAnIntroductionKeepsTheHeaders) {
    ALSBook book;
    ALSSfmParser parser(usfmMarkers());
    parser.loadBookFromStringList({"\\h Book", "\\ip Intro", "\\c 1", "\\p"}, book);
    parser.loadChapterFromStringList({"\\h Again", "\\c 1", "\\p"}, book, book.getChapter(1));
    EXPECT_EQ(book.getHeaders().size(), 2u);
}

TEST(ALSSfmParser, loadIntroductionFromStringList_replacesIntroductionHeadersAndTitles) {
    ALSBook book;
    ALSSfmParser parser(usfmMarkers());
    parser.loadBookFromStringList({"\\h Book", "\\mt Title", "\\ip Old", "\\c 1", "\\p"}, book);
    // The new text has no \mt, and the old title is gone from the dump all the same: titles are
    // cleared with the introduction, not replaced one for one.
    parser.loadIntroductionFromStringList({"\\h New", "\\ip Fresh", "\\is Heading at the end"}, book);
    // The chapters stay; the file's text, an introduction heading included,
    // goes to the introduction, not into the chapters the book already has.
    EXPECT_EQ(dumpBook(book), (Lines{"header \\h||New", "intro \\ip||Fresh", "intro \\is||Heading at the end",
                                     "chapter 1", "\\c|1|", "\\p||"}));
}

// A heading after the introduction waits for a chapter to open. When the lines end and the book
// has no chapter to take it, the heading is dropped together with the line that goes on with it,
// here "more".
TEST(ALSSfmParser, loadFromStringList_dropsHeadingsLeftOutsideAnyChapter) {
    ALSBook book;
    ALSSfmParser(usfmMarkers()).loadIntroductionFromStringList({"\\ip Intro", "\\s1 Dangling", "more"}, book);
    EXPECT_EQ(dumpBook(book), (Lines{"intro \\ip||Intro"}));
}

TEST(ALSSfmParser, addElementsFromBuffer_movesElementsAtTheirAddressesOrKeepsThem) {
    ALSElements buffer;
    // Refers to the element where the buffer stores it, not to the temporary passed in, so its
    // address can be compared after the move.
    const ALSElement* heading = &buffer.add(ALSElement("s1", "", "Heading"));
    // Without a chapter the buffer has to stay as it is; emptying it would lose headings that
    // still wait for their chapter.
    ALSSfmParser::addElementsFromBuffer(nullptr, buffer);
    EXPECT_EQ(buffer.size(), 1u);

    ALSChapter chapter(0, 1);
    ALSSfmParser::addElementsFromBuffer(&chapter, buffer);
    EXPECT_TRUE(buffer.isEmpty());
    // The same address, so the element was handed over and not copied. Pointers taken to a
    // buffered element stay good once it is in a chapter.
    EXPECT_EQ(chapter.getElements().get(0), heading);
    // Receiving elements is enough to mark a chapter as loaded.
    EXPECT_TRUE(chapter.isLoaded());
}

// Text with many markers on one line is cut before each paragraph or verse marker, and the pieces
// are then read as lines. "\p \v 1 In the beginning \v 2 The earth" becomes three pieces, starting
// at \p, \v 1 and \v 2.
TEST(ALSSfmParser, linesWithSeveralParagraphOrVerseMarkers_readAsIfEachStartedALine) {
    struct Case {
        Lines layout;
        Lines sameAs;
    };
    // Each piece keeps the blank that followed it, as a line may end in one.
    const std::vector<Case> cases = {
        {{"\\c 1", "\\p \\v 1 In the beginning \\v 2 The earth"}, {"\\c 1", "\\p", "\\v 1 In the beginning ", "\\v 2 The earth"}},
        {{"\\c 1 \\q1 \\v 3 He will be \\q2 like a tree"}, {"\\c 1", "\\q1", "\\v 3 He will be ", "\\q2 like a tree"}},
        // A verse after text that goes on with the line before.
        {{"\\c 1", "\\p", "\\v 1 one", "two \\v 2 three"}, {"\\c 1", "\\p", "\\v 1 one", "two ", "\\v 2 three"}},
        // Inline markers and end markers stay where they are.
        {{"\\c 1", "\\p \\v 1 a \\nd Lord\\nd* b\\f + \\ft n\\f* \\qt-s\\* c"},
         {"\\c 1", "\\p", "\\v 1 a \\nd Lord\\nd* b\\f + \\ft n\\f* \\qt-s\\* c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout.back());
        // Both layouts go through the parser, so this proves only that they read alike. What the
        // one-marker-a-line form gives is pinned down by the table of loadBookFromStringList
        // above.
        EXPECT_EQ(loadBook(c.layout), loadBook(c.sameAs));
    }
}

TEST(ALSSfmParser, problemLog_namesTheLineOfWhatTheReaderCouldNotRead) {
    const Lines lines = {
        "stray text",                                            // 1
        "\\id GEN",                                              // 2
        "\\c 1 \\p \\v 1 a \\zzz b\\zzz* \\qt-s |who=\"x\"\\*c", // 3
        "\\c 123456",                                            // 4
        "\\yy text",                                             // 5
        "\\p \\v 2 \\zq-s\\* d",                                 // 6
        "\\id EXO",                                              // 7
        "\\c",                                                   // 8
        "\\p \\v 1 a \\f + \\ft note",                           // 9
        "\\f*",                                                  // 10: closes the note, and is known
        "\\v 2 b \\x - \\xt r\\x* c \\f + \\ft cut",             // 11
        "\\ft off",                                              // 12
        "\\zaln-s|x-strong=\"G1\" x-lemma=\"a\"",                // 13: a milestone, known
        "\\c 2 \\ca 4\\ca* \\bd e",                              // 14
        "f\\bd*",                                                // 15
        "\\b",                                                   // 16
        "g",                                                     // 17
        "\\rem a remark",                                        // 18
        "of two lines \\wj",                                     // 19: the remark's, unseen
    };
    std::vector<vellumry::SfmReadProblem> problems;
    ALSSfmParser parser(usfmMarkers());
    // The parser writes into this vector through the pointer, so the entries are read from it
    // after the load.
    parser.setProblemLog(&problems);
    ALSBook book;
    parser.loadBookFromStringList(lines, book);
    std::vector<std::string> described;
    for (const vellumry::SfmReadProblem& problem : problems) {
        EXPECT_EQ(problem.status, vellumry::Result::Status::PROBLEM);
        described.push_back(problem.describe());
    }
    EXPECT_EQ(described, (std::vector<std::string>{
                             "1: text before the first marker is dropped: \"stray text\"",
                             "3: unknown marker \\zzz",
                             "4: chapter number 123456 is beyond 99999; its text goes into chapter 1",
                             "5: unknown marker \\yy",
                             "6: unknown marker \\zq-s",
                             "7: the file is for book EXO but is read as GEN",
                             "8: chapter marker \\c without a number",
                             "11: note \\f is not closed before the next \\c",
                             "14: text after \\c 2 stands outside a paragraph; it is shown as a paragraph of its "
                             "own: \"\\bd e\"",
                             "17: text after \\b stands outside a paragraph; it is shown as a paragraph of its own: "
                             "\"g\"",
                         }));
    // Without a log the same text loads the same.
    ALSBook again;
    ALSSfmParser(usfmMarkers()).loadBookFromStringList(lines, again);
    EXPECT_EQ(dumpBook(again), dumpBook(book));
}

// Text outside any paragraph is named at its line with the marker it
// follows; a remark's lines and an alternate number are not named.
TEST(ALSSfmParser, problemLog_namesTextOutsideAParagraphAfterWhatItFollows) {
    struct Case {
        Lines lines;
        std::vector<std::string> problems;
    };
    // The part that the messages below share, so that a case spells out only the line, the marker
    // and the text.
    const std::string shown = " stands outside a paragraph; it is shown as a paragraph of its own: ";
    const std::vector<Case> cases = {
        {{"\\id GEN", "\\c 1", "\\cp A", "\\c 2 two"}, {"4: text after \\c 2" + shown + "\"two\""}},
        {{"\\id GEN", "\\c 1", "\\cp A", "x"}, {"4: text after \\cp" + shown + "\"x\""}},
        {{"\\id GEN", "\\c", "x"}, {"2: chapter marker \\c without a number", "3: text after \\c" + shown + "\"x\""}},
        {{"\\id GEN", "\\c 1", "\\ca 2\\ca*", "\\p", "\\v 1 a", "\\sd", "x", "\\zhr y"},
         {"7: text after \\sd" + shown + "\"x\"", "8: text after \\zhr" + shown + "\"y\""}},
        {{"\\id GEN", "\\ip a", "\\ib b"}, {"3: text after \\ib" + shown + "\"b\""}},
        {{"\\id GEN", "\\c 1", "\\rem a", "b", "\\p", "\\v 1 a", "\\pb", "c"}, {}},
        // A milestone alone is no text, nor is a label on the chapter's
        // line or a sidebar's category.
        {{"\\id GEN", "\\c 1", "\\ts\\*", "\\p", "\\v 1 a", "\\c 2 \\qt-s\\*", "\\ts-s|sid=\"x\"\\*", "\\p"}, {}},
        {{"\\id GEN", "\\c 1 \\cl Psalm One", "\\p", "\\v 1 a", "\\esb \\cat People\\cat*", "\\p b", "\\esbe"}, {}},
        {{"\\id GEN", "\\c 1", "\\esb \\cat People\\cat* x", "y", "\\p b", "\\esbe z"},
         {"3: text after \\esb" + shown + "\"x\"", "6: text after \\esbe" + shown + "\"z\""}},
        {{"\\id GEN", "\\ip a", "\\ie b \\bd c\\bd*"}, {"3: text after \\ie" + shown + "\"b \\bd c\\bd*\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.back());
        std::vector<vellumry::SfmReadProblem> problems;
        ALSSfmParser parser(usfmMarkers());
        parser.setProblemLog(&problems);
        ALSBook book;
        parser.loadBookFromStringList(c.lines, book);
        std::vector<std::string> described;
        for (const vellumry::SfmReadProblem& problem : problems) {
            described.push_back(problem.describe());
        }
        EXPECT_EQ(described, c.problems);
    }
}

// A line without a marker after the file's data is none of it and is
// dropped; one after a book's name goes into the name, which no page shows.
// A published chapter character is shown as text, markup and all.
TEST(ALSSfmParser, problemLog_namesTextThatGoesOnWithWhatNoPageShows) {
    const Lines lines = {
        "\\id GEN",                      // 1
        "\\usfm 3.0",                    // 2
        "a",                              // 3
        "\\sts 2",                       // 4
        "b",                              // 5
        "\\ide UTF-8",                   // 6
        "c",                              // 7
        "\\h Genesis",                   // 8
        "d",                              // 9
        "\\toc1 The Book",               // 10
        "e",                              // 11
        "\\rem a remark",                // 12
        "of two lines",                   // 13
        "\\c 1",                         // 14
        "\\cp \\bd A\\bd*",              // 15
        "\\p",                           // 16
        "\\v 1 f",                       // 17
        "\\periph Title|id=\"title\"",   // 18
        "g",                              // 19
    };
    std::vector<vellumry::SfmReadProblem> problems;
    ALSSfmParser parser(usfmMarkers());
    parser.setProblemLog(&problems);
    ALSBook book;
    parser.loadBookFromStringList(lines, book);
    std::vector<std::string> described;
    for (const vellumry::SfmReadProblem& problem : problems) {
        described.push_back(problem.describe());
    }
    EXPECT_EQ(described, (std::vector<std::string>{
                             "3: text after \\usfm is dropped: \"a\"",
                             "5: text after \\sts is dropped: \"b\"",
                             "7: text after \\ide is dropped: \"c\"",
                             "9: text after \\h goes into the book's name, which no page shows as text: \"d\"",
                             "11: text after \\toc1 goes into the book's name, which no page shows as text: \"e\"",
                             "15: the published chapter character \\cp holds markup, which the page shows as written",
                             "19: text after \\periph is dropped: \"g\"",
                         }));
    // The dump confirms what the messages say: d and e have joined the header and the name, a, b,
    // c and g are nowhere, and the chapter character keeps its \bd markup letter for letter.
    EXPECT_EQ(dumpBook(book), (std::vector<std::string>{"id GEN", "header \\h||Genesis d", "header \\toc1||The Book e",
                                                        "chapter 1 cp=\\bd A\\bd*", "\\c|1|", "\\p||", "\\v|1|f"}));
}

// Tells whether a line has to be cut before it is read: true once a paragraph or verse marker
// stands behind text or another marker. Blanks or a byte-order mark in front do not count, so "
// \v 2 b" needs no cut, while "\zzz \p" does although \zzz is unknown.
TEST(ALSSfmParser, needsLineBreaks_onlyForMarkersAfterTextOrAnotherMarker) {
    struct Case {
        std::string line;
        bool needs;
    };
    // The whole name has to be looked up, not its first letters: \pi2 is a paragraph marker, \pn
    // and \qs are not. The end marker \p* and the nested \+p name a paragraph style and still
    // start no line.
    const std::vector<Case> cases = {
        {"\\v 1 In the beginning", false},
        {"\\v 1 a \\f + \\ft n\\f* \\nd b\\nd*", false},
        {"\\p \\v 1 a", true},
        {"text \\v 2 b", true},
        {"\xEF\xBB\xBF\\id GEN", false},
        {"  \\v 2 b", false},
        {"\\zzz \\p", true},
        {"\\v 1 a \\zzz b", false},
        // Markers whose names begin as those of paragraphs do ("\\pi", "\\qs")
        // and a paragraph marker of the edition's own that begins as a note's.
        {"\\v 1 a \\pn b\\pn* \\qs c\\qs*", false},
        {"\\v 1 a \\pi2 b", true},
        {"\\v 1 a \\fz b", true},
        {"\\v 1 a \\fr 1.1 \\ft b", false},
        {"\\v 1 a \\p* b", false},
        {"\\v 1 a \\+p b", false},
    };
    // The edition's own paragraph marker.
    ALSMarkers markers = usfmMarkers();
    // Added to this test's own copy of the table, so the markers other tests get are not changed.
    // The name starts like the note markers \fr and \ft, so only the table's entry can tell that
    // \fz starts a paragraph.
    markers.add("fz", ALCStyleType::PARAGRAPH_STYLE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ALSSfmParser::needsLineBreaks(c.line, markers), c.needs);
        // Asked of a file's lines at once, with a line that needs nothing before it.
        const std::vector<std::string_view> lines = {"\\v 1 a \\f + \\fr 1.1 \\ft b\\f*", c.line};
        // The line in front has note markers but needs no cut, so the answer depends on the second
        // line alone, and a search that stopped after the first would fail the cases that expect
        // true.
        EXPECT_EQ(ALSSfmParser::anyLineNeedsBreaks(lines, markers), c.needs);
    }
}
