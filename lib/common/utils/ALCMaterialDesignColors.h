#pragma once

#include <array>
#include <string>
#include <string_view>

// The Material Design colour palette, and the colour of any hue at any shade
// number: shades between the palette's columns are interpolated, shades
// beyond "900" extrapolated from the step between "800" and "900".
class ALCMaterialDesignColors {
public:
    ALCMaterialDesignColors() = delete;

    static constexpr std::string_view BLACK = "#000000";
    static constexpr std::string_view WHITE = "#FFFFFF";
    static constexpr int COLUMN_500 = 6;

    // Row 0 names the shades (columns 1 to 14); rows 1 to 21 are the hues,
    // column 0 the hue's name, the others six hexadecimal digits or "".
    static const std::array<std::array<std::string_view, 15>, 22> COLORS;

    // Index of the shade's column (1 to 14), compared ignoring case; -1 when
    // no column has that name.
    static int getColumnForColor(std::string_view shade);

    static bool hasColor(std::string_view hue, std::string_view shade);

    // "#" and six hexadecimal digits; "#000000" for a hue not in the palette.
    static std::string getColor(std::string_view hue, std::string_view shade);
    static std::string getColor(std::string_view hue, int shade);

    // The colour `percent` hundredths of the way from `first` to `second`
    // (texts "#RRGGBB"); `first` unchanged when either text is not such a
    // colour.
    static std::string getMidpointColor(std::string_view first, std::string_view second, int percent);
    // The step from `first` to `second` continued `percent` hundredths beyond
    // `second`, each channel kept within 0 to 255.
    static std::string getExtrapolateColor(std::string_view first, std::string_view second, int percent);
};
