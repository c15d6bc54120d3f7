#include "app/platform/qt/QtWebViewFactory.h"

#include "app/platform/qt/QtWebView.h"

namespace vellumry::platform {

std::unique_ptr<WebView> QtWebViewFactory::createWebView() {
    return std::make_unique<QtWebView>(mLoop);
}

} // namespace vellumry::platform
