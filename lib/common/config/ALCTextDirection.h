#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The direction in which a language's text runs.
class ALCTextDirection {
public:
    enum Value {
        LEFT_TO_RIGHT,
        RIGHT_TO_LEFT,
    };

    constexpr ALCTextDirection(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    // "LTR" or "RTL".
    std::string_view getText() const;
    // Right to left for "RTL" in any letter case, left to right for any other
    // text (the empty text included).
    static ALCTextDirection fromString(std::string_view text);
    static std::vector<ALCTextDirection> values();
    // By constant name; none for any other name.
    static std::optional<ALCTextDirection> valueOf(std::string_view name);

private:
    Value mValue;
};
