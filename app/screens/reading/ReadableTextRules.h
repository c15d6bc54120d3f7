#pragma once

#include "app/services/PageScripts.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellumry::reading {

// The colours one of the edition's text styles gives in the current theme,
// as its rule names them (a hex code or a colour name); none where the
// style declares no such property.
struct PageStyleColours {
    std::string name;
    std::optional<std::string> color;
    std::optional<std::string> backgroundColor;
};

// An element the read-along colours (a verse or phrase given its own
// background colour by script, also while that colour fades away).
inline constexpr std::string_view kReadAlongSelector = "[style*=\"background-color\"]";

// The style rules (to follow the edition's own) that let every text colour of the styles read at 4.5:1 on what it stands
// on: the page's background, a style's own background, the background of a
// style it stands inside (a highlighter pen), and the read-along's
// background, whose rules win over all others. A colour that already reads
// keeps its rule; one that does not is moved only as far as it must, hue
// kept. Colours that are no colour (an empty value, "inherit") are left
// alone.
std::vector<services::StyleRule> readableTextRules(const std::vector<PageStyleColours>& styles,
                                                   std::string_view pageBackground,
                                                   std::string_view readAlongBackground);

} // namespace vellumry::reading
