// The user-preference settings every kind of app can offer. Titles,
// categories and list entries are interface string ids; keys name the stored
// preference.

#include "common/ALCAppConfig.h"

#include "common/config/ALCAnalytics.h"
#include "common/config/ALCAudioSources.h"
#include "common/config/ALCCommonFeatureName.h"
#include "common/config/ALCCommonStringId.h"
#include "common/config/ALCFeatures.h"
#include "common/config/ALCInterfaceLanguages.h"
#include "common/config/ALCTranslationMappings.h"
#include "common/config/settings/ALCCommonPrefs.h"
#include "common/config/settings/ALCUserPreferenceSettings.h"

#include <utility>

namespace {

// Builds the list of preference settings on first request and supplies the helpers that fill it.
// getUserPreferenceSettings creates the list and hands it to the virtual
// initUserPreferenceSettings, where a kind of app calls the addSettingFor... methods it wants.
// Each of those looks up its feature in the features passed in and leaves the list untouched when
// that is off, while audio sources, languages and analytics are read from the config itself. The
// list is kept once built, so these must be filled in before anything asks for it.
constexpr std::string_view kLanguageStringIdPrefix = "Language_";

// An entry's string id and the value stored when the reader picks it.
struct ListChoice {
    // Both members are views, so the text behind them must last until setChoices has copied it. A
    // temporary written inside the call's own argument list does, because it lives until the whole
    // call ends.
    std::string_view entry;
    std::string_view value;
};

// Sets only what each kind of setting needs. The caller gives the default value, and the choices
// of a list, through the returned reference.
ALCUserPreferenceSetting& addSetting(ALCUserPreferenceSettings& settings, ALCUserPreferenceSettingType type,
                                     std::string_view category, std::string_view title, std::string_view key) {
    ALCUserPreferenceSetting& setting = settings.add(type);
    setting.setCategory(category);
    setting.setTitle(title);
    setting.setKey(key);
    return setting;
}

// Splits the pairs into two parallel lists: the entry at index i goes with the value at index i.
// Three download choices give three entries and three values.
void setChoices(ALCUserPreferenceSetting& setting, const std::vector<ListChoice>& choices) {
    std::vector<std::string> entries;
    std::vector<std::string> values;
    for (const ListChoice& choice : choices) {
        entries.emplace_back(choice.entry);
        values.emplace_back(choice.value);
    }
    setting.setEntries(std::move(entries));
    setting.setValues(std::move(values));
}

} // namespace

ALCUserPreferenceSettings& ALCAppConfig::getUserPreferenceSettings() {
    // The pointer is stored before the hook runs, so a hook that calls this method again gets the
    // list being filled instead of starting a second build.
    if (!mUserPreferenceSettings) {
        mUserPreferenceSettings = std::make_unique<ALCUserPreferenceSettings>();
        initUserPreferenceSettings(*mUserPreferenceSettings);
    }
    return *mUserPreferenceSettings;
}

// Not const, because asking builds the list if there is none yet. An early question therefore
// fixes the settings as much as fetching them does.
bool ALCAppConfig::hasUserPreferenceSettings() {
    return !getUserPreferenceSettings().isEmpty();
}

// Without an override the list stays empty.
void ALCAppConfig::initUserPreferenceSettings(ALCUserPreferenceSettings& /*settings*/) {}

void ALCAppConfig::addSettingForAudioDownloadMode(ALCUserPreferenceSettings& settings,
                                                  const ALCFeatures& features) const {
    // A download mode is worth choosing only if some audio source can be downloaded, so the
    // feature alone is not enough.
    if (!features.hasFeature(ALCCommonFeatureName::SETTINGS_AUDIO_DOWNLOAD_MODE) ||
        !getAudioSources().hasAudioSourceWithDownload()) {
        return;
    }
    ALCUserPreferenceSetting& setting =
        addSetting(settings, ALCUserPreferenceSettingType::LIST, ALCCommonStringId::SETTINGS_CATEGORY_AUDIO,
                   ALCCommonStringId::SETTINGS_AUDIO_DOWNLOAD_MODE, ALCCommonPrefs::PREF_AUDIO_DOWNLOAD_MODE);
    // The same text as the value of the first choice below, so the default matches an entry.
    setting.setDefaultValue(ALCDownloadMode(ALCDownloadMode::ALWAYS_PROMPT).getText());
    setChoices(setting, {
                            {ALCCommonStringId::SETTINGS_AUDIO_DOWNLOAD_PROMPT,
                             ALCDownloadMode(ALCDownloadMode::ALWAYS_PROMPT).getText()},
                            {ALCCommonStringId::SETTINGS_AUDIO_DOWNLOAD_AUTOMATIC,
                             ALCDownloadMode(ALCDownloadMode::AUTOMATIC).getText()},
                            {ALCCommonStringId::SETTINGS_AUDIO_DOWNLOAD_AUTOMATIC_IF_WIFI,
                             ALCDownloadMode(ALCDownloadMode::AUTOMATIC_IF_WIFI).getText()},
                        });
}

void ALCAppConfig::addSettingForAppLayoutDirection(ALCUserPreferenceSettings& settings,
                                                   const ALCFeatures& features) const {
    if (!features.hasFeature(ALCCommonFeatureName::SETTINGS_APP_LAYOUT_DIRECTION)) {
        return;
    }
    ALCUserPreferenceSetting& setting =
        addSetting(settings, ALCUserPreferenceSettingType::LIST, ALCCommonStringId::SETTINGS_CATEGORY_INTERFACE,
                   ALCCommonStringId::SETTINGS_LAYOUT_DIRECTION, ALCCommonPrefs::PREF_APP_LAYOUT_DIRECTION);
    // The feature's text is passed on as it stands; it has to equal one of the four values below
    // to match an entry.
    setting.setDefaultValue(features.getValue(ALCCommonFeatureName::APP_LAYOUT_DIRECTION));
    setChoices(setting, {
                            {ALCCommonStringId::SETTINGS_LAYOUT_DIRECTION_LTR,
                             ALCAppLayoutDirection(ALCAppLayoutDirection::LEFT_TO_RIGHT).getText()},
                            {ALCCommonStringId::SETTINGS_LAYOUT_DIRECTION_RTL,
                             ALCAppLayoutDirection(ALCAppLayoutDirection::RIGHT_TO_LEFT).getText()},
                            {ALCCommonStringId::SETTINGS_LAYOUT_DIRECTION_INTERFACE_LANGUAGE,
                             ALCAppLayoutDirection(ALCAppLayoutDirection::FROM_INTERFACE_LANGUAGE).getText()},
                            {ALCCommonStringId::SETTINGS_LAYOUT_DIRECTION_TEXT,
                             ALCAppLayoutDirection(ALCAppLayoutDirection::FROM_TEXT).getText()},
                        });
}

void ALCAppConfig::addSettingForInterfaceLanguage(ALCUserPreferenceSettings& settings,
                                                  const ALCFeatures& features) const {
    // With fewer than two enabled languages there is nothing to choose: "en" alone adds no
    // setting, "en" and "fr" do.
    if (!features.hasFeature(ALCCommonFeatureName::SETTINGS_INTERFACE_LANGUAGE) ||
        getInterfaceLanguages().getEnabledCount() < 2) {
        return;
    }
    ALCUserPreferenceSetting& setting =
        addSetting(settings, ALCUserPreferenceSettingType::LIST, ALCCommonStringId::SETTINGS_CATEGORY_INTERFACE,
                   ALCCommonStringId::SETTINGS_INTERFACE_LANGUAGE, ALCCommonPrefs::PREF_INTERFACE_LANGUAGE);
    // The language the strings are in when the list is built; a later change of language does not
    // alter this default.
    setting.setDefaultValue(getTranslationMappings().getLanguage());
    std::vector<std::string> entries;
    std::vector<std::string> values;
    // Fills the lists directly instead of through setChoices, since the entry ids are put together
    // here and a ListChoice could only point at them. Both lists grow in the same step, which
    // keeps their indexes matched when a disabled language is skipped.
    for (const ALCWritingSystem& language : getInterfaceLanguages()) {
        if (language.isEnabled()) {
            // The code "fr" gives the entry "Language_fr" and the stored value "fr".
            entries.push_back(std::string(kLanguageStringIdPrefix) + language.getCode());
            values.push_back(language.getCode());
        }
    }
    setting.setEntries(std::move(entries));
    setting.setValues(std::move(values));
}

void ALCAppConfig::addSettingForKeepScreenOn(ALCUserPreferenceSettings& settings, const ALCFeatures& features) const {
    if (!features.hasFeature(ALCCommonFeatureName::SETTINGS_KEEP_SCREEN_ON)) {
        return;
    }
    // A checkbox has no entries or values, so its boolean default is all that remains to set.
    addSetting(settings, ALCUserPreferenceSettingType::CHECKBOX, ALCCommonStringId::SETTINGS_CATEGORY_INTERFACE,
               ALCCommonStringId::SETTINGS_KEEP_SCREEN_ON, ALCCommonPrefs::PREF_KEEP_SCREEN_ON)
        .setDefaultValue(false);
}

void ALCAppConfig::addSettingForShareUsageData(ALCUserPreferenceSettings& settings,
                                               const ALCFeatures& features) const {
    // Without an analytics provider the choice would have no effect, so it is not offered.
    if (!features.hasFeature(ALCCommonFeatureName::SETTINGS_SHARE_USAGE_DATA) || !getAnalytics().hasProviders()) {
        return;
    }
    // The box starts out as analytics is set when the list is built.
    addSetting(settings, ALCUserPreferenceSettingType::CHECKBOX, ALCCommonStringId::SETTINGS_CATEGORY_INTERFACE,
               ALCCommonStringId::SETTINGS_SHARE_USAGE_DATA, ALCCommonPrefs::PREF_SHARE_USAGE_DATA)
        .setDefaultValue(getAnalytics().isEnabled());
}
