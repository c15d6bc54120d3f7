/*
 * Translates media types to and from text through two constant tables. getMimeType and fromString
 * use the MIME table, values and valueOf the table of names, so a new type needs a row in both and
 * a higher row count in both.
 */
#include "builder/epub/ALCEpubMediaType.h"

#include "common/utils/TextEnumValues.h"

namespace {

// Each MIME text stands here once, so looking a type up by its text has one answer.
constexpr vellumry::TextTable<ALCEpubMediaType::Value, 14> kMimeTypes{{
    {ALCEpubMediaType::NONE, ""},
    {ALCEpubMediaType::AUDIO_MP3, "audio/mpeg"},
    {ALCEpubMediaType::FONT_TTF, "application/vnd.ms-opentype"},
    {ALCEpubMediaType::FONT_WOFF, "application/font-woff"},
    {ALCEpubMediaType::IMAGE_JPG, "image/jpeg"},
    {ALCEpubMediaType::IMAGE_PNG, "image/png"},
    {ALCEpubMediaType::XHTML, "application/xhtml+xml"},
    {ALCEpubMediaType::SMIL_AUDIO_TIMINGS, "application/smil+xml"},
    {ALCEpubMediaType::STYLESHEET_CSS, "text/css"},
    {ALCEpubMediaType::TABLE_OF_CONTENTS, "application/x-dtbncx+xml"},
    {ALCEpubMediaType::IMAGE_GIF, "image/gif"},
    {ALCEpubMediaType::IMAGE_WEBP, "image/webp"},
    {ALCEpubMediaType::IMAGE_SVG, "image/svg+xml"},
    {ALCEpubMediaType::FONT_WOFF2, "font/woff2"},
}};

// A type without a row here would be missing from values and could not be found by valueOf.
constexpr vellumry::TextTable<ALCEpubMediaType::Value, 14> kNames{{
    {ALCEpubMediaType::NONE, "NONE"},
    {ALCEpubMediaType::AUDIO_MP3, "AUDIO_MP3"},
    {ALCEpubMediaType::FONT_TTF, "FONT_TTF"},
    {ALCEpubMediaType::FONT_WOFF, "FONT_WOFF"},
    {ALCEpubMediaType::IMAGE_JPG, "IMAGE_JPG"},
    {ALCEpubMediaType::IMAGE_PNG, "IMAGE_PNG"},
    {ALCEpubMediaType::XHTML, "XHTML"},
    {ALCEpubMediaType::SMIL_AUDIO_TIMINGS, "SMIL_AUDIO_TIMINGS"},
    {ALCEpubMediaType::STYLESHEET_CSS, "STYLESHEET_CSS"},
    {ALCEpubMediaType::TABLE_OF_CONTENTS, "TABLE_OF_CONTENTS"},
    {ALCEpubMediaType::IMAGE_GIF, "IMAGE_GIF"},
    {ALCEpubMediaType::IMAGE_WEBP, "IMAGE_WEBP"},
    {ALCEpubMediaType::IMAGE_SVG, "IMAGE_SVG"},
    {ALCEpubMediaType::FONT_WOFF2, "FONT_WOFF2"},
}};

} // namespace

std::string_view ALCEpubMediaType::getMimeType() const {
    return vellumry::textOf(kMimeTypes, mValue);
}

std::optional<ALCEpubMediaType> ALCEpubMediaType::fromString(const std::optional<std::string>& mime) {
    // No attribute and an unknown text are kept apart: the first gives NONE, the second no value.
    // So "image/jpeg" gives IMAGE_JPG, while "image/jpg", which has no row, gives no value.
    if (!mime) {
        return NONE;
    }
    return vellumry::findConstant<ALCEpubMediaType>(kMimeTypes, *mime);
}

std::vector<ALCEpubMediaType> ALCEpubMediaType::values() {
    return vellumry::valuesOf<ALCEpubMediaType>(kNames);
}

// Takes the constant's name and not its MIME text: "XHTML" is found, "application/xhtml+xml" is
// not.
std::optional<ALCEpubMediaType> ALCEpubMediaType::valueOf(std::string_view name) {
    return vellumry::findConstant<ALCEpubMediaType>(kNames, name);
}
