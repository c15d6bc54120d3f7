#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The reading layout: one pane, two panes side by side, or the verses of
// several book collections interleaved.
class ALSLayoutMode {
public:
    enum Value {
        SINGLE_PANE,
        TWO_PANE,
        VERSE_BY_VERSE,
    };

    constexpr ALSLayoutMode(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }
    constexpr int ordinal() const { return static_cast<int>(mValue); }

    std::string_view getText() const;
    // Exact, case-sensitive; none for any other text.
    static std::optional<ALSLayoutMode> fromString(std::string_view text);
    static std::vector<ALSLayoutMode> values();
    // By constant name; none for any other name.
    static std::optional<ALSLayoutMode> valueOf(std::string_view name);
    // None outside 0 to 2.
    static std::optional<ALSLayoutMode> fromOrdinal(int ordinal);

private:
    Value mValue;
};
