// Seconds, labels and phrase letters read from any text give timings that
// the player can use: no stretch ends before it starts, letters and numbers
// stay in range, and a timing written out reads back as a timing.
#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/audio/ALSTimings.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

const std::vector<std::string> kPieces = {
    "0",   "1",   "12",  "2147483",    "2147484",     "99999999999999999999", ".",   ",",   "5",    "-",
    "e",   "E",   "+",   "1e308",      "1e-320",      "inf",                  "nan", " ",   "\t",   "a",
    "z",   "s",   "_",   "=",          "\xC3\xA9",    "\xFF",                 "zzzzzzzzz",  "A",  "3a",
};

std::string randomText(std::mt19937& random) {
    std::string text;
    const std::size_t pieces = random() % 6;
    for (std::size_t i = 0; i < pieces; ++i) {
        text += kPieces[random() % kPieces.size()];
    }
    return text;
}

} // namespace

TEST(TimingTextRobustness, anySecondsAndLabels_giveUsableTimings) {
    std::mt19937 random(1977);
    for (int round = 0; round < 200; ++round) {
        ALSTimings timings;
        for (int i = 0; i < 20; ++i) {
            const std::string start = randomText(random);
            const std::string end = randomText(random);
            SCOPED_TRACE(start + " / " + end);
            ALSTiming& timing = timings.add(start, end);
            EXPECT_GE(timing.getEnd(), timing.getStart());
            if (random() % 3 != 0) {
                timing.setVerse(randomText(random));
                timing.setPhraseIndex(ALSTimings::getAlphaStringFromLabel(randomText(random)));
                timing.setLevel(random() % 2 == 0 ? ALSTimingLevel::VERSE_LEVEL : ALSTimingLevel::PHRASE_LEVEL);
            }
            const std::string letters = randomText(random);
            const int32_t index = ALSTimings::getAlphaIndexFromString(letters);
            ALSTimings::getAlphaStringForIndex(index);
            ALSTimings::getExtraPhraseEndCharsFromLabel(letters);
            // The seconds turn into milliseconds by a defined conversion,
            // whatever they are ("nan" and "1e308" among them); the
            // sanitizer build checks it.
            ALSAudioInfo audio;
            audio.setDurationSeconds(std::string_view(letters));
        }
        timings.fillInBlankLabels();
        for (const std::string& line : timings.getLinesForTimingFile()) {
            // Start, end and label, as a timing file holds them.
            const std::size_t tab = line.find('\t');
            ASSERT_NE(tab, std::string::npos);
            const std::size_t secondTab = line.find('\t', tab + 1);
            ASSERT_NE(secondTab, std::string::npos);
            const ALSTiming reread(line.substr(0, tab), line.substr(tab + 1, secondTab - tab - 1));
            EXPECT_GE(reread.getEnd(), reread.getStart()) << line;
        }
        for (int ask = 0; ask < 10; ++ask) {
            const std::string verse = randomText(random);
            timings.getCurrentTiming(static_cast<int32_t>(random()));
            timings.getTimingFromLabel(verse);
            timings.getNextTimingAfterLabel(verse);
            timings.getTimingsForVerse(verse);
            timings.getTimingIndex(verse, randomText(random), static_cast<int32_t>(random() % 40) - 5);
            timings.getDurationForStoryBookPage(static_cast<int32_t>(random() % 5));
            timings.getNumberOfPhraseLevelTimingsForLabel(verse);
        }
        if (HasFailure()) {
            FAIL() << "round " << round;
        }
    }
}
