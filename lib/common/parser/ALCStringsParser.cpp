#include "common/parser/ALCStringsParser.h"

#include <cstddef>
#include <optional>
#include <string_view>

#include "common/config/ALCTranslationMappings.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextHelpers.h"
#include "common/utils/Utf8.h"

namespace {

enum class Section { Languages, Translations };

constexpr std::string_view kComment = "#";
constexpr std::string_view kLanguagesSection = "[Languages]";
constexpr std::string_view kTranslationsSection = "[Translations]";
constexpr std::string_view kStringStart = "$";
constexpr std::string_view kBullet = "* ";
constexpr std::string_view kBulletOpener =
    "<table style='padding:0; border-spacing:0;'><tr><td valign='top'>&nbsp;&nbsp;&bull;&nbsp;</td><td>";
constexpr std::string_view kBulletCloser = "</td></tr></table>";

// Character codes become characters; a backslash written before "\u" keeps
// the "\u" itself in the text.
std::string convert(std::string_view text) {
    const std::string converted = ALCStringUtils::convertCharCodesToString(text);
    std::string result;
    result.reserve(converted.size());
    for (std::size_t i = 0; i < converted.size(); ++i) {
        if (converted[i] == '\\' && i + 1 < converted.size() && converted[i + 1] == 'u') {
            continue;
        }
        result += converted[i];
    }
    return result;
}

std::string convertedRest(std::string_view line, std::size_t colon) {
    return convert(vellumry::text::trimBlanks(line.substr(colon + 1)));
}

// A language line has at least two characters before its first colon, and
// that part is not blank and holds no space. Answers the colon's offset.
std::optional<std::size_t> languageLineColon(std::string_view line) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view code = line.substr(0, colon);
    if (vellumry::utf8::codePointCount(code) < 2 || ALCStringUtils::isBlank(code) ||
        code.find(' ') != std::string_view::npos) {
        return std::nullopt;
    }
    return colon;
}

std::string withBullets(std::string_view line) {
    std::string result;
    std::size_t start = 0;
    for (std::size_t pos = line.find(kBullet); pos != std::string_view::npos; pos = line.find(kBullet, start)) {
        result.append(line.substr(start, pos - start));
        result.append(kBulletOpener);
        start = pos + kBullet.size();
    }
    result.append(line.substr(start));
    result.append(kBulletCloser);
    return result;
}

} // namespace

void ALCStringsParser::readFromLines(const std::vector<std::string>& lines) {
    if (mMappings == nullptr) {
        return;
    }
    Section section = Section::Languages;
    ALCTranslationMapping* currentString = nullptr;
    ALCTranslation* currentText = nullptr;

    for (const std::string& line : lines) {
        const std::string_view view(line);
        if (view.starts_with(kComment)) {
            continue;
        }
        if (view.starts_with(kLanguagesSection)) {
            section = Section::Languages;
            continue;
        }
        if (view.starts_with(kTranslationsSection)) {
            section = Section::Translations;
            continue;
        }
        if (view.starts_with(kStringStart)) {
            currentString = &mMappings->getOrAdd(vellumry::text::trimBlanks(view.substr(kStringStart.size())));
            continue;
        }
        if (section == Section::Languages) {
            const std::size_t colon = view.find(':');
            if (colon != std::string_view::npos) {
                mMappings->addLanguage(view.substr(0, colon), convertedRest(view, colon));
            }
            continue;
        }
        if (ALCStringUtils::isBlank(view)) {
            continue;
        }
        if (const auto colon = languageLineColon(view)) {
            if (currentString != nullptr) {
                currentText = &currentString->addTranslation(view.substr(0, *colon), convertedRest(view, *colon));
            }
            continue;
        }
        // A continuation of the current text, joined without a separator.
        if (currentText != nullptr) {
            currentText->append(view.starts_with(kBullet) ? withBullets(view) : line);
        }
    }
}
