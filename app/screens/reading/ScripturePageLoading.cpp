// The chapter page's loading: the page into its panes, what follows a
// finished load, and the scroll, colour and subtitle the reading screen asks
// for while audio plays.
#include "app/screens/reading/ScripturePageViewController.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/platform/Animator.h"
#include "app/platform/WebView.h"
#include "app/platform/WebViewFactory.h"
#include "app/screens/reading/ScriptureView.h"
#include "app/services/Scripture.h"
#include "scripture/audio/ALSTiming.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPointer>

#include <algorithm>
#include <chrono>
#include <utility>

namespace vellumry::reading {

namespace {

constexpr std::chrono::milliseconds kFadeInDuration{300};

} // namespace

// Each pane is marked as not showing before its load starts and as showing only in
// pageDidFinishLoad, so a failed load leaves the mark off. The signal's argument tells the panes
// apart: true is pane 1, false is pane 2. When mHtml holds nothing, pane 1 loads an empty page.
void ScripturePageViewController::loadHtml() {
    if (!mWebView) {
        return; // the view has not loaded yet; it loads the page when it does
    }
    const std::filesystem::path base = scripture().assetsFolder();
    platform::WebView& pane1 = mWebView->view();
    mPaneShowing[0] = false;
    pane1.loadHtml(mHtml.value_or(std::string()), base, [this, &pane1](bool loaded) {
        // A load that failed, or that another replaced, leaves the pane as it is.
        if (loaded) {
            pageDidFinishLoad(pane1);
        } else {
            emit paneLoadFailed(true);
        }
    });
    if (scripture().isTwoPaneLayout() && mPane2WebView) {
        platform::WebView& pane2 = mPane2WebView->view();
        mPaneShowing[1] = false;
        pane2.loadHtml(mHtml2, base, [this, &pane2](bool loaded) {
            if (loaded) {
                pageDidFinishLoad(pane2);
            } else {
                emit paneLoadFailed(false);
            }
        });
    }
}

// Drives the pane's opacity from the animation's progress and keeps the same number in the page's
// alpha field. The callback holds a QPointer, which turns null when the page is deleted; a bare
// `this` would be left dangling.
void ScripturePageViewController::fadeIn(bool pane1) {
    const QPointer<ScripturePageViewController> page(this);
    mPorts.animator.animate(
        kFadeInDuration, platform::Easing::EaseInOut,
        [page, pane1](double progress) {
            // Animations outlive pages; a page gone is left alone.
            if (!page) {
                return;
            }
            (pane1 ? page->mWebViewAlpha : page->mPane2WebViewAlpha) = progress;
            (pane1 ? page->mWebView : page->mPane2WebView)->setOpacity(progress);
        },
        nullptr);
}

// Runs for each finished load of either pane; a view that is neither is ignored. The scripting
// engine has to be attached before any scrolling below, because scrollPaneToElement reads its
// answer from the pane's engine.
void ScripturePageViewController::pageDidFinishLoad(platform::WebView& webView) {
    const std::optional<bool> pane = isPane1(webView);
    if (!pane) {
        return;
    }
    const bool pane1 = *pane;
    mPaneShowing[pane1 ? 0 : 1] = true;
    fadeIn(pane1);
    applyTextSelectionSetting(webView);
    attachScriptingEngine(webView, pane1);
    applyColorTheme();
    model::BookCollection* collection = pane1 ? currentBookCollection() : pane2BookCollection();
    if (collection != nullptr && collection->currentBook() != nullptr) {
        // A measurement of the page this one replaced will never finish.
        collection->currentBook()->positions().pageDidLoad();
    }
    // With resizeHtml the text size is applied to the page first (at every
    // later load too); either way every position on it is measured again.
    if (mResizeHtml) {
        applyFontSize();
    } else {
        // Only marked here: the headings are measured when a scroll first needs them.
        mSectionHeadingsStale = true;
        markVersePositionsStale();
    }

    scrollBackOnLoad(pane1);
    if (pane1) {
        // A verse is waiting here when scrollToVerse or highlightElement was called before the
        // page had loaded.
        if (!mVerseNumber.empty()) {
            if (mSectionHeadingsStale) {
                updatePaneSectionHeadingPositions();
                mSectionHeadingsStale = false;
            }
            mPane1Scrolling = true;
            if (collection != nullptr) {
                scrollPaneToElement(true, collection->id(), mVerseNumber, false);
            }
            ScriptureView* view = resolveScriptureView();
            if (view != nullptr && currentBook() != nullptr) {
                view->setCurrentTiming(mVerseNumber, *currentBook());
            }
            if (mHighlight) {
                const std::string color =
                    scripture().services() != nullptr ? scripture().services()->colors().highlightColorValue() : "";
                scripture().elements().colorElement(mVerseNumber, webView, color);
                // highlightElement switches the fading off, so a highlight asked for that way
                // stays on the page.
                if (mFadeHighlightOnLoad) {
                    scripture().elements().fadeElement(mVerseNumber, webView);
                }
            }
            // Dropped once used, so that a later load does not jump back to this verse.
            mVerseNumber.clear();
        }
        // From here on scrollToVerse and highlightElement act at once instead of storing the
        // verse. It is set before the waiting work below runs, so that work can already use them.
        mWebViewLoaded = true;
    } else if (!mPane2VerseNumber.empty()) {
        if (mSectionHeadingsStale) {
            updatePaneSectionHeadingPositions();
            mSectionHeadingsStale = false;
        }
        if (collection != nullptr) {
            scrollPaneToElement(false, collection->id(), mPane2VerseNumber, false);
        }
        mPane2VerseNumber.clear();
    }
    emit paneLoaded(pane1);
    if (pane1) {
        // The list is taken out of the member before it runs, so each piece of work runs once, and
        // work that queues more cannot disturb the loop.
        for (std::function<void()>& work : std::exchange(mWhenLoaded, {})) {
            work();
        }
    }
}

// Work that has to wait is run in the order it came, after pane 1's next successful load. A failed
// load leaves it queued.
void ScripturePageViewController::whenShowingContent(std::function<void()> work) {
    if (mWebViewLoaded || mScene == Scene::Plain) {
        work();
        return;
    }
    mWhenLoaded.push_back(std::move(work));
}

// Without the feature, or without services, selecting text and the touch callout are switched off
// by styles on the root element. Those styles belong to the loaded document, so they have to be
// set again after each load.
void ScripturePageViewController::applyTextSelectionSetting(platform::WebView& webView) {
    services::EditionServices* services = scripture().services();
    if (services != nullptr && services->features().hasFeature("text-select-long-click")) {
        return;
    }
    webView.runScript("document.documentElement.style.webkitUserSelect='none';", nullptr);
    webView.runScript("document.documentElement.style.webkitTouchCallout='none';", nullptr);
}

// Gives the pane a fresh engine for the document just loaded, tagged with the pane and its
// collection so that its reports can be told apart. Without a collection bcId keeps its initial
// value.
void ScripturePageViewController::attachScriptingEngine(platform::WebView& webView, bool pane1) {
    std::unique_ptr<services::ScriptingEngine>& slot = pane1 ? mEngine : mPane2Engine;
    // The engine of the previous load lets go of the view before the new
    // one takes it.
    slot.reset();
    ++mEngineGeneration;
    slot = std::make_unique<services::ScriptingEngine>(scripture());
    slot->attachWebView(webView);
    model::BookCollection* collection = pane1 ? currentBookCollection() : pane2BookCollection();
    if (collection != nullptr) {
        slot->bcId = collection->id();
    }
    slot->pane1 = pane1;
    slot->delegate = this;
}

void ScripturePageViewController::highlightElement(const std::string& id, const std::string& color) {
    if (mWebViewLoaded) {
        scripture().elements().colorElement(id, mWebView->view(), color);
        return;
    }
    // The load finishes the job: pageDidFinishLoad scrolls to the verse and colours it. The verse
    // shares its field with scrollToVerse, so the later of two early calls wins.
    mHighlight = true;
    mFadeHighlightOnLoad = false;
    mVerseNumber = id;
}

// Before the load the verse is only remembered, and `animated` is not: pageDidFinishLoad goes
// there without animation.
void ScripturePageViewController::scrollToVerse(const std::string& id, bool animated) {
    if (!mWebViewLoaded) {
        mVerseNumber = id;
        return;
    }
    if (mSectionHeadingsStale) {
        updatePaneSectionHeadingPositions();
        mSectionHeadingsStale = false;
    }
    mPane1Scrolling = true;
    if (model::BookCollection* collection = currentBookCollection()) {
        scrollPaneToElement(true, collection->id(), id, animated);
    }
}

// The callback is answered later, when the page may be gone. It therefore checks mAlive before
// touching `this`, and reports 0 when the page or its engine no longer exists.
void ScripturePageViewController::scrollPaneToElement(bool pane1, const std::string& collectionId,
                                                      const std::string& elementId, bool animated) {
    const std::unique_ptr<platform::PageWebView>& pane = pane1 ? mWebView : mPane2WebView;
    if (!pane) {
        return;
    }
    // The engine is replaced at every load; the one attached when the page
    // answers is the one its report went to.
    scripture().elements().scrollToElement(collectionId, elementId, pane->view(), animated,
                                [alive = std::weak_ptr<int>(mAlive), this, pane1]() -> int32_t {
                                    const services::ScriptingEngine* engine =
                                        alive.expired() ? nullptr : engineOf(pane1);
                                    return engine != nullptr ? engine->lastElementBottom() : 0;
                                });
}

// Subtitles appear only in landscape and only for a timing that has text; otherwise the label is
// hidden, so an earlier subtitle does not linger.
void ScripturePageViewController::showSubtitle(const ALSTiming& timing) {
    if (mSubTitleTextView == nullptr) {
        return;
    }
    // The window stands for the device: it is in portrait when taller than wide.
    const bool portrait = window()->height() > window()->width();
    if (!timing.getText() || portrait) {
        mSubTitleTextView->hide();
        return;
    }
    mSubTitleTextView->show();
    mSubTitleTextView->setText(QString::fromStdString(*timing.getText()));
    const int w = static_cast<int>(0.8 * mTopScrollView->width());
    // Measures the wrapped text within 80% of the view's width, with a height no subtitle reaches.
    // In a view 1000 wide the limit is 800; text that needs 620 by 24 gets a label of that size at
    // x = 190, resting on the bottom edge. The lower limit of 1 keeps the rectangle valid while
    // the view has no width.
    const QRect fit = QFontMetrics(mSubTitleTextView->font())
                          .boundingRect(QRect(0, 0, std::max(w, 1), 1'000'000), Qt::TextWordWrap,
                                        mSubTitleTextView->text());
    mSubTitleWidthConstraint = std::min(w, fit.width());
    mSubTitleHeightConstraint = fit.height();
    mSubTitleTextView->setGeometry((mTopScrollView->width() - mSubTitleWidthConstraint) / 2,
                                   mTopScrollView->height() - mSubTitleHeightConstraint, mSubTitleWidthConstraint,
                                   mSubTitleHeightConstraint);
    mSubTitleTextView->raise();
}

} // namespace vellumry::reading
