// The chapter page on the real web engine, offscreen: the sample's John 3
// with its style, a verse scrolled into view and coloured at the end of the
// load, and a page of five megabytes.
#include "FakePlatform.h"
#include "QtTestLoop.h"
#include "QuietReadingScreen.h"
#include "SampleOnQtLoop.h"
#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/platform/MemorySettingsStore.h"
#include "app/platform/qt/PageProfile.h"
#include "app/platform/qt/QtAnimator.h"
#include "app/platform/qt/QtMainLoop.h"
#include "app/platform/qt/QtWebViewFactory.h"
#include "app/screens/reading/ReadingScreenState.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureView.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "common/config/ALCFeatures.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"

#include <gtest/gtest.h>

#include <optional>

namespace vellumry::reading {
namespace {

using test::runUntil;

using testing::QuietReadingScreen;

// Runs pages on the real engine over the sample edition. The base class supplies the context, the
// preferences and the Qt loop. Loads, scripts and fades finish while that loop runs, so the tests
// wait with runUntil() instead of reading a result straight away.
class ScripturePageInWebView : public ::testing::Test, protected testing::SampleOnQtLoop {
protected:
    // EXPECT, because a constructor cannot use ASSERT: a library that failed to load is reported,
    // but the test body still runs.
    ScripturePageInWebView() { EXPECT_TRUE(context.scripture().loadLibrary().isOk()); }

    // Sets the screen, size, chapter and text before anything loads. The 800 by 600 size gives the
    // page a real viewport, which the scrolling test measures against. The page keeps using the
    // fixture's factory, animator and screen, so it must be gone before the fixture is; a local in
    // the test body is.
    std::unique_ptr<ScripturePageViewController> makePage(const std::string& html) {
        auto page =
            std::make_unique<ScripturePageViewController>(context, ScripturePageViewController::Ports{pages, animator});
        page->setScriptureView(&readingScreen);
        page->resize(800, 600);
        page->setPlace({.chapterNumber = 3});
        page->setHtml(html);
        return page;
    }

    std::string johnThree() {
        model::BookCollection& collection = *context.scripture().currentBookCollection();
        model::Book* john = collection.flattenedBook(collection.bookIndex("JHN"));
        return context.scripture().pageText(collection.id(), john, 3, true);
    }

    // False means the wait ran out before the load ended, so callers assert on it before they run
    // scripts in the page.
    bool loaded(ScripturePageViewController& page) {
        page.loadViewIfNeeded();
        page.show();
        return runUntil([&page] { return page.webViewLoaded(); });
    }

    // Results come back as text, whatever their type in the script: a number reads "0" and a
    // boolean "true".
    std::string run(ScripturePageViewController& page, const std::string& script) {
        return test::runScript(*page.webView(), script).value;
    }

    platform::QtAnimator animator;
    platform::PageProfile profile;
    // Built from the profile, so it is declared after it and destroyed before it.
    platform::QtWebViewFactory pages{loop, profile};
    QuietReadingScreen readingScreen{prefs, context.player()};
};

TEST_F(ScripturePageInWebView, johnThreeLoadsStyledWithSelectionOffAndFadesIn) {
    // Set before the page is made and loaded, so that the load itself turns selection off.
    context.scripture().loadedLibrary()->getConfig().getFeatures().setValue("text-select-long-click", "false");
    auto page = makePage(johnThree());
    ASSERT_TRUE(loaded(*page));
    // Browsers give a body a margin of 8px by themselves, so 16px shows that the style sheet was
    // applied.
    EXPECT_EQ(run(*page, "getComputedStyle(document.body).marginTop"), "16px") << "the edition's style sheet";
    EXPECT_EQ(run(*page, "document.fonts.status"), "loaded");
    EXPECT_EQ(run(*page, "getComputedStyle(document.documentElement).userSelect"), "none");
    EXPECT_TRUE(runUntil([&page] { return page->panes().webViewAlpha() == 1.0; }));
    EXPECT_EQ(run(*page, "window.scrollY"), "0") << "no verse asked for";
    // The bridge reports to the page's engine: the bottom of an element.
    run(*page, "returnElementBottom(4321)");
    // The report comes back through the loop some time after the script has run. The engine
    // pointer is tested first because the condition is tried repeatedly.
    EXPECT_TRUE(runUntil([&page] {
        return page->loading().engine() != nullptr && page->loading().engine()->lastElementBottom() == 4321;
    }));
}

TEST_F(ScripturePageInWebView, verseAskedForWithHighlightIsScrolledIntoViewAndColoured) {
    auto page = makePage(johnThree());
    // Must come before the load, whose end does the scrolling and colouring.
    page->loading().setVerseOnLoad("16", true);
    ASSERT_TRUE(loaded(*page));
    EXPECT_TRUE(runUntil([&] { return run(*page, "window.scrollY") != "0"; }));
    // The rectangle is measured from the top of the viewport, so a top from 0 up to the window's
    // height means the verse begins in sight.
    EXPECT_EQ(run(*page, "(function () { var r = document.getElementById('16').getBoundingClientRect();"
                         " return r.top >= 0 && r.top < window.innerHeight; })()"),
              "true");
    // Reads the element's own style, so a colour from the style sheet would not count.
    EXPECT_NE(run(*page, "document.getElementById('16').style.backgroundColor"), "");
    EXPECT_EQ(readingScreen.timing, "16");
    // The load uses the request up, so a later load does not jump to the verse again.
    EXPECT_TRUE(page->loading().verseNumber().empty());
}

TEST_F(ScripturePageInWebView, pageOfFiveMegabytesLoads) {
    std::string html = "<html><body>";
    // A paragraph is 87 bytes, so this takes some 57,000 rounds and passes the mark by less than
    // one paragraph.
    while (html.size() < 5'000'000) {
        html += "<p>In the beginning was the Word, and the Word was with God, and the Word was God.</p>\n";
    }
    // Comes last in the text, so finding it in the page shows that the whole of it arrived, not
    // just the beginning.
    html += "<div id=\"end\">end</div></body></html>";
    auto page = makePage(html);
    // Done step by step instead of through loaded(), which has no way to pass a longer limit.
    page->loadViewIfNeeded();
    page->show();
    // The limit only stops a hang: the engine takes many seconds over a page
    // this size, and many times that on a busy machine.
    ASSERT_TRUE(runUntil([&page] { return page->webViewLoaded(); }, std::chrono::minutes(10)));
    EXPECT_EQ(run(*page, "document.getElementById('end').textContent"), "end");
}

} // namespace
} // namespace vellumry::reading
