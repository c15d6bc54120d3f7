#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ALCAppConfig;
class ALCUserPreferenceSetting;

namespace vellumry::platform {
class SettingsStore;
}

namespace vellumry::services {

// What every setting reads and writes besides itself: the reader's stored
// values, the configuration whose features and interface language the values
// govern, the interface texts and the platform's preferred languages (most
// preferred first, as language tags such as "en-US").
struct SettingTargets {
    platform::SettingsStore& store;
    ALCAppConfig& config;
    std::function<std::string(std::string_view id)> localizedString;
    std::vector<std::string> preferredLanguages;
};

// One setting the edition offers the reader. Its value lives in the settings
// store under its key (nothing is cached) and is applied at once to the
// configuration feature it governs, or to the interface language.
class Setting {
public:
    static constexpr std::string_view kKeepScreenOnKey = "keep-screen-on";
    static constexpr std::string_view kInterfaceLanguageKey = "interface-language";

    // The setting of a preference whose key is one the application knows,
    // with its stored value (or, when no text is stored, its default)
    // stored again and applied; none for any other key. The targets must
    // outlive the setting.
    static std::unique_ptr<Setting> fromPreference(const ALCUserPreferenceSetting& preference,
                                                   const SettingTargets& targets);

    // The governed feature of a known key ("" for one that governs none);
    // none for an unknown key.
    static std::optional<std::string_view> affectedFeatureOf(std::string_view key);

    const std::string& getKey() const { return mKey; }
    // Untranslated: the category's string id and "list" or "checkbox".
    const std::string& getCategory() const { return mCategory; }
    const std::string& getType() const { return mType; }
    const std::string& affectedFeature() const { return mAffectedFeature; }

    std::string getTitle() const;
    // The interface text of the category.
    std::string categoryTitle() const;
    // None when the edition gives the setting no summary.
    std::optional<std::string> getSummary() const;

    std::size_t numberOfEntries() const { return mEntries.size(); }
    // The shown text and stored value of the choice at `index` (below
    // numberOfEntries()).
    std::pair<std::string, std::string> entryAndValue(std::size_t index) const;

    // The stored text; "" when nothing, or something other than a text, is
    // stored.
    std::string currentValue() const;
    // The shown text of the first choice whose value is the stored one; ""
    // when none is.
    std::string currentEntry() const;
    // True only for the stored text "true", exactly.
    bool boolValue() const;

    // Stores the value and applies it. `isDefault` marks the edition's
    // default rather than the reader's choice.
    void setValue(std::string_view value, bool isDefault = false);
    void setBoolValue(bool value) { setValue(value ? "true" : "false"); }

private:
    Setting(const ALCUserPreferenceSetting& preference, std::string_view affectedFeature,
            const SettingTargets& targets);

    void applyInterfaceLanguage(std::string_view value, bool isDefault);
    // The interface language that stands for the platform's most preferred
    // language: the same code, else its primary subtag; none when the
    // edition offers neither.
    std::optional<std::string> systemInterfaceLanguage() const;

    const SettingTargets& mTargets;
    std::string mCategory;
    std::string mTitle;
    std::string mKey;
    std::string mType;
    std::string mAffectedFeature;
    std::optional<std::string> mSummary;
    std::vector<std::string> mEntries;
    std::vector<std::string> mValues;
};

} // namespace vellumry::services
