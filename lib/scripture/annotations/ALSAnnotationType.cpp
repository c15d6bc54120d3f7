/*
 * Converts annotation types to strings and back through two constant tables. getText and
 * fromString share the table of texts, while values and valueOf share the table of constant names,
 * so a new type needs a row in both.
 */
#include "scripture/annotations/ALSAnnotationType.h"

#include "common/utils/TextEnumValues.h"

namespace {

// The texts differ from the names by case alone, and case counts: "note" is found by fromString,
// but valueOf needs "NOTE".
constexpr vellumry::TextTable<ALSAnnotationType::Value, 4> kTexts{{
    {ALSAnnotationType::NONE, "none"},
    {ALSAnnotationType::HIGHLIGHT, "highlight"},
    {ALSAnnotationType::NOTE, "note"},
    {ALSAnnotationType::BOOKMARK, "bookmark"},
}};

constexpr vellumry::TextTable<ALSAnnotationType::Value, 4> kNames{{
    {ALSAnnotationType::NONE, "NONE"},
    {ALSAnnotationType::HIGHLIGHT, "HIGHLIGHT"},
    {ALSAnnotationType::NOTE, "NOTE"},
    {ALSAnnotationType::BOOKMARK, "BOOKMARK"},
}};

} // namespace

std::string_view ALSAnnotationType::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALSAnnotationType> ALSAnnotationType::fromString(std::string_view text) {
    return vellumry::findConstant<ALSAnnotationType>(kTexts, text);
}

std::vector<ALSAnnotationType> ALSAnnotationType::values() {
    return vellumry::valuesOf<ALSAnnotationType>(kNames);
}

std::optional<ALSAnnotationType> ALSAnnotationType::valueOf(std::string_view name) {
    return vellumry::findConstant<ALSAnnotationType>(kNames, name);
}
