/*
 * Translates download modes to and from their stored texts and their constant names, with one
 * constant table for each.
 */
#include "common/config/ALCDownloadMode.h"

#include "common/utils/TextEnumValues.h"

namespace {

// Changing a text here would leave choices already stored under the old one unknown to fromString.
constexpr vellumry::TextTable<ALCDownloadMode::Value, 3> kTexts{{
    {ALCDownloadMode::ALWAYS_PROMPT, "prompt"},
    {ALCDownloadMode::AUTOMATIC, "auto"},
    {ALCDownloadMode::AUTOMATIC_IF_WIFI, "auto-wifi"},
}};

// Names and texts are not interchangeable: valueOf finds "AUTOMATIC" but not "auto", and
// fromString the reverse.
constexpr vellumry::TextTable<ALCDownloadMode::Value, 3> kNames{{
    {ALCDownloadMode::ALWAYS_PROMPT, "ALWAYS_PROMPT"},
    {ALCDownloadMode::AUTOMATIC, "AUTOMATIC"},
    {ALCDownloadMode::AUTOMATIC_IF_WIFI, "AUTOMATIC_IF_WIFI"},
}};

} // namespace

std::string_view ALCDownloadMode::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALCDownloadMode> ALCDownloadMode::fromString(std::string_view text) {
    return vellumry::findConstant<ALCDownloadMode>(kTexts, text);
}

std::vector<ALCDownloadMode> ALCDownloadMode::values() {
    return vellumry::valuesOf<ALCDownloadMode>(kTexts);
}

std::optional<ALCDownloadMode> ALCDownloadMode::valueOf(std::string_view name) {
    return vellumry::findConstant<ALCDownloadMode>(kNames, name);
}
