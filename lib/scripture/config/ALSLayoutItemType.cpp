/*
 * Two tables over the same constants keep apart the lower-case text, used by getText and
 * fromString, and the constant name, used by valueOf; the listing and the ordinal lookup read the
 * name table.
 */
#include "scripture/config/ALSLayoutItemType.h"

#include "common/utils/TextEnumValues.h"

namespace {

constexpr vellumry::TextTable<ALSLayoutItemType::Value, 2> kTexts{{
    {ALSLayoutItemType::MAIN, "main"},
    {ALSLayoutItemType::NOTES, "notes"},
}};

constexpr vellumry::TextTable<ALSLayoutItemType::Value, 2> kNames{{
    {ALSLayoutItemType::MAIN, "MAIN"},
    {ALSLayoutItemType::NOTES, "NOTES"},
}};
// Ordinal 1 must reach NOTES in row 1; a reordered row fails the build instead of answering the
// wrong type.
static_assert(vellumry::rowsInOrdinalOrder(kNames), "fromOrdinal indexes the rows by ordinal");

} // namespace

std::string_view ALSLayoutItemType::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

// "notes" gives NOTES here while "NOTES" gives none; valueOf does the reverse.
std::optional<ALSLayoutItemType> ALSLayoutItemType::fromString(std::string_view text) {
    return vellumry::findConstant<ALSLayoutItemType>(kTexts, text);
}

std::vector<ALSLayoutItemType> ALSLayoutItemType::values() {
    return vellumry::valuesOf<ALSLayoutItemType>(kNames);
}

std::optional<ALSLayoutItemType> ALSLayoutItemType::valueOf(std::string_view name) {
    return vellumry::findConstant<ALSLayoutItemType>(kNames, name);
}

std::optional<ALSLayoutItemType> ALSLayoutItemType::fromOrdinal(int ordinal) {
    return vellumry::constantAt<ALSLayoutItemType>(kNames, ordinal);
}
