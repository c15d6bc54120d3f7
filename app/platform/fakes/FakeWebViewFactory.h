#pragma once

#include "app/platform/WebViewFactory.h"
#include "app/platform/fakes/FakeWebView.h"

#include <memory>
#include <vector>

namespace vellumry::platform {

class MainLoop;

// Makes scripted web views over plain widgets for tests and keeps track of
// them, so that a test can act as the page of a view that a screen made.
class FakeWebViewFactory final : public WebViewFactory {
public:
    // `loop` outlives the factory and every view it makes.
    explicit FakeWebViewFactory(MainLoop& loop) : mLoop(loop) {}
    ~FakeWebViewFactory() override;

    std::unique_ptr<PageWebView> createWebView() override;

    // The pane of that view reports a scroll event, as its page would; the
    // view must still live.
    void reportScroll(const FakeWebView& view, const PaneScrollEvent& event);

    // The views made, oldest first; each is valid only while its owner keeps it.
    const std::vector<FakeWebView*>& views() const { return mViews; }

private:
    class FakePageWebView;

    MainLoop& mLoop;
    std::vector<FakeWebView*> mViews;
    std::vector<FakePageWebView*> mPages;
};

} // namespace vellumry::platform
