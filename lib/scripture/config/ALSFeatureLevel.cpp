/*
 * One table of constant names serves the listing, the lookup by name and the lookup by ordinal of
 * the three levels.
 */
#include "scripture/config/ALSFeatureLevel.h"

#include "common/utils/TextEnumValues.h"

namespace {

constexpr vellumry::TextTable<ALSFeatureLevel::Value, 3> kNames{{
    {ALSFeatureLevel::APP_LEVEL, "APP_LEVEL"},
    {ALSFeatureLevel::BOOK_COLLECTION_LEVEL, "BOOK_COLLECTION_LEVEL"},
    {ALSFeatureLevel::BOOK_LEVEL, "BOOK_LEVEL"},
}};
// Ordinal 1 must find BOOK_COLLECTION_LEVEL in row 1, so a row out of enumeration order stops the
// build here.
static_assert(vellumry::rowsInOrdinalOrder(kNames), "fromOrdinal indexes the rows by ordinal");

} // namespace

std::vector<ALSFeatureLevel> ALSFeatureLevel::values() {
    return vellumry::valuesOf<ALSFeatureLevel>(kNames);
}

std::optional<ALSFeatureLevel> ALSFeatureLevel::valueOf(std::string_view name) {
    return vellumry::findConstant<ALSFeatureLevel>(kNames, name);
}

std::optional<ALSFeatureLevel> ALSFeatureLevel::fromOrdinal(int ordinal) {
    return vellumry::constantAt<ALSFeatureLevel>(kNames, ordinal);
}
