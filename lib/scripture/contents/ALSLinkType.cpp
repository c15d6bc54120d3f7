/*
 * Ties each link type to two spellings: the lower-case word that the contents writer puts in a
 * link's type, and the constant's own name.
 */
#include "scripture/contents/ALSLinkType.h"

#include "common/utils/TextEnumValues.h"

namespace {

// Changing a word here changes what is written to contents files and what fromString accepts.
constexpr vellumry::TextTable<ALSLinkType::Value, 3> kTexts{{
    {ALSLinkType::NONE, "none"},
    {ALSLinkType::LINK_TO_SCREEN, "screen"},
    {ALSLinkType::LINK_TO_REFERENCE, "reference"},
}};

// A new constant needs a row in both tables, and the row count of 3 raised in each.
constexpr vellumry::TextTable<ALSLinkType::Value, 3> kNames{{
    {ALSLinkType::NONE, "NONE"},
    {ALSLinkType::LINK_TO_SCREEN, "LINK_TO_SCREEN"},
    {ALSLinkType::LINK_TO_REFERENCE, "LINK_TO_REFERENCE"},
}};

} // namespace

std::string_view ALSLinkType::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALSLinkType> ALSLinkType::fromString(std::string_view text) {
    return vellumry::findConstant<ALSLinkType>(kTexts, text);
}

std::vector<ALSLinkType> ALSLinkType::values() {
    return vellumry::valuesOf<ALSLinkType>(kNames);
}

std::optional<ALSLinkType> ALSLinkType::valueOf(std::string_view name) {
    return vellumry::findConstant<ALSLinkType>(kNames, name);
}
