#include "scripture/audio/ALSAudioTimingParser.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/Numbers.h"
#include "common/utils/TextHelpers.h"
#include "scripture/audio/ALSAudioInfo.h"

#include <algorithm>

namespace {

// Groups: 1 the verse part, 2 the phrase letters, 3 the word number, 4 the
// punctuation after the label. The chapter's verse segments go before the
// general verse form in group 1, so that "12cd" reads as verse "12c" and
// phrase "d" when "12c" is a verse of the chapter.
constexpr std::string_view kLabelPatternStart = "^(";
constexpr std::string_view kGeneralVerse = "(?:[0-9]+(?:\\-[0-9]+)?)";
constexpr std::string_view kLabelPatternEnd = ")?(?:=?)([a-z]*)(?:_([0-9]+))?([,.!?:;-]*)$";
// Group 1 the verse a heading belongs to ("1s1"), when it names one.
constexpr std::string_view kHeadingPattern = "^([0-9]*)([a-z]+)([0-9]+)$";

constexpr std::size_t kVerseGroup = 1;
constexpr std::size_t kLettersGroup = 2;
constexpr std::size_t kWordGroup = 3;
constexpr std::size_t kPunctuationGroup = 4;
constexpr std::size_t kHeadingVerseGroup = 1;

// A word number counts from the second word of a phrase; the first word is
// the phrase itself.
constexpr int32_t kFirstStoredWord = 2;

std::string labelPatternFor(std::string_view segments) {
    std::string pattern(kLabelPatternStart);
    pattern.append(segments).append(kGeneralVerse).append(kLabelPatternEnd);
    return pattern;
}

bool isSkippedLabel(std::string_view label) {
    return label == "-" || label == ".";
}

} // namespace

void ALSAudioTimingParser::loadTimingsFromStringList(const std::vector<std::string>& lines, ALSAudioInfo& audioInfo,
                                                     const std::vector<std::string>& verseNumbers) {
    buildLabelPattern(verseNumbers);
    ALSTiming* lastAdded = nullptr;
    bool lastAddedHadZeroLength = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (i == 0 && line.starts_with(ALCStringUtils::UTF8_BOM)) {
            line.remove_prefix(ALCStringUtils::UTF8_BOM.size());
        }
        const std::size_t firstTab = line.find('\t');
        if (firstTab == std::string_view::npos || firstTab == 0) {
            continue;
        }
        const std::string_view startText = line.substr(0, firstTab);
        // A timing marked at one point ends where the next line starts.
        if (lastAdded != nullptr && lastAddedHadZeroLength) {
            lastAdded->setEnd(startText);
        }
        const std::size_t secondTab = line.find('\t', firstTab + 1);
        if (secondTab == std::string_view::npos) {
            continue;
        }
        const std::string_view label = vellumry::text::trimBlanks(line.substr(secondTab + 1));
        if (isSkippedLabel(label)) {
            continue;
        }
        const std::string_view endText = line.substr(firstTab + 1, secondTab - firstTab - 1);
        ALSTiming& timing = audioInfo.addTiming(startText, endText);
        lastAdded = &timing;
        lastAddedHadZeroLength = timing.getStart() == timing.getEnd();
        parseLabelForTiming(timing, label);
    }
    audioInfo.getTimings().fillInBlankLabels();
}

void ALSAudioTimingParser::buildLabelPattern(const std::vector<std::string>& verseNumbers) {
    std::string segments;
    for (const std::string& verse : verseNumbers) {
        if (containsVerseSegments(verse)) {
            // Taken literally: a verse number may hold characters that mean
            // something in a pattern.
            segments.append(vellumry::Regex::quote(verse)).append("|");
        }
    }
    mLabelPattern.emplace(labelPatternFor(segments));
    if (!mLabelPattern->isValid()) {
        // Labels are then read without the chapter's segments rather than
        // not at all.
        mLabelPattern.emplace(labelPatternFor({}));
    }
}

bool ALSAudioTimingParser::containsVerseSegments(std::string_view verseNumber) {
    return std::any_of(verseNumber.begin(), verseNumber.end(), [](char c) { return (c < '0' || c > '9') && c != '-'; });
}

void ALSAudioTimingParser::parseLabelForTiming(ALSTiming& timing, std::string_view rawLabel) {
    if (!mLabelPattern) {
        buildLabelPattern();
    }
    const std::string label = ALCStringUtils::removeRTLMarkers(rawLabel);
    if (const std::optional<vellumry::RegexMatch> match = mLabelPattern->find(label)) {
        const std::string_view verse = match->group(kVerseGroup);
        const std::string_view letters = match->group(kLettersGroup);
        const std::string_view word = match->group(kWordGroup);
        const std::string_view punctuation = match->group(kPunctuationGroup);
        if (ALCStringUtils::isNotBlank(punctuation)) {
            timing.setExtraPhraseEndChars(punctuation);
        }
        if (ALCStringUtils::isNotBlank(word)) {
            timing.setLevel(ALSTimingLevel::PHRASE_LEVEL);
            timing.setVerse(verse);
            timing.setPhraseIndex(letters);
            // A number beyond 32 bits names no word that a phrase can have.
            const std::optional<int32_t> number = vellumry::numbers::parseInt32(word);
            if (number && *number >= kFirstStoredWord) {
                timing.setWordIndex(*number);
            }
        } else if (ALCStringUtils::isNotBlank(letters)) {
            timing.setLevel(ALSTimingLevel::PHRASE_LEVEL);
            timing.setVerse(verse);
            timing.setPhraseIndex(letters);
        } else {
            timing.setLevel(ALSTimingLevel::VERSE_LEVEL);
            timing.setVerse(verse);
        }
        return;
    }
    if (const std::optional<vellumry::RegexMatch> heading = getHeadingPattern().find(label)) {
        timing.setVerse(heading->group(kHeadingVerseGroup));
        timing.setHeading(label);
        timing.setLevel(ALSTimingLevel::HEADING_LEVEL);
        return;
    }
    timing.setLevel(ALSTimingLevel::NONE);
}

const vellumry::Regex& ALSAudioTimingParser::getHeadingPattern() {
    if (!mHeadingPattern) {
        mHeadingPattern.emplace(kHeadingPattern);
    }
    return *mHeadingPattern;
}

std::optional<ALSTiming> ALSAudioTimingParser::getFirstTiming(const std::vector<std::string>& lines) {
    if (lines.empty()) {
        return std::nullopt;
    }
    ALSAudioInfo audioInfo;
    ALSAudioTimingParser().loadTimingsFromStringList(lines, audioInfo);
    const ALSTiming* first = audioInfo.getTimings().getFirstTiming();
    return first != nullptr ? std::optional<ALSTiming>(*first) : std::nullopt;
}
