#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The two kinds of entry on the settings screen: a choice from a list and a
// checkbox.
class ALCUserPreferenceSettingType {
public:
    enum Value { LIST, CHECKBOX };

    constexpr ALCUserPreferenceSettingType(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    // "list" or "checkbox".
    std::string_view getText() const;
    // Exact, case-sensitive; none for an unknown text.
    static std::optional<ALCUserPreferenceSettingType> fromString(std::string_view text);
    static std::vector<ALCUserPreferenceSettingType> values();
    // By constant name ("CHECKBOX"); none for any other name.
    static std::optional<ALCUserPreferenceSettingType> valueOf(std::string_view name);

private:
    Value mValue;
};
