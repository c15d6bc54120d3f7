/*
 * Resolves the store listing languages through fallbacks that end at the first listing. Asking for
 * the default may store it, whereas asking for the current one changes nothing.
 */
#include "common/config/ALCPublishing.h"

#include "common/utils/ALCStringUtils.h"

std::optional<std::string> ALCPublishing::getCurrentStoreListingLanguage() const {
    if (ALCStringUtils::isNotBlank(mCurrentStoreListingLanguage)) {
        return mCurrentStoreListingLanguage;
    }
    // Without listings the default is returned as it is, blank or absent, so get(0) below has a
    // listing to read.
    if (ALCStringUtils::isNotBlank(mDefaultStoreListingLanguage) || !hasStoreListing()) {
        return mDefaultStoreListingLanguage;
    }
    return mStoreListings.get(0)->getLanguage();
}

std::optional<std::string> ALCPublishing::getDefaultStoreListingLanguage() {
    if (ALCStringUtils::isBlank(mDefaultStoreListingLanguage) && hasStoreListing()) {
        mDefaultStoreListingLanguage = mStoreListings.get(0)->getLanguage();
    }
    return mDefaultStoreListingLanguage;
}
