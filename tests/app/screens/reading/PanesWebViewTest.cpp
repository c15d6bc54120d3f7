// The two panes on the real web engine, offscreen: John 3 of the sample's
// WEB beside its BSB, pane 2 following pane 1 to verse 16, and a picture of
// the page kept under the build folder for a reader to look at.
#include "FakePlatform.h"
#include "QtTestLoop.h"
#include "QuietReadingScreen.h"
#include "SampleOnQtLoop.h"
#include "WebViewClicks.h"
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
#include "app/services/EditionServices.h"
#include "app/services/LayoutSettings.h"
#include "app/services/Scripture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QImage>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

namespace vellumry::reading {
namespace {

using test::firstVerseInView;
using test::runUntil;

using testing::QuietReadingScreen;

// Lays out one chapter from two book collections as two live web pages in one widget, then checks
// scroll following and the drawn pixels. The fixture stores a two-pane layout, loads the library
// and builds the page controller from its own animator and web view factory. Each test opens the
// page at a size of its choosing, which decides whether the panes stand side by side. From there
// everything is asynchronous: the tests keep the Qt loop running until a state is reached, and
// only then assert.
class PanesInWebView : public ::testing::Test, protected testing::SampleOnQtLoop {
protected:
    PanesInWebView() {
        // The layout and its two collections are stored before loadLibrary runs, so the choice is
        // already there when the library loads.
        prefs.set(services::LayoutSettings::LAST_LAYOUT_KEY, std::string("two"));
        prefs.set(services::LayoutSettings::TWO_PANE_KEYS[0], std::string("C01"));
        prefs.set(services::LayoutSettings::TWO_PANE_KEYS[1], std::string("C02"));
        // EXPECT rather than ASSERT, since a fatal gtest assertion returns from its function and
        // cannot be used in a constructor.
        EXPECT_TRUE(context.scripture().loadLibrary().isOk());
    }

    // John 3 of both collections, loaded and faded in, at that size.
    std::unique_ptr<ScripturePageViewController> openJohnThree(QSize size) {
        services::Scripture& scripture = context.scripture();
        model::BookCollection& first = *scripture.currentBookCollection();
        services::ShownBookCollection* shown = scripture.services()->bookCollections().secondCurrentBookCollection();
        EXPECT_NE(shown, nullptr);
        model::BookCollection& second = *scripture.bookCollection(shown->id());
        // The book is looked up by code in each collection, as its index in one need not be its
        // index in the other.
        model::Book* john = first.flattenedBook(first.bookIndex("JHN"));
        model::Book* twin = second.flattenedBook(second.bookIndex("JHN"));
        second.setCurrentBook(twin);

        auto page =
            std::make_unique<ScripturePageViewController>(context, ScripturePageViewController::Ports{pages, animator});
        page->setScriptureView(&readingScreen);
        page->resize(size);
        page->setPlace({.chapterNumber = 3});
        page->setPane2Html(scripture.pageText(second.id(), twin, 3, false));
        page->setHtml(scripture.pageText(first.id(), john, 3, true));
        page->loadViewIfNeeded();
        page->show();
        // Waits for full opacity as well as for loading: half-faded text would be paler than the
        // ink count accepts.
        EXPECT_TRUE(runUntil([&page] {
            return page->webViewLoaded() && page->loading().pane2Engine() != nullptr &&
                   page->panes().webViewAlpha() >= 1.0 && page->panes().pane2WebViewAlpha() >= 1.0;
        }));
        return page;
    }

    platform::QtAnimator animator;
    // Declared before the factory that is built with it, so it is constructed first and destroyed
    // last.
    platform::PageProfile profile;
    platform::QtWebViewFactory pages{loop, profile};
    QuietReadingScreen readingScreen{prefs, context.player()};
};

TEST_F(PanesInWebView, scrollingPane1ToVerse16BringsPane2ToVerse16) {
    auto page = openJohnThree(QSize(800, 1000));
    ASSERT_FALSE(page->panes().panesSideBySide());
    // The space after the number matters: "1 " matches verse 1 but not "16 ".
    EXPECT_EQ(firstVerseInView(*page->panes().pane2WebView()).substr(0, 2), "1 ");

    page->loading().scrollToVerse("16", true);
    // Pane 1 moves and comes to rest; pane 2 follows with an animation of
    // its own.
    ASSERT_TRUE(runUntil([&page] { return firstVerseInView(*page->webView()).rfind("16 ", 0) == 0; }))
        << firstVerseInView(*page->webView());
    // rfind with position 0 can match only at the start, so a 16 later in the verse text does not
    // count.
    ASSERT_TRUE(runUntil([&page] { return firstVerseInView(*page->panes().pane2WebView()).rfind("16 ", 0) == 0; }))
        << firstVerseInView(*page->panes().pane2WebView());
    EXPECT_FALSE(page->scrolling().pane1Scrolling());
    ASSERT_TRUE(page->scrolling().panesp());
    EXPECT_EQ(page->scrolling().panesp()->getFirstVisiblElementId(), std::optional<std::string>("16"));
    EXPECT_GT(page->scrolling().scrollFraction(), 0.3) << "verse 16 is well down the chapter";
}

TEST_F(PanesInWebView, aPictureOfTheTwoPanesShowsBothTextsSideBySide) {
    auto page = openJohnThree(QSize(1000, 700));
    ASSERT_TRUE(page->panes().panesSideBySide());
    EXPECT_EQ(page->panes().pane2Size(), 500);
    // Both texts have drawn their first verses.
    ASSERT_FALSE(firstVerseInView(*page->webView()).empty());
    ASSERT_FALSE(firstVerseInView(*page->panes().pane2WebView()).empty());
    // The condition is never true, so this simply runs the loop for half a second to let drawing
    // settle before the grab; the result is ignored on purpose.
    runUntil([] { return false; }, std::chrono::milliseconds(500));

    const QImage shot = page->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/two-panes-side-by-side.png");
    // Saved before the pixels are counted, so a failing count still leaves a picture to look at.
    ASSERT_TRUE(shot.save(file, "PNG"));
    std::cout << "The two panes: " << file.toStdString() << '\n';

    // Dark text on the light page in each half; the divider between them.
    const auto inkIn = [&shot](int left, int right) {
        int ink = 0;
        // Every second pixel both ways is sampled, a quarter of them all, so 500 hits stand for
        // roughly 2000 dark pixels.
        for (int y = 0; y < shot.height(); y += 2) {
            for (int x = left; x < right; x += 2) {
                ink += shot.pixelColor(x, y).lightness() < 100 ? 1 : 0;
            }
        }
        return ink;
    };
    const int divider = page->panes().paneDividerLineView()->mapTo(page.get(), QPoint(0, 0)).x();
    EXPECT_NEAR(divider, 1000 - 500 - 2, 2);
    // The margins keep the divider's own pixels out of both counts: with it at 498, pane 1 is
    // sampled below 494 and pane 2 from 504.
    EXPECT_GT(inkIn(0, divider - 4), 500) << "pane 1 shows its text";
    EXPECT_GT(inkIn(divider + 6, shot.width()), 500) << "pane 2 shows its text";
}

} // namespace
} // namespace vellumry::reading
