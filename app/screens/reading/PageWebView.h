#pragma once

#include <memory>

class QWidget;

namespace vellumry::platform {
class WebView;
}

namespace vellumry::reading {

// A web view together with the widget that shows it, for a screen that lays
// pages out: the screen talks to the page through `view()` and places
// `widget()` in its own layout. The widget goes with the object.
class PageWebView {
public:
    virtual ~PageWebView() = default;

    virtual platform::WebView& view() = 0;
    virtual QWidget* widget() = 0;
    // How opaque the shown page is, 0 to 1: a page fades in once loaded.
    virtual void setOpacity(double opacity) = 0;
};

// Makes the page views of the reading screens: on Qt WebEngine in the
// application, scripted views over plain widgets in tests.
class PageWebViewFactory {
public:
    virtual ~PageWebViewFactory() = default;

    virtual std::unique_ptr<PageWebView> createPageWebView() = 0;
};

} // namespace vellumry::reading
