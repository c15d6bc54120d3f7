/*
 * Checks the containers for color definitions, color themes and color schemes, which differ in how
 * they match names. Definitions are found by exact name first and then ignoring case, themes
 * ignoring case, and schemes by exact name only. Definitions are removed by identity, and the name
 * lookup has to stay in step with the list after each removal. Themes can be shared between lists,
 * so a change made through one list shows in the other.
 */
#include "common/config/color/ALCColorDefs.h"
#include "common/config/color/ALCColorSchemes.h"
#include "common/config/color/ALCColorThemes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

TEST(ALCColorDefs, getFromName_prefersNewestExactNameThenFirstIgnoringCase) {
    ALCColorDefs colorDefs("main");
    // The references are used after further adds, so a definition has to keep its address while
    // the list grows.
    ALCColorDef& first = colorDefs.add("Link");
    ALCColorDef& second = colorDefs.add("Link");
    EXPECT_EQ(colorDefs.size(), 2U);
    // An exact match gives the definition added last under that name. "LINK" has no exact match at
    // this point, so the search ignoring case runs from the front and gives the first one.
    EXPECT_EQ(colorDefs.getFromName("Link"), &second);
    EXPECT_EQ(colorDefs.getFromName("LINK"), &first);
    EXPECT_EQ(colorDefs.getFromName("Links"), nullptr);
    EXPECT_TRUE(colorDefs.hasColorDef("link"));
    EXPECT_EQ(colorDefs.getType(), "main");

    // Removing the first of the name lets the next one answer for it.
    ALCColorDef& third = colorDefs.add("LINK");
    EXPECT_TRUE(colorDefs.remove(&first));
    EXPECT_EQ(colorDefs.getFromName("link"), &second);
    EXPECT_TRUE(colorDefs.remove(&second));
    // No definition is named exactly "Link" any more, so the search ignoring case answers with
    // "LINK".
    EXPECT_EQ(colorDefs.getFromName("Link"), &third);

    // Clearing must empty the name index too, or the lookup would lead to a definition that is
    // gone.
    colorDefs.clear();
    EXPECT_TRUE(colorDefs.empty());
    EXPECT_EQ(colorDefs.getFromName("Link"), nullptr);
}

TEST(ALCColorDefs, getColorStringFromName_givesThemeValueOrEmpty) {
    ALCColorDefs colorDefs("main");
    ALCColorDef& background = colorDefs.add("BackgroundColor");
    background.addColorMapping("Normal", "#ffffff");
    background.addColorMapping("Dark", "#000000");
    EXPECT_EQ(colorDefs.getColorStringFromName("backgroundcolor", "Normal"), "#FFFFFF");
    EXPECT_EQ(colorDefs.getColorStringFromName("BackgroundColor", "Dark"), "#000000");
    // An unknown definition gives an empty string, so the result alone does not tell it from a
    // definition without colors.
    EXPECT_EQ(colorDefs.getColorStringFromName("TextColor", "Normal"), "");
}

TEST(ALCColorDefs, remove_dropsThatDefinitionAndItsIndexEntries) {
    ALCColorDefs colorDefs("main");
    ALCColorDef& older = colorDefs.add("StatusBarColor");
    colorDefs.add("PrimaryColor");
    ALCColorDef& newer = colorDefs.add("StatusBarColor");
    newer.addColorMapping("Normal", "#123456");

    EXPECT_TRUE(colorDefs.remove(&newer));
    // The index no longer leads to the removed definition; the older one of
    // the same name is found ignoring case.
    EXPECT_EQ(colorDefs.getFromName("StatusBarColor"), &older);
    // The older definition has no mappings, so the empty result also shows that #123456 went away
    // with the newer one.
    EXPECT_EQ(colorDefs.getColorStringFromName("StatusBarColor", "Normal"), "");

    EXPECT_TRUE(colorDefs.remove(&older));
    EXPECT_EQ(colorDefs.getFromName("StatusBarColor"), nullptr);
    EXPECT_EQ(colorDefs.getFromName("statusbarcolor"), nullptr);
    std::vector<std::string> names;
    for (const ALCColorDef& colorDef : colorDefs) {
        names.push_back(colorDef.getName());
    }
    EXPECT_EQ(names, std::vector<std::string>{"PrimaryColor"});

    // Removal compares addresses, not names: a separate object with a name that is in the list
    // removes nothing. A null pointer is refused in the same way.
    const ALCColorDef stranger("PrimaryColor");
    EXPECT_FALSE(colorDefs.remove(&stranger));
    EXPECT_FALSE(colorDefs.remove(nullptr));
    EXPECT_EQ(colorDefs.size(), 1U);
}

TEST(ALCColorThemes, getFromName_ignoresCaseAndSharesThemesAcrossLists) {
    ALCColorThemes themes;
    // add returns the new theme, so its flags can be set in the same statement. A theme starts out
    // enabled and is not the default.
    themes.add("Normal").setDefault(true);
    themes.add("Sepia");
    themes.add("Dark").setEnabled(false);
    ASSERT_EQ(themes.size(), 3U);

    ASSERT_NE(themes.getFromName("dark"), nullptr);
    EXPECT_EQ(themes.getFromName("dark")->getName(), "Dark");
    EXPECT_FALSE(themes.getFromName("DARK")->isEnabled());
    EXPECT_TRUE(themes.get(0)->isDefault());
    EXPECT_TRUE(themes.get(1)->isEnabled());
    EXPECT_FALSE(themes.get(1)->isDefault());
    EXPECT_EQ(themes.getFromName("Night"), nullptr);
    EXPECT_EQ(ALCColorTheme::DEFAULT_COLOR_THEME, "Normal");

    ALCColorThemes enabled;
    // getShared hands out shared ownership, so both lists now hold the same theme object and not a
    // copy.
    enabled.append(themes.getShared(1));
    // Disabling the theme through the second list also disables it in the first.
    enabled.get(0)->setEnabled(false);
    EXPECT_FALSE(themes.getFromName("Sepia")->isEnabled());
}

TEST(ALCColorSchemes, getFromName_matchesExactNameOnly) {
    ALCColorSchemes schemes;
    ALCColorScheme& darkGreen = schemes.add("Dark Green");
    darkGreen.setPrimaryColor("Green");
    darkGreen.setPrimaryColorNumber("1000");
    darkGreen.setStatusBarColorNumber("1010");
    darkGreen.setAccentColor("#FF9800");
    schemes.add("Indigo");

    EXPECT_EQ(schemes.getFromName("Dark Green"), &darkGreen);
    // Unlike definitions and themes, schemes have no fallback that ignores case.
    EXPECT_EQ(schemes.getFromName("dark green"), nullptr);
    // Colors and shade numbers that were never set read as empty strings.
    EXPECT_EQ(schemes.getFromName("Indigo")->getPrimaryColor(), "");
    EXPECT_EQ(darkGreen.getDarkColorNumber(), "");
    EXPECT_EQ(darkGreen.getColorDefs().getType(), "");
    EXPECT_TRUE(darkGreen.getColorDefs().empty());
}
