/*
 * Answers questions about a font from its text properties, orders fonts and writes their features
 * as CSS. Weight, style and direction are each compared with one exact value, while language and
 * features go through a shared step that treats blank as missing. The format name comes from the
 * file's extension through a small table.
 */
#include "common/config/font/ALCFont.h"

#include "common/utils/ALCFileUtilsCommon.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextCompare.h"
#include "common/utils/TextHelpers.h"

#include <vector>

namespace {

constexpr std::string_view kWeight = "font-weight";
constexpr std::string_view kStyle = "font-style";
constexpr std::string_view kDirection = "direction";
constexpr std::string_view kLanguage = "font-language";
constexpr std::string_view kFeatures = "font-features";

// Feature tags are four letters; shorter ones are padded inside the quotes.
constexpr std::size_t kFeatureTagWidth = 4;

struct FormatOfExtension {
    std::string_view extension;
    std::string_view format;
};

constexpr FormatOfExtension kFormats[] = {
    {"ttf", "truetype"},
    {"woff", "font-woff"},
    {"woff2", "woff2"},
};

} // namespace

bool ALCFont::hasName() const {
    return ALCStringUtils::isNotBlank(mName);
}

void ALCFont::setFilename(std::string_view filename) {
    mFilename = ALCFileUtilsCommon::normalizePath(filename);
}

bool ALCFont::isBold() const {
    // Only the exact text "bold" counts; "Bold" or "700" does not.
    return getPropertyValue(kWeight) == "bold";
}

bool ALCFont::isItalic() const {
    return getPropertyValue(kStyle) == "italic";
}

bool ALCFont::isRtl() const {
    return getPropertyValue(kDirection) == "rtl";
}

std::optional<std::string> ALCFont::getNonBlankValue(std::string_view property) const {
    std::optional<std::string> value = getPropertyValue(property);
    return ALCStringUtils::isNotBlank(value) ? value : std::nullopt;
}

std::string ALCFont::getLanguage() const {
    return getNonBlankValue(kLanguage).value_or(std::string());
}

bool ALCFont::hasLanguage() const {
    return getNonBlankValue(kLanguage).has_value();
}

std::string ALCFont::getFeatures() const {
    return getNonBlankValue(kFeatures).value_or(std::string());
}

// True for any text that is not blank, even one such as "smcp" from which the CSS form comes out
// empty.
bool ALCFont::hasSlatewickFeatures() const {
    return getNonBlankValue(kFeatures).has_value();
}

std::string ALCFont::getFeaturesInCssFormat() const {
    std::string css;
    // The text "smcp=1 ab=2" becomes "smcp" 1, "ab  " 2, with the quotes and the padding inside
    // them.
    for (const std::string& piece : ALCStringUtils::split(getFeatures(), ' ')) {
        const std::vector<std::string> parts = ALCStringUtils::split(vellumry::text::trimBlanks(piece), '=');
        // Leaves out pieces that are not one tag and one value: "smcp" has one part, "a=b=c" has
        // three, and a doubled space gives an empty piece.
        if (parts.size() != 2) {
            continue;
        }
        if (!css.empty()) {
            css += ", ";
        }
        css += '"';
        css += ALCStringUtils::padWithTrailingSpaces(parts[0], kFeatureTagWidth);
        css += "\" ";
        css += parts[1];
    }
    return css;
}

// Within a family the order is regular, italic, bold, bold italic. Zero means equal in family,
// weight and style only; the fonts may still differ in file or features.
int ALCFont::compareTo(const ALCFont& other) const {
    if (const int byFamily = vellumry::compareIgnoreCase(mFamily, other.mFamily); byFamily != 0) {
        return byFamily;
    }
    if (isBold() != other.isBold()) {
        return isBold() ? 1 : -1;
    }
    if (isItalic() != other.isItalic()) {
        return isItalic() ? 1 : -1;
    }
    return 0;
}

bool ALCFont::hasFormat() const {
    return ALCStringUtils::isNotBlank(mFormat);
}

std::string ALCFont::getFormatFromFilename(std::string_view filename) {
    const std::string extension = ALCStringUtils::getFilenameExt(filename);
    // The whole extension must match, so "woff" is not taken for "woff2". An extension outside the
    // table, such as "otf", gives an empty text.
    for (const auto& [knownExtension, format] : kFormats) {
        if (vellumry::text::equalsIgnoreAsciiCase(extension, knownExtension)) {
            return std::string(format);
        }
    }
    return {};
}
