#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The kind of a file in an EPUB package; the text form is its MIME type.
// NONE marks a file that stays out of the manifest.
class ALCEpubMediaType {
public:
    enum Value {
        NONE,
        AUDIO_MP3,
        FONT_TTF,
        FONT_WOFF,
        IMAGE_JPG,
        IMAGE_PNG,
        XHTML,
        SMIL_AUDIO_TIMINGS,
        STYLESHEET_CSS,
        TABLE_OF_CONTENTS,
        // Further pictures of the EPUB core media types.
        IMAGE_GIF,
        IMAGE_WEBP,
        IMAGE_SVG,
        FONT_WOFF2,
    };

    constexpr ALCEpubMediaType(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    std::string_view getMimeType() const;
    // NONE for no text; otherwise the type of exactly that MIME text, none for
    // any other text.
    static std::optional<ALCEpubMediaType> fromString(const std::optional<std::string>& mime);
    static std::vector<ALCEpubMediaType> values();
    // By constant name; none for any other name.
    static std::optional<ALCEpubMediaType> valueOf(std::string_view name);

private:
    Value mValue;
};
