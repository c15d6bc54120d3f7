// The program's window over an edition whose style names and colours are
// written to break out of the colour theme's script, on the real web engine,
// in two panes: no page (the one shown and the ones made ahead of a turn, in
// either pane) runs any of it, every page still takes the theme's rules, and
// a click on a page opens nothing.
#include "FakePlatform.h"
#include "QtTestLoop.h"
#include "WindowRig.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/WebView.h"
#include "app/screens/reading/PagePanes.h"
#include "app/screens/reading/PageViewController.h"
#include "app/screens/reading/ReadingPaging.h"
#include "app/screens/reading/ReadingPlace.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "common/utils/Log.h"
#include "common/writer/ScriptLiteral.h"
#include "reading/EditionMarkupInPage.h"
#include "reading/WebViewClicks.h"
#include "support/TestData.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vellumry::shell::testing {
namespace {

using model::Constants;
using reading::ScripturePageViewController;
using test::runUntil;

std::string run(platform::WebView& pane, const std::string& script) {
    return test::runScript(pane, script).value;
}

// Lets what the page started run out: its timers that were due, and what it
// handed to the program meanwhile.
void settle(platform::WebView& pane) {
    run(pane, "window.settledByTest = false; setTimeout(function () { window.settledByTest = true; }, 200);");
    EXPECT_TRUE(runUntil([&pane] { return run(pane, "window.settledByTest") == "true"; }));
    QCoreApplication::processEvents();
}

int johnsNumber() {
    services::testing::FakePlatform fakes(test::dataPath("editions/hostile"));
    services::AppContext context(fakes.platform());
    EXPECT_TRUE(context.scripture().loadLibrary().isOk());
    return context.scripture().currentBookCollection()->bookIndex("JHN");
}

class HostileEditionWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // John 2 of 3, so that a page is made ahead on either side.
        rig.settings.setInteger(Constants::bookNumberKey, johnsNumber());
        rig.settings.setInteger(Constants::chapterNumberKey, 2);
        rig.settings.setText(Constants::lastLayoutKey, std::string(Constants::layoutTwo));
        rig.settings.setText("splitID1", "C01");
        rig.settings.setText("splitID2", "C02");
        rig.context.setContentsMenuEnabled(false);
        rig.show();
        ASSERT_TRUE(rig.finish());
        ASSERT_TRUE(*rig.pageShown);
        reading = qobject_cast<reading::ScriptureViewController*>(rig.window.currentScreen());
        ASSERT_NE(reading, nullptr);
    }

    // Every pane of the page once both have loaded and taken the theme.
    std::vector<platform::WebView*> loadedPanes(ScripturePageViewController& page) {
        std::vector<platform::WebView*> panes = {page.panes().webView(), page.panes().pane2WebView()};
        for (platform::WebView* pane : panes) {
            EXPECT_NE(pane, nullptr);
            if (pane == nullptr) {
                return {};
            }
            // The theme's sheet comes whole, the pane's background in it.
            EXPECT_TRUE(runUntil([pane] { return run(*pane, kThemeHasBackgroundScript) == "true"; }))
                << "the colour theme never came";
        }
        return panes;
    }

    // Nothing the edition's styles would have run shows in the pane.
    void expectUntouched(platform::WebView& pane, const std::string& which) {
        SCOPED_TRACE(which);
        EXPECT_EQ(run(pane, "document.documentElement.getAttribute('data-hostile')"), "");
        for (const char* sheet : {"document.styleSheets[0]", kThemeSheet}) {
            EXPECT_EQ(run(pane, std::string("Array.prototype.filter.call(") + sheet +
                                    ".cssRules, function (rule) {"
                                    " return /^(span\\.x|span\\.y|body\\.x)$/.test(rule.selectorText); }).length"),
                      "0")
                << sheet;
        }
        EXPECT_EQ(run(pane, "location.href").find("example.org"), std::string::npos);
    }

    std::vector<std::string> hostileLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : capture.lines()) {
            if (line.find("hostile") != std::string::npos && line.find("JS Error") != std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    // The sheet the colour theme gave; the view's own sheets (its scroll
    // bars) stand beside it.
    static constexpr const char* kThemeSheet =
        "document.adoptedStyleSheets.filter(function (s) { return s.themeRules; })[0]";
    // One theme's sheet, whole, the pane's background in it.
    static constexpr const char* kThemeHasBackgroundScript =
        "String(document.adoptedStyleSheets.filter(function (s) { return s.themeRules; }).length === 1"
        " && Array.prototype.some.call(document.adoptedStyleSheets.filter(function (s) { return s.themeRules; })[0]"
        ".cssRules, function (rule) { return rule.selectorText === 'body.verse-by-verse'; }))";

    log::Capture capture;
    WindowRig rig{test::dataPath("editions/hostile")};
    reading::ScriptureViewController* reading = nullptr;
};

TEST_F(HostileEditionWindowTest, noPageRunsTheStylesScriptsAndAClickOpensNothing) {
    reading::PageViewController* pager = reading->pager();
    ASSERT_NE(pager, nullptr);
    ASSERT_TRUE(runUntil([pager] { return pager->pageBefore() != nullptr && pager->pageAfter() != nullptr; }));
    struct Shown {
        const char* which;
        screens::Screen* page;
    };
    const Shown pages[] = {
        {"the page shown", pager->currentPage()},
        {"the page made ahead before it", pager->pageBefore()},
        {"the page made ahead after it", pager->pageAfter()},
    };
    for (const Shown& shown : pages) {
        auto* page = dynamic_cast<ScripturePageViewController*>(shown.page);
        ASSERT_NE(page, nullptr) << shown.which;
        for (platform::WebView* pane : loadedPanes(*page)) {
            expectUntouched(*pane, shown.which);
        }
    }
    // The refusals were logged.
    EXPECT_TRUE(capture.contains("Style refused, its name is no CSS selector: */ ss.addRule("));
    EXPECT_TRUE(capture.contains("Colour refused, it is no plain CSS colour: span.v"));
    EXPECT_TRUE(capture.contains("Colour refused, it is no plain CSS colour: viewer background"));
    EXPECT_TRUE(capture.contains("Colour refused, it is no plain CSS colour: pane 2 background"));

    // A click on either pane of the page shown, and of the page made ahead
    // once the reader has turned to it, opens nothing.
    const auto clickBothPanes = [this](ScripturePageViewController& page) {
        for (const bool pane1 : {true, false}) {
            platform::WebView* pane = pane1 ? page.panes().webView() : page.panes().pane2WebView();
            QWidget* widget = pane1 ? page.panes().webViewWidget() : page.panes().pane2WebViewWidget();
            ASSERT_TRUE(test::clickElement(*widget, *pane, "body"));
            settle(*pane);
            expectUntouched(*pane, pane1 ? "pane 1 after a click" : "pane 2 after a click");
        }
    };
    clickBothPanes(*reading->currentPage());
    ASSERT_TRUE(reading->paging().turnToNextChapter());
    ASSERT_TRUE(
        runUntil([this] { return reading->currentPage() != nullptr && reading->currentPage()->chapterNumber() == 3; }));
    ScripturePageViewController& next = *reading->currentPage();
    for (platform::WebView* pane : loadedPanes(next)) {
        expectUntouched(*pane, "the page turned to");
    }
    clickBothPanes(next);
    EXPECT_EQ(rig.rest.urlOpener.opened, std::vector<std::string>{});
    EXPECT_EQ(hostileLines(), std::vector<std::string>{});
}

// The edition's contents menu, whose tiles carry markup in their titles,
// subtitles, picture names and ids, shown first as on a first start: the
// page holds none of it, a pressed tile takes the touch colour without a
// handler, and a click on each tile (two lead to John 1, whose label and
// verse numbers carry markup of their own) or anywhere on that chapter's
// page opens nothing.
class HostileContentsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig.show();
        ASSERT_TRUE(rig.finish());
        ASSERT_TRUE(*rig.pageShown);
        reading = qobject_cast<reading::ScriptureViewController*>(rig.window.currentScreen());
        ASSERT_NE(reading, nullptr);
    }

    // The page shown once it has loaded and holds `count` elements that the
    // selector finds.
    ScripturePageViewController& pageShowing(const std::string& selector, int count = 1) {
        ScripturePageViewController* page = nullptr;
        EXPECT_TRUE(runUntil([&] {
            page = reading->currentPage();
            return page != nullptr && page->webViewLoaded() && page->webView() != nullptr &&
                   run(*page->webView(), "document.querySelectorAll(" + script::literal(selector) + ").length") ==
                       std::to_string(count);
        })) << "no page shows "
            << count << " of " << selector;
        return *page;
    }

    // Clicks the tile that links to the address, brought into view; answers
    // whether there was one.
    bool clickTile(ScripturePageViewController& page, const std::string& address) {
        const std::string selector = "a.contents-link[href$=" + script::literal(address) + "]";
        run(*page.webView(), "document.querySelector(" + script::literal(selector) +
                                 ").scrollIntoView({block: 'center'})");
        return test::clickElement(*page.panes().webViewWidget(), *page.webView(), selector);
    }

    void expectNoMarkupOfTheEdition(ScripturePageViewController& page, const std::string& which) {
        SCOPED_TRACE(which);
        EXPECT_EQ(run(*page.webView(), test::kEditionMarkupScript), "");
        EXPECT_EQ(run(*page.webView(), "document.documentElement.getAttribute('data-hostile')"), "");
    }

    log::Capture capture;
    WindowRig rig{test::dataPath("editions/hostile")};
    reading::ScriptureViewController* reading = nullptr;
};

TEST_F(HostileContentsWindowTest, tilesHoldNoMarkupAndAClickOnEachOrOnTheChapterOpensNothing) {
    ASSERT_TRUE(reading->state().displayingContents);
    ScripturePageViewController& home = pageShowing("body.contents a.contents-link", 2);
    expectNoMarkupOfTheEdition(home, "the home screen");
    platform::WebView& homeView = *home.webView();
    EXPECT_EQ(run(homeView, "document.querySelector('div.contents-title').textContent"), "John one");

    // A pressed tile takes the touch colour by the page's own rule, which
    // the engine holds (a handler would have been refused by the policy).
    EXPECT_EQ(run(homeView, "Array.prototype.filter.call(document.styleSheets[0].cssRules, function (rule) {"
                            " return rule.selectorText === 'a.contents-link:active'; })"
                            ".map(function (rule) { return rule.style.backgroundColor; }).join()"),
              "rgb(238, 238, 238)");
    // The second tile leads to the menu's second screen.
    ASSERT_TRUE(clickTile(home, "I-1"));
    ScripturePageViewController& more = pageShowing("body.contents a.contents-link");
    expectNoMarkupOfTheEdition(more, "the second screen");

    // Its one tile leads to John 1, and so does the first tile of the home screen.
    for (const bool fromHome : {false, true}) {
        if (fromHome) {
            reading->place().showContents();
            reading->place().showContents();
            ASSERT_TRUE(clickTile(pageShowing("body.contents a.contents-link", 2), "I-0"));
        } else {
            ASSERT_TRUE(clickTile(more, "I-0"));
        }
        ASSERT_TRUE(runUntil([this] { return !reading->state().displayingContents; }));
        ScripturePageViewController& john = pageShowing("div.cl");
        EXPECT_EQ(john.chapterNumber(), 1);
        expectNoMarkupOfTheEdition(john, "John 1");
        for (const QPoint& point : test::spreadPoints(*john.webView(), 6, "div.footer")) {
            test::clickAt(*john.panes().webViewWidget(), point);
        }
        settle(*john.webView());
    }
    EXPECT_EQ(rig.rest.urlOpener.opened, std::vector<std::string>{});
    std::vector<std::string> refusals;
    for (const std::string& line : capture.lines()) {
        if ((line.find("hostile") != std::string::npos && line.find("JS Error") != std::string::npos) ||
            line.find("Refused to execute") != std::string::npos) {
            refusals.push_back(line);
        }
    }
    EXPECT_EQ(refusals, std::vector<std::string>{});
}

} // namespace
} // namespace vellumry::shell::testing
