#include "app/screens/reading/AnnotationViewController.h"

#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/WebView.h"
#include "app/screens/framework/NavigationBar.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/ScreenLook.h"
#include "app/screens/reading/AnnotationViewController2.h"
#include "app/screens/reading/PageWebView.h"
#include "app/screens/reading/PopupPage.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureView.h"
#include "app/screens/reading/UnavailableScreen.h"
#include "app/services/AppContext.h"
#include "app/services/EditionServices.h"
#include "app/services/InterfaceTexts.h"
#include "app/services/Scripture.h"
#include "app/services/ThemeColors.h"
#include "platform/scripture/AISPopupHandlerResult.h"
#include "scripture/library/ALSLinks.h"

#include <QDesktopServices>
#include <QFrame>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace vellumry::reading {

namespace {

using model::Constants;

constexpr const char* kRefsFromPopupFeature = "scripture-refs-display-from-popup";

} // namespace

AnnotationViewController::AnnotationViewController(services::AppContext& context, PageWebViewFactory& webViews,
                                                   QWidget* parent)
    : screens::CommonViewController(context, parent), mWebViews(webViews),
      mOpenExternal(
          [](const std::string& address) { QDesktopServices::openUrl(QUrl(QString::fromStdString(address))); }) {
    // The Close button stands on the bar from the start; a popover removes it.
    auto* close = new QPushButton(this);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, [this] { donePushed(); });
    setRightBarButton(close);
    setPreferredContentSize(kPopupSceneSize);
}

AnnotationViewController::~AnnotationViewController() = default;

void AnnotationViewController::setHtml(std::string html) {
    mHtml = std::move(html);
    if (mViewLoaded) {
        loadHtml();
    }
}

void AnnotationViewController::loadViewIfNeeded() {
    if (!mViewLoaded) {
        mViewLoaded = true;
        viewDidLoad();
    }
}

void AnnotationViewController::viewDidLoad() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mAnnotationView = new QFrame(this);
    auto* inner = new QVBoxLayout(mAnnotationView);
    inner->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mAnnotationView);
    mAnnotationWebView = mWebViews.createPageWebView();
    inner->addWidget(mAnnotationWebView->widget());

    services::EditionServices* services = scripture().services();
    if (!compactMode() && services != nullptr && services->colors().isDarkTheme()) {
        screens::applyPopoverBorder(*mAnnotationView, true);
        if (screens::NavigationController* navigation = navigationController()) {
            screens::NavigationBar& bar = navigation->navigationBar();
            bar.setObjectName(QStringLiteral("popupNavigationBar"));
            bar.setStyleSheet(QStringLiteral("#popupNavigationBar { border: 2px solid darkgray; }"));
        }
    }
    mAnnotationWebView->view().setNavigationHandler([this](const std::string& address) { shouldStartLoad(address); });
    applyFootnoteBackground(*this, *mAnnotationWebView, scripture());
    if (auto* close = qobject_cast<QPushButton*>(rightBarButton()); close != nullptr && services != nullptr) {
        close->setText(QString::fromStdString(services->texts().buttonCloseText()));
    }
    loadHtml();
}

void AnnotationViewController::loadHtml() {
    if (!mAnnotationWebView) {
        return;
    }
    mAnnotationWebView->view().loadHtml(mHtml, scripture().assetsFolder(), [this](bool loaded) {
        if (loaded) {
            webViewDidFinishLoad();
        }
    });
}

void AnnotationViewController::willAppear() {
    loadViewIfNeeded();
    // A pad-like window shows the popup as a popover, which closes by a
    // click outside it: no Close button there.
    screens::Navigator* shown = navigator();
    if (shown != nullptr && shown->traits().current().isPad()) {
        popoverPresentation = true;
        setRightBarButton(nullptr);
    }
    screens::CommonViewController::willAppear();
}

void AnnotationViewController::webViewDidFinishLoad() {
    if (popoverPresentation && mAnnotationWebView) {
        fitPopoverToContent(*this, *mAnnotationWebView);
    }
}

void AnnotationViewController::donePushed() {
    if (screens::Navigator* shown = navigator()) {
        shown->dismiss(*this);
    }
}

bool AnnotationViewController::shouldStartLoad(const std::string& address) {
    model::BookCollection* collection = scripture().bookCollection(bcId);
    if (isWebLink(address)) {
        mOpenExternal(address);
        return false;
    }
    if (collection == nullptr) {
        return true;
    }
    auto [result, nestedLinks] = collection->handlePageLink(address, links.get());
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
        if (pageViewController) {
            pageViewController->playAudioClip(result.getHtml());
        }
        return false;
    } else if (kind == Constants::linkEdit && annotationType == Constants::linkNoteAnnotation) {
        editNote();
        return false;
    }
    return !pushNestedPopup(kind, result.getHtml(), std::move(nestedLinks));
}

void AnnotationViewController::jump(const ALSReference& reference) {
    ScriptureView* view = pageViewController ? pageViewController->resolveScriptureView() : nullptr;
    if (view != nullptr) {
        view->turnAudioOff();
        view->goToReference(reference, false);
    }
    donePushed();
}

bool AnnotationViewController::pushNestedPopup(std::string kind, std::string html,
                                               std::unique_ptr<ALSLinks> nestedLinks) {
    screens::Navigator* shown = navigator();
    if (shown == nullptr || navigationController() == nullptr) {
        return false;
    }
    auto nested = std::make_unique<AnnotationViewController2>(context(), mWebViews);
    nested->popoverPresentation = popoverPresentation;
    nested->pageViewController = pageViewController;
    nested->links = std::shared_ptr<ALSLinks>(std::move(nestedLinks));
    nested->annotationType = std::move(kind);
    nested->setHtml(std::move(html));
    nested->setOpenExternal(mOpenExternal);
    // The bar's back button shows an arrow and no title.
    return shown->push(std::move(nested), *this);
}

void AnnotationViewController::editNote() {
    screens::Navigator* shown = navigator();
    if (shown == nullptr) {
        return;
    }
    // The chapter page behind the popup opens the note editor for the note;
    // until a screen behind takes the return, the popup says the editor is
    // missing.
    if (!shown->performSegue(Constants::editNoteFromAnnotationViewSegue, *this) && navigationController() != nullptr) {
        shown->push(std::make_unique<UnavailableScreen>(Constants::editNoteControllerId), *this);
    }
}

} // namespace vellumry::reading
