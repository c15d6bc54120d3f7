// The chapter page's scrolling: the upkeep of the verse and section-heading
// positions of both panes, and, with linked panes, the other pane following
// the one the reader (or a verse scroll of pane 1) moved, once it is at rest.
#include "app/screens/reading/ScripturePageViewController.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/platform/WebView.h"
#include "app/platform/WebViewFactory.h"
#include "app/screens/reading/ReadingScreenState.h"
#include "app/screens/reading/ScriptureView.h"
#include "app/services/EditionServices.h"
#include "app/services/LayoutSettings.h"
#include "app/services/Scripture.h"

#include <QPointer>
#include <QWidget>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace vellumry::reading {

namespace {

// Gives null both for a missing collection and for a collection without a current book, so callers
// need only one test.
model::Book* currentBookOf(model::BookCollection* collection) {
    return collection != nullptr ? collection->currentBook() : nullptr;
}

// Truncated toward zero; an offset out of the integer range (the engine
// reports none) is held at its end, and one that is not a number is 0.
int32_t offsetAsInteger(double offsetY) {
    // Has to come before the clamp: comparisons with a NaN are all false, so std::clamp would pass
    // it through, and converting it to an integer is undefined.
    if (std::isnan(offsetY)) {
        return 0;
    }
    constexpr double low = std::numeric_limits<int32_t>::min();
    constexpr double high = std::numeric_limits<int32_t>::max();
    // Clamping comes before the cast because converting a double outside the integer range is
    // undefined. So 1e12 becomes 2147483647, and -3.7 becomes -3.
    return static_cast<int32_t>(std::trunc(std::clamp(offsetY, low, high)));
}

} // namespace

// The handler keeps a bare this and a bare view pointer, so it must not run once either object is
// gone.
void ScripturePageViewController::watchScrolling(platform::PageWebView& pane) {
    platform::WebView* view = &pane.view();
    pane.setScrollHandler([this, view](const platform::PaneScrollEvent& event) { paneScrolled(*view, event); });
}

void ScripturePageViewController::paneScrolled(platform::WebView& scrollView, const platform::PaneScrollEvent& event) {
    // An empty result drops the event. Otherwise the value itself picks the pane: true is pane 1
    // at index 0, false is pane 2 at index 1.
    const std::optional<bool> pane = isPane1(scrollView);
    // A pane still loading reports the page it is leaving, and a page the
    // reading screen no longer shows moves no pane of the page shown.
    if (!pane || !mPaneShowing[*pane ? 0 : 1] || !isShownPage()) {
        return;
    }
    using Kind = platform::PaneScrollEvent::Kind;
    if (*pane && event.kind == Kind::DidScroll) {
        mPane1OffsetY = event.offsetY;
        // The height is taken only from pane 1's DidScroll events, so scrollFraction divides by
        // the height known at the last of these.
        mPane1ContentHeight = event.contentHeight;
    }
    (*pane ? mPane1OffsetY : mPane2OffsetY) = event.offsetY;
    // The offset is stored before this dispatch because coming to rest can lead to
    // followLeadingPane, which reads the stored offset and gets none from the event.
    switch (event.kind) {
    case Kind::DidScroll:
        scrollViewDidScroll(scrollView, event.offsetY);
        break;
    case Kind::WillBeginDragging:
        scrollViewWillBeginDragging(scrollView);
        break;
    case Kind::DidEndDragging:
        scrollViewDidEndDragging(scrollView, event.willDecelerate);
        break;
    case Kind::DidEndDecelerating:
        scrollViewDidEndDecelerating(scrollView);
        break;
    case Kind::DidEndScrollingAnimation:
        scrollViewDidEndScrollingAnimation(scrollView);
        break;
    }
}

// With no scripture view, or no current page recorded in the reading state, this page counts as
// shown and its scroll events are still handled.
bool ScripturePageViewController::isShownPage() {
    ScriptureView* view = resolveScriptureView();
    if (view == nullptr) {
        return true;
    }
    const QPointer<ScripturePageViewController>& shown = view->readingState().currentPageView;
    return shown.isNull() || shown.data() == this;
}

// Asked again at each stage instead of being remembered, so unlinking the panes during a drag also
// stops the follow at its end.
bool ScripturePageViewController::panesLinked() const {
    services::EditionServices* services = scripture().services();
    return scripture().isTwoPaneLayout() && services != nullptr && services->layoutSettings().twoPaneLinkPanes;
}

// A share of the whole content height: offset 300 in a height of 1200 gives 0.25. Before a height
// has been reported the result is 0, which avoids dividing by zero.
double ScripturePageViewController::scrollFraction() const {
    return mPane1ContentHeight > 0 ? mPane1OffsetY / mPane1ContentHeight : 0.0;
}

// Both offsets are stored first, then used at once for a pane that is already showing. A pane
// still loading keeps its offset for a later scrollBackOnLoad.
void ScripturePageViewController::scrollOnLoadTo(PaneOffsets offsets) {
    mOffsetOnLoad[0] = offsets.pane1;
    mOffsetOnLoad[1] = offsets.pane2;
    for (const bool pane1 : {true, false}) {
        if (mPaneShowing[pane1 ? 0 : 1]) {
            scrollBackOnLoad(pane1);
        }
    }
}

void ScripturePageViewController::scrollBackOnLoad(bool pane1) {
    std::optional<double>& offset = mOffsetOnLoad[pane1 ? 0 : 1];
    // Taking the offset also clears it, even when the test below returns early, so one request
    // scrolls at most once and cannot move a later page.
    const std::optional<double> wanted = std::exchange(offset, std::nullopt);
    const std::string& verse = pane1 ? mVerseNumber : mPane2VerseNumber;
    platform::WebView* view = pane1 ? webView() : pane2WebView();
    // A verse number set for the pane takes precedence over the stored offset, and an offset of 0
    // or less runs no script.
    if (!wanted || *wanted <= 0 || !verse.empty() || view == nullptr) {
        return;
    }
    // Only the vertical position changes; the page's own horizontal offset is passed back. An
    // offset of 812.9 scrolls to 812.
    view->runScript("window.scrollTo(window.pageXOffset, " + std::to_string(offsetAsInteger(*wanted)) + ")", nullptr);
}

void ScripturePageViewController::scrollViewDidScroll(platform::WebView& scrollView, double offsetY) {
    // Stands before the link test so that stale verse positions are measured again on scrolling
    // even when the panes are not linked.
    updateStaleVersePositions();
    if (!panesLinked()) {
        return;
    }
    if (mSectionHeadingsStale) {
        updatePaneSectionHeadingPositions();
    }
    // Only the moving pane's offsets make a record, each against its own
    // page's positions: the follower's animated scroll changes nothing.
    const bool pane1 = isPane1(scrollView) == true;
    model::BookCollection* collection = nullptr;
    if (pane1 && mPane1Scrolling) {
        collection = currentBookCollection();
    } else if (!pane1 && mPane2Scrolling) {
        collection = pane2BookCollection();
    } else {
        return;
    }
    model::Book* book = currentBookOf(collection);
    // Replaces the record on each scroll of the leading pane and empties it when there is no book,
    // whereas refreshRestingPosition keeps the old record if it gets no new one.
    mPanesp = book != nullptr ? book->positions().updateScrollPosition(offsetAsInteger(offsetY)) : std::nullopt;
}

void ScripturePageViewController::scrollViewWillBeginDragging(platform::WebView& scrollView) {
    if (!panesLinked()) {
        return;
    }
    (isPane1(scrollView) == true ? mPane1Scrolling : mPane2Scrolling) = true;
}

void ScripturePageViewController::scrollViewDidEndDragging(platform::WebView& scrollView, bool willDecelerate) {
    // A drag that goes on moving comes to rest at the end of its deceleration.
    if (!willDecelerate) {
        paneCameToRest(scrollView);
    }
}

void ScripturePageViewController::scrollViewDidEndDecelerating(platform::WebView& scrollView) {
    paneCameToRest(scrollView);
}

// Scrolls made without a finger or wheel end here too. They start a follow only while a scrolling
// flag is up, so the follower's own animation, with both flags down, does not send the leader
// back.
void ScripturePageViewController::scrollViewDidEndScrollingAnimation(platform::WebView& scrollView) {
    paneCameToRest(scrollView);
}

void ScripturePageViewController::paneCameToRest(platform::WebView& scrollView) {
    if (!panesLinked()) {
        return;
    }
    const bool pane1 = isPane1(scrollView) == true;
    if (pane1 && mPane1Scrolling) {
        // Lowered before following, so a further rest report for the same move does not start a
        // second follow.
        mPane1Scrolling = false;
        followLeadingPane(true);
    } else if (mPane2Scrolling) {
        mPane2Scrolling = false;
        followLeadingPane(false);
    }
}

void ScripturePageViewController::followLeadingPane(bool pane1Leads) {
    // Tested again because this method may also run later, from the measurement callback below,
    // when the panes may have been unlinked.
    if (!panesLinked()) {
        return;
    }
    model::Book* leader = currentBookOf(pane1Leads ? currentBookCollection() : pane2BookCollection());
    if (leader != nullptr && leader->positions().updatingVersePositions()) {
        // The leading page is still measuring its verses: the other pane
        // follows once it has, so a slow measurement loses no move.
        QPointer<ScripturePageViewController> self(this);
        // The callback runs the whole method afresh, so it uses the books and the resting offset
        // current at that time. The guarded pointer makes it do nothing if this page has been
        // destroyed meanwhile.
        leader->positions().whenVersePositionsMeasured([self, pane1Leads] {
            if (self) {
                self->followLeadingPane(pane1Leads);
            }
        });
        return;
    }
    // Must precede the scroll below, which hands mPanesp to the follower; otherwise the follower
    // could be placed by a record from before the last measurement.
    refreshRestingPosition(leader, pane1Leads ? mPane1OffsetY : mPane2OffsetY);
    model::Book* follower = currentBookOf(pane1Leads ? pane2BookCollection() : currentBookCollection());
    platform::PageWebView* followerView = pane1Leads ? mPane2WebView.get() : mWebView.get();
    if (follower != nullptr && followerView != nullptr) {
        // The height is the follower's own, as the panes may differ in size. Without a record a
        // null pointer is passed.
        follower->positions().scrollToPosition(followerView->view(), followerView->widget()->height(),
                                   mPanesp ? &*mPanesp : nullptr);
    }
}

void ScripturePageViewController::refreshRestingPosition(model::Book* leader, double offsetY) {
    // The page measures its verses asynchronously: positions that came in
    // after the last scroll event still place the pane at rest.
    if (leader == nullptr) {
        return;
    }
    // An empty result leaves the earlier record in place, so the follower still has the last known
    // position to go to.
    if (std::optional<ALSScrollPosition> record = leader->positions().updateScrollPosition(offsetAsInteger(offsetY))) {
        mPanesp = std::move(record);
    }
}

// Each pane is handled on its own: one lacking its engine, web view or current book is skipped
// without holding up the other.
void ScripturePageViewController::updatePaneSectionHeadingPositions() {
    if (scripture().isTwoPaneLayout() && mPane2Engine && mPane2WebView) {
        if (model::Book* book = currentBookOf(pane2BookCollection())) {
            book->positions().updateSectionHeadingPositions(mPane2WebView->view());
        }
    }
    if (mEngine && mWebView) {
        if (model::Book* book = currentBookOf(currentBookCollection())) {
            book->positions().updateSectionHeadingPositions(mWebView->view());
        }
    }
}

// Measures only books flagged as needing it, so calling this on every scroll event costs little
// while the positions are current.
void ScripturePageViewController::updateStaleVersePositions() {
    if (scripture().isTwoPaneLayout() && mPane2Engine && mPane2WebView) {
        if (model::Book* book = currentBookOf(pane2BookCollection()); book != nullptr && book->positions().needToUpdateVersePositions()) {
            book->positions().collectVersePositions(mPane2WebView->view());
        }
    }
    if (mEngine && mWebView) {
        if (model::Book* book = currentBookOf(currentBookCollection()); book != nullptr && book->positions().needToUpdateVersePositions()) {
            book->positions().collectVersePositions(mWebView->view());
        }
    }
}

// Only sets flags; measuring waits for the next updateStaleVersePositions, so several layout
// changes in a row can share one measurement. A book already being measured is not flagged.
void ScripturePageViewController::markVersePositionsStale() {
    if (scripture().isTwoPaneLayout() && mPane2Engine) {
        if (model::Book* book = currentBookOf(pane2BookCollection()); book != nullptr && !book->positions().updatingVersePositions()) {
            book->positions().setNeedToUpdateVersePositions(true);
        }
    }
    if (mEngine) {
        if (model::Book* book = currentBookOf(currentBookCollection()); book != nullptr && !book->positions().updatingVersePositions()) {
            book->positions().setNeedToUpdateVersePositions(true);
        }
    }
}

// Headings have one flag for the whole page, while verse positions are flagged in each pane's
// book.
void ScripturePageViewController::markPositionsStale() {
    mSectionHeadingsStale = true;
    markVersePositionsStale();
}

// Places pane 2 by the last record without waiting for a drag. Pane 1 is not moved, and with no
// record yet nothing happens.
void ScripturePageViewController::realignPane2() {
    if (!panesLinked() || !mPanesp) {
        return;
    }
    updatePaneSectionHeadingPositions();
    updateStaleVersePositions();
    if (model::Book* book = currentBookOf(pane2BookCollection()); book != nullptr && mPane2WebView) {
        book->positions().scrollToPosition(mPane2WebView->view(), mPane2WebView->widget()->height(), &*mPanesp);
    }
}

} // namespace vellumry::reading
