#pragma once

class AISPopupHandlerResult;

namespace vellumry::screens {
class Screen;
}

namespace vellumry::services {
class Scripture;
}

#include <QSize>

namespace vellumry::platform {
class PageWebView;
}

namespace vellumry::reading {

// The size a link popup starts at, as its scene gives it: the width at which
// its page is laid out and measured, and a height it keeps until then.
inline constexpr QSize kPopupSceneSize{420, 240};
// An illustration's popup, a little larger.
inline constexpr QSize kIllustrationSceneSize{560, 420};

// What the link popups share about the page they show.

// The popup's view and its web view in the footnote background of the
// current book collection (the popover around them too).
void applyFootnoteBackground(screens::Screen& popup, platform::PageWebView& webView, services::Scripture& scripture);

// Asks the loaded page for its height at the popup's width and makes that
// the popover's height, at most the popup height limit: a taller page
// scrolls inside the popup.
void fitPopoverToContent(screens::Screen& popup, platform::PageWebView& webView);

// Whether the tapped link leads to a place whose text its collection cannot
// show: a reference whose popup is empty, because the edition lacks the book
// or the chapter, or cannot read the book. The reading screen says why
// (goToLinkedPlace), and the page stays where it is.
bool leadsToPlaceNotShown(const AISPopupHandlerResult& result);

} // namespace vellumry::reading
