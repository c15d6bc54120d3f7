#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Where a piece of the page border goes: four edges and four corners.
class ALCBorderPosition {
public:
    enum Value { TOP, LEFT, RIGHT, BOTTOM, TOP_LEFT, BOTTOM_LEFT, TOP_RIGHT, BOTTOM_RIGHT };

    constexpr ALCBorderPosition(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    std::string_view getText() const;
    // Exact, case-sensitive; none for an unknown text. The top right corner
    // is stored as "top_right", so "top-right" is unknown.
    static std::optional<ALCBorderPosition> fromString(std::string_view text);
    static std::vector<ALCBorderPosition> values();
    // By constant name ("TOP_RIGHT"); none for any other name.
    static std::optional<ALCBorderPosition> valueOf(std::string_view name);

private:
    Value mValue;
};
