// A popup fitted to its note shows the whole note without scrolling, also in
// the dark theme, whose border the popup draws around the page.
#include "QtTestLoop.h"
#include "ScreenPixels.h"
#include "WebViewClicks.h"
#include "WindowRig.h"
#include "app/model/Constants.h"
#include "app/platform/WebView.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/reading/AnnotationViewController.h"
#include "app/platform/WebViewFactory.h"
#include "app/screens/reading/PopupPage.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/services/ReaderPreferences.h"

#include <gtest/gtest.h>

#include <string>

namespace vellumry::screens::testing {
namespace {

using model::Constants;
using shell::testing::WindowRig;

// The parameter is the theme's name, stored under THEME_KEY before the window is built, so each
// theme gets a window and a popup of its own.
class PopupFitTest : public ::testing::TestWithParam<const char*> {};

// Follows the popup through its stages and waits for each, since they arrive in turn: the popup on
// top with its web view, a new preferred size, the popup's real height, the height of the page
// inside it, and last the height the page's own script reports. Only then is the scroll distance
// worth measuring.
TEST_P(PopupFitTest, theFootnotePopupShowsItsWholeNote) {
    WindowRig rig(VELLUMRY_SAMPLE_ASSETS);
    // Theme and place are stored before rig.show(), so that the first page already opens with
    // them.
    rig.settings.setText(services::ReaderPreferences::THEME_KEY, GetParam());
    rig.settings.setInteger(Constants::bookNumberKey, 2);
    rig.settings.setInteger(Constants::chapterNumberKey, 3);
    rig.context.setContentsMenuEnabled(false);
    rig.show();
    ASSERT_TRUE(rig.finish());
    auto* reading = qobject_cast<reading::ScriptureViewController*>(rig.window.currentScreen());
    ASSERT_NE(reading, nullptr);
    reading::ScripturePageViewController* page = reading->currentPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(test::runUntil([page] { return page->webViewLoaded(); }));

    ASSERT_TRUE(test::clickElement(*page->panes().webViewWidget(), *page->webView(), "a[href=\"F-0\"]"));
    reading::AnnotationViewController* popup = nullptr;
    // Looks up the top screen afresh on each try. The web view is waited for as well, because the
    // lines below dereference it.
    ASSERT_TRUE(test::runUntil([&] {
        popup = dynamic_cast<reading::AnnotationViewController*>(rig.window.navigator().topScreen());
        return popup != nullptr && popup->annotationWebView() != nullptr;
    }));
    // The popup opens at its scene's size, then takes its note's height.
    ASSERT_TRUE(test::runUntil([popup] { return popup->preferredContentSize() != reading::kPopupSceneSize; }));
    QWidget* notePage = popup->annotationWebView()->widget();
    const int fitted = popup->preferredContentSize().height();
    // The waits below tell a fitted page by its being lower than the scene, which works only for a
    // note shorter than that.
    ASSERT_LT(fitted, reading::kPopupSceneSize.height()) << "a short note";
    ASSERT_TRUE(test::runUntil([&] { return popup->height() == fitted; })) << popup->height() << " != " << fitted;
    ASSERT_TRUE(test::runUntil([&] { return notePage->height() < reading::kPopupSceneSize.height(); }));
    // Once fitted, the note's page has nothing left to scroll.
    platform::WebView& note = popup->annotationWebView()->view();
    // Kept outside the lambda so that a failure can print the last height the page reported.
    std::string innerHeight;
    ASSERT_TRUE(test::runUntil([&] {
        innerHeight = test::runScript(note, "window.innerHeight").value;
        return innerHeight == std::to_string(notePage->height());
    })) << innerHeight
        << " != " << notePage->height();
    // The distance left to scroll, as text: a content height of 180 in a window of 180 gives "0",
    // one of 200 gives "20".
    EXPECT_EQ(test::runScript(note, "Math.max(0, document.scrollingElement.scrollHeight - window.innerHeight)").value,
              "0")
        << "the note scrolls";
}

// The last argument makes the theme's name the end of the test's name, as in ".../Dark", instead
// of an index.
INSTANTIATE_TEST_SUITE_P(Themes, PopupFitTest, ::testing::Values("Normal", "Dark"),
                         [](const ::testing::TestParamInfo<const char*>& theme) { return std::string(theme.param); });

} // namespace
} // namespace vellumry::screens::testing
