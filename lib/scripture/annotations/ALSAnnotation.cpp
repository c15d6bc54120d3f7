/*
 * Answers questions about an annotation's optional fields through the shared string helpers; an
 * absent colour reads as 0.
 */
#include "scripture/annotations/ALSAnnotation.h"

#include "common/utils/ALCStringUtils.h"

bool ALSAnnotation::hasText() const {
    return ALCStringUtils::isNotBlank(mText);
}

bool ALSAnnotation::hasTitle() const {
    return ALCStringUtils::isNotBlank(mTitle);
}

int32_t ALSAnnotation::getColorAsInt() const {
    return mColor ? ALCStringUtils::getIntFromString(*mColor) : 0;
}
