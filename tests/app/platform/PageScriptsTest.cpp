// The scripts that chapter pages carry, run in the real web engine: taps
// reported through the bridge, selection, highlighting, bookmarks, fading
// and the measuring functions. Any script error in a page fails the test.
#include "PageTaps.h"
#include "QtTestLoop.h"
#include "app/platform/ScriptingEngineExports.h"
#include "app/platform/qt/PageProfile.h"
#include "app/platform/qt/QtMainLoop.h"
#include "app/platform/qt/QtWebView.h"
#include "common/utils/ALCDateUtils.h"
#include "common/utils/Log.h"
#include "platform/scripture/AISDisplayWriterIOS.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSSelectedTextItem.h"
#include "support/OpenedSampleEdition.h"
#include "support/TestData.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vellumry::platform {
namespace {

using test::runUntil;

// Records the selection calls of the bridge, and every element bottom.
class SelectionExports final : public ScriptingEngineExports {
public:
    std::vector<std::string> calls;

    void addVersePositionYTopYBottom(const std::string&, const std::string&, const std::string&) override {}
    void addSectionHeadingPositionYTopYBottom(const std::string&, const std::string&, const std::string&) override {}
    void finishedUpdatingVersePositions() override {}
    void returnElementBottom(const std::string& bottom) override { calls.push_back("bottom " + bottom); }
    void addSelectedText(const std::string& id) override { calls.push_back("select " + id); }
    void removeSelectedText(const std::string& id) override { calls.push_back("deselect " + id); }
};

// A page with the application's head scripts and, at the end of its body,
// the click-text script, around the body given.
std::string pageWithScripts(const std::string& body) {
    AISAppLibraryIOS library("");
    AISDisplayWriterIOS writer(library, ALCExportType::APP);
    std::string page = "<html><head><meta charset=\"utf-8\" />\n";
    writer.writeJavaScript(page, nullptr, nullptr, nullptr);
    page += "</head>\n<body style=\"margin: 0\">\n" + body + "\n<script>\n";
    writer.writeJavaScriptToAddClickTextListeners(page);
    page += "</script>\n</body></html>\n";
    return page;
}

// Sections of verses 3 to 7 as the page writer marks them: a verse, its
// phrases with letters, continuation parts with "+", a range and a link.
constexpr const char* kSections =
    R"(<div id="3" class="txs seltxt"><span>For God so loved</span> <a href="F-0">a</a></div>)"
    R"(<div id="3b" class="txs seltxt">the second phrase</div>)"
    R"(<div id="3-5a+2" class="txs seltxt">a range continued</div>)"
    R"(<div id="7" class="txs seltxt">seven</div><div id="7+1" class="txs seltxt">seven on</div>)"
    R"(<div id="7a" class="txs seltxt">seven a</div><div id="7a+1" class="txs seltxt">seven a on</div>)"
    R"(<div id="7b" class="txs seltxt">seven b</div><div id="7d" class="txs seltxt">seven d</div>)"
    R"(<div id="9a" class="txs seltxt">nine a</div>)"
    R"(<div id="heading" class="s">not selectable</div>)";

class PageScriptsTest : public testing::Test {
protected:
    PageScriptsTest() {
        view.widget()->resize(800, 800);
        view.widget()->show();
        view.setScriptingEngine(&exports);
        view.setNavigationHandler([this](const std::string& address) { navigations.push_back(address); });
    }

    ~PageScriptsTest() override {
        for (const std::string& line : capture.lines()) {
            if (line.find("JS Error") != std::string::npos) {
                ADD_FAILURE() << "script error in the page: " << line;
            }
        }
    }

    bool load(const std::string& html) { return test::loadPage(view, html, VELLUMRY_SAMPLE_ASSETS); }

    std::string run(const std::string& script) {
        const WebView::ScriptResult result = test::runScript(view, script);
        EXPECT_TRUE(result.ok) << script << ": " << result.error;
        return result.value;
    }

    std::string classOf(const std::string& id) { return run("document.getElementById('" + id + "').className"); }

    // Waits for the page's pending bridge calls.
    void settle() {
        run("0");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    log::Capture capture;
    QtMainLoop loop;
    PageProfile profile;
    QtWebView view{loop, profile};
    SelectionExports exports;
    std::vector<std::string> navigations;
};

TEST_F(PageScriptsTest, tapsReportTheSectionWithoutSuffixesAndLinksAreLeftToTheLink) {
    ASSERT_TRUE(load(pageWithScripts(kSections)));
    struct Case {
        const char* before; // a script that runs before the tap
        const char* tapped; // what the reader taps
        std::vector<std::string> calls;
        std::vector<std::string> navigations;
    };
    const Case cases[] = {
        {"", "[id='3']", {"select 3"}, {}},
        {"", "[id='3'] span", {"select 3"}, {}}, // text inside it
        {"", "[id='3b']", {"select 3"}, {}},
        {"", "[id='3-5a+2']", {"select 3-5"}, {}},
        {"", "a[href='F-0']", {}, {"vellumry://edition/F-0"}},
        {"", "#heading", {}, {}},
        // Once the screen has marked the verse, a second tap removes it.
        {"selectElements('3')", "[id='3']", {"deselect 3"}, {}},
        {"", "[id='3b']", {"select 3"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapped);
        exports.calls.clear();
        navigations.clear();
        run(std::string(c.before) + ";");
        ASSERT_TRUE(test::tapElement(view, c.tapped));
        if (!c.navigations.empty()) {
            ASSERT_TRUE(runUntil([this] { return !navigations.empty(); }));
        } else {
            ASSERT_TRUE(runUntil([this, &c] { return exports.calls.size() >= c.calls.size(); }));
        }
        settle();
        EXPECT_EQ(exports.calls, c.calls);
        EXPECT_EQ(navigations, c.navigations);
    }
    // The handler itself changes no class.
    EXPECT_EQ(classOf("3"), "selected txs seltxt");
    EXPECT_EQ(classOf("3b"), "txs seltxt");
}

TEST_F(PageScriptsTest, clickBetweenInlineVersesSelectsTheVerseOnWhoseLineItFell) {
    // Two verses inline in one paragraph with generous line spacing, so
    // that there is room between the lines and after the short last line.
    ASSERT_TRUE(load(pageWithScripts(
        R"(<div id="p" style="width: 300px; line-height: 40px; font-size: 16px">)"
        R"(<div id="4" class="txs seltxt" style="display: inline">Four four four four four four four four four</div> )"
        R"(<div id="5" class="txs seltxt" style="display: inline">Five</div></div>)")));
    // Clicks at a point: the target is whatever element is there.
    const auto clickAt = [this](const std::string& x, const std::string& y) {
        exports.calls.clear();
        run("(function () { var x = " + x + ", y = " + y + "; var target = document.elementFromPoint(x, y);"
            " target.dispatchEvent(new MouseEvent('click', {bubbles: true, clientX: x, clientY: y})); })()");
        settle();
        return exports.calls;
    };
    const std::string four = "document.getElementById('4').getClientRects()";
    const std::string five = "document.getElementById('5').getClientRects()[0]";
    // Between two lines of verse 4 (the leading above its second line).
    EXPECT_EQ(clickAt(four + "[0].left + 5", four + "[1].top - 8"), std::vector<std::string>{"select 4"});
    // On verse 5's line, to the right of its text.
    EXPECT_EQ(clickAt(five + ".right + 40", five + ".top + 5"), std::vector<std::string>{"select 5"});
    // On verse 4 itself, as before.
    EXPECT_EQ(clickAt(four + "[0].left + 5", four + "[0].top + 5"), std::vector<std::string>{"select 4"});
    // Far below every line: nothing.
    EXPECT_EQ(clickAt("10", "700"), std::vector<std::string>{});
}

TEST_F(PageScriptsTest, highlightingMarksEveryPartAndStopsAtTheFirstMissingLetter) {
    ASSERT_TRUE(load(pageWithScripts(kSections)));
    run("highlightElements('7', 3)");
    struct Case {
        const char* id;
        const char* highlighted;
        const char* removed;
    };
    const Case cases[] = {
        {"7", "hlp3 txs seltxt", " txs seltxt"},  {"7+1", "hlp3 txs seltxt", " txs seltxt"},
        {"7a", "hlp3 txs seltxt", " txs seltxt"}, {"7a+1", "hlp3 txs seltxt", " txs seltxt"},
        {"7b", "hlp3 txs seltxt", " txs seltxt"}, {"7d", "txs seltxt", "txs seltxt"}, // after missing 7c
        {"3", "txs seltxt", "txs seltxt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(classOf(c.id), c.highlighted) << c.id;
    }
    run("removeHighlightingFromElements('7')");
    for (const Case& c : cases) {
        EXPECT_EQ(classOf(c.id), c.removed) << c.id;
    }

    // A missing first element still lets its lettered parts be marked.
    run("highlightElements('9', 0)");
    EXPECT_EQ(classOf("9a"), "hlp0 txs seltxt");
    // Selecting twice leaves one mark; deselecting all removes it.
    run("selectElements('7'); selectElements('7')");
    EXPECT_EQ(classOf("7b"), "selected  txs seltxt");
    run("deselectAllElements()");
    EXPECT_EQ(run("document.querySelectorAll('div[class*=selected]').length"), "0");
}

TEST_F(PageScriptsTest, idSuffixesAreRemovedUpToTheVerseNumber) {
    ASSERT_TRUE(load(pageWithScripts("")));
    const std::pair<const char*, const char*> cases[] = {
        {"12b", "12"},  {"3-5a+2", "3-5"}, {"3+1", "3"},       {"12", "12"},
        {"3-5", "3-5"}, {"s1", "s1"},      {"title", "title"}, {"7_2", "7"},
    };
    for (const auto& [id, stripped] : cases) {
        EXPECT_EQ(run(std::string("removeIdSuffixes('") + id + "')"), stripped) << id;
    }
}

TEST_F(PageScriptsTest, fadeReachesItsFinalColourAfterItsSteps) {
    ASSERT_TRUE(load(pageWithScripts(kSections)));
    // The timer is driven by hand: each call is one step.
    run("var ticks = []; var stopped = 0;"
        "window.setInterval = function (step, ms) { ticks.push(step); return 1; };"
        "window.clearInterval = function () { stopped++; };"
        "fade(document.getElementById('7'), [255, 255, 0], [255, 255, 255], 'rgb(1, 2, 3)', 3000)");
    EXPECT_EQ(run("ticks.length"), "1");
    run("ticks[0]()");
    EXPECT_EQ(run("document.getElementById('7').style.backgroundColor"), "rgb(255, 255, 4)");
    run("for (var n = 1; n < 59; n++) { ticks[0](); }");
    EXPECT_EQ(run("stopped"), "0");
    EXPECT_EQ(run("document.getElementById('7').style.backgroundColor"), "rgb(255, 255, 250)");
    run("ticks[0]()");
    EXPECT_EQ(run("stopped"), "1");
    EXPECT_EQ(run("document.getElementById('7').style.backgroundColor"), "rgb(1, 2, 3)");
}

TEST_F(PageScriptsTest, measuringFunctionsGiveTheVisibleBandAndPositions) {
    ASSERT_TRUE(load(pageWithScripts(R"(<div style="height: 100px">top</div>)"
                                     R"(<div id="near" style="height: 50px">near</div>)"
                                     R"(<div style="height: 1500px">long</div>)"
                                     R"(<div id="far" style="height: 10px">far</div>)"
                                     R"(<div style="height: 200px">end</div>)")));
    EXPECT_EQ(run("viewPortHeight()"), "720");
    EXPECT_EQ(run("posYBottom(document.getElementById('near'))"), "150");
    EXPECT_EQ(run("posYBottom(document.getElementById('far'))"), "1660");
    EXPECT_EQ(run("calcScrollY()"), "0");
    const std::string height = run("calcScrollHeight()");
    EXPECT_GE(std::stoi(height), 1860);
    EXPECT_EQ(height, run("document.documentElement.scrollHeight"));

    exports.calls.clear();
    EXPECT_EQ(run("checkvisible(document.getElementById('near'))"), "true");
    EXPECT_EQ(run("checkvisible(document.getElementById('far'))"), "false");
    ASSERT_TRUE(runUntil([this] { return exports.calls.size() == 2; }));
    EXPECT_EQ(exports.calls, (std::vector<std::string>{"bottom 150", "bottom 1660"}));

    // Scrolled so that the far section's bottom lies inside the band.
    run("window.scrollTo(0, 1000)");
    ASSERT_TRUE(runUntil([this] { return run("calcScrollY()") == "1000"; }));
    EXPECT_EQ(run("checkvisible(document.getElementById('near'))"), "false");
    EXPECT_EQ(run("checkvisible(document.getElementById('far'))"), "true");
}

// John 3 of the sample edition as the application writes it, with a
// bookmark on verse 16 when asked.
std::string sampleJohn3(bool withBookmark) {
    vellumry::test::OpenedSampleEdition sample(VELLUMRY_SAMPLE_ASSETS);
    if (!sample.edition) {
        return {};
    }
    sample.factory.loadBookIfNotAlready(sample.collection, sample.john);
    if (withBookmark) {
        sample.john->getChapter(3)->addBookmark(ALSSelectedTextItem("16"), std::nullopt, ALCDateUtils::Date{});
    }
    AISDisplayWriterIOS writer(*sample.library, ALCExportType::APP);
    return sample.factory.getChapter(writer, sample.john, 3, sample.collection);
}

TEST_F(PageScriptsTest, chapterPageReportsTapsAndABookmarkAddedByScriptEqualsAWrittenOne) {
    ASSERT_TRUE(load(sampleJohn3(true)));
    const std::string written = run("document.getElementById('bookmark0').outerHTML");
    ASSERT_FALSE(written.empty());

    ASSERT_TRUE(load(sampleJohn3(false)));
    EXPECT_EQ(run("document.getElementById('bookmark0')"), "");
    run("addBookmark('16', 0)");
    EXPECT_EQ(run("document.getElementById('bookmark0').outerHTML"), written);
    EXPECT_EQ(run("document.getElementById('bookmark0').parentNode.id"), "bookmarks16");
    run("removeBookmark(0)");
    EXPECT_EQ(run("document.getElementById('bookmark0')"), "");

    exports.calls.clear();
    run("document.getElementById('3').click()");
    ASSERT_TRUE(runUntil([this] { return !exports.calls.empty(); }));
    EXPECT_EQ(exports.calls, std::vector<std::string>{"select 3"});
}

} // namespace
} // namespace vellumry::platform
