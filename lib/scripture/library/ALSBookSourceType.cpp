#include "scripture/library/ALSBookSourceType.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextEnumValues.h"
#include "common/utils/TextHelpers.h"

namespace {

constexpr vellumry::TextTable<ALSBookSourceType::Value, 6> kNames{{
    {ALSBookSourceType::NONE, "NONE"},
    {ALSBookSourceType::SFM, "SFM"},
    {ALSBookSourceType::USX, "USX"},
    {ALSBookSourceType::DOCX, "DOCX"},
    {ALSBookSourceType::HTML, "HTML"},
    {ALSBookSourceType::EPUB, "EPUB"},
}};
static_assert(vellumry::rowsInOrdinalOrder(kNames), "fromOrdinal indexes the rows by ordinal");

} // namespace

ALSBookSourceType ALSBookSourceType::getFromFilename(std::string_view filename) {
    if (ALCStringUtils::isBlank(filename)) {
        return NONE;
    }
    const std::string extension = ALCStringUtils::getFilenameExt(filename);
    const auto is = [&extension](std::string_view candidate) {
        return vellumry::text::equalsIgnoreAsciiCase(extension, candidate);
    };
    if (is("usx")) {
        return USX;
    }
    if (is("docx")) {
        return DOCX;
    }
    if (is("htm") || is("html") || is("xhtml")) {
        return HTML;
    }
    if (is("epub")) {
        return EPUB;
    }
    return SFM;
}

std::vector<ALSBookSourceType> ALSBookSourceType::values() {
    return vellumry::valuesOf<ALSBookSourceType>(kNames);
}

std::optional<ALSBookSourceType> ALSBookSourceType::valueOf(std::string_view name) {
    return vellumry::findConstant<ALSBookSourceType>(kNames, name);
}

std::optional<ALSBookSourceType> ALSBookSourceType::fromOrdinal(int ordinal) {
    return vellumry::constantAt<ALSBookSourceType>(kNames, ordinal);
}
