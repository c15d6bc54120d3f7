// Links out of the page as the program draws them, in the real engine, on
// the chapter page the application shows and on the page of the e-book that
// the builder writes (with the book's own style sheet and fonts): whatever
// the blocks around a link, the fonts of the edition and the words of the
// link, a click away from the link's words never lands on it (the judge of
// LinkJudge.h). And a block's first letter, where no link opens the block,
// still shows as the edition styles it.

#include "LinkJudge.h"
#include "QtTestLoop.h"
#include "app/platform/qt/PageProfile.h"
#include "app/platform/qt/QtMainLoop.h"
#include "app/platform/qt/QtWebView.h"
#include "builder/epub/EditionEpub.h"
#include "builder/zip/ZipReader.h"
#include "common/utils/Expected.h"
#include "common/utils/Result.h"
#include "common/writer/ALCXmlWriter.h"
#include "common/writer/ScriptLiteral.h"
#include "platform/scripture/Edition.h"
#include "support/EditionPages.h"
#include "support/FontFixtures.h"
#include "support/TestData.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vellumry::platform {
namespace {

using test::runScript;

// One font of the edition: its family, the file its app definition names,
// and the file as it lies in the edition's folder.
struct EditionFont {
    std::string family;
    std::string named;
    std::string file;
    std::string bytes;
};

// Fonts whose glyphs draw nothing in boxes as large as the font checks
// allow (lines 2.99 em above and 1.99 em below, 5.99 em wide), in each form
// a page takes a font in and under names that a check by name may not
// read; and a font whose kerning adds 14.6 em to every glyph.
std::vector<EditionFont> hostileFonts() {
    const std::string tall = test::blankGlyphFont({"Tall Blank", 2990, 1990, 5990, 0});
    const std::string collection = test::fontCollection({test::fontTables(tall)});
    const std::string woff2 = test::woff2Font(test::fontTables(tall));
    return {
        {"TallTtf", "fonts/tall.ttf", "fonts/tall.ttf", tall},
        {"TallTtc", "fonts/tall.ttc", "fonts/tall.ttc", collection},
        {"TallTtcNamedTtf", "fonts/tall-collection.ttf", "fonts/tall-collection.ttf", collection},
        {"TallWoff2", "fonts/tall.woff2", "fonts/tall.woff2", woff2},
        {"TallWoff2NamedTtf", "fonts/tall-woff2.ttf", "fonts/tall-woff2.ttf", woff2},
        {"TallEscaped", "fonts/t%61ll-escaped.ttf", "fonts/tall-escaped.ttf", tall},
        {"TallQuery", "fonts/tall-query.ttf?v=1", "fonts/tall-query.ttf", tall},
        {"TallFragment", "fonts/tall-fragment.ttf#v1", "fonts/tall-fragment.ttf", tall},
        {"KernWide", "fonts/kern-wide.ttf", "fonts/kern-wide.ttf", test::blankGlyphFont({"Kern Wide", 800, 200, 500, 14600})},
    };
}

// A block of the page at the largest size its rule may give it, with lines
// of no height: the marker that makes it and its selector.
struct Block {
    std::string marker;
    std::string selector;
    std::string size;
};

const std::vector<Block>& largestBlocks() {
    static const std::vector<Block> blocks = {
        {"\\pmr", "div.pmr", "200px"}, {"\\m", "div.m", "4em"},     {"\\pi", "div.pi", "400%"},
        {"\\q2", "div.q2", "xxx-large"}, {"\\li1", "div.li", "200px"}, {"\\mi", "div.mi", "4em"},
        {"\\nb", "div.nb", "400%"},    {"\\pc", "div.pc", "200px"},  {"\\tr \\tc1", "td.tc1", "200px"},
    };
    return blocks;
}

// Link texts that show nothing, and one that shows little.
const std::vector<std::string>& linkTexts() {
    static const std::vector<std::string> texts = {
        "mm", " ", "\u2003\u2003\u2003\u2003\u2003\u2003\u2003", "\u200B", "\u3164\u2800 \u200D",
    };
    return texts;
}

// The character styles that stand around a link, nested, each at the
// largest size its rule may give it.
const std::vector<std::pair<std::string, std::string>>& nestedStyles() {
    static const std::vector<std::pair<std::string, std::string>> styles = {
        {"add", "1em"}, {"nd", "100%"}, {"tl", "64px"}, {"sc", "1em"}, {"bd", "100%"},
    };
    return styles;
}

std::string styleRule(const std::string& selector, const std::vector<std::pair<std::string, std::string>>& declarations) {
    std::string rule = "<style name=\"" + ALCXmlWriter::encodeAttributeForXml(selector) + "\" category=\"custom\">";
    for (const auto& [property, value] : declarations) {
        rule += "<style-decl property=\"" + ALCXmlWriter::encodeAttributeForXml(property) + "\" value=\"" +
                ALCXmlWriter::encodeAttributeForXml(value) + "\"/>";
    }
    return rule + "</style>\n";
}

std::string configOf(const std::string& styles, const std::string& fonts) {
    return R"(<?xml version="1.0" encoding="utf-8"?>
<app-definition type="QVT">
<app-name>Links</app-name>
<compression enabled="false"/>
)" + fonts + "<styles>\n" +
           styles + R"(</styles>
<books id="C01">
<book-collection-name>Links</book-collection-name>
<styles-info><text-size value="20"/></styles-info>
<book id="JHN"><name>John</name><filename>JHN.usfm</filename></book>
</books>
</app-definition>
)";
}

// Words of the chapter around the links.
constexpr std::string_view kWords = "In the beginning was the Word, and the Word was with God, and the Word was God. "
                                    "The same was in the beginning with God. All things were made through him. ";

class DrawnLinksInWebView : public ::testing::Test {
protected:
    DrawnLinksInWebView() {
        view.widget()->resize(800, 600);
        view.widget()->show();
    }

    // Writes the edition: its app definition and John 1.
    void writeEdition(const std::string& config, const std::string& usfm) {
        folder.write("Config.xml", config);
        folder.write("JHN.usfm", usfm);
    }

    // The chapter page the application writes for John 1; empty when the
    // edition does not open.
    std::string chapterPage() {
        Expected<std::unique_ptr<Edition>> edition = Edition::open(folder.path());
        EXPECT_TRUE(edition) << edition.error().describe();
        if (!edition) {
            return {};
        }
        return test::loadAndWriteBook(**edition, "JHN").pages[1];
    }

    // The e-book's page of John 1, with the book's files beside it in
    // `bookFolder`'s folder "OEBPS"; empty when the book cannot be written.
    std::string epubPage() {
        Expected<std::unique_ptr<Edition>> edition = Edition::open(folder.path());
        EXPECT_TRUE(edition) << edition.error().describe();
        if (!edition) {
            return {};
        }
        const std::filesystem::path file = bookFolder.path() / "links.epub";
        const Result written = EditionEpub::write(**edition, file, {});
        EXPECT_TRUE(written.isOk()) << written.describe();
        ZipReader epub;
        if (!written.isOk() || !epub.open(file)) {
            return {};
        }
        std::string page;
        constexpr std::string_view kFolder = "OEBPS/";
        for (const std::string& name : epub.getEntryNames()) {
            if (!name.starts_with(kFolder)) {
                continue;
            }
            const std::string content = epub.read(name).value_or("");
            bookFolder.write(name, content);
            if (name.ends_with("JHN-001.xhtml")) {
                page = content;
            }
        }
        EXPECT_FALSE(page.empty()) << "the book has no page of John 1";
        return page;
    }

    // Loads the page from its folder and answers the judge's verdict.
    std::string judge(const std::string& page, const std::filesystem::path& base) {
        if (page.empty() || !test::loadPage(view, page, base)) {
            return "the page did not load";
        }
        return test::judgeLinks(view);
    }

    test::TemporaryFolder folder;
    test::TemporaryFolder bookFolder;
    QtMainLoop loop;
    PageProfile profile;
    QtWebView view{loop, profile};
};

// The table: every block at its largest with lines of no height, a font of
// the edition's in each (in the blocks, in the styles nested around the
// links, in the links' own rules), and in each block links of each text,
// nested in character styles at their largest. Neither on the chapter page
// nor on the e-book's page does a link lie beyond its words.
TEST_F(DrawnLinksInWebView, noBlockFontOrLinkTextLaysALinkOverThePage) {
    const std::vector<EditionFont> fonts = hostileFonts();
    const std::vector<Block>& blocks = largestBlocks();
    std::string fontConfig;
    std::string families;
    for (const EditionFont& font : fonts) {
        folder.write(font.file, font.bytes);
        fontConfig += "<font family=\"" + font.family + "\"><filename>" + ALCXmlWriter::encodeAttributeForXml(font.named) +
                      "</filename></font>\n";
        families += (families.empty() ? "" : ", ") + font.family;
    }
    std::string styles = styleRule("body", {{"font-size", "200px"}, {"line-height", "0"}, {"font-family", families}});
    styles += styleRule("div.txs", {{"font-size", "4em"}, {"line-height", "0"}, {"font-family", families}});
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        styles += styleRule(blocks[b].selector, {{"font-size", blocks[b].size},
                                                 {"line-height", "0"},
                                                 {"font-family", fonts[b % fonts.size()].family}});
    }
    std::string open;
    std::string close;
    for (const auto& [marker, size] : nestedStyles()) {
        styles += styleRule("span." + marker, {{"font-size", size}, {"line-height", "0"}, {"font-family", families}});
        open += (open.empty() ? "\\" : "\\+") + marker + " ";
        close = (close.empty() ? "\\" : "\\+") + marker + "*" + close;
    }
    for (const char* selector : {"a", "a.web-link", "a.web-link span"}) {
        styles += styleRule(selector, {{"font-family", families}, {"font-size", "64px"}, {"line-height", "0"}});
    }

    std::string usfm = "\\id JHN\n\\c 1\n\\p\n\\v 1 " + std::string(kWords) + "\n";
    int link = 0;
    for (const Block& block : blocks) {
        usfm += block.marker + " ";
        for (const std::string& text : linkTexts()) {
            usfm += open + "[" + text + "](https://example.org/" + std::to_string(link++) + ")" + close + " " +
                    std::string(kWords);
        }
        usfm += "\n";
    }
    writeEdition(configOf(styles, fontConfig), usfm);

    EXPECT_EQ(judge(chapterPage(), folder.path()), "");
    EXPECT_EQ(judge(epubPage(), bookFolder.path() / "OEBPS"), "");
}

// The judge sees each of those fonts, where the page takes it in, lay a
// link over the page, when it is set on the link where no rule reaches (in
// the style attributes of the link and its words).
TEST_F(DrawnLinksInWebView, theJudgeSeesEachHostileFontOnALink) {
    for (const EditionFont& font : hostileFonts()) {
        SCOPED_TRACE(font.family);
        folder.write(font.file, font.bytes);
        writeEdition(configOf(styleRule("div.p", {{"font-family", font.family}}),
                              "<font family=\"" + font.family + "\"><filename>" +
                                  ALCXmlWriter::encodeAttributeForXml(font.named) + "</filename></font>\n"),
                     "\\id JHN\n\\c 1\n\\p\n\\v 1 " + std::string(kWords) + "\n\\p [mm](https://example.org/0) " +
                         std::string(kWords) + "\n");
        ASSERT_TRUE(test::loadPage(view, chapterPage(), folder.path()));
        ASSERT_TRUE(test::waitForLayout(view));
        const std::string status = runScript(view, "(function () { var status = 'not in the page'; "
                                                   "document.fonts.forEach(function (f) { if (f.family === " +
                                                       script::literal(font.family) +
                                                       ") { status = f.status; } }); return status; })()")
                                       .value;
        // Every one of them is within the bounds of the font checks, and
        // the page takes it in.
        EXPECT_EQ(status, "loaded");
        if (status != "loaded") {
            continue;
        }
        EXPECT_EQ(test::judgeLinks(view), "");
        runScript(view, "(function () { document.querySelectorAll('a.web-link, a.web-link *').forEach(function (e) { "
                        "e.setAttribute('style', " +
                            script::literal("font-family: " + font.family + " !important; font-size: 64px !important") +
                            "); }); return ''; })()");
        EXPECT_NE(test::judgeLinks(view), "");
    }
}

// What an edition's colours may do to a link: its letters in the page's
// ground colour, transparent or of no alpha, a ground of the link's own in
// the program's own text colour, and a block of no height that draws the
// link over the next verses in the ground colour, with a background of its
// own that its 0 px box never paints.
struct Paint {
    std::string what;
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> rules;
};

// The page's ground in the table.
constexpr std::string_view kGround = "#f0f0f0";

std::vector<Paint> hostilePaints() {
    const std::string ground(kGround);
    const std::vector<std::pair<std::string, std::string>> onLink = {{"color", ground}};
    std::vector<Paint> paints = {
        {"the ground colour", {{"a.web-link", onLink}, {"a.web-link span", onLink}, {"span.add", onLink}}},
        {"transparent", {{"a.web-link", {{"color", "transparent"}}}, {"span.add", {{"color", "transparent"}}}}},
        {"zero alpha rgba", {{"a.web-link", {{"color", "rgba(0, 0, 0, 0)"}}}, {"div.pmr", {{"color", "rgba(0, 0, 0, 0)"}}}}},
        {"zero alpha hex", {{"a.web-link span", {{"color", "#00000000"}}}, {"span.add", {{"color", "#0000"}}}}},
        {"zero alpha hsla", {{"a.web-link", {{"color", "hsla(120, 50%, 50%, 0)"}}}, {"div.p", {{"color", "hsla(0, 0%, 0%, 0)"}}}}},
        {"a ground of the program's text colour",
         {{"a.web-link", {{"background-color", "#0b3d91"}, {"text-shadow", "0 0 4px " + ground}}},
          {"a.web-link span", {{"background", "#0b3d91"}}}}},
        {"a 0 px block with its own background",
         {{"div.pmr",
           {{"color", ground}, {"background-color", "#202020"}, {"height", "0"}, {"position", "relative"}, {"top", "1em"}}},
          {"span.add", {{"color", "inherit"}}}}},
        {"a hidden block", {{"div.pmr", {{"visibility", "hidden"}, {"color", ground}}}}},
    };
    for (Paint& paint : paints) {
        paint.rules.push_back({"body", {{"background-color", ground}, {"color", "#000000"}}});
    }
    return paints;
}

// The table: on the chapter page and on the e-book's page (with the book's
// own style sheet), under each of those paints a link shows every letter to
// the reader, on the page's ground and laid over other verses alike, and
// stays at its words.
TEST_F(DrawnLinksInWebView, aLinkShowsInTheProgramsColoursWhateverTheEditionPaints) {
    const std::string usfm = "\\id JHN\n\\c 1\n\\p\n\\v 1 " + std::string(kWords) +
                             "\n\\pmr \\add [the hidden words](https://example.org/0)\\add*\n\\p\n\\v 2 " +
                             std::string(kWords) + std::string(kWords) + "\n\\p [Links](https://example.org/1) " +
                             std::string(kWords) + "\n";
    for (const Paint& paint : hostilePaints()) {
        SCOPED_TRACE(paint.what);
        std::string styles;
        for (const auto& [selector, declarations] : paint.rules) {
            styles += styleRule(selector, declarations);
        }
        writeEdition(configOf(styles, {}), usfm);
        const std::string chapter = chapterPage();
        const std::string epub = epubPage();
        const std::pair<std::string, std::filesystem::path> pages[] = {{chapter, folder.path()},
                                                                       {epub, bookFolder.path() / "OEBPS"}};
        for (const auto& [page, base] : pages) {
            SCOPED_TRACE(base.string());
            ASSERT_TRUE(test::loadPage(view, page, base));
            EXPECT_EQ(test::judgeLinkInk(view, *view.widget()), "");
            EXPECT_EQ(test::judgeLinks(view), "");
        }
    }
}

// The judge sees a link whose letters show nothing: the ground colour,
// transparent or no alpha set in the link's own style attributes, which
// outweigh what the page draws links with.
TEST_F(DrawnLinksInWebView, theJudgeSeesALinkThatShowsNothing) {
    writeEdition(configOf(styleRule("body", {{"background-color", std::string(kGround)}}), {}),
                 "\\id JHN\n\\c 1\n\\p\n\\v 1 " + std::string(kWords) + " [Links](https://example.org/0) " +
                     std::string(kWords) + "\n");
    const std::string page = chapterPage();
    for (const std::string_view style :
         {"color: #f0f0f0 !important; -webkit-text-fill-color: #f0f0f0 !important; background: #f0f0f0 !important",
          "-webkit-text-fill-color: transparent !important; background: transparent !important",
          "color: rgba(0, 0, 0, 0) !important; -webkit-text-fill-color: currentcolor !important"}) {
        SCOPED_TRACE(style);
        ASSERT_TRUE(test::loadPage(view, page, folder.path()));
        ASSERT_EQ(test::judgeLinkInk(view, *view.widget()), "");
        runScript(view, "(function () { document.querySelectorAll('a.web-link, a.web-link *').forEach(function (e) { "
                        "e.setAttribute('style', " + script::literal(std::string(style)) + "); }); return ''; })()");
        EXPECT_NE(test::judgeLinkInk(view, *view.widget()), "");
    }
}

// The first letter of a block shows as the edition styles it (a drop cap
// three lines tall) where no link opens the block, on the chapter page and
// on the e-book's page; where a link opens it, the link's words are as the
// program draws them.
TEST_F(DrawnLinksInWebView, aDropCapShowsWhereNoLinkOpensTheBlock) {
    const std::string styles =
        styleRule("div.p::first-letter", {{"font-size", "3em"}, {"float", "left"}, {"color", "red"}});
    writeEdition(configOf(styles, {}), "\\id JHN\n\\c 1\n\\p\n\\v 1 " + std::string(kWords) +
                                            "\n\\p Drop caps open this paragraph. " + std::string(kWords) +
                                            "\n\\p [Links open](https://example.org/0) this one. " +
                                            std::string(kWords) + "\n");
    // The heights of the first two characters of the text that starts so.
    const std::string heights = R"((function () {
      function firstCharacters(start) {
        var walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
        while (walker.nextNode()) {
          var node = walker.currentNode;
          if (node.data.indexOf(start) !== 0) { continue; }
          return [0, 1].map(function (i) {
            var range = document.createRange();
            range.setStart(node, i);
            range.setEnd(node, i + 1);
            return Math.round(range.getBoundingClientRect().height);
          }).join(' ');
        }
        return '';
      }
      var drop = firstCharacters('Drop caps'), link = firstCharacters('Links ');
      return drop && link ? drop + ' ' + link : '';
    })())";
    const std::string chapter = chapterPage();
    const std::string epub = epubPage();
    const std::pair<std::string, std::filesystem::path> pages[] = {{chapter, folder.path()},
                                                                   {epub, bookFolder.path() / "OEBPS"}};
    for (const auto& [page, base] : pages) {
        SCOPED_TRACE(base.string());
        ASSERT_TRUE(test::loadPage(view, page, base));
        ASSERT_TRUE(test::waitForLayout(view));
        const std::string answer = runScript(view, heights).value;
        ASSERT_FALSE(answer.empty()) << "the page lacks the paragraphs' words";
        std::vector<int> sizes;
        std::size_t at = 0;
        while (at < answer.size()) {
            std::size_t end = answer.find(' ', at);
            end = end == std::string::npos ? answer.size() : end;
            sizes.push_back(std::stoi(answer.substr(at, end - at)));
            at = end + 1;
        }
        ASSERT_EQ(sizes.size(), 4U) << answer;
        // The drop cap, as tall as three of the letters after it.
        EXPECT_GE(sizes[0], 2 * sizes[1]) << answer;
        // A link's first letter is as tall as its others.
        EXPECT_EQ(sizes[2], sizes[3]) << answer;
        EXPECT_EQ(test::judgeLinks(view), "");
    }
}

} // namespace
} // namespace vellumry::platform
