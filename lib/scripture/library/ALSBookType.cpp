#include "scripture/library/ALSBookType.h"

#include "common/utils/TextEnumValues.h"

namespace {

constexpr vellumry::TextTable<ALSBookType::Value, 6> kTexts{{
    {ALSBookType::DEFAULT, "default"},
    {ALSBookType::PICTURE_STORY, "story"},
    {ALSBookType::SONG_BOOK, "songs"},
    {ALSBookType::AUDIO_ONLY, "audio-only"},
    {ALSBookType::GLOSSARY, "glossary"},
    {ALSBookType::UNDEFINED, "undefined"},
}};

constexpr vellumry::TextTable<ALSBookType::Value, 6> kNames{{
    {ALSBookType::DEFAULT, "DEFAULT"},
    {ALSBookType::PICTURE_STORY, "PICTURE_STORY"},
    {ALSBookType::SONG_BOOK, "SONG_BOOK"},
    {ALSBookType::AUDIO_ONLY, "AUDIO_ONLY"},
    {ALSBookType::GLOSSARY, "GLOSSARY"},
    {ALSBookType::UNDEFINED, "UNDEFINED"},
}};
static_assert(vellumry::rowsInOrdinalOrder(kNames), "fromOrdinal indexes the rows by ordinal");

} // namespace

std::string_view ALSBookType::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALSBookType> ALSBookType::fromString(std::string_view text) {
    return vellumry::findConstant<ALSBookType>(kTexts, text);
}

std::vector<ALSBookType> ALSBookType::values() {
    return vellumry::valuesOf<ALSBookType>(kNames);
}

std::optional<ALSBookType> ALSBookType::valueOf(std::string_view name) {
    return vellumry::findConstant<ALSBookType>(kNames, name);
}

std::optional<ALSBookType> ALSBookType::fromOrdinal(int ordinal) {
    return vellumry::constantAt<ALSBookType>(kNames, ordinal);
}
