#pragma once

#include <string_view>

// The kind of an asset file, told from its file-name extension alone.
class ALCFileType {
public:
    enum Value { NONE, HTML, JAVASCRIPT, CSS, IMAGE_PNG, IMAGE_JPEG, IMAGE_TIFF, FONT_TTF, MEDIA_MP3, MEDIA_3GP, MEDIA_OGG, MEDIA_WAV };

    constexpr ALCFileType(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    // The type of the name's extension, ignoring case; NONE for an unknown
    // extension or none ("dir.v2/file" has none: its point is in a folder).
    static ALCFileType getFromFileExt(std::string_view filename);

    static bool isAudio(ALCFileType type);
    static bool isImage(ALCFileType type);
    static bool isFont(ALCFileType type);
    static bool isAudio(std::string_view filename);
    static bool isImage(std::string_view filename);

private:
    Value mValue;
};
