/*
 * Checks a named color that holds one value per color theme, and the single theme-to-color mapping
 * it is made of. Mappings form an ordered list, and that order matters: a theme without a value of
 * its own borrows from the mappings before it. The tests build definitions with makeColorDef and
 * compare the whole list through themesOf. Theme names are compared exactly throughout, and hex
 * colors are stored in upper case.
 */
#include "common/config/color/ALCColorDef.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Mappings = std::vector<std::pair<const char*, const char*>>;

// Appends the rows in the given order, which is also the order in which getColorString looks for a
// fallback.
ALCColorDef makeColorDef(const Mappings& mappings) {
    ALCColorDef colorDef("TitlesColor");
    for (const auto& [theme, color] : mappings) {
        colorDef.addColorMapping(theme, color);
    }
    return colorDef;
}

// Shows the colors as stored, so hex values appear in upper case whatever the test passed in.
std::vector<std::string> themesOf(const ALCColorDef& colorDef) {
    std::vector<std::string> themes;
    for (const ALCColorMapping& mapping : colorDef.getColorMappings()) {
        themes.push_back(mapping.getColorTheme() + "=" + mapping.getColorString());
    }
    return themes;
}

} // namespace

TEST(ALCColorMapping, setColorString_upperCasesOnlyHexColors) {
    struct Case {
        const char* color;
        const char* stored;
    };
    // Only values that start with "#" are changed. Names such as "PrimaryColor" keep their case.
    const Case cases[] = {
        {"#f0f8ff", "#F0F8FF"},
        {"#D0d0D0", "#D0D0D0"},
        {"PrimaryColor", "PrimaryColor"},
        {"red", "red"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.color);
        ALCColorMapping mapping("Normal", c.color);
        EXPECT_EQ(mapping.getColorString(), c.stored);
        // The constructor and the setter have to normalize alike, so the same input goes through
        // both.
        mapping.setColorString(c.color);
        EXPECT_EQ(mapping.getColorString(), c.stored);
    }
}

TEST(ALCColorDef, getColorString_fallsBackToNearestEarlierThemeWithValue) {
    struct Case {
        const char* label;
        Mappings mappings;
        const char* theme;
        const char* expected;
    };
    const Mappings blankSepia = {{"Normal", "#FFFFFF"}, {"Sepia", ""}, {"Dark", "#000000"}};
    const Mappings noDark = {{"Normal", "#F0F8FF"}, {"Sepia", "#FAEBD7"}};
    // The search starts at the mapping of the theme, or at the end of the list if there is none,
    // and goes backwards to the first value that is not blank. Sepia in blankSepia therefore gives
    // the Normal value #FFFFFF, and Dark in noDark gives the last value, #FAEBD7. It never looks
    // forward: a blank Normal before Dark gives an empty string.
    const Case cases[] = {
        {"own value", blankSepia, "Normal", "#FFFFFF"},
        {"blank value borrows from the theme before", blankSepia, "Sepia", "#FFFFFF"},
        {"own value after a blank one", blankSepia, "Dark", "#000000"},
        {"no mapping: last value of the list", noDark, "Dark", "#FAEBD7"},
        {"first theme", noDark, "Normal", "#F0F8FF"},
        {"theme names are exact", noDark, "normal", "#FAEBD7"},
        {"blank first theme borrows nothing before it", {{"Normal", " "}, {"Dark", "#111111"}}, "Normal", ""},
        {"all values blank", {{"Normal", ""}, {"Dark", "  "}}, "Dark", ""},
        {"no mappings", {}, "Normal", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(makeColorDef(c.mappings).getColorString(c.theme), c.expected);
    }
}

TEST(ALCColorDef, updateColorMapping_changesFirstMappingOfThemeOrAppends) {
    ALCColorDef colorDef = makeColorDef({{"Normal", "#111111"}, {"Dark", "#222222"}});
    colorDef.updateColorMapping("Dark", "#abcdef");
    colorDef.updateColorMapping("Sepia", "PrimaryColor");
    colorDef.updateColorMapping("dark", "#333333"); // exact theme names: a new mapping
    EXPECT_EQ(themesOf(colorDef), (std::vector<std::string>{"Normal=#111111", "Dark=#ABCDEF", "Sepia=PrimaryColor",
                                                            "dark=#333333"}));

    // addColorMapping appends without looking for the theme, so "Normal" is now listed twice, and
    // both the lookup and the update use the first of the two.
    colorDef.addColorMapping("Normal", "#444444"); // a second mapping of the theme
    ASSERT_NE(colorDef.getMapping("Normal"), nullptr);
    EXPECT_EQ(colorDef.getMapping("Normal")->getColorString(), "#111111");
    colorDef.updateColorMapping("Normal", "#555555");
    // Five mappings: two from the start, two added by updates with unknown theme names, and the
    // second "Normal". The last update added none.
    EXPECT_EQ(colorDef.getColorMappings().size(), 5U);
    EXPECT_EQ(colorDef.getColorMappings().front().getColorString(), "#555555");
    EXPECT_EQ(colorDef.getMapping("Other"), nullptr);
}

TEST(ALCColorDef, copyColorMappings_takesOtherThemesAndKeepsOwnExtras) {
    ALCColorDef target = makeColorDef({{"Normal", "#111111"}, {"Sepia", "#222222"}});
    const ALCColorDef source = makeColorDef({{"Dark", "#333333"}, {"Normal", "#444444"}});
    // Normal exists in both, so its color is replaced in place. Dark is unknown to the target and
    // goes to the end although it comes first in the source. Sepia is missing from the source and
    // stays.
    target.copyColorMappings(source);
    EXPECT_EQ(themesOf(target), (std::vector<std::string>{"Normal=#444444", "Sepia=#222222", "Dark=#333333"}));

    // Copying a definition onto itself finds each theme already present, so the list must not
    // grow.
    target.copyColorMappings(target);
    EXPECT_EQ(themesOf(target).size(), 3U);
    EXPECT_FALSE(target.isDefault());
}
