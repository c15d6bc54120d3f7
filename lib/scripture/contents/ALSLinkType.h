#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Where a contents tile leads: nowhere, to another screen of the menu, or to
// a Scripture reference.
class ALSLinkType {
public:
    enum Value {
        NONE,
        LINK_TO_SCREEN,
        LINK_TO_REFERENCE,
    };

    constexpr ALSLinkType(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }
    constexpr int ordinal() const { return static_cast<int>(mValue); }

    std::string_view getText() const;
    // Exact, case-sensitive; none for any other text.
    static std::optional<ALSLinkType> fromString(std::string_view text);
    static std::vector<ALSLinkType> values();
    // By constant name; none for any other name.
    static std::optional<ALSLinkType> valueOf(std::string_view name);

private:
    Value mValue;
};
