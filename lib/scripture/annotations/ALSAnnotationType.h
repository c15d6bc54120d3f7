#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The kind of an annotation.
class ALSAnnotationType {
public:
    enum Value {
        NONE,
        HIGHLIGHT,
        NOTE,
        BOOKMARK,
    };

    constexpr ALSAnnotationType(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    std::string_view getText() const;
    // Exact, case-sensitive; none for any other text.
    static std::optional<ALSAnnotationType> fromString(std::string_view text);
    static std::vector<ALSAnnotationType> values();
    // By constant name; none for any other name.
    static std::optional<ALSAnnotationType> valueOf(std::string_view name);

private:
    Value mValue;
};
