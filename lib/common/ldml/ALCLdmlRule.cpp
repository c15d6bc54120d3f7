#include "common/ldml/ALCLdmlRule.h"

#include "common/utils/ALCStringUtils.h"

bool ALCLdmlRule::hasValue() const {
    return ALCStringUtils::isNotBlank(mValue);
}
