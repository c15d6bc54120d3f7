#pragma once

#include "app/platform/WebViewFactory.h"

#include <vector>

namespace vellumry::platform {

class FakeWebView;
class MainLoop;

// Makes scripted web views for tests and keeps track of them, so that a test
// can act as the page of a view that a screen made.
class FakeWebViewFactory final : public WebViewFactory {
public:
    // `loop` outlives the factory and every view it makes.
    explicit FakeWebViewFactory(MainLoop& loop) : mLoop(loop) {}

    std::unique_ptr<WebView> createWebView() override;

    // The views made, oldest first; each is valid only while its owner keeps it.
    const std::vector<FakeWebView*>& views() const { return mViews; }

private:
    MainLoop& mLoop;
    std::vector<FakeWebView*> mViews;
};

} // namespace vellumry::platform
