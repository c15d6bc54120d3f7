/*
 * Maps content types to and from two sets of strings, the texts and the constant names, by lookups
 * in two constant tables.
 */
#include "common/config/ALCContentType.h"

#include "common/utils/TextEnumValues.h"

namespace {

// values() is built from this table, so a constant without a row here would be missing from it.
constexpr vellumry::TextTable<ALCContentType::Value, 5> kTexts{{
    {ALCContentType::NONE, "none"},
    {ALCContentType::TEXT, "text"},
    {ALCContentType::IMAGE, "image"},
    {ALCContentType::AUDIO, "audio"},
    {ALCContentType::VIDIO, "video"},
}};

// Differs from the texts in more than case: VIDIO has the name "VIDIO" but the text "video".
constexpr vellumry::TextTable<ALCContentType::Value, 5> kNames{{
    {ALCContentType::NONE, "NONE"},
    {ALCContentType::TEXT, "TEXT"},
    {ALCContentType::IMAGE, "IMAGE"},
    {ALCContentType::AUDIO, "AUDIO"},
    {ALCContentType::VIDIO, "VIDIO"},
}};

} // namespace

std::string_view ALCContentType::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALCContentType> ALCContentType::fromString(std::string_view text) {
    return vellumry::findConstant<ALCContentType>(kTexts, text);
}

std::vector<ALCContentType> ALCContentType::values() {
    return vellumry::valuesOf<ALCContentType>(kTexts);
}

std::optional<ALCContentType> ALCContentType::valueOf(std::string_view name) {
    return vellumry::findConstant<ALCContentType>(kNames, name);
}
