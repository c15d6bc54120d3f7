// The chapter page's links and taps: where a tapped link goes, the pairing
// of a popup link with the tap point that anchors its popup, and the
// preparation of the popups.
#include "app/screens/reading/PageLinks.h"

#include "app/screens/reading/PopupPage.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/MainLoop.h"
#include "app/platform/UrlOpener.h"
#include "app/platform/WebView.h"
#include "app/platform/WebViewFactory.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/Segue.h"
#include "app/screens/reading/AnnotationViewController.h"
#include "app/screens/reading/ImageAnnotationViewController.h"
#include "app/screens/reading/PageIllustration.h"
#include "app/screens/reading/PagePanes.h"
#include "app/screens/reading/PageTapFilter.h"
#include "app/screens/reading/PaneCollections.h"
#include "app/screens/reading/PopupPage.h"
#include "app/screens/reading/ReadingScreenState.h"
#include "app/screens/reading/ScreenAround.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureView.h"
#include "app/services/AppContext.h"
#include "app/services/Contents.h"
#include "app/services/Scripture.h"
#include "common/writer/OutsideLinks.h"
#include "platform/scripture/AISPopupHandlerResult.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSLinks.h"

#include <chrono>

namespace vellumry::reading {

namespace {

using model::Constants;

// How long a tap point waits for the link it belongs to: as long as the
// view takes the link for the tap's. The point is recorded at the click, and
// the engine hands the link over only once it has taken the click in, which
// on a busy machine may be well over half a second later.
constexpr std::chrono::milliseconds kTapPointLifetime = platform::kReaderGestureLifespan;
constexpr const char* kRefsDisplayFeature = "scripture-refs-display";
// The note editor opens once the note popup has gone.
constexpr std::chrono::milliseconds kNoteEditorDelay{100};

} // namespace

PageLinks::PageLinks(ScripturePageViewController& page, services::AppContext& context, platform::UrlOpener* urlOpener)
    : mPage(page), mContext(context), mUrlOpener(urlOpener) {}

void PageLinks::watch(platform::PageWebView& pane) {
    platform::WebView* view = &pane.view();
    view->setNavigationHandler([this, view](const std::string& address) { handleLink(*view, address); });
    new PageTapFilter(
        *pane.widget(), [this, view](QPoint tapPoint) { recordTapPoint(tapPoint, *view); },
        [this] {
            mInDoubleClick = true;
            handlePageTap();
        },
        [this] { mInDoubleClick = false; });
}

bool PageLinks::handleLink(platform::WebView& webView, const std::string& address) {
    // Every navigation the web view hands over is one the page asked for;
    // loads of the page itself never come here. Whatever the page draws as
    // an outside link goes to the opener, which says why it will not open
    // one it cannot read; no such link is taken for one of the page's own.
    if (html::outsideLinkClass(address) != "link") {
        if (mUrlOpener != nullptr) {
            mUrlOpener->openUrl(address);
        }
        return false;
    }
    ScriptureView* view = mPage.scriptureView();
    if (view != nullptr && view->readingState().displayingContents) {
        return handleContentsLink(address);
    }

    services::Scripture& scripture = mPage.scripture();
    model::BookCollection* collection = paneCollection(scripture, true);
    if (scripture.isTwoPaneLayout() && mPage.panes().pane2WebView() == &webView) {
        collection = paneCollection(scripture, false);
    }
    if (collection == nullptr) {
        return true;
    }
    model::Book* book = collection->currentBook();
    if (!collection->hasCurrentChapter() && (book == nullptr || !book->hasIntroduction())) {
        return true;
    }
    ALSChapter* chapter = collection->currentChapter();
    auto [result, links] = collection->handlePageLink(address, chapter != nullptr ? &chapter->getLinks() : nullptr);
    mAnnotationHtml = result.getHtml();
    mPopupLinks = std::shared_ptr<ALSLinks>(std::move(links));
    const std::string segue(mPage.panes().webView() == &webView ? Constants::annotationSegue
                                                                : Constants::annotationPane2Segue);
    if (view != nullptr && leadsToPlaceNotShown(result)) {
        view->goToLinkedPlace(*result.getReference());
        return false;
    }
    if (mAnnotationHtml.empty()) {
        return true;
    }

    mPopupType = result.getAnnotationType();
    if (mPopupType == Constants::linkIllustration) {
        if (screens::Navigator* navigator = screens::navigatorAround(mPage)) {
            navigator->performSegue(Constants::imageAnnotationSegue, mPage);
        }
        return false;
    }
    if (mPopupType == Constants::linkVerseLink) {
        if (view != nullptr) {
            view->playFromVerse(mAnnotationHtml);
        }
        return true;
    }
    if (mPopupType == Constants::linkReference) {
        services::EditionServices* services = scripture.services();
        const bool toViewer = services != nullptr && services->features().featureValue(kRefsDisplayFeature) == "viewer";
        if (toViewer) {
            if (view != nullptr && result.getReference()) {
                // The reading screen may replace this page: nothing of it is
                // touched after the move.
                view->turnAudioOff();
                view->goToReference(*result.getReference(), false);
            }
            return false;
        }
        mWebLinkOutstanding = true;
        showPendingPopup(segue);
        return false;
    }
    if (mPopupType == Constants::linkAudioClip) {
        playAudioClip(mAnnotationHtml);
        return true;
    }
    if (mPopupType == Constants::linkNoteAnnotation) {
        mSavedNoteAnnotation = result.getAnnotation();
    }
    mWebLinkOutstanding = true;
    showPendingPopup(segue);
    return false;
}

bool PageLinks::handleContentsLink(const std::string& address) {
    services::Contents& contents = mContext.contents();
    services::Scripture& scripture = mPage.scripture();
    const AISPopupHandlerResult result = scripture.contentsLinkUrl(address, contents.getContentsScreen());
    const std::string& kind = result.getAnnotationType();
    if (kind == Constants::linkReference) {
        ScriptureView* view = mPage.scriptureView();
        if (result.hasLayoutMode()) {
            scripture.createDisplayWriter();
            if (services::EditionServices* services = scripture.services()) {
                services->bookCollections().restoreCurrentBookCollections(result.getLayoutMode()->getText());
            }
        }
        if (view != nullptr && result.getReference()) {
            // The move replaces this page: nothing of it is touched after.
            view->goToReference(*result.getReference(), false);
        }
        return false;
    }
    if (kind == Constants::linkScreen) {
        std::string html = contents.showScreen(result.getHtml());
        if (!html.empty()) {
            mPage.setHtml(std::move(html));
            if (ScriptureView* view = mPage.scriptureView()) {
                view->updateNavigationItems();
            }
        }
        return false;
    }
    return true;
}

void PageLinks::handlePageTap() {
    if (ScriptureView* view = mPage.scriptureView()) {
        view->handlePageTap();
    }
    mPage.illustration().layoutTopImage();
}

void PageLinks::recordTapPoint(QPoint tapPoint, platform::WebView& webView) {
    const std::optional<bool> pane1 = mPage.panes().isPane1(webView);
    if (!pane1) {
        return;
    }
    mPoint = tapPoint;
    mPointOutstanding = true;
    // The deadline of an earlier tap leaves this one's point alone: its link
    // may still be on its way when that deadline comes.
    const std::uint64_t tap = ++mTapCount;
    mContext.mainLoop().postDelayed(kTapPointLifetime, [this, alive = std::weak_ptr<int>(mAlive), tap] {
        if (!alive.expired() && tap == mTapCount) {
            mPointOutstanding = false;
        }
    });
    showPendingPopup(*pane1 ? Constants::annotationSegue : Constants::annotationPane2Segue);
}

void PageLinks::showPendingPopup(std::string_view segueIdentifier) {
    if (!mWebLinkOutstanding || !mPointOutstanding) {
        return;
    }
    mWebLinkOutstanding = false;
    mPointOutstanding = false;
    if (screens::Navigator* navigator = screens::navigatorAround(mPage)) {
        navigator->performSegue(segueIdentifier, mPage);
    }
}

void PageLinks::playAudioClip(const std::string& filename) {
    ALSAppLibrary* library = mPage.scripture().loadedLibrary();
    ALCAudioFileInfo* clip = library != nullptr ? library->getAudioClipForFilename(filename) : nullptr;
    ScriptureView* view = mPage.scriptureView();
    if (clip != nullptr && view != nullptr) {
        view->playAudioClip(*clip);
    }
}

void PageLinks::prepare(screens::Segue& segue) {
    screens::Screen* shown = segue.destination;
    if (auto* navigation = dynamic_cast<screens::NavigationController*>(shown)) {
        shown = navigation->visibleScreen();
    }
    if (segue.identifier == Constants::imageAnnotationSegue) {
        if (auto* illustration = dynamic_cast<ImageAnnotationViewController*>(shown)) {
            illustration->setHtml(mAnnotationHtml);
        }
        return;
    }
    const bool pane1 = segue.identifier == Constants::annotationSegue;
    if (!pane1 && segue.identifier != Constants::annotationPane2Segue) {
        return;
    }
    auto* popup = dynamic_cast<AnnotationViewController*>(shown);
    if (popup == nullptr) {
        return;
    }
    QWidget* anchorView = pane1 ? mPage.panes().webViewWidget() : mPage.panes().pane2WebViewWidget();
    segue.anchor.view = anchorView != nullptr ? anchorView : &mPage;
    segue.anchor.rect = QRect(mPoint.x(), mPoint.y(), 3, 3);
    segue.anchor.arrow = mPoint.y() > mPage.height() / 2 ? screens::PopoverArrow::Down : screens::PopoverArrow::Up;
    popup->setPopoverPresentation(true);
    popup->setPageViewController(&mPage);
    popup->setLinks(mPopupLinks);
    popup->setHtml(mAnnotationHtml);
    popup->setAnnotationType(mPopupType);
    // The current collection's, also for a link of the second pane.
    if (model::BookCollection* collection = paneCollection(mPage.scripture(), true)) {
        popup->setBcId(collection->id());
    }
    if (mUrlOpener != nullptr) {
        platform::UrlOpener* opener = mUrlOpener;
        popup->setOpenExternal([opener](const std::string& address) { opener->openUrl(address); });
    }
}

void PageLinks::editNoteSelected() {
    mContext.mainLoop().postDelayed(kNoteEditorDelay, [this, alive = std::weak_ptr<int>(mAlive)] {
        if (alive.expired()) {
            return;
        }
        if (ScriptureView* view = mPage.scriptureView()) {
            view->showSavedNoteEditor();
        }
    });
}

} // namespace vellumry::reading
