// Clicks on real pages, in the real web engine offscreen: a contents link
// takes the reading screen to the item's reference, a footnote caller opens
// its popup with the note's text.
#include "ProgramWindow.h"
#include "QtTestLoop.h"
#include "SampleOnQtLoop.h"
#include "WebViewClicks.h"
#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/platform/qt/PageProfile.h"
#include "app/platform/qt/QtAnimator.h"
#include "app/platform/qt/QtWebViewFactory.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/SceneRegistry.h"
#include "app/screens/reading/AnnotationViewController.h"
#include "app/screens/reading/PopupPage.h"
#include "app/screens/reading/ReadingScenes.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/services/Scripture.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSLinks.h"
#include "scripture/library/ALSReference.h"

#include <QStackedWidget>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vellumry::reading {
namespace {

using test::clickElement;
using test::runUntil;

class PageLinksInWebView : public ::testing::Test, protected testing::SampleOnQtLoop {
protected:
    void SetUp() override { ASSERT_TRUE(context.scripture().loadLibrary().isOk()); }

    platform::QtAnimator animator;
    platform::PageProfile profile;
    platform::QtWebViewFactory pages{loop, profile};
};

TEST_F(PageLinksInWebView, clickOnAContentsLinkMovesTheReadingScreen) {
    ScriptureViewController screen{context, {pages, animator}};
    screen.resize(900, 700);
    screen.loadViewIfNeeded();
    screen.show();

    // A first launch shows the contents.
    ASSERT_TRUE(screen.state().displayingContents);
    ScripturePageViewController* contents = screen.currentPage();
    ASSERT_NE(contents, nullptr);
    ASSERT_TRUE(runUntil([contents] { return contents->webViewLoaded(); }));
    ASSERT_TRUE(clickElement(*contents->panes().webViewWidget(), *contents->webView(), "a[href$=\"I-2\"]"));
    ASSERT_TRUE(runUntil([&screen] { return !screen.state().displayingContents; }));
    ASSERT_NE(screen.place().shownBook(), nullptr);
    EXPECT_EQ(screen.place().shownBook()->bookId(), "JHN");
    EXPECT_EQ(screen.place().chapterNumber(), 3);
    ASSERT_NE(screen.currentPage(), nullptr);
    EXPECT_EQ(screen.currentPage()->chapterNumber(), 3);
}

TEST_F(PageLinksInWebView, clickOnAFootnoteCallerOpensItsPopupWithTheNote) {
    screens::testing::ProgramWindow program;
    screens::SceneRegistry& registry = program.registry;
    registerReadingScenes(registry, context, pages);
    QStackedWidget& window = program.window;
    window.resize(900, 700);
    screens::Navigator& navigator = program.navigator;
    auto* screen = new ScriptureViewController(context, {pages, animator});
    program.presentMain(std::unique_ptr<screens::Screen>(screen));
    window.show();

    screen->place().goToReference(ALSReference("JHN", 3, "1"), false);
    ScripturePageViewController* page = nullptr;
    ASSERT_TRUE(runUntil([&] {
        page = screen->currentPage();
        return page != nullptr && page->chapterNumber() == 3 && page->webViewLoaded();
    }));
    ALSChapter* chapter = context.scripture().currentBookCollection()->currentChapter();
    ASSERT_NE(chapter, nullptr);
    const std::string note = chapter->getLinks().getFootnoteText(0);
    ASSERT_FALSE(note.empty()) << "John 3 has a footnote";

    ASSERT_TRUE(clickElement(*page->panes().webViewWidget(), *page->webView(), "a[href=\"F-0\"]"));
    AnnotationViewController* popup = nullptr;
    ASSERT_TRUE(runUntil([&] {
        popup = dynamic_cast<AnnotationViewController*>(navigator.topScreen());
        return popup != nullptr;
    }));
    EXPECT_EQ(popup->annotationType(), "footnote");

    auto* popupView = popup->findChild<QWebEngineView*>();
    ASSERT_NE(popupView, nullptr);
    ASSERT_TRUE(runUntil([popup] { return popup->preferredContentSize() != kPopupSceneSize; }));
    std::optional<QString> shown;
    popupView->page()->toPlainText([&shown](const QString& text) { shown = text; });
    ASSERT_TRUE(runUntil([&shown] { return shown.has_value(); }));
    EXPECT_TRUE(shown->simplified().contains(QString::fromStdString(note).simplified()))
        << shown->toStdString() << " does not show " << note;
}

} // namespace
} // namespace vellumry::reading
