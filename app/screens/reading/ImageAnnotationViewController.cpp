#include "app/screens/reading/ImageAnnotationViewController.h"

#include "app/platform/WebView.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/ScreenLook.h"
#include "app/screens/reading/PageWebView.h"
#include "app/screens/reading/PinchZoomFilter.h"
#include "app/screens/reading/PopupPage.h"
#include "app/services/EditionServices.h"
#include "app/services/InterfaceTexts.h"
#include "app/services/ScriptingEngine.h"
#include "app/services/Scripture.h"
#include "app/services/ThemeColors.h"

#include <QFrame>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

#include <algorithm>

namespace vellumry::reading {

std::string ImageAnnotationViewController::zoomScript() {
    // The application's pages forbid zooming in their viewport; the
    // illustration's page lifts that, up to the greatest scale.
    return "function setScale() {"
           " var metas = document.getElementsByTagName('meta');"
           " for (var i = 0; i < metas.length; i++) {"
           " if (metas[i].getAttribute('name') == 'viewport') {"
           " metas[i].setAttribute('content', 'width=device-width; initial-scale=1.0; maximum-scale=" +
           QString::number(kMaximumScale, 'f', 1).toStdString() +
           "; user-scalable=1;'); } } }"
           " setScale();";
}

ImageAnnotationViewController::ImageAnnotationViewController(services::AppContext& context,
                                                             PageWebViewFactory& webViews, QWidget* parent)
    : screens::CommonViewController(context, parent), mWebViews(webViews) {
    auto* close = new QPushButton(this);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, [this] {
        if (screens::Navigator* shown = navigator()) {
            shown->dismiss(*this);
        }
    });
    setRightBarButton(close);
    setPreferredContentSize(kIllustrationSceneSize);
}

ImageAnnotationViewController::~ImageAnnotationViewController() = default;

void ImageAnnotationViewController::setHtml(std::string html) {
    mHtml = std::move(html);
    if (mWebView) {
        loadHtml();
    }
}

void ImageAnnotationViewController::loadViewIfNeeded() {
    if (!mViewLoaded) {
        mViewLoaded = true;
        viewDidLoad();
    }
}

void ImageAnnotationViewController::willAppear() {
    loadViewIfNeeded();
    screens::CommonViewController::willAppear();
}

void ImageAnnotationViewController::viewDidLoad() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mAnnotationView = new QFrame(this);
    auto* inner = new QVBoxLayout(mAnnotationView);
    inner->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mAnnotationView);

    services::EditionServices* services = scripture().services();
    if (!compactMode() && services != nullptr && services->colors().isDarkTheme()) {
        screens::applyPopoverBorder(*mAnnotationView, true);
    }
    if (auto* close = qobject_cast<QPushButton*>(rightBarButton()); close != nullptr && services != nullptr) {
        close->setText(QString::fromStdString(services->texts().buttonCloseText()));
    }

    // The view, its bridge and its background are in place before any page
    // loads.
    auto webView = mWebViews.createPageWebView();
    mScriptingEngine = std::make_unique<services::ScriptingEngine>(scripture());
    mScriptingEngine->attachWebView(webView->view());
    // The page handles no links: a tapped one goes nowhere.
    webView->view().setNavigationHandler([](const std::string& /*address*/) {});
    applyFootnoteBackground(*this, *webView, scripture());
    inner->addWidget(webView->widget());
    new PinchZoomFilter(*webView->widget(), [this](double factor) { pinch(factor); });
    mWebView = std::move(webView);
    loadHtml();
}

void ImageAnnotationViewController::loadHtml() {
    // A new page starts at its fitted size.
    mZoomScale = kMinimumScale;
    mWebView->view().loadHtml(mHtml, scripture().assetsFolder(), [this](bool loaded) {
        if (loaded) {
            webViewDidFinishLoad();
        }
    });
}

void ImageAnnotationViewController::webViewDidFinishLoad() {
    if (mScriptingEngine) {
        mScriptingEngine->runScript(zoomScript());
    }
}

void ImageAnnotationViewController::pinch(double factor) {
    if (!mScriptingEngine || !(factor > 0.0)) {
        return;
    }
    const double scale = std::clamp(mZoomScale * factor, kMinimumScale, kMaximumScale);
    if (scale == mZoomScale) {
        return;
    }
    mZoomScale = scale;
    // A desktop web engine keeps no viewport scale: the page itself grows,
    // and the popup scrolls over it.
    mScriptingEngine->runScript("document.documentElement.style.zoom = '" +
                                QString::number(scale, 'g', 6).toStdString() + "';");
}

} // namespace vellumry::reading
