#include "builder/epub/EpubFiles.h"

#include "builder/epub/ImageSize.h"
#include "builder/epub/SvgPicture.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/Gzip.h"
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
    if (equalsIgnoreCase(extension, "gif")) {
        return ALCEpubMediaType::IMAGE_GIF;
    }
    if (equalsIgnoreCase(extension, "webp")) {
        return ALCEpubMediaType::IMAGE_WEBP;
    }
    if (equalsIgnoreCase(extension, "svg")) {
        return ALCEpubMediaType::IMAGE_SVG;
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
    if (equalsIgnoreCase(extension, "woff2")) {
        return ALCEpubMediaType::FONT_WOFF2;
    }
    return std::nullopt;
}

namespace {

// The first bytes that tell a font or a recording, and a picture from others.
constexpr std::size_t kContentTypeBytes = 64;
// The most of an SVG picture that is read to see what it holds.
constexpr std::size_t kMaxSvgBytes = std::size_t{16} * 1024 * 1024;

// The type of a picture that startsLikeRasterPicture, by its signature.
ALCEpubMediaType rasterPictureType(std::string_view start) {
    if (start.starts_with("\x89PNG")) {
        return ALCEpubMediaType::IMAGE_PNG;
    }
    if (start.starts_with("GIF")) {
        return ALCEpubMediaType::IMAGE_GIF;
    }
    return start.starts_with("RIFF") ? ALCEpubMediaType::IMAGE_WEBP : ALCEpubMediaType::IMAGE_JPG;
}

bool isTiff(std::string_view start) {
    return start.starts_with(std::string_view("II*\0", 4)) || start.starts_with(std::string_view("MM\0*", 4));
}

// A Windows metafile, as word processors keep drawings: a placeable WMF, a
// WMF of memory or of disk, or an EMF (" EMF" at byte 40 of its header).
bool isWindowsMetafile(std::string_view start) {
    if (start.starts_with(std::string_view("\xD7\xCD\xC6\x9A", 4))) {
        return true;
    }
    // A WMF header: its type (1 or 2), its size in words (9), its version
    // (0x0100 or 0x0300).
    if ((start.starts_with(std::string_view("\x01\0\x09\0\0", 5)) ||
         start.starts_with(std::string_view("\x02\0\x09\0\0", 5))) &&
        start.size() > 5 && (start[5] == '\x01' || start[5] == '\x03')) {
        return true;
    }
    return start.starts_with(std::string_view("\x01\0\0\0", 4)) && start.size() >= 44 && start.substr(40, 4) == " EMF";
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
    if (startsLikeRasterPicture(start)) {
        return readImageSizeFromBytes(start) ? std::optional(rasterPictureType(start)) : std::nullopt;
    }
    if (startsLikeSvg(start)) {
        return readSvgPicture(std::string(start)).isCarried()
                   ? std::optional<ALCEpubMediaType>(ALCEpubMediaType::IMAGE_SVG)
                   : std::nullopt;
    }
    if (start.starts_with(std::string_view("\0\1\0\0", 4)) || start.starts_with("OTTO") || start.starts_with("true")) {
        return ALCEpubMediaType::FONT_TTF;
    }
    if (start.starts_with("wOFF")) {
        return ALCEpubMediaType::FONT_WOFF;
    }
    if (start.starts_with("wOF2")) {
        return ALCEpubMediaType::FONT_WOFF2;
    }
    if (isMp3(start)) {
        return ALCEpubMediaType::AUDIO_MP3;
    }
    return std::nullopt;
}

std::optional<ALCEpubMediaType> epubTypeOfFile(const std::filesystem::path& path) {
    const RegularFileRead start = readRegularFileStart(path, kContentTypeBytes);
    if (!start.isRead()) {
        return std::nullopt;
    }
    // A picture's size may stand further on than its first bytes.
    if (startsLikeRasterPicture(start.bytes)) {
        return readImageSize(path) ? std::optional(rasterPictureType(start.bytes)) : std::nullopt;
    }
    // An SVG picture is known, and judged, by all it holds.
    if (startsLikeSvg(start.bytes)) {
        const RegularFileRead whole = readRegularFile(path, kMaxSvgBytes);
        return whole.isRead() ? epubTypeOfContent(whole.bytes) : std::nullopt;
    }
    return epubTypeOfContent(start.bytes);
}

EpubPicture readEpubPicture(const std::filesystem::path& path) {
    const RegularFileRead start = readRegularFileStart(path, kContentTypeBytes);
    if (!start.isRead()) {
        return {std::nullopt, start.reason, std::nullopt};
    }
    if (isTiff(start.bytes)) {
        return {std::nullopt, "a TIFF picture, which e-books do not show", std::nullopt};
    }
    if (startsLikeRasterPicture(start.bytes)) {
        if (!readImageSize(path)) {
            return {std::nullopt, "a picture whose header gives no size", std::nullopt};
        }
        // A core type of EPUB 3.3, but not of the EPUB 3.2 that reading
        // systems and checkers still hold books to: there it needs a
        // fallback picture of another type, which the book cannot make.
        const ALCEpubMediaType type = rasterPictureType(start.bytes);
        return {type,
                type == ALCEpubMediaType::IMAGE_WEBP
                    ? "a WebP picture, which EPUB 3.2 reading systems take only beside a picture of another type"
                    : std::string(),
                std::nullopt};
    }
    // An SVG picture is known, and judged, by all it holds; what was judged
    // is what a book carries. A compressed one (SVGZ) is inflated as far as
    // an SVG picture is read, and carried inflated: e-books take SVG as text.
    const bool compressed = gzip::startsWithGzipHeader(start.bytes);
    if (startsLikeSvg(start.bytes) || compressed) {
        RegularFileRead whole = readRegularFile(path, kMaxSvgBytes);
        if (!whole.isRead()) {
            return {std::nullopt, whole.reason.empty() ? "an SVG document that cannot be read" : whole.reason,
                    std::nullopt};
        }
        if (compressed) {
            Expected<std::string> inflated = gzip::inflate(whole.bytes, kMaxSvgBytes);
            if (!inflated || !startsLikeSvg(*inflated)) {
                return {std::nullopt,
                        inflated ? "gzip data of no SVG picture"
                                 : "an SVGZ picture that cannot be inflated (" + inflated.error().message + ")",
                        std::nullopt};
            }
            whole.bytes = std::move(*inflated);
        }
        SvgReading svg = readSvgPicture(std::move(whole.bytes));
        if (!svg.isSvg && svg.refusal.empty()) {
            return {std::nullopt, "no well-formed SVG picture", std::move(svg)};
        }
        std::string why = svg.refusal.empty() ? std::string() : "an SVG picture that " + svg.refusal;
        return {ALCEpubMediaType::IMAGE_SVG, std::move(why), std::move(svg)};
    }
    const std::optional<ALCEpubMediaType> type = epubTypeOfContent(start.bytes);
    if (!type) {
        return {std::nullopt, "no picture that e-books show", std::nullopt};
    }
    return {type, epubPictureExtension(*type).empty() ? epubKindName(type) + ", not a picture" : std::string(),
            std::nullopt};
}

std::string epubPictureRefusal(const std::filesystem::path& path) {
    return readEpubPicture(path).refusal;
}

std::string pagePictureRefusal(const std::filesystem::path& path) {
    const RegularFileRead start = readRegularFileStart(path, kContentTypeBytes);
    if (!start.isRead()) {
        return start.reason;
    }
    if (start.bytes.empty()) {
        return "an empty file";
    }
    if (isTiff(start.bytes)) {
        return {};
    }
    if (isWindowsMetafile(start.bytes)) {
        return "a Windows metafile (WMF or EMF), a kind of picture no page shows";
    }
    if (startsLikeRasterPicture(start.bytes)) {
        return readImageSize(path) ? std::string() : "a picture whose header gives no size";
    }
    if (startsLikeSvg(start.bytes)) {
        // One that an e-book leaves out (it holds a script, declares
        // entities) is a picture still: a page runs nothing of a picture.
        // The reader stops at the first thing e-books refuse, which may come
        // before the root element.
        RegularFileRead whole = readRegularFile(path, kMaxSvgBytes);
        if (!whole.isRead()) {
            return whole.reason.empty() ? "an SVG document that cannot be read" : whole.reason;
        }
        const SvgReading reading = readSvgPicture(std::move(whole.bytes));
        return reading.isSvg || !reading.refusal.empty() ? std::string() : "no well-formed SVG picture";
    }
    const std::optional<ALCEpubMediaType> type = epubTypeOfContent(start.bytes);
    return type ? epubKindName(type) + ", not a picture" : "no picture";
}

std::string epubKindName(std::optional<ALCEpubMediaType> type) {
    switch (type.value_or(ALCEpubMediaType::NONE)) {
    case ALCEpubMediaType::IMAGE_PNG:
        return "a PNG picture";
    case ALCEpubMediaType::IMAGE_JPG:
        return "a JPEG picture";
    case ALCEpubMediaType::IMAGE_GIF:
        return "a GIF picture";
    case ALCEpubMediaType::IMAGE_WEBP:
        return "a WebP picture";
    case ALCEpubMediaType::IMAGE_SVG:
        return "an SVG picture";
    case ALCEpubMediaType::FONT_TTF:
        return "a TrueType or OpenType font";
    case ALCEpubMediaType::FONT_WOFF:
        return "a WOFF font";
    case ALCEpubMediaType::FONT_WOFF2:
        return "a WOFF2 font";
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
    case ALCEpubMediaType::IMAGE_GIF:
        return "gif";
    case ALCEpubMediaType::IMAGE_WEBP:
        return "webp";
    case ALCEpubMediaType::IMAGE_SVG:
        return "svg";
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
