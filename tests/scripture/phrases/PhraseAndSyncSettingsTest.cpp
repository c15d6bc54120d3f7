/*
 * Pins the starting values of the phrase-export record and the sync task, and the texts behind
 * their enumerations. The record tests build an ALSPhrasesInfo, change its inputs and read back
 * what follows from them: letters in markers from the flag and the export type, sync changes from
 * the library it points to. The task tests cover the detection settings held inside a task and two
 * static lookups by boundary algorithm. Expected numbers are literals, so a changed default has to
 * be changed here too.
 */
#include "common/config/ALCChanges.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/parser/config/ALSConfigParser.h"
#include "scripture/phrases/ALSPhrasesInfo.h"
#include "scripture/phrases/ALSSyncTask.h"
#include "support/EnumerationTexts.h"
#include "support/TestData.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Filled by position as {mode, min, max, fixed}. The last three are all doubles, so two of them
// swapped would still compile.
struct DetectValues {
    ALSSyncTaskDetectMode mode;
    double min;
    double max;
    double fixed;
};

void expectDetect(const ALSSyncTaskDetect& detect, const DetectValues& expected) {
    EXPECT_EQ(detect.getDetectMode(), expected.mode);
    EXPECT_EQ(detect.getAutoDetectMinSeconds(), expected.min);
    EXPECT_EQ(detect.getAutoDetectMaxSeconds(), expected.max);
    EXPECT_EQ(detect.getFixedSeconds(), expected.fixed);
}

} // namespace

TEST(ALSPhrasesInfo, aNewRecordHoldsTheStatedDefaults) {
    const ALSPhrasesInfo info;
    EXPECT_EQ(info.getExportType(), ALSPhrasesExportType::NONE);
    EXPECT_FALSE(info.isIncludeSectionHeadings());
    EXPECT_FALSE(info.isIncludeAbcInPhraseMarkers());
    EXPECT_EQ(info.getTimingLevel(), ALSTimingLevel::PHRASE_LEVEL);
    EXPECT_EQ(info.getPhraseEndingChars(), "");
    // No value and empty text are kept apart: this folder is unset, while the timings output
    // folder further down is an empty string.
    EXPECT_FALSE(info.getOutputFolder().has_value());
    EXPECT_EQ(info.getLibrary(), nullptr);
    EXPECT_EQ(info.getBookCollection(), nullptr);
    EXPECT_EQ(info.getBook(), nullptr);
    EXPECT_FALSE(info.getAudioList().has_value());
    EXPECT_EQ(info.getProcessingMode(), ALSSyncTaskProcessingMode::MULTIPLE_TASKS);
    EXPECT_FALSE(info.getAeneasFolder().has_value());
    EXPECT_EQ(info.getAeneasVersion(), "");
    EXPECT_FALSE(info.getEspeakDataFolder().has_value());
    EXPECT_EQ(info.getTimingsOutputFolderType(), ALSTimingFolderType::APP_DATA);
    EXPECT_EQ(info.getTimingsOutputFolder(), "");
    EXPECT_EQ(info.getLanguageCode(), "eo");
    // The head ranges differ by chapter, 6 to 12 seconds for the first and 3 to 6 for the second,
    // each with a fixed length equal to its minimum.
    expectDetect(info.getDetectHeadChapter1(), {ALSSyncTaskDetectMode::AUTO_DETECT, 6, 12, 6});
    expectDetect(info.getDetectHeadChapter2(), {ALSSyncTaskDetectMode::AUTO_DETECT, 3, 6, 3});
    expectDetect(info.getDetectTailChapter1(), {ALSSyncTaskDetectMode::NONE, 0, 0, 0});
    expectDetect(info.getDetectTailChapter2(), {ALSSyncTaskDetectMode::NONE, 0, 0, 0});
    // The percentage is stored beside the algorithm and agrees with the PERCENT_50 row in
    // boundaryAdjustmentValues, so the two belong together when either changes.
    EXPECT_EQ(info.getAdjustBoundaryAlgorithm(), ALSSyncTaskAdjustBoundaryAlgorithm::PERCENT_50);
    EXPECT_EQ(info.getAdjustBoundaryValue(), 50.0);
    EXPECT_EQ(info.getSyncChanges(), nullptr);
    EXPECT_FALSE(info.isAeneas());
}

TEST(ALSPhrasesInfo, lettersInPhraseMarkersFollowTheFlagOrTheExportType) {
    struct Case {
        ALSPhrasesExportType type;
        bool flag;
        bool expected;
    };
    // AENEAS and TAB turn the letters on by themselves, while DOCX and CSV leave them off without
    // the flag. With NONE the result is the flag itself.
    const std::vector<Case> cases = {
        {ALSPhrasesExportType::NONE, false, false},  {ALSPhrasesExportType::NONE, true, true},
        {ALSPhrasesExportType::DOCX, false, false},  {ALSPhrasesExportType::CSV, false, false},
        {ALSPhrasesExportType::AENEAS, false, true}, {ALSPhrasesExportType::TAB, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type.getText()) + (c.flag ? " flag" : ""));
        ALSPhrasesInfo info;
        info.setExportType(c.type);
        info.setIncludeAbcInPhraseMarkers(c.flag);
        // The getter does not simply return what was set: {AENEAS, false} reads back as true, so
        // it cannot tell whether the flag itself is on.
        EXPECT_EQ(info.isIncludeAbcInPhraseMarkers(), c.expected);
        EXPECT_EQ(info.isAeneas(), c.type == ALSPhrasesExportType::AENEAS);
    }
}

TEST(ALSPhrasesInfo, syncChangesComeFromTheAppDefinition) {
    ALSAppLibrary library("");
    std::string error;
    ASSERT_TRUE(ALSConfigParser::readAppDefinition(
        library, vellumry::test::readFile(vellumry::test::dataPath("scripture/audio/assets/Config.xml")), &error))
        << error;
    ALSPhrasesInfo info;
    info.setLibrary(&library);
    ASSERT_NE(info.getSyncChanges(), nullptr);
    // The bytes E2 80 99 are U+2019 in UTF-8, the curly apostrophe, which the changes read from
    // Config.xml turn into a plain one. The last escape ends before the s, which is no hexadecimal
    // digit.
    EXPECT_EQ(info.getSyncChanges()->findAndReplace("John\xE2\x80\x99s", 0), "John's");

    // The detection settings are changed in place, one at a time.
    info.getDetectTailChapter1().setDetectMode(ALSSyncTaskDetectMode::FIXED_LENGTH);
    // Only the fixed length is given, so minimum and maximum stay 0 below: choosing FIXED_LENGTH
    // fills in no seconds.
    info.getDetectTailChapter1().setFixedSeconds(2.5);
    expectDetect(info.getDetectTailChapter1(), {ALSSyncTaskDetectMode::FIXED_LENGTH, 0, 0, 2.5});
    expectDetect(info.getDetectTailChapter2(), {ALSSyncTaskDetectMode::NONE, 0, 0, 0});
}

TEST(ALSSyncTask, aNewTaskAndItsOwnDetectionSettings) {
    ALSSyncTask task;
    EXPECT_FALSE(task.getBookId().has_value());
    EXPECT_EQ(task.getChapterNumber(), 0);
    EXPECT_FALSE(task.getTaskDescription().has_value());
    EXPECT_FALSE(task.getPhrasesFilename().has_value());
    EXPECT_FALSE(task.getAudioFilename().has_value());
    EXPECT_FALSE(task.getOutputFilename().has_value());
    EXPECT_EQ(task.getAeneasVersion(), "");
    EXPECT_FALSE(task.getLangCode().has_value());
    EXPECT_EQ(task.getAudioDuration(), 0.0);
    // A new task has no boundary algorithm, unlike a new ALSPhrasesInfo, which starts with
    // PERCENT_50 and 50.
    EXPECT_EQ(task.getAdjustBoundaryAlgorithm(), ALSSyncTaskAdjustBoundaryAlgorithm::NONE);
    EXPECT_FALSE(task.hasAdjustBoundaryAlgorithm());
    EXPECT_EQ(task.getAdjustBoundaryValue(), 0.0);
    expectDetect(task.getDetectHead(), {ALSSyncTaskDetectMode::NONE, 0, 0, 0});

    ALSSyncTask other;
    task.getDetectHead().setDetectMode(ALSSyncTaskDetectMode::AUTO_DETECT);
    task.getDetectHead().setAutoDetectMaxSeconds(8);
    EXPECT_TRUE(task.getDetectHead().isAutoDetect());
    EXPECT_FALSE(task.getDetectTail().isAutoDetect());
    EXPECT_FALSE(other.getDetectHead().isAutoDetect());
    // The copy is made while the maximum is 8 and must still say 8 after the original goes to 9.
    // Settings shared between the two through a pointer would give 9.
    const ALSSyncTask copy = task;
    task.getDetectHead().setAutoDetectMaxSeconds(9);
    EXPECT_EQ(copy.getDetectHead().getAutoDetectMaxSeconds(), 8);
}

TEST(ALSSyncTask, boundaryAdjustmentValues) {
    using A = ALSSyncTaskAdjustBoundaryAlgorithm;
    struct Case {
        A algorithm;
        double defaultValue;
        bool needsValue;
    };
    // A default other than 0 does not mean that a value is needed: PERCENT and PERCENT_50 both
    // give 50, but only PERCENT needs one.
    const std::vector<Case> cases = {
        {A::NONE, 0, false},          {A::PERCENT, 50, true},    {A::PERCENT_50, 50, false},
        {A::AFTER_CURRENT, 0.2, true}, {A::BEFORE_NEXT, 0.2, true}, {A::RATE, 20, true},
    };
    // An algorithm added to the enumeration fails here until it has a row of its own.
    ASSERT_EQ(cases.size(), A::values().size());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.algorithm.getText()));
        EXPECT_EQ(ALSSyncTask::getDefaultAdjustBoundaryValue(c.algorithm), c.defaultValue);
        EXPECT_EQ(ALSSyncTask::needsAdjustBoundaryValue(c.algorithm), c.needsValue);
    }
}

TEST(PhraseAndSyncEnumerations, textsAndNames) {
    using vellumry::test::expectTextsAndNames;
    // Each pair is the text, then the name. The two can differ by more than case: TAB has the text
    // "phrases".
    expectTextsAndNames<ALSPhrasesExportType>(
        {{"none", "NONE"}, {"docx", "DOCX"}, {"aeneas", "AENEAS"}, {"csv", "CSV"}, {"phrases", "TAB"}});
    expectTextsAndNames<ALSSyncTaskProcessingMode>({{"tasks", "MULTIPLE_TASKS"}, {"job", "SINGLE_JOB"}});
    expectTextsAndNames<ALSSyncTaskDetectMode>({{"none", "NONE"}, {"fixed", "FIXED_LENGTH"}, {"auto", "AUTO_DETECT"}});
    expectTextsAndNames<ALSSyncTaskAdjustBoundaryAlgorithm>({{"none", "NONE"},
                                                             {"percent", "PERCENT"},
                                                             {"percent50", "PERCENT_50"},
                                                             {"aftercurrent", "AFTER_CURRENT"},
                                                             {"beforenext", "BEFORE_NEXT"},
                                                             {"rate", "RATE"}});
    expectTextsAndNames<ALSTimingFolderType>({{"app-data", "APP_DATA"}, {"other", "OTHER"}});
    // Texts are case-sensitive.
    EXPECT_FALSE(ALSSyncTaskAdjustBoundaryAlgorithm::fromString("Percent50").has_value());
}
