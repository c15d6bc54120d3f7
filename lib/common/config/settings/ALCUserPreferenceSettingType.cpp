/*
 * Maps the kinds of setting to and from text through two constant tables, one for the texts and
 * one for the constant names.
 */
#include "common/config/settings/ALCUserPreferenceSettingType.h"

#include "common/utils/TextEnumValues.h"

namespace {

// Also the source of values(), so a new constant needs a row here and in kNames, with both sizes
// raised.
constexpr vellumry::TextTable<ALCUserPreferenceSettingType::Value, 2> kTexts{{
    {ALCUserPreferenceSettingType::LIST, "list"},
    {ALCUserPreferenceSettingType::CHECKBOX, "checkbox"},
}};

// Kept apart from kTexts because the spellings differ: valueOf looks for "LIST" here, while
// fromString looks for "list" there.
constexpr vellumry::TextTable<ALCUserPreferenceSettingType::Value, 2> kNames{{
    {ALCUserPreferenceSettingType::LIST, "LIST"},
    {ALCUserPreferenceSettingType::CHECKBOX, "CHECKBOX"},
}};

} // namespace

std::string_view ALCUserPreferenceSettingType::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALCUserPreferenceSettingType> ALCUserPreferenceSettingType::fromString(std::string_view text) {
    return vellumry::findConstant<ALCUserPreferenceSettingType>(kTexts, text);
}

std::vector<ALCUserPreferenceSettingType> ALCUserPreferenceSettingType::values() {
    return vellumry::valuesOf<ALCUserPreferenceSettingType>(kTexts);
}

std::optional<ALCUserPreferenceSettingType> ALCUserPreferenceSettingType::valueOf(std::string_view name) {
    return vellumry::findConstant<ALCUserPreferenceSettingType>(kNames, name);
}
