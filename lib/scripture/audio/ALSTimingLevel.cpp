/*
 * Converts timing levels to and from two spellings, each kept in its own fixed table, which the
 * methods hand to shared lookup templates.
 */
#include "scripture/audio/ALSTimingLevel.h"

#include "common/utils/TextEnumValues.h"

namespace {

constexpr vellumry::TextTable<ALSTimingLevel::Value, 4> kTexts{{
    {ALSTimingLevel::NONE, "none"},
    {ALSTimingLevel::VERSE_LEVEL, "verse"},
    {ALSTimingLevel::PHRASE_LEVEL, "phrase"},
    {ALSTimingLevel::HEADING_LEVEL, "heading"},
}};

// Both valueOf and values work from these rows, so a constant added to the enum needs a row here
// as well as in kTexts, with the row count of 4 raised in both.
constexpr vellumry::TextTable<ALSTimingLevel::Value, 4> kNames{{
    {ALSTimingLevel::NONE, "NONE"},
    {ALSTimingLevel::VERSE_LEVEL, "VERSE_LEVEL"},
    {ALSTimingLevel::PHRASE_LEVEL, "PHRASE_LEVEL"},
    {ALSTimingLevel::HEADING_LEVEL, "HEADING_LEVEL"},
}};

} // namespace

std::string_view ALSTimingLevel::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALSTimingLevel> ALSTimingLevel::fromString(std::string_view text) {
    return vellumry::findConstant<ALSTimingLevel>(kTexts, text);
}

std::vector<ALSTimingLevel> ALSTimingLevel::values() {
    return vellumry::valuesOf<ALSTimingLevel>(kNames);
}

std::optional<ALSTimingLevel> ALSTimingLevel::valueOf(std::string_view name) {
    return vellumry::findConstant<ALSTimingLevel>(kNames, name);
}
