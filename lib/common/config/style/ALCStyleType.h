#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Whether a style formats whole paragraphs or runs of characters.
class ALCStyleType {
public:
    enum Value {
        NONE,
        PARAGRAPH_STYLE,
        CHARACTER_STYLE,
    };

    constexpr ALCStyleType(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    std::string_view getText() const;
    // Exact, case-sensitive: "paragraph" gives PARAGRAPH_STYLE, "Paragraph" none.
    static std::optional<ALCStyleType> fromString(std::string_view text);
    static std::vector<ALCStyleType> values();
    // By constant name ("PARAGRAPH_STYLE"); none for any other name.
    static std::optional<ALCStyleType> valueOf(std::string_view name);

private:
    Value mValue;
};
