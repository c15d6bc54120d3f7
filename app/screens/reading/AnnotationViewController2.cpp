#include "app/screens/reading/AnnotationViewController2.h"

#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/WebView.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/reading/PageWebView.h"
#include "app/screens/reading/PopupPage.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureView.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "platform/scripture/AISPopupHandlerResult.h"
#include "scripture/library/ALSLinks.h"

#include <QDesktopServices>
#include <QFrame>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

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

AnnotationViewController2::AnnotationViewController2(services::AppContext& context, PageWebViewFactory& webViews,
                                                     QWidget* parent)
    : screens::CommonViewController(context, parent), mWebViews(webViews),
      mOpenExternal([](const std::string& address) {
          QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
      }) {
    setPreferredContentSize(kPopupSceneSize);
}

AnnotationViewController2::~AnnotationViewController2() = default;

void AnnotationViewController2::setHtml(std::string html) {
    mHtml = std::move(html);
    if (mViewLoaded) {
        loadHtml();
    }
}

void AnnotationViewController2::loadViewIfNeeded() {
    if (!mViewLoaded) {
        mViewLoaded = true;
        viewDidLoad();
    }
}

void AnnotationViewController2::willAppear() {
    loadViewIfNeeded();
    screens::CommonViewController::willAppear();
}

void AnnotationViewController2::viewDidLoad() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mAnnotationView = new QFrame(this);
    auto* inner = new QVBoxLayout(mAnnotationView);
    inner->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mAnnotationView);
    mWebView = mWebViews.createPageWebView();
    inner->addWidget(mWebView->widget());

    services::EditionServices* services = scripture().services();
    if (!compactMode() && services != nullptr && services->colors().isDarkTheme()) {
        mAnnotationView->setObjectName(QStringLiteral("annotationView"));
        mAnnotationView->setStyleSheet(
            QStringLiteral("#annotationView { border: 2px solid darkgray; border-radius: 10px; }"));
    }
    mWebView->view().setNavigationHandler([this](const std::string& address) { shouldStartLoad(address); });
    applyFootnoteBackground(*this, *mWebView, scripture());
    mScalesPageToFit = annotationType == "illustration";
    if (popoverPresentation) {
        setRightBarButton(nullptr);
    } else {
        auto* close = new QPushButton(
            QString::fromStdString(services != nullptr ? services->texts().buttonCloseText() : std::string()), this);
        connect(close, &QPushButton::clicked, this, [this] { barButtonItemClicked(); });
        setRightBarButton(close);
    }
    loadHtml();
}

void AnnotationViewController2::loadHtml() {
    if (!mWebView) {
        return;
    }
    mWebView->view().loadHtml(mHtml, scripture().assetsFolder(), [this](bool loaded) {
        if (loaded) {
            webViewDidFinishLoad();
        }
    });
}

void AnnotationViewController2::barButtonItemClicked() {
    if (screens::Navigator* shown = navigator()) {
        shown->dismiss(*this);
    }
}

bool AnnotationViewController2::shouldStartLoad(const std::string& address) {
    if (isWebLink(address)) {
        mOpenExternal(address);
        return false;
    }
    model::BookCollection* collection = scripture().currentBookCollection();
    if (collection == nullptr) {
        return true;
    }
    auto [result, freshLinks] = collection->handlePageLink(address, links.get());
    if (result.getHtml().empty()) {
        return true;
    }
    const std::string& kind = result.getAnnotationType();
    const bool fromViewer = scripture().services() != nullptr &&
                            scripture().services()->features().featureValue(kRefsFromPopupFeature) == "viewer";
    if ((kind == model::Constants::linkLinkRef || (kind == model::Constants::linkReference && fromViewer)) &&
        result.getReference()) {
        navigate(*result.getReference());
        return false;
    }
    if (navigator() == nullptr || navigationController() == nullptr) {
        return true;
    }
    auto nested = std::make_unique<AnnotationViewController2>(context(), mWebViews);
    nested->pageViewController = pageViewController;
    nested->popoverPresentation = popoverPresentation;
    nested->links = std::shared_ptr<ALSLinks>(std::move(freshLinks));
    nested->annotationType = kind;
    nested->setHtml(result.getHtml());
    nested->setOpenExternal(mOpenExternal);
    navigator()->push(std::move(nested), *this);
    return true;
}

void AnnotationViewController2::navigate(const ALSReference& reference) {
    ScriptureView* view = pageViewController ? pageViewController->resolveScriptureView() : nullptr;
    if (view != nullptr) {
        view->turnAudioOff();
        view->goToReference(reference, false);
    }
    barButtonItemClicked();
}

void AnnotationViewController2::webViewDidFinishLoad() {
    if (mScalesPageToFit) {
        mWebView->view().runScript(kScaleToFitScript, nullptr);
    }
    if (!popoverPresentation) {
        return;
    }
    fitPopoverToContent(*this, *mWebView);
}

} // namespace vellumry::reading
