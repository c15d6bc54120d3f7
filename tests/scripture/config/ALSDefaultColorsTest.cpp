/*
 * Checks how the default colour tables are turned into a configuration's colour definitions,
 * depending on the app kind, the themes and the colour scheme. A small fixture owns those four
 * parts and hands them to addDefaultColors as one value; the tests then read the filled
 * definitions back from the fixture by name and theme. The table is applied first for the kind and
 * themes, and a recognised scheme then replaces some of the results. The last tests call the
 * column and book colour lookups directly, without a fixture.
 */
#include "scripture/config/ALSDefaultColors.h"

#include "common/config/color/ALCColorDefs.h"
#include "common/config/color/ALCColorThemes.h"
#include "common/utils/ALCMaterialDesignColors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

using vellumry::AppKind;

namespace {

// The colour parts of a configuration, as its initialisation leaves them.
struct Colors {
    explicit Colors(AppKind appKind, std::string_view colorScheme = "") : kind(appKind), scheme(colorScheme) {}

    // The order is definitions, themes, scheme, kind, which is not the order of the members below.
    // The tests read colorDefs and colorThemes after the call, so the returned value has to refer
    // to this object's lists, and the fixture must outlive it.
    ALSDefaultColors::ConfigColors config() { return {colorDefs, colorThemes, scheme, kind}; }
    // Gives the stored text without resolving it: a colour defined through another one comes back
    // as that name, as DialogButtonColor does with "PrimaryColor".
    std::string color(std::string_view name, std::string_view theme) const {
        return colorDefs.getColorStringFromName(name, theme);
    }

    AppKind kind;
    // An owned copy, so the fixture does not depend on the characters behind the view given to the
    // constructor.
    std::string scheme;
    ALCColorDefs colorDefs{"main"};
    ALCColorThemes colorThemes;
};

// One expected table cell. The views point at literals in the tests, while the expected text is
// owned because some rows take it from ALCMaterialDesignColors at run time.
struct ThemeColor {
    std::string_view name;
    std::string_view theme;
    std::string expected;
};

void expectColors(const Colors& colors, const std::vector<ThemeColor>& expected) {
    for (const ThemeColor& row : expected) {
        // Without the trace a failure would show only two colour strings, not the row they belong
        // to. EXPECT rather than ASSERT lets the remaining rows be checked after a mismatch.
        SCOPED_TRACE(std::string(row.name) + " in " + std::string(row.theme));
        EXPECT_EQ(colors.color(row.name, row.theme), row.expected);
    }
}

} // namespace

TEST(ALSDefaultColors, tables_holdTheirStatedRows) {
    EXPECT_EQ(ALSDefaultColors::DEFAULT_COLORS.size(), 73U);
    // Counts the rows whose kinds include WMX. QVT receives all 73 rows, so these 52 are shared by
    // both kinds and the other 21 are for QVT alone.
    const auto forBothKinds = std::count_if(ALSDefaultColors::DEFAULT_COLORS.begin(),
                                            ALSDefaultColors::DEFAULT_COLORS.end(), [](const auto& row) {
                                                return vellumry::includes(row.kinds, AppKind::WMX);
                                            });
    EXPECT_EQ(forBothKinds, 52);
    EXPECT_EQ(ALSDefaultColors::DEFAULT_BOOK_COLORS.size(), 10U);
}

TEST(ALSDefaultColors, addDefaultColors_forQvtAddsThemesAndEveryColourInEachTheme) {
    Colors colors(AppKind::QVT);
    ALSDefaultColors::addDefaultColors(colors.config());

    // The fixture started without themes, so the three come from the call. ASSERT stops the test
    // here because the next lines read the first theme.
    ASSERT_EQ(colors.colorThemes.size(), 3U);
    EXPECT_EQ(colors.colorThemes.get(0)->getName(), "Normal");
    EXPECT_TRUE(colors.colorThemes.get(0)->isDefault());
    ASSERT_EQ(colors.colorDefs.size(), 73U);
    for (const ALCColorDef& colorDef : colors.colorDefs) {
        SCOPED_TRACE(colorDef.getName());
        EXPECT_TRUE(colorDef.isDefault());
        // One mapping for each of the three themes, so no definition is left without a value in
        // Sepia or Dark.
        EXPECT_EQ(colorDef.getColorMappings().size(), 3U);
    }
    // Indexes 0 and 72 are the two ends of the 73 definitions, which pins the order as well as the
    // number.
    EXPECT_EQ(colors.colorDefs.get(0)->getName(), "PrimaryColor");
    EXPECT_EQ(colors.colorDefs.get(72)->getName(), "CustomColor5");
    expectColors(colors, {
                             {"VerseNumberColor", "Normal", "blue"},
                             {"VerseNumberColor", "Sepia", "#8D6E63"},
                             {"VerseNumberColor", "Dark", "#E0E0E0"},
                             {"DialogButtonColor", "Normal", "PrimaryColor"},
                             {"DialogButtonColor", "Sepia", "PrimaryColor"},
                             {"DialogButtonColor", "Dark", "#E0E0E0"},
                             {"PaneSeparatorHandleGripColor", "Sepia", "#D9C4BF"},
                             {"ChapterButtonColor", "Normal", "#DDDDED"},
                         });
}

TEST(ALSDefaultColors, addDefaultColors_forWmxLeavesOutTheQvtColours) {
    Colors colors(AppKind::WMX);
    ALSDefaultColors::addDefaultColors(colors.config());

    EXPECT_EQ(colors.colorDefs.size(), 52U);
    // Names picked from several groups of colours; none of them may reach a WMX configuration.
    for (const std::string_view name : {"VerseNumberColor", "Pane1BackgroundColor", "PaneNameBorderColor",
                                        "HighlighterPenYellow", "TextSelectionBarColor",
                                        "AnnotationItemBackgroundColor", "HistoryItemBackgroundColor",
                                        "VerseByVerseColor2"}) {
        EXPECT_FALSE(colors.colorDefs.hasColorDef(name)) << name;
    }
    EXPECT_EQ(colors.color("TextColor", "Sepia"), "#5A4129");
}

TEST(ALSDefaultColors, addDefaultColors_withOwnThemesGivesOtherThemesTheNormalValue) {
    Colors colors(AppKind::QVT);
    colors.colorThemes.add("Normal");
    colors.colorThemes.add("Night");
    ALSDefaultColors::addDefaultColors(colors.config());

    // Themes already present suppress the built-in ones: two stay two, and Sepia and Dark are not
    // added.
    EXPECT_EQ(colors.colorThemes.size(), 2U);
    const ALCColorDef* background = colors.colorDefs.getFromName("BackgroundColor");
    ASSERT_NE(background, nullptr);
    ASSERT_EQ(background->getColorMappings().size(), 2U);
    // Mappings follow the order of the themes, so index 1 is "Night". The table has no column for
    // that name, and getColumn sends it to the one for "Normal", hence #F0F0F0.
    EXPECT_EQ(background->getColorMappings()[1].getColorTheme(), "Night");
    EXPECT_EQ(background->getColorMappings()[1].getColorString(), "#F0F0F0");
}

TEST(ALSDefaultColors, addDefaultColors_resetsADefinitionItFindsInsteadOfAddingOne) {
    Colors colors(AppKind::QVT);
    // The name differs from the table's "LinkColor" only in case, yet it must be found. The
    // reference is used again after the call, so definitions must not move while the list grows
    // from 1 to 73.
    ALCColorDef& link = colors.colorDefs.add("linkcolor");
    link.addColorMapping("Normal", "#123456");
    link.addColorMapping("Custom", "#654321");
    ALSDefaultColors::addDefaultColors(colors.config());

    // A second definition for the same colour would make this 74.
    EXPECT_EQ(colors.colorDefs.size(), 73U);
    EXPECT_EQ(colors.colorDefs.getFromName("LinkColor"), &link);
    EXPECT_TRUE(link.isDefault());
    EXPECT_EQ(link.getColorString("Normal"), "#000000");
    EXPECT_EQ(link.getColorString("Dark"), "#E0E0E0");
    EXPECT_EQ(link.getColorString("Custom"), "#654321"); // a theme the configuration lacks is not touched
}

TEST(ALSDefaultColors, addDefaultColors_withoutABuiltInSchemeAppliesOnlyTheTable) {
    // Scheme names are matched with their case: "indigo" is not recognised, while "Indigo" is in
    // the next test. PrimaryColor is #3F51B5 either way, so the other three rows tell the two
    // outcomes apart; LinkColor, for example, would become #1A237E.
    for (const std::string_view scheme : {"", "White", "indigo"}) {
        SCOPED_TRACE(std::string(scheme));
        Colors colors(AppKind::QVT, scheme);
        ALSDefaultColors::addDefaultColors(colors.config());
        expectColors(colors, {
                                 {"PrimaryColor", "Normal", "#3F51B5"},
                                 {"AccentColor", "Normal", "#000000"},
                                 {"LinkColor", "Normal", "#000000"},
                                 {"ChapterButtonColor", "Normal", "#DDDDED"},
                             });
    }
}

TEST(ALSDefaultColors, addDefaultColors_derivesNormalColoursFromTheScheme) {
    Colors colors(AppKind::QVT, "Indigo");
    ALSDefaultColors::addDefaultColors(colors.config());

    // Looked up instead of written out, so the test fixes which shade is used and leaves its value
    // to the palette.
    const std::string indigo75 = ALCMaterialDesignColors::getColor("Indigo", 75);
    // Shade 100, #C5CAE9, serves both the Normal buttons and the Dark links and verse numbers. The
    // scheme therefore reaches beyond Normal for those two colours: LinkColor in Dark would be
    // #E0E0E0 from the table alone.
    expectColors(colors, {
                             {"PrimaryColor", "Normal", "#3F51B5"},
                             {"PrimaryDarkColor", "Normal", "#303F9F"}, // shade 700
                             {"AccentColor", "Normal", "#FF5252"},
                             {"TitlesColor", "Normal", "#1A237E"}, // the dark shade, 900
                             {"ContentsTitleColor", "Normal", "#1A237E"},
                             {"LinkColor", "Normal", "#1A237E"},
                             {"LinkColor", "Dark", "#C5CAE9"},
                             {"VerseNumberColor", "Normal", "#303F9F"},
                             {"VerseNumberColor", "Dark", "#C5CAE9"},
                             {"ChapterButtonColor", "Normal", "#C5CAE9"},
                             {"BookButtonDefaultColor", "Normal", "#C5CAE9"},
                             {"ChapterButtonIntroColor", "Normal", indigo75},
                             {"ButtonSelectedColor", "Normal", "#9FA8DA"},
                             // other themes keep the table's values
                             {"TitlesColor", "Sepia", "#513A24"},
                             {"ChapterButtonColor", "Dark", "#202020"},
                         });
}

TEST(ALSDefaultColors, addDefaultColors_takesTheDarkShadeOfAHighPrimaryShadeOneHundredHigher) {
    Colors colors(AppKind::QVT, "Dark Green"); // primary shade 1000
    ALSDefaultColors::addDefaultColors(colors.config());

    EXPECT_EQ(colors.color("PrimaryColor", "Normal"), "#083F0E");
    // With Indigo the dark primary is shade 700, but here that would lie below the primary shade
    // itself. The step is 100 instead: 1000 gives 1100, taken from the "Green" palette although
    // the scheme is called "Dark Green".
    EXPECT_EQ(colors.color("PrimaryDarkColor", "Normal"), ALCMaterialDesignColors::getColor("Green", 1100));
}

TEST(ALSDefaultColors, addDefaultColors_withBlackSchemeGivesGreyButtons) {
    Colors colors(AppKind::QVT, "Black");
    ALSDefaultColors::addDefaultColors(colors.config());

    // The greys are darker steps than a coloured scheme uses: 350 instead of 100 for chapter
    // buttons, 400 instead of 200 for the selected one, and 320 instead of 75 for the intro
    // button.
    expectColors(colors, {
                             {"ChapterButtonColor", "Normal", "#CECECE"}, // Grey 350
                             {"ButtonSelectedColor", "Normal", "#BDBDBD"}, // Grey 400
                             {"ChapterButtonIntroColor", "Normal", ALCMaterialDesignColors::getColor("Grey", 320)},
                             {"LinkColor", "Dark", "#E0E0E0"},      // no shade of "Black": the fallback
                             {"TitlesColor", "Normal", "#000000"},  // likewise
                             {"AccentColor", "Normal", "#03A9F4"},
                         });
}

TEST(ALSDefaultColors, addDefaultColors_recoloursVerseNumbersOnlyWhenTheConfigurationDefinesThem) {
    Colors plain(AppKind::WMX, "Indigo");
    ALSDefaultColors::addDefaultColors(plain.config());
    // The table gives WMX no such definition, and applying the scheme must not create one.
    EXPECT_FALSE(plain.colorDefs.hasColorDef("VerseNumberColor"));

    Colors withVerseNumbers(AppKind::WMX, "Indigo");
    // Defined beforehand, the colour passes the test for existence and its #111111 gives way to
    // Indigo 700.
    withVerseNumbers.colorDefs.add("VerseNumberColor").addColorMapping("Normal", "#111111");
    ALSDefaultColors::addDefaultColors(withVerseNumbers.config());
    EXPECT_EQ(withVerseNumbers.color("VerseNumberColor", "Normal"), "#303F9F");

    // The test asks the configuration's own colours, not the ones being filled.
    Colors config(AppKind::QVT, "Indigo");
    // This overload fills the second argument and takes only the settings from the configuration.
    // The filled list does get VerseNumberColor from the table, but the configuration's own list
    // is empty, so the value stays "blue". LinkColor shows that the rest of the scheme was still
    // applied.
    ALCColorDefs other("books");
    ALSDefaultColors::addDefaultColors(config.config(), other);
    EXPECT_EQ(other.getColorStringFromName("VerseNumberColor", "Normal"), "blue");
    EXPECT_EQ(other.getColorStringFromName("LinkColor", "Dark"), "#C5CAE9");
    EXPECT_TRUE(config.colorDefs.empty());
}

TEST(ALSDefaultColors, getColumn_numbersTheThemeColumns) {
    EXPECT_EQ(ALSDefaultColors::getColumn("Normal"), 2);
    EXPECT_EQ(ALSDefaultColors::getColumn("Sepia"), 3);
    EXPECT_EQ(ALSDefaultColors::getColumn("Dark"), 4);
    // Theme names are case-sensitive here, and a name without a column falls back to the one for
    // "Normal".
    EXPECT_EQ(ALSDefaultColors::getColumn("dark"), 2);
    EXPECT_EQ(ALSDefaultColors::getColumn("Night"), 2);
}

TEST(ALSDefaultColors, getDefaultBookColor_picksByThemeSchemeAndPosition) {
    struct Case {
        std::string_view scheme;
        std::string_view theme;
        // Signed, because a negative position is one of the inputs tried.
        int32_t index;
        std::string expected;
    };
    // Positions wrap around the ten rows: 13 uses row 3, and 14 uses row 4, so "Black" at 14 gives
    // the same Grey 100 as "White" at 4. "Night" is treated like "Normal". An unknown scheme such
    // as "Mauve" gives "#dddded", in lower case, which matters because the strings are compared
    // exactly.
    const Case cases[] = {
        {"Indigo", "Dark", 13, "#181818"}, // row 3
        {"Indigo", "Dark", -1, "#282828"}, // a negative position still finds a row
        {"Indigo", "Sepia", 0, ALCMaterialDesignColors::getColor("Brown", 150)},
        {"Indigo", "Normal", 4, "#C5CAE9"},  // Indigo 100
        {"White", "Normal", 4, "#F5F5F5"},   // Grey 100
        {"Black", "Night", 14, "#F5F5F5"},
        {"Mauve", "Normal", 0, "#dddded"},
        {"", "Normal", 0, "#dddded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scheme) + "/" + std::string(c.theme) + "/" + std::to_string(c.index));
        EXPECT_EQ(ALSDefaultColors::getDefaultBookColor(c.scheme, c.theme, c.index), c.expected);
    }
}
