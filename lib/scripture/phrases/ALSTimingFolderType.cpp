/*
 * Converts timing folder types to and from strings, by stored text or by constant name, each from
 * its own table.
 */
#include "scripture/phrases/ALSTimingFolderType.h"

#include "common/utils/TextEnumValues.h"

namespace {

// APP_DATA is stored with a hyphen, as "app-data", but named with an underscore, so lower-casing
// the name does not give the text.
constexpr vellumry::TextTable<ALSTimingFolderType::Value, 2> kTexts{{
    {ALSTimingFolderType::APP_DATA, "app-data"},
    {ALSTimingFolderType::OTHER, "other"},
}};

constexpr vellumry::TextTable<ALSTimingFolderType::Value, 2> kNames{{
    {ALSTimingFolderType::APP_DATA, "APP_DATA"},
    {ALSTimingFolderType::OTHER, "OTHER"},
}};

} // namespace

std::string_view ALSTimingFolderType::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALSTimingFolderType> ALSTimingFolderType::fromString(std::string_view text) {
    return vellumry::findConstant<ALSTimingFolderType>(kTexts, text);
}

std::vector<ALSTimingFolderType> ALSTimingFolderType::values() {
    return vellumry::valuesOf<ALSTimingFolderType>(kNames);
}

std::optional<ALSTimingFolderType> ALSTimingFolderType::valueOf(std::string_view name) {
    return vellumry::findConstant<ALSTimingFolderType>(kNames, name);
}
