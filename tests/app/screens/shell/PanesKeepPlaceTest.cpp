// The sample edition's window in two panes, John 6 of the World English
// Bible beside the Berean Standard Bible, on the real web engine: each pane
// keeps the verse it shows while the window is made smaller and larger
// again, a side at a time, wherever the other pane stands, wherever the
// panes were linked before, and at the end of the chapter too; and a pane
// the reader scrolls as the window changes size keeps the verse the scroll
// brought to its top.
#include "ReadingWindowRun.h"
#include "app/platform/WebView.h"
#include "app/screens/reading/PageLoading.h"
#include "app/screens/reading/PagePanes.h"
#include "app/services/EditionServices.h"
#include "app/services/LayoutSettings.h"

#include <QSize>

#include <cstdlib>
#include <ostream>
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

// The reader turns the wheel over a pane and the window takes a new size in
// the same turn of the loop, before the engine has drawn a frame at the new
// offset.
struct ScrollMeetsResize {
    const char* what;
    bool twoPanes;
    // The pane the reader scrolls (in two panes; else pane 1).
    bool pane1;
    QSize size;
};
void PrintTo(const ScrollMeetsResize& run, std::ostream* out) {
    *out << run.what;
}

class ScrollMeetsResizeTest : public PanesKeepPlaceTest, public ::testing::WithParamInterface<ScrollMeetsResize> {
public:
    // Watches the pane's offset frame by frame from now on: a wheel's scroll
    // glides over several frames, and has ended once the pane has moved and
    // then stood still for a few frames.
    void countScrollEnds(bool pane1) {
        runScript(pane(pane1), "(function () { var from = window.pageYOffset, last = from, still = 0; "
                               "window.scrollEndedForTest = false; function frame() { "
                               "var y = window.pageYOffset; still = y === last ? still + 1 : 0; last = y; "
                               "if (y !== from && still >= 5) { window.scrollEndedForTest = true; return; } "
                               "window.requestAnimationFrame(frame); } window.requestAnimationFrame(frame); })()");
    }
    bool scrollEnded(bool pane1) { return runScript(pane(pane1), "window.scrollEndedForTest").value == "true"; }
    // The verse the wheel brings to the pane's top from where it stands,
    // the window keeping its size; then the pane is back where it stood.
    std::string verseTheWheelBrings(bool pane1, const std::string& from, int notches) {
        EXPECT_TRUE(test::pageDrewAFrame(pane(pane1)));
        countScrollEnds(pane1);
        test::wheelOver(paneWidget(pane1), notches);
        EXPECT_TRUE(runUntil([&] { return scrollEnded(pane1); })) << "the wheel moved no pane";
        const std::string brought = verseInView(pane(pane1));
        EXPECT_EQ(scrollTo(pane1, from), from);
        return brought;
    }
};

// Verse numbers at most one apart: where the page's lines break anew, the
// verse at the top may be one that started on the line before.
bool nextTo(const std::string& shown, const std::string& expected) {
    return !shown.empty() && std::abs(std::atoi(shown.c_str()) - std::atoi(expected.c_str())) <= 1;
}

TEST_P(ScrollMeetsResizeTest, theScrollCountsAndItsVerseStaysAtTheTop) {
    const ScrollMeetsResize& run = GetParam();
    fs::copy(VELLUMRY_SAMPLE_ASSETS, assets);
    windowSize = QSize(1280, 900);
    if (run.twoPanes) {
        ASSERT_NO_FATAL_FAILURE(openInTwoPanes("JHN", 6));
        // Each pane goes its own way.
        reading->scripture().services()->layoutSettings().twoPaneLinkPanes = false;
    } else {
        const int bookNumber = bookNumberIn(assets, "JHN");
        ASSERT_NO_FATAL_FAILURE(open([&](platform::MemorySettingsStore& settings) {
            settings.setInteger(model::Constants::bookNumberKey, bookNumber);
            settings.setInteger(model::Constants::chapterNumberKey, 6);
            settings.setText(model::Constants::lastLayoutKey, std::string(model::Constants::layoutSingle));
        }));
    }
    const bool scrolled = run.pane1 || !run.twoPanes;
    const std::string from = scrollTo(scrolled, "20");
    const std::string other = run.twoPanes ? scrollTo(!scrolled, "40") : "";
    constexpr int kNotches = 4;
    const std::string brought = verseTheWheelBrings(scrolled, from, kNotches);
    ASSERT_NE(brought, from);

    countScrollEnds(scrolled);
    test::wheelOver(paneWidget(scrolled), kNotches);
    rig->window.resize(run.size);
    ReadingPage* page = reading->currentPage();
    EXPECT_TRUE(runUntil([&] {
        return !page->sizeTransitionPending() && laidOutAtItsSize(true) && (!run.twoPanes || laidOutAtItsSize(false)) &&
               scrollEnded(scrolled) && nextTo(verseInView(pane(scrolled)), brought) &&
               (!run.twoPanes || verseInView(pane(!scrolled)) == other);
    })) << "the scrolled pane shows verse "
        << verseInView(pane(scrolled)) << " (the wheel brings " << brought << " from " << from << ")"
        << (run.twoPanes ? ", the other verse " + verseInView(pane(!scrolled)) + " (was " + other + ")" : "");
}

INSTANTIATE_TEST_SUITE_P(PanesKeepPlace, ScrollMeetsResizeTest,
                         ::testing::Values(ScrollMeetsResize{"onePaneSmaller", false, true, QSize(800, 600)},
                                           ScrollMeetsResize{"onePaneShorter", false, true, QSize(1280, 600)},
                                           ScrollMeetsResize{"twoPanesFirstSmaller", true, true, QSize(800, 600)},
                                           ScrollMeetsResize{"twoPanesSecondShorter", true, false, QSize(1280, 600)}),
                         [](const ::testing::TestParamInfo<ScrollMeetsResize>& param) {
                             return std::string(param.param.what);
                         });

} // namespace
} // namespace vellumry::shell::testing
