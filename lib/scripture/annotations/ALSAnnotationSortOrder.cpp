/*
 * Converts sort orders to strings and back through two constant tables. getText and fromString use
 * the table of texts, while values and valueOf use the table of constant names, so a new constant
 * needs a row in both.
 */
#include "scripture/annotations/ALSAnnotationSortOrder.h"

#include "common/utils/TextEnumValues.h"

namespace {

// REFERENCE has the text "book", so fromString finds it by "book" and valueOf by "REFERENCE".
// Changing a text makes choices already stored under the old one unreadable.
constexpr vellumry::TextTable<ALSAnnotationSortOrder::Value, 4> kTexts{{
    {ALSAnnotationSortOrder::NONE, "none"},
    {ALSAnnotationSortOrder::REFERENCE, "book"},
    {ALSAnnotationSortOrder::DATE_MODIFIED, "date-modified"},
    {ALSAnnotationSortOrder::COLOR, "color"},
}};

constexpr vellumry::TextTable<ALSAnnotationSortOrder::Value, 4> kNames{{
    {ALSAnnotationSortOrder::NONE, "NONE"},
    {ALSAnnotationSortOrder::REFERENCE, "REFERENCE"},
    {ALSAnnotationSortOrder::DATE_MODIFIED, "DATE_MODIFIED"},
    {ALSAnnotationSortOrder::COLOR, "COLOR"},
}};

} // namespace

std::string_view ALSAnnotationSortOrder::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALSAnnotationSortOrder> ALSAnnotationSortOrder::fromString(std::string_view text) {
    return vellumry::findConstant<ALSAnnotationSortOrder>(kTexts, text);
}

std::vector<ALSAnnotationSortOrder> ALSAnnotationSortOrder::values() {
    return vellumry::valuesOf<ALSAnnotationSortOrder>(kNames);
}

std::optional<ALSAnnotationSortOrder> ALSAnnotationSortOrder::valueOf(std::string_view name) {
    return vellumry::findConstant<ALSAnnotationSortOrder>(kNames, name);
}
