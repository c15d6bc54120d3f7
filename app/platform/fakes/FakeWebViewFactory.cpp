#include "app/platform/fakes/FakeWebViewFactory.h"

#include "app/platform/fakes/FakeWebView.h"

namespace vellumry::platform {

std::unique_ptr<WebView> FakeWebViewFactory::createWebView() {
    auto view = std::make_unique<FakeWebView>(mLoop);
    mViews.push_back(view.get());
    return view;
}

} // namespace vellumry::platform
