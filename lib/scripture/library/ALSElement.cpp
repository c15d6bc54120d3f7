#include "scripture/library/ALSElement.h"

#include "common/utils/ALCStringUtils.h"

bool ALSElement::hasIndex() const {
    return ALCStringUtils::isNotBlank(mIndex);
}

bool ALSElement::hasContent() const {
    return ALCStringUtils::isNotBlank(mContent);
}

void ALSElement::appendContent(std::string_view text) {
    if (hasContent()) {
        mContent += ' ';
        mContent += text;
    } else {
        mContent = text;
    }
}

std::string ALSElement::getAsString() const {
    std::string text = "\\" + mMarker;
    if (hasIndex()) {
        text += ' ';
        text += mIndex;
    }
    if (hasContent()) {
        text += ' ';
        text += mContent;
    }
    return text;
}
