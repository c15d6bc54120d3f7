#include "common/langcodes/ALCLangCodesParser.h"

#include "common/utils/Log.h"
#include "common/utils/Regex.h"

#include <string_view>

namespace {

// Blanks are U+0000 to U+0020, as everywhere in the core.
std::string_view trimmed(std::string_view text) {
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

void ALCLangCodesParser::readFromLines(const std::vector<std::string>& lines) {
    if (mLangCodes == nullptr) {
        vellumry::log::write("No language-code table to read into");
        return;
    }
    // The name is the whole seventh column, so that names such as "Alumu-Tesu",
    // "'Are'are" and "Ainu (China)" stay whole and a comment column after it
    // stays out.
    static const vellumry::Regex kRow(R"((\w\w\w)\t(\w*)\t(\w*)\t(\w*)\t(\w)\t(\w)\t([^\t]+))");
    mLangCodes->clear();
    for (const std::string& line : lines) {
        const auto row = kRow.find(line);
        if (row) {
            mLangCodes->addLangCode(row->group(1), row->group(4), trimmed(row->group(7)));
        }
    }
}
