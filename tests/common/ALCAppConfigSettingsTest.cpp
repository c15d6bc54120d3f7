/*
 * Checks which settings a config offers its user, in what order and with what defaults, once its
 * features, audio sources, languages and analytics are in place. The list is built on the first
 * request and then kept, so apart from the last test, each config is filled completely before its
 * settings are asked for. One test compares a full list field by field, one withholds a condition
 * at a time, one looks at defaults, and the last pins the single build.
 */
#include "common/ALCAppConfig.h"

#include "common/config/ALCAnalytics.h"
#include "common/config/ALCAudioSources.h"
#include "common/config/ALCFeatures.h"
#include "common/config/ALCInterfaceLanguages.h"
#include "common/config/ALCTranslationMappings.h"
#include "common/config/settings/ALCUserPreferenceSettings.h"
#include "support/TestAppModel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using vellumry::test::TestAppConfig;
using Texts = std::vector<std::string>;

namespace {

// Sets the enabled state on the language that the add call returns, so a disabled language is
// still present in the config and can be shown to be skipped.
void enableInterfaceLanguage(TestAppConfig& config, const std::string& code, bool enabled) {
    config.addInterfaceLanguage(code).setEnabled(enabled);
}

} // namespace

TEST(ALCAppConfigSettings, everyCommonSetting_whenTheFeaturesAskAndItMakesSense) {
    TestAppConfig config;
    for (const char* feature :
         {"settings-audio-download-mode", "settings-app-layout-direction", "settings-interface-language",
          "settings-keep-screen-on", "settings-share-usage-data"}) {
        config.addOrModifyFeature(feature, "true");
    }
    // Supplies the default of the layout direction setting. With this feature unset the default is
    // an empty string.
    config.addOrModifyFeature("app-layout-direction", "rtl");
    // The download mode setting needs a DOWNLOAD source; a config with only ASSETS does not get
    // it.
    config.getAudioSources().add(ALCAudioSourceType::DOWNLOAD);
    // Two enabled languages give the user a choice, so the setting appears. The disabled "de" must
    // be missing from both its entries and its values.
    enableInterfaceLanguage(config, "en", true);
    enableInterfaceLanguage(config, "de", false);
    enableInterfaceLanguage(config, "fr", true);
    // Expected as the default of the language setting. "fr" is the second enabled language, so a
    // default simply taken from the front of the list would fail.
    config.getTranslationMappings().setLanguage("fr");
    // The provider makes the usage data setting appear, while the analytics switch on the next
    // line makes its default "true".
    config.getAnalytics().getProviders().add(ALCAnalyticsProviderType::GOOGLE);
    config.getAnalytics().setEnabled(true);

    const ALCUserPreferenceSettings& settings = config.getUserPreferenceSettings();

    struct Expected {
        ALCUserPreferenceSettingType type;
        const char* category;
        const char* title;
        const char* key;
        const char* defaultValue;
        Texts entries;
        Texts values;
    };
    // The order of these rows is part of the expectation, as they are compared by index. Entries
    // and values run in parallel: the third entry, the Wi-Fi text, belongs to the third value,
    // "auto-wifi".
    const Expected expected[] = {
        {ALCUserPreferenceSettingType::LIST,
         "Settings_Category_Audio",
         "Settings_Audio_Download_Mode",
         "audio-auto-download",
         "prompt",
         {"Settings_Audio_Download_Prompt", "Settings_Audio_Download_Automatic",
          "Settings_Audio_Download_Automatic_Wifi"},
         {"prompt", "auto", "auto-wifi"}},
        {ALCUserPreferenceSettingType::LIST,
         "Settings_Category_Interface",
         "Settings_Layout_Direction",
         "app-layout-direction",
         "rtl",
         {"Settings_Layout_Direction_LTR", "Settings_Layout_Direction_RTL",
          "Settings_Layout_Direction_Interface_Language", "Settings_Layout_Direction_Text"},
         {"ltr", "rtl", "interface-language", "text"}},
        {ALCUserPreferenceSettingType::LIST,
         "Settings_Category_Interface",
         "Settings_Interface_Language",
         "interface-language",
         "fr",
         {"Language_en", "Language_fr"},
         {"en", "fr"}},
        {ALCUserPreferenceSettingType::CHECKBOX,
         "Settings_Category_Interface",
         "Settings_Keep_Screen_On",
         "keep-screen-on",
         "false",
         {},
         {}},
        {ALCUserPreferenceSettingType::CHECKBOX,
         "Settings_Category_Interface",
         "Settings_Share_Usage_Data",
         "share-usage-data",
         "true",
         {},
         {}},
    };
    // Stops the test on a different count, so that the loop cannot index past the expected rows.
    ASSERT_EQ(settings.size(), std::size(expected));
    for (std::size_t i = 0; i < settings.size(); ++i) {
        const ALCUserPreferenceSetting& setting = *settings.get(i);
        const Expected& e = expected[i];
        SCOPED_TRACE(e.key);
        EXPECT_EQ(setting.getType(), e.type);
        EXPECT_EQ(setting.getCategory(), e.category);
        EXPECT_EQ(setting.getTitle(), e.title);
        EXPECT_EQ(setting.getKey(), e.key);
        EXPECT_EQ(setting.getDefaultValue(), e.defaultValue);
        EXPECT_EQ(setting.getEntries(), e.entries);
        EXPECT_EQ(setting.getValues(), e.values);
    }
}

TEST(ALCAppConfigSettings, settingsThatMakeNoSense_areLeftOut) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below must not capture anything and work only
        // on the config handed to them.
        void (*prepare)(TestAppConfig&);
    };
    const Case cases[] = {
        {"download mode without a download source",
         [](TestAppConfig& c) {
             c.addOrModifyFeature("settings-audio-download-mode", "true");
             c.getAudioSources().add(ALCAudioSourceType::ASSETS);
         }},
        {"interface language with one enabled language",
         [](TestAppConfig& c) {
             c.addOrModifyFeature("settings-interface-language", "true");
             enableInterfaceLanguage(c, "en", true);
             enableInterfaceLanguage(c, "fr", false);
         }},
        {"usage data without providers",
         [](TestAppConfig& c) { c.addOrModifyFeature("settings-share-usage-data", "true"); }},
        {"feature value yes is not true",
         [](TestAppConfig& c) { c.addOrModifyFeature("settings-keep-screen-on", "yes"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new config for each case, since a list once built would hide what the next case
        // prepares.
        TestAppConfig config;
        c.prepare(config);
        EXPECT_FALSE(config.hasUserPreferenceSettings());
    }
}

// "TRUE" counts as true here, whereas "yes" does not. A provider whose analytics were not switched
// on still brings the usage data setting, but with the default "false".
TEST(ALCAppConfigSettings, defaults_followTheFeaturesAndTheAnalyticsSwitch) {
    TestAppConfig config;
    config.addOrModifyFeature("settings-keep-screen-on", "TRUE");
    config.addOrModifyFeature("settings-app-layout-direction", "true");
    config.addOrModifyFeature("settings-share-usage-data", "true");
    config.getAnalytics().getProviders().add(ALCAnalyticsProviderType::FIREBASE);

    const ALCUserPreferenceSettings& settings = config.getUserPreferenceSettings();
    ASSERT_NE(settings.getFromKey("keep-screen-on"), nullptr);
    EXPECT_EQ(settings.getFromKey("app-layout-direction")->getDefaultValue(), "");
    EXPECT_EQ(settings.getFromKey("share-usage-data")->getDefaultValue(), "false");
}

TEST(ALCAppConfigSettings, settingsList_isBuiltOnceOnFirstRequest) {
    TestAppConfig config;
    EXPECT_EQ(config.settingsHookCalls(), 0);
    // An empty list counts as built too: the two calls here and the later
    // getUserPreferenceSettings together run the hook once, and the feature added in between has
    // no effect.
    EXPECT_FALSE(config.hasUserPreferenceSettings());
    EXPECT_FALSE(config.hasUserPreferenceSettings());
    config.addOrModifyFeature("settings-keep-screen-on", "true");
    EXPECT_TRUE(config.getUserPreferenceSettings().isEmpty()) << "the features as they were at the first request";
    EXPECT_EQ(config.settingsHookCalls(), 1);
}
