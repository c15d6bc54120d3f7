/*
 * Converts narration modes to and from text through two tables, one holding the hyphenated texts
 * and one the constant names. Lookups by text search the first, while lookups by name or ordinal
 * and the list of values use the second. A new mode needs a row in both tables and a larger row
 * count in each.
 */
#include "scripture/library/ALSStoryBookAudioMode.h"

#include "common/utils/TextEnumValues.h"

namespace {

// fromString matches these spellings exactly, so a changed text is no longer read in its old form.
constexpr vellumry::TextTable<ALSStoryBookAudioMode::Value, 4> kTexts{{
    {ALSStoryBookAudioMode::NONE, "none"},
    {ALSStoryBookAudioMode::SINGLE_FILE, "single-file"},
    {ALSStoryBookAudioMode::FILE_PER_PAGE, "file-per-page"},
    {ALSStoryBookAudioMode::FILE_PER_PHRASE, "file-per-phrase"},
}};

// Row order matters here: ordinal 2 must find FILE_PER_PAGE in the third row.
constexpr vellumry::TextTable<ALSStoryBookAudioMode::Value, 4> kNames{{
    {ALSStoryBookAudioMode::NONE, "NONE"},
    {ALSStoryBookAudioMode::SINGLE_FILE, "SINGLE_FILE"},
    {ALSStoryBookAudioMode::FILE_PER_PAGE, "FILE_PER_PAGE"},
    {ALSStoryBookAudioMode::FILE_PER_PHRASE, "FILE_PER_PHRASE"},
}};
static_assert(vellumry::rowsInOrdinalOrder(kNames), "fromOrdinal indexes the rows by ordinal");

} // namespace

std::string_view ALSStoryBookAudioMode::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALSStoryBookAudioMode> ALSStoryBookAudioMode::fromString(std::string_view text) {
    return vellumry::findConstant<ALSStoryBookAudioMode>(kTexts, text);
}

std::vector<ALSStoryBookAudioMode> ALSStoryBookAudioMode::values() {
    return vellumry::valuesOf<ALSStoryBookAudioMode>(kNames);
}

std::optional<ALSStoryBookAudioMode> ALSStoryBookAudioMode::valueOf(std::string_view name) {
    return vellumry::findConstant<ALSStoryBookAudioMode>(kNames, name);
}

std::optional<ALSStoryBookAudioMode> ALSStoryBookAudioMode::fromOrdinal(int ordinal) {
    return vellumry::constantAt<ALSStoryBookAudioMode>(kNames, ordinal);
}
