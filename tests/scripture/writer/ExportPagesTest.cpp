/*
 * Checks how pages are rewritten for export as a web site, an application or an e-book. Image
 * paths, style sheets, scripts, the toolbar frame and the top image are string-to-string steps,
 * tested on small pieces of HTML through a subclass that makes them callable. The remaining tests
 * cover the CSS rules that depend on toolbar and text direction, and the links between the books
 * of an e-book. Writers are set up per case, because the export type and the switches set on them
 * decide the result.
 */
#include "PageTestLibrary.h"

#include "common/config/ALCFileInfo.h"
#include "common/config/ALCFileInfoList.h"
#include "common/config/ALCTextDirection.h"
#include "scripture/config/ALSStylesInfo.h"

#include <gtest/gtest.h>

namespace vellumry::test {
namespace {

// Opens the page-rewriting operations that the writer keeps to itself.
class ExportWriter : public ALSDisplayWriter {
public:
    using ALSDisplayWriter::addStylesForHtmlExport;
    using ALSDisplayWriter::ALSDisplayWriter;
    using ALSDisplayWriter::insertCssIntoHtml;
    using ALSDisplayWriter::insertJsIntoHtml;
    using ALSDisplayWriter::insertNavigationToolbarIntoHtml;
    using ALSDisplayWriter::insertTopImageIntoHtml;
    using ALSDisplayWriter::replaceImagePaths;
};

// The folder depends on the export type: images for HTML, illustrations for APP and EPUB. The old
// folders and a query are dropped while the file name keeps its case, so pics/PIC.JPG?v=2 becomes
// images/PIC.JPG.
TEST(ExportPages, imagePathsPointIntoTheExportsImageFolder) {
    struct Case {
        std::string name;
        ALCExportType type;
        std::string html;
        std::string expected;
    };
    // Other attributes and the case of the tag name survive, but src is written back in lower case
    // with double quotes. The svg and the script show that a src alone is not enough for a path to
    // be changed.
    const std::vector<Case> cases = {
        {"web site, query and capitals", ALCExportType::HTML, R"(<img src="pics/PIC.JPG?v=2" alt="">)",
         R"(<img src="images/PIC.JPG" alt="">)"},
        {"application", ALCExportType::APP, R"(<IMG SRC='a/b/map.png'>)", R"(<IMG src="illustrations/map.png">)"},
        {"not an image", ALCExportType::HTML, R"(<img src="logo.svg"><script src="x.js"></script>)",
         R"(<img src="logo.svg"><script src="x.js"></script>)"},
        {"two images", ALCExportType::EPUB, R"(<img src="a.gif"><img src="b.jpeg">)",
         R"(<img src="illustrations/a.gif"><img src="illustrations/b.jpeg">)"},
    };
    for (const Case& c : cases) {
        PageTestLibrary lib;
        ExportWriter writer(lib.library(), c.type);
        EXPECT_EQ(writer.replaceImagePaths(c.html), c.expected) << c.name;
    }
}

// A link or script tag is replaced when the book carries a file of that name; otherwise the tag
// stays exactly as it was.
TEST(ExportPages, theBooksStyleSheetsAndScriptsGoIntoThePage) {
    struct Case {
        std::string name;
        bool stylesInHead;
        std::string html;
        std::string expected;
    };
    // Folder and letter case do not matter for the lookup: css/Book.CSS finds book.css. With
    // styles in the head the contents replace the link, and without them a new link to
    // css/book.css is written. The script's contents are inserted in its case as well.
    const std::vector<Case> cases = {
        {"style sheet into the head", true, R"(<head><link rel="stylesheet" href="css/Book.CSS"></head>)",
         "<head><style>\np { color: red; }\n</style>\n</head>"},
        {"style sheet linked", false, R"(<link href='dir/book.css' rel='stylesheet'></link>)",
         R"(<link rel="stylesheet" href="css/book.css" type="text/css" />)"},
        {"a style sheet the book does not carry", true, R"(<link rel="stylesheet" href="other.css">)",
         R"(<link rel="stylesheet" href="other.css">)"},
        {"script", true, R"(<script type="text/javascript" src="js/book.js"></script>)",
         "<script>\nvar x = 1;\n</script>\n"},
        {"a script the book does not carry", true, R"(<script src="other.js"></script>)",
         R"(<script src="other.js"></script>)"},
    };
    for (const Case& c : cases) {
        PageTestLibrary lib;
        ALSBook& book = lib.addBook("JHN", "\\id JHN\n\\c 1\n\\p\n\\v 1 Text.\n");
        // The files are registered by bare name, without the folders that the tags in the cases
        // mention.
        book.getAssociatedHtmlFiles().add("book.css").setContents("p { color: red; }\n");
        book.getAssociatedHtmlFiles().add("book.js").setContents("var x = 1;\n");
        ExportWriter writer(lib.library(), ALCExportType::HTML);
        writer.setStylesInHead(c.stylesInHead);
        // Both steps run over every case, so each also has to leave alone the tags that are the
        // other's concern.
        const std::string html =
            writer.insertJsIntoHtml(writer.insertCssIntoHtml(c.html, &book, nullptr), &book, nullptr);
        EXPECT_EQ(html, c.expected) << c.name;
    }
}

// A book's style sheet is the edition's text: in the page it loads only the
// edition's files, and nothing in it ends its style element.
TEST(ExportPages, aBooksStyleSheetStaysInItsStyleElementAndLoadsNothingFromElsewhere) {
    PageTestLibrary lib;
    ALSBook& book = lib.addBook("JHN", "\\id JHN\n\\c 1\n\\p\n\\v 1 Text.\n");
    // In CSS a line end closes an unfinished string, so the brace and the url on the second line
    // of the q rule lie outside the string and count as style. A scan that took them for string
    // text would leave the address in.
    book.getAssociatedHtmlFiles().add("book.css").setContents(
        "p::after { content: '</style><script>alert(1)</script>' }\n"
        "q { font-family: \"x\n} p { background: url(https://tracker.example/a.png) }\n");
    ExportWriter writer(lib.library(), ALCExportType::APP);
    writer.setStylesInHead(true);
    const std::string html =
        writer.insertCssIntoHtml(R"(<head><link rel="stylesheet" href="book.css"></head><body></body>)", &book, nullptr);
    // Each "<" becomes the CSS escape "\3c ", whose blank ends the escape, so the string still
    // shows the same character while the HTML parser sees no closing tag. The outside url gives
    // way to none, and the broken string itself is kept.
    EXPECT_EQ(html, "<head><style>\np::after { content: '\\3c /style>\\3c script>alert(1)\\3c /script>' }\n"
                    "q { font-family: \"x\n} p { background: none }\n</style>\n</head><body></body>");
}

TEST(ExportPages, everyBodyGetsTheToolbarFrameAndTheTopImage) {
    PageTestLibrary lib;
    ExportWriter writer(lib.library(), ALCExportType::HTML);
    // Two bodies, one with an attribute: the insertion has to come after the whole opening tag and
    // has to happen for both.
    const std::string page = "<body class=\"a\">one</body><body>two</body>";
    // The toolbar step wraps the contents of each body in the content div and closes it just
    // before the body ends. Neither of the two null arguments is needed for that.
    EXPECT_EQ(
        writer.insertNavigationToolbarIntoHtml(page, nullptr, nullptr),
        "<body class=\"a\">\n<div id=\"content\">\none</div>\n</body><body>\n<div id=\"content\">\ntwo</div>\n</body>");
    // The image markup goes in as given, on a line of its own after each opening tag, with nothing
    // added at the end of the body.
    EXPECT_EQ(writer.insertTopImageIntoHtml(page, "<img src=\"top.png\" />"),
              "<body class=\"a\">\n<img src=\"top.png\" />\none</body><body>\n<img src=\"top.png\" />\ntwo</body>");
}

// The text direction swaps the side margins of the two selectors, and the toolbar decides the
// space above the content.
TEST(ExportPages, exportRulesFollowTheToolbarAndTheTextDirection) {
    struct Case {
        std::string name;
        bool rtl;
        bool topToolbar;
        std::string bookSelectorMargins;
        std::string chapterSelectorMargins;
        std::string contentMargin;
    };
    // Left to right puts 12px on the left of the book selector and on the right of the chapter
    // selector; right to left exchanges them. The top margin is 80px with the toolbar and 20px
    // without, and the other content margins stay the same.
    const std::vector<Case> cases = {
        {"left to right", false, true, "    margin-left: 12px;\n    margin-right: 2px;\n",
         "    margin-left: 2px;\n    margin-right: 12px;\n", "    margin: 80px auto 150px;\n"},
        {"right to left, no toolbar", true, false, "    margin-left: 2px;\n    margin-right: 12px;\n",
         "    margin-left: 12px;\n    margin-right: 2px;\n", "    margin: 20px auto 150px;\n"},
    };
    for (const Case& c : cases) {
        PageTestLibrary lib;
        // The direction belongs to the collection's styles, while the toolbar switch below belongs
        // to the writer.
        lib.collection().getStylesInfo().setTextDirection(c.rtl ? ALCTextDirection::RIGHT_TO_LEFT
                                                                : ALCTextDirection::LEFT_TO_RIGHT);
        ExportWriter writer(lib.library(), ALCExportType::HTML);
        writer.setTopHtmlToolbarDisplayed(c.topToolbar);
        std::string css;
        // The rules are written into the string passed in, and the checks below look at its
        // beginning, three single rules and its end.
        writer.addStylesForHtmlExport(css, &lib.collection());
        EXPECT_TRUE(css.starts_with("\n#toolbar-top {\n    background: #FAFAFA;\n")) << c.name << css;
        // Cutting out one rule first matters: both selectors use the same two margin values, so a
        // search through the whole sheet could find the pair in the other rule.
        EXPECT_NE(between(css, "#book-selector {\n", "}").find(c.bookSelectorMargins), std::string::npos) << c.name;
        EXPECT_NE(between(css, "#chapter-selector {\n", "}").find(c.chapterSelectorMargins), std::string::npos)
            << c.name;
        EXPECT_NE(between(css, "#content {\n", "}").find(c.contentMargin), std::string::npos) << c.name;
        EXPECT_TRUE(
            css.ends_with(".intro-menu-item:hover {\n    background-color: #DDDDDD;\n    cursor: pointer;\n}\n"))
            << c.name;
    }
}

TEST(ExportPages, eBookReferencesLinkOnlyToTheBooksOfTheEBook) {
    PageTestLibrary lib;
    ALSBook& genesis = lib.addBook("GEN", "\\id GEN\n\\c 1\n\\p\n\\v 1 Text.\n");
    ALSBook& john = lib.addBook("JHN", "\\id JHN\n\\c 3\n\\p\n\\v 16 Text.\n");
    lib.addBook("ROM", "\\id ROM\n\\c 1\n\\p\n\\v 1 Text.\n");
    ExportWriter writer(lib.library(), ALCExportType::EPUB);
    // Until the writer is told which books the e-book holds, a reference gives an empty link, even
    // though John is in the library.
    EXPECT_EQ(writer.getReferenceLink(&lib.collection(), ALSReference("JHN.3.16"), nullptr), "");
    // The order of this list numbers the files: Genesis becomes 01 and John 02, whatever other
    // books the library has.
    writer.setEpubBooks(std::vector<const ALSBook*>{&genesis, &john});
    // The name is made of the position in the list, the book id and the chapter in three digits,
    // with the verse as anchor: second book, chapter 3, verse 16 gives 02-JHN-003.xhtml#v16.
    EXPECT_EQ(writer.getReferenceLink(&lib.collection(), ALSReference("JHN.3.16"), nullptr), "02-JHN-003.xhtml#v16");
    // A reference without a verse leads to the chapter page and carries no anchor.
    EXPECT_EQ(writer.getReferenceLink(&lib.collection(), ALSReference("GEN.1"), nullptr), "01-GEN-001.xhtml");
    // Romans is in the library but not in the list, so no link is made to a page the e-book would
    // not have.
    EXPECT_EQ(writer.getReferenceLink(&lib.collection(), ALSReference("ROM.1.1"), nullptr), "");
}

} // namespace
} // namespace vellumry::test
