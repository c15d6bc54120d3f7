#include "scripture/library/ALSGlossaryEntry.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextHelpers.h"

std::string ALSGlossaryEntry::getKeywordWithoutEndPunctuation() const {
    return std::string(vellumry::text::trimBlanks(ALCStringUtils::removeEndPunctuation(mKeyword)));
}
