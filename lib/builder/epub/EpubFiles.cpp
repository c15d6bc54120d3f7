#include "builder/epub/EpubFiles.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextCompare.h"
#include "common/writer/HtmlTags.h"

#include <algorithm>
#include <string>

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
