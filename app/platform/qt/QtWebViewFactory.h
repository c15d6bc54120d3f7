#pragma once

#include "app/platform/WebViewFactory.h"

namespace vellumry::platform {

class MainLoop;
class PageProfile;

// Makes web views on Qt WebEngine, in the given profile, that answer on the
// given loop.
class QtWebViewFactory final : public WebViewFactory {
public:
    // The loop and the profile outlive the factory and every view it makes.
    QtWebViewFactory(MainLoop& loop, PageProfile& profile) : mLoop(loop), mProfile(profile) {}

    std::unique_ptr<PageWebView> createWebView() override;

private:
    MainLoop& mLoop;
    PageProfile& mProfile;
};

} // namespace vellumry::platform
