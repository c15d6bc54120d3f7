#include "scripture/parser/sfm/ALSSfmMarkerType.h"

#include "common/utils/TextEnumValues.h"

namespace {

// The text form of each constant is its name.
constexpr vellumry::TextTable<ALSSfmMarkerType::Value, 28> kNames{{
    {ALSSfmMarkerType::BLANK_LINE, "BLANK_LINE"},
    {ALSSfmMarkerType::BOOK_HEADER, "BOOK_HEADER"},
    {ALSSfmMarkerType::CHAPTER_NUMBER, "CHAPTER_NUMBER"},
    {ALSSfmMarkerType::CHAPTER_CHARACTER, "CHAPTER_CHARACTER"},
    {ALSSfmMarkerType::CHARACTER_STYLING, "CHARACTER_STYLING"},
    {ALSSfmMarkerType::COMMENT, "COMMENT"},
    {ALSSfmMarkerType::CROSS_REF, "CROSS_REF"},
    {ALSSfmMarkerType::ENDING, "ENDING"},
    {ALSSfmMarkerType::FOOTNOTE, "FOOTNOTE"},
    {ALSSfmMarkerType::GLOSSARY, "GLOSSARY"},
    {ALSSfmMarkerType::ID, "ID"},
    {ALSSfmMarkerType::ILLUSTRATION, "ILLUSTRATION"},
    {ALSSfmMarkerType::INLINE, "INLINE"},
    {ALSSfmMarkerType::INTRODUCTION, "INTRODUCTION"},
    {ALSSfmMarkerType::INVISIBLE, "INVISIBLE"},
    {ALSSfmMarkerType::LIST, "LIST"},
    {ALSSfmMarkerType::LIST_ITEM, "LIST_ITEM"},
    {ALSSfmMarkerType::MAJOR_TITLE, "MAJOR_TITLE"},
    {ALSSfmMarkerType::PARAGRAPH, "PARAGRAPH"},
    {ALSSfmMarkerType::POETRY, "POETRY"},
    {ALSSfmMarkerType::REFERENCE, "REFERENCE"},
    {ALSSfmMarkerType::SPECIAL_TEXT, "SPECIAL_TEXT"},
    {ALSSfmMarkerType::SECTION_HEADING, "SECTION_HEADING"},
    {ALSSfmMarkerType::TABLE, "TABLE"},
    {ALSSfmMarkerType::VERSE_NUMBER, "VERSE_NUMBER"},
    {ALSSfmMarkerType::HORIZONTAL_LINE, "HORIZONTAL_LINE"},
    {ALSSfmMarkerType::STORY, "STORY"},
    {ALSSfmMarkerType::VIDEO, "VIDEO"},
}};
static_assert(vellumry::rowsInOrdinalOrder(kNames), "fromOrdinal indexes the rows by ordinal");

} // namespace

std::string_view ALSSfmMarkerType::getText() const {
    return vellumry::textOf(kNames, mValue);
}

std::optional<ALSSfmMarkerType> ALSSfmMarkerType::fromString(std::string_view text) {
    return vellumry::findConstant<ALSSfmMarkerType>(kNames, text);
}

std::vector<ALSSfmMarkerType> ALSSfmMarkerType::values() {
    return vellumry::valuesOf<ALSSfmMarkerType>(kNames);
}

std::optional<ALSSfmMarkerType> ALSSfmMarkerType::valueOf(std::string_view name) {
    return vellumry::findConstant<ALSSfmMarkerType>(kNames, name);
}

std::optional<ALSSfmMarkerType> ALSSfmMarkerType::fromOrdinal(int ordinal) {
    return vellumry::constantAt<ALSSfmMarkerType>(kNames, ordinal);
}
