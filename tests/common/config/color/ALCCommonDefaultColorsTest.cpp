/*
 * Checks the built-in colors: the default themes, the palette lookup by hue and shade, and the
 * ready-made color schemes. The functions are static and work on the lists passed to them or
 * return new values. Those that change a list are cautious: themes are added only to an empty
 * list, and a color is updated only where its definition already exists. Scheme and hue names have
 * to match exactly, while color definitions are found ignoring case.
 */
#include "common/config/color/ALCCommonDefaultColors.h"

#include "common/config/color/ALCColorDefs.h"
#include "common/config/color/ALCColorThemes.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Lists the names in theme order, so the tests check the order as well as the content.
std::vector<std::string> themeNames(const ALCColorThemes& themes) {
    std::vector<std::string> names;
    for (const ALCColorTheme& theme : themes) {
        names.push_back(theme.getName());
    }
    return names;
}

} // namespace

TEST(ALCCommonDefaultColors, addDefaultColorThemes_onEmptyListAddsThreeWithNormalAsDefault) {
    ALCColorThemes themes;
    ALCCommonDefaultColors::addDefaultColorThemes(themes);

    EXPECT_EQ(themeNames(themes), (std::vector<std::string>{"Normal", "Sepia", "Dark"}));
    EXPECT_TRUE(themes.get(0)->isDefault());
    EXPECT_FALSE(themes.get(1)->isDefault());
    EXPECT_FALSE(themes.get(2)->isDefault());
}

TEST(ALCCommonDefaultColors, addDefaultColorThemes_leavesAListWithAnyThemeAlone) {
    ALCColorThemes themes;
    // One theme of any name is enough to block the defaults, so a list that is already filled is
    // neither extended nor reordered.
    themes.add("Night");
    ALCCommonDefaultColors::addDefaultColorThemes(themes);

    EXPECT_EQ(themeNames(themes), (std::vector<std::string>{"Night"}));
}

TEST(ALCCommonDefaultColors, getColor_readsThePaletteOrFallsBack) {
    struct Case {
        std::string_view name;
        std::string_view shade;
        std::string_view fallback;
        std::string_view expected;
    };
    // A shade that is empty or zero gives the fallback exactly as passed, and so does White 200,
    // where "#d0d0d0" keeps its lower case. An unknown hue does not use the fallback but gives
    // black, as the last two rows show. In "A100" the letter is ignored, so it reads as shade 100.
    const Case cases[] = {
        {"Green", "500", "#000000", "#4CAF50"},
        {"Green", "1000", "#000000", "#083F0E"}, // beyond the palette: extrapolated
        {"Grey", "350", "#e0e0e0", "#CECECE"},   // between columns: interpolated
        {"Green", "A100", "#000000", "#C8E6C9"}, // only the digits count
        {"Black", "700", "#000000", "#000000"},
        {"White", "200", "#d0d0d0", "#d0d0d0"},
        {"Green", "", "#123456", "#123456"},
        {"Green", "0", "#123456", "#123456"},
        {"black", "500", "#123456", "#000000"}, // not the name "Black": an unknown hue
        {"Mauve", "500", "#123456", "#000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::string(c.shade));
        EXPECT_EQ(ALCCommonDefaultColors::getColor(c.name, c.shade, c.fallback), c.expected);
    }
}

TEST(ALCCommonDefaultColors, updateColorMapping_changesOnlyAnExistingDefinitionWithANonBlankValue) {
    ALCColorDefs colorDefs("main");
    colorDefs.add("LinkColor").addColorMapping("Normal", "#111111");

    // The definition is found although the case of its name differs, and the new color is stored
    // in upper case.
    ALCCommonDefaultColors::updateColorMapping(colorDefs, "linkcolor", "Normal", "#abcdef");
    // A blank color is ignored, so no mapping for Dark is created.
    ALCCommonDefaultColors::updateColorMapping(colorDefs, "LinkColor", "Dark", "  ");
    // An unknown definition is not created; the size check below would show 2 otherwise.
    ALCCommonDefaultColors::updateColorMapping(colorDefs, "TitlesColor", "Normal", "#222222");

    EXPECT_EQ(colorDefs.size(), 1U);
    const ALCColorDef* link = colorDefs.getFromName("LinkColor");
    EXPECT_EQ(link->getColorMappings().size(), 1U);
    EXPECT_EQ(link->getColorString("Normal"), "#ABCDEF");
}

TEST(ALCCommonDefaultColors, schemeColors_matchTheNameExactly) {
    EXPECT_EQ(ALCCommonDefaultColors::getColorSchemePrimaryColor("Royal Blue"), "Blue");
    EXPECT_EQ(ALCCommonDefaultColors::getColorSchemeAccentColor("Dark Red"), "#03A9F4");
    // The same name in lower case gives an empty string instead of an error, so callers have to
    // check for an empty result.
    EXPECT_EQ(ALCCommonDefaultColors::getColorSchemePrimaryColor("royal blue"), "");
    EXPECT_EQ(ALCCommonDefaultColors::getColorSchemeAccentColor("royal blue"), "");
    EXPECT_EQ(ALCCommonDefaultColors::getColorSchemePrimaryColor("White"), "");
}

TEST(ALCCommonDefaultColors, getColorSchemes_buildsEveryRowInOrder) {
    const ALCColorSchemes schemes = ALCCommonDefaultColors::getColorSchemes();

    // Stops the test on a wrong count, because the next lines dereference the first and the last
    // scheme, at index 0 and 20.
    ASSERT_EQ(schemes.size(), 21U);
    EXPECT_EQ(schemes.get(0)->getName(), ALCCommonDefaultColors::CS_DARK_GREEN);
    EXPECT_EQ(schemes.get(20)->getName(), "Black");

    const ALCColorScheme* royalBlue = schemes.getFromName("Royal Blue");
    ASSERT_NE(royalBlue, nullptr);
    EXPECT_EQ(royalBlue->getPrimaryColor(), "Blue");
    // Shades are kept as text, in the form that getColor takes as its second argument. They may
    // exceed 900, as the dark and status bar shades do here.
    EXPECT_EQ(royalBlue->getPrimaryColorNumber(), "900");
    EXPECT_EQ(royalBlue->getDarkColorNumber(), "1000");
    EXPECT_EQ(royalBlue->getStatusBarColorNumber(), "1100");
    EXPECT_EQ(royalBlue->getAccentColor(), "#FF4081");
    // A scheme from this list carries only color names and shade numbers; its own color
    // definitions start out empty.
    EXPECT_TRUE(royalBlue->getColorDefs().empty());
    EXPECT_EQ(schemes.getFromName("dark green"), nullptr);
}
