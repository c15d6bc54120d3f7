#include "common/ldml/ALCLdmlIdentity.h"

#include "common/utils/ALCStringUtils.h"

std::string ALCLdmlIdentity::getLocaleIdentifier() const {
    std::string identifier = ALCStringUtils::isNotBlank(mLanguage) ? mLanguage : std::string();
    for (const std::string* part : {&mScript, &mTerritory, &Variant}) {
        if (ALCStringUtils::isNotBlank(*part)) {
            identifier += '-';
            identifier += *part;
        }
    }
    return identifier;
}
