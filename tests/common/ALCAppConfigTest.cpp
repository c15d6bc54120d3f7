/*
 * Exercises the config as the owner of its parts: image collections, features, styles, colours,
 * themes, interface languages and runtime values. Most tests set up a few parts and then read a
 * result that combines them, such as a style's colour name turned into a hex code for the current
 * theme. Several features also drive typed state, for example button rows or the download mode,
 * and the tests check the stored text and the typed view together. Every test builds its own
 * config, so no state passes between them.
 */
#include "common/ALCAppConfig.h"

#include "common/config/ALCChanges.h"
#include "common/config/ALCFeatures.h"
#include "common/config/ALCImageCollections.h"
#include "common/config/ALCInputButtonRows.h"
#include "common/config/ALCInterfaceLanguages.h"
#include "common/config/ALCTranslationMappings.h"
#include "common/config/ALCValues.h"
#include "common/config/color/ALCColorDefs.h"
#include "common/config/color/ALCColorThemes.h"
#include "common/config/style/ALCStyle.h"
#include "common/config/style/ALCStyles.h"
#include "support/TestAppModel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using vellumry::test::TestAppConfig;

namespace {

// Each button as "value", or "value|label" when it shows another label.
std::vector<std::string> buttonTexts(const ALCInputButtonRow& row) {
    std::vector<std::string> texts;
    for (const ALCInputButton& button : row.getButtons()) {
        // The label is shown only where it differs from the value: a button "d" with the label "D"
        // becomes "d|D", while "a" stays "a". The brackets in the next line are needed because +
        // binds more tightly than the conditional operator.
        const bool labelled = button.getDisplayForm() != button.getStringValue();
        texts.push_back(button.getStringValue() + (labelled ? "|" + button.getDisplayForm() : ""));
    }
    return texts;
}

} // namespace

// Nothing is called between construction and the checks, so these are the values a new config
// starts with. A "border" collection exists from the beginning, yet no border image counts as
// specified until the collection holds one.
TEST(ALCAppConfig, initConfig_makesTheImageCollectionsInOrderAndEmpty) {
    TestAppConfig config;
    std::vector<std::string> names;
    for (const ALCImages& images : config.getImageCollections()) {
        names.push_back(images.getType());
        EXPECT_TRUE(images.empty()) << images.getType();
    }
    const std::vector<std::string> expected = {"launcher",     "splash", "ios-launcher", "ios-splash",
                                               "illustration", "border", "drawer"};
    EXPECT_EQ(names, expected);
    EXPECT_FALSE(config.hasIllustrations());
    EXPECT_FALSE(config.isBorderImageSpecified());
    EXPECT_FALSE(config.hasBorderImages());
    EXPECT_EQ(config.getFontSize(), 17);
    EXPECT_EQ(config.getCurrentColorTheme(), "Normal");
    EXPECT_EQ(config.getColorDefs().getType(), "main");
    EXPECT_FALSE(config.getAppType().has_value());

    // Filling the existing collection is enough to change the answer; no separate flag has to be
    // set.
    config.getImageCollections().getImages("border")->add("b.png", 10, 10);
    EXPECT_TRUE(config.isBorderImageSpecified());
}

// Separates what clear() throws away from what survives it. Features, styles, colours, the colour
// scheme, the font size and the changes return to their starting state, while traits, the current
// theme, the app type and the download id stay. Each value set here differs from its starting
// value, since otherwise neither a reset nor a survival would be visible.
TEST(ALCAppConfig, clear_renewsThePartsButKeepsTraitsThemeAndType) {
    TestAppConfig config;
    config.setAppType("DAB");
    config.setTrait(ALCAppConfig::TRAIT_AUDIO, true);
    config.setCurrentColorTheme("Dark");
    config.setCurrentDownloadId(42);
    config.addOrModifyFeature("search", "true");
    config.getStyles().addStyle("body", "color: red;");
    config.getColorDefs().add("TextColor");
    config.setColorScheme("blue");
    config.setFontSize(30);
    config.getChanges().add("rule");

    config.clear();

    EXPECT_TRUE(config.hasTrait(ALCAppConfig::TRAIT_AUDIO));
    EXPECT_EQ(config.getCurrentColorTheme(), "Dark");
    EXPECT_EQ(config.getAppType(), "DAB");
    EXPECT_EQ(config.getCurrentDownloadId(), 42);
    EXPECT_TRUE(config.getFeatures().isEmpty());
    EXPECT_TRUE(config.getStyles().empty());
    EXPECT_TRUE(config.getColorDefs().empty());
    EXPECT_EQ(config.getColorScheme(), "");
    // Back to the starting size of 17, not merely to some value inside the limits.
    EXPECT_EQ(config.getFontSize(), 17);
    EXPECT_FALSE(config.hasChanges());
}

// Each platform reads its own feature, and the Android value is no fallback for iOS: with just
// "splash-screen-duration" set to 800, iOS still gets the default of 1000. The default covers a
// missing feature only, as a value that is present but not a number gives 0.
TEST(ALCAppConfig, getSplashScreenDuration_readsThePlatformsFeature) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> features;
        ALCAppPlatform platform;
        int32_t expected;
    };
    const Case cases[] = {
        {"no feature", {}, ALCAppPlatform::IOS, 1000},
        {"only the Android feature", {{"splash-screen-duration", "800"}}, ALCAppPlatform::IOS, 1000},
        {"Android reads its own", {{"splash-screen-duration", "800"}}, ALCAppPlatform::ANDROID, 800},
        {"iOS feature", {{"splash-screen-duration-ios", "2500"}}, ALCAppPlatform::IOS, 2500},
        {"not a number", {{"splash-screen-duration-ios", "long"}}, ALCAppPlatform::IOS, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestAppConfig config;
        for (const auto& [name, value] : c.features) {
            config.addOrModifyFeature(name, value);
        }
        EXPECT_EQ(config.getSplashScreenDuration(c.platform), c.expected);
    }
}

// Without other limits the size is held between 10 and 60. Setting 70 gives 60 and setting 5 gives
// 10, and stepping up from 60 or down from 10 changes nothing.
TEST(ALCAppConfig, fontSize_staysWithinTheLimits) {
    struct Case {
        int32_t start;
        void (*change)(ALCAppConfig&);
        int32_t expected;
    };
    const Case cases[] = {
        {17, [](ALCAppConfig& c) { c.setFontSize(70); }, 60},
        {17, [](ALCAppConfig& c) { c.setFontSize(5); }, 10},
        {17, [](ALCAppConfig& c) { c.setFontSize(33); }, 33},
        {60, [](ALCAppConfig& c) { c.incFontSize(); }, 60},
        {59, [](ALCAppConfig& c) { c.incFontSize(); }, 60},
        {10, [](ALCAppConfig& c) { c.decFontSize(); }, 10},
        {11, [](ALCAppConfig& c) { c.decFontSize(); }, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        TestAppConfig config;
        config.setFontSize(c.start);
        c.change(config);
        EXPECT_EQ(config.getFontSize(), c.expected);
    }

    TestAppConfig crossed;
    // With a minimum of 40 and a maximum of 20, the result for 30 tells which limit is applied
    // last: cutting to 20 and then raising to 40 gives 40, while the other order would give 20.
    // std::clamp is no substitute here, as its behaviour is undefined when the low bound exceeds
    // the high one.
    crossed.setFontSizeLimits(40, 20);
    crossed.setFontSize(30);
    EXPECT_EQ(crossed.getFontSize(), 40) << "where the limits cross, the minimum wins";
}

TEST(ALCAppConfig, inputButtonsFeature_buildsRowsAndKeepsTheText) {
    TestAppConfig config;
    // The row separator is a backslash followed by the letter n, two characters in the text and
    // not a line break. Runs of spaces separate buttons without creating empty ones, and "d|D" is
    // a value with its label.
    const std::string text = "  a   b  c \\n d|D e ";
    config.addOrModifyFeature("input-buttons", text);

    // Building the rows must not tidy the stored text, so even the outer and doubled spaces are
    // expected back.
    EXPECT_EQ(config.getFeatures().getValue("input-buttons"), text);
    const ALCInputButtonRows& rows = config.getInputButtonLines();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(buttonTexts(*rows.get(0)), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(buttonTexts(*rows.get(1)), (std::vector<std::string>{"d|D", "e"}));

    // The rows built above must be replaced, not added to. The third text consists of separators
    // and spaces and must not leave empty rows behind.
    for (const char* blank : {"", "   ", " \\n  \\n"}) {
        SCOPED_TRACE(blank);
        config.setInputButtons(blank);
        EXPECT_TRUE(config.getInputButtonLines().isEmpty());
    }
}

// A value is followed from definition to definition until it reaches a hex code or a known colour
// name. "TitleColor" leads to "TextColor" and so to "#102030" in Normal.
TEST(ALCAppConfig, replaceColorVarsByHexCode_followsDefinitionsToAColour) {
    TestAppConfig config;
    ALCColorDefs& defs = config.getColorDefs();
    defs.add("TextColor").addColorMapping("Normal", "#102030");
    defs.getFromName("TextColor")->addColorMapping("Dark", "#E0E0E0");
    // This definition has no Dark mapping, so Dark falls back to the Normal one, "TextColor",
    // which is then looked up in Dark again. The result is "#E0E0E0", not the Normal colour.
    defs.add("TitleColor").addColorMapping("Normal", "TextColor");
    defs.add("LinkColor").addColorMapping("Normal", "navy");
    // The definition and its target differ only in case. It must end at "#FFFFFF" and not be
    // mistaken for a definition that leads back to itself.
    defs.add("White").addColorMapping("Normal", "white");
    defs.add("Odd").addColorMapping("Normal", "NoSuchColour");
    // Two definitions that point at each other: the lookup has to end, and it ends with an empty
    // string, as it does for an unknown name.
    defs.add("LoopA").addColorMapping("Normal", "LoopB");
    defs.add("LoopB").addColorMapping("Normal", "LoopA");

    struct Case {
        const char* value;
        const char* theme;
        const char* expected;
    };
    const Case cases[] = {
        {"#abcdef", "Normal", "#abcdef"},
        {"TextColor", "Normal", "#102030"},
        {"TextColor", "Dark", "#E0E0E0"},
        {"TitleColor", "Normal", "#102030"},
        {"TitleColor", "Dark", "#E0E0E0"},
        {"LinkColor", "Normal", "#000080"},
        {"White", "Normal", "#FFFFFF"},
        {"white", "Normal", "#FFFFFF"},
        {"Odd", "Normal", ""},
        {"NoSuchColour", "Normal", ""},
        {"LoopA", "Normal", ""},
        {"", "Normal", ""},
        {"  ", "Normal", "  "},
    };
    for (const Case& c : cases) {
        // The same value is tried under two themes, so the trace needs both to identify a failing
        // case.
        SCOPED_TRACE(std::string(c.value) + " / " + c.theme);
        EXPECT_EQ(config.replaceColorVarsByHexCode(c.value, c.theme), c.expected);
    }
}

// The plain getter returns the text as written in the style, here "TextColor", while the colour
// getter resolves it to a hex code. It uses the current theme unless one is passed in, so asking
// for "Normal" still gives "#111111" after the switch to Dark. An unknown style yields an empty
// string or 0.
TEST(ALCAppConfig, stylePropertyValues_resolveColoursForTheTheme) {
    TestAppConfig config;
    config.getColorDefs().add("TextColor").addColorMapping("Normal", "#111111");
    config.getColorDefs().getFromName("TextColor")->addColorMapping("Dark", "#EEEEEE");
    config.getStyles().addStyle("body", "color: TextColor; font-size: 16px; margin-top: -4px;");

    EXPECT_EQ(config.getStylePropertyValue("body", "color"), "TextColor");
    EXPECT_EQ(config.getStylePropertyValue("nothing", "color"), "");
    EXPECT_EQ(config.getStylePropertyColorValue("body", "color"), "#111111");
    config.setCurrentColorTheme("Dark");
    EXPECT_EQ(config.getStylePropertyColorValue("body", "color"), "#EEEEEE");
    EXPECT_EQ(config.getStylePropertyColorValue("body", "color", "Normal"), "#111111");
    EXPECT_EQ(config.getStylePropertyColorValue("nothing", "color"), "");
    EXPECT_EQ(config.getStylePropertyIntegerValue("body", "font-size"), 16);
    // The sign is not carried over: "-4px" reads as 4, so a caller cannot tell a negative margin
    // from a positive one by this number.
    EXPECT_EQ(config.getStylePropertyIntegerValue("body", "margin-top"), 4);
    EXPECT_EQ(config.getStylePropertyIntegerValue("nothing", "font-size"), 0);
}

// The comparison is exact, including case, so a theme named "dark" does not count as dark.
TEST(ALCAppConfig, isDarkColorTheme_onlyForExactlyDark) {
    const std::pair<const char*, bool> cases[] = {{"Dark", true}, {"dark", false}, {"", false}, {"Normal", false}};
    for (const auto& [theme, dark] : cases) {
        SCOPED_TRACE(theme);
        TestAppConfig config;
        config.setCurrentColorTheme(theme);
        EXPECT_EQ(config.isDarkColorTheme(), dark);
    }
}

// These features are matched by exact text, so "RTL" in capitals gives no value, just like a
// missing feature. Code reading them has to handle std::nullopt.
TEST(ALCAppConfig, featureEnumerations_readExactTexts) {
    TestAppConfig config;
    EXPECT_EQ(config.getAppLayoutDirection(), std::nullopt);
    config.addOrModifyFeature("app-layout-direction", "RTL");
    EXPECT_EQ(config.getAppLayoutDirection(), std::nullopt);
    config.addOrModifyFeature("app-layout-direction", "interface-language");
    EXPECT_EQ(config.getAppLayoutDirection(), ALCAppLayoutDirection::FROM_INTERFACE_LANGUAGE);

    EXPECT_EQ(config.getDownloadMode(), std::nullopt);
    // The setter stores the mode as feature text, and the getter reads it back from there.
    // Changing the text of a mode would therefore make values already stored unreadable.
    config.setDownloadMode(ALCDownloadMode::AUTOMATIC_IF_WIFI);
    EXPECT_EQ(config.getFeatures().getValue("audio-download-mode"), "auto-wifi");
    EXPECT_EQ(config.getDownloadMode(), ALCDownloadMode::AUTOMATIC_IF_WIFI);
}

TEST(ALCAppConfig, availableColorThemes_shareTheEnabledThemes) {
    TestAppConfig config;
    config.addColorTheme("Normal", true);
    config.addColorTheme("Sepia");
    config.addColorTheme("Dark");
    // The lookup by name ignores case. A disabled theme keeps its place in the full list, so Dark
    // is at index 2 there but at index 1 among the available themes.
    config.getColorThemes().getFromName("sepia")->setEnabled(false);

    const ALCColorThemes available = config.getAvailableColorThemes();
    ASSERT_EQ(available.size(), 2U);
    // Compares pointers: the available list holds the same theme objects as the full one, so a
    // change made through either list shows in both.
    EXPECT_EQ(available.get(0), config.getColorThemes().get(0));
    EXPECT_EQ(available.get(1), config.getColorThemes().get(2));
    EXPECT_TRUE(available.get(0)->isDefault());
    EXPECT_FALSE(available.get(1)->isDefault());
}

TEST(ALCAppConfig, interfaceLanguages_comeFromTheTranslationMappings) {
    TestAppConfig config;
    ALCTranslationMappings& mappings = config.getTranslationMappings();
    mappings.addLanguage("en", "English");
    mappings.addLanguage("fr", "French");
    mappings.addLanguage("de", "German");
    mappings.addOrModifyTranslation("en", "Language_fr", "French");
    // The literal is split because a hex escape takes every hex digit that follows, and the "a" of
    // "ais" would otherwise become part of it.
    mappings.addOrModifyTranslation("fr", "Language_fr", "Fran\xC3\xA7" "ais");
    // Set to false beforehand, so that finding it true afterwards proves the call switched it on.
    config.getInterfaceLanguages().setUseSystemLanguageAsDefault(false);

    config.initInterfaceLanguagesFromTranslationMappings("FR");

    const ALCInterfaceLanguages& languages = config.getInterfaceLanguages();
    EXPECT_TRUE(languages.isUseSystemLanguageAsDefault());
    ASSERT_EQ(languages.size(), 3U);
    // All mapped languages are listed in the order they were added, but "de" is present without
    // being enabled.
    const std::pair<const char*, bool> expected[] = {{"en", true}, {"fr", true}, {"de", false}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ALCWritingSystem* language = config.getInterfaceLanguages().get(i);
        EXPECT_EQ(language->getCode(), expected[i].first);
        EXPECT_EQ(language->isEnabled(), expected[i].second);
        EXPECT_TRUE(language->isInterfaceLanguage());
        EXPECT_EQ(language->getFontFamily(), "system");
    }
    // The names of a language come from the translations of its "Language_" key, one for each
    // language that has them. Nothing was added for "Language_de", so the third language ends up
    // with no names at all.
    const ALCTranslations& frenchNames = languages.get(1)->getNames();
    EXPECT_EQ(frenchNames.getString("en"), "French");
    EXPECT_EQ(frenchNames.getString("fr"), "Fran\xC3\xA7" "ais");
    EXPECT_TRUE(languages.get(2)->getNames().isEmpty());
}

// Adding a language also creates the mapping for its display name, and removing it also drops its
// translations. Both parts have to change together, or strings would remain for a language the
// config no longer has.
TEST(ALCAppConfig, addAndRemoveInterfaceLanguage_keepStringsInStep) {
    TestAppConfig config;
    ALCWritingSystem& custom = config.addInterfaceLanguage("custom");
    EXPECT_TRUE(custom.isInterfaceLanguage());
    EXPECT_TRUE(config.getTranslationMappings().getMapping("Language_custom") != nullptr);

    config.getTranslationMappings().addOrModifyTranslation("custom", "Menu_About", "Info");
    // Gives the same key a second language, to show that removal takes out the "custom" text alone
    // and leaves the English one in place.
    config.getTranslationMappings().addOrModifyTranslation("en", "Menu_About", "About");
    config.removeInterfaceLanguage("custom");
    EXPECT_FALSE(config.getInterfaceLanguages().hasWritingSystem("custom"));
    EXPECT_FALSE(config.getTranslationMappings().hasTranslationsForLanguage("custom"));
    EXPECT_EQ(config.getTranslationMappings().getTranslatedString("Menu_About", "en"), "About");
}

// The copy gets the interface font and keeps its other properties, while the style in the sheet
// still says "Charis". With no interface language to ask, the font is "system".
TEST(ALCAppConfig, copyOfStyleWithInterfaceFont_leavesTheSheetAlone) {
    TestAppConfig config;
    config.getStyles().addStyle("ui.menu", "font-size: 14px; font-family: Charis;");

    ALCStyle withoutLanguage = config.getCopyOfStyleWithInterfaceFont("ui.menu");
    EXPECT_EQ(withoutLanguage.getPropertyValue("font-family"), "system");
    EXPECT_EQ(withoutLanguage.getPropertyValue("font-size"), "14px");
    EXPECT_EQ(config.getStylePropertyValue("ui.menu", "font-family"), "Charis");

    // The first language added becomes the current one without being selected, and its font
    // replaces "system" in later copies.
    config.addInterfaceLanguage("en").setFontFamily("Andika");
    EXPECT_EQ(config.getCurrentInterfaceLanguage()->getCode(), "en");
    // An unknown name still gives a usable style that carries the font, but asking for it must not
    // add that style to the sheet.
    ALCStyle fresh = config.getCopyOfStyleWithInterfaceFont("ui.new");
    EXPECT_EQ(fresh.getName(), "ui.new");
    EXPECT_EQ(fresh.getPropertyValue("font-family"), "Andika");
    EXPECT_FALSE(config.getStyles().hasStyle("ui.new"));
}

// Flags are kept as the text "true" under a string key, so the typed getters and the raw value
// lists must agree. A flag never set has no entry, and its getter reports false.
TEST(ALCAppConfig, traitsAndRuntimeValues_areFalseUntilSet) {
    TestAppConfig config;
    EXPECT_FALSE(config.hasTrait(ALCAppConfig::TRAIT_VIDEO));
    config.setTrait(ALCAppConfig::TRAIT_VIDEO, true);
    EXPECT_TRUE(config.hasTrait(ALCAppConfig::TRAIT_VIDEO));
    EXPECT_EQ(config.getTraits().getString("has-video", ""), "true");

    EXPECT_FALSE(config.isQuillmereLoaded());
    EXPECT_FALSE(config.isBackgroundAudioFilePrepared());
    config.setQuillmereLoaded(true);
    config.setBackgroundAudioFilePrepared(true);
    EXPECT_EQ(config.getRuntimeValues().getString("quillmere-loaded", ""), "true");
    EXPECT_EQ(config.getRuntimeValues().getString("background-audio-file-prepared", ""), "true");
}

// The order of the values is fixed, and names are matched with their exact case: "ios" gives no
// platform instead of IOS.
TEST(ALCAppPlatform, valuesAndNames_inOrder) {
    const std::vector<ALCAppPlatform> values = ALCAppPlatform::values();
    ASSERT_EQ(values.size(), 2U);
    EXPECT_EQ(values[0], ALCAppPlatform::ANDROID);
    EXPECT_EQ(values[1], ALCAppPlatform::IOS);
    EXPECT_EQ(ALCAppPlatform::valueOf("IOS"), ALCAppPlatform::IOS);
    EXPECT_EQ(ALCAppPlatform::valueOf("ios"), std::nullopt);
}
