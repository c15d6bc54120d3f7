#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The page-turn transitions.
class ALCPageTransformType {
public:
    enum Value { SLIDE, DEPTH, FLOW, SLIDE_OVER, ZOOM, FADE };

    constexpr ALCPageTransformType(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    std::string_view getText() const;
    // Exact, case-sensitive; none for an unknown text.
    static std::optional<ALCPageTransformType> fromString(std::string_view text);
    static std::vector<ALCPageTransformType> values();
    // By constant name ("SLIDE_OVER"); none for any other name.
    static std::optional<ALCPageTransformType> valueOf(std::string_view name);

private:
    Value mValue;
};
