/*
 * Collects language rows and looks names up by linear scan, first by three-letter and then by
 * two-letter code.
 */
#include "common/langcodes/ALCLangCodes.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextCompare.h"
#include "common/utils/Utf8.h"

void ALCLangCodes::addLangCode(std::string_view langCode3Letter, std::string_view langCode2Letter,
                               std::string_view langName) {
    mLangCodes.emplace_back(langCode3Letter, langCode2Letter, langName);
}

std::string ALCLangCodes::getLangNameFromCode(std::string_view code) const {
    const std::size_t length = vellumry::utf8::codePointCount(code);
    std::string name;
    if (length > 2) {
        // Cut by characters, not bytes. For "en-US" this is "en-", which matches no three-letter
        // code, so the two-letter search finds the name.
        const std::string_view first3 = code.substr(0, vellumry::utf8::offsetOfCodePoint(code, 3));
        for (const ALCLangCodeInfo& row : mLangCodes) {
            if (vellumry::equalsIgnoreCase(row.getLangCode(), first3)) {
                name = row.getLangName();
            }
        }
    }
    // A matching row with a blank name also leads to the second search.
    if (ALCStringUtils::isBlank(name) && length >= 2) {
        const std::string_view first2 = code.substr(0, vellumry::utf8::offsetOfCodePoint(code, 2));
        for (const ALCLangCodeInfo& row : mLangCodes) {
            // Rows without a two-letter code cannot match, as first2 has two characters.
            if (vellumry::equalsIgnoreCase(row.getLangCode2Letter(), first2)) {
                name = row.getLangName();
            }
        }
    }
    return name;
}
