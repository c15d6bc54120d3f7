#include "common/config/style/ALCStyleType.h"

#include "common/utils/TextEnumValues.h"

namespace {

constexpr vellumry::TextTable<ALCStyleType::Value, 3> kTexts{{
    {ALCStyleType::NONE, "none"},
    {ALCStyleType::PARAGRAPH_STYLE, "paragraph"},
    {ALCStyleType::CHARACTER_STYLE, "character"},
}};

constexpr vellumry::TextTable<ALCStyleType::Value, 3> kNames{{
    {ALCStyleType::NONE, "NONE"},
    {ALCStyleType::PARAGRAPH_STYLE, "PARAGRAPH_STYLE"},
    {ALCStyleType::CHARACTER_STYLE, "CHARACTER_STYLE"},
}};

} // namespace

std::string_view ALCStyleType::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALCStyleType> ALCStyleType::fromString(std::string_view text) {
    return vellumry::findConstant<ALCStyleType>(kTexts, text);
}

std::vector<ALCStyleType> ALCStyleType::values() {
    return vellumry::valuesOf<ALCStyleType>(kTexts);
}

std::optional<ALCStyleType> ALCStyleType::valueOf(std::string_view name) {
    return vellumry::findConstant<ALCStyleType>(kNames, name);
}
