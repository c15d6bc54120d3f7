/*
 * Gathers style property names as compile-time constants, so that lookups share one spelling. The
 * views refer to string literals, which last for the whole run, so they can be kept without
 * copying.
 */
#pragma once

#include <string_view>

// Names of the style properties that the configuration looks up.
class ALCPropertyName {
public:
    // The class is only a scope for the constants; no object of it can be made.
    ALCPropertyName() = delete;

    static constexpr std::string_view BACKGROUND_COLOR = "background-color";
    static constexpr std::string_view COLOR = "color";
    // This and the next name are not standard CSS properties, unlike "color" above.
    static constexpr std::string_view COLOR_TOP = "color-top";
    static constexpr std::string_view COLOR_BOTTOM = "color-bottom";
    static constexpr std::string_view BORDER_COLOR = "border-color";
    static constexpr std::string_view DIRECTION = "direction";
    static constexpr std::string_view FONT_FAMILY = "font-family";
    static constexpr std::string_view FONT_SIZE = "font-size";
    static constexpr std::string_view FONT_STYLE = "font-style";
    static constexpr std::string_view FONT_WEIGHT = "font-weight";
    // Not the CSS spelling, which is "font-feature-settings"; the next name likewise differs from
    // the CSS "font-language-override".
    static constexpr std::string_view FONT_FEATURES = "font-features";
    static constexpr std::string_view FONT_LANGUAGE = "font-language";
    static constexpr std::string_view TEXT_TRANSFORM = "text-transform";
    static constexpr std::string_view LINE_HEIGHT = "line-height";
    static constexpr std::string_view PADDING_LEFT = "padding-left";
    static constexpr std::string_view PADDING_RIGHT = "padding-right";
    static constexpr std::string_view TEXT_ALIGN = "text-align";
    static constexpr std::string_view FLOAT = "float";
    static constexpr std::string_view WIDTH = "width";
    static constexpr std::string_view HEIGHT = "height";
};
