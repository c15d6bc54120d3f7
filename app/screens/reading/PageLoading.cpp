#include "app/screens/reading/PageLoading.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/platform/Animator.h"
#include "app/platform/MainLoop.h"
#include "app/platform/WebView.h"
#include "app/platform/WebViewFactory.h"
#include "app/screens/reading/PagePanes.h"
#include "app/screens/reading/PageScrolling.h"
#include "app/screens/reading/PageSelection.h"
#include "app/screens/reading/PageTextStyle.h"
#include "app/screens/reading/PaneCollections.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureView.h"
#include "app/services/EditionServices.h"
#include "app/services/FeatureSwitches.h"
#include "app/services/Scripture.h"

#include <QPointer>

#include <chrono>
#include <utility>

namespace vellumry::reading {

namespace {

constexpr std::chrono::milliseconds kFadeInDuration{300};
// The longest the cover waits for a pane to be back at the reader's place:
// a page whose verses cannot be measured still shows. On a busy machine the
// measuring and the move take seconds, and a shorter wait showed the
// chapter's top before the reader's place.
constexpr std::chrono::milliseconds kLongestCover{5000};

} // namespace

PageLoading::PageLoading(ScripturePageViewController& page, platform::Animator& animator, platform::MainLoop& loop)
    : mPage(page), mAnimator(animator), mLoop(loop) {}

PageLoading::~PageLoading() {
    for (const std::optional<platform::MainLoop::TaskId>& timer : mCoverTimer) {
        if (timer) {
            mLoop.cancel(*timer);
        }
    }
    // The bridges go before the views they work on.
    mEngine.reset();
    mPane2Engine.reset();
}

void PageLoading::setVerseOnLoad(const std::string& verse, bool highlight) {
    mVerseNumber = verse;
    mPane2VerseNumber = verse;
    mHighlight = highlight;
}

void PageLoading::loadHtml() {
    platform::PageWebView* pane1View = mPage.panes().pane(true);
    if (pane1View == nullptr) {
        return; // the view has not loaded yet; it loads the page when it does
    }
    services::Scripture& scripture = mPage.scripture();
    const std::filesystem::path base = scripture.assetsFolder();
    platform::WebView& pane1 = pane1View->view();
    // A page drawn at its top and then moved to the reader's place would show
    // its top for a moment: its content shows once it is in place.
    pane1.hideContentOfEachPage();
    mPaneShowing[0] = false;
    pane1.loadHtml(mPage.html().value_or(std::string()), base, [this, &pane1](bool loaded) {
        // A load that failed, or that another replaced, leaves the pane as it is.
        if (loaded) {
            pageDidFinishLoad(pane1);
        } else {
            emit mPage.paneLoadFailed(true);
        }
    });
    if (platform::PageWebView* pane2View = mPage.panes().pane(false); scripture.isTwoPaneLayout() && pane2View) {
        platform::WebView& pane2 = pane2View->view();
        pane2.hideContentOfEachPage();
        mPaneShowing[1] = false;
        pane2.loadHtml(mPage.html2(), base, [this, &pane2](bool loaded) {
            if (loaded) {
                pageDidFinishLoad(pane2);
            } else {
                emit mPage.paneLoadFailed(false);
            }
        });
    }
}

std::function<void()> PageLoading::coverLiftedOnce(bool pane1) {
    const int pane = pane1 ? 0 : 1;
    const std::uint64_t load = ++mLoadsCovered[pane];
    auto lift = [this, alive = std::weak_ptr<int>(mAlive), pane, load] {
        // Once for each load, and only for the pane's latest one.
        if (alive.expired() || mLoadsCovered[pane] != load || !mCoverTimer[pane]) {
            return;
        }
        mLoop.cancel(*std::exchange(mCoverTimer[pane], std::nullopt));
        // The content shows after every move asked for before, then fades in.
        if (platform::WebView* view = pane == 0 ? mPage.panes().webView() : mPage.panes().pane2WebView()) {
            view->showContent();
        }
        fadeIn(pane == 0);
    };
    if (mCoverTimer[pane]) {
        mLoop.cancel(*mCoverTimer[pane]);
    }
    mCoverTimer[pane] = mLoop.postDelayed(kLongestCover, lift);
    return lift;
}

void PageLoading::fadeIn(bool pane1) {
    const QPointer<ScripturePageViewController> page(&mPage);
    mAnimator.animate(
        kFadeInDuration, platform::Easing::EaseInOut,
        [page, pane1](double progress) {
            // Animations outlive pages; a page gone is left alone.
            if (!page) {
                return;
            }
            page->panes().setOpacity(pane1, progress);
        },
        nullptr);
}

void PageLoading::pageDidFinishLoad(platform::WebView& webView) {
    const std::optional<bool> pane = mPage.panes().isPane1(webView);
    if (!pane) {
        return;
    }
    const bool pane1 = *pane;
    services::Scripture& scripture = mPage.scripture();
    PageScrolling& scrolling = mPage.scrolling();
    mPaneShowing[pane1 ? 0 : 1] = true;
    applyTextSelectionSetting(webView);
    attachScriptingEngine(webView, pane1);
    mPage.textStyle().applyColorTheme();
    model::BookCollection* collection = paneCollection(scripture, pane1);
    // The books' positions are measured on the page shown: a page the pager
    // made ahead of a turn leaves them, and the moves waiting for them,
    // alone (the turn to it marks them stale).
    const bool shown = mPage.isShown();
    if (shown && collection != nullptr && collection->currentBook() != nullptr) {
        // A measurement of the page this one replaced will never finish.
        collection->currentBook()->positions().pageDidLoad(webView);
    }
    // With resizeHtml the text size is applied to the page first (at every
    // later load too); either way every position on it is measured again.
    if (mPage.textStyle().resizeHtml()) {
        mPage.textStyle().applyFontSize();
    } else if (shown) {
        scrolling.markPositionsStale();
    }

    // The page fades in where the reader was, or at the verse asked for, not
    // at its top first: the cover stays until the pane is there (a while at
    // most).
    std::function<void()> placed = coverLiftedOnce(pane1);
    const bool toVerse = !(pane1 ? mVerseNumber : mPane2VerseNumber).empty();
    scrolling.scrollBackOnLoad(pane1, toVerse ? nullptr : std::move(placed));
    if (pane1) {
        if (toVerse) {
            scrolling.refreshStaleSectionHeadings();
            scrolling.leadWithPane1();
            if (collection != nullptr) {
                scrollPaneToElement(true, collection->id(), mVerseNumber, false, std::move(placed));
            } else {
                placed();
            }
            ScriptureView* view = mPage.scriptureView();
            model::Book* book = currentBookOf(paneCollection(scripture, true));
            if (view != nullptr && book != nullptr) {
                view->setCurrentTiming(mVerseNumber, *book);
            }
            if (mHighlight) {
                const std::string color =
                    scripture.services() != nullptr ? scripture.services()->colors().highlightColorValue() : "";
                scripture.elements().colorElement(mVerseNumber, webView, color);
                if (mFadeHighlightOnLoad) {
                    scripture.elements().fadeElement(mVerseNumber, webView);
                }
            }
            mVerseNumber.clear();
        }
        mWebViewLoaded = true;
    } else if (toVerse) {
        scrolling.refreshStaleSectionHeadings();
        if (collection != nullptr) {
            scrollPaneToElement(false, collection->id(), mPane2VerseNumber, false, std::move(placed));
        } else {
            placed();
        }
        mPane2VerseNumber.clear();
    }
    emit mPage.paneLoaded(pane1);
    if (pane1) {
        for (std::function<void()>& work : std::exchange(mWhenLoaded, {})) {
            work();
        }
    }
}

void PageLoading::whenLoaded(std::function<void()> work) {
    if (mWebViewLoaded) {
        work();
        return;
    }
    mWhenLoaded.push_back(std::move(work));
}

void PageLoading::applyTextSelectionSetting(platform::WebView& webView) {
    if (services::editionHasFeature(mPage.scripture(), "text-select-long-click")) {
        return;
    }
    webView.runScript("document.documentElement.style.webkitUserSelect='none';", nullptr);
    webView.runScript("document.documentElement.style.webkitTouchCallout='none';", nullptr);
}

void PageLoading::attachScriptingEngine(platform::WebView& webView, bool pane1) {
    std::unique_ptr<services::ScriptingEngine>& slot = pane1 ? mEngine : mPane2Engine;
    // The engine of the previous load lets go of the view before the new
    // one takes it.
    slot.reset();
    ++mEngineGeneration;
    slot = std::make_unique<services::ScriptingEngine>(mPage.scripture());
    slot->attachWebView(webView);
    if (model::BookCollection* collection = paneCollection(mPage.scripture(), pane1)) {
        slot->bcId = collection->id();
    }
    slot->pane1 = pane1;
    slot->delegate = &mPage.selection();
}

void PageLoading::highlightElement(const std::string& id, const std::string& color) {
    if (mWebViewLoaded) {
        mPage.scripture().elements().colorElement(id, *mPage.panes().webView(), color);
        return;
    }
    mHighlight = true;
    mFadeHighlightOnLoad = false;
    mVerseNumber = id;
}

void PageLoading::scrollToVerse(const std::string& id, bool animated) {
    if (!mWebViewLoaded) {
        mVerseNumber = id;
        return;
    }
    mPage.scrolling().refreshStaleSectionHeadings();
    mPage.scrolling().leadWithPane1();
    if (model::BookCollection* collection = paneCollection(mPage.scripture(), true)) {
        scrollPaneToElement(true, collection->id(), id, animated);
    }
}

void PageLoading::scrollPaneToElement(bool pane1, const std::string& collectionId, const std::string& elementId,
                                      bool animated, std::function<void()> asked) {
    platform::PageWebView* pane = mPage.panes().pane(pane1);
    if (pane == nullptr) {
        if (asked) {
            asked();
        }
        return;
    }
    // The engine is replaced at every load; the one attached when the page
    // answers is the one its report went to.
    mPage.scripture().elements().scrollToElement(collectionId, elementId, pane->view(), animated,
                                                 [alive = std::weak_ptr<int>(mAlive), this, pane1]() -> int32_t {
                                                     const services::ScriptingEngine* engine =
                                                         alive.expired() ? nullptr : engineOf(pane1);
                                                     return engine != nullptr ? engine->lastElementBottom() : 0;
                                                 },
                                                 std::move(asked),
                                                 [alive = std::weak_ptr<int>(mAlive), this, pane1](int32_t offset) {
                                                     if (!alive.expired()) {
                                                         mPage.scrolling().headTo(pane1, offset);
                                                     }
                                                 });
}

} // namespace vellumry::reading
