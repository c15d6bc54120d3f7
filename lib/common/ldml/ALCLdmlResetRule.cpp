#include "common/ldml/ALCLdmlResetRule.h"

#include "common/utils/ALCStringUtils.h"

bool ALCLdmlResetRule::hasResetPosition() const {
    return ALCStringUtils::isNotBlank(mResetPosition);
}
