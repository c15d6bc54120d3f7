#include "scripture/contents/ALSContentsNavigationType.h"

#include "common/utils/TextEnumValues.h"

namespace {

constexpr vellumry::TextTable<ALSContentsNavigationType::Value, 2> kTexts{{
    {ALSContentsNavigationType::UP_NAVIGATION, "up"},
    {ALSContentsNavigationType::MENU_NAVIGATION, "menu"},
}};

constexpr vellumry::TextTable<ALSContentsNavigationType::Value, 2> kNames{{
    {ALSContentsNavigationType::UP_NAVIGATION, "UP_NAVIGATION"},
    {ALSContentsNavigationType::MENU_NAVIGATION, "MENU_NAVIGATION"},
}};

} // namespace

std::string_view ALSContentsNavigationType::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALSContentsNavigationType> ALSContentsNavigationType::fromString(std::string_view text) {
    return vellumry::findConstant<ALSContentsNavigationType>(kTexts, text);
}

std::vector<ALSContentsNavigationType> ALSContentsNavigationType::values() {
    return vellumry::valuesOf<ALSContentsNavigationType>(kNames);
}

std::optional<ALSContentsNavigationType> ALSContentsNavigationType::valueOf(std::string_view name) {
    return vellumry::findConstant<ALSContentsNavigationType>(kNames, name);
}
