/*
 * Translates the background sound modes to and from two spellings by table lookup: the short text
 * and the constant's own name.
 */
#include "scripture/audio/ALSBackgroundAudioMode.h"

#include "common/utils/TextEnumValues.h"

namespace {

// A new mode needs a row here and in kNames, with both sizes raised.
constexpr vellumry::TextTable<ALSBackgroundAudioMode::Value, 3> kTexts{{
    {ALSBackgroundAudioMode::NONE, "none"},
    {ALSBackgroundAudioMode::CONTINUE_FROM_PREVIOUS, "continue"},
    {ALSBackgroundAudioMode::PLAY_FILE, "play"},
}};

constexpr vellumry::TextTable<ALSBackgroundAudioMode::Value, 3> kNames{{
    {ALSBackgroundAudioMode::NONE, "NONE"},
    {ALSBackgroundAudioMode::CONTINUE_FROM_PREVIOUS, "CONTINUE_FROM_PREVIOUS"},
    {ALSBackgroundAudioMode::PLAY_FILE, "PLAY_FILE"},
}};

} // namespace

std::string_view ALSBackgroundAudioMode::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALSBackgroundAudioMode> ALSBackgroundAudioMode::fromString(std::string_view text) {
    // "continue" is found here but "CONTINUE_FROM_PREVIOUS" is not; valueOf takes the latter, as
    // it searches the other table.
    return vellumry::findConstant<ALSBackgroundAudioMode>(kTexts, text);
}

std::vector<ALSBackgroundAudioMode> ALSBackgroundAudioMode::values() {
    return vellumry::valuesOf<ALSBackgroundAudioMode>(kNames);
}

std::optional<ALSBackgroundAudioMode> ALSBackgroundAudioMode::valueOf(std::string_view name) {
    return vellumry::findConstant<ALSBackgroundAudioMode>(kNames, name);
}
