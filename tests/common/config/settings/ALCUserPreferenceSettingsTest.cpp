/*
 * Checks a single preference setting, the list that holds such settings, and the two setting types
 * with their texts. A setting keeps its values and the entries shown for them as two separate
 * lists, matched by position. Values are stored as text, booleans included, and read back as an
 * entry or as a boolean. The list finds and removes settings by key, and the tests compare
 * addresses to tell apart settings that share a key.
 */
#include "common/config/settings/ALCUserPreferenceSettings.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/config/ALCCommonStringId.h"
#include "common/config/ALCDownloadMode.h"
#include "common/config/settings/ALCCommonPrefs.h"

namespace {

// The audio download setting as the configuration builds it.
void fillDownloadMode(ALCUserPreferenceSetting& setting) {
    // Values and entries are paired by index, so both lists must keep the same order: "auto" is
    // second among the values and finds the second entry. Reordering one list alone would show the
    // wrong text for a choice.
    setting.setCategory(ALCCommonStringId::SETTINGS_CATEGORY_AUDIO);
    setting.setTitle(ALCCommonStringId::SETTINGS_AUDIO_DOWNLOAD_MODE);
    setting.setKey(ALCCommonPrefs::PREF_AUDIO_DOWNLOAD_MODE);
    setting.setDefaultValue(ALCDownloadMode(ALCDownloadMode::ALWAYS_PROMPT).getText());
    setting.setValues({"prompt", "auto", "auto-wifi"});
    setting.setEntries({std::string(ALCCommonStringId::SETTINGS_AUDIO_DOWNLOAD_PROMPT),
                        std::string(ALCCommonStringId::SETTINGS_AUDIO_DOWNLOAD_AUTOMATIC),
                        std::string(ALCCommonStringId::SETTINGS_AUDIO_DOWNLOAD_AUTOMATIC_IF_WIFI)});
}

} // namespace

// The type is empty as well, because a setting built on its own gets none; in the list tests it is
// passed to add. Asking for the entry or the boolean without a value is allowed and gives empty
// text and false.
TEST(ALCUserPreferenceSetting, newSetting_hasNothingSet) {
    const ALCUserPreferenceSetting setting;
    EXPECT_EQ(setting.getType(), std::nullopt);
    EXPECT_FALSE(setting.hasCategory());
    EXPECT_FALSE(setting.hasSummary());
    EXPECT_FALSE(setting.hasKey());
    EXPECT_FALSE(setting.hasEntries());
    EXPECT_FALSE(setting.hasValues());
    EXPECT_FALSE(setting.hasValue());
    EXPECT_EQ(setting.getDefaultValue(), std::nullopt);
    EXPECT_EQ(setting.getEntry(), "");
    EXPECT_FALSE(setting.getBooleanValue());
}

TEST(ALCUserPreferenceSetting, listEntry_isFoundByItsExactValue) {
    ALCUserPreferenceSetting setting;
    fillDownloadMode(setting);
    EXPECT_TRUE(setting.hasCategory());
    EXPECT_EQ(setting.getDefaultValue(), "prompt");

    struct Case {
        const char* value;
        const char* entry;
    };
    // The value must match exactly, so "AUTO" finds nothing, and an unknown value gives empty text
    // rather than an error.
    const Case cases[] = {
        {"auto", "Settings_Audio_Download_Automatic"},
        {"auto-wifi", "Settings_Audio_Download_Automatic_Wifi"},
        {"AUTO", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(setting.getEntryForValue(c.value), c.entry);
    }
    // The default value "prompt" is already set at this point, but the entry follows only the
    // current value and stays empty until one is given.
    EXPECT_EQ(setting.getEntry(), "") << "no value yet";
    setting.setValue("prompt");
    EXPECT_EQ(setting.getEntry(), "Settings_Audio_Download_Prompt");

    // The values are left alone, so "auto" is still found at index 1 while the entry list now ends
    // at index 0. The lookup has to check the length of the second list too.
    setting.setEntries({"Only_One"});
    EXPECT_EQ(setting.getEntryForValue("auto"), "") << "no entry at that position";
    setting.setEntries({});
    EXPECT_FALSE(setting.hasEntries());
    EXPECT_EQ(setting.getEntryForValue("prompt"), "");
}

TEST(ALCUserPreferenceSetting, booleanForms_storeTrueOrFalse) {
    ALCUserPreferenceSetting setting;
    setting.setDefaultValue(true);
    EXPECT_EQ(setting.getDefaultValue(), "true");
    setting.setDefaultValue(false);
    EXPECT_EQ(setting.getDefaultValue(), "false");
    // In C++ a text literal converts to bool more readily than to a string class, so a setter with
    // only those two forms would store "true" here. This guards the form that takes literals.
    setting.setDefaultValue("yes");
    EXPECT_EQ(setting.getDefaultValue(), "yes") << "a text literal is stored as text";
    setting.setValue(false);
    EXPECT_EQ(setting.getValue(), "false");

    struct Case {
        const char* value;
        bool on;
    };
    // Only the word true in any case counts as on. Other usual spellings such as "yes" and "1" are
    // off, and the leading space in the last row is not trimmed.
    const Case cases[] = {{"true", true}, {"TRUE", true}, {"True", true}, {"yes", false},
                          {"1", false},   {"", false},    {" true", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        setting.setValue(c.value);
        // An empty value still counts as a value, unlike a setting that was never given one.
        EXPECT_TRUE(setting.hasValue());
        EXPECT_EQ(setting.getBooleanValue(), c.on);
    }
}

TEST(ALCUserPreferenceSettings, getFromKey_findsTheLastEntryWithTheKey) {
    ALCUserPreferenceSettings settings;
    ALCUserPreferenceSetting& first = settings.add(ALCUserPreferenceSettingType::CHECKBOX);
    first.setKey(ALCCommonPrefs::PREF_KEEP_SCREEN_ON);
    ALCUserPreferenceSetting& unkeyed = settings.add(ALCUserPreferenceSettingType::LIST);
    ALCUserPreferenceSetting& second = settings.add(ALCUserPreferenceSettingType::CHECKBOX);
    // Written as a literal, this equals the constant used for the first setting, so two settings
    // now share one key.
    second.setKey("keep-screen-on");
    ALCUserPreferenceSetting& blankKey = settings.add(ALCUserPreferenceSettingType::LIST);
    blankKey.setKey("  ");

    EXPECT_EQ(unkeyed.getType(), ALCUserPreferenceSettingType::LIST);
    // With a shared key the setting added last wins, so a later setting hides an earlier one.
    EXPECT_EQ(settings.getFromKey("keep-screen-on"), &second);
    // The key of two spaces is found by the empty key and not by two spaces, as the last lookup of
    // this group shows. The spaces are dropped from the stored key but not from the key asked for.
    EXPECT_EQ(settings.getFromKey(""), &blankKey) << "a blank key counts as the empty one";
    EXPECT_EQ(settings.getFromKey("Keep-Screen-On"), nullptr);
    EXPECT_EQ(settings.getFromKey("  "), nullptr);

    // Only one setting goes, the one a lookup would have returned. Four settings become three, and
    // the first one with this key becomes visible again.
    settings.removeByKey("keep-screen-on");
    ASSERT_EQ(settings.size(), 3U);
    EXPECT_EQ(settings.getFromKey("keep-screen-on"), &first);
    // Removing an unknown key leaves the list as it is.
    settings.removeByKey("no-such-key");
    EXPECT_EQ(settings.size(), 3U);
}

TEST(ALCUserPreferenceSettingType, textsAreExactAndCaseSensitive) {
    // The order of the values is part of what is checked, with list before checkbox.
    const auto values = ALCUserPreferenceSettingType::values();
    ASSERT_EQ(values.size(), 2U);
    EXPECT_EQ(values[0].getText(), "list");
    EXPECT_EQ(values[1].getText(), "checkbox");
    EXPECT_EQ(ALCUserPreferenceSettingType::fromString("list"), ALCUserPreferenceSettingType::LIST);
    EXPECT_EQ(ALCUserPreferenceSettingType::fromString("checkbox"), ALCUserPreferenceSettingType::CHECKBOX);
    EXPECT_EQ(ALCUserPreferenceSettingType::fromString("List"), std::nullopt);
    EXPECT_EQ(ALCUserPreferenceSettingType::fromString(""), std::nullopt);
    // valueOf takes the name of the constant, in capitals, where fromString takes its lower-case
    // text. Neither accepts the other's spelling of checkbox in this direction, and a failed
    // lookup gives an empty optional.
    EXPECT_EQ(ALCUserPreferenceSettingType::valueOf("CHECKBOX"), ALCUserPreferenceSettingType::CHECKBOX);
    EXPECT_EQ(ALCUserPreferenceSettingType::valueOf("checkbox"), std::nullopt);
}
