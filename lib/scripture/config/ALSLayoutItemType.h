#pragma once

#include <optional>
#include <string_view>
#include <vector>

// What one pane of a layout shows: Scripture text or notes.
class ALSLayoutItemType {
public:
    enum Value {
        MAIN,
        NOTES,
    };

    constexpr ALSLayoutItemType(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }
    constexpr int ordinal() const { return static_cast<int>(mValue); }

    std::string_view getText() const;
    // Exact, case-sensitive; none for any other text.
    static std::optional<ALSLayoutItemType> fromString(std::string_view text);
    static std::vector<ALSLayoutItemType> values();
    // By constant name; none for any other name.
    static std::optional<ALSLayoutItemType> valueOf(std::string_view name);
    // None outside 0 to 1.
    static std::optional<ALSLayoutItemType> fromOrdinal(int ordinal);

private:
    Value mValue;
};
