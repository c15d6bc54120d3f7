#pragma once

#include "common/config/color/ALCCommonDefaultColors.h"
#include "scripture/config/AppKind.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class ALCColorDefs;
class ALCColorThemes;

// The scripture app's default colours: every named colour with its value in
// the themes "Normal", "Sepia" and "Dark", the few colours recoloured from
// the app's colour scheme, and the default colours of book buttons.
class ALSDefaultColors : public ALCCommonDefaultColors {
public:
    // A value is a hex colour, a CSS colour name or the name of another
    // colour of the table, resolved in the same theme when it is used.
    struct ColorRow {
        vellumry::AppKinds kinds;
        std::string_view name;
        std::string_view normal;
        std::string_view sepia;
        std::string_view dark;

        // The value in a column as `getColumn` numbers them.
        std::string_view valueInColumn(int32_t column) const;
    };
    static const std::array<ColorRow, 73> DEFAULT_COLORS;

    // Book buttons take a shade of the palette by their group's position; the
    // "Dark" theme has colours of its own.
    struct BookColorRow {
        std::string_view index;
        std::string_view shade;
        std::string_view dark;
    };
    static const std::array<BookColorRow, 10> DEFAULT_BOOK_COLORS;

    // What the colour defaults read and change of a configuration.
    struct ConfigColors {
        ALCColorDefs& colorDefs; // the configuration's own ("main") colour definitions
        ALCColorThemes& colorThemes;
        std::string_view colorScheme; // the name of the chosen colour scheme; "" for none
        vellumry::AppKind kind;
    };

    // The defaults applied to the configuration's own colour definitions.
    static void addDefaultColors(const ConfigColors& config);
    // The default themes when the configuration has none, the rows of the
    // colour table for its kind, then the colours derived from its colour
    // scheme, when it names a built-in one.
    static void addDefaultColors(const ConfigColors& config, ALCColorDefs& colorDefs);
    // Sets every theme's value of each row for the configuration's kind,
    // adding the definitions that are missing, and marks them as defaults.
    static void addDefaultColors(const ConfigColors& config, ALCColorDefs& colorDefs,
                                 std::span<const ColorRow> table);

    // The table column of a theme's values: 2 for "Normal", 3 for "Sepia", 4
    // for "Dark", 2 for any other theme (the kind marks are column 0, the
    // name column 1).
    static int32_t getColumn(std::string_view colorTheme);

    // The default colour of the button of the book group at `index` among the
    // book colour definitions (0 for the first), for a scheme and a theme.
    static std::string getDefaultBookColor(std::string_view colorScheme, std::string_view colorTheme, int32_t index);

private:
    static void addColorSchemeColors(const ConfigColors& config, ALCColorDefs& colorDefs,
                                     const ColorSchemeRow& scheme);
};
