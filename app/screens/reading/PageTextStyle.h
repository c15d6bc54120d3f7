#pragma once

#include <Qt>

namespace vellumry::platform {
class PageWebView;
} // namespace vellumry::platform

namespace vellumry::services {
class AppContext;
} // namespace vellumry::services

namespace vellumry::reading {

class ScripturePageViewController;

// The chapter page's colours and text size, changed in the loaded page by
// script without loading it again: the current theme's colour rules after
// the page's style sheet, in place of those of the theme before, the body's
// font size, and the pinch (and its desktop stand-ins) that changes the size.
class PageTextStyle final {
public:
    // The page and the context outlive it.
    PageTextStyle(ScripturePageViewController& page, services::AppContext& context);

    // The pinch on the pane, and on pane 1 the keys that stand in for it.
    void watchPinch(platform::PageWebView& pane, bool pane1);
    // The current theme's colour rules into the panes that have loaded (a
    // pane still loading gets them when its load ends).
    void applyColorTheme();
    // Sets the configuration's font size on the shown panes' text.
    void applyFontSize();
    // Now, or at the end of the load when the page has not loaded yet.
    void updateFontSize();
    // Every load applies the configuration's text size first.
    bool resizeHtml() const { return mResizeHtml; }
    // The pinch on pane 1 and on pane 2: the text follows the fingers,
    // scaled from its size when the pinch began.
    void handlePinch(Qt::GestureState state, double scale);
    void handlePinch2(Qt::GestureState state, double scale);

private:
    ScripturePageViewController& mPage;
    services::AppContext& mContext;
    bool mResizeHtml = false;
    double mPinchBeginFontSize = 0;
};

} // namespace vellumry::reading
