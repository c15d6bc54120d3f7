/*
 * Moves a set of text settings between owners while keeping its style change count usable, and
 * answers two small questions about digits and language. The count lets a style sheet built
 * earlier notice that its rules have changed.
 */
#include "scripture/config/ALSStylesInfo.h"

#include "common/utils/ALCNumeralUtils.h"
#include "common/utils/ALCStringUtils.h"

#include <algorithm>

// Written out because std::atomic cannot be moved, which would rule out a defaulted move. The new
// object continues the source's count.
ALSStylesInfo::ALSStylesInfo(ALSStylesInfo&& other) noexcept
    : mUseDefaults(other.mUseDefaults), mTextFontFamily(std::move(other.mTextFontFamily)),
      mTextDirection(other.mTextDirection), mDefaultTextSize(other.mDefaultTextSize),
      mNumeralSystem(other.mNumeralSystem), mLanguageCode(std::move(other.mLanguageCode)),
      mStyles(std::move(other.mStyles)), mStylesChangeCount(other.getStylesChangeCount()) {}

// With a count of 4 here and 7 in other, the result is 8.
ALSStylesInfo& ALSStylesInfo::operator=(ALSStylesInfo&& other) noexcept {
    mUseDefaults = other.mUseDefaults;
    mTextFontFamily = std::move(other.mTextFontFamily);
    mTextDirection = other.mTextDirection;
    mDefaultTextSize = other.mDefaultTextSize;
    mNumeralSystem = other.mNumeralSystem;
    mLanguageCode = std::move(other.mLanguageCode);
    mStyles = std::move(other.mStyles);
    // Other rules now: beyond both counts, so that neither's sheet matches.
    mStylesChangeCount.store(std::max(getStylesChangeCount(), other.getStylesChangeCount()) + 1,
                             std::memory_order_relaxed);
    return *this;
}

std::string ALSStylesInfo::convertNumerals(std::string_view text) const {
    return ALCNumeralUtils::convertNumerals(text, mNumeralSystem);
}

bool ALSStylesInfo::hasLanguageCode() const {
    return ALCStringUtils::isNotBlank(mLanguageCode);
}
