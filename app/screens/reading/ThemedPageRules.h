#pragma once

#include "app/services/PageScripts.h"

#include <string_view>
#include <vector>

namespace vellumry::reading {

// The rules of a colour theme for what a chapter page draws besides its
// text: the pictures a page writer chooses by theme.

// The note marks show the picture of the current theme, whichever theme the
// page was written in: `noteIconFile` is the file the page writer names for
// it now. None when the name could not stand in a style sheet.
std::vector<services::StyleRule> themedImageRules(std::string_view noteIconFile);

} // namespace vellumry::reading
