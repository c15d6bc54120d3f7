/*
 * Maps export targets to their names and back through one table, which also supplies the list of
 * values.
 */
#include "common/writer/ALCExportType.h"

#include "common/utils/TextEnumValues.h"

namespace {

// A new enumerator needs its own row here and a larger count.
constexpr vellumry::TextTable<ALCExportType::Value, 3> kNames{{
    {ALCExportType::APP, "APP"},
    {ALCExportType::EPUB, "EPUB"},
    {ALCExportType::HTML, "HTML"},
}};

} // namespace

std::string_view ALCExportType::getText() const {
    return vellumry::textOf(kNames, mValue);
}

std::vector<ALCExportType> ALCExportType::values() {
    return vellumry::valuesOf<ALCExportType>(kNames);
}

std::optional<ALCExportType> ALCExportType::valueOf(std::string_view name) {
    return vellumry::findConstant<ALCExportType>(kNames, name);
}
