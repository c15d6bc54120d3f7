#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Whether an illustration moves: not at all, or between two given rectangles.
class ALCImageMotionType {
public:
    enum Value { NONE, CUSTOM };

    constexpr ALCImageMotionType(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    std::string_view getText() const;
    // Exact, case-sensitive; none for an unknown text.
    static std::optional<ALCImageMotionType> fromString(std::string_view text);
    static std::vector<ALCImageMotionType> values();
    // By constant name ("CUSTOM"); none for any other name.
    static std::optional<ALCImageMotionType> valueOf(std::string_view name);

private:
    Value mValue;
};
