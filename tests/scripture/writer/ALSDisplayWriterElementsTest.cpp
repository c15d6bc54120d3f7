#include "scripture/writer/ALSDisplayWriter.h"

#include "PageTestLibrary.h"
#include "common/config/ALCFeatures.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSElements.h"
#include "scripture/writer/ALSLayoutMode.h"
#include "support/HtmlStructure.h"

#include <string>
#include <utility>

#include <gtest/gtest.h>

using vellumry::test::isWellFormedPage;
using vellumry::test::PageTestLibrary;

namespace {

// The body of chapter 1 of a book made of the SFM lines, with chapter
// numbers at the top so that paragraphs keep their own styles.
std::string bodyOf(PageTestLibrary& pages, std::string_view sfm) {
    pages.config().getFeatures().setValue("chapter-number-format", "top");
    ALSBook& book = pages.addBook("TST", "\\id TST\n\\c 1\n" + std::string(sfm));
    return pages.body(book, 1);
}

struct ElementCase {
    const char* name;
    const char* sfm;
    const char* expected;
};

} // namespace

TEST(ALSDisplayWriterElements, elements_becomeTheirHtml) {
    const ElementCase cases[] = {
        {"paragraph start waits for its verse", "\\p\n\\v 1 In the beginning\n",
         R"(<div class="p"><div id="1" class="txs seltxt"><a href="V-1")"},
        {"two empty paragraphs", "\\p\n\\p\n\\v 1 a\n", "\n<div class=\"p\"></div>\n<div class=\"p\"><div id=\"1\""},
        {"poetry before a two-digit verse", "\\p\n\\v 11 a\n\\q1\n\\v 12 b\n\\q1\n\\v 13 c\n",
         "<div class=\"q-vv top-spacing\"><div id=\"12\""},
        {"poetry after poetry", "\\p\n\\v 11 a\n\\q1\n\\v 12 b\n\\q1\n\\v 13 c\n",
         "<div class=\"q-vv\"><div id=\"13\""},
        {"poetry before a one-digit verse", "\\q1\n\\v 2 b\n", "<div class=\"q-v top-spacing\"><div id=\"2\""},
        {"headings numbered by kind", "\\s1 One\n\\s2 Two\n\\s1 Three\n",
         "<div id=\"s1\">One</div></div>\n<div class=\"s2\"><div id=\"s2\">Two</div></div>\n\n<div class=\"s\"><div "
         "id=\"s3\">Three</div>"},
        {"published verse label", "\\p\n\\v 3 \\vp 3a\\vp* text\n",
         R"(<div id="3" class="txs seltxt"><a href="V-3a" class="verse-link"><span class="v">3a</span></a><span class="vsp">&nbsp;</span>text</div>)"},
        {"section title style", "\\st Title\n\\s2 Sub\n",
         "<div class=\"mt2\"><div id=\"st1\">Title</div></div>\n<div class=\"s2\">"},
        {"continued verse sections", "\\p\n\\v 1 a\n\\q2 b\n\\q2 c\n",
         "<div class=\"q2 top-spacing\"><div id=\"1+1\" class=\"txs seltxt\">b</div></div>\n<div class=\"q2\"><div "
         "id=\"1+2\""},
        {"blank line", "\\p\n\\v 1 a\n\\b\n\\p\n\\v 2 b\n", "\n<div class=\"b\">&nbsp;</div>"},
        {"chapter at the top", "\\p\n\\v 1 a\n",
         "<div class=\"b\"></div>\n<div class=\"c\">1</div> \n<div class=\"p\">"},
        {"psalm title span", "\\d For the director\n\\q1\n\\v 1 a\n",
         "<div class=\"d\"><div id=\"d1\">For the director</div></div>"},
        {"numbered list", "\\zoli1 one\n\\zoli2 two\n\\zoli1 three\n\\p\n\\v 1 a\n",
         "\n<ol>\n<li class=\"zoli1\">one</li>\n<ol>\n<li class=\"zoli2\">two</li></ol>\n<li "
         "class=\"zoli1\">three</li>\n</ol>\n<div class=\"p\">"},
        {"list at the end of the text", "\\zuli1 one\n\\zuli1 two\n", "<li class=\"zuli1\">two</li>\n</ul>\n<script>"},
        {"escaped text", "\\p\n\\v 1 a < b\n", "a &lt; b</div>"},
        // An imported backslash: the page shows it, and it starts no marker.
        {"backslash reference", "\\p\n\\v 1 see &#92;v 99\n", "&nbsp;</span>see &#92;v 99</div>"},
        // A tab separates markers, numbers and text as a blank does.
        {"tab after a verse marker", "\\p\n\\v 1 One.\n\\v\t2 Two words.\n", "<a href=\"V-2\""},
        {"tab after a verse number", "\\p\n\\v 3\tThree words.\n", "&nbsp;</span>Three words.</div>"},
        {"tab after a paragraph marker", "\\p\tPara text.\n\\v 1 a\n", "<div class=\"p\">Para text."},
        {"tab after a style and a note", "\\p\n\\v 1 a\\f\t+\t\\ft n\\f* \\nd\tLord\\nd*\n",
         "a<span class=\"footnote\"><a href=\"F-0\"><sup>a</sup></a></span> <span class=\"nd\">Lord</span></div>"},
        // A byte-order mark before a chapter (two files joined) hides nothing.
        {"byte-order mark before a chapter", "\\p\n\\v 1 a\n\xEF\xBB\xBF\\c 2\n\\p\n\\v 1 b\n", "&nbsp;</span>a</div>"},
        // Escapes and a backslash that starts nothing show their characters.
        {"escapes", "\\p\n\\v 1 a \\\\ b \\| c \\/\\/ d \\~ e\n",
         "&nbsp;</span>a &#92; b &#124; c &#47;&#47; d &#126; e</div>"},
        {"escaped bar in a style", "\\p\n\\v 1 \\nd beta\\|gamma\\nd* delta\n",
         "<span class=\"nd\">beta&#124;gamma</span> delta</div>"},
        {"lone backslash", "\\p\n\\v 1 a \\ b\n", "&nbsp;</span>a &#92; b</div>"},
        // A bar starts attributes only where it can: the words stay.
        {"bar in a style without attributes", "\\p\n\\v 1 a \\nd beta|gamma\\nd* delta\n",
         "a <span class=\"nd\">beta|gamma</span> delta</div>"},
        {"attributes of a style", "\\p\n\\v 1 \\nd Lord|strong=\"H3068\"\\nd* \\w gracious|grace\\w* x\n",
         "<span class=\"nd\">Lord</span> gracious x</div>"},
        // A quoted attribute value holds what looks like a note.
        {"note opening in an attribute value", "\\p\n\\v 2 \\w word|x-morph=\"Gr,CC,\\ex \"\\w* rest\n",
         "&nbsp;</span>word rest</div>"},
        // Table rows hold cells only. The cells of the first columns keep
        // their markers as classes; USFM 3 adds centred cells, any column,
        // and cells across columns, styled as the cell of their first column.
        {"table of start and end cells", "\\tr \\th1 A \\thr2 B\n\\tr \\tc1 x \\tcr2 y\n",
         "<table cellpadding=\"5\">\n<tr><td class=\"th1\">A</td><td class=\"thr2\">B</td></tr>\n"
         "<tr><td class=\"tc1\">x</td><td class=\"tcr2\">y</td></tr>\n</table>"},
        {"centred cells and far columns", "\\tr \\thc1 Tribe \\th5 Camp \\thr12 Sum\n\\tr \\tcc1 Simeon \\tc5 South\n",
         "<tr><td class=\"thc1\">Tribe</td><td class=\"th5\">Camp</td><td class=\"thr12\">Sum</td></tr>\n"
         "<tr><td class=\"tcc1\">Simeon</td><td class=\"tc5\">South</td></tr>"},
        {"cells across columns", "\\tr \\th1-2 Both \\tcc3-5 Three \\tcr6 r\n",
         "<tr><td class=\"th1\" colspan=\"2\">Both</td><td class=\"tcc3\" colspan=\"3\">Three</td>"
         "<td class=\"tcr6\">r</td></tr>"},
        {"a style inside a cell", "\\tr \\tc1 a \\tl b\\tl* c \\tc2 d\n",
         "<tr><td class=\"tc1\">a <span class=\"tl\">b</span> c</td><td class=\"tc2\">d</td></tr>"},
        {"text before the first cell", "\\tr Before \\tc1 x \\tc2 y\n",
         "<tr><td class=\"tc1\">Before x</td><td class=\"tc2\">y</td></tr>"},
        {"a row without cell markers", "\\tr Only text\n", "<tr><td class=\"tc1\">Only text</td></tr>"},
        // A page break shows nothing and leaves the paragraph open.
        {"page break", "\\p\n\\v 1 a\n\\pb\n\\v 2 b \\pb c\n",
         "a</div><span id=\"bookmarks1\"></span> <div id=\"2\" class=\"txs seltxt\"><a href=\"V-2\" "
         "class=\"verse-link\"><span class=\"v\">2</span></a><span class=\"vsp\">&nbsp;</span>b c</div>"},
    };
    for (const ElementCase& c : cases) {
        SCOPED_TRACE(c.name);
        PageTestLibrary pages;
        const std::string body = bodyOf(pages, c.sfm);
        EXPECT_NE(body.find(c.expected), std::string::npos) << body;
        EXPECT_TRUE(isWellFormedPage("<html><head></head>" + body + "</html>"));
    }
}

TEST(ALSDisplayWriterElements, dropCap_goesIntoFirstParagraphOnly) {
    PageTestLibrary pages;
    ALSBook& book = pages.addBook("TST", "\\id TST\n\\c 3\n\\p\n\\v 1 a\n\\p\n\\v 2 b\n");
    const std::string body = pages.body(book, 3);
    EXPECT_NE(body.find("\n<div class=\"m\">\n<div class=\"c-drop\">3</div> <div id=\"1\""), std::string::npos);
    EXPECT_NE(body.find("\n<div class=\"p\"><div id=\"2\""), std::string::npos);
}

TEST(ALSDisplayWriterElements, emptyVerse_isHiddenButItsParagraphIsNot) {
    PageTestLibrary pages;
    const std::string body = bodyOf(pages, "\\p\n\\v 1\n\\v 2 text\n");
    EXPECT_EQ(body.find("V-1"), std::string::npos);
    EXPECT_NE(body.find("<div class=\"p\"> <div id=\"2\""), std::string::npos);

    PageTestLibrary shown;
    shown.config().getFeatures().setValue("hide-empty-verses", "false");
    EXPECT_NE(bodyOf(shown, "\\p\n\\v 1\n\\v 2 text\n").find("V-1"), std::string::npos);
}

TEST(ALSDisplayWriterElements, oneVersePerLine_closesEachVerseBlock) {
    PageTestLibrary pages;
    pages.config().getFeatures().setValue("verse-layout", "one-per-line");
    const std::string body = bodyOf(pages, "\\p\n\\v 1 a\n\\v 2 b\n\\q1 c\n\\v 3 d\n");
    EXPECT_TRUE(isWellFormedPage("<html><head></head>" + body + "</html>"));
    EXPECT_NE(body.find("\n<div class=\"verse-block\">\n<div class=\"p\"><div id=\"1\""), std::string::npos);
    EXPECT_NE(body.find("<span id=\"bookmarks1\"></span></div></div>\n<div class=\"verse-block\"><div id=\"2\""),
              std::string::npos);
}

// A list that ends the chapter closes before the block of its verse does.
TEST(ALSDisplayWriterElements, listAtTheEnd_closesInsideItsVerseBlock) {
    const char* const sfm = "\\p\n\\v 1 a\n\\zuli1 one\n\\zuli1 two\n";
    const std::pair<const char*, void (*)(PageTestLibrary&)> layouts[] = {
        {"one verse per line",
         [](PageTestLibrary& pages) { pages.config().getFeatures().setValue("verse-layout", "one-per-line"); }},
        {"verse by verse", [](PageTestLibrary& pages) { pages.config().setLayoutMode(ALSLayoutMode::VERSE_BY_VERSE); }},
    };
    for (const auto& [name, setLayout] : layouts) {
        SCOPED_TRACE(name);
        PageTestLibrary pages;
        setLayout(pages);
        const std::string body = bodyOf(pages, sfm);
        EXPECT_TRUE(isWellFormedPage("<html><head></head>" + body + "</html>")) << body;
        EXPECT_NE(body.find("<li class=\"zuli1\">two</li>\n</ul><span id=\"bookmarks1\"></span></div>"),
                  std::string::npos)
            << body;
    }
}

TEST(ALSDisplayWriterElements, getStyleFromMarker_mapsNumberedAndTitleMarkers) {
    const std::pair<const char*, const char*> cases[] = {
        {"s1", "s"}, {"q1", "q"}, {"mt1", "mt"}, {"st", "mt2"}, {"imte1", "imte"}, {"s2", "s2"}, {"ili1", "ili1"}, {"p", "p"},
    };
    for (const auto& [marker, style] : cases) {
        EXPECT_EQ(ALSDisplayWriter::getStyleFromMarker(marker), style) << marker;
    }
}

TEST(ALSDisplayWriterElements, markerTypes_unknownParagraphPrefixCountsAsParagraph) {
    PageTestLibrary pages;
    EXPECT_TRUE(pages.writer().getMarkerTypes("p_custom").contains(ALSSfmMarkerType::PARAGRAPH));
    EXPECT_TRUE(pages.writer().getMarkerTypes("zzz").empty());
    EXPECT_NE(bodyOf(pages, "\\p_custom\n\\v 1 a\n").find("<div class=\"p_custom\">"), std::string::npos);
}

TEST(ALSDisplayWriterElements, verseRanges_selectElementsAndTrimHeadings) {
    PageTestLibrary pages;
    ALSBook& book = pages.addBook("TST", "\\id TST\n\\c 1\n\\p\n\\v 1 a\n\\v 2 b\n\\s Heading\n\\p\n\\v 3 c\n");
    ALSElements elements;
    pages.writer().addElementsFromChapter(*book.getChapter(1), elements, 2, 2);
    ASSERT_EQ(elements.size(), 3U);
    EXPECT_EQ(elements.get(0)->getIndex(), "2");
    EXPECT_EQ(elements.get(1)->getMarker(), "s");
    EXPECT_EQ(elements.get(2)->getMarker(), "p");
    pages.writer().removeTrailingSubHeadings(elements);
    EXPECT_EQ(elements.size(), 1U);

    ALSElements first;
    pages.writer().addElementsFromChapter(*book.getChapter(1), first, 1, 1);
    EXPECT_EQ(first.get(0)->getMarker(), "p");

    ALSElements headingsOnly;
    headingsOnly.add(ALSElement("s", "", "One"));
    headingsOnly.add(ALSElement("p", "", ""));
    pages.writer().removeTrailingSubHeadings(headingsOnly);
    EXPECT_TRUE(headingsOnly.isEmpty());
}

TEST(ALSDisplayWriterElements, contentTests_lookAheadToTheNextVerse) {
    ALSElements elements;
    elements.add(ALSElement("p", "", ""));
    elements.add(ALSElement("v", "1", ""));
    elements.add(ALSElement("s", "", "Heading"));
    elements.add(ALSElement("v", "2", ""));
    elements.add(ALSElement("q", "", "text"));
    PageTestLibrary pages;
    EXPECT_TRUE(ALSDisplayWriter::isNoMoreContentBeforeVerseNumber(elements, 0));
    EXPECT_FALSE(ALSDisplayWriter::isNoMoreContentBeforeVerseNumber(elements, 2));
    EXPECT_FALSE(pages.writer().verseHasContent(elements, "", 1));
    EXPECT_TRUE(pages.writer().verseHasContent(elements, "", 3));
    EXPECT_TRUE(pages.writer().verseHasContent(elements, "x", 1));
}
