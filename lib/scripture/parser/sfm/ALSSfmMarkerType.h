#pragma once

#include <optional>
#include <string_view>
#include <vector>

// A role that an SFM marker plays; a marker has a set of them. The text
// form of each role is its constant name.
class ALSSfmMarkerType {
public:
    enum Value {
        BLANK_LINE,
        BOOK_HEADER,
        CHAPTER_NUMBER,
        CHAPTER_CHARACTER,
        CHARACTER_STYLING,
        COMMENT,
        CROSS_REF,
        ENDING,
        FOOTNOTE,
        GLOSSARY,
        ID,
        ILLUSTRATION,
        INLINE,
        INTRODUCTION,
        INVISIBLE,
        LIST,
        LIST_ITEM,
        MAJOR_TITLE,
        PARAGRAPH,
        POETRY,
        REFERENCE,
        SPECIAL_TEXT,
        SECTION_HEADING,
        TABLE,
        VERSE_NUMBER,
        HORIZONTAL_LINE,
        STORY,
        VIDEO,
    };

    constexpr ALSSfmMarkerType(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }
    constexpr int ordinal() const { return static_cast<int>(mValue); }

    std::string_view getText() const;
    // Exact, case-sensitive; none for any other text.
    static std::optional<ALSSfmMarkerType> fromString(std::string_view text);
    static std::vector<ALSSfmMarkerType> values();
    // By constant name; none for any other name.
    static std::optional<ALSSfmMarkerType> valueOf(std::string_view name);
    // None outside 0 to 27.
    static std::optional<ALSSfmMarkerType> fromOrdinal(int ordinal);

private:
    Value mValue;
};
