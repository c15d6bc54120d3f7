/*
 * Supplies the built-in colours of an app: a table of named colours with one value per theme, the
 * changes a colour scheme makes to it, and the colours of book buttons. The table is filtered by
 * app kind and written into a set of colour definitions for each theme of the configuration; the
 * scheme's colours are written afterwards, so they replace table values. Theme names select a
 * table column, and a name that is neither Sepia nor Dark takes the Normal one. Book button
 * colours are worked out separately on request, from scheme, theme and index, and change no
 * definitions.
 */
#include "scripture/config/ALSDefaultColors.h"

#include "common/config/color/ALCColorDefs.h"
#include "common/config/color/ALCColorThemes.h"
#include "common/utils/ALCMaterialDesignColors.h"
#include "common/utils/ALCStringUtils.h"

using vellumry::AppKinds;

namespace {

// Short names keep the table columns aligned. Its rows are marked either BOTH or QVT, so a WMX app
// gets a subset of what a QVT app gets and no colour of its own.
constexpr AppKinds BOTH = AppKinds::BOTH;
constexpr AppKinds QVT = AppKinds::QVT;

// Used when neither a hue nor the palette yields a colour for a book button. It equals the Normal
// value of "BookButtonDefaultColor" in the table; change the two together.
constexpr std::string_view kDefaultBookColor = "#dddded";

} // namespace

// clang-format off
const std::array<ALSDefaultColors::ColorRow, 73> ALSDefaultColors::DEFAULT_COLORS = {{
    // kinds  colour                             Normal              Sepia               Dark
    {BOTH, "PrimaryColor",                    "#3F51B5",          "#4E342E",          "#181818"},
    {BOTH, "PrimaryDarkColor",                "#303F9F",          "#3E2723",          "#121212"},
    {BOTH, "AccentColor",                     "#000000",          "#3E2723",          "#121212"},
    {BOTH, "ActionBarColor",                  "PrimaryColor",     "PrimaryColor",     "PrimaryColor"},
    {BOTH, "StatusBarColor",                  "PrimaryDarkColor", "PrimaryDarkColor", "PrimaryDarkColor"},
    {BOTH, "TextColor",                       "#000000",          "#5a4129",          "#e0e0e0"},
    {BOTH, "TitlesColor",                     "#000000",          "#513a24",          "#e0e0e0"},
    {QVT,  "VerseNumberColor",                "blue",             "#8d6e63",          "#e0e0e0"},
    {BOTH, "TextHighlightColor",              "#ffff99",          "#ffff99",          "#404040"},
    {BOTH, "LinkColor",                       "#000000",          "#513a24",          "#e0e0e0"},
    {BOTH, "BackgroundColor",                 "#f0f0f0",          "#e9d8ba",          "#000000"},
    {BOTH, "DialogBackgroundColor",           "#f0f0f0",          "#e9d8ba",          "#303030"},
    {BOTH, "FootnoteBackgroundColor",         "#e0e0e0",          "#e9d8ba",          "#1a1a1a"},
    {BOTH, "PopupBackgroundColor",            "#e6e6e6",          "#e9d8ba",          "#202020"},
    {BOTH, "FooterBackgroundColor",           "#e0e0e0",          "#e0e0e0",          "#303030"},
    {QVT,  "AnnotationItemBackgroundColor",   "#ffffff",          "#ECDDC4",          "#202020"},
    {QVT,  "HistoryItemBackgroundColor",      "#ffffff",          "#ECDDC4",          "#202020"},
    {BOTH, "DividerColor",                    "#d0d0d0",          "#d1c3a8",          "#404040"},
    {BOTH, "DialogButtonColor",               "PrimaryColor",     "PrimaryColor",     "#e0e0e0"},
    {BOTH, "ShareButtonColor",                "PrimaryColor",     "PrimaryColor",     "PrimaryColor"},
    {BOTH, "ShareButtonTextColor",            "#ffffff",          "#ffffff",          "#ffffff"},
    {QVT,  "Pane1BackgroundColor",            "#f0f0f0",          "#e9d8ba",          "#000000"},
    {QVT,  "Pane2BackgroundColor",            "#e0e0e0",          "#E6D3B2",          "#101010"},
    {QVT,  "Pane1NameTextColor",              "#909090",          "#AA796E",          "#707070"},
    {QVT,  "Pane2NameTextColor",              "#909090",          "#AA796E",          "#707070"},
    {QVT,  "PaneSeparatorColor",              "#d0d0d0",          "#AA796E",          "#505050"},
    {QVT,  "PaneSeparatorHandleColor",        "#c0c0c0",          "#AA796E",          "#909090"},
    {QVT,  "PaneSeparatorHandleGripColor",    "#f0f0f0",          "#D9C4BF",          "#040404"},
    {QVT,  "PaneNameBorderColor",             "#d3d3d3",          "#AA796E",          "#707070"},
    {BOTH, "ChapterButtonColor",              "#dddded",          "#D7CCC8",          "#202020"},
    {BOTH, "ChapterButtonTextColor",          "#000000",          "#000000",          "#e0e0e0"},
    {BOTH, "ChapterButtonIntroColor",         "#e5e5d8",          "#EFEBE9",          "#303030"},
    {BOTH, "BookListDefaultColor",            "#e8e8e8",          "#ded4c1",          "#101010"},
    {BOTH, "BookButtonDefaultColor",          "#dddded",          "#D7CCC8",          "#202020"},
    {BOTH, "BookButtonTextColor",             "#000000",          "#000000",          "#e0e0e0"},
    {BOTH, "ButtonSelectedColor",             "#cccccc",          "#BCAAA4",          "#101010"},
    {BOTH, "DrawerBackgroundColor",           "#FFFFFF",          "#e9d8ba",          "#101010"},
    {BOTH, "DrawerItemTextColor",             "#212121",          "#212121",          "#D0D0D0"},
    {BOTH, "DrawerItemIconColor",             "#757575",          "#757575",          "#C0C0C0"},
    {BOTH, "SearchTextColor",                 "#000000",          "#000000",          "#e0e0e0"},
    {BOTH, "SearchButtonColor",               "#505050",          "#505050",          "#505050"},
    {BOTH, "SearchButtonTextColor",           "#FFFFFF",          "#FFFFFF",          "#FFFFFF"},
    {BOTH, "SearchProgressButtonColor",       "#a0a0a0",          "#a0a0a0",          "#a0a0a0"},
    {BOTH, "SearchProgressButtonTextColor",   "#FFFFFF",          "#FFFFFF",          "#FFFFFF"},
    {BOTH, "SettingsTitleColor",              "#000000",          "#000000",          "#e0e0e0"},
    {BOTH, "SettingsSummaryColor",            "#606060",          "#606060",          "#b0b0b0"},
    {BOTH, "SettingsSeparatorColor",          "#e0e0e0",          "#c9c2c0",          "#404040"},
    {QVT,  "HighlighterPenYellow",            "#FFFFCC",          "#FFFFCC",          "#FFFFCC"},
    {QVT,  "HighlighterPenGreen",             "#D6FFEA",          "#D6FFEA",          "#D6FFEA"},
    {QVT,  "HighlighterPenBlue",              "#B8FBF9",          "#B8FBF9",          "#B8FBF9"},
    {QVT,  "HighlighterPenOrange",            "#FFE6BC",          "#FFE6BC",          "#FFE6BC"},
    {QVT,  "HighlighterPenPink",              "#FFD6FF",          "#FFD6FF",          "#FFD6FF"},
    {QVT,  "HighlighterPenTextColor",         "#000000",          "#5a4129",          "#000000"},
    {BOTH, "AudioBarColor",                   "#ffffff",          "#ECDDC4",          "#101010"},
    {BOTH, "AudioBarIconColor",               "#757575",          "#757575",          "#C0C0C0"},
    {BOTH, "ToolbarShadowColor",              "#d0d0d0",          "#D0B294",          "#404040"},
    {QVT,  "TextSelectionBarColor",           "#ffffff",          "#ECDDC4",          "#101010"},
    {QVT,  "TextSelectionBarIconColor",       "#757575",          "#757575",          "#C0C0C0"},
    {BOTH, "ContentsBackgroundColor",         "#f4f4f4",          "#e9d8ba",          "#000000"},
    {BOTH, "ContentsItemBlockRefColor",       "#ffffff",          "#f2e9d8",          "#202020"},
    {BOTH, "ContentsItemBlockScreenColor",    "#fdfdfd",          "#f2e9d8",          "#202020"},
    {BOTH, "ContentsItemBlockShadowColor",    "#e0e0e0",          "#e0e0e0",          "#101010"},
    {BOTH, "ContentsItemTouchColor",          "#eeeeee",          "#eeeeee",          "#151515"},
    {BOTH, "ContentsTitleColor",              "#000000",          "#513a24",          "#e0e0e0"},
    {BOTH, "ContentsSubtitleColor",           "#000000",          "#5a4129",          "#e0e0e0"},
    {BOTH, "ContentsReferenceColor",          "#000000",          "#5a4129",          "#e0e0e0"},
    {QVT,  "VerseByVerseColor1",              "#000080",          "#000080",          "#e0ffff"},
    {QVT,  "VerseByVerseColor2",              "#8b008b",          "#8b008b",          "#ffb6c1"},
    {BOTH, "CustomColor1",                    "#FF0000",          "#FF0000",          "#FF0000"},
    {BOTH, "CustomColor2",                    "#00FF00",          "#00FF00",          "#00FF00"},
    {BOTH, "CustomColor3",                    "#0000FF",          "#0000FF",          "#0000FF"},
    {BOTH, "CustomColor4",                    "#00FFFF",          "#00FFFF",          "#00FFFF"},
    {BOTH, "CustomColor5",                    "#FFFF00",          "#FFFF00",          "#FFFF00"},
}};

// getDefaultBookColor finds a row by its position, so the order of the rows decides which book
// gets which colour, and the index text just repeats that position. The shade is looked up in the
// palette under a hue that depends on theme and scheme; the Dark value is a finished colour.
const std::array<ALSDefaultColors::BookColorRow, 10> ALSDefaultColors::DEFAULT_BOOK_COLORS = {{
    // index  shade   Dark
    {"0",     "150",  "#151515"},
    {"1",     "80",   "#303030"},
    {"2",     "125",  "#252525"},
    {"3",     "175",  "#181818"},
    {"4",     "100",  "#292929"},
    {"5",     "75",   "#101010"},
    {"6",     "120",  "#303030"},
    {"7",     "90",   "#212121"},
    {"8",     "140",  "#151515"},
    {"9",     "100",  "#282828"},
}};
// clang-format on

std::string_view ALSDefaultColors::ColorRow::valueInColumn(int32_t column) const {
    // The numbers are the zero-based positions of the values in a table row: kinds 0, name 1,
    // Normal 2, Sepia 3, Dark 4. They have to agree with getColumn; 2 and any unexpected number
    // end in the default branch.
    switch (column) {
    case 3:
        return sepia;
    case 4:
        return dark;
    default:
        return normal;
    }
}

// The comparison is exact, and a theme of any other name is treated as Normal. For SEPIA the
// result is 3, which makes valueInColumn return "#5a4129" in the row "TextColor".
int32_t ALSDefaultColors::getColumn(std::string_view colorTheme) {
    if (colorTheme == SEPIA) {
        return 3;
    }
    if (colorTheme == DARK) {
        return 4;
    }
    return 2;
}

// Writes into the configuration's own definitions; the overload below can fill a different set
// from the same configuration.
void ALSDefaultColors::addDefaultColors(const ConfigColors& config) { addDefaultColors(config, config.colorDefs); }

// The order of the three steps matters. The themes come first because the table step writes one
// value for each theme in that list, and the scheme comes last because it overwrites values the
// table has just set. Without a matching scheme the table values stand.
void ALSDefaultColors::addDefaultColors(const ConfigColors& config, ALCColorDefs& colorDefs) {
    addDefaultColorThemes(config.colorThemes);
    addDefaultColors(config, colorDefs, DEFAULT_COLORS);
    if (const ColorSchemeRow* scheme = findColorScheme(config.colorScheme); scheme != nullptr) {
        addColorSchemeColors(config, colorDefs, *scheme);
    }
}

// Can run again on a filled set: a definition that exists is reused instead of doubled, but its
// values for the configuration's themes are overwritten. Whatever should differ from the table
// must therefore be set after this call.
void ALSDefaultColors::addDefaultColors(const ConfigColors& config, ALCColorDefs& colorDefs,
                                        std::span<const ColorRow> table) {
    for (const ColorRow& row : table) {
        // For a WMX app this passes over rows such as "VerseNumberColor", so no definition of that
        // name is made here.
        if (!vellumry::includes(row.kinds, config.kind)) {
            continue;
        }
        ALCColorDef* colorDef = colorDefs.getFromName(row.name);
        if (colorDef == nullptr) {
            colorDef = &colorDefs.add(row.name);
        }
        for (const ALCColorTheme& theme : config.colorThemes) {
            // Some values are names of other colours: "ActionBarColor" holds "PrimaryColor" in all
            // three columns. Such a name is stored as it stands and not replaced by its colour
            // here.
            colorDef->updateColorMapping(theme.getName(), row.valueInColumn(getColumn(theme.getName())));
        }
        // Set on a reused definition as well, since its values now come from the table.
        colorDef->setIsDefault(true);
    }
}

// Derives colours from the scheme's hue for the Normal theme, and for Dark only the link and verse
// number colours. Sepia is left untouched, so it looks the same under every scheme as far as this
// table goes.
void ALSDefaultColors::addColorSchemeColors(const ConfigColors& config, ALCColorDefs& colorDefs,
                                            const ColorSchemeRow& scheme) {
    const std::string_view hue = scheme.primaryColor;
    // The shade is kept as text in the scheme; the number is needed only to calculate the darker
    // shade from it.
    const int32_t primaryShade = ALCStringUtils::getIntFromString(scheme.primaryShade);
    // Dark shades beyond the palette step more slowly.
    const int32_t darkShade = primaryShade < 1000 ? primaryShade + 200 : primaryShade + 100;

    const std::string primary = ALCMaterialDesignColors::getColor(hue, scheme.primaryShade);
    // A primary shade of 500 leads to 700 here. At the boundary, 900 gives 1100 by the step of
    // 200, and 1000 gives 1100 too by the step of 100.
    const std::string primaryDark = getColor(hue, std::to_string(darkShade), "#000000");
    // This is the scheme's own darkShade field, not the local variable of the same name calculated
    // above; the two can differ.
    const std::string titles = getColor(hue, scheme.darkShade, "#000000");
    const std::string verse = getColor(hue, "700", "#000000");
    const std::string light100 = getColor(hue, "100", "#e0e0e0");

    // From here on the table values are replaced, which is why the definitions must have been
    // filled before.
    updateColorMapping(colorDefs, "PrimaryColor", NORMAL, primary);
    updateColorMapping(colorDefs, "PrimaryDarkColor", NORMAL, primaryDark);
    updateColorMapping(colorDefs, "AccentColor", NORMAL, scheme.accentColor);
    updateColorMapping(colorDefs, "TitlesColor", NORMAL, titles);
    // Contents titles and links follow the titles colour, so the three stay alike in the Normal
    // theme.
    updateColorMapping(colorDefs, "ContentsTitleColor", NORMAL, titles);
    updateColorMapping(colorDefs, "LinkColor", NORMAL, titles);
    // The Dark theme has a "#000000" background in the table, on which the dark titles shade would
    // hardly show; links take the light shade 100 of the same hue instead.
    updateColorMapping(colorDefs, "LinkColor", DARK, light100);
    // Only apps whose own colours have verse numbers (not every kind does).
    if (config.colorDefs.hasColorDef("VerseNumberColor")) {
        // The condition asks the configuration's own set, which need not be the set being filled.
        // When filling a separate one, it is thus the configuration that decides whether verse
        // numbers are coloured.
        updateColorMapping(colorDefs, "VerseNumberColor", NORMAL, verse);
        updateColorMapping(colorDefs, "VerseNumberColor", DARK, light100);
    }

    // The light buttons of black and white schemes are grey.
    const bool isGreyScheme = scheme.name == "Black" || scheme.name == "White";
    // The scheme's name and not its hue decides this, so the two names must match the scheme
    // table's spelling, case included.
    const std::string_view buttonHue = isGreyScheme ? "Grey" : hue;
    // Grey takes higher, darker shades than other hues: 400, 350 and 320 where a coloured scheme
    // has 200, 100 and 75. In both cases the shades fall in the same order, from the selected
    // button to the introduction button.
    const std::string buttonLight200 = getColor(buttonHue, isGreyScheme ? "400" : "200", "#d0d0d0");
    const std::string buttonLight100 = getColor(buttonHue, isGreyScheme ? "350" : "100", "#e0e0e0");
    const std::string buttonLight75 = getColor(buttonHue, isGreyScheme ? "320" : "75", "#f0f0f0");

    // Chapter and book buttons share one shade. The introduction button is a step lighter and the
    // selected one a step darker, so both stand out from the rest.
    updateColorMapping(colorDefs, "ChapterButtonColor", NORMAL, buttonLight100);
    updateColorMapping(colorDefs, "BookButtonDefaultColor", NORMAL, buttonLight100);
    updateColorMapping(colorDefs, "ChapterButtonIntroColor", NORMAL, buttonLight75);
    updateColorMapping(colorDefs, "ButtonSelectedColor", NORMAL, buttonLight200);
}

// The theme is considered before the scheme: Dark reads its colour straight from the row, Sepia is
// brown under any scheme, and only the remaining themes depend on the scheme. Index 2 in Sepia,
// for example, asks the palette for Brown in shade 125.
std::string ALSDefaultColors::getDefaultBookColor(std::string_view colorScheme, std::string_view colorTheme,
                                                  int32_t index) {
    // A floor modulo, so that no index can fall outside the table.
    const auto rowCount = static_cast<int32_t>(DEFAULT_BOOK_COLORS.size());
    // With ten rows, index 12 gives row 2. For -1 the first remainder is -1, adding 10 makes 9,
    // and the second remainder leaves row 9. The last remainder is needed for positive indexes,
    // where the sum can reach 19.
    const BookColorRow& row = DEFAULT_BOOK_COLORS[static_cast<std::size_t>(((index % rowCount) + rowCount) % rowCount)];
    // Returns before any hue is chosen, so neither the scheme nor the palette has a say in the
    // Dark theme.
    if (colorTheme == DARK) {
        return std::string(row.dark);
    }
    std::string_view hue;
    if (colorTheme == SEPIA) {
        hue = "Brown";
    } else if (colorScheme == "White" || colorScheme == "Black") {
        // The same two names count as grey in addColorSchemeColors; keep both places in step, or
        // book buttons and chapter buttons would no longer match.
        hue = "Grey";
    } else {
        // The hue may come back blank, which is why it is tested before the palette is asked.
        hue = getColorSchemePrimaryColor(colorScheme);
    }
    if (ALCStringUtils::isNotBlank(hue)) {
        std::string color = ALCMaterialDesignColors::getColor(hue, ALCStringUtils::getIntFromString(row.shade));
        // A blank answer from the palette is not returned but falls through to the default, so the
        // caller gets a usable colour for any hue and shade.
        if (ALCStringUtils::isNotBlank(color)) {
            return color;
        }
    }
    // Reached in Normal and Sepia alike, so the fallback does not vary with the theme.
    return std::string(kDefaultBookColor);
}
