// The chapter page on scripted web views and virtual time: what it runs in
// its panes after a load and in which order, requests that come before the
// load, loads replaced by others, and pages that go early.
#include "ReadingFixture.h"
#include "app/services/ScriptingEngine.h"
#include "app/services/Scripture.h"
#include "common/config/ALCFeatures.h"
#include "scripture/audio/ALSTiming.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"

#include <QLabel>

#include <chrono>

namespace vellumry::reading::testing {
namespace {

using std::chrono::milliseconds;

// What each script the page sends does, by the name of its function.
std::string kind(const std::string& script) {
    if (script == "document.documentElement.style.webkitUserSelect='none';") {
        return "selection off";
    }
    if (script == "document.documentElement.style.webkitTouchCallout='none';") {
        return "callout off";
    }
    const std::pair<const char*, const char*> kinds[] = {
        {"getSectionHeadingPositions", "headings"}, {"locateElement", "locate"}, {"getWindowHeight", "height"},
        {"window.scrollTo", "scroll"},              {"colorElement", "colour"},   {"fadeElement", "fade"},
        {"changeColors", "colours"},
    };
    for (const auto& [marker, name] : kinds) {
        if (script.find(marker) != std::string::npos) {
            return name;
        }
    }
    return script;
}

std::vector<std::string> kinds(const platform::FakeWebView& view) {
    std::vector<std::string> found;
    for (const std::string& script : view.scripts()) {
        found.push_back(kind(script));
    }
    return found;
}

// Answers as a page whose verse lies below the view: located at 900 (its
// bottom at 1000, reported on the way) in a view 600 high.
platform::FakeWebView::ScriptHandler answerAsALongPage(platform::FakeWebView& view) {
    return [&view](const std::string& script) -> platform::WebView::ScriptResult {
        if (kind(script) == "locate") {
            if (view.scriptingEngine() != nullptr) {
                view.scriptingEngine()->returnElementBottom("1000");
            }
            return {true, "900", ""};
        }
        if (kind(script) == "height") {
            return {true, "600", ""};
        }
        return {};
    };
}

class ScripturePageTest : public ReadingFixture {
protected:
    // The sample keeps text selection on; these pages switch it off.
    ScripturePageTest() { setTextSelectFeature("false"); }

    void setTextSelectFeature(const char* value) {
        context.scripture().loadedLibrary()->getConfig().getFeatures().setValue("text-select-long-click", value);
    }
};

TEST_F(ScripturePageTest, nothingLoadsBeforeTheViewAndTheViewLoadsThePageOnce) {
    auto page = makePage("JHN", 3);
    EXPECT_TRUE(webViews.views().empty());
    page->loadViewIfNeeded();
    page->loadViewIfNeeded();
    // One pane in the single-pane layout: pane 2 has no view.
    ASSERT_EQ(webViews.views().size(), 1U);
    EXPECT_EQ(page->panes().pane2WebView(), nullptr);
    platform::FakeWebView& pane1 = lastView();
    EXPECT_NE(pane1.html().find("For God so loved"), std::string::npos);
    EXPECT_EQ(pane1.baseFolder(), context.scripture().assetsFolder());
    EXPECT_EQ(pane1.loadCount(), 1);
    // Single-pane layout: pane 2 gets nothing, even with a page of its own.
    page->setPane2Html("<html>pane two only</html>");
    page->loading().loadHtml();
    EXPECT_EQ(webViews.views().size(), 1U);
    EXPECT_EQ(pane1.html().find("pane two only"), std::string::npos);
}

TEST_F(ScripturePageTest, endOfTheLoadRunsTheStepsInOrderAndColoursTheRequestedVerse) {
    auto page = makePage("JHN", 3);
    page->loading().setVerseOnLoad("16", true);
    page->loadViewIfNeeded();
    platform::FakeWebView& pane1 = lastView();
    pane1.setScriptHandler(answerAsALongPage(pane1));
    EXPECT_EQ(page->panes().webViewAlpha(), 0.0) << "invisible until loaded";
    fakes.loop.runPending();

    EXPECT_EQ(kinds(pane1), (std::vector<std::string>{"selection off", "callout off", "colours", "headings", "locate", "colour",
                                                      "fade", "height", "scroll"}));
    EXPECT_NE(pane1.scripts().at(5).find("'16'"), std::string::npos);
    EXPECT_NE(pane1.scripts().back().find("top: 900"), std::string::npos) << pane1.scripts().back();
    // The bridge is the page's new engine, for the first pane's collection.
    ASSERT_NE(page->loading().engine(), nullptr);
    EXPECT_EQ(pane1.scriptingEngine(), page->loading().engine());
    EXPECT_EQ(page->loading().engine()->bcId, collection->id());
    EXPECT_EQ(page->loading().engine()->pane1, true);
    EXPECT_EQ(page->loading().engine()->delegate, &page->selection());
    EXPECT_EQ(readingScreen.timings, std::vector<std::string>{"16"});
    EXPECT_TRUE(page->loading().verseNumber().empty());
    EXPECT_TRUE(page->webViewLoaded());
    EXPECT_TRUE(page->scrolling().pane1Scrolling());
    EXPECT_TRUE(pane1.backgroundColor().has_value()) << "the theme's background from the first frame";
    // The page loads unseen; its text shows once the scroll to the verse has
    // been sent, never at the chapter's top.
    EXPECT_TRUE(pane1.hidesContent());
    EXPECT_EQ(pane1.contentShownAfter(), std::vector<std::size_t>{pane1.scripts().size()});

    fakes.loop.advance(milliseconds(150));
    EXPECT_GT(page->panes().webViewAlpha(), 0.0);
    EXPECT_LT(page->panes().webViewAlpha(), 1.0);
    fakes.loop.advance(milliseconds(200));
    EXPECT_EQ(page->panes().webViewAlpha(), 1.0);
}

TEST_F(ScripturePageTest, withoutAVerseTheLoadOnlyPreparesThePage) {
    auto page = makePage("JHN", 3);
    page->loadViewIfNeeded();
    fakes.loop.runPending();
    EXPECT_EQ(kinds(lastView()), (std::vector<std::string>{"selection off", "callout off", "colours"}));
    EXPECT_EQ(lastView().contentShownAfter(), std::vector<std::size_t>{3}) << "at once, with nowhere to go";
    EXPECT_TRUE(page->webViewLoaded());
    EXPECT_TRUE(readingScreen.timings.empty());
    EXPECT_TRUE(page->scrolling().sectionHeadingsStale());
    EXPECT_TRUE(book("JHN").positions().needToUpdateVersePositions());
}

TEST_F(ScripturePageTest, twoPaneLayoutLoadsBothPanesAndPaneTwoOnlyScrolls) {
    fakes.prefs.set("lastLayout", std::string("two"));
    context.scripture().services()->bookCollections().setCurrentBookCollections("C01", "C02", "");
    ASSERT_TRUE(context.scripture().isTwoPaneLayout());
    model::BookCollection* second = context.scripture().bookCollection("C02");
    ASSERT_NE(second, nullptr);
    second->setCurrentBook(second->flattenedBook(second->bookIndex("JHN")));
    auto page = makePage("JHN", 3);
    page->setPane2Html("<html><body><div id=\"16\">pane two</div></body></html>");
    page->loading().setVerseOnLoad("16", false);
    page->loadViewIfNeeded();
    platform::FakeWebView& pane1 = lastView(1);
    platform::FakeWebView& pane2 = lastView(0);
    pane1.setScriptHandler(answerAsALongPage(pane1));
    pane2.setScriptHandler(answerAsALongPage(pane2));
    fakes.loop.runPending();

    EXPECT_EQ(pane2.html(), page->html2());
    // Pane 1 measures the headings of both panes again at pane 2's load too.
    const std::vector<std::string> first = kinds(pane1);
    ASSERT_GE(first.size(), 5U);
    EXPECT_EQ(std::vector<std::string>(first.begin(), first.begin() + 5),
              (std::vector<std::string>{"selection off", "callout off", "colours", "headings", "locate"}));
    EXPECT_EQ(first.back(), "scroll");
    // Pane 2 scrolls without animation, and colours and tells nothing.
    // (Its headings were measured at pane 1's load as well.)
    const std::vector<std::string> pane2Scripts = kinds(pane2);
    ASSERT_GE(pane2Scripts.size(), 7U);
    EXPECT_EQ(std::vector<std::string>(pane2Scripts.end() - 7, pane2Scripts.end()),
              (std::vector<std::string>{"selection off", "callout off", "colours", "headings", "locate", "height", "scroll"}));
    EXPECT_NE(pane2.scripts().back().find("'instant'"), std::string::npos);
    ASSERT_NE(page->loading().pane2Engine(), nullptr);
    EXPECT_EQ(page->loading().pane2Engine()->pane1, false);
    EXPECT_EQ(page->loading().pane2Engine()->bcId, "C02");
    EXPECT_EQ(readingScreen.timings, std::vector<std::string>{"16"});
    EXPECT_TRUE(page->loading().pane2VerseNumber().empty());
    EXPECT_TRUE(pane2.backgroundColor().has_value());
}

TEST_F(ScripturePageTest, requestsBeforeTheLoadAreCarriedOutAtItsEnd) {
    struct Case {
        const char* name;
        std::function<void(ScripturePageViewController&)> request;
        std::vector<std::string> scripts;
        std::string verse;
    };
    const Case cases[] = {
        {"second scroll wins",
         [](ScripturePageViewController& page) {
             page.loading().scrollToVerse("3", true);
             page.loading().scrollToVerse("5", true);
         },
         {"selection off", "callout off", "colours", "headings", "locate", "height", "scroll"},
         "'5'"},
        // Coloured with the highlight colour at the end, and not faded.
        {"highlight before the load",
         [](ScripturePageViewController& page) { page.loading().highlightElement("7", "#123456"); },
         {"selection off", "callout off", "colours", "headings", "locate", "colour", "height", "scroll"},
         "'7'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto page = makePage("JHN", 3);
        page->loadViewIfNeeded();
        c.request(*page);
        lastView().setScriptHandler(answerAsALongPage(lastView()));
        fakes.loop.runPending();
        EXPECT_EQ(kinds(lastView()), c.scripts);
        EXPECT_NE(lastView().scripts().at(4).find(c.verse), std::string::npos);
        EXPECT_EQ(lastView().scripts().at(4).find("#123456"), std::string::npos);
    }
}

TEST_F(ScripturePageTest, afterTheLoadRequestsActAtOnce) {
    auto page = makePage("JHN", 3);
    page->loadViewIfNeeded();
    platform::FakeWebView& pane1 = lastView();
    pane1.setScriptHandler(answerAsALongPage(pane1));
    fakes.loop.runPending();
    const std::size_t before = pane1.scripts().size();

    page->loading().highlightElement("9", "#abcdef");
    page->loading().scrollToVerse("9", true);
    fakes.loop.runPending();
    const std::vector<std::string> all = kinds(pane1);
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()),
              (std::vector<std::string>{"colour", "headings", "locate", "height", "scroll"}));
    EXPECT_NE(pane1.scripts().at(before).find("#abcdef"), std::string::npos);
    EXPECT_NE(pane1.scripts().back().find("'smooth'"), std::string::npos);
}

TEST_F(ScripturePageTest, loadReplacedBeforeItFinishedLeavesOnlyTheSecond) {
    auto page = makePage("JHN", 3);
    page->loadViewIfNeeded();
    page->setHtml(context.scripture().pageText(collection->id(), &book("JHN"), 4, true));
    fakes.loop.runPending();
    platform::FakeWebView& pane1 = lastView();
    EXPECT_NE(pane1.html().find("Samaria"), std::string::npos) << "John 3 is not the page shown";
    EXPECT_EQ(pane1.loadCount(), 2);
    // The steps ran once, for the second load.
    EXPECT_EQ(kinds(pane1), (std::vector<std::string>{"selection off", "callout off", "colours"}));
}

TEST_F(ScripturePageTest, loadThatFailsIsReportedAndRunsNoSteps) {
    auto page = makePage("JHN", 3);
    std::vector<bool> loaded;
    std::vector<bool> failed;
    QObject::connect(page.get(), &ScripturePageViewController::paneLoaded, [&](bool pane1) { loaded.push_back(pane1); });
    QObject::connect(page.get(), &ScripturePageViewController::paneLoadFailed,
                     [&](bool pane1) { failed.push_back(pane1); });
    page->loadViewIfNeeded();
    lastView().setLoadsFail(true);
    fakes.loop.runPending();
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(failed, std::vector<bool>{true});
    EXPECT_TRUE(lastView().scripts().empty());
}

// A chapter shown again (after the settings, say) fades in where the reader
// was, not at its top first: the pane stays covered, and its text unseen,
// until it has moved to the kept place; the screen knows the place from the
// page's answer. How it gets there, by the verses measured on the new page,
// by the kept offset when they cannot be, or not at all when the page never
// reports them (the cover then lifts after a while).
TEST_F(ScripturePageTest, aPageShownAgainStaysCoveredUntilItIsBackAtTheReadersPlace) {
    struct Case {
        const char* what;
        bool measurementFails;
        bool pageReports;
        const char* scrollTo;
        // What the scroll script sends the pane to: the kept verse, found
        // on the page as it stands then, or the kept offset.
        std::vector<std::string> sentTo;
        milliseconds coveredFor;
    };
    const Case cases[] = {
        {"measured", false, true, "1100", {"getElementById", "'16'", "'17'", "0.5"}, milliseconds(0)},
        {"measurement fails", true, false, "500", {"scrollTo(window.pageXOffset, Math.max(0, 500))"}, milliseconds(0)},
        {"never reported", false, false, nullptr, {}, milliseconds(5000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto page = makePage("JHN", 3);
        page->scrolling().scrollOnLoadTo(KeptPlace{{500, model::VerseAnchor{"16", "17", 0.5, 100}}, std::nullopt});
        page->loadViewIfNeeded();
        platform::FakeWebView& pane1 = lastView();
        pane1.setScriptHandler([&c](const std::string& script) -> platform::WebView::ScriptResult {
            if (c.measurementFails && script.find("getVersePositions") != std::string::npos) {
                return {false, "", "ReferenceError"};
            }
            if (c.scrollTo != nullptr && kind(script) == "scroll") {
                return {true, c.scrollTo, ""};
            }
            return {};
        });
        fakes.loop.runPending();
        if (c.pageReports) {
            fakes.loop.advance(milliseconds(500));
            EXPECT_EQ(page->panes().webViewAlpha(), 0.0) << "still measuring";
            book("JHN").positions().addVersePosition("16", "1000");
            book("JHN").positions().addVersePosition("17", "1200");
            book("JHN").positions().finishedUpdatingVersePositions();
            fakes.loop.runPending();
        }
        if (c.scrollTo != nullptr) {
            ASSERT_EQ(kinds(pane1).back(), "scroll");
            for (const std::string& part : c.sentTo) {
                EXPECT_NE(pane1.scripts().back().find(part), std::string::npos) << part << " in " << pane1.scripts().back();
            }
            EXPECT_EQ(page->scrolling().keepPlace().pane1.offset, std::stod(c.scrollTo));
        }
        fakes.loop.advance(c.coveredFor - milliseconds(1));
        EXPECT_EQ(page->panes().webViewAlpha(), 0.0);
        EXPECT_TRUE(pane1.contentShownAfter().empty() == (c.scrollTo == nullptr)) << "unseen until placed";
        fakes.loop.advance(milliseconds(1) + milliseconds(350));
        EXPECT_EQ(page->panes().webViewAlpha(), 1.0);
        EXPECT_EQ(pane1.contentShownAfter(), std::vector<std::size_t>{pane1.scripts().size()}) << "once, when placed";
    }
}

TEST_F(ScripturePageTest, pageThatGoesWhileItFadesInIsNotTouched) {
    auto page = makePage("JHN", 3);
    page->loadViewIfNeeded();
    fakes.loop.runPending();
    fakes.loop.advance(milliseconds(100));
    page.reset();
    // The fade's frames and the loop's tasks find no page; nothing breaks.
    fakes.loop.advance(milliseconds(1000));
    EXPECT_EQ(fakes.loop.pendingCount(), 0U);
}

TEST_F(ScripturePageTest, pageThatGoesBeforeItsLoadEndsIsNotTouched) {
    auto page = makePage("JHN", 3);
    page->loadViewIfNeeded();
    page.reset();
    fakes.loop.advance(milliseconds(1000));
    EXPECT_EQ(fakes.loop.pendingCount(), 0U);
}

TEST_F(ScripturePageTest, textSelectionStaysOnOnlyWhenTheFeatureIsTrueInAnyCase) {
    const std::pair<const char*, bool> cases[] = {{"TRUE", true}, {"true", true}, {"false", false}};
    for (const auto& [value, kept] : cases) {
        SCOPED_TRACE(value);
        setTextSelectFeature(value);
        auto page = makePage("JHN", 3);
        page->loadViewIfNeeded();
        fakes.loop.runPending();
        // The page's colours come by script either way.
        EXPECT_EQ(kinds(lastView()) == std::vector<std::string>{"colours"}, kept);
    }
}

TEST_F(ScripturePageTest, plainPageShowsNothing) {
    ScripturePageViewController page(context, {webViews, animator}, ScripturePageViewController::Scene::Plain);
    page.setScriptureView(&readingScreen);
    page.setHtml("<html></html>");
    page.loadViewIfNeeded();
    fakes.loop.runPending();
    EXPECT_TRUE(webViews.views().empty());
    EXPECT_EQ(page.webView(), nullptr);
    page.loading().scrollToVerse("3", false);
    EXPECT_EQ(page.loading().verseNumber(), "3");
}

TEST_F(ScripturePageTest, illustrationAreaHeightFollowsTheImageTheViewAndTheCap) {
    struct Case {
        int viewWidth;
        int viewHeight;
        QSizeF image;
        double height;
        bool textShown;
    };
    const Case cases[] = {
        // Landscape: the image's height at the area's width, text hidden.
        {1024, 768, {2000, 1000}, 512, false},
        // Portrait: under the cap of 45 % of the view's height.
        {768, 1024, {2000, 1000}, 384, true},
        // A tall image: limited by the view, then by the cap.
        {768, 1024, {1000, 2000}, 460.8, true},
        // A square view counts as landscape: no cap.
        {800, 800, {1000, 2000}, 800, false},
    };
    auto page = makePage("JHN", 3);
    page->loadViewIfNeeded();
    page->show();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.viewWidth) + "x" + std::to_string(c.viewHeight));
        page->resize(c.viewWidth, c.viewHeight);
        EXPECT_DOUBLE_EQ(page->illustration().topImageHeight(c.image), c.height);
        EXPECT_EQ(page->panes().webViewWidget()->isVisible(), c.textShown);
    }
}

TEST_F(ScripturePageTest, subtitleShowsOnlyInLandscapeAtMostFourFifthsOfTheAreaWide) {
    auto page = makePage("JHN", 3);
    page->loadViewIfNeeded();
    page->resize(1000, 600);
    page->show();
    page->illustration().topScrollView()->setFixedSize(500, 300);
    ALSTiming timing;
    timing.setText(std::string("Short"));
    page->illustration().showSubtitle(timing);
    EXPECT_TRUE(page->illustration().subTitleTextView()->isVisible());
    EXPECT_LT(page->illustration().subTitleWidthConstraint(), 250);
    timing.setText(std::string(400, 'w').replace(50, 1, " ").replace(150, 1, " ").replace(250, 1, " "));
    page->illustration().showSubtitle(timing);
    EXPECT_EQ(page->illustration().subTitleWidthConstraint(), 400);
    EXPECT_GT(page->illustration().subTitleHeightConstraint(),
              page->illustration().subTitleTextView()->fontMetrics().height());

    page->illustration().showSubtitle(ALSTiming());
    EXPECT_FALSE(page->illustration().subTitleTextView()->isVisible()) << "no text";
    page->resize(600, 1000);
    timing.setText(std::string("Short"));
    page->illustration().showSubtitle(timing);
    EXPECT_FALSE(page->illustration().subTitleTextView()->isVisible()) << "portrait";
}

} // namespace
} // namespace vellumry::reading::testing
