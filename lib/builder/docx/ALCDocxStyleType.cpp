/*
 * Translates between style kinds and their words through one table, so both directions agree; a
 * new kind needs a row here and a larger table size.
 */
#include "builder/docx/ALCDocxStyleType.h"

#include "common/utils/TextEnumValues.h"

namespace {

constexpr vellumry::TextTable<ALCDocxStyleType::Value, 3> kTexts{{
    {ALCDocxStyleType::PARAGRAPH, "paragraph"},
    {ALCDocxStyleType::CHARACTER, "character"},
    {ALCDocxStyleType::TABLE, "table"},
}};

} // namespace

std::string_view ALCDocxStyleType::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALCDocxStyleType> ALCDocxStyleType::fromString(std::string_view text) {
    return vellumry::findConstant<ALCDocxStyleType>(kTexts, text);
}
