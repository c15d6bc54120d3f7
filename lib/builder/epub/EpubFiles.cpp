#include "builder/epub/EpubFiles.h"

#include "builder/epub/ImageSize.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/RegularFile.h"
#include "common/utils/TextCompare.h"
#include "common/utils/Utf8.h"
#include "common/writer/HtmlTags.h"

#include <algorithm>
#include <string>

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace vellumry {

std::optional<ALCEpubMediaType> epubPictureType(std::string_view filename) {
    const std::string extension = ALCStringUtils::getFilenameExt(filename);
    if (equalsIgnoreCase(extension, "png")) {
        return ALCEpubMediaType::IMAGE_PNG;
    }
    if (equalsIgnoreCase(extension, "jpg") || equalsIgnoreCase(extension, "jpeg")) {
        return ALCEpubMediaType::IMAGE_JPG;
    }
    return std::nullopt;
}

std::optional<ALCEpubMediaType> epubFontType(std::string_view filename) {
    const std::string extension = ALCStringUtils::getFilenameExt(filename);
    if (equalsIgnoreCase(extension, "ttf") || equalsIgnoreCase(extension, "otf")) {
        return ALCEpubMediaType::FONT_TTF;
    }
    if (equalsIgnoreCase(extension, "woff")) {
        return ALCEpubMediaType::FONT_WOFF;
    }
    return std::nullopt;
}

namespace {

// The first bytes that tell a font or a recording, and a picture from others.
constexpr std::size_t kContentTypeBytes = 16;

bool startsLikePicture(std::string_view start) {
    return start.starts_with("\x89PNG\r\n\x1A\n") || start.starts_with("\xFF\xD8\xFF");
}

bool isMp3(std::string_view start) {
    if (start.starts_with("ID3")) {
        return true;
    }
    // An MPEG audio frame: eleven bits of sync, then a version and a layer
    // that are not the reserved ones.
    if (start.size() < 2 || static_cast<unsigned char>(start[0]) != 0xFF) {
        return false;
    }
    const auto second = static_cast<unsigned char>(start[1]);
    return (second & 0xE0U) == 0xE0U && (second & 0x18U) != 0x08U && (second & 0x06U) != 0;
}

} // namespace

std::optional<ALCEpubMediaType> epubTypeOfContent(std::string_view start) {
    if (startsLikePicture(start)) {
        if (!readImageSizeFromBytes(start)) {
            return std::nullopt;
        }
        return start.starts_with("\x89PNG") ? ALCEpubMediaType::IMAGE_PNG : ALCEpubMediaType::IMAGE_JPG;
    }
    if (start.starts_with(std::string_view("\0\1\0\0", 4)) || start.starts_with("OTTO") || start.starts_with("true")) {
        return ALCEpubMediaType::FONT_TTF;
    }
    if (start.starts_with("wOFF")) {
        return ALCEpubMediaType::FONT_WOFF;
    }
    if (isMp3(start)) {
        return ALCEpubMediaType::AUDIO_MP3;
    }
    return std::nullopt;
}

std::optional<ALCEpubMediaType> epubTypeOfFile(const std::filesystem::path& path) {
    RegularFileRead start = readRegularFileStart(path, kContentTypeBytes);
    // A picture's size may stand further on than its first bytes.
    if (start.isRead() && startsLikePicture(start.bytes)) {
        start = readRegularFileStart(path, kImageHeaderBytes);
    }
    return start.isRead() ? epubTypeOfContent(start.bytes) : std::nullopt;
}

std::string epubKindName(std::optional<ALCEpubMediaType> type) {
    switch (type.value_or(ALCEpubMediaType::NONE)) {
    case ALCEpubMediaType::IMAGE_PNG:
        return "a PNG picture";
    case ALCEpubMediaType::IMAGE_JPG:
        return "a JPEG picture";
    case ALCEpubMediaType::FONT_TTF:
        return "a TrueType or OpenType font";
    case ALCEpubMediaType::FONT_WOFF:
        return "a WOFF font";
    case ALCEpubMediaType::AUDIO_MP3:
        return "an MP3 recording";
    default:
        return "no picture, font or recording the book can carry";
    }
}

std::string_view epubPictureExtension(ALCEpubMediaType type) {
    switch (type) {
    case ALCEpubMediaType::IMAGE_PNG:
        return "png";
    case ALCEpubMediaType::IMAGE_JPG:
        return "jpg";
    default:
        return {};
    }
}

std::string epubPackagePath(const ALCEpubContentItem& item) {
    const std::string folder = item.getParentDir().value_or("");
    const std::string filename = item.getFilename().value_or("");
    return folder.empty() ? filename : folder + "/" + filename;
}

std::string packageNameKey(std::string_view path) {
    icu::UnicodeString name = utf8::toUnicode(path);
    name.foldCase();
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) {
        return utf8::fromUnicode(name);
    }
    const icu::UnicodeString normalised = nfc->normalize(name, status);
    return utf8::fromUnicode(U_SUCCESS(status) ? normalised : name);
}

bool isPortableFileName(std::string_view path) {
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, slash - start);
        if (segment.empty() || segment.back() == '.' || !std::all_of(segment.begin(), segment.end(), [](char c) {
                return html::isAsciiAlpha(c) || html::isAsciiDigit(c) || c == '.' || c == '_' || c == '-';
            })) {
            return false;
        }
        start = slash + 1;
    }
    return true;
}

std::string portableFileName(std::string_view name, std::string_view stem,
                             const std::function<bool(const std::string&)>& taken) {
    std::string extension = ALCStringUtils::getFilenameExt(ALCStringUtils::filenameWithoutPath(name));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](char c) { return html::isAsciiAlpha(c) || html::isAsciiDigit(c) ? html::toLowerAscii(c) : '_'; });
    for (int number = 1;; ++number) {
        std::string portable =
            std::string(stem) + "-" + std::to_string(number) + (extension.empty() ? "" : "." + extension);
        if (!taken(portable)) {
            return portable;
        }
    }
}

} // namespace vellumry
