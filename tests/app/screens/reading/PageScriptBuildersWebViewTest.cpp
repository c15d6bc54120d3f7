// Every script the application builds for its pages, run on the real web
// engine with ids, selectors and declarations that hold quotes, backslashes,
// line ends of both kinds and "</script>": each script runs without an
// error, treats the text as data (it finds the element of exactly that id,
// adds the rule of exactly that selector), and nothing else runs.
#include "QtTestLoop.h"
#include "app/platform/qt/PageProfile.h"
#include "app/platform/qt/QtMainLoop.h"
#include "app/platform/qt/QtWebView.h"
#include "app/services/PageScripts.h"
#include "common/utils/Log.h"
#include "common/config/style/StyleAllowList.h"
#include "common/writer/ScriptLiteral.h"
#include "platform/scripture/AISAppLibraryIOS.h"
#include "platform/scripture/AISDisplayWriterIOS.h"
#include "scripture/annotations/ALSAnnotations.h"
#include "scripture/annotations/ALSAnnotationsDisplayWriter.h"
#include "support/TestData.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vellumry::services {
namespace {

struct HostileText {
    const char* what;
    std::string text;
};

// Each would end the string or the script it was pasted into, or the
// script element around it; one also tries to run its own code.
const HostileText kHostileTexts[] = {
    {"apostrophe", "it's"},
    {"quotation marks", "say \"so\""},
    {"backslashes", "a\\b\\'c\\"},
    {"line break", "a\nb"},
    {"line separator", "a\xE2\x80\xA8"
                       "b"},
    {"script end", "</script><script>document.documentElement.setAttribute('data-hostile', 'id')</script>"},
    {"all of them", "x'); document.documentElement.setAttribute('data-hostile', 'id'); ('\"\\\n\xE2\x80\xA8</script>"},
};

class PageScriptBuildersInWebView : public ::testing::Test {
protected:
    PageScriptBuildersInWebView() {
        view.widget()->resize(600, 400);
        view.widget()->show();
    }

    ~PageScriptBuildersInWebView() override {
        for (const std::string& line : capture.lines()) {
            if (line.starts_with("JS Error")) {
                ADD_FAILURE() << "a script failed: " << line;
            }
        }
    }

    // A chapter page's scripts, with a style sheet of its own first.
    bool loadChapterPage() {
        AISAppLibraryIOS library("");
        AISDisplayWriterIOS writer(library, ALCExportType::APP);
        std::string page = "<html><head><meta charset=\"utf-8\" />\n<style>p { margin: 0 }</style>\n";
        writer.writeJavaScript(page, nullptr, nullptr, nullptr);
        page += "</head>\n<body>\n<script>\n";
        writer.writeJavaScriptToAddClickTextListeners(page);
        page += "</script>\n</body></html>\n";
        return test::loadPage(view, page, test::dataPath(""));
    }

    // Runs a script of the application's; it must not fail.
    std::string runBuilt(const std::string& script) {
        const platform::WebView::ScriptResult result = test::runScript(view, script);
        EXPECT_TRUE(result.ok) << script << "\n" << result.error;
        return result.value;
    }

    // Runs a script of the test's own.
    std::string run(const std::string& script) { return test::runScript(view, script).value; }

    // A call of the function with the text as its one argument.
    std::string call(const std::string& function, const std::string& text) {
        return run("(" + function + ")(" + script::literal(text) + ")");
    }

    void expectNothingElseRan() { EXPECT_EQ(run("document.documentElement.getAttribute('data-hostile')"), ""); }

    log::Capture capture;
    platform::QtMainLoop loop;
    platform::PageProfile profile;
    platform::QtWebView view{loop, profile};
};

TEST_F(PageScriptBuildersInWebView, verseScriptsFindTheElementOfExactlyThatId) {
    ASSERT_TRUE(loadChapterPage());
    for (const HostileText& hostile : kHostileTexts) {
        SCOPED_TRACE(hostile.what);
        const std::string& id = hostile.text;
        // The verse far down the page, out of view, with its bookmark place.
        call("function (id) { document.body.innerHTML = ''; var verse = document.createElement('div');"
             " verse.id = id; verse.className = 'txs seltxt'; verse.style.marginTop = '3000px';"
             " verse.textContent = 'verse'; document.body.appendChild(verse);"
             " var marks = document.createElement('span'); marks.id = 'bookmarks' + id;"
             " document.body.appendChild(marks); }",
             id);
        const auto hasClass = [this, &id](const std::string& name) {
            return call("function (id) { return String(document.getElementById(id).classList.contains(" +
                            script::literal(name) + ")); }",
                        id) == "true";
        };

        EXPECT_EQ(runBuilt(locateElementScript(id)),
                  call("function (id) { return String(document.getElementById(id).offsetTop); }", id));
        EXPECT_NE(call("function (id) { return String(document.getElementById(id).offsetTop); }", id), "0");

        runBuilt(colorElementScript(id, "rgb(1, 2, 3)"));
        EXPECT_EQ(call("function (id) { return document.getElementById(id).style.backgroundColor; }", id),
                  "rgb(1, 2, 3)");
        // A colour that is no colour is a value the page ignores.
        runBuilt(colorElementScript(id, id));
        EXPECT_EQ(call("function (id) { return document.getElementById(id).style.backgroundColor; }", id),
                  "rgb(1, 2, 3)");
        runBuilt(fadeElementScript(id, "[255,255,0]", "[16,32,48]"));

        runBuilt(markSelectedScript(id, true));
        EXPECT_TRUE(hasClass("selected"));
        runBuilt(markSelectedScript(id, false));
        EXPECT_FALSE(hasClass("selected"));
        runBuilt(markSelectedScript(id, true));
        runBuilt(deselectElementsScript(id));
        EXPECT_FALSE(hasClass("selected"));

        runBuilt(highlightElementsScript(id, 4));
        EXPECT_TRUE(hasClass("hlp4"));
        runBuilt(removeHighlightingScript(id));
        EXPECT_FALSE(hasClass("hlp4"));
        EXPECT_TRUE(hasClass("seltxt"));

        runBuilt(addBookmarkScript(id, 7));
        EXPECT_EQ(call("function (id) { var marks = document.getElementById('bookmarks' + id);"
                       " return marks.children.length + ' ' + marks.firstChild.id; }",
                       id),
                  "1 bookmark7");

        // Marked as not saved, the verse and its bookmarks alone; then
        // marked no more.
        runBuilt(markUnsavedScript({id, "elsewhere"}));
        EXPECT_TRUE(hasClass("unsaved"));
        EXPECT_EQ(call("function (id) { var marked = document.querySelectorAll('.unsaved'); return marked.length + ' '"
                       " + document.getElementById('bookmarks' + id).classList.contains('unsaved'); }",
                       id),
                  "2 true");
        runBuilt(markUnsavedScript({}));
        EXPECT_EQ(run("String(document.querySelectorAll('.unsaved').length)"), "0");
        expectNothingElseRan();
    }
}

TEST_F(PageScriptBuildersInWebView, colourRulesAddExactlyTheSelectorsAndDeclarationsGiven) {
    ASSERT_TRUE(loadChapterPage());
    // Selectors and declarations the engine reads, holding each of the texts.
    const std::vector<StyleRule> rules = {
        {"span[title=\"it's\"]", "color: rgb(1, 2, 3)"},
        {"span[title='say \"so\"']", "font-family: \"it's\", 'say \"so\"'"},
        {"span.a\\:b", "font-family: \"back\\\\slash\""},
        {"span.n,\nspan.m", "color:\nrgb(4, 5, 6)"},
        {"span.a\xE2\x80\xA8z", "content: \"a\xE2\x80\xA8z\""},
        {"span[title=\"</script><script>document.documentElement.setAttribute('data-hostile', 'rule')</script>\"]",
         "content: \"</script><script>document.documentElement.setAttribute('data-hostile', 'value')</script>\""},
        // Text written to end the script's own and run code: no selector, so
        // the engine leaves it out and goes on.
        {"span.x', 'color: blue'); document.documentElement.setAttribute('data-hostile', 'name'); "
         "ss.addRule('span.y",
         "color: blue"},
        {"body", "background-color: #102030"},
    };
    const std::string pageRules = run("String(document.styleSheets[0].cssRules.length)");
    runBuilt(changeColorsScript(rules, ""));

    // The same rules, added by the test to a sheet of its own: each rule of
    // the theme's sheet reads exactly as the one made of the given texts.
    std::string expected = "(function () { var sheet = new CSSStyleSheet(); var rules = [";
    for (const StyleRule& rule : rules) {
        expected += "[" + script::literal(rule.selector) + ", " + script::literal(rule.declaration) + "],";
    }
    expected +=
        "]; rules.forEach(function (r) { try { sheet.insertRule(r[0] + ' { ' + r[1] + ' }', "
        "sheet.cssRules.length); } catch (e) {} });"
        " return Array.prototype.map.call(sheet.cssRules, function (r) { return r.cssText; }).join('\\n'); })()";
    const std::string themeRules = "Array.prototype.map.call(document.adoptedStyleSheets.filter(function (s) { return s.themeRules; })[0].cssRules,"
                                   " function (r) { return r.cssText; }).join('\\n')";
    const std::string added = run(themeRules);
    EXPECT_EQ(added, run(expected));
    EXPECT_EQ(std::count(added.begin(), added.end(), '\n'), 6) << added; // seven rules, one left out
    EXPECT_EQ(run("getComputedStyle(document.body).backgroundColor"), "rgb(16, 32, 48)");
    // The page's own style sheet is left as it was.
    EXPECT_EQ(run("String(document.styleSheets[0].cssRules.length)"), pageRules);
    expectNothingElseRan();
}

// A theme chosen later takes the place of the one before: nothing of the
// earlier theme's rules stays, a sheet the page took for something else
// stays, and what the read-along colours takes the new read-along colour,
// however that colour is written.
TEST_F(PageScriptBuildersInWebView, colourRulesOfALaterThemeReplaceTheEarlierOnes) {
    ASSERT_TRUE(loadChapterPage());
    run("document.body.innerHTML = '<div id=\"3\" style=\"background-color: rgb(255, 255, 153)\">read</div>"
        "<div id=\"4\">not read</div>'");
    run("var other = new CSSStyleSheet(); other.replaceSync('div + div { text-decoration: underline; }');"
        " document.adoptedStyleSheets = [other];");
    runBuilt(changeColorsScript({{"body", "background-color: #102030"}, {"div", "color: #010203"}}, "#404040"));
    EXPECT_EQ(run("document.getElementById('3').style.backgroundColor"), "rgb(64, 64, 64)");
    EXPECT_EQ(run("getComputedStyle(document.body).backgroundColor"), "rgb(16, 32, 48)");
    runBuilt(changeColorsScript({{"div", "color: #040506"}}, "#FFFF99"));
    EXPECT_EQ(run("String(document.adoptedStyleSheets.length)"), "2");
    EXPECT_EQ(run("String(document.adoptedStyleSheets[0] === other)"), "true");
    EXPECT_EQ(run("getComputedStyle(document.getElementById('4')).textDecorationLine"), "underline");
    EXPECT_EQ(run("getComputedStyle(document.body).backgroundColor"), "rgba(0, 0, 0, 0)");
    EXPECT_EQ(run("getComputedStyle(document.getElementById('4')).color"), "rgb(4, 5, 6)");
    EXPECT_EQ(run("document.getElementById('3').style.backgroundColor"), "rgb(255, 255, 153)");
    EXPECT_EQ(run("document.getElementById('4').style.backgroundColor"), "");
    for (const HostileText& hostile : kHostileTexts) {
        SCOPED_TRACE(hostile.what);
        runBuilt(changeColorsScript({}, hostile.text));
        EXPECT_EQ(run("document.getElementById('3').style.backgroundColor"), "rgb(255, 255, 153)");
        expectNothingElseRan();
    }
    // No read-along colour leaves the read-along as it is.
    runBuilt(changeColorsScript({}, ""));
    EXPECT_EQ(run("document.getElementById('3').style.backgroundColor"), "rgb(255, 255, 153)");
}

// A pane left empty has no style sheet of its own; it takes the theme's.
TEST_F(PageScriptBuildersInWebView, colourRulesReachAPageWithoutAStyleSheet) {
    ASSERT_TRUE(test::loadPage(view, "<html><body></body></html>", test::dataPath("")));
    runBuilt(changeColorsScript({{"body", "background-color: #102030"}}, ""));
    EXPECT_EQ(run("String(document.styleSheets.length)"), "0");
    EXPECT_EQ(run("getComputedStyle(document.body).backgroundColor"), "rgb(16, 32, 48)");
}

TEST_F(PageScriptBuildersInWebView, fontSizeScriptSetsTheSize) {
    ASSERT_TRUE(loadChapterPage());
    runBuilt(changeFontSizeScript(23));
    EXPECT_EQ(run("document.body.style.fontSize"), "23px");
}

// The words of the links the page draws follow the reader's text size,
// within the program's bounds, whatever the page's own rules say.
TEST_F(PageScriptBuildersInWebView, linkFontSizeScriptSizesTheDrawnLinksWords) {
    const std::string page = "<html><head><style>a.web-link, a.web-link span { font-size: 200px !important; }\n" +
                             css::linkContentRules("17px", true) +
                             "</style></head><body><p>Text <a href=\"https://example.org/\" class=\"web-link\" "
                             "dir=\"ltr\"><span>the </span><span>site</span></a>.</p></body></html>";
    ASSERT_TRUE(test::loadPage(view, page, test::dataPath("")));
    const std::string wordSize = "getComputedStyle(document.querySelector('a.web-link span')).fontSize";
    EXPECT_EQ(run(wordSize), "17px");
    const std::pair<int32_t, std::string> cases[] = {{23, "23px"}, {300, "64px"}, {2, "8px"}};
    for (const auto& [size, shown] : cases) {
        SCOPED_TRACE(size);
        runBuilt(changeLinkFontSizeScript(size));
        EXPECT_EQ(run(wordSize), shown);
    }
}

// A change of colour theme paints the drawn links in the program's colours
// of the new theme, their words and selection too, whatever the page's own
// rules and the theme's rules of the edition say.
TEST_F(PageScriptBuildersInWebView, linkPaintScriptPaintsTheDrawnLinksInTheThemesColours) {
    const std::string page = "<html><head><style>a.web-link, a.web-link span, a.web-link::selection { color: "
                             "transparent !important; background: #f0f0f0 !important; }\n" +
                             css::linkContentRules("17px", true) +
                             "</style></head><body><p>Text <a href=\"https://example.org/\" class=\"web-link\" "
                             "dir=\"ltr\"><span>the </span><span>site</span></a>.</p></body></html>";
    ASSERT_TRUE(test::loadPage(view, page, test::dataPath("")));
    const std::string paint = "(function () { var s = getComputedStyle(document.querySelector('a.web-link span'));"
                              " var t = getComputedStyle(document.querySelector('a.web-link span'), '::selection');"
                              " return s.color + ' on ' + s.backgroundColor + ', selected ' + t.color + ' on ' +"
                              " t.backgroundColor; })()";
    EXPECT_EQ(run(paint), "rgb(11, 61, 145) on rgb(240, 240, 240), selected rgb(240, 240, 240) on rgb(11, 61, 145)");
    runBuilt(changeColorsScript({{"a.web-link", "color: transparent !important"},
                                 {"a.web-link span", "background-color: #000000 !important"}},
                                ""));
    runBuilt(changeLinkPaintScript("Dark"));
    EXPECT_EQ(run(paint), "rgb(158, 203, 255) on rgb(0, 0, 0), selected rgb(0, 0, 0) on rgb(158, 203, 255)");
    runBuilt(changeLinkPaintScript("Sepia"));
    EXPECT_EQ(run(paint), "rgb(59, 36, 16) on rgb(233, 216, 186), selected rgb(233, 216, 186) on rgb(59, 36, 16)");
}

TEST_F(PageScriptBuildersInWebView, theAnnotationListHidesTheEntryOfExactlyThatId) {
    AISAppLibraryIOS library("");
    ALSAnnotationsDisplayWriter writer(library);
    ASSERT_TRUE(test::loadPage(view, writer.getHtmlForAnnotations(ALSAnnotations()), test::dataPath("")));
    for (const HostileText& hostile : kHostileTexts) {
        SCOPED_TRACE(hostile.what);
        call("function (id) { document.body.innerHTML = ''; var entry = document.createElement('div');"
             " entry.id = id; entry.className = 'annotation-item-block'; document.body.appendChild(entry); }",
             hostile.text);
        runBuilt(hideAnnotationScript(hostile.text));
        EXPECT_EQ(call("function (id) { return document.getElementById(id).className; }", hostile.text),
                  "annotation-item-block hidden");
        EXPECT_EQ(run("document.documentElement.getAttribute('data-hostile')"), "");
    }
}

} // namespace
} // namespace vellumry::services
