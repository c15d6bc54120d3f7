#pragma once

#include "app/model/BookPagePositions.h"
#include "scripture/library/ALSScrollPosition.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace vellumry::model {
class Book;
} // namespace vellumry::model

namespace vellumry::platform {
class PageWebView;
class WebView;
struct PaneScrollEvent;
} // namespace vellumry::platform

namespace vellumry::reading {

class ScripturePageViewController;

// Where a pane is, kept while its page is built again: its offset as it
// last reported it and, once its verses were measured, where that offset
// stands among them.
struct KeptPanePlace {
    double offset = 0;
    std::optional<model::VerseAnchor> anchor;
};

// Where the panes are; pane 2 only in the two-pane layout.
struct KeptPlace {
    KeptPanePlace pane1;
    std::optional<KeptPanePlace> pane2;
};

// The chapter page's scrolling: the upkeep of the verse and section-heading
// positions of both panes, and, with linked panes, the other pane following
// the one the reader (or a verse scroll of pane 1) moved, once it is at rest.
class PageScrolling final {
public:
    // The page outlives its scrolling.
    explicit PageScrolling(ScripturePageViewController& page);

    // Takes the pane's scroll reports.
    void watch(platform::PageWebView& pane);
    // The position record last made from the moving pane.
    const std::optional<ALSScrollPosition>& panesp() const { return mPanesp; }
    // The two-pane layout with the panes linked.
    bool panesLinked() const;
    // The pane the reader is scrolling (not one following the other).
    bool pane1Scrolling() const { return mPane1Scrolling; }
    // Pane 1 moves by script: the other pane follows once it rests.
    void leadWithPane1() { mPane1Scrolling = true; }
    // What a pane's scroll view tells its delegate.
    void scrollViewDidScroll(platform::WebView& scrollView, double offsetY);
    void scrollViewWillBeginDragging(platform::WebView& scrollView);
    void scrollViewDidEndDragging(platform::WebView& scrollView, bool willDecelerate);
    void scrollViewDidEndDecelerating(platform::WebView& scrollView);
    void scrollViewDidEndScrollingAnimation(platform::WebView& scrollView);
    // Position upkeep of both panes.
    void updatePaneSectionHeadingPositions();
    void updateStaleVersePositions();
    void markVersePositionsStale();
    void markPositionsStale();
    // The section headings' positions are to be measured again before the
    // panes' next scroll.
    bool sectionHeadingsStale() const { return mSectionHeadingsStale; }
    // Measures them now when they are stale.
    void refreshStaleSectionHeadings();
    // Pane 1's scroll offset as a share of its scroll height, as it last
    // reported them; 0 before it has.
    double scrollFraction() const;
    // Where the panes are now, or are being sent by the program.
    KeptPlace keepPlace() const;
    // The verse at the pane's top as its page was last measured, 0 above
    // the first verse (the chapter's top); none while that is not known
    // (the page not shown or not measured, the pane not placed yet).
    std::optional<int32_t> verseAtTop(bool pane1) const;
    // The program sends the pane to that offset: until the pane comes to
    // rest there, or the reader moves it, that is where the pane is kept.
    void headTo(bool pane1, double offset);
    // Puts each pane back at its kept place once its page has loaded (at
    // once when it has), unless a verse is to be scrolled to: a chapter
    // shown again keeps the reader's place, at the same verse when the page
    // is laid out anew. A pane the kept place lacks (the layout has gained
    // pane 2) opens where pane 1 was.
    void scrollOnLoadTo(KeptPlace place);
    // The pane's kept place, once its page has loaded; `placed` (may be
    // empty) runs once the pane is there: at once when it has no place to
    // go back to, else once the page has moved, at the verse when its verses
    // could be measured and at the kept offset when not.
    void scrollBackOnLoad(bool pane1, std::function<void()> placed);

private:
    void paneScrolled(platform::WebView& scrollView, const platform::PaneScrollEvent& event);
    void paneCameToRest(platform::WebView& scrollView);
    // Tells the reading screen which verse the pane rests at, once the
    // page's verses are measured.
    void tellRestingVerse(bool pane1);
    void tellVerseAtTop(bool pane1);
    double paneOffset(bool pane1) const;
    // Moves the other pane to the verse the leading pane rests at, once the
    // leading page's verses are measured as its text runs now (unless a
    // measurement has just failed).
    void followLeadingPane(bool pane1Leads, bool measureFirst = true);
    void refreshRestingPosition(model::Book* leader, double offsetY);
    KeptPanePlace keepPane(bool pane1) const;
    // Scrolls the pane to its kept place on the page as measured now (at the
    // kept offset when it was not), then runs `placed`.
    void placeMeasuredPane(bool pane1, const KeptPanePlace& kept, bool measured, std::function<void()> placed);

    ScripturePageViewController& mPage;
    std::optional<ALSScrollPosition> mPanesp;
    bool mPane1Scrolling = false;
    bool mPane2Scrolling = false;
    // The panes' last scroll offsets, and pane 1's scroll height.
    double mPane1OffsetY = 0;
    double mPane2OffsetY = 0;
    double mPane1ContentHeight = 0;
    bool mSectionHeadingsStale = false;
    // Where the program is sending each pane.
    std::optional<double> mHeadingTo[2];
    // Where each pane goes back to once its page has loaded.
    std::optional<KeptPanePlace> mPlaceOnLoad[2];
    // Delayed work checks it, so a page gone meanwhile is left alone.
    std::shared_ptr<int> mAlive = std::make_shared<int>(0);
};

} // namespace vellumry::reading
