#pragma once

#include <optional>
#include <string_view>
#include <vector>

// How the reader moves between contents screens: back up the screen stack,
// or through a menu. Kept and written back; nothing else acts on it.
class ALSContentsNavigationType {
public:
    enum Value {
        UP_NAVIGATION,
        MENU_NAVIGATION,
    };

    constexpr ALSContentsNavigationType(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }
    constexpr int ordinal() const { return static_cast<int>(mValue); }

    std::string_view getText() const;
    // Exact, case-sensitive; none for any other text.
    static std::optional<ALSContentsNavigationType> fromString(std::string_view text);
    static std::vector<ALSContentsNavigationType> values();
    // By constant name; none for any other name.
    static std::optional<ALSContentsNavigationType> valueOf(std::string_view name);

private:
    Value mValue;
};
