/*
 * Turns the seconds texts of a timing into milliseconds, builds its label from the parts that were
 * set, and matches verses against it. The level decides which parts the label uses, so it has to
 * be set along with them. A timing made with zero length marks a point, and the parser closes it
 * later through setEnd with the next line's start.
 */
#include "scripture/audio/ALSTiming.h"

#include "common/utils/ALCStringUtils.h"

#include <algorithm>
#include <limits>

namespace {

// Stretches shorter than this are taken as markers of a position.
constexpr int64_t kMinimumLengthMs = 10;

int32_t millisecondsOf(std::string_view seconds) {
    const int64_t milliseconds = ALCStringUtils::getMillisecondsFromSecondsString(seconds);
    return static_cast<int32_t>(std::clamp<int64_t>(milliseconds, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

} // namespace

ALSTiming::ALSTiming(std::string_view startText, std::string_view endText)
    : mStart(millisecondsOf(startText)), mEnd(millisecondsOf(endText)) {
    // Subtracted in 64 bits because the two ends may lie at opposite int32_t bounds. 1.000 to
    // 1.005 is 5 ms and becomes 1000 to 1000; 1.000 to 1.010 stays as it is.
    if (static_cast<int64_t>(mEnd) - mStart < kMinimumLengthMs) {
        mEnd = mStart;
    }
}

void ALSTiming::setStart(std::string_view seconds) {
    mStart = millisecondsOf(seconds);
}

void ALSTiming::setEnd(std::string_view seconds) {
    // The minimum length is not applied again here.
    mEnd = millisecondsOf(seconds);
}

bool ALSTiming::hasPhraseIndex() const {
    return ALCStringUtils::isNotBlank(mPhraseIndex);
}

bool ALSTiming::hasText() const {
    return ALCStringUtils::isNotBlank(mText);
}

std::string ALSTiming::getLabel() const {
    std::string label;
    switch (mLevel) {
    case ALSTimingLevel::VERSE_LEVEL:
        label = mVerse;
        break;
    case ALSTimingLevel::HEADING_LEVEL:
        label = mHeading;
        break;
    case ALSTimingLevel::PHRASE_LEVEL:
        label = buildLabel(mVerse, mPhraseIndex);
        break;
    case ALSTimingLevel::NONE:
        break;
    }
    // Added whatever the level is: verse "3", phrase "a" and word 2 at phrase level give "3a_2".
    if (hasWordIndex()) {
        label.append("_").append(std::to_string(mWordIndex));
    }
    return label;
}

std::string ALSTiming::buildLabel(std::string_view base, std::string_view suffix) {
    std::string label(base);
    // A blank base takes no separator, so phrase "b" without a verse stays "b".
    if (ALCStringUtils::isNotBlank(base) && !ALCStringUtils::endsWithDigit(base)) {
        label.append(SEGMENT_SEPARATOR);
    }
    label.append(suffix);
    return label;
}

bool ALSTiming::isVerseRange() const {
    return mVerse.find('-') != std::string::npos;
}

bool ALSTiming::isVerseNumberInVerseRange(std::string_view verse) const {
    if (!isVerseRange()) {
        // Compared as text: "12" does not match "12a", nor does "3-5" match "3".
        return verse == mVerse;
    }
    const int32_t first = ALCStringUtils::getFirstDigitsAsInt(mVerse);
    const int32_t last = ALCStringUtils::getLastDigitsAsInt(mVerse);
    const auto inRange = [first, last](int32_t number) { return number >= first && number <= last; };
    // Against "3-5", the run "1-4" matches through its end 4, while "6-8" has both ends outside.
    if (verse.find('-') != std::string_view::npos) {
        // A given run counts when one of its ends lies inside; a run that
        // encloses this one on both sides does not.
        return inRange(ALCStringUtils::getFirstDigitsAsInt(verse)) ||
               inRange(ALCStringUtils::getLastDigitsAsInt(verse));
    }
    return inRange(ALCStringUtils::getIntFromString(verse));
}

int32_t ALSTiming::getStoryBookPageNumber() const {
    return ALCStringUtils::getIntFromString(mVerse);
}
