#pragma once

#include "common/config/color/ALCColorSchemes.h"

#include <array>
#include <string>
#include <string_view>

class ALCColorDefs;
class ALCColorThemes;

// The colour defaults every kind of app shares: the three built-in colour
// themes and the built-in colour schemes of the app's chrome, with the small
// steps from which an app's default colours are computed and stored.
class ALCCommonDefaultColors {
public:
    static constexpr std::string_view NORMAL = "Normal";
    static constexpr std::string_view SEPIA = "Sepia";
    static constexpr std::string_view DARK = "Dark";

    static constexpr std::string_view CS_DARK_GREEN = "Dark Green";
    static constexpr std::string_view CS_INDIGO = "Indigo";
    static constexpr std::string_view CS_GREEN = "Green";

    // One built-in scheme. Shade numbers above "900" are not columns of the
    // palette; the palette extrapolates them.
    struct ColorSchemeRow {
        std::string_view name;
        std::string_view primaryColor;
        std::string_view primaryShade;
        std::string_view darkShade;
        std::string_view statusBarShade;
        std::string_view accentColor;
    };
    static const std::array<ColorSchemeRow, 21> COLOR_SCHEMES;

    // Adds "Normal" (the default theme), "Sepia" and "Dark" to a list with no
    // theme; a list that has any theme is left as it is.
    static void addDefaultColorThemes(ALCColorThemes& colorThemes);

    // The palette colour of the hue at the shade (any non-digits of the shade
    // are dropped); the fallback for the hues "Black" and "White" and for a
    // shade below 1.
    static std::string getColor(std::string_view colorName, std::string_view shade, std::string_view fallback);

    // Sets the theme's value of the named definition; a missing definition is
    // not made and a blank value never replaces a stored one.
    static void updateColorMapping(ALCColorDefs& colorDefs, std::string_view colorName, std::string_view colorTheme,
                                   std::string_view value);

    // Of the scheme of exactly that name; "" when no built-in scheme has it.
    static std::string_view getColorSchemePrimaryColor(std::string_view schemeName);
    static std::string_view getColorSchemeAccentColor(std::string_view schemeName);

    // A new list of the built-in schemes, in table order.
    static ALCColorSchemes getColorSchemes();

protected:
    // The built-in scheme of exactly that name, or nullptr.
    static const ColorSchemeRow* findColorScheme(std::string_view schemeName);
};
