#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/config/settings/ALCUserPreferenceSettingType.h"

// One entry of the settings screen. Category, title, summary and list
// entries are interface string ids; the key names the stored preference.
// Values are stored as texts: "true" or "false" for a checkbox, one of the
// values for a list, whose entry at the same position is what the reader
// sees.
class ALCUserPreferenceSetting {
public:
    ALCUserPreferenceSetting() = default;

    const std::string& getCategory() const { return mCategory; }
    void setCategory(std::string_view category) { mCategory = category; }
    bool hasCategory() const;

    const std::string& getTitle() const { return mTitle; }
    void setTitle(std::string_view title) { mTitle = title; }

    const std::vector<std::string>& getEntries() const { return mEntries; }
    void setEntries(std::vector<std::string> entries) { mEntries = std::move(entries); }
    bool hasEntries() const { return !mEntries.empty(); }

    const std::vector<std::string>& getValues() const { return mValues; }
    void setValues(std::vector<std::string> values) { mValues = std::move(values); }
    bool hasValues() const { return !mValues.empty(); }

    // The entry shown for the current value; "" without a value.
    std::string getEntry() const;
    // The entry at the position of the first value equal to `value`; "" when
    // no value equals it or no entry stands at that position.
    std::string getEntryForValue(std::string_view value) const;

    const std::optional<ALCUserPreferenceSettingType>& getType() const { return mType; }
    void setType(ALCUserPreferenceSettingType type) { mType = type; }

    const std::string& getSummary() const { return mSummary; }
    bool hasSummary() const;
    void setSummary(std::string_view summary) { mSummary = summary; }

    const std::string& getKey() const { return mKey; }
    void setKey(std::string_view key) { mKey = key; }
    bool hasKey() const;

    // The value used while the reader has chosen none; none until set.
    const std::optional<std::string>& getDefaultValue() const { return mDefaultValue; }
    void setDefaultValue(std::string_view value) { mDefaultValue = std::string(value); }
    // Without this a text literal would pick the boolean form.
    void setDefaultValue(const char* value) { setDefaultValue(std::string_view(value)); }
    void setDefaultValue(bool value);

    // The current value; none until someone sets one (an empty text is a value).
    const std::optional<std::string>& getValue() const { return mValue; }
    bool hasValue() const { return mValue.has_value(); }
    // True exactly for "true" in any mix of capitals.
    bool getBooleanValue() const;
    void setValue(std::string_view value) { mValue = std::string(value); }
    void setValue(const char* value) { setValue(std::string_view(value)); }
    void setValue(bool value);

private:
    std::optional<ALCUserPreferenceSettingType> mType;
    std::string mCategory;
    std::string mTitle;
    std::string mSummary;
    std::string mKey;
    std::optional<std::string> mDefaultValue;
    std::vector<std::string> mEntries;
    std::vector<std::string> mValues;
    std::optional<std::string> mValue;
};
