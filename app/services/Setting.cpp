/*
 * Turns the edition's preferences into settings and carries each value to where it takes effect.
 * Building a setting looks its key up in a fixed table, picks the stored text or the default and
 * passes it through setValue, the same path a later choice takes. That path writes the store first
 * and then either a configuration feature or the interface language. Reading goes back to the
 * store, so the settings share their state through the targets they refer to and hold no value
 * themselves.
 */
#include "app/services/Setting.h"

#include "app/platform/SettingsStore.h"
#include "common/ALCAppConfig.h"
#include "common/config/ALCCommonFeatureName.h"
#include "common/config/ALCFeatures.h"
#include "common/config/ALCInterfaceLanguages.h"
#include "common/config/ALCTranslationMappings.h"
#include "common/config/settings/ALCUserPreferenceSetting.h"
#include "common/utils/ALCStringUtils.h"

#include <algorithm>
#include <array>

namespace vellumry::services {

namespace {

// Both views point at string literals, so the feature name handed out by the lookup stays valid
// for the whole run.
struct GovernedFeature {
    std::string_view key;
    std::string_view feature;
};

// The keys the application knows and the configuration feature each value
// is written into; "" where the value governs no feature.
constexpr std::array<GovernedFeature, 12> kGovernedFeatures{{
    {"verse-numbers", "show-verse-numbers"},
    {"verse-layout", "verse-layout"},
    {"show-border", "show-border"},
    {"red-letters", "show-red-letters"},
    {"audio-highlight-phrase", "audio-highlight-phrase"},
    {"audio-speed", "audio-speed"},
    {"audio-auto-download", "audio-download-mode"},
    {"book-selection", "book-select"},
    {"verse-selection", "show-verse-selector"},
    {Setting::kKeepScreenOnKey, ""},
    {Setting::kInterfaceLanguageKey, ""},
    {"app-layout-direction", "app-layout-direction"},
}};

// "en" of "en-US" or "en_US"; the whole tag when it has no subtags.
std::string_view primaryLanguageSubtag(std::string_view tag) {
    return tag.substr(0, tag.find_first_of("-_"));
}

} // namespace

// An empty feature and no feature differ: "keep-screen-on" gives "" and becomes a setting, while
// an unlisted key gives none and makes fromPreference drop the preference.
std::optional<std::string_view> Setting::affectedFeatureOf(std::string_view key) {
    const auto found = std::find_if(kGovernedFeatures.begin(), kGovernedFeatures.end(),
                                    [key](const GovernedFeature& governed) { return governed.key == key; });
    if (found == kGovernedFeatures.end()) {
        return std::nullopt;
    }
    return found->feature;
}

std::unique_ptr<Setting> Setting::fromPreference(const ALCUserPreferenceSetting& preference,
                                                 const SettingTargets& targets) {
    const std::optional<std::string_view> feature = affectedFeatureOf(preference.getKey());
    if (!feature) {
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not reach it.
    std::unique_ptr<Setting> setting(new Setting(preference, *feature, targets));
    // A stored text is the reader's value; anything else gives way to the
    // edition's default.
    if (std::optional<std::string> stored = targets.store.text(setting->mKey)) {
        // Writing the stored text back changes nothing for the reader, but setValue is what
        // carries it into the configuration.
        setting->setValue(*stored, false);
    } else {
        setting->setValue(preference.getDefaultValue().value_or(""), true);
    }
    return setting;
}

// The targets are kept by reference and the preference's texts are copied, so only the targets
// have to stay alive. Title, summary and entries are kept untranslated and looked up at each call,
// so they follow a change of interface language.
Setting::Setting(const ALCUserPreferenceSetting& preference, std::string_view affectedFeature,
                 const SettingTargets& targets)
    : mTargets(targets), mCategory(preference.getCategory()), mTitle(preference.getTitle()), mKey(preference.getKey()),
      mAffectedFeature(affectedFeature), mEntries(preference.getEntries()), mValues(preference.getValues()) {
    if (preference.getType()) {
        mType = preference.getType()->getText();
    }
    if (preference.hasSummary()) {
        mSummary = preference.getSummary();
    }
}

std::string Setting::getTitle() const {
    return mTargets.localizedString(mTitle);
}

std::string Setting::categoryTitle() const {
    return mTargets.localizedString(mCategory);
}

std::optional<std::string> Setting::getSummary() const {
    if (!mSummary) {
        return std::nullopt;
    }
    return mTargets.localizedString(*mSummary);
}

std::pair<std::string, std::string> Setting::entryAndValue(std::size_t index) const {
    // Entries and values are parallel lists; at() throws when the index is past the end of either.
    return {mTargets.localizedString(mEntries.at(index)), mValues.at(index)};
}

std::string Setting::currentValue() const {
    return mTargets.store.text(mKey).value_or("");
}

std::string Setting::currentEntry() const {
    const std::string value = currentValue();
    const auto found = std::find(mValues.begin(), mValues.end(), value);
    const auto index = static_cast<std::size_t>(found - mValues.begin());
    // The value list may be longer than the entry list: a match at index 2 with only two entries
    // has no text to show and gives "".
    if (found == mValues.end() || index >= mEntries.size()) {
        return "";
    }
    return mTargets.localizedString(mEntries[index]);
}

bool Setting::boolValue() const {
    return currentValue() == "true";
}

// The store is written before the value is applied, because applying a default interface language
// may replace the stored text with the matched code; the other order would overwrite that code.
void Setting::setValue(std::string_view value, bool isDefault) {
    if (isDefault) {
        mTargets.store.setProgramValue(mKey, std::string(value));
    } else {
        mTargets.store.setText(mKey, std::string(value));
    }
    if (mKey == kInterfaceLanguageKey) {
        applyInterfaceLanguage(value, isDefault);
        return;
    }
    // A key with no feature, such as "keep-screen-on", is only stored here;
    // Scripture::applyKeepScreenOn reads it back later.
    if (!mAffectedFeature.empty()) {
        mTargets.config.getFeatures().setValue(mAffectedFeature, value);
    }
}

// A nonblank choice of the reader is set directly if the edition has the interface language
// feature. A default, a blank value or a missing feature falls through to the platform's language,
// and if the edition does not use that either, the current language stays as it is.
void Setting::applyInterfaceLanguage(std::string_view value, bool isDefault) {
    ALCAppConfig& config = mTargets.config;
    if (config.hasFeature(ALCCommonFeatureName::SETTINGS_INTERFACE_LANGUAGE) && !isDefault &&
        ALCStringUtils::isNotBlank(value)) {
        config.getTranslationMappings().setLanguage(value);
        return;
    }
    if (!config.getInterfaceLanguages().isUseSystemLanguageAsDefault()) {
        return;
    }
    if (const std::optional<std::string> language = systemInterfaceLanguage()) {
        config.getTranslationMappings().setLanguage(*language);
        // The matched code rather than the platform's tag, so that the next
        // start, which takes the stored text as the reader's choice, sets a
        // language the edition has.
        mTargets.store.setProgramValue(mKey, *language);
    }
}

std::optional<std::string> Setting::systemInterfaceLanguage() const {
    if (mTargets.preferredLanguages.empty()) {
        return std::nullopt;
    }
    // Only the first preferred language counts; when the edition lacks it, the second is not
    // tried.
    const std::string_view preferred = mTargets.preferredLanguages.front();
    const ALCInterfaceLanguages& languages = mTargets.config.getInterfaceLanguages();
    // The full tag goes first so that a regional variant wins: "en-US" tries "en-US", then "en".
    // Middle forms are skipped, so "zh-Hant-TW" tries itself and then "zh", not "zh-Hant".
    for (const std::string_view code : {preferred, primaryLanguageSubtag(preferred)}) {
        if (!code.empty() && languages.hasWritingSystem(code)) {
            return std::string(code);
        }
    }
    return std::nullopt;
}

} // namespace vellumry::services
