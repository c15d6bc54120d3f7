#pragma once

namespace vellumry::screens {
class Screen;
}

namespace vellumry::services {
class Scripture;
}

namespace vellumry::reading {

class PageWebView;

// What the link popups share about the page they show.

// The popup's view and its web view in the footnote background of the
// current book collection (the popover around them too).
void applyFootnoteBackground(screens::Screen& popup, PageWebView& webView, services::Scripture& scripture);

// Asks the loaded page for its height at the popup's width and makes that
// the popover's height, at most the popup height limit: a taller page
// scrolls inside the popup.
void fitPopoverToContent(screens::Screen& popup, PageWebView& webView);

} // namespace vellumry::reading
