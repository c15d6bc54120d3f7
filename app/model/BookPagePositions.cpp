// The positions of a chapter page's verses and section headings, and the
// scroll position records made from them.
#include "app/model/BookPagePositions.h"

#include "app/model/BookPositionReports.h"
#include "app/model/ScriptureServices.h"
#include "app/platform/WebView.h"
#include "common/utils/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vellumry::model {

namespace {

// Reports each heading s1, s2, ... until one is missing.
constexpr const char* kSectionHeadingScript =
    "(function getSectionHeadingPositions() { var i = 1; var el = document.getElementById('s' + i); var yTop = 0; "
    "var yBottom = 0; while (el) {  var rect = el.getBoundingClientRect();  if (rect) {    yTop    = rect.top + "
    "window.pageYOffset;    yBottom = rect.bottom + window.pageYOffset;    addSectionHeadingPosition('s' + i, yTop, "
    "yBottom);   }  i++;  el = document.getElementById('s' + i); } })()";

// Reports every div with an id in document order, then the end.
constexpr const char* kVerseScript =
    "(function getVersePositions() { var nodes = document.getElementsByTagName('div'); var yTop = 0; var yBottom = "
    "0; var i; for (i = 0; i < nodes.length; i++) {   var id = nodes[i].id;   if (id != '') {     var rect = "
    "nodes[i].getBoundingClientRect();     if (rect) {      yTop    = rect.top + window.pageYOffset;       yBottom "
    "= rect.bottom + window.pageYOffset;       addVersePosition(id, yTop, yBottom);     }  }}"
    "finishedUpdatingVersePositions(); })()";

// Tells verse ids from the page's other ids: "12a" passes, "s1" and an empty id do not.
bool startsWithDigit(std::string_view id) {
    return !id.empty() && id.front() >= '0' && id.front() <= '9';
}

// Gives "12" for "12a". The result points into the text of `id` and is valid only as long as that
// text.
std::string_view leadingDigits(std::string_view id) {
    std::size_t end = 0;
    while (end < id.size() && id[end] >= '0' && id[end] <= '9') {
        ++end;
    }
    return id.substr(0, end);
}

bool isVerseId(const std::optional<std::string>& id) {
    return id && startsWithDigit(std::string_view(*id));
}

} // namespace

BookPagePositions::BookPagePositions(ScriptureServices& scripture) : mScripture(scripture) {}

// The list is emptied before the script runs, so headings of an earlier page do not mix with the
// new ones. The headings arrive through addSectionHeadingPosition(); no end is reported, so the
// list can be partly filled when read.
void BookPagePositions::updateSectionHeadingPositions(platform::WebView& webView) {
    mSectionHeadingsPositions.emplace();
    webView.runScript(kSectionHeadingScript, [](const platform::WebView::ScriptResult&) {});
}

void BookPagePositions::collectVersePositions(platform::WebView& webView) {
    // Only one measurement runs at a time: a second start would empty the list while the first
    // script's reports still come in.
    if (mUpdatingVersePositions) {
        return;
    }
    runVerseScript(webView);
}

// Only queues the request. It starts no measurement, so one must be under way or be started by
// someone else.
void BookPagePositions::whenVersePositionsMeasured(platform::WebView& view, std::function<void(bool measured)> done) {
    mWaiting.push_back({&view, std::move(done)});
}

void BookPagePositions::runVerseScript(platform::WebView& webView) {
    mUpdatingVersePositions = true;
    // Measured as the page runs now: a change while the script runs marks
    // the result stale again.
    mNeedToUpdateVersePositions = false;
    // From here until the end is reported the list is empty or partial, which is why readers such
    // as anchorAt() check mUpdatingVersePositions first.
    mVersePositions.emplace();
    const uint64_t measurement = ++mVerseMeasurement;
    // A script that fails never reports its end; without this the page would
    // never be measured again.
    std::weak_ptr<int> alive = mLifetime;
    webView.runScript(kVerseScript, [this, alive, measurement](const platform::WebView::ScriptResult& result) {
        // Must come before any member is touched, since the object may be gone by now.
        if (alive.expired()) {
            return;
        }
        // Acts only on a failure of the newest measurement that nothing else has ended, be it the
        // page's own end report or pageDidLoad(). A script that succeeds is ended by
        // finishedUpdatingVersePositions(), not here.
        if (!result.ok && measurement == mVerseMeasurement && mUpdatingVersePositions) {
            mUpdatingVersePositions = false;
            // Nothing is retried here; marked stale, the positions are measured anew by the next
            // scrollToPosition() that needs them.
            mNeedToUpdateVersePositions = true;
            mPendingScroll.reset();
            verseMeasurementEnded(false);
        }
    });
}

void BookPagePositions::addSectionHeadingPosition(std::string_view id, std::string_view top) {
    const std::optional<int32_t> position = readReportedPosition(top);
    // A report that arrives before any list was opened is dropped.
    if (!position || !mSectionHeadingsPositions) {
        return;
    }
    mSectionHeadingsPositions->add(std::string(id), *position);
}

void BookPagePositions::addVersePosition(std::string_view id, std::string_view top) {
    const std::optional<int32_t> position = readReportedPosition(top);
    // Ids containing a '+' are left out altogether.
    if (!position || !mVersePositions || id.find('+') != std::string_view::npos) {
        return;
    }
    // Other ids are kept whole. They take part in the order of the list, where
    // updateScrollPosition() can meet one as the entry before a verse.
    if (!startsWithDigit(id)) {
        mVersePositions->add(std::string(id), *position);
        return;
    }
    // Phrases of a verse ("12a", "12b") count as the verse, at its first.
    const std::string_view verse = leadingDigits(id);
    // With "12a" at 300 and "12b" at 340, "12" is stored at 300 and the second report is ignored.
    if (!mVersePositions->hasElementId(verse)) {
        mVersePositions->add(std::string(verse), *position);
    }
}

void BookPagePositions::finishedUpdatingVersePositions() {
    mUpdatingVersePositions = false;
    if (mPendingScroll && mNeedToUpdateVersePositions) {
        // The text ran anew while it was measured: the scroll waits for
        // the measurement of the page as it runs now.
        runVerseScript(*mPendingScroll->webView);
    } else if (mPendingScroll) {
        // Taken out and cleared before scrolling, because sentTo may ask for another scroll, which
        // a later reset would wipe out.
        PendingScroll pending = std::move(*mPendingScroll);
        mPendingScroll.reset();
        scrollToMeasuredPosition(*pending.webView, pending.viewHeight, pending.position, pending.sentTo);
    }
    verseMeasurementEnded(true);
}

void BookPagePositions::verseMeasurementEnded(bool measured) {
    // What runs may ask to wait again.
    for (Waiting& waiting : std::exchange(mWaiting, {})) {
        waiting.done(measured);
    }
}

void BookPagePositions::pageDidLoad(platform::WebView& view) {
    // What waited for the view's old page waits no more; the others do
    // without the measurement, which the old page will never end.
    std::erase_if(mWaiting, [&view](const Waiting& waiting) { return waiting.view == &view; });
    // The waiting scroll is dropped whichever view it was meant for, and its sentTo is not called.
    mPendingScroll.reset();
    if (mUpdatingVersePositions) {
        mUpdatingVersePositions = false;
        verseMeasurementEnded(false);
    }
}

// Describes the offset by the first verse showing and the entry before it, in the form
// scrollToMeasuredPosition() turns back into an offset.
std::optional<ALSScrollPosition> BookPagePositions::updateScrollPosition(int32_t offset) const {
    if (mUpdatingVersePositions || !mVersePositions) {
        return std::nullopt;
    }
    ALSScrollPosition record;
    if (offset < 1) {
        record.setIsAtTop(true);
        return record;
    }
    record.setIsAtTop(false);
    // A verse that starts slightly above the top edge still counts as showing: at offset 500 one
    // at 491 does, one at 490 does not. The 64-bit type keeps the subtraction from overflowing.
    const int64_t threshold = int64_t{offset} - 10;
    const ALSElementPosition* previous = nullptr;
    for (const ALSElementPosition& entry : *mVersePositions) {
        if (entry.getPos() > threshold && startsWithDigit(std::string_view(entry.getId()))) {
            record.setFirstVisibleElementId(entry.getId());
            if (previous != nullptr) {
                record.setPrevElementId(previous->getId());
                const int64_t span = int64_t{entry.getPos()} - previous->getPos();
                // The share of the previous entry still in view: with entries at 400 and 600 and
                // offset 550, 50 * 100 / 200 = 25. It is negative when the verse found starts
                // above the offset. A span of 0 or less would divide wrongly and gives 0.
                const int64_t percent = span > 0 ? (int64_t{entry.getPos()} - offset) * 100 / span : 0;
                record.setPrevShowingPercent(static_cast<int32_t>(percent));
            }
            break;
        }
        previous = &entry;
    }
    // When no verse starts beyond the threshold, the record gets no element ids, and scrolling to
    // it later moves nothing.
    return record;
}

// Stale positions are refused as well, since the anchor would then describe a layout the page no
// longer has.
std::optional<VerseAnchor> BookPagePositions::anchorAt(double offset) const {
    if (mUpdatingVersePositions || mNeedToUpdateVersePositions || !mVersePositions) {
        return std::nullopt;
    }
    const ALSElementPosition* verse = nullptr;
    const ALSElementPosition* next = nullptr;
    // Relies on the verses being listed from top to bottom. With verses at 100, 300 and 600 and
    // offset 450, `verse` ends at 300 and `next` at 600, so pixels is 150 and share 0.5. At offset
    // 50 the first verse is taken with pixels -50.
    for (const ALSElementPosition& entry : *mVersePositions) {
        if (!startsWithDigit(std::string_view(entry.getId()))) {
            continue;
        }
        if (verse != nullptr && entry.getPos() > offset) {
            next = &entry;
            break;
        }
        if (verse == nullptr || entry.getPos() <= offset) {
            verse = &entry;
        }
    }
    if (verse == nullptr) {
        return std::nullopt;
    }
    VerseAnchor anchor{verse->getId(), {}, 0, offset - verse->getPos()};
    // Above the first verse (the chapter's headings) the distance holds.
    if (next != nullptr && anchor.pixels >= 0 && next->getPos() > verse->getPos()) {
        anchor.next = next->getId();
        anchor.share = anchor.pixels / (next->getPos() - verse->getPos());
    }
    return anchor;
}

// Reverses anchorAt(): a share of 0.5 between verses now at 500 and 900 gives 700.
std::optional<double> BookPagePositions::offsetOf(const VerseAnchor& anchor) const {
    if (!mVersePositions || !mVersePositions->hasElementId(anchor.verse)) {
        return std::nullopt;
    }
    const int32_t verse = mVersePositions->getPositionOfElement(anchor.verse);
    // If the next verse is missing from this page or does not start lower, the share means nothing
    // and the distance in pixels is used.
    if (!anchor.next.empty() && mVersePositions->hasElementId(anchor.next)) {
        const int32_t next = mVersePositions->getPositionOfElement(anchor.next);
        if (next > verse) {
            return verse + anchor.share * (next - verse);
        }
    }
    return verse + anchor.pixels;
}

void BookPagePositions::scrollToPosition(platform::WebView& webView, int32_t viewHeight,
                                         const ALSScrollPosition* position, SentTo sentTo) {
    if (position == nullptr) {
        return;
    }
    // The top needs no positions, so this works at once even while they are stale or being
    // measured.
    if (position->isAtTop()) {
        scrollSent(webView, 0, sentTo);
        return;
    }
    if (!mVersePositions || mNeedToUpdateVersePositions || mUpdatingVersePositions) {
        // The page reports its positions later, on the main loop: scroll
        // when it has reported them all.
        mPendingScroll = PendingScroll{&webView, viewHeight, *position, std::move(sentTo)};
        // Starts nothing if a measurement is already running; the scroll then waits for that one.
        // A later request replaces the waiting one, so only the last is carried out.
        collectVersePositions(webView);
        return;
    }
    scrollToMeasuredPosition(webView, viewHeight, *position, sentTo);
}

void BookPagePositions::scrollSent(platform::WebView& webView, int32_t offset, const SentTo& sentTo) {
    if (sentTo) {
        // Told before the view is sent, so the listener knows the offset by the time the scroll is
        // asked for.
        sentTo(offset);
    }
    mScripture.scrollTo(offset, webView, true);
}

void BookPagePositions::scrollToMeasuredPosition(platform::WebView& webView, int32_t viewHeight,
                                                 const ALSScrollPosition& position, const SentTo& sentTo) {
    if (!mVersePositions) {
        scrollSent(webView, 0, sentTo);
        return;
    }
    const std::optional<std::string>& first = position.getFirstVisiblElementId();
    const std::optional<std::string>& previous = position.getPrevElementId();
    int64_t offset = 0;
    if (isVerseId(first) && isVerseId(previous)) {
        const int64_t firstPos = mVersePositions->getPositionOfElement(*first);
        const int64_t previousPos = mVersePositions->getPositionOfElement(*previous);
        // -1 marks a verse that is not among the measured ones; the view stays put and sentTo is
        // not called.
        if (firstPos == -1 || previousPos == -1) {
            return;
        }
        // Undoes the percentage: verses at 400 and 600 with 25 give 600 - 200 * 25 / 100 = 550.
        offset = firstPos - (firstPos - previousPos) * position.getPrevShowingPercent() / 100;
        offset = std::max<int64_t>(offset, 0);
    } else if (isVerseId(first) || isVerseId(previous)) {
        const int64_t versePos = mVersePositions->getPositionOfElement(isVerseId(first) ? *first : *previous);
        if (versePos == -1) {
            return;
        }
        // With a single verse known, it is placed a tenth of the view's height below the top: a
        // verse at 1000 in a view 800 high gives 920.
        offset = versePos - static_cast<int64_t>(viewHeight * 0.1);
        if (offset < 0) {
            return;
        }
    } else {
        return;
    }
    // The sum was made in 64 bits; the upper limit keeps the narrowing from wrapping.
    scrollSent(webView, static_cast<int32_t>(std::min<int64_t>(offset, std::numeric_limits<int32_t>::max())), sentTo);
}

} // namespace vellumry::model
