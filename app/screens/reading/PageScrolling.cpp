#include "app/screens/reading/PageScrolling.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/platform/WebView.h"
#include "app/platform/WebViewFactory.h"
#include "app/screens/reading/KeptVerse.h"
#include "app/screens/reading/PageLoading.h"
#include "app/screens/reading/PagePanes.h"
#include "app/screens/reading/PaneCollections.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureView.h"
#include "app/services/EditionServices.h"
#include "app/services/LayoutSettings.h"
#include "app/services/Scripture.h"
#include "common/utils/Numbers.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>

namespace vellumry::reading {

namespace {

// Truncated toward zero; an offset out of the integer range (the engine
// reports none) is held at its end, and one that is not a number is 0.
int32_t offsetAsInteger(double offsetY) {
    if (std::isnan(offsetY)) {
        return 0;
    }
    constexpr double low = std::numeric_limits<int32_t>::min();
    constexpr double high = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::trunc(std::clamp(offsetY, low, high)));
}

// A script string literal of the text: every character but a letter or a
// digit written as its code.
std::string scriptString(const std::string& text) {
    const QString utf16 = QString::fromStdString(text);
    std::string literal = "'";
    for (const QChar unit : utf16) {
        const char16_t code = unit.unicode();
        if (code < 0x80 && std::isalnum(static_cast<unsigned char>(code)) != 0) {
            literal += static_cast<char>(code);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(code));
            literal += escaped;
        }
    }
    return literal + "'";
}

std::string scriptNumber(double value) {
    return std::isfinite(value) ? std::to_string(value) : "0";
}

// The offset of the anchor's place on the page as laid out when the script
// runs, truncated as the page's measured positions are; `fallback` when the
// page lacks the verse.
std::string anchorOffsetScript(const model::VerseAnchor& anchor, double fallback) {
    return "(function () {"
           " function top(id) { var e = id ? document.getElementById(id) : null;"
           " return e ? Math.trunc(e.getBoundingClientRect().top + window.pageYOffset) : null; }"
           " var verse = top(" + scriptString(anchor.verse) + ");"
           " if (verse === null) return " + scriptNumber(fallback) + ";"
           " var next = top(" + scriptString(anchor.next) + ");"
           " return next !== null && next > verse ? verse + " + scriptNumber(anchor.share) + " * (next - verse)"
           " : verse + " + scriptNumber(anchor.pixels) + "; })()";
}

} // namespace

PageScrolling::PageScrolling(ScripturePageViewController& page) : mPage(page) {}

void PageScrolling::watch(platform::PageWebView& pane) {
    platform::WebView* view = &pane.view();
    pane.setScrollHandler([this, view](const platform::PaneScrollEvent& event) { paneScrolled(*view, event); });
}

void PageScrolling::paneScrolled(platform::WebView& scrollView, const platform::PaneScrollEvent& event) {
    const std::optional<bool> pane = mPage.panes().isPane1(scrollView);
    // A pane still loading reports the page it is leaving, and a page the
    // reading screen no longer shows moves no pane of the page shown.
    if (!pane || !mPage.loading().paneShowing(*pane) || !mPage.isShown()) {
        return;
    }
    using Kind = platform::PaneScrollEvent::Kind;
    if (*pane && event.kind == Kind::DidScroll) {
        mPane1OffsetY = event.offsetY;
        mPane1ContentHeight = event.contentHeight;
    }
    (*pane ? mPane1OffsetY : mPane2OffsetY) = event.offsetY;
    // The reader takes the pane elsewhere, or it has come to rest where the
    // program sent it: from now on the pane is where it says it is.
    if (event.kind == Kind::WillBeginDragging || event.kind == Kind::DidEndDragging ||
        event.kind == Kind::DidEndDecelerating || event.kind == Kind::DidEndScrollingAnimation) {
        mHeadingTo[*pane ? 0 : 1].reset();
    }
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
    if ((event.kind == Kind::DidEndDragging && !event.willDecelerate) || event.kind == Kind::DidEndDecelerating ||
        event.kind == Kind::DidEndScrollingAnimation) {
        tellRestingVerse(*pane);
    }
}

void PageScrolling::tellRestingVerse(bool pane1) {
    model::Book* book = currentBookOf(paneCollection(mPage.scripture(), pane1));
    platform::WebView* view = pane1 ? mPage.panes().webView() : mPage.panes().pane2WebView();
    if (mPage.scriptureView() == nullptr || book == nullptr || view == nullptr) {
        return;
    }
    model::BookPagePositions& positions = book->positions();
    if (positions.updatingVersePositions() || positions.needToUpdateVersePositions() || !positions.versePositions()) {
        positions.whenVersePositionsMeasured(*view, [this, alive = std::weak_ptr<int>(mAlive), pane1](bool measured) {
            if (!alive.expired() && measured) {
                tellVerseAtTop(pane1);
            }
        });
        positions.collectVersePositions(*view);
        return;
    }
    tellVerseAtTop(pane1);
}

void PageScrolling::tellVerseAtTop(bool pane1) {
    ScriptureView* view = mPage.scriptureView();
    const std::optional<int32_t> verse = verseAtTop(pane1);
    if (view != nullptr && verse) {
        view->paneRestsAtVerse(pane1, *verse > 0 ? verse : std::nullopt);
    }
}

double PageScrolling::paneOffset(bool pane1) const {
    // A pane the program is moving is where it goes.
    return mHeadingTo[pane1 ? 0 : 1].value_or(pane1 ? mPane1OffsetY : mPane2OffsetY);
}

std::optional<int32_t> PageScrolling::verseAtTop(bool pane1) const {
    model::Book* book = currentBookOf(paneCollection(mPage.scripture(), pane1));
    if (book == nullptr || !mPage.isShown() || !mPage.loading().paneShowing(pane1)) {
        return std::nullopt;
    }
    const double offset = paneOffset(pane1);
    if (offset <= 0) {
        // A page still covered may be at its top only until it is taken
        // where it goes.
        return mPage.loading().paneCovered(pane1) ? std::nullopt : std::optional<int32_t>(0);
    }
    // A pixel of slack: a verse brought to the top may stand a fraction of
    // a pixel below it on a scaled screen.
    const std::optional<model::VerseAnchor> anchor = book->positions().anchorAt(offset + 1);
    if (!anchor) {
        return std::nullopt;
    }
    if (anchor->pixels < 0) {
        return 0;
    }
    return verseNumberOf(anchor->verse);
}

bool PageScrolling::panesLinked() const {
    services::EditionServices* services = mPage.scripture().services();
    return mPage.scripture().isTwoPaneLayout() && services != nullptr && services->layoutSettings().twoPaneLinkPanes;
}

double PageScrolling::scrollFraction() const {
    return mPane1ContentHeight > 0 ? mPane1OffsetY / mPane1ContentHeight : 0.0;
}

void PageScrolling::headTo(bool pane1, double offset) {
    mHeadingTo[pane1 ? 0 : 1] = std::max(0.0, offset);
}

KeptPanePlace PageScrolling::keepPane(bool pane1) const {
    // A pane the program is moving is the reader's where it goes: the
    // engine tells where a pane is only once it has drawn it there.
    const std::optional<double>& heading = mHeadingTo[pane1 ? 0 : 1];
    KeptPanePlace kept{heading.value_or(pane1 ? mPane1OffsetY : mPane2OffsetY), std::nullopt};
    // The books' positions are those of the page shown.
    model::Book* book = currentBookOf(paneCollection(mPage.scripture(), pane1));
    if (book != nullptr && mPage.isShown()) {
        kept.anchor = book->positions().anchorAt(kept.offset);
    }
    return kept;
}

KeptPlace PageScrolling::keepPlace() const {
    KeptPlace kept{keepPane(true), std::nullopt};
    if (mPage.scripture().isTwoPaneLayout() && mPage.panes().pane2WebView() != nullptr) {
        kept.pane2 = keepPane(false);
    }
    return kept;
}

void PageScrolling::scrollOnLoadTo(KeptPlace place) {
    mPlaceOnLoad[1] = place.pane2 ? std::move(place.pane2) : place.pane1;
    mPlaceOnLoad[0] = std::move(place.pane1);
    for (const bool pane1 : {true, false}) {
        if (mPage.loading().paneShowing(pane1)) {
            scrollBackOnLoad(pane1, nullptr);
        }
    }
}

void PageScrolling::scrollBackOnLoad(bool pane1, std::function<void()> placed) {
    const std::optional<KeptPanePlace> kept = std::exchange(mPlaceOnLoad[pane1 ? 0 : 1], std::nullopt);
    const std::string& verse = pane1 ? mPage.loading().verseNumber() : mPage.loading().pane2VerseNumber();
    platform::WebView* view = pane1 ? mPage.panes().webView() : mPage.panes().pane2WebView();
    if (!kept || !verse.empty() || view == nullptr) {
        if (placed) {
            placed();
        }
        return;
    }
    model::Book* book = currentBookOf(paneCollection(mPage.scripture(), pane1));
    if (!kept->anchor || book == nullptr) {
        placeMeasuredPane(pane1, *kept, false, std::move(placed));
        return;
    }
    // The verses are measured on this page first: it may be laid out
    // otherwise than the page the place was kept on. Without them, the
    // kept offset.
    model::BookPagePositions& positions = book->positions();
    positions.whenVersePositionsMeasured(*view, [this, alive = std::weak_ptr<int>(mAlive), pane1, kept = *kept,
                                                 placed = std::move(placed)](bool measured) mutable {
        if (!alive.expired()) {
            placeMeasuredPane(pane1, kept, measured, std::move(placed));
        }
    });
    positions.collectVersePositions(*view);
}

void PageScrolling::placeMeasuredPane(bool pane1, const KeptPanePlace& kept, bool measured,
                                      std::function<void()> placed) {
    platform::WebView* view = pane1 ? mPage.panes().webView() : mPage.panes().pane2WebView();
    model::Book* book = currentBookOf(paneCollection(mPage.scripture(), pane1));
    // A page without the kept verse goes back to the kept offset.
    const bool atVerse = measured && book != nullptr && kept.anchor && book->positions().offsetOf(*kept.anchor);
    if (view == nullptr || (!atVerse && kept.offset <= 0)) {
        if (placed) {
            placed();
        }
        return;
    }
    // The verse's offset is taken from the page as it stands when it moves:
    // the window may have taken another size since its verses were measured
    // (a first page measures them before the window has its own).
    const std::string offset = atVerse ? "Math.round(" + anchorOffsetScript(*kept.anchor, kept.offset) + ")"
                                       : std::to_string(offsetAsInteger(std::round(kept.offset)));
    // Placed once the page has moved there. The page answers where it went
    // (as far as it could): the screen knows where the pane is before the
    // engine reports a frame drawn there, and keeps that place if it is left
    // at once.
    view->runScript("window.scrollTo(window.pageXOffset, Math.max(0, " + offset + ")); window.pageYOffset",
                    [this, alive = std::weak_ptr<int>(mAlive), pane1,
                     placed = std::move(placed)](const platform::WebView::ScriptResult& result) {
                        if (alive.expired()) {
                            return;
                        }
                        if (const std::optional<double> reached = numbers::parseDouble(result.value);
                            result.ok && reached && std::isfinite(*reached)) {
                            (pane1 ? mPane1OffsetY : mPane2OffsetY) = *reached;
                        }
                        if (placed) {
                            placed();
                        }
                    });
}

void PageScrolling::scrollViewDidScroll(platform::WebView& scrollView, double offsetY) {
    updateStaleVersePositions();
    if (!panesLinked()) {
        return;
    }
    if (mSectionHeadingsStale) {
        updatePaneSectionHeadingPositions();
    }
    // Only the moving pane's offsets make a record, each against its own
    // page's positions: the follower's animated scroll changes nothing.
    const bool pane1 = mPage.panes().isPane1(scrollView) == true;
    if (!(pane1 ? mPane1Scrolling : mPane2Scrolling)) {
        return;
    }
    model::Book* book = currentBookOf(paneCollection(mPage.scripture(), pane1));
    mPanesp = book != nullptr ? book->positions().updateScrollPosition(offsetAsInteger(offsetY)) : std::nullopt;
}

void PageScrolling::scrollViewWillBeginDragging(platform::WebView& scrollView) {
    if (!panesLinked()) {
        return;
    }
    (mPage.panes().isPane1(scrollView) == true ? mPane1Scrolling : mPane2Scrolling) = true;
}

void PageScrolling::scrollViewDidEndDragging(platform::WebView& scrollView, bool willDecelerate) {
    // A drag that goes on moving comes to rest at the end of its deceleration.
    if (!willDecelerate) {
        paneCameToRest(scrollView);
    }
}

void PageScrolling::scrollViewDidEndDecelerating(platform::WebView& scrollView) {
    paneCameToRest(scrollView);
}

void PageScrolling::scrollViewDidEndScrollingAnimation(platform::WebView& scrollView) {
    paneCameToRest(scrollView);
}

void PageScrolling::paneCameToRest(platform::WebView& scrollView) {
    if (!panesLinked()) {
        return;
    }
    const bool pane1 = mPage.panes().isPane1(scrollView) == true;
    if (pane1 && mPane1Scrolling) {
        mPane1Scrolling = false;
        followLeadingPane(true);
    } else if (!pane1 && mPane2Scrolling) {
        mPane2Scrolling = false;
        followLeadingPane(false);
    }
}

void PageScrolling::followLeadingPane(bool pane1Leads, bool measureFirst) {
    if (!panesLinked()) {
        return;
    }
    model::Book* leader = currentBookOf(paneCollection(mPage.scripture(), pane1Leads));
    platform::WebView* leaderView = pane1Leads ? mPage.panes().webView() : mPage.panes().pane2WebView();
    if (measureFirst && leader != nullptr && leaderView != nullptr && !leader->positions().updatingVersePositions() &&
        leader->positions().needToUpdateVersePositions()) {
        // Positions measured before the text ran anew would send the other
        // pane elsewhere: they are measured again first.
        leader->positions().collectVersePositions(*leaderView);
    }
    if (leader != nullptr && leader->positions().updatingVersePositions()) {
        // The leading page is still measuring its verses: the other pane
        // follows once it has, so a slow measurement loses no move.
        if (leaderView != nullptr) {
            leader->positions().whenVersePositionsMeasured(
                *leaderView, [this, alive = std::weak_ptr<int>(mAlive), pane1Leads](bool measured) {
                    if (!alive.expired()) {
                        followLeadingPane(pane1Leads, measured);
                    }
                });
        }
        return;
    }
    refreshRestingPosition(leader, pane1Leads ? mPane1OffsetY : mPane2OffsetY);
    model::Book* follower = currentBookOf(paneCollection(mPage.scripture(), !pane1Leads));
    platform::PageWebView* followerView = mPage.panes().pane(!pane1Leads);
    if (follower != nullptr && followerView != nullptr) {
        follower->positions().scrollToPosition(
            followerView->view(), followerView->widget()->height(), mPanesp ? &*mPanesp : nullptr,
            [this, alive = std::weak_ptr<int>(mAlive), pane1Leads](int32_t offset) {
                if (!alive.expired()) {
                    headTo(!pane1Leads, offset);
                }
            });
    }
}

void PageScrolling::refreshRestingPosition(model::Book* leader, double offsetY) {
    // The page measures its verses asynchronously: positions that came in
    // after the last scroll event still place the pane at rest.
    if (leader == nullptr) {
        return;
    }
    if (std::optional<ALSScrollPosition> record = leader->positions().updateScrollPosition(offsetAsInteger(offsetY))) {
        mPanesp = std::move(record);
    }
}

void PageScrolling::updatePaneSectionHeadingPositions() {
    PageLoading& loading = mPage.loading();
    PagePanes& panes = mPage.panes();
    if (mPage.scripture().isTwoPaneLayout() && loading.pane2Engine() != nullptr && panes.pane2WebView() != nullptr) {
        if (model::Book* book = currentBookOf(paneCollection(mPage.scripture(), false))) {
            book->positions().updateSectionHeadingPositions(*panes.pane2WebView());
        }
    }
    if (loading.engine() != nullptr && panes.webView() != nullptr) {
        if (model::Book* book = currentBookOf(paneCollection(mPage.scripture(), true))) {
            book->positions().updateSectionHeadingPositions(*panes.webView());
        }
    }
}

void PageScrolling::updateStaleVersePositions() {
    PageLoading& loading = mPage.loading();
    PagePanes& panes = mPage.panes();
    if (mPage.scripture().isTwoPaneLayout() && loading.pane2Engine() != nullptr && panes.pane2WebView() != nullptr) {
        if (model::Book* book = currentBookOf(paneCollection(mPage.scripture(), false));
            book != nullptr && book->positions().needToUpdateVersePositions()) {
            book->positions().collectVersePositions(*panes.pane2WebView());
        }
    }
    if (loading.engine() != nullptr && panes.webView() != nullptr) {
        if (model::Book* book = currentBookOf(paneCollection(mPage.scripture(), true));
            book != nullptr && book->positions().needToUpdateVersePositions()) {
            book->positions().collectVersePositions(*panes.webView());
        }
    }
}

void PageScrolling::markVersePositionsStale() {
    PageLoading& loading = mPage.loading();
    if (mPage.scripture().isTwoPaneLayout() && loading.pane2Engine() != nullptr) {
        if (model::Book* book = currentBookOf(paneCollection(mPage.scripture(), false))) {
            book->positions().setNeedToUpdateVersePositions(true);
        }
    }
    if (loading.engine() != nullptr) {
        if (model::Book* book = currentBookOf(paneCollection(mPage.scripture(), true))) {
            book->positions().setNeedToUpdateVersePositions(true);
        }
    }
}

void PageScrolling::markPositionsStale() {
    mSectionHeadingsStale = true;
    markVersePositionsStale();
}

void PageScrolling::refreshStaleSectionHeadings() {
    if (mSectionHeadingsStale) {
        updatePaneSectionHeadingPositions();
        mSectionHeadingsStale = false;
    }
}

} // namespace vellumry::reading
