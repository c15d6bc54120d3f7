#pragma once

#include "app/screens/reading/PageWebView.h"

namespace vellumry::platform {
class MainLoop;
}

namespace vellumry::reading {

// Page views on Qt WebEngine that answer on the given loop.
class QtPageWebViewFactory final : public PageWebViewFactory {
public:
    // The loop outlives the factory and every view it makes.
    explicit QtPageWebViewFactory(platform::MainLoop& loop) : mLoop(loop) {}

    std::unique_ptr<PageWebView> createPageWebView() override;

private:
    platform::MainLoop& mLoop;
};

} // namespace vellumry::reading
