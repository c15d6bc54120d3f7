#pragma once

#include <functional>
#include <memory>

class QWidget;

namespace vellumry::platform {

class WebView;

// What a pane tells of its scrolling, as a scroll view tells its delegate.
// The reader scrolls by wheel, keys, the scroll bar or touch: the pane
// reports the start of that (a drag), every change of the offset, and the
// moment the page comes to rest. A scroll the application asks for (a
// script) reports its offsets and comes to rest as a scroll animation.
struct PaneScrollEvent {
    enum class Kind { DidScroll, WillBeginDragging, DidEndDragging, DidEndDecelerating, DidEndScrollingAnimation };
    Kind kind = Kind::DidScroll;
    // The page's vertical scroll offset and its whole scroll height, in page
    // pixels; the height is 0 while unknown.
    double offsetY = 0;
    double contentHeight = 0;
    // With DidEndDragging: the page still moves, and will report its rest.
    bool willDecelerate = false;
};

// A web view together with the widget that shows it, for a screen that lays
// pages out: the screen talks to the page through `view()` and places
// `widget()` in its own layout. The widget goes with the object.
class PageWebView {
public:
    virtual ~PageWebView() = default;

    virtual WebView& view() = 0;
    virtual QWidget* widget() = 0;
    // How opaque the shown page is, 0 to 1: a page fades in once loaded.
    virtual void setOpacity(double opacity) = 0;
    // Where the pane's scroll events go; none drops them.
    using ScrollHandler = std::function<void(const PaneScrollEvent& event)>;
    virtual void setScrollHandler(ScrollHandler handler) = 0;
};

// Makes the web views that screens show their pages in, so that a screen
// needs to know only the view's interface: the application makes views on
// Qt WebEngine, tests make scripted ones over plain widgets.
class WebViewFactory {
public:
    virtual ~WebViewFactory() = default;

    virtual std::unique_ptr<PageWebView> createWebView() = 0;
};

} // namespace vellumry::platform
