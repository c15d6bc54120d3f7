#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

// Conversions of colour texts: CSS colour keywords to hex colours, and hex
// colours to the "[r,g,b]" array text that page scripts take.
class ALCColorUtils {
public:
    ALCColorUtils() = delete;

    // The CSS colour keywords in their "gray" spellings, alphabetical, each
    // with its value as "#" and six upper-case hexadecimal digits.
    static const std::array<std::pair<std::string_view, std::string_view>, 140> HTML_COLORS;

    // The hex colour of the keyword, compared ignoring case; "" when the
    // name is no keyword of the table.
    static std::string htmlColorNameToHexColor(std::string_view name);

    // "#F0F8FF" gives "[240,248,255]"; every "#" is ignored and characters
    // after the sixth digit are too. A text that does not then begin with six
    // hexadecimal digits gives "".
    static std::string hexColorToRgbArray(std::string_view hexColor);
};
