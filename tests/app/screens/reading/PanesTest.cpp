// The chapter page's two panes on scripted web views: the pane the reader
// scrolls leads and the other follows to the same verse once it is at rest;
// pane 2's share of the page and the divider drag that changes it; the
// border recoloured for the theme.
#include "FakePlatform.h"
#include "ProgramWindow.h"
#include "QuietReadingScreen.h"
#include "SampleEditionCopy.h"
#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/fakes/FakeAnimator.h"
#include "app/platform/fakes/FakeWebViewFactory.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/SceneRegistry.h"
#include "app/screens/layouts/LayoutConfigViewController.h"
#include "app/screens/layouts/LayoutScenes.h"
#include "app/screens/reading/PageViewController.h"
#include "app/screens/reading/ReadingScreenState.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureView.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/services/AppContext.h"
#include "app/services/EditionServices.h"
#include "app/services/LayoutSettings.h"
#include "app/services/ReaderPreferences.h"
#include "app/services/Scripture.h"
#include "scripture/config/ALSConfig.h"
#include "support/TestData.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vellumry::reading {
namespace {

using Kind = platform::PaneScrollEvent::Kind;
// Verse (or other element) ids and their tops, in page order.
using Positions = std::vector<std::pair<std::string, int>>;

using testing::QuietReadingScreen;

// The sample edition in the layout the test stores before it loads, with
// John as the current book of both of its collections (WEB and BSB).
class PanesTest : public ::testing::Test {
protected:
    // The layout and the two panes' collections go into the settings before loadLibrary(), which
    // is where the stored layout takes effect. A layout without a second collection leaves second
    // null, and openJohnThree() uses that to decide whether to fill pane 2.
    void loadEdition(const std::string& layout) {
        fakes.prefs.set(services::LayoutSettings::LAST_LAYOUT_KEY, std::string(layout));
        fakes.prefs.set(services::LayoutSettings::TWO_PANE_KEYS[0], std::string("C01"));
        fakes.prefs.set(services::LayoutSettings::TWO_PANE_KEYS[1], std::string("C02"));
        EXPECT_TRUE(context.scripture().loadLibrary().isOk());
        services::Scripture& scripture = context.scripture();
        first = scripture.currentBookCollection();
        services::ShownBookCollection* shown = scripture.services()->bookCollections().secondCurrentBookCollection();
        second = shown != nullptr ? scripture.bookCollection(shown->id()) : nullptr;
    }

    model::Book* john(model::BookCollection& collection) {
        return collection.flattenedBook(collection.bookIndex("JHN"));
    }

    // A page of John 3 in both panes, loaded, shown at that size.
    std::unique_ptr<ScripturePageViewController> openJohnThree(QSize size = QSize(800, 1000)) {
        // Place and text are set before the view is loaded and shown, so the first layout already
        // has its content. Pages opened in one test share the same Book objects, and with them the
        // verse positions kept there; some tests depend on that.
        services::Scripture& scripture = context.scripture();
        auto page = std::make_unique<ScripturePageViewController>(
            context, ScripturePageViewController::Ports{webViews, animator});
        page->setScriptureView(&readingScreen);
        page->resize(size);
        page->setPlace({.chapterNumber = 3});
        page->setHtml(scripture.pageText(first->id(), john(*first), 3, true));
        // Pane 2 gets text only when the layout has a second collection. That collection's current
        // book is set to the same book first, so both panes stand in John.
        if (second != nullptr) {
            model::Book* twin = john(*second);
            second->setCurrentBook(twin);
            page->setPane2Html(scripture.pageText(second->id(), twin, 3, false));
        }
        page->loadViewIfNeeded();
        page->show();
        // The fake loop completes the pending load of the scripted views, then Qt handles its own
        // events. Without both, tests would see a page that is still loading or not yet laid out.
        fakes.loop.runPending();
        QApplication::processEvents();
        return page;
    }

    // Each pane's page reports these positions whenever it is measured.
    static void answerPositions(platform::FakeWebView& view, Positions positions) {
        // The handler stays with the view, so it answers later measurements too, until another
        // call replaces it. That is how a test changes the positions halfway through.
        view.setScriptHandler([&view, positions = std::move(positions)](const std::string& script) {
            // The answer is given inside the script call itself, so by the time a scroll report
            // returns, the measurement it caused is finished. Other scripts, and a view without an
            // engine, get an empty result and no positions.
            if (script.find("getVersePositions") != std::string::npos && view.scriptingEngine() != nullptr) {
                for (const auto& [id, top] : positions) {
                    view.scriptingEngine()->addVersePositionYTopYBottom(id, std::to_string(top),
                                                                        std::to_string(top + 20));
                }
                // Ends the batch: a follower that waits for its measurement moves on this call,
                // not on the single positions before it.
                view.scriptingEngine()->finishedUpdatingVersePositions();
            }
            return platform::WebView::ScriptResult{};
        });
    }

    // Asking for pane 2 needs a layout that has one, because its pointer is dereferenced. The cast
    // holds because the pages here get their views from the fixture's fake factory.
    platform::FakeWebView& pane(ScripturePageViewController& page, bool pane1) {
        return static_cast<platform::FakeWebView&>(pane1 ? *page.webView() : *page.panes().pane2WebView());
    }

    // Sends one scroll event as the pane's web view would. The content height is fixed at 4000,
    // which the scroll fraction test counts on, and willDecelerate matters when a drag ends with
    // the pane still moving.
    void report(ScripturePageViewController& page, bool pane1, Kind kind, double offset = 0,
                bool willDecelerate = false) {
        platform::PaneScrollEvent event;
        event.kind = kind;
        event.offsetY = offset;
        event.contentHeight = 4000;
        event.willDecelerate = willDecelerate;
        webViews.reportScroll(pane(page, pane1), event);
    }

    // The reader drags the pane to the offset and lets go.
    void drag(ScripturePageViewController& page, bool pane1, double offset) {
        // The end is reported without deceleration, so the pane counts as at rest at once and the
        // follower is moved within this call.
        report(page, pane1, Kind::WillBeginDragging);
        report(page, pane1, Kind::DidScroll, offset);
        report(page, pane1, Kind::DidEndDragging, offset);
    }

    // The offsets the pane was asked to scroll to, in order.
    static std::vector<int> scrollTargets(const platform::FakeWebView& view) {
        // Reads the targets out of the scripts the fake view recorded since it was made, so tests
        // that care about one movement compare with an earlier count or expect the full list.
        std::vector<int> targets;
        for (const std::string& script : view.scripts()) {
            const std::size_t at = script.find("window.scrollTo({left: window.pageXOffset, top: ");
            if (at != std::string::npos) {
                // The searched text is 48 characters long, so the number starts right after it,
                // and stoi stops at the first character that is no digit. If the scroll script's
                // wording changes, both the text and the 48 must follow it.
                targets.push_back(std::stoi(script.substr(at + 48)));
            }
        }
        return targets;
    }

    // Declared first and so destroyed last: the context, the animator, the view factory and the
    // reading screen all use its loop, settings or platform.
    services::testing::FakePlatform fakes{VELLUMRY_SAMPLE_ASSETS};
    services::AppContext context{fakes.platform()};
    platform::FakeAnimator animator{fakes.loop};
    platform::FakeWebViewFactory webViews{fakes.loop};
    QuietReadingScreen readingScreen{fakes.prefs, context.player()};
    // Both point into the library held by the context and own nothing. They are null until
    // loadEdition() has run, and second stays null when the layout shows one collection.
    model::BookCollection* first = nullptr;
    model::BookCollection* second = nullptr;
};

// --- Two panes and their scrolling ---

TEST_F(PanesTest, theTwoPaneLayoutShowsJohnThreeOfBothCollections) {
    loadEdition("two");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->id(), "C01");
    EXPECT_EQ(second->id(), "C02");
    auto page = openJohnThree();
    ASSERT_NE(page->panes().pane2WebView(), nullptr);
    // The two translations word John 3:16 differently, so each phrase shows that the pane holds
    // its own collection's text and not the other's.
    EXPECT_NE(pane(*page, true).html().find("loved the world, that he gave"), std::string::npos) << "WEB";
    EXPECT_NE(pane(*page, false).html().find("loved the world that He gave His"), std::string::npos) << "BSB";
    EXPECT_TRUE(page->scrolling().panesLinked());
    // An upright page: pane 2 below pane 1, with half the height.
    EXPECT_FALSE(page->panes().panesSideBySide());
    EXPECT_EQ(page->panes().pane2Size(), 500);
    EXPECT_EQ(page->panes().pane2WebViewWidget()->height(), 500);
    EXPECT_TRUE(page->panes().paneDividerButton()->isVisible());
}

// One drag of pane 1 and what pane 2 should do about it. The positions are measured from the top
// of each pane's own page, so the same verse may stand at quite different heights.
struct FollowCase {
    const char* name;
    Positions leader;
    int offset;
    Positions follower;
    // Where the follower is asked to scroll; none when it stays.
    std::optional<int> target;
};

// In the first case verse 2 is 10 below the offset (300 - 290), which is 5% of the 200 between
// verses 1 and 2. In the follower they are 260 apart, 5% is 13, and the target is 380 - 13 = 367.
// For verse 16 the same 5% of 300 gives 2800 - 15 = 2785.
TEST_F(PanesTest, theFollowerShowsTheSameVerseWithTheSameShareOfTheGapAboveIt) {
    loadEdition("two");
    // Pane 2, the follower, is 500 high: a tenth of it is 50.
    const std::vector<FollowCase> cases{
        {"verse 2 with 5% of the gap above it",
         {{"1", 100}, {"2", 300}, {"3", 500}},
         290,
         {{"1", 120}, {"2", 380}},
         367},
        {"the first verse with nothing before it", {{"1", 290}, {"2", 600}}, 291, {{"1", 500}}, 450},
        {"its place would be above the page", {{"1", 290}, {"2", 600}}, 291, {{"1", 30}}, std::nullopt},
        {"a heading before the verse", {{"1", 100}, {"s2", 250}, {"2", 300}}, 240, {{"2", 400}}, 350},
        {"at the top", {{"1", 100}}, 0, {{"1", 100}}, 0},
        {"bouncing above the top", {{"1", 100}}, -30, {{"1", 100}}, 0},
        {"a verse the follower lacks", {{"1", 100}, {"2", 300}}, 290, {{"1", 120}}, std::nullopt},
        {"verse 16 of John 3", {{"15", 2000}, {"16", 2200}, {"17", 2400}}, 2190, {{"15", 2500}, {"16", 2800}}, 2785},
    };
    // Where there is no gap to share, the verse goes a tenth of the pane below the top: 500 - 50 =
    // 450, and for the heading case 400 - 50 = 350. Verse 1 still counts with its top one pixel
    // above the offset. At 30 - 50 = -20 the follower stays, as it does when it lacks the verse;
    // an offset of 0 or less sends it to 0.
    for (const FollowCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto page = openJohnThree();
        answerPositions(pane(*page, true), c.leader);
        answerPositions(pane(*page, false), c.follower);
        // Counted before the drag, so that a scroll asked for while the page opened is not taken
        // for the follower's.
        const std::size_t before = scrollTargets(pane(*page, false)).size();
        drag(*page, true, c.offset);
        const std::vector<int> targets = scrollTargets(pane(*page, false));
        if (c.target) {
            // Exactly one new scroll is expected, and the check is fatal because back() needs an
            // element.
            ASSERT_EQ(targets.size(), before + 1);
            EXPECT_EQ(targets.back(), *c.target);
        } else {
            EXPECT_EQ(targets.size(), before);
        }
        EXPECT_FALSE(page->scrolling().pane1Scrolling());
        EXPECT_TRUE(scrollTargets(pane(*page, true)).empty()) << "the leader is not moved";
    }
}

TEST_F(PanesTest, pane2LeadsTooAndADecelerationMovesTheOtherPaneOnceAtItsOwnEnd) {
    loadEdition("two");
    auto page = openJohnThree();
    // The roles of the first follow case are swapped: pane 2 leads at 290 and pane 1 has the
    // follower's positions, so the expected target is again 367.
    answerPositions(pane(*page, true), {{"1", 120}, {"2", 380}});
    answerPositions(pane(*page, false), {{"1", 100}, {"2", 300}, {"3", 500}});
    report(*page, false, Kind::WillBeginDragging);
    report(*page, false, Kind::DidScroll, 290);
    // Pane 1's offset means nothing on pane 2's page.
    report(*page, true, Kind::DidScroll, 1000);
    // While pane 2 is being dragged, the position recorded for the panes is pane 2's. Had the
    // stray report of 1000 from pane 1 been taken, verse 2 would no longer be the first visible
    // one.
    EXPECT_EQ(page->scrolling().panesp()->getFirstVisiblElementId(), std::optional<std::string>("2"));
    // The finger is off but the pane still glides, so the follower has to wait for
    // DidEndDecelerating. Moving it now would aim at a place the leader is about to leave.
    report(*page, false, Kind::DidEndDragging, 290, true);
    EXPECT_TRUE(scrollTargets(pane(*page, true)).empty()) << "still moving";
    // Pane 1 coming to rest meanwhile (a scroll of its own) ends no move of
    // pane 2's.
    report(*page, true, Kind::DidEndScrollingAnimation, 1000);
    EXPECT_TRUE(scrollTargets(pane(*page, true)).empty()) << "still moving when pane 1 rests";
    report(*page, false, Kind::DidEndDecelerating, 290);
    EXPECT_EQ(scrollTargets(pane(*page, true)), std::vector<int>{367});
    // The follower's own scroll, and its rest, move nothing back.
    report(*page, true, Kind::DidScroll, 367);
    // The follower reports its own movement like any other scroll. If that counted as leading, the
    // two panes would keep moving each other.
    report(*page, true, Kind::DidEndScrollingAnimation, 367);
    EXPECT_TRUE(scrollTargets(pane(*page, false)).empty());
}

TEST_F(PanesTest, aVerseScrollOfPane1BringsPane2AlongWhenItComesToRest) {
    loadEdition("two");
    auto page = openJohnThree();
    answerPositions(pane(*page, true), {{"15", 2000}, {"16", 2200}});
    answerPositions(pane(*page, false), {{"15", 2500}, {"16", 2800}});
    // The scroll started by the program marks pane 1 as scrolling before the first report arrives.
    // The fake view does not move by itself, so the test sends the reports that a real one would.
    page->loading().scrollToVerse("16", true);
    EXPECT_TRUE(page->scrolling().pane1Scrolling());
    report(*page, true, Kind::DidScroll, 2200);
    report(*page, true, Kind::DidEndScrollingAnimation, 2200);
    // Verse 16 at pane 2's top, as at pane 1's.
    EXPECT_EQ(scrollTargets(pane(*page, false)), std::vector<int>{2800});
}

TEST_F(PanesTest, aPageMadeAheadThatLoadsLeavesTheFollowerWaitingForItsPositions) {
    loadEdition("two");
    auto page = openJohnThree();
    // Names the page that the reader sees, so the page made ahead further down is clearly not the
    // current one.
    readingScreen.state.currentPageView = page.get();
    answerPositions(pane(*page, true), {{"1", 100}, {"2", 300}, {"3", 500}});
    // Pane 2 measures its verses slowly: it answers when the test says.
    bool asked = false;
    // Records the request and gives no positions, which leaves the follow half done: the leader is
    // at rest, but pane 2 cannot know yet where its verse stands.
    pane(*page, false).setScriptHandler([&asked](const std::string& script) {
        asked = asked || script.find("getVersePositions") != std::string::npos;
        return platform::WebView::ScriptResult{};
    });
    drag(*page, true, 290);
    ASSERT_TRUE(asked) << "the follower measures its verses first";
    ASSERT_TRUE(scrollTargets(pane(*page, false)).empty());

    // Meanwhile the pager's page ahead of a turn, of the same book, loads.
    auto ahead = openJohnThree();
    // The page ahead has to be loaded for the test to mean something: it shares the books with the
    // first page, so its loading could disturb the positions that page is waiting for.
    ASSERT_TRUE(ahead->loading().paneShowing(false));

    // Now the first page's pane 2 answers by hand, in the same two steps as answerPositions(). The
    // follow that was waiting must still be carried out, at 367.
    platform::ScriptingEngineExports* engine = pane(*page, false).scriptingEngine();
    ASSERT_NE(engine, nullptr);
    for (const auto& [id, top] : Positions{{"1", 120}, {"2", 380}}) {
        engine->addVersePositionYTopYBottom(id, std::to_string(top), std::to_string(top + 20));
    }
    engine->finishedUpdatingVersePositions();
    EXPECT_EQ(scrollTargets(pane(*page, false)), std::vector<int>{367});
}

// The parameter is the layout's name. PanesTest has no parameter of its own, so the interface is
// added beside it.
class UnlinkedLayoutTest : public PanesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnlinkedLayoutTest, onePaneOnlyKeepsItsPositionsCurrentAndHasNoDivider) {
    loadEdition(GetParam());
    auto page = openJohnThree();
    answerPositions(pane(*page, true), {{"1", 100}, {"2", 300}});
    EXPECT_FALSE(page->scrolling().panesLinked());
    EXPECT_EQ(page->panes().pane2WebView(), nullptr);
    // A page that has not been measured needs its positions. The drag causes the measurement, the
    // handler answers at once, and the flag goes down even though no other pane has to follow.
    EXPECT_TRUE(first->currentBook()->positions().needToUpdateVersePositions());
    drag(*page, true, 290);
    EXPECT_FALSE(first->currentBook()->positions().needToUpdateVersePositions()) << "measured again on the scroll";
    EXPECT_FALSE(page->scrolling().pane1Scrolling());
    EXPECT_FALSE(page->scrolling().panesp());

    EXPECT_EQ(page->panes().pane2Size(), 0);
    EXPECT_FALSE(page->panes().paneDividerButton()->isVisible());
    // The middle of the 800 by 1000 page, where the divider stands when two panes share it
    // equally. With one pane a press there must be refused and start no drag.
    EXPECT_FALSE(page->divider().touchesBegan(QPoint(400, 500)));
    EXPECT_FALSE(page->divider().dividerMoveInProgress());
    EXPECT_FALSE(page->panes().pane2ConfigButton()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(OtherLayouts, UnlinkedLayoutTest, ::testing::Values("single", "verse-by-verse"));

TEST_F(PanesTest, twoPanesTheEditionDoesNotLinkScrollApart) {
    loadEdition("two");
    // Changed after loading, because these settings come with the loaded edition, and before the
    // page opens.
    context.scripture().services()->layoutSettings().twoPaneLinkPanes = false;
    auto page = openJohnThree();
    // The positions are those that give 367 when the panes are linked, so the empty list below is
    // due to the setting and not to missing verses.
    answerPositions(pane(*page, true), {{"1", 100}, {"2", 300}});
    answerPositions(pane(*page, false), {{"1", 120}, {"2", 380}});
    drag(*page, true, 290);
    EXPECT_TRUE(scrollTargets(pane(*page, false)).empty());
    EXPECT_FALSE(page->scrolling().panesp());
}

TEST_F(PanesTest, scrollReportsOfAPageNoLongerShownAreIgnored) {
    loadEdition("two");
    auto page = openJohnThree();
    answerPositions(pane(*page, true), {{"1", 100}, {"2", 300}});
    answerPositions(pane(*page, false), {{"1", 120}, {"2", 380}});

    // The reading screen has turned to another page.
    auto other = openJohnThree();
    // From here the first page's reports come from a page the reader has left. They may neither
    // move its pane 2 nor leave it marked as scrolling.
    readingScreen.state.currentPageView = other.get();
    drag(*page, true, 290);
    EXPECT_TRUE(scrollTargets(pane(*page, false)).empty());
    EXPECT_FALSE(page->scrolling().pane1Scrolling());

    // Shown again, but pane 1 is loading another chapter: what it reports
    // is of the page it leaves.
    readingScreen.state.currentPageView = page.get();
    // The new text is pending until the fake loop runs, so the drag that follows reports on the
    // old content and has to be dropped.
    page->setHtml("<html>another chapter</html>");
    drag(*page, true, 290);
    EXPECT_TRUE(scrollTargets(pane(*page, false)).empty());
    // Completes the load. The same drag then counts again, and the full list holds a single
    // target, which shows that the two earlier drags added none.
    fakes.loop.runPending();
    drag(*page, true, 290);
    EXPECT_EQ(scrollTargets(pane(*page, false)), std::vector<int>{367});
}

TEST_F(PanesTest, theScrollFractionFollowsPane1) {
    loadEdition("two");
    auto page = openJohnThree();
    EXPECT_EQ(page->scrolling().scrollFraction(), 0.0);
    answerPositions(pane(*page, true), {{"1", 100}, {"2", 300}});
    answerPositions(pane(*page, false), {{"1", 120}, {"2", 380}});
    drag(*page, true, 290);
    // The offset of 290 over the content height of 4000 that report() sends.
    EXPECT_DOUBLE_EQ(page->scrolling().scrollFraction(), 290.0 / 4000.0);
}

// Each pane's page keeps its own place as it is laid out anew: the page
// moves neither pane to the other's last record, which may be far from where
// the reader left it, and measures both again once the resizing ends.
TEST_F(PanesTest, aResizedPageMovesNeitherPaneAndMeasuresThemAgain) {
    loadEdition("two");
    auto page = openJohnThree(QSize(800, 1000));
    answerPositions(pane(*page, true), {{"1", 100}, {"2", 300}});
    answerPositions(pane(*page, false), {{"1", 120}, {"2", 380}});
    drag(*page, true, 290);
    ASSERT_EQ(scrollTargets(pane(*page, false)), std::vector<int>{367});
    // Brings the headings up to date first, so that the stale mark found after the resize must
    // come from the resize.
    page->scrolling().refreshStaleSectionHeadings();
    ASSERT_FALSE(page->scrolling().sectionHeadingsStale());

    // Narrower, pane 2's text runs longer.
    answerPositions(pane(*page, false), {{"1", 120}, {"2", 600}});
    // Two sizes in a row, as when a window edge is dragged. The transition stays pending across
    // both and ends when the loop runs.
    page->resize(600, 1000);
    page->resize(500, 1000);
    EXPECT_TRUE(page->sizeTransitionPending());
    fakes.loop.runPending();
    EXPECT_FALSE(page->sizeTransitionPending());
    EXPECT_TRUE(page->scrolling().sectionHeadingsStale());
    // Verse 2 now stands at 600 in pane 2. Following again would have added a second target, 600
    // less 5% of 480, which is 576; the list still holds just the first one.
    EXPECT_EQ(scrollTargets(pane(*page, false)), std::vector<int>{367});
    EXPECT_TRUE(scrollTargets(pane(*page, true)).empty());
}

// --- Pane 2's share and the divider ---

class DividerTest : public PanesTest {
protected:
    static void press(QWidget& widget, QPoint at) { QTest::mousePress(&widget, Qt::LeftButton, {}, at); }
    // A move with the button held, at a point of the page.
    static void moveTo(ScripturePageViewController& page, QPoint at) {
        // While a button is held, Qt sends mouse moves to the widget that grabbed the mouse, here
        // possibly the handle. The event goes there when there is a grabber and to the page
        // otherwise, with the point converted to the receiver's coordinates.
        QWidget* grabber = QWidget::mouseGrabber() != nullptr ? QWidget::mouseGrabber() : &page;
        const QPointF local = grabber->mapFrom(&page, QPointF(at));
        // A move event has no button that caused it, so the button is NoButton and the held left
        // button appears in the set of buttons.
        QMouseEvent move(QEvent::MouseMove, local, grabber->mapToGlobal(local), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(grabber, &move);
    }
    static void release(ScripturePageViewController& page, QPoint at) {
        // Goes to the same receiver as a move, so the widget that got the press also gets the
        // release.
        QWidget* grabber = QWidget::mouseGrabber() != nullptr ? QWidget::mouseGrabber() : &page;
        QTest::mouseRelease(grabber, Qt::LeftButton, {}, grabber->mapFrom(&page, at));
    }
    static QPoint handleCentre(ScripturePageViewController& page) {
        QLabel* handle = page.panes().paneDividerButton();
        return handle->mapTo(&page, handle->rect().center());
    }
    // What the settings store holds, empty when nothing was saved. Compared with share(), it tells
    // a change in memory from one that would outlast the program.
    std::optional<double> stored() const {
        return fakes.prefs.number(services::ReaderPreferences::LOWER_PANE_PERCENT_KEY);
    }
    double share() { return context.scripture().services()->readerPreferences().lowerPanePercent(); }
};

// The end may lie outside 0 to 1, which puts it beyond the page's edge.
struct DragCase {
    const char* name;
    QSize pageSize;
    // Where the drag ends, as a share of the page's width and height.
    QPointF end;
    double share;
};

// Pane 2 gets what is left beyond the pointer. At 750 of 1000 down, that is 250, a share of 0.25;
// at 250 of 1000 across it is 750, so 0.75. Ends beyond the edges, at 1200 and -100, are held to 0
// and 1.
TEST_F(DividerTest, draggingTheHandleSetsTheShareAndStoresItWhenTheButtonIsReleased) {
    loadEdition("two");
    const std::vector<DragCase> cases{
        {"upright, to three quarters of the height", QSize(800, 1000), QPointF(0.5, 0.75), 0.25},
        {"side by side, to a quarter of the width", QSize(1000, 800), QPointF(0.25, 0.5), 0.75},
        {"below the bottom edge", QSize(800, 1000), QPointF(0.5, 1.2), 0.0},
        {"above the top", QSize(800, 1000), QPointF(0.5, -0.1), 1.0},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one context, so both traces of the previous drag are cleared: the stored
        // value is removed and the share in memory goes back to half. The false keeps that reset
        // from being stored.
        fakes.prefs.remove(services::ReaderPreferences::LOWER_PANE_PERCENT_KEY);
        context.scripture().services()->readerPreferences().saveLowerPanePercent(0.5, false);
        auto page = openJohnThree(c.pageSize);
        const QPoint end(static_cast<int>(c.end.x() * c.pageSize.width()),
                         static_cast<int>(c.end.y() * c.pageSize.height()));
        press(*page->panes().paneDividerButton(), page->panes().paneDividerButton()->rect().center());
        ASSERT_TRUE(page->divider().dividerMoveInProgress());
        moveTo(*page, end);
        EXPECT_DOUBLE_EQ(share(), c.share) << "at once, in memory";
        // Moves change the share in memory alone; the release is what writes it to the settings.
        EXPECT_FALSE(stored()) << "nothing stored while dragging";
        release(*page, end);
        EXPECT_FALSE(page->divider().dividerMoveInProgress());
        ASSERT_TRUE(stored());
        EXPECT_DOUBLE_EQ(*stored(), c.share);
        // The share applies to the width when the panes are side by side and to the height when
        // one is below the other, and is cut to whole pixels.
        const int between = page->panes().panesSideBySide() ? c.pageSize.width() : c.pageSize.height();
        EXPECT_EQ(page->panes().pane2Size(), static_cast<int>(between * c.share));
    }
}

TEST_F(DividerTest, onlyAPressOnTheHandleInTheTwoPaneLayoutStartsADragAndPagingStopsMeanwhile) {
    loadEdition("two");
    // Declared before the page, so the page, which becomes its child, is destroyed first.
    PageViewController pager;
    // It has no neighbours to offer. The test needs just an object whose address shows whether the
    // pager still has its source.
    struct Source final : PageViewControllerDataSource {
        std::unique_ptr<screens::Screen> viewControllerBefore(PageViewController&, screens::Screen&) override {
            return nullptr;
        }
        std::unique_ptr<screens::Screen> viewControllerAfter(PageViewController&, screens::Screen&) override {
            return nullptr;
        }
    } source;
    pager.setDataSource(&source);
    pager.resize(800, 1000);
    pager.QWidget::show();
    auto page = openJohnThree();
    // As a child of the pager, the page can reach it and switch its paging off during a drag.
    page->setParent(&pager);
    // setParent() hides a widget, so the page has to be shown again.
    page->show();
    QApplication::processEvents();

    // The handle's frame in page coordinates, which is what touchesBegan() takes. QRect itself
    // would leave out the point at its full width and height; the divider is expected to accept
    // it.
    const QRect handle(page->panes().paneDividerButton()->mapTo(page.get(), QPoint(0, 0)),
                       page->panes().paneDividerButton()->size());
    EXPECT_FALSE(page->divider().touchesBegan(handle.topLeft() - QPoint(1, 0))) << "just outside";
    EXPECT_EQ(pager.dataSource(), &source);
    // The frame's far edges belong to it too.
    ASSERT_TRUE(page->divider().touchesBegan(handle.topLeft() + QPoint(handle.width(), handle.height())));
    EXPECT_EQ(pager.dataSource(), nullptr) << "no paging by swipe while dragging";
    // Ending the drag must give back the very source that was taken away, or the reader could no
    // longer swipe to another page.
    page->divider().touchesEnded(QPoint(400, 750));
    EXPECT_EQ(pager.dataSource(), &source);

    // A cancelled drag gives paging back and leaves the share as it was.
    const double before = share();
    ASSERT_TRUE(page->divider().touchesBegan(handleCentre(*page)));
    // At 900 of 1000 down, pane 2 would keep a tenth of the page, while the drag that ended at 750
    // left it a quarter.
    page->divider().touchesMoved(QPoint(400, 900));
    EXPECT_NE(share(), before);
    // Escape cancels the drag, so the share goes back to what it was when the press began instead
    // of staying where the pointer was.
    QTest::keyClick(page.get(), Qt::Key_Escape);
    EXPECT_FALSE(page->divider().dividerMoveInProgress());
    EXPECT_EQ(pager.dataSource(), &source);
    EXPECT_DOUBLE_EQ(share(), before);
    // Taken from the pager again, which leaves the unique_ptr as the page's single owner; a Qt
    // parent deletes the children it still has.
    page->setParent(nullptr);
}

TEST_F(DividerTest, aPageHiddenInTheMiddleOfADragEndsItWithTheShareAsItWas) {
    loadEdition("two");
    context.scripture().services()->readerPreferences().saveLowerPanePercent(0.5, false);
    auto page = openJohnThree();
    press(*page->panes().paneDividerButton(), page->panes().paneDividerButton()->rect().center());
    ASSERT_TRUE(page->divider().dividerMoveInProgress());
    // The share has to differ from 0.5 here, or the check after hiding could not show that it was
    // put back.
    moveTo(*page, QPoint(400, 900));
    EXPECT_NE(share(), 0.5);

    // A hidden page may get no release, so hiding must end the drag itself. It counts as a cancel:
    // the share returns to 0.5 and nothing is stored.
    page->hide();
    EXPECT_FALSE(page->divider().dividerMoveInProgress());
    EXPECT_DOUBLE_EQ(share(), 0.5);
    EXPECT_FALSE(stored());
    // A release after the end changes nothing.
    release(*page, QPoint(400, 950));
    EXPECT_DOUBLE_EQ(share(), 0.5);
}

// --- The configuration buttons ---

// Where the widget stands in the page's own coordinates.
QRect rectInPage(const QWidget& widget, const ScripturePageViewController& page) {
    // mapTo() needs the page to be a parent of the widget, directly or further up.
    return QRect(widget.mapTo(&page, QPoint(0, 0)), widget.size());
}

TEST_F(PanesTest, eachPanesButtonSitsAboveItsTextAtTheTrailingEndAtEveryWidth) {
    loadEdition("two");
    // The reading screen takes its book and chapter from the settings, so they are set before it
    // is created.
    fakes.prefs.setInteger(model::Constants::bookNumberKey, first->bookIndex("JHN"));
    fakes.prefs.setInteger(model::Constants::chapterNumberKey, 3);
    screens::testing::ProgramWindow program;
    layouts::registerLayoutScenes(program.registry, context);
    // The program takes ownership two lines down. The plain pointer is kept to ask the screen for
    // its page and is valid as long as the program keeps the screen.
    auto* reading = new ScriptureViewController(context, {webViews, animator});
    program.presentMain(std::unique_ptr<screens::Screen>(reading));
    program.window.resize(1024, 768);
    program.window.show();
    // Qt events and the fake loop take turns, because work in one can leave work for the other,
    // such as a load that leads to a new layout.
    const auto settle = [this] {
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
            fakes.loop.runPending();
        }
    };
    settle();
    // Wide, a narrow window, and wide again: the buttons follow each resize.
    for (const QSize size : {QSize(1024, 768), QSize(420, 800), QSize(900, 700)}) {
        SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height());
        program.window.resize(size);
        settle();
        // Asked for again after each resize, so the checks do not rely on the page object staying
        // the same.
        ScripturePageViewController* page = reading->currentPage();
        ASSERT_NE(page, nullptr);
        for (const bool pane1 : {true, false}) {
            SCOPED_TRACE(pane1 ? "pane 1" : "pane 2");
            QPushButton* button = pane1 ? page->panes().pane1ConfigButton() : page->panes().pane2ConfigButton();
            QWidget* pane = pane1 ? page->panes().webViewWidget() : page->panes().pane2WebViewWidget();
            ASSERT_NE(pane, nullptr);
            ASSERT_TRUE(button->isVisible());
            // Both frames are taken in the page's coordinates, since the text and its button need
            // not have the same parent and their own positions could not be compared.
            const QRect text = rectInPage(*pane, *page);
            const QRect shown = rectInPage(*button, *page);
            EXPECT_FALSE(shown.intersects(text)) << "the name covers the text";
            EXPECT_LE(shown.bottom(), text.top());
            EXPECT_GE(shown.top(), 0);
            EXPECT_GE(shown.left(), text.left());
            // At the trailing end, 20 px clear of the scroll bar.
            EXPECT_EQ(text.x() + text.width() - (shown.x() + shown.width()), 21);
        }
    }
}

TEST_F(PanesTest, theReadingScreenNamesBothPanesAndTheirButtonsOpenTheLayoutConfiguration) {
    loadEdition("two");
    fakes.prefs.setInteger(model::Constants::bookNumberKey, first->bookIndex("JHN"));
    fakes.prefs.setInteger(model::Constants::chapterNumberKey, 3);
    screens::testing::ProgramWindow program;
    screens::SceneRegistry& registry = program.registry;
    layouts::registerLayoutScenes(registry, context);
    QStackedWidget& window = program.window;
    window.resize(1024, 768);
    screens::Navigator& navigator = program.navigator;
    auto* reading = new ScriptureViewController(context, {webViews, animator});
    program.presentMain(std::unique_ptr<screens::Screen>(reading));
    window.show();
    // Several rounds, so that the page is created, loaded and laid out before it is examined.
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        fakes.loop.runPending();
    }

    ScripturePageViewController* page = reading->currentPage();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->panes().pane2WebView(), nullptr);
    EXPECT_NE(pane(*page, true).html().find("loved the world, that he gave"), std::string::npos);
    EXPECT_NE(pane(*page, false).html().find("loved the world that He gave His"), std::string::npos);
    // At 1024 by 768 the page is wider than high, which puts the panes beside each other; the
    // upright page of openJohnThree() has them one below the other.
    EXPECT_TRUE(page->panes().panesSideBySide()) << "a wide window";
    EXPECT_EQ(page->panes().pane1ConfigButton()->text(), QStringLiteral("WEB"));
    EXPECT_EQ(page->panes().pane2ConfigButton()->text(), QStringLiteral("BSB"));
    ASSERT_TRUE(page->panes().pane2ConfigButton()->isVisible());

    QTest::mouseClick(page->panes().pane2ConfigButton(), Qt::LeftButton);
    // Fatal when empty, because back() on an empty list is undefined.
    ASSERT_FALSE(navigator.records().empty());
    EXPECT_EQ(navigator.records().back().kind, screens::NavigationRecord::Kind::Popover);
    EXPECT_EQ(navigator.records().back().sceneId, model::Constants::layoutConfigControllerId);
    // The cast gives null if another screen is on top, and the check after it stops the test
    // before the pointer is used.
    auto* layout = dynamic_cast<layouts::LayoutConfigViewController*>(navigator.topScreen());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->scriptureView(), reading) << "the screen to show the layout chosen";
}

// --- The border's colours ---

TEST_F(PanesTest, borderImagesTakeTheThemeColoursAndKeepTheirTransparentPixels) {
    loadEdition("single");
    ALSConfig& config = context.scripture().config();
    const QColor background(QString::fromStdString(config.getViewerBackgroundColor()));
    auto page = openJohnThree();
    // One pixel for each rule: white, black and fully transparent. The format carries an alpha
    // channel, without which the third could not be told apart.
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixelColor(0, 0, Qt::white);
    image.setPixelColor(1, 0, Qt::black);
    image.setPixelColor(2, 0, Qt::transparent);

    struct ThemeCase {
        const char* theme;
        bool whiteBecomesBackground;
    };
    for (const ThemeCase c : {ThemeCase{"Normal", true}, ThemeCase{"Sepia", true}, ThemeCase{"Dark", true}}) {
        SCOPED_TRACE(c.theme);
        // Set before recolouring, and the expected background is read after it, since both depend
        // on the theme in force.
        config.setCurrentColorTheme(c.theme);
        const QImage recoloured = page->border().recolorBorderImage(image);
        const QColor viewerBackground(QString::fromStdString(config.getViewerBackgroundColor()));
        EXPECT_EQ(recoloured.pixelColor(0, 0).name(), viewerBackground.name());
        // Checked on its own because QColor's name() gives red, green and blue without the alpha.
        EXPECT_EQ(recoloured.pixelColor(2, 0).alpha(), 0) << "transparent stays transparent";
        if (std::string(c.theme) == "Normal") {
            EXPECT_EQ(recoloured.pixelColor(1, 0).name(), QStringLiteral("#000000")) << "black unchanged";
        }
        if (std::string(c.theme) == "Dark") {
            EXPECT_NE(recoloured.pixelColor(1, 0).name(), QStringLiteral("#000000")) << "black becomes the text colour";
        }
    }
    EXPECT_TRUE(background.isValid());
}

// An edition with a border of eight images around its chapters, for an
// upright page 400 wide and 1000 high.
TEST(PaneBorderTest, theBorderIsScaledToThePageAndThePanesShareTheSpaceInside) {
    // The border has to be in the configuration before the library loads, so the test works on a
    // copy of the edition in a temporary folder and builds its own context instead of using the
    // fixture.
    test::TemporaryFolder folder;
    const std::filesystem::path assets = services::testing::copySampleEdition(folder);
    struct Piece {
        const char* position;
        int width;
        int height;
    };
    const Piece pieces[] = {{"top-left", 40, 60}, {"top", 10, 60},         {"top_right", 40, 60},
                            {"left", 40, 10},     {"right", 30, 10},       {"bottom-left", 40, 50},
                            {"bottom", 10, 50},   {"bottom-right", 40, 50}};
    // The total of 400 by 1000 is what the pieces' sizes relate to; the page scales them by its
    // own size over that total.
    std::string set = "  <border-images width=\"400\" height=\"1000\">\n";
    for (const Piece& piece : pieces) {
        const std::string file = std::string("border-") + piece.position + ".png";
        QImage image(piece.width, piece.height, QImage::Format_ARGB32);
        image.fill(Qt::white);
        // A border image that could not be written would make the size checks below meaningless,
        // so the test stops here.
        ASSERT_TRUE(image.save(QString::fromStdString((assets / file).string()), "PNG"));
        set += std::string("    <border-image pos=\"") + piece.position + "\" orient=\"portrait\"><filename>" + file +
               "</filename></border-image>\n";
    }
    set += "  </border-images>\n";
    // Puts the set ahead of the contents entry. The feature added next switches the border on;
    // both edits must come before loadLibrary() reads the file.
    services::testing::insertIntoConfig(assets, "  <contents-filename>", set);
    services::testing::insertIntoConfig(assets, "  </features>",
                                        "    <feature name=\"show-border\" value=\"true\"/>\n");

    services::testing::FakePlatform fakes{assets};
    fakes.prefs.set(services::LayoutSettings::LAST_LAYOUT_KEY, std::string("two"));
    services::AppContext context{fakes.platform()};
    ASSERT_TRUE(context.scripture().loadLibrary().isOk());
    platform::FakeAnimator animator{fakes.loop};
    platform::FakeWebViewFactory webViews{fakes.loop};
    QuietReadingScreen readingScreen{fakes.prefs, context.player()};
    model::BookCollection& collection = *context.scripture().currentBookCollection();
    model::Book* john = collection.flattenedBook(collection.bookIndex("JHN"));
    ScripturePageViewController page(context, ScripturePageViewController::Ports{webViews, animator});
    page.setScriptureView(&readingScreen);
    // Twice the set's width and the same height, so the two directions get different factors and a
    // mix-up of them would show.
    page.resize(800, 1000);
    page.setPlace({.chapterNumber = 3});
    page.setHtml(context.scripture().pageText(collection.id(), john, 3, true));
    page.loadViewIfNeeded();
    page.show();
    fakes.loop.runPending();
    QApplication::processEvents();

    ASSERT_TRUE(page.border().showsBorder());
    // Upright, with the set's totals upright too: 800 / 400 across and
    // 1000 / 1000 down.
    const PageBorder::BorderSizes& sizes = page.border().borderSizes();
    // Widths double and heights stay: 40 becomes 80, the right piece's 30 becomes 60, and the
    // heights remain 60 and 50. Down the page that leaves 1000 - 60 - 50 = 890 for the panes, of
    // which pane 2 takes 445.
    EXPECT_EQ(sizes.topLeftWidth, 80);
    EXPECT_EQ(sizes.topLeftHeight, 60);
    EXPECT_EQ(sizes.topImageHeight, 60);
    EXPECT_EQ(sizes.leftImageWidth, 80);
    EXPECT_EQ(sizes.rightImageWidth, 60);
    EXPECT_EQ(sizes.bottomImageHeight, 50);
    EXPECT_EQ(sizes.bottomRightImageWidth, 80);
    // The sizes above are the computed ones; these checks are that the image views were really
    // laid out with them.
    EXPECT_EQ(page.border().borderImageView("TL")->size(), QSize(80, 60));
    EXPECT_EQ(page.border().borderImageView("TP")->height(), 60);
    EXPECT_EQ(page.border().borderImageView("L")->width(), 80);
    // Pane 2 has half of the height between the top and bottom borders.
    EXPECT_EQ(page.panes().pane2Size(), (1000 - 60 - 50) / 2);
    // White in the images became the page's background.
    const QColor background(QString::fromStdString(context.scripture().config().getViewerBackgroundColor()));
    // Taken from the pixmap on screen, so it shows that the recoloured image is the one in use and
    // not the white file.
    const QImage shown = page.border().borderImageView("TP")->pixmap().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0).name(), background.name());

    // Hidden (as on a contents screen): the pieces shrink to nothing.
    page.border().hideBorderImages();
    // The views still exist after hiding, with no size, so the border takes no room from the page.
    EXPECT_EQ(page.border().borderImageView("TL")->size(), QSize(0, 0));
    EXPECT_EQ(page.border().borderImageView("L")->width(), 0);
}

} // namespace
} // namespace vellumry::reading
