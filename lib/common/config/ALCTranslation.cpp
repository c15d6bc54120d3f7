/*
 * Copies the language and the text into strings the entry owns.
 */
#include "common/config/ALCTranslation.h"

ALCTranslation::ALCTranslation(std::string_view language, std::string_view text) : mLanguage(language), mText(text) {}
