#pragma once

#include <optional>
#include <string_view>
#include <vector>

// How the annotation list is ordered; the reader's choice is stored by its text.
class ALSAnnotationSortOrder {
public:
    enum Value {
        NONE,
        REFERENCE, // by book, chapter and verse
        DATE_MODIFIED,
        COLOR,
    };

    constexpr ALSAnnotationSortOrder(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    std::string_view getText() const;
    // Exact, case-sensitive; none for any other text.
    static std::optional<ALSAnnotationSortOrder> fromString(std::string_view text);
    static std::vector<ALSAnnotationSortOrder> values();
    // By constant name; none for any other name.
    static std::optional<ALSAnnotationSortOrder> valueOf(std::string_view name);

private:
    Value mValue;
};
