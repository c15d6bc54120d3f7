#pragma once

#include "common/utils/Regex.h"
#include "scripture/audio/ALSTiming.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ALSAudioInfo;

// Reads the lines of a timing file into a chapter's timings. Each record is
// start, TAB, end, TAB, label, with the times in seconds ("12.345" or
// "12,345"), as label exports of audio editors write them; a line without
// such TABs (a header, a comment, a blank line) is skipped, and so is one
// labelled "-" or ".". The label tells the verse ("3", "3-5", or a verse
// segment of the chapter such as "12a"), the phrase letters ("3b", "12a=b"),
// the word number ("3a_2"), trailing punctuation ("3a,") or a heading ("s1",
// "1s1"); a label that says none of these is left blank and filled in from
// its predecessor once the file is read.
//
// Nothing in a line stops a load. Made for one load and dropped after it.
class ALSAudioTimingParser {
public:
    ALSAudioTimingParser() = default;

    // Appends the timings of the lines to the audio info's timings. The verse
    // numbers are the chapter's verse list; segments among them ("12a") are
    // read as verses.
    void loadTimingsFromStringList(const std::vector<std::string>& lines, ALSAudioInfo& audioInfo,
                                   const std::vector<std::string>& verseNumbers = {});

    void buildLabelPattern(const std::vector<std::string>& verseNumbers = {});
    // The verse number holds something besides digits and "-" ("12a").
    static bool containsVerseSegments(std::string_view verseNumber);
    // Sets the timing's verse, phrase letters, word number, heading, trailing
    // punctuation and level from the label. Builds the general label pattern
    // when none has been built.
    void parseLabelForTiming(ALSTiming& timing, std::string_view label);
    const vellumry::Regex& getHeadingPattern();

    // The first timing the lines give, read without verse numbers; none for
    // no lines or no timing among them.
    static std::optional<ALSTiming> getFirstTiming(const std::vector<std::string>& lines);

private:
    std::optional<vellumry::Regex> mLabelPattern;
    std::optional<vellumry::Regex> mHeadingPattern;
};
