#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Which way the app's screens run: fixed, or taken from the interface
// language or from the text being read. Stored by its text.
class ALCAppLayoutDirection {
public:
    enum Value { LEFT_TO_RIGHT, RIGHT_TO_LEFT, FROM_INTERFACE_LANGUAGE, FROM_TEXT };

    constexpr ALCAppLayoutDirection(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    std::string_view getText() const;
    // Exact, case-sensitive ("RTL" is none); none for an unknown text.
    static std::optional<ALCAppLayoutDirection> fromString(std::string_view text);
    static std::vector<ALCAppLayoutDirection> values();
    // By constant name ("FROM_TEXT"); none for any other name.
    static std::optional<ALCAppLayoutDirection> valueOf(std::string_view name);

private:
    Value mValue;
};
