// A click on the real contents page, in the real web engine offscreen, takes
// the reading screen to the item's reference.
#include "FakePlatform.h"
#include "QtTestLoop.h"
#include "app/model/Book.h"
#include "app/platform/MemorySettingsStore.h"
#include "app/platform/qt/QtAnimator.h"
#include "app/platform/qt/QtMainLoop.h"
#include "app/screens/reading/QtPageWebView.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/services/AppContext.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace vellumry::reading {
namespace {

using test::runUntil;

// The widget of the web engine's view that takes the mouse.
QWidget* mouseTarget(QWidget& view) {
    if (QWidget* proxy = view.focusProxy()) {
        return proxy;
    }
    QWidget* deepest = &view;
    while (!deepest->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty()) {
        deepest = deepest->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).constFirst();
    }
    return deepest;
}

TEST(PageLinksInWebView, clickOnAContentsLinkMovesTheReadingScreen) {
    platform::QtMainLoop loop;
    platform::MemorySettingsStore prefs{loop};
    platform::FakeFontRegistry fonts;
    platform::FakeReachability reachability;
    services::testing::FakePlatformAround contextPlatform{loop, prefs, fonts, reachability, VELLUMRY_SAMPLE_ASSETS};
    services::AppContext context{contextPlatform.platform()};
    ASSERT_TRUE(context.scripture().loadLibrary().isOk());
    platform::QtAnimator animator;
    QtPageWebViewFactory pages{loop};
    ScriptureViewController screen{context, {pages, animator}};
    screen.resize(900, 700);
    screen.loadViewIfNeeded();
    screen.show();

    // A first launch shows the contents.
    ASSERT_TRUE(screen.state().displayingContents);
    ScripturePageViewController* contents = screen.currentPage();
    ASSERT_NE(contents, nullptr);
    ASSERT_TRUE(runUntil([contents] { return contents->webViewLoaded; }));
    const std::string where = test::runScript(*contents->webView(),
                                              "(function () { var r = document.querySelector('a[href$=\"I-2\"]')"
                                              ".getBoundingClientRect();"
                                              " return Math.round(r.left + r.width / 2) + ',' + "
                                              "Math.round(r.top + r.height / 2); })()")
                                  .value;
    const auto comma = where.find(',');
    ASSERT_NE(comma, std::string::npos) << where;
    const QPoint centre(std::stoi(where.substr(0, comma)), std::stoi(where.substr(comma + 1)));

    QWidget* target = mouseTarget(*contents->webViewWidget());
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(contents->webViewWidget(), centre));
    ASSERT_TRUE(runUntil([&screen] { return !screen.state().displayingContents; }));
    ASSERT_NE(screen.state().book, nullptr);
    EXPECT_EQ(screen.state().book->bookId(), "JHN");
    EXPECT_EQ(screen.chapterNumber(), 3);
    ASSERT_NE(screen.currentPage(), nullptr);
    EXPECT_EQ(screen.currentPage()->chapterNumber, 3);
}

} // namespace
} // namespace vellumry::reading
