/*
 * Converts publishing modes to and from strings through two tables, one of stored texts and one of
 * constant names. A new mode has to be entered in both.
 */
#include "common/config/ALCPublishingMode.h"

#include "common/utils/TextEnumValues.h"

namespace {

constexpr vellumry::TextTable<ALCPublishingMode::Value, 2> kTexts{{
    {ALCPublishingMode::MANUAL, "manual"},
    {ALCPublishingMode::SERVICE, "service"},
}};

constexpr vellumry::TextTable<ALCPublishingMode::Value, 2> kNames{{
    {ALCPublishingMode::MANUAL, "MANUAL"},
    {ALCPublishingMode::SERVICE, "SERVICE"},
}};

} // namespace

std::string_view ALCPublishingMode::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

// Takes "service" but not "SERVICE", which is the form valueOf takes.
std::optional<ALCPublishingMode> ALCPublishingMode::fromString(std::string_view text) {
    return vellumry::findConstant<ALCPublishingMode>(kTexts, text);
}

// Built from the text table, so a mode missing there would not be listed.
std::vector<ALCPublishingMode> ALCPublishingMode::values() {
    return vellumry::valuesOf<ALCPublishingMode>(kTexts);
}

std::optional<ALCPublishingMode> ALCPublishingMode::valueOf(std::string_view name) {
    return vellumry::findConstant<ALCPublishingMode>(kNames, name);
}
