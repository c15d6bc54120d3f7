/*
 * Maps the seek bar styles to their feature texts, constant names and ordinals by passing two
 * constant tables to shared lookup templates.
 */
#include "scripture/config/ALSAudioSeekBarStyle.h"

#include "common/utils/TextEnumValues.h"

namespace {

// The compile-time order check below covers kNames alone, so a change to the enum has to be
// carried into these rows by hand.
constexpr vellumry::TextTable<ALSAudioSeekBarStyle::Value, 3> kTexts{{
    {ALSAudioSeekBarStyle::NEVER, "never"},
    {ALSAudioSeekBarStyle::SHOW_ALWAYS, "always"},
    {ALSAudioSeekBarStyle::SHOW_IF_NO_TIMING_INFO, "if-no-timing-info"},
}};

constexpr vellumry::TextTable<ALSAudioSeekBarStyle::Value, 3> kNames{{
    {ALSAudioSeekBarStyle::NEVER, "NEVER"},
    {ALSAudioSeekBarStyle::SHOW_ALWAYS, "SHOW_ALWAYS"},
    {ALSAudioSeekBarStyle::SHOW_IF_NO_TIMING_INFO, "SHOW_IF_NO_TIMING_INFO"},
}};
// Ordinal 0 must find NEVER, 1 SHOW_ALWAYS and 2 SHOW_IF_NO_TIMING_INFO; swapping two rows of
// kNames stops the build here.
static_assert(vellumry::rowsInOrdinalOrder(kNames), "fromOrdinal indexes the rows by ordinal");

} // namespace

std::string_view ALSAudioSeekBarStyle::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALSAudioSeekBarStyle> ALSAudioSeekBarStyle::fromString(std::string_view text) {
    return vellumry::findConstant<ALSAudioSeekBarStyle>(kTexts, text);
}

std::vector<ALSAudioSeekBarStyle> ALSAudioSeekBarStyle::values() {
    return vellumry::valuesOf<ALSAudioSeekBarStyle>(kNames);
}

std::optional<ALSAudioSeekBarStyle> ALSAudioSeekBarStyle::valueOf(std::string_view name) {
    return vellumry::findConstant<ALSAudioSeekBarStyle>(kNames, name);
}

std::optional<ALSAudioSeekBarStyle> ALSAudioSeekBarStyle::fromOrdinal(int ordinal) {
    return vellumry::constantAt<ALSAudioSeekBarStyle>(kNames, ordinal);
}
