#include "scripture/config/ALSStylesInfo.h"

#include "common/utils/ALCNumeralUtils.h"
#include "common/utils/ALCStringUtils.h"

std::string ALSStylesInfo::convertNumerals(std::string_view text) const {
    return ALCNumeralUtils::convertNumerals(text, mNumeralSystem);
}

bool ALSStylesInfo::hasLanguageCode() const {
    return ALCStringUtils::isNotBlank(mLanguageCode);
}
