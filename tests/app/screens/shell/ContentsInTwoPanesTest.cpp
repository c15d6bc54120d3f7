// The sample edition's window in two panes: the contents screen fills the
// page, with no empty second pane beside it, however the window is sized,
// and the chapter chosen from it shows in both panes again.
#include "ReadingWindowRun.h"
#include "app/screens/reading/PageLoading.h"
#include "app/screens/reading/PagePanes.h"
#include "app/screens/reading/ReadingPlace.h"

#include <QSize>

namespace vellumry::shell::testing {
namespace {

namespace fs = std::filesystem;
using test::runUntil;

class ContentsInTwoPanesTest : public ::testing::Test, public ReadingWindowRun {
public:
    // Only the first pane shows, across the whole page.
    bool showsOnePaneAcross() {
        ReadingPage* page = reading->currentPage();
        QWidget* pane2 = page->panes().pane2WebViewWidget();
        return (pane2 == nullptr || !pane2->isVisible()) && page->panes().webViewWidget()->isVisible() &&
               page->panes().webViewWidget()->width() == page->width();
    }
    bool showsBothPanes() {
        ReadingPage* page = reading->currentPage();
        QWidget* pane2 = page->panes().pane2WebViewWidget();
        return pane2 != nullptr && pane2->isVisible() && pane2->width() > 0 &&
               page->panes().webViewWidget()->width() < page->width();
    }
};

TEST_F(ContentsInTwoPanesTest, theContentsFillThePageAndAChapterChosenThereShowsInBothPanes) {
    fs::copy(VELLUMRY_SAMPLE_ASSETS, assets);
    windowSize = QSize(1280, 900);
    ASSERT_NO_FATAL_FAILURE(openInTwoPanes("JHN", 6));
    EXPECT_TRUE(showsBothPanes());

    reading->place().showContents();
    ASSERT_TRUE(runUntil([this] { return reading->state().displayingContents && pageLoaded(); }));
    EXPECT_TRUE(runUntil([this] { return showsOnePaneAcross(); })) << "an empty second pane beside the contents";
    // A new size lays the panes out again: still one.
    for (const QSize size : {QSize(800, 600), QSize(1280, 900)}) {
        ReadingPage* page = reading->currentPage();
        const int before = page->width();
        rig->window.resize(size);
        EXPECT_TRUE(runUntil([&] { return page->width() != before && !page->sizeTransitionPending(); }));
        EXPECT_TRUE(runUntil([this] { return showsOnePaneAcross(); })) << size.width() << "x" << size.height();
    }

    ReadingPage* contents = reading->currentPage();
    clickTextIn(*contents, *contents->webView(), "God so loved the world");
    ASSERT_TRUE(runUntil([this] { return !reading->state().displayingContents && pageLoaded(); }));
    EXPECT_TRUE(runUntil([this] {
        return reading->currentPage()->loading().paneShowing(true) &&
               reading->currentPage()->loading().paneShowing(false) && showsBothPanes();
    })) << "the chapter shows in one pane only";
}

} // namespace
} // namespace vellumry::shell::testing
