/*
 * Checks the report ALSTimingValidator writes when the labels of an audio timing list are held
 * against the phrases of a chapter. The fixture builds an edition, a three-verse chapter and the
 * report's wording. Each list of labels is turned into timing lines, read by the real parser into
 * an audio info, and its timings are then validated. An empty report means that nothing is
 * wanting.
 */
#include "builder/sync/ALSTimingValidator.h"

#include "common/config/ALCFeatures.h"
#include "common/config/ALCTranslationMappings.h"
#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/audio/ALSAudioTimingParser.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/phrases/ALSPhrasesInfo.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A chapter whose verses 5 and 6 are two phrases each (5a, 5b, 6a, 6b) and
// verse 7 one (7), cut at commas by the edition's feature.
class TimingValidator : public ::testing::Test {
protected:
    void SetUp() override {
        // The comma decides the labels: verses 5 and 6 hold one each and split into a and b, while
        // verse 7 has none and keeps the bare label 7.
        library.getConfig().getFeatures().setValue("audio-phrase-end-chars", ",");
        book.setBookIdFromSfm("GEN");
        chapter = &book.getOrAddChapter(1);
        chapter->addElement("v", "5", "In the beginning of all things, God made the heavens.");
        chapter->addElement("v", "6", "And the earth was empty and void, and darkness was on the deep.");
        chapter->addElement("v", "7", "Then God said so.");
        strings.addOrModifyTranslation("en", ALSTimingValidator::NO_TIMINGS_FOUND, "No timings found");
        strings.addOrModifyTranslation("en", ALSTimingValidator::MISSING, "Missing timings:");
        strings.addOrModifyTranslation("en", ALSTimingValidator::VERSE_NOT_SPLIT, "Verses not split:");
        strings.setLanguage("en");
    }

    // Timings with these labels, one second each.
    static void addTimings(ALSAudioInfo& audio, const std::vector<std::string>& labels) {
        // A line holds start, end and label with tabs between them, so the labels 5a and 5b become
        // "0\t1\t5a" and "1\t2\t5b".
        std::vector<std::string> lines;
        int second = 0;
        for (const std::string& label : labels) {
            lines.push_back(std::to_string(second) + "\t" + std::to_string(second + 1) + "\t" + label);
            ++second;
        }
        ALSAudioTimingParser().loadTimingsFromStringList(lines, audio);
    }

    // Reads the chapter through the member pointer, so a test may point it at another chapter
    // first. The phrases info is new for each call and carries nothing over.
    std::string validate(const std::vector<std::string>& labels, const ALCTranslationMappings& mappings) {
        ALSAudioInfo audio;
        addTimings(audio, labels);
        ALSPhrasesInfo info;
        return ALSTimingValidator(library, mappings).validateTimings(info, book, *chapter, audio.getTimings());
    }
    std::string validate(const std::vector<std::string>& labels) { return validate(labels, strings); }

    ALSAppLibrary library{""};
    ALCTranslationMappings strings;
    ALSBook book;
    // Points into the book, which keeps the chapter. SetUp fills it in before each test.
    ALSChapter* chapter = nullptr;
};

// A bare verse label covers its first phrase. If no later phrase of that verse is timed, the verse
// is reported as not split; if 5b is there too, nothing is reported. Without the bare label each
// absent phrase is listed, and labels that match no phrase, such as s1 or 8, are passed over. The
// missing part ends in a full stop and a space, the other part does not.
TEST_F(TimingValidator, reportsMissingLabelsAndVersesTimedWholeInTheMappingsWords) {
    struct Case {
        std::vector<std::string> labels;
        const char* report;
    };
    const std::vector<Case> cases{
        {{"5a", "5b", "6a", "6b", "7"}, ""},
        {{}, "No timings found. "},
        {{"5", "6a", "6b", "7"}, "Verses not split: 5"},
        {{"5", "6", "7"}, "Verses not split: 5, 6"},
        // The verse is split after all.
        {{"5", "5b", "6a", "6b", "7"}, ""},
        // A second phrase is missing even when its verse has a timing.
        {{"5a", "6a", "6b", "7"}, "Missing timings: 5b. "},
        {{"5b", "6a", "6b"}, "Missing timings: 5a, 7. "},
        {{"5", "6a", "6b"}, "Missing timings: 7. Verses not split: 5"},
        {{"s1", "8"}, "Missing timings: 5a, 5b, 6a, 6b, 7. "},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& label : c.labels) {
            joined += label + " ";
        }
        EXPECT_EQ(validate(c.labels), c.report) << joined;
    }
}

// Chapter 2 has no elements, hence no phrases to miss. The empty list is reported even so, which
// means that it is not judged by the phrases.
TEST_F(TimingValidator, aChapterWithoutPhrasesNeedsNoTimingsButAnEmptyListIsStillReported) {
    chapter = &book.getOrAddChapter(2);
    EXPECT_EQ(validate({"1"}), "");
    EXPECT_EQ(validate({}), "No timings found. ");
}

TEST_F(TimingValidator, withoutTextsForTheIdsTheReportShowsTheIds) {
    const ALCTranslationMappings none;
    // The ids stand exactly where the texts would, without the colon, because that colon is part
    // of the English texts.
    EXPECT_EQ(validate({"5", "6a", "6b"}, none),
              "Audio_Timing_File_Validation_Missing 7. Audio_Timing_File_Validation_Verse_Not_Split 5");
    EXPECT_EQ(validate({}, none), "Audio_Timing_File_Validation_No_Timings_Found. ");
}

// The current language is English but only a French text exists, and it is preferred to showing
// the bare id.
TEST_F(TimingValidator, theTextOfAnotherLanguageServesWhenTheCurrentOneHasNone) {
    ALCTranslationMappings french;
    french.addOrModifyTranslation("fr", ALSTimingValidator::MISSING, "Manquants :");
    french.setLanguage("en");
    EXPECT_EQ(validate({"5a", "5b", "6a", "6b"}, french), "Manquants : 7. ");
}

TEST_F(TimingValidator, thePhrasesInfoIsPreparedFromTheEdition) {
    ALSAudioInfo audio;
    addTimings(audio, {"5a", "5b", "6a", "6b", "7"});
    ALSPhrasesInfo info;
    // A full stop is set beforehand to show that validateTimings overwrites the caller's object
    // with the edition's comma, and turns on the letters in the phrase labels as well.
    info.setPhraseEndingChars(".");
    ALSTimingValidator(library, strings).validateTimings(info, book, *chapter, audio.getTimings());
    EXPECT_EQ(info.getPhraseEndingChars(), ",");
    EXPECT_TRUE(info.isIncludeAbcInPhraseMarkers());
}

} // namespace
