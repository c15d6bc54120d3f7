/*
 * Converts detection modes to and from strings, with one table for the stored texts and one for
 * the constant names. Both must list the same constants, or a mode could be found by one kind of
 * string and not by the other.
 */
#include "scripture/phrases/ALSSyncTaskDetectMode.h"

#include "common/utils/TextEnumValues.h"

namespace {

// The texts are shorter than the names: FIXED_LENGTH is stored as "fixed", so
// fromString("FIXED_LENGTH") gives none.
constexpr vellumry::TextTable<ALSSyncTaskDetectMode::Value, 3> kTexts{{
    {ALSSyncTaskDetectMode::NONE, "none"},
    {ALSSyncTaskDetectMode::FIXED_LENGTH, "fixed"},
    {ALSSyncTaskDetectMode::AUTO_DETECT, "auto"},
}};

constexpr vellumry::TextTable<ALSSyncTaskDetectMode::Value, 3> kNames{{
    {ALSSyncTaskDetectMode::NONE, "NONE"},
    {ALSSyncTaskDetectMode::FIXED_LENGTH, "FIXED_LENGTH"},
    {ALSSyncTaskDetectMode::AUTO_DETECT, "AUTO_DETECT"},
}};

} // namespace

std::string_view ALSSyncTaskDetectMode::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALSSyncTaskDetectMode> ALSSyncTaskDetectMode::fromString(std::string_view text) {
    return vellumry::findConstant<ALSSyncTaskDetectMode>(kTexts, text);
}

std::vector<ALSSyncTaskDetectMode> ALSSyncTaskDetectMode::values() {
    return vellumry::valuesOf<ALSSyncTaskDetectMode>(kNames);
}

std::optional<ALSSyncTaskDetectMode> ALSSyncTaskDetectMode::valueOf(std::string_view name) {
    return vellumry::findConstant<ALSSyncTaskDetectMode>(kNames, name);
}
