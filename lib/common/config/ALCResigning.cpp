/*
 * Tells whether signing settings are filled in and cuts the organizational unit out of the
 * identity by position, without looking for parentheses.
 */
#include "common/config/ALCResigning.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/Utf8.h"

namespace {

constexpr std::size_t kUnitLength = 10;

} // namespace

bool ALCResigning::hasSigningIdentity() const {
    return ALCStringUtils::isNotBlank(mSigningIdentity);
}

bool ALCResigning::hasProvisioningProfile() const {
    return ALCStringUtils::isNotBlank(mProvisioningProfile);
}

std::string ALCResigning::getSigningOrganizationalUnit() const {
    // The unit and the closing character after it.
    if (!hasSigningIdentity() || vellumry::utf8::codePointCount(mSigningIdentity) <= kUnitLength) {
        return {};
    }
    // For an identity ending in "(ABCDE12345)", the last 11 characters are "ABCDE12345)" and the
    // first 10 of those are "ABCDE12345".
    return ALCStringUtils::left(ALCStringUtils::right(mSigningIdentity, kUnitLength + 1), kUnitLength);
}
