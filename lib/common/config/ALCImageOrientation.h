#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The screen orientation an image is meant for.
class ALCImageOrientation {
public:
    enum Value { PORTRAIT, LANDSCAPE };

    constexpr ALCImageOrientation(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    std::string_view getText() const;
    // Exact, case-sensitive; none for an unknown text.
    static std::optional<ALCImageOrientation> fromString(std::string_view text);
    static std::vector<ALCImageOrientation> values();
    // By constant name ("LANDSCAPE"); none for any other name.
    static std::optional<ALCImageOrientation> valueOf(std::string_view name);

private:
    Value mValue;
};
