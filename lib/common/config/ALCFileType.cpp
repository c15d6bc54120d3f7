/*
 * Maps a file name to a type through a table of extensions, then sorts types into audio, image and
 * font. The overloads that take a name find its type and hand it to those that take a type, so
 * both forms agree. The groups are written out by hand: a new audio, image or font type needs a
 * row in the table and a place in its group test.
 */
#include "common/config/ALCFileType.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextCompare.h"

#include <array>
#include <utility>

namespace {

// Texts are written without the point, and several may share a type, as jpg and jpeg do.
constexpr std::array<std::pair<std::string_view, ALCFileType::Value>, 14> kExtensions{{
    {"html", ALCFileType::HTML},
    {"htm", ALCFileType::HTML},
    {"xhtml", ALCFileType::HTML},
    {"js", ALCFileType::JAVASCRIPT},
    {"css", ALCFileType::CSS},
    {"png", ALCFileType::IMAGE_PNG},
    {"jpg", ALCFileType::IMAGE_JPEG},
    {"jpeg", ALCFileType::IMAGE_JPEG},
    {"tif", ALCFileType::IMAGE_TIFF},
    {"ttf", ALCFileType::FONT_TTF},
    {"mp3", ALCFileType::MEDIA_MP3},
    {"3gp", ALCFileType::MEDIA_3GP},
    {"ogg", ALCFileType::MEDIA_OGG},
    {"wav", ALCFileType::MEDIA_WAV},
}};

} // namespace

ALCFileType ALCFileType::getFromFileExt(std::string_view filename) {
    const std::string extension = ALCStringUtils::getFilenameExt(filename);
    if (extension.empty()) {
        return NONE;
    }
    for (const auto& [text, type] : kExtensions) {
        if (vellumry::equalsIgnoreCase(text, extension)) {
            return type;
        }
    }
    return NONE;
}

bool ALCFileType::isAudio(ALCFileType type) {
    return type == MEDIA_MP3 || type == MEDIA_3GP || type == MEDIA_OGG || type == MEDIA_WAV;
}

bool ALCFileType::isImage(ALCFileType type) {
    return type == IMAGE_PNG || type == IMAGE_JPEG || type == IMAGE_TIFF;
}

bool ALCFileType::isFont(ALCFileType type) {
    return type == FONT_TTF;
}

bool ALCFileType::isAudio(std::string_view filename) {
    return isAudio(getFromFileExt(filename));
}

bool ALCFileType::isImage(std::string_view filename) {
    return isImage(getFromFileExt(filename));
}
