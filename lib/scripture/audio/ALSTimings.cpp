/*
 * Holds the timings of one audio file as shared objects in a vector and answers lookups by
 * position, label, page and verse with linear scans. Entries come in through append, whether new
 * or picked from another list by a verse lookup. Only getCurrentTiming keeps state between calls,
 * the index it found last. The phrase-letter conversions at the end turn letters into numbers and
 * back, and fillInBlankLabels relies on them to carry on a verse's lettering.
 */
#include "scripture/audio/ALSTimings.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/Numbers.h"
#include "common/utils/TextHelpers.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

constexpr int32_t kLettersInAlphabet = 26;

bool isLowerCaseLetter(char c) {
    return c >= 'a' && c <= 'z';
}

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// Labels are compared by their verse part alone when they begin with a
// digit: "3b" and "3a_2" both stand for verse 3 ("32" for the word, as its
// digits join), "3-4a" for "3-4". A heading such as "s1" stays as it is.
std::string normalisedLabel(std::string_view label) {
    if (!ALCStringUtils::startsWithDigit(label)) {
        return std::string(label);
    }
    return ALCStringUtils::stripAllExceptDigitsAndHyphens(label);
}

} // namespace

ALSTiming& ALSTimings::append(std::shared_ptr<ALSTiming> timing) {
    // The reference is to the timing itself, not to its slot in the vector, so it stays valid when
    // later additions make the vector grow.
    return *mTimings.emplace_back(std::move(timing));
}

ALSTiming& ALSTimings::add(std::string_view startText, std::string_view endText) {
    return append(std::make_shared<ALSTiming>(startText, endText));
}

ALSTiming& ALSTimings::add(int32_t start, int32_t end) {
    auto timing = std::make_shared<ALSTiming>();
    timing->setStart(start);
    timing->setEnd(end);
    return append(std::move(timing));
}

// --- Playback ------------------------------------------------------------------------

ALSTiming* ALSTimings::getCurrentTiming(int32_t milliseconds) {
    // Before the first hit the remembered index is -1: the lower bound rejects it, and the test of
    // previous + 1 then tries timing 0. The 64-bit index keeps that addition from overflowing.
    const auto holdsPosition = [this, milliseconds](int64_t index) {
        return index >= 0 && index < static_cast<int64_t>(mTimings.size()) &&
               mTimings[static_cast<std::size_t>(index)]->containsPosition(milliseconds);
    };
    // Steady playback stays in the timing found last or moves to the next.
    const int64_t previous = mPreviousTimingIndex;
    if (holdsPosition(previous)) {
        return mTimings[static_cast<std::size_t>(previous)].get();
    }
    if (holdsPosition(previous + 1)) {
        ++mPreviousTimingIndex;
        return mTimings[static_cast<std::size_t>(previous + 1)].get();
    }
    // A jump to another place ends up here. Where timings overlap, this scan takes the first in
    // list order, though the two tests above may settle on a later one.
    for (std::size_t i = 0; i < mTimings.size(); ++i) {
        if (mTimings[i]->containsPosition(milliseconds)) {
            mPreviousTimingIndex = static_cast<int32_t>(i);
            return mTimings[i].get();
        }
    }
    // The remembered index is left alone on a miss, so after a gap the test of the following
    // timing can still succeed without a scan.
    return nullptr;
}

// --- Labels ----------------------------------------------------------------------------

ALSTiming* ALSTimings::getTimingFromLabel(std::string_view label) {
    const std::string firstPhrase = ALSTiming::buildLabel(label, "a");
    for (const auto& timing : mTimings) {
        const std::string own = timing->getLabel();
        if (own == label || own == firstPhrase) {
            return timing.get();
        }
    }
    return nullptr;
}

// Only the labels of the timings are normalised, not the argument, so pass "3" and not "3b", which
// would match nothing. With the labels 3a, 3b, s1 and 4, asking for "3" passes the first two and
// returns s1.
ALSTiming* ALSTimings::getNextTimingAfterLabel(std::string_view label) {
    bool seen = false;
    for (const auto& timing : mTimings) {
        const bool matches = normalisedLabel(timing->getLabel()) == label;
        if (matches) {
            seen = true;
        } else if (seen) {
            return timing.get();
        }
    }
    return nullptr;
}

int32_t ALSTimings::getNumberOfPhraseLevelTimingsForLabel(std::string_view label) const {
    int32_t count = 0;
    for (const auto& timing : mTimings) {
        if (normalisedLabel(timing->getLabel()) == label) {
            ++count;
        } else if (count > 0) {
            // The run has ended, and a later run of the same label is not counted: 3a, 3b, s1, 3c
            // gives 2 for "3".
            break;
        }
    }
    return count;
}

// --- Picture-book pages -------------------------------------------------------------------

ALSTiming* ALSTimings::getFirstTimingForPageNumber(int32_t page) {
    for (const auto& timing : mTimings) {
        if (timing->getStoryBookPageNumber() == page) {
            return timing.get();
        }
    }
    return nullptr;
}

int64_t ALSTimings::getDurationForStoryBookPage(int32_t page) const {
    const ALSTiming* first = nullptr;
    const ALSTiming* last = nullptr;
    for (const auto& timing : mTimings) {
        if (timing->getStoryBookPageNumber() == page) {
            if (first == nullptr) {
                first = timing.get();
            }
            last = timing.get();
        }
    }
    // Silence between the page's timings counts too: 1000 to 2000 and 2500 to 4000 give 3000, not
    // 2500. Widening one side makes the subtraction 64-bit.
    return first == nullptr ? 0 : static_cast<int64_t>(last->getEnd()) - first->getStart();
}

// --- Verses ---------------------------------------------------------------------------------

ALSTimings ALSTimings::getMatchingTimings(std::string_view verse, std::string_view phraseIndex) const {
    ALSTimings matching;
    for (const auto& timing : mTimings) {
        if (timing->getVerse() == verse && timing->getPhraseIndex() == phraseIndex) {
            matching.append(timing);
        }
    }
    return matching;
}

ALSTimings ALSTimings::getTimingsForVerse(std::string_view verse) const {
    ALSTimings matching;
    for (const auto& timing : mTimings) {
        if (timing->isVerseNumberInVerseRange(verse)) {
            matching.append(timing);
        }
    }
    return matching;
}

bool ALSTimings::hasWordLevelTimings(std::string_view verse, std::string_view phraseIndex) const {
    return std::any_of(mTimings.begin(), mTimings.end(), [verse, phraseIndex](const auto& timing) {
        return timing->getVerse() == verse && timing->getPhraseIndex() == phraseIndex && timing->hasWordIndex();
    });
}

int32_t ALSTimings::getTimingIndex(std::string_view verse, int32_t startIndex) const {
    // The clamp has to come before the cast, as a negative start turned into std::size_t would be
    // huge and the loop would end at once.
    for (std::size_t i = static_cast<std::size_t>(std::max(startIndex, 0)); i < mTimings.size(); ++i) {
        if (mTimings[i]->getVerse() == verse) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

int32_t ALSTimings::getTimingIndex(std::string_view verse, std::string_view phraseIndex, int32_t startIndex) const {
    for (std::size_t i = static_cast<std::size_t>(std::max(startIndex, 0)); i < mTimings.size(); ++i) {
        if (mTimings[i]->getVerse() == verse && mTimings[i]->getPhraseIndex() == phraseIndex) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

ALSTiming* ALSTimings::getNextTiming(int32_t index) {
    // A -1 from getTimingIndex may be passed straight in. Without the test it would wrap to 0
    // after the addition and return the first timing.
    return index < 0 ? nullptr : get(static_cast<std::size_t>(index) + 1);
}

// --- Whole list ---------------------------------------------------------------------------

bool ALSTimings::hasLevel(ALSTimingLevel level) const {
    return std::any_of(mTimings.begin(), mTimings.end(),
                       [level](const auto& timing) { return timing->getLevel() == level; });
}

bool ALSTimings::hasText() const {
    return std::any_of(mTimings.begin(), mTimings.end(), [](const auto& timing) { return timing->hasText(); });
}

void ALSTimings::removeText() {
    for (const auto& timing : mTimings) {
        timing->setText(std::nullopt);
    }
}

bool ALSTimings::hasExtraPhraseEndChars() const {
    return std::any_of(mTimings.begin(), mTimings.end(), [](const auto& timing) {
        return !getExtraPhraseEndCharsFromLabel(timing->getLabel()).empty();
    });
}

// One pass carries the verse, its extra characters and the last letter forward from the nearest
// labelled timing. For "3", blank, blank the first blank finds letter 0, renames the timing before
// it to "a" and becomes "b" itself; the second finds 1 and becomes "c".
void ALSTimings::fillInBlankLabels() {
    std::string lastVerse;
    std::string lastExtraChars;
    int32_t lastLetter = 0;
    for (std::size_t i = 0; i < mTimings.size(); ++i) {
        ALSTiming& timing = *mTimings[i];
        if (ALCStringUtils::isNotBlank(timing.getLabel())) {
            lastVerse = timing.getVerse();
            lastExtraChars = timing.getExtraPhraseEndChars();
            // A verse without a phrase letter and one with "a" both give 0 here, so the backward
            // walk below runs for either; for "a" it sets the same letter again.
            lastLetter = getAlphaIndexFromString(timing.getPhraseIndex());
            continue;
        }
        // A blank with no verse to continue from, such as one at the head of the list, stays
        // blank.
        if (ALCStringUtils::isBlank(lastVerse)) {
            continue;
        }
        if (lastLetter == 0) {
            // The verse turns out to be timed by phrases: what was read as
            // the verse becomes its first phrase.
            for (std::size_t j = i; j > 0 && mTimings[j - 1]->getVerse() == lastVerse; --j) {
                ALSTiming& earlier = *mTimings[j - 1];
                earlier.setPhraseIndex("a");
                earlier.setExtraPhraseEndChars(lastExtraChars);
                earlier.setLevel(ALSTimingLevel::PHRASE_LEVEL);
            }
        }
        // getAlphaIndexFromString may have returned the largest value, and adding 1 to that would
        // overflow.
        if (lastLetter < std::numeric_limits<int32_t>::max()) {
            ++lastLetter;
        }
        timing.setVerse(lastVerse);
        timing.setPhraseIndex(getAlphaStringForIndex(lastLetter));
        timing.setLevel(ALSTimingLevel::PHRASE_LEVEL);
    }
}

// --- Timing-file lines ----------------------------------------------------------------------

std::vector<std::string> ALSTimings::getLinesForTimingFile() const {
    std::vector<std::string> lines;
    lines.reserve(mTimings.size());
    for (const auto& timing : mTimings) {
        std::string line = formatAsSeconds(timing->getStart());
        line.append("\t").append(formatAsSeconds(timing->getEnd())).append("\t").append(timing->getLabel());
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string ALSTimings::formatAsSeconds(int32_t milliseconds) {
    if (milliseconds % 1000 == 0) {
        return std::to_string(milliseconds / 1000);
    }
    // Below 10^7 seconds and not whole, so the shortest form has no exponent.
    return vellumry::numbers::formatDouble(static_cast<double>(milliseconds) / 1000.0);
}

// --- Phrase letters -------------------------------------------------------------------------

std::string ALSTimings::getAlphaStringForIndex(int32_t index) {
    std::string letters;
    // The last letter comes out first, hence the insertion at the front. Taking 1 off after each
    // division is needed because no letter stands for zero: 27 gives "b", then 27 / 26 - 1 = 0
    // gives "a", and the next step, -1, ends the loop with "ab".
    for (int64_t n = index; n >= 0; n = n / kLettersInAlphabet - 1) {
        letters.insert(letters.begin(), static_cast<char>(LOWERCASE_A + n % kLettersInAlphabet));
    }
    return letters;
}

int32_t ALSTimings::getAlphaIndexFromString(std::string_view letters) {
    const std::string_view trimmed = vellumry::text::trimBlanks(letters);
    // Seven letters already pass the 32-bit range; stop well before the sum
    // could overflow.
    constexpr int64_t kLimit = std::numeric_limits<int32_t>::max();
    int64_t sum = 0;
    int64_t weight = 1;
    for (auto letter = trimmed.rbegin(); letter != trimmed.rend(); ++letter) {
        // The sixth power of 26, 308915776, is still within the limit, so seven letters are summed
        // and an eighth returns the largest value at once.
        if (weight > kLimit) {
            return std::numeric_limits<int32_t>::max();
        }
        const char c = (*letter >= 'A' && *letter <= 'Z') ? static_cast<char>(*letter - 'A' + 'a') : *letter;
        // Subtracting 96 makes "a" count 1 and "z" 26, so "ab" sums to 2 * 1 + 1 * 26 = 28 and
        // becomes 27 below. The unsigned cast keeps bytes above 127 from counting as negative.
        sum += (static_cast<int64_t>(static_cast<unsigned char>(c)) - (LOWERCASE_A - 1)) * weight;
        weight *= kLettersInAlphabet;
    }
    if (sum >= 1) {
        --sum;
    }
    // Seven letters can exceed 32 bits, and digits add negative amounts, so the sum is clamped at
    // both ends.
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), kLimit));
}

std::string ALSTimings::getAlphaStringFromLabel(std::string_view label) {
    std::string letters;
    std::copy_if(label.begin(), label.end(), std::back_inserter(letters), isLowerCaseLetter);
    return letters;
}

int32_t ALSTimings::getAlphaIndexFromLabel(std::string_view label) {
    return getAlphaIndexFromString(getAlphaStringFromLabel(label));
}

std::string ALSTimings::getExtraPhraseEndCharsFromLabel(std::string_view label) {
    const auto isLabelCharacter = [](char c) { return isLowerCaseLetter(c) || isAsciiDigit(c) || c == '-'; };
    std::string extra;
    std::copy_if(label.begin(), label.end(), std::back_inserter(extra),
                 [&isLabelCharacter](char c) { return !isLabelCharacter(c); });
    // Hyphens were left out of extra above, since one inside "3-4" belongs to the verse range. One
    // that comes last among the letters, digits and hyphens is put back, at the end whatever its
    // place: "3a-," gives ",-".
    const auto lastLabelCharacter = std::find_if(label.rbegin(), label.rend(), isLabelCharacter);
    if (lastLabelCharacter != label.rend() && *lastLabelCharacter == '-') {
        extra.push_back('-');
    }
    return extra;
}
