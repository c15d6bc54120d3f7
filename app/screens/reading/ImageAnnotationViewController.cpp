#include "app/screens/reading/ImageAnnotationViewController.h"

#include "app/platform/WebView.h"
#include "app/platform/WebViewFactory.h"
#include "app/screens/framework/ScreenLook.h"
#include "app/screens/reading/PinchZoomFilter.h"
#include "app/screens/reading/PopupPage.h"
#include "app/services/ScriptingEngine.h"
#include "app/services/Scripture.h"
#include "common/writer/ScriptLiteral.h"

#include <QFrame>
#include <QString>

#include <algorithm>
#include <string>
#include <utility>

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
                                                             platform::WebViewFactory& webViews, QWidget* parent)
    : PopupPageViewController(context, webViews, parent) {
    addCloseButton();
    setPreferredContentSize(kIllustrationSceneSize);
}

ImageAnnotationViewController::~ImageAnnotationViewController() = default;

void ImageAnnotationViewController::viewDidLoad(platform::PageWebView& webView) {
    if (wantsDarkBorder()) {
        screens::applyPopoverBorder(*annotationView(), true);
    }
    // The bridge is in place before any page loads.
    mScriptingEngine = std::make_unique<services::ScriptingEngine>(scripture());
    mScriptingEngine->attachWebView(webView.view());
    // The page handles no links: a tapped one goes nowhere.
    webView.view().setNavigationHandler([](const std::string& /*address*/) {});
    new PinchZoomFilter(
        *webView.widget(), [this](Qt::GestureState state, double scale) { pinchChanged(state, scale); },
        {.wheel = PinchZoomFilter::Wheel::Continuous, .keys = true});
}

void ImageAnnotationViewController::webViewDidFinishLoad() {
    if (mScriptingEngine) {
        mScriptingEngine->runScript(zoomScript());
    }
}

void ImageAnnotationViewController::pinchChanged(Qt::GestureState state, double scale) {
    if (state == Qt::GestureStarted) {
        mPinchScale = 1.0;
        return;
    }
    if (state != Qt::GestureUpdated || !(scale > 0.0)) {
        return;
    }
    pinch(scale / mPinchScale);
    mPinchScale = scale;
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
    std::string script = "document.documentElement.style.zoom = ";
    script::appendLiteral(script, QString::number(scale, 'g', 6).toStdString(), script::Quote::Single);
    script += ';';
    mScriptingEngine->runScript(std::move(script));
}

} // namespace vellumry::reading
