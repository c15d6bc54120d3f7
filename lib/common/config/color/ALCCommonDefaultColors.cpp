/*
 * Holds the table of built-in schemes and the steps that supply default themes and colours. A
 * scheme name leads by exact match to a table row, from which the hue or accent is read. Separate
 * steps turn a hue and a shade text into a palette colour and store a value in an existing colour
 * definition. The table itself is constant; callers who want schemes they can change get a list
 * filled from it.
 */
#include "common/config/color/ALCCommonDefaultColors.h"

#include "common/config/color/ALCColorDefs.h"
#include "common/config/color/ALCColorThemes.h"
#include "common/utils/ALCMaterialDesignColors.h"
#include "common/utils/ALCStringUtils.h"

#include <algorithm>
#include <cstdint>

// clang-format off
const std::array<ALCCommonDefaultColors::ColorSchemeRow, 21> ALCCommonDefaultColors::COLOR_SCHEMES = {{
    // name           primary colour  primary  dark    status bar  accent
    {"Dark Green",    "Green",        "1000",  "1000", "1010",     "#FF9800"},
    {"Dark Blue",     "Blue",         "1100",  "1100", "1180",     "#FF4081"},
    {"Royal Blue",    "Blue",         "900",   "1000", "1100",     "#FF4081"},
    {"Indigo",        "Indigo",       "500",   "900",  "700",      "#FF5252"},
    {"Dark Indigo",   "Indigo",       "900",   "900",  "1000",     "#FF5252"},
    {"Blue",          "Blue",         "500",   "900",  "700",      "#FF4081"},
    {"Dark Red",      "Red",          "1400",  "1400", "1450",     "#03A9F4"},
    {"Purple",        "Purple",       "500",   "900",  "700",      "#03A9F4"},
    {"Deep Purple",   "Deep Purple",  "500",   "900",  "700",      "#FF5722"},
    {"Light Blue",    "Light Blue",   "500",   "900",  "700",      "#FF4081"},
    {"Cyan",          "Cyan",         "500",   "900",  "700",      "#FFC107"},
    {"Teal",          "Teal",         "500",   "900",  "700",      "#FF5722"},
    {"Green",         "Green",        "500",   "900",  "700",      "#FF9800"},
    {"Light Green",   "Light Green",  "500",   "900",  "700",      "#FF5722"},
    {"Lime",          "Lime",         "600",   "900",  "800",      "#00BCD4"},
    {"Amber",         "Amber",        "500",   "900",  "700",      "#03A9F4"},
    {"Orange",        "Orange",       "500",   "900",  "700",      "#00BCD4"},
    {"Deep Orange",   "Deep Orange",  "500",   "900",  "700",      "#FFC107"},
    {"Red",           "Red",          "500",   "900",  "700",      "#03A9F4"},
    {"Brown",         "Brown",        "800",   "900",  "1000",     "#FFC107"},
    {"Black",         "Black",        "500",   "500",  "500",      "#03A9F4"},
}};
// clang-format on

void ALCCommonDefaultColors::addDefaultColorThemes(ALCColorThemes& colorThemes) {
    if (!colorThemes.empty()) {
        return;
    }
    // This is the only one of the three marked as default; all three start out enabled.
    colorThemes.add(std::string(NORMAL)).setDefault(true);
    colorThemes.add(std::string(SEPIA));
    colorThemes.add(std::string(DARK));
}

std::string ALCCommonDefaultColors::getColor(std::string_view colorName, std::string_view shade,
                                             std::string_view fallback) {
    // These two hues have no shades in the Material palette, so the caller's value is used. The
    // "Black" scheme's shade "500" therefore has no effect here.
    if (colorName == "Black" || colorName == "White") {
        return std::string(fallback);
    }
    const int32_t shadeNumber = ALCStringUtils::getIntFromString(shade);
    if (shadeNumber < 1) {
        return std::string(fallback);
    }
    // From here on the fallback no longer applies: for a hue the palette does not know, the caller
    // gets whatever the palette returns.
    return ALCMaterialDesignColors::getColor(colorName, shadeNumber);
}

void ALCCommonDefaultColors::updateColorMapping(ALCColorDefs& colorDefs, std::string_view colorName,
                                                std::string_view colorTheme, std::string_view value) {
    // This lookup falls back to ignoring case, so a name in different letter case can still reach
    // and change a definition.
    ALCColorDef* colorDef = colorDefs.getFromName(colorName);
    // Storing a blank would make the theme borrow its colour from an earlier mapping.
    if (colorDef != nullptr && ALCStringUtils::isNotBlank(value)) {
        colorDef->updateColorMapping(colorTheme, value);
    }
}

const ALCCommonDefaultColors::ColorSchemeRow* ALCCommonDefaultColors::findColorScheme(std::string_view schemeName) {
    // The names in the table are distinct, so the first match is the only one. The comparison is
    // exact: "green" does not find "Green".
    const auto row = std::find_if(COLOR_SCHEMES.begin(), COLOR_SCHEMES.end(),
                                  [schemeName](const ColorSchemeRow& scheme) { return scheme.name == schemeName; });
    // Points into the static table, so the row stays valid after the call and the caller does not
    // own it.
    return row != COLOR_SCHEMES.end() ? &*row : nullptr;
}

// Gives the hue, not a finished colour: "Royal Blue" yields "Blue", which still needs a shade. The
// view refers to a string literal, so it may be kept.
std::string_view ALCCommonDefaultColors::getColorSchemePrimaryColor(std::string_view schemeName) {
    const ColorSchemeRow* scheme = findColorScheme(schemeName);
    return scheme != nullptr ? scheme->primaryColor : std::string_view();
}

// Unlike the primary colour this is already a hex value, for example "#03A9F4" for "Dark Red".
std::string_view ALCCommonDefaultColors::getColorSchemeAccentColor(std::string_view schemeName) {
    const ColorSchemeRow* scheme = findColorScheme(schemeName);
    return scheme != nullptr ? scheme->accentColor : std::string_view();
}

ALCColorSchemes ALCCommonDefaultColors::getColorSchemes() {
    ALCColorSchemes schemes;
    for (const ColorSchemeRow& row : COLOR_SCHEMES) {
        // The reference leads to the scheme inside the list, so the setters below complete the
        // stored one. The "Lime" row becomes hue "Lime" with shades "600", "900" and "800"; its
        // own colour definitions stay empty.
        ALCColorScheme& scheme = schemes.add(std::string(row.name));
        scheme.setPrimaryColor(std::string(row.primaryColor));
        scheme.setPrimaryColorNumber(std::string(row.primaryShade));
        scheme.setDarkColorNumber(std::string(row.darkShade));
        scheme.setStatusBarColorNumber(std::string(row.statusBarShade));
        scheme.setAccentColor(std::string(row.accentColor));
    }
    return schemes;
}
