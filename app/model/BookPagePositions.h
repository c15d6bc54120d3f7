#pragma once

#include "scripture/library/ALSElementPositions.h"
#include "scripture/library/ALSScrollPosition.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellumry::platform {
class WebView;
}

namespace vellumry::model {

class ScriptureServices;

// Where a pane's top edge stands among the verses of its page: in `verse`,
// `share` of the way to the start of `next` (the verse after it), or
// `pixels` below the start of `verse` where there is no verse after it. A
// page laid out anew (other panes, another text size) finds the same place
// again; a page laid out as before, the same offset.
struct VerseAnchor {
    std::string verse;
    std::string next;
    double share = 0;
    double pixels = 0;
};

// The measured positions of the verses and section headings of the page a
// book shows, and the scroll position records made from them. The page
// measures itself through scripts and reports back through its bridge.
// Main thread only.
class BookPagePositions {
public:
    // `scripture` outlives the positions.
    explicit BookPagePositions(ScriptureServices& scripture);
    BookPagePositions(const BookPagePositions&) = delete;
    BookPagePositions& operator=(const BookPagePositions&) = delete;

    // --- A measurement runs, or the measured ones are stale ---
    bool updatingVersePositions() const { return mUpdatingVersePositions; }
    bool needToUpdateVersePositions() const { return mNeedToUpdateVersePositions; }
    void setNeedToUpdateVersePositions(bool need) { mNeedToUpdateVersePositions = need; }
    // Runs `done` once, when the verse measurement under way (or the next
    // one) ends: with true when the verses were measured, with false when
    // the measurement failed or was given up, so that the one waiting can do
    // without. Each request waits on its own (both panes may show the book);
    // one made for the page in `view` is dropped when another page is
    // loaded into that view.
    void whenVersePositionsMeasured(platform::WebView& view, std::function<void(bool measured)> done);

    const std::optional<ALSElementPositions>& sectionHeadingsPositions() const { return mSectionHeadingsPositions; }
    const std::optional<ALSElementPositions>& versePositions() const { return mVersePositions; }
    void updateSectionHeadingPositions(platform::WebView& webView);
    void collectVersePositions(platform::WebView& webView);
    // What the page reports through its bridge; tops are decimal numbers
    // (fractions are rounded) and a top that cannot be read adds nothing.
    void addSectionHeadingPosition(std::string_view id, std::string_view top);
    void addVersePosition(std::string_view id, std::string_view top);
    void finishedUpdatingVersePositions();
    // A new page is in the view: a measurement of the old one that never
    // finished no longer blocks the next; what waited for the view's old
    // page is dropped, and what waited for another view's does without.
    void pageDidLoad(platform::WebView& view);
    std::optional<ALSScrollPosition> updateScrollPosition(int32_t offset) const;
    // Where that offset stands among the measured verses: in the last verse
    // that starts at or above it (the first verse when none does); none
    // before the verses are measured, while they are measured again or when
    // the page has none.
    std::optional<VerseAnchor> anchorAt(double offset) const;
    // The offset that brings the anchor's place to the top on the page
    // measured now; none when that page lacks the anchor's verse.
    std::optional<double> offsetOf(const VerseAnchor& anchor) const;
    // Scrolls the view to the place the record describes. When the verses
    // must be measured first, the scroll follows the end of the measurement;
    // the view must then stay alive until it ends or the next page loads.
    // `sentTo` (may be empty) hears the offset the view is sent to, when it is.
    using SentTo = std::function<void(int32_t offset)>;
    void scrollToPosition(platform::WebView& webView, int32_t viewHeight, const ALSScrollPosition* position,
                          SentTo sentTo = nullptr);

private:
    void runVerseScript(platform::WebView& webView);
    // The measurement under way has ended, measured or not.
    void verseMeasurementEnded(bool measured);
    void scrollToMeasuredPosition(platform::WebView& webView, int32_t viewHeight, const ALSScrollPosition& position,
                                  const SentTo& sentTo);
    void scrollSent(platform::WebView& webView, int32_t offset, const SentTo& sentTo);

    ScriptureServices& mScripture;
    bool mUpdatingVersePositions = false;
    bool mNeedToUpdateVersePositions = false;
    std::optional<ALSElementPositions> mSectionHeadingsPositions;
    std::optional<ALSElementPositions> mVersePositions;

    // A scroll waiting for the verse measurement to end.
    struct PendingScroll {
        platform::WebView* webView;
        int32_t viewHeight;
        ALSScrollPosition position;
        SentTo sentTo;
    };
    std::optional<PendingScroll> mPendingScroll;
    struct Waiting {
        platform::WebView* view;
        std::function<void(bool)> done;
    };
    std::vector<Waiting> mWaiting;
    // Counts the verse measurements started, so that a script's late error
    // report cannot end a newer measurement.
    uint64_t mVerseMeasurement = 0;
    // Script answers come later on the main loop; they reach the positions
    // only while they live (a collection drops its books when it rebuilds
    // them).
    std::shared_ptr<int> mLifetime = std::make_shared<int>(0);
};

} // namespace vellumry::model
