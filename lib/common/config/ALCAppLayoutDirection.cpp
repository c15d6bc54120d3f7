#include "common/config/ALCAppLayoutDirection.h"

#include "common/utils/TextEnumValues.h"

namespace {

constexpr vellumry::TextTable<ALCAppLayoutDirection::Value, 4> kTexts{{
    {ALCAppLayoutDirection::LEFT_TO_RIGHT, "ltr"},
    {ALCAppLayoutDirection::RIGHT_TO_LEFT, "rtl"},
    {ALCAppLayoutDirection::FROM_INTERFACE_LANGUAGE, "interface-language"},
    {ALCAppLayoutDirection::FROM_TEXT, "text"},
}};

constexpr vellumry::TextTable<ALCAppLayoutDirection::Value, 4> kNames{{
    {ALCAppLayoutDirection::LEFT_TO_RIGHT, "LEFT_TO_RIGHT"},
    {ALCAppLayoutDirection::RIGHT_TO_LEFT, "RIGHT_TO_LEFT"},
    {ALCAppLayoutDirection::FROM_INTERFACE_LANGUAGE, "FROM_INTERFACE_LANGUAGE"},
    {ALCAppLayoutDirection::FROM_TEXT, "FROM_TEXT"},
}};

} // namespace

std::string_view ALCAppLayoutDirection::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALCAppLayoutDirection> ALCAppLayoutDirection::fromString(std::string_view text) {
    return vellumry::findConstant<ALCAppLayoutDirection>(kTexts, text);
}

std::vector<ALCAppLayoutDirection> ALCAppLayoutDirection::values() {
    return vellumry::valuesOf<ALCAppLayoutDirection>(kTexts);
}

std::optional<ALCAppLayoutDirection> ALCAppLayoutDirection::valueOf(std::string_view name) {
    return vellumry::findConstant<ALCAppLayoutDirection>(kNames, name);
}
