// The sample edition's window in two panes, John 6 of the World English
// Bible beside the Berean Standard Bible, on the real web engine: each pane
// keeps the verse it shows while the window is made smaller and larger
// again, a side at a time, wherever the other pane stands, wherever the
// panes were linked before, and at the end of the chapter too.
#include "ReadingWindowRun.h"
#include "app/platform/WebView.h"
#include "app/screens/reading/PageLoading.h"
#include "app/screens/reading/PagePanes.h"
#include "app/services/EditionServices.h"
#include "app/services/LayoutSettings.h"

#include <QSize>

#include <string>

namespace vellumry::shell::testing {
namespace {

namespace fs = std::filesystem;
using test::runScript;
using test::runUntil;
using test::verseInView;

class PanesKeepPlaceTest : public ::testing::Test, public ReadingWindowRun {
public:
    platform::WebView& pane(bool pane1) {
        ReadingPage* page = reading->currentPage();
        return pane1 ? *page->webView() : *page->panes().pane2WebView();
    }
    QWidget& paneWidget(bool pane1) {
        ReadingPage* page = reading->currentPage();
        return pane1 ? *page->panes().webViewWidget() : *page->panes().pane2WebViewWidget();
    }
    // The pane's page is laid out at the pane's size.
    bool laidOutAtItsSize(bool pane1) {
        const QSize size = paneWidget(pane1).size();
        return runScript(pane(pane1), "window.innerWidth + 'x' + window.innerHeight").value ==
               std::to_string(size.width()) + "x" + std::to_string(size.height());
    }
    // Brings the verse (none: the end of the chapter) to the top of the
    // pane, as a page scrolled there does; the verse then shown first (one
    // that starts on the same line may be). The page hears of a scroll only
    // with its next frame, as it does of a new size: a reader's scroll is
    // heard before the reader can reach for the window's edge, so the test
    // goes on once the page has heard of this one (its own listeners, which
    // note the place a resize brings back, ran before the test's).
    std::string scrollTo(bool pane1, const std::string& verse) {
        const std::string move = verse.empty() ? std::string("window.scrollTo(0, document.body.scrollHeight)")
                                               : "document.getElementById('" + verse + "').scrollIntoView()";
        runScript(pane(pane1), "window.scrollHeardByTest = false; window.addEventListener('scroll', function () { "
                               "window.scrollHeardByTest = true; }, {once: true}); " +
                                   move);
        EXPECT_TRUE(runUntil([&] { return runScript(pane(pane1), "window.scrollHeardByTest").value == "true"; }))
            << verse;
        const std::string shown = verseInView(pane(pane1));
        EXPECT_NE(runScript(pane(pane1), "window.pageYOffset").value, "0") << verse;
        return shown;
    }
    // The window at that size, each pane at the verse it showed before.
    void resizeKeeping(QSize size, const std::string& verse1, const std::string& verse2) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        rig->window.resize(size);
        ReadingPage* page = reading->currentPage();
        EXPECT_TRUE(runUntil([&] {
            return !page->sizeTransitionPending() && laidOutAtItsSize(true) && laidOutAtItsSize(false) &&
                   verseInView(pane(true)) == verse1 && verseInView(pane(false)) == verse2;
        })) << "pane 1 shows verse "
            << verseInView(pane(true)) << ", pane 2 verse " << verseInView(pane(false));
    }
};

TEST_F(PanesKeepPlaceTest, eachPaneKeepsItsVerseWhileTheWindowChangesSize) {
    fs::copy(VELLUMRY_SAMPLE_ASSETS, assets);
    windowSize = QSize(1280, 900);
    ASSERT_NO_FATAL_FAILURE(openInTwoPanes("JHN", 6));
    // Panes linked, as an edition's two-pane layout may ask.
    reading->scripture().services()->layoutSettings().twoPaneLinkPanes = true;

    // The first pane goes to a verse, as audio following does; the second
    // follows it there.
    reading->currentPage()->loading().scrollToVerse("20", false);
    ASSERT_TRUE(runUntil([this] { return verseInView(pane(true)) == "20" && verseInView(pane(false)) == "20"; }))
        << "pane 1 shows verse " << verseInView(pane(true)) << ", pane 2 verse " << verseInView(pane(false));
    // Then each pane is brought to a place of its own, far from the first:
    // the first to the end of the chapter.
    const std::string verse1 = scrollTo(true, "");
    const std::string verse2 = scrollTo(false, "35");

    // Smaller and larger again at once, then a side at a time as a window
    // manager may.
    for (const QSize size :
         {QSize(800, 600), QSize(1280, 900), QSize(800, 900), QSize(800, 600), QSize(1280, 600), QSize(1280, 900)}) {
        resizeKeeping(size, verse1, verse2);
    }
}

} // namespace
} // namespace vellumry::shell::testing
