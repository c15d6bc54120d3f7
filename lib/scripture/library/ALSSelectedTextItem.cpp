/*
 * Text made up only of blanks counts as no text.
 */
#include "scripture/library/ALSSelectedTextItem.h"

#include "common/utils/ALCStringUtils.h"

bool ALSSelectedTextItem::hasText() const {
    return ALCStringUtils::isNotBlank(mText);
}
