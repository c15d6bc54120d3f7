/*
 * Gives each caller type a feature text, a constant name and an ordinal, with two constant tables
 * behind the conversions in both directions.
 */
#include "scripture/config/ALSCallerType.h"

#include "common/utils/TextEnumValues.h"

namespace {

constexpr vellumry::TextTable<ALSCallerType::Value, 5> kTexts{{
    {ALSCallerType::DEFAULT, "default"},
    {ALSCallerType::ABC, "abc"},
    {ALSCallerType::CUSTOM_SYMBOL, "custom-symbol"},
    {ALSCallerType::CUSTOM_SEQUENCE, "custom-sequence"},
    {ALSCallerType::CUSTOM_IMAGE, "custom-image"},
}};

// Three methods depend on this table: values, valueOf and fromOrdinal. The feature texts play no
// part in them.
constexpr vellumry::TextTable<ALSCallerType::Value, 5> kNames{{
    {ALSCallerType::DEFAULT, "DEFAULT"},
    {ALSCallerType::ABC, "ABC"},
    {ALSCallerType::CUSTOM_SYMBOL, "CUSTOM_SYMBOL"},
    {ALSCallerType::CUSTOM_SEQUENCE, "CUSTOM_SEQUENCE"},
    {ALSCallerType::CUSTOM_IMAGE, "CUSTOM_IMAGE"},
}};
// Ordinals count from 0 in enum order, so fromOrdinal(3) yields CUSTOM_SEQUENCE only while that is
// the fourth row; a constant added to the enum belongs at the same place in kNames.
static_assert(vellumry::rowsInOrdinalOrder(kNames), "fromOrdinal indexes the rows by ordinal");

} // namespace

std::string_view ALSCallerType::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALSCallerType> ALSCallerType::fromString(std::string_view text) {
    return vellumry::findConstant<ALSCallerType>(kTexts, text);
}

std::vector<ALSCallerType> ALSCallerType::values() {
    return vellumry::valuesOf<ALSCallerType>(kNames);
}

std::optional<ALSCallerType> ALSCallerType::valueOf(std::string_view name) {
    return vellumry::findConstant<ALSCallerType>(kNames, name);
}

std::optional<ALSCallerType> ALSCallerType::fromOrdinal(int ordinal) {
    return vellumry::constantAt<ALSCallerType>(kNames, ordinal);
}
