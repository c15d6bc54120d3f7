/*
 * Both forms pass through addOrModify, so repeating a call for a language replaces its text
 * instead of adding a second entry.
 */
#include "common/config/ALCTranslationMapping.h"

ALCTranslation& ALCTranslationMapping::addTranslation(std::string_view language, std::string_view text) {
    return mTranslations.addOrModify(language, text);
}

ALCTranslation& ALCTranslationMapping::addTranslation(std::string_view text) {
    return mTranslations.addOrModify(ALCTranslations::DEFAULT, text);
}
