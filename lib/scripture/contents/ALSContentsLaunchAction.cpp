#include "scripture/contents/ALSContentsLaunchAction.h"

#include "common/utils/TextEnumValues.h"

namespace {

constexpr vellumry::TextTable<ALSContentsLaunchAction::Value, 2> kTexts{{
    {ALSContentsLaunchAction::ALWAYS_SHOW_CONTENTS, "contents"},
    {ALSContentsLaunchAction::GO_TO_PREVIOUS_REFERENCE, "previous"},
}};

constexpr vellumry::TextTable<ALSContentsLaunchAction::Value, 2> kNames{{
    {ALSContentsLaunchAction::ALWAYS_SHOW_CONTENTS, "ALWAYS_SHOW_CONTENTS"},
    {ALSContentsLaunchAction::GO_TO_PREVIOUS_REFERENCE, "GO_TO_PREVIOUS_REFERENCE"},
}};

} // namespace

std::string_view ALSContentsLaunchAction::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALSContentsLaunchAction> ALSContentsLaunchAction::fromString(std::string_view text) {
    return vellumry::findConstant<ALSContentsLaunchAction>(kTexts, text);
}

std::vector<ALSContentsLaunchAction> ALSContentsLaunchAction::values() {
    return vellumry::valuesOf<ALSContentsLaunchAction>(kNames);
}

std::optional<ALSContentsLaunchAction> ALSContentsLaunchAction::valueOf(std::string_view name) {
    return vellumry::findConstant<ALSContentsLaunchAction>(kNames, name);
}
