#pragma once

#include "app/services/PageScripts.h"

#include <string_view>
#include <vector>

namespace vellumry::reading {

// The rules of a colour theme for what a chapter page draws besides its
// text: the pictures a page writer chooses by theme, and the page's scroll
// bar.

// The note marks show the picture of the current theme, whichever theme the
// page was written in: `noteIconFile` is the file the page writer names for
// it now. None when the name could not stand in a style sheet.
std::vector<services::StyleRule> themedImageRules(std::string_view noteIconFile);

// The scroll bar on the page's background (a plain colour): its thumb reads
// on it at 4.5:1. None when the background is no opaque colour.
std::vector<services::StyleRule> scrollBarRules(std::string_view pageBackground);

} // namespace vellumry::reading
