#include "scripture/library/ALSElement.h"

#include "common/utils/ALCStringUtils.h"

#include <algorithm>

bool ALSElement::hasIndex() const {
    return ALCStringUtils::isNotBlank(mIndex);
}

bool ALSElement::hasContent() const {
    return ALCStringUtils::isNotBlank(mContent);
}

void ALSElement::appendContent(std::string_view text) {
    appendContinuation(mContent, text);
}

void ALSElement::appendContinuation(std::string& content, std::string_view text) {
    // Looked for from the end, where the text appended last stands, so that a
    // long run of continuation lines costs each line only its own length.
    const bool hasText =
        std::any_of(content.rbegin(), content.rend(), [](char c) { return static_cast<unsigned char>(c) > 0x20; });
    if (hasText) {
        content += ' ';
        content += text;
    } else {
        content = text;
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
