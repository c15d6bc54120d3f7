/*
 * Converts a content format to and from its name and its ordinal through a single table, so that
 * the listing, the search by name and the search by number agree.
 */
#include "scripture/library/ALSBookContentFormat.h"

#include "common/utils/TextEnumValues.h"

namespace {

// A new enumerator needs a row here, at its place in the enum, and a larger row count.
constexpr vellumry::TextTable<ALSBookContentFormat::Value, 2> kNames{{
    {ALSBookContentFormat::SFM, "SFM"},
    {ALSBookContentFormat::HTML, "HTML"},
}};
static_assert(vellumry::rowsInOrdinalOrder(kNames), "fromOrdinal indexes the rows by ordinal");

} // namespace

std::vector<ALSBookContentFormat> ALSBookContentFormat::values() {
    return vellumry::valuesOf<ALSBookContentFormat>(kNames);
}

std::optional<ALSBookContentFormat> ALSBookContentFormat::valueOf(std::string_view name) {
    return vellumry::findConstant<ALSBookContentFormat>(kNames, name);
}

std::optional<ALSBookContentFormat> ALSBookContentFormat::fromOrdinal(int ordinal) {
    return vellumry::constantAt<ALSBookContentFormat>(kNames, ordinal);
}
