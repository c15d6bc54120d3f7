/*
 * Answers interface strings from a translation table that it refers to but does not own. The
 * member getString passes its table to the static one, which does the lookup and turns written
 * line breaks into real ones.
 */
#include "common/utils/ALCStringManager.h"

#include <optional>

#include "common/config/ALCTranslationMappings.h"
#include "common/utils/ALCStringUtils.h"

namespace {

// Texts write a line break as the two characters backslash and n.
std::string withLineBreaks(std::string text) {
    std::string::size_type pos = 0;
    while ((pos = text.find("\\n", pos)) != std::string::npos) {
        text.replace(pos, 2, "\n");
        // Steps past the line feed just inserted, so the search goes on behind it.
        ++pos;
    }
    return text;
}

} // namespace

std::string ALCStringManager::getString(std::string_view id) const {
    return mMappings != nullptr ? getString(*mMappings, id) : std::string();
}

std::string ALCStringManager::getString(const ALCTranslationMappings& mappings, std::string_view id) {
    if (ALCStringUtils::isBlank(id)) {
        return {};
    }
    const ALCTranslations* translations = mappings.getTranslations(id);
    if (translations == nullptr) {
        // The id is returned as it stands, without the line break conversion.
        return std::string(id);
    }
    std::optional<std::string> text = translations->getString(mappings.getLanguage());
    if (!text) {
        text = translations->getFirstString();
    }
    return withLineBreaks(std::move(*text));
}

void ALCStringManager::setLanguage(std::string_view language) {
    if (mMappings != nullptr) {
        mMappings->setLanguage(language);
    }
}
