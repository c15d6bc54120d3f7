// A double click on the chapter page is the page's tap: it turns full screen
// on or off and selects nothing, neither a word of the text nor a verse,
// while a single click still selects the verse. Clicked through the real
// web engine on the program's window.
#include "QtTestLoop.h"
#include "ScreenPixels.h"
#include "WebViewClicks.h"
#include "WindowRig.h"
#include "app/model/Constants.h"
#include "app/platform/WebView.h"
#include "app/screens/reading/ReadingListening.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QToolBar>

#include <gtest/gtest.h>

#include <string>

namespace vellumry::screens::testing {
namespace {

using model::Constants;
using shell::testing::WindowRig;

class PageDoubleClickTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!onRealDisplay()) {
            GTEST_SKIP() << "needs an X display (ctest runs it on one)";
        }
        // John 3 of the sample, with its audio on: its bar is the one that
        // shows outside full screen.
        rig.settings.setInteger(Constants::bookNumberKey, 2);
        rig.settings.setInteger(Constants::chapterNumberKey, 3);
        rig.context.setContentsMenuEnabled(false);
        rig.show();
        ASSERT_TRUE(rig.finish());
        reading = qobject_cast<reading::ScriptureViewController*>(rig.window.currentScreen());
        ASSERT_NE(reading, nullptr);
        ASSERT_TRUE(test::runUntil([this] { return page() != nullptr && page()->webViewLoaded(); }));
        reading->listening().audioButtonPressed();
        ASSERT_TRUE(test::runUntil([this] { return reading->bars().vwAudioButton()->isVisible(); }));
    }

    reading::ScripturePageViewController* page() const { return reading->currentPage(); }
    platform::WebView& chapterPage() const { return *page()->webView(); }
    QWidget& pane() const { return *page()->panes().webViewWidget(); }

    std::string run(const std::string& script) const { return test::runScript(chapterPage(), script).value; }
    // The words the engine shows selected, and the verses marked selected.
    std::string selectedWords() const { return run("window.getSelection().toString()"); }
    std::string selectedVerses() const { return run("document.querySelectorAll('.selected').length + ''"); }

    bool fullscreen() const { return reading->state().fullscreen; }

    // The page notes the double click as it gets it.
    void watchForTheDoubleClick() {
        run("window.sawDoubleClick = false; document.addEventListener('dblclick',"
            " function () { window.sawDoubleClick = true; }, {once: true})");
    }

    // Once the page has had the double click, and the time a click's report
    // of its verse waits for a second click has passed since (a timer of the
    // page's, started after the clicks, has fired): no word, no verse
    // selected, and no action bar.
    void expectNothingSelected() {
        ASSERT_TRUE(test::runUntil([this] { return run("String(window.sawDoubleClick)") == "true"; }));
        run("window.pastTheSecondClick = false; setTimeout(function () { window.pastTheSecondClick = true; }, " +
            std::to_string(QGuiApplication::styleHints()->mouseDoubleClickInterval()) + ")");
        ASSERT_TRUE(test::runUntil([this] { return run("String(window.pastTheSecondClick)") == "true"; }));
        // A report sent before the timer fired has reached the program.
        settleDrawing();
        EXPECT_EQ(selectedWords(), "");
        EXPECT_EQ(selectedVerses(), "0");
        EXPECT_FALSE(page()->selection().hasSelection());
        EXPECT_FALSE(reading->bars().taskActionBar()->isVisible());
    }

    WindowRig rig{VELLUMRY_SAMPLE_ASSETS};
    reading::ScriptureViewController* reading = nullptr;
};

TEST_F(PageDoubleClickTest, turnsFullScreenOnAndOffAndSelectsNothing) {
    const reading::ReadingBars& bars = reading->bars();
    watchForTheDoubleClick();
    ASSERT_TRUE(test::doubleClickElement(pane(), chapterPage(), "[id='4']"));
    ASSERT_TRUE(test::runUntil([this] { return fullscreen(); }));
    expectNothingSelected();
    EXPECT_FALSE(bars.vwAudioButton()->isVisible()) << "the audio bar goes with full screen";

    watchForTheDoubleClick();
    ASSERT_TRUE(test::doubleClickElement(pane(), chapterPage(), "[id='9']"));
    ASSERT_TRUE(test::runUntil([this] { return !fullscreen(); }));
    expectNothingSelected();
    EXPECT_TRUE(bars.vwAudioButton()->isVisible()) << "the audio bar back, not the action bar";
}

TEST_F(PageDoubleClickTest, aSingleClickStillSelectsTheVerse) {
    ASSERT_TRUE(test::clickElement(pane(), chapterPage(), "[id='4']"));
    ASSERT_TRUE(test::runUntil([this] { return page()->selection().hasSelection(); }));
    EXPECT_EQ(page()->selection().selectedTextItems().begin()->getId(), "4");
    EXPECT_TRUE(test::runUntil([this] { return selectedVerses() == "1"; }));
    EXPECT_TRUE(reading->bars().taskActionBar()->isVisible());
    EXPECT_FALSE(fullscreen());
}

} // namespace
} // namespace vellumry::screens::testing
