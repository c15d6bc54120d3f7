#pragma once

#include <memory>

namespace vellumry::platform {

class WebView;

// Makes the web views that screens show their pages in, so that a screen
// needs to know only the view's interface: the application makes views on
// Qt WebEngine, tests make scripted ones.
class WebViewFactory {
public:
    virtual ~WebViewFactory() = default;

    virtual std::unique_ptr<WebView> createWebView() = 0;
};

} // namespace vellumry::platform
