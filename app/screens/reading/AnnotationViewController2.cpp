/*
 * Shows the page of a link followed inside a popup and decides what each link on that page does in
 * turn. Web addresses go out through mOpenExternal; other links go to the collection's dispatcher,
 * whose result leads to a notice, a move of the reading screen or another instance of this class
 * on the same navigation stack. Each new instance receives the page, presentation, links and
 * opener it needs from the one below. The annotation type and the popover flag must be set before
 * the view loads, because viewDidLoad reads them once.
 */
#include "app/screens/reading/AnnotationViewController2.h"

#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/UrlOpener.h"
#include "app/platform/WebView.h"
#include "app/platform/WebViewFactory.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/SceneIds.h"
#include "app/screens/reading/PopupPage.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureView.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "platform/scripture/AISPopupHandlerResult.h"
#include "scripture/library/ALSLinks.h"

#include <QFrame>

#include <algorithm>

namespace vellumry::reading {

namespace {

constexpr const char* kRefsFromPopupFeature = "scripture-refs-display-from-popup";

// What the platform does for a view that scales its page to fit: pictures
// no wider than the view.
constexpr const char* kScaleToFitScript =
    "(function () { var images = document.getElementsByTagName('img');"
    " for (var i = 0; i < images.length; i++) { images[i].style.maxWidth = '100%'; images[i].style.height = 'auto'; }"
    " })()";

} // namespace

// The default opener holds a reference to the context's URL opener, which therefore has to outlive
// this popup and any nested one that is given a copy.
AnnotationViewController2::AnnotationViewController2(services::AppContext& context, platform::WebViewFactory& webViews,
                                                     QWidget* parent)
    : PopupPageViewController(context, webViews, parent), mOpenExternal([&gate = context.urlOpener()](const std::string& address) {
          // Through the program's one gate: the reader is asked first.
          gate.openUrl(address);
      }) {
    setPreferredContentSize(kPopupSceneSize);
}

AnnotationViewController2::~AnnotationViewController2() = default;

void AnnotationViewController2::viewDidLoad(platform::PageWebView& webView) {
    if (wantsDarkBorder()) {
        // Qt style sheets also reach child widgets; binding the rule to this object name keeps the
        // border on the frame alone.
        annotationView()->setObjectName(QStringLiteral("annotationView"));
        annotationView()->setStyleSheet(
            QStringLiteral("#annotationView { border: 2px solid darkgray; border-radius: 10px; }"));
    }
    webView.view().setNavigationHandler([this](const std::string& address) { shouldStartLoad(address); });
    // Decided once per load, so a type set afterwards does not change the scaling.
    mScalesPageToFit = mAnnotationType == "illustration";
    if (mPopoverPresentation) {
        setRightBarButton(nullptr);
    } else {
        addCloseButton();
    }
}

ScripturePageViewController* AnnotationViewController2::pageViewController() const {
    return mPageViewController;
}

void AnnotationViewController2::setPageViewController(ScripturePageViewController* page) {
    mPageViewController = page;
}

void AnnotationViewController2::barButtonItemClicked() {
    dismissPopup();
}

// The order of the tests matters: web addresses come first and so work even without a current
// collection, and a place that cannot be shown is reported before the empty page text would end
// the dispatch.
bool AnnotationViewController2::shouldStartLoad(const std::string& address) {
    if (isWebLink(address)) {
        mOpenExternal(address);
        return false;
    }
    model::BookCollection* collection = scripture().currentBookCollection();
    if (collection == nullptr) {
        return true;
    }
    auto [result, freshLinks] = collection->handlePageLink(address, mLinks.get());
    if (leadsToPlaceNotShown(result)) {
        showPlaceNotShown(mPageViewController ? mPageViewController->scriptureView() : nullptr, *result.getReference());
        return false;
    }
    if (result.getHtml().empty()) {
        return true;
    }
    const std::string& kind = result.getAnnotationType();
    const bool fromViewer = scripture().services() != nullptr &&
                            scripture().services()->features().featureValue(kRefsFromPopupFeature) == "viewer";
    // A linkLinkRef result moves the reading screen whatever the feature says, a linkReference
    // result only when the feature is "viewer". Either kind without a reference falls through to a
    // nested popup.
    if ((kind == model::Constants::linkLinkRef || (kind == model::Constants::linkReference && fromViewer)) &&
        result.getReference()) {
        navigate(*result.getReference());
        return false;
    }
    if (navigator() == nullptr || navigationController() == nullptr) {
        return true;
    }
    // Made by the registry like every scene; a failure is the navigator's record.
    std::unique_ptr<screens::Screen> made = navigator()->instantiate(screens::SceneIds::annotationViewController2);
    // The cast only borrows the screen; made keeps ownership until the push. It gives null both
    // for a failed instantiation and for a scene of another class.
    auto* nested = qobject_cast<AnnotationViewController2*>(made.get());
    if (nested == nullptr) {
        return true;
    }
    nested->setPageViewController(mPageViewController);
    nested->setPopoverPresentation(mPopoverPresentation);
    // The nested page gets the links that came with its own content, not this popup's, so that its
    // links are looked up in the right set.
    nested->setLinks(std::shared_ptr<ALSLinks>(std::move(freshLinks)));
    nested->setAnnotationType(kind);
    nested->setHtml(result.getHtml());
    nested->setOpenExternal(mOpenExternal);
    navigator()->push(std::move(made), *this);
    return true;
}

// The view is fetched before the popup is dismissed, and after the dismissal only locals are used,
// so the move does not depend on this object's members. If the page is already gone, the popup
// just closes.
void AnnotationViewController2::navigate(const ALSReference& reference) {
    ScriptureView* view = mPageViewController ? mPageViewController->scriptureView() : nullptr;
    // The popup goes first, so that what the move shows (the place, or why
    // its book cannot be opened) keeps the keyboard.
    barButtonItemClicked();
    if (view != nullptr) {
        view->turnAudioOff();
        view->goToReference(reference, false);
    }
}

// The script is sent before the fit, so that a popover is not sized without the limit on picture
// width having been asked for. Outside a popover the preferred size stays as the constructor set
// it.
void AnnotationViewController2::webViewDidFinishLoad() {
    if (mScalesPageToFit) {
        pageWebView()->view().runScript(kScaleToFitScript, nullptr);
    }
    if (!mPopoverPresentation) {
        return;
    }
    fitPopoverToContent(*this, *pageWebView());
}

} // namespace vellumry::reading
