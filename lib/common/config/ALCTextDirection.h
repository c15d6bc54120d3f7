#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The direction in which a language's text runs.
class ALCTextDirection {
public:
    enum Value { LEFT_TO_RIGHT, RIGHT_TO_LEFT };

    constexpr ALCTextDirection(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    // "LTR" or "RTL".
    std::string_view getText() const;
    // Never fails: "RTL" in any mix of capitals gives right-to-left, every
    // other text (the empty one too) left-to-right.
    static ALCTextDirection fromString(std::string_view text);
    static std::vector<ALCTextDirection> values();
    // By constant name ("RIGHT_TO_LEFT"); none for any other name.
    static std::optional<ALCTextDirection> valueOf(std::string_view name);

private:
    Value mValue;
};
