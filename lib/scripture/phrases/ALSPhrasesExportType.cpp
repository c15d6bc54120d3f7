/*
 * Ties each export type to two strings, its stored text and its constant name, and looks constants
 * up by either. getText and fromString use the text table, values and valueOf the name table, so a
 * new constant needs a row in both.
 */
#include "scripture/phrases/ALSPhrasesExportType.h"

#include "common/utils/TextEnumValues.h"

namespace {

// TAB's text is "phrases", not "tab", so fromString("tab") gives none while valueOf("TAB") gives
// the constant.
constexpr vellumry::TextTable<ALSPhrasesExportType::Value, 5> kTexts{{
    {ALSPhrasesExportType::NONE, "none"},
    {ALSPhrasesExportType::DOCX, "docx"},
    {ALSPhrasesExportType::AENEAS, "aeneas"},
    {ALSPhrasesExportType::CSV, "csv"},
    {ALSPhrasesExportType::TAB, "phrases"},
}};

constexpr vellumry::TextTable<ALSPhrasesExportType::Value, 5> kNames{{
    {ALSPhrasesExportType::NONE, "NONE"},
    {ALSPhrasesExportType::DOCX, "DOCX"},
    {ALSPhrasesExportType::AENEAS, "AENEAS"},
    {ALSPhrasesExportType::CSV, "CSV"},
    {ALSPhrasesExportType::TAB, "TAB"},
}};

} // namespace

std::string_view ALSPhrasesExportType::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALSPhrasesExportType> ALSPhrasesExportType::fromString(std::string_view text) {
    return vellumry::findConstant<ALSPhrasesExportType>(kTexts, text);
}

std::vector<ALSPhrasesExportType> ALSPhrasesExportType::values() {
    return vellumry::valuesOf<ALSPhrasesExportType>(kNames);
}

std::optional<ALSPhrasesExportType> ALSPhrasesExportType::valueOf(std::string_view name) {
    return vellumry::findConstant<ALSPhrasesExportType>(kNames, name);
}
