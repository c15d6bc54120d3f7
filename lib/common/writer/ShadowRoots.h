#pragma once

#include <string>
#include <string_view>

namespace vellumry::html {

// The HTML text with no shadow root the parser would attach: every
// "shadowroot..." attribute ("shadowroot", "shadowrootmode", ...) goes from
// each template tag, which then stays an inert template whose content the
// page does not show. What stands in a shadow tree is out of reach of the
// page's own look at it (a closed one wholly), so an edition's page holds
// none. Text that attaches none comes back unchanged.
std::string withoutShadowRoots(std::string_view html);

} // namespace vellumry::html
