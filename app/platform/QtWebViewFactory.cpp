#include "app/platform/QtWebViewFactory.h"

#include "app/platform/QtWebView.h"

namespace vellumry::platform {

std::unique_ptr<WebView> QtWebViewFactory::createWebView() {
    return std::make_unique<QtWebView>(mLoop);
}

} // namespace vellumry::platform
