#pragma once

#include <optional>
#include <string_view>

// The kind of a word-processor style. The numbering style kind has no
// constant: it reads as no type.
class ALCDocxStyleType {
public:
    enum Value { PARAGRAPH, CHARACTER, TABLE };

    constexpr ALCDocxStyleType(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    std::string_view getText() const;
    // Exact, case-sensitive; none for any other text.
    static std::optional<ALCDocxStyleType> fromString(std::string_view text);

private:
    Value mValue;
};
