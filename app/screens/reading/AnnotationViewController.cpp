#include "app/screens/reading/AnnotationViewController.h"

#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/UrlOpener.h"
#include "app/platform/WebView.h"
#include "app/platform/WebViewFactory.h"
#include "app/screens/framework/NavigationBar.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/SceneIds.h"
#include "app/screens/framework/ScreenLook.h"
#include "app/screens/reading/AnnotationViewController2.h"
#include "app/screens/reading/PopupPage.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureView.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "platform/scripture/AISPopupHandlerResult.h"
#include "scripture/library/ALSLinks.h"

#include <QFrame>

namespace vellumry::reading {

namespace {

using model::Constants;

constexpr const char* kRefsFromPopupFeature = "scripture-refs-display-from-popup";

} // namespace

AnnotationViewController::AnnotationViewController(services::AppContext& context, platform::WebViewFactory& webViews,
                                                   QWidget* parent)
    : PopupPageViewController(context, webViews, parent), mOpenExternal([&gate = context.urlOpener()](const std::string& address) {
          // Through the program's one gate: the reader is asked first.
          gate.openUrl(address);
      }) {
    // The Close button stands on the bar from the start; a popover removes it.
    addCloseButton();
    setPreferredContentSize(kPopupSceneSize);
}

AnnotationViewController::~AnnotationViewController() = default;

bool AnnotationViewController::showsReadersList() const {
    return mAnnotationType == Constants::linkNoteAnnotation;
}

void AnnotationViewController::viewDidLoad(platform::PageWebView& webView) {
    if (wantsDarkBorder()) {
        screens::applyPopoverBorder(*annotationView(), true);
        if (screens::NavigationController* navigation = navigationController()) {
            screens::NavigationBar& bar = navigation->navigationBar();
            bar.setObjectName(QStringLiteral("popupNavigationBar"));
            bar.setStyleSheet(QStringLiteral("#popupNavigationBar { border: 2px solid darkgray; }"));
        }
    }
    webView.view().setNavigationHandler([this](const std::string& address) { shouldStartLoad(address); });
}

ScripturePageViewController* AnnotationViewController::pageViewController() const {
    return mPageViewController;
}

void AnnotationViewController::setPageViewController(ScripturePageViewController* page) {
    mPageViewController = page;
}

void AnnotationViewController::willAppear() {
    loadViewIfNeeded();
    // A pad-like window shows the popup as a popover, which closes by a
    // click outside it: no Close button there.
    screens::Navigator* shown = navigator();
    if (shown != nullptr && shown->traits().current().isPad()) {
        mPopoverPresentation = true;
        setRightBarButton(nullptr);
    }
    PopupPageViewController::willAppear();
}

void AnnotationViewController::webViewDidFinishLoad() {
    if (mPopoverPresentation && pageWebView() != nullptr) {
        fitPopoverToContent(*this, *pageWebView());
    }
}

void AnnotationViewController::donePushed() {
    dismissPopup();
}

bool AnnotationViewController::shouldStartLoad(const std::string& address) {
    model::BookCollection* collection = scripture().bookCollection(mBcId);
    if (isWebLink(address)) {
        mOpenExternal(address);
        return false;
    }
    if (collection == nullptr) {
        return true;
    }
    auto [result, nestedLinks] = collection->handlePageLink(address, mLinks.get());
    if (leadsToPlaceNotShown(result)) {
        showPlaceNotShown(mPageViewController ? mPageViewController->scriptureView() : nullptr, *result.getReference());
        return false;
    }
    if (result.getHtml().empty()) {
        return true;
    }
    const std::string& kind = result.getAnnotationType();
    const bool toViewer = scripture().featureValue(kRefsFromPopupFeature) == "viewer";
    if ((kind == Constants::linkReference && toViewer) || kind == Constants::linkLinkRef) {
        // A reference result always carries its reference; without one the
        // link is shown as its popup instead.
        if (result.getReference()) {
            jump(*result.getReference());
            return false;
        }
    } else if (kind == Constants::linkAudioClip) {
        if (mPageViewController) {
            mPageViewController->links().playAudioClip(result.getHtml());
        }
        return false;
    } else if (kind == Constants::linkEdit && mAnnotationType == Constants::linkNoteAnnotation) {
        editNote();
        return false;
    }
    return !pushNestedPopup(kind, result.getHtml(), std::move(nestedLinks));
}

void AnnotationViewController::jump(const ALSReference& reference) {
    ScriptureView* view = mPageViewController ? mPageViewController->scriptureView() : nullptr;
    // The popup goes first, so that what the move shows (the place, or why
    // its book cannot be opened) keeps the keyboard.
    donePushed();
    if (view != nullptr) {
        view->turnAudioOff();
        view->goToReference(reference, false);
    }
}

bool AnnotationViewController::pushNestedPopup(std::string kind, std::string html,
                                               std::unique_ptr<ALSLinks> nestedLinks) {
    screens::Navigator* shown = navigator();
    if (shown == nullptr || navigationController() == nullptr) {
        return false;
    }
    // Made by the registry like every scene; a failure is the navigator's record.
    std::unique_ptr<screens::Screen> made = shown->instantiate(screens::SceneIds::annotationViewController2);
    auto* nested = qobject_cast<AnnotationViewController2*>(made.get());
    if (nested == nullptr) {
        return false;
    }
    nested->setPopoverPresentation(mPopoverPresentation);
    nested->setPageViewController(mPageViewController);
    nested->setLinks(std::shared_ptr<ALSLinks>(std::move(nestedLinks)));
    nested->setAnnotationType(std::move(kind));
    nested->setHtml(std::move(html));
    nested->setOpenExternal(mOpenExternal);
    // The bar's back button shows an arrow and no title.
    return shown->push(std::move(made), *this);
}

void AnnotationViewController::editNote() {
    screens::Navigator* shown = navigator();
    if (shown == nullptr) {
        return;
    }
    // The chapter page behind the popup opens the note editor for the note;
    // without a screen behind that takes the return, the navigator records
    // the failure and the popup stays as it is.
    shown->performSegue(Constants::editNoteFromAnnotationViewSegue, *this);
}

} // namespace vellumry::reading
