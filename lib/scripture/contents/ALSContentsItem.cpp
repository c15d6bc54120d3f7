#include "scripture/contents/ALSContentsItem.h"

#include "common/utils/ALCStringUtils.h"

bool ALSContentsItem::hasId() const {
    return ALCStringUtils::isNotBlank(mId);
}

bool ALSContentsItem::hasImage() const {
    return ALCStringUtils::isNotBlank(mImageFilename);
}

bool ALSContentsItem::hasLinkTarget() const {
    return ALCStringUtils::isNotBlank(mLinkTarget);
}
