#include "common/langcodes/ALCLangCodesParser.h"

#include "common/utils/Log.h"
#include "common/utils/Regex.h"
#include "common/utils/TextHelpers.h"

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
            mLangCodes->addLangCode(row->group(1), row->group(4), vellumry::text::trimBlanks(row->group(7)));
        }
    }
}
