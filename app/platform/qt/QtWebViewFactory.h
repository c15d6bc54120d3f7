#pragma once

#include "app/platform/WebViewFactory.h"

namespace vellumry::platform {

class MainLoop;

// Makes web views on Qt WebEngine that answer on the given loop.
class QtWebViewFactory final : public WebViewFactory {
public:
    // `loop` outlives the factory and every view it makes.
    explicit QtWebViewFactory(MainLoop& loop) : mLoop(loop) {}

    std::unique_ptr<WebView> createWebView() override;

private:
    MainLoop& mLoop;
};

} // namespace vellumry::platform
