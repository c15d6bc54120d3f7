#pragma once

#include "app/services/PageScripts.h"

#include <functional>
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
    // Drawn smaller than the text around it (verse numbers): its colour aims
    // at what a thin stroke needs.
    bool smallText = false;
};

// Whether a style's "font-size" makes its text smaller than the text around
// it: a share below 100% or 1em, or a relative keyword that shrinks it.
bool isSmallerThanItsSurroundings(std::optional<std::string_view> fontSize);

using services::kReadAlongSelector;

// Whether an element the selector matches can stand on the page.
using SelectorOnPage = std::function<bool(std::string_view selector)>;

// The style rules (to follow the edition's own) that let every text colour
// of the styles read at 4.5:1 on what it stands on: the page's background, a
// style's own background, the background of a style it stands inside (a
// highlighter pen, or any style with a background that `mayStandOnPage`
// lets stand on the page; none given lets every style), and the
// read-along's background, whose rules win over all others. A colour that
// already reads keeps its rule; one that does not is moved only as far as it
// must, hue kept. Small text aims higher. Colours that are no colour (an empty value, "inherit") are
// left alone.
std::vector<services::StyleRule> readableTextRules(const std::vector<PageStyleColours>& styles,
                                                   std::string_view pageBackground,
                                                   std::string_view readAlongBackground,
                                                   const SelectorOnPage& mayStandOnPage = {});

} // namespace vellumry::reading
