#include "scripture/writer/ALSLayoutMode.h"

#include "common/utils/TextEnumValues.h"

namespace {

constexpr vellumry::TextTable<ALSLayoutMode::Value, 3> kTexts{{
    {ALSLayoutMode::SINGLE_PANE, "single"},
    {ALSLayoutMode::TWO_PANE, "two"},
    {ALSLayoutMode::VERSE_BY_VERSE, "verse-by-verse"},
}};

constexpr vellumry::TextTable<ALSLayoutMode::Value, 3> kNames{{
    {ALSLayoutMode::SINGLE_PANE, "SINGLE_PANE"},
    {ALSLayoutMode::TWO_PANE, "TWO_PANE"},
    {ALSLayoutMode::VERSE_BY_VERSE, "VERSE_BY_VERSE"},
}};
static_assert(vellumry::rowsInOrdinalOrder(kNames), "fromOrdinal indexes the rows by ordinal");

} // namespace

std::string_view ALSLayoutMode::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALSLayoutMode> ALSLayoutMode::fromString(std::string_view text) {
    return vellumry::findConstant<ALSLayoutMode>(kTexts, text);
}

std::vector<ALSLayoutMode> ALSLayoutMode::values() {
    return vellumry::valuesOf<ALSLayoutMode>(kNames);
}

std::optional<ALSLayoutMode> ALSLayoutMode::valueOf(std::string_view name) {
    return vellumry::findConstant<ALSLayoutMode>(kNames, name);
}

std::optional<ALSLayoutMode> ALSLayoutMode::fromOrdinal(int ordinal) {
    return vellumry::constantAt<ALSLayoutMode>(kNames, ordinal);
}
