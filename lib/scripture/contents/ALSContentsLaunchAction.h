#pragma once

#include <optional>
#include <string_view>
#include <vector>

// What the app shows when it starts: the contents menu every time, or the
// place the reader left.
class ALSContentsLaunchAction {
public:
    enum Value {
        ALWAYS_SHOW_CONTENTS,
        GO_TO_PREVIOUS_REFERENCE,
    };

    constexpr ALSContentsLaunchAction(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }
    constexpr int ordinal() const { return static_cast<int>(mValue); }

    std::string_view getText() const;
    // Exact, case-sensitive; none for any other text.
    static std::optional<ALSContentsLaunchAction> fromString(std::string_view text);
    static std::vector<ALSContentsLaunchAction> values();
    // By constant name; none for any other name.
    static std::optional<ALSContentsLaunchAction> valueOf(std::string_view name);

private:
    Value mValue;
};
