/*
 * Translates chapter number positions between the enum, the feature texts, the constant names and
 * the ordinals, using one table for the texts and another for the rest.
 */
#include "scripture/config/ALSChapterNumberPosition.h"

#include "common/utils/TextEnumValues.h"

namespace {

// Texts and names are not interchangeable: "top" is known to fromString but not to valueOf, which
// wants "TOP_OF_PAGE".
constexpr vellumry::TextTable<ALSChapterNumberPosition::Value, 4> kTexts{{
    {ALSChapterNumberPosition::NONE, "none"},
    {ALSChapterNumberPosition::TOP_OF_PAGE, "top"},
    {ALSChapterNumberPosition::DROP_CAP, "drop-cap"},
    {ALSChapterNumberPosition::INHERIT, "inherit"},
}};

constexpr vellumry::TextTable<ALSChapterNumberPosition::Value, 4> kNames{{
    {ALSChapterNumberPosition::NONE, "NONE"},
    {ALSChapterNumberPosition::TOP_OF_PAGE, "TOP_OF_PAGE"},
    {ALSChapterNumberPosition::DROP_CAP, "DROP_CAP"},
    {ALSChapterNumberPosition::INHERIT, "INHERIT"},
}};
// INHERIT is the last constant, with ordinal 3, and so has to be the last row of kNames; a
// constant placed before it in the enum shifts its ordinal and needs its row moved likewise.
static_assert(vellumry::rowsInOrdinalOrder(kNames), "fromOrdinal indexes the rows by ordinal");

} // namespace

std::string_view ALSChapterNumberPosition::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALSChapterNumberPosition> ALSChapterNumberPosition::fromString(std::string_view text) {
    return vellumry::findConstant<ALSChapterNumberPosition>(kTexts, text);
}

std::vector<ALSChapterNumberPosition> ALSChapterNumberPosition::values() {
    return vellumry::valuesOf<ALSChapterNumberPosition>(kNames);
}

std::optional<ALSChapterNumberPosition> ALSChapterNumberPosition::valueOf(std::string_view name) {
    return vellumry::findConstant<ALSChapterNumberPosition>(kNames, name);
}

std::optional<ALSChapterNumberPosition> ALSChapterNumberPosition::fromOrdinal(int ordinal) {
    return vellumry::constantAt<ALSChapterNumberPosition>(kNames, ordinal);
}
