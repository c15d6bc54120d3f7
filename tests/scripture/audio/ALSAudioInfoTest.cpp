/*
 * Checks the audio record of a chapter in memory, without reading a file: its timings, its main,
 * listed and background audio files, their source ids and the duration. Several getters create the
 * part they return, so the tests ask the matching "has" question before calling them. Which file
 * answers depends on the question: names and total duration prefer the list, while source ids and
 * the DAM id come from files outside it.
 */
#include "scripture/audio/ALSAudioInfo.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

TEST(ALSAudioInfo, newInfo_hasNoFilesNoTimingsAndAnAutomaticDuration) {
    const ALSAudioInfo info;
    EXPECT_EQ(info.getChapterNumber(), 0);
    EXPECT_FALSE(info.hasTimings());
    EXPECT_FALSE(info.hasTimingFilename());
    EXPECT_EQ(info.getTimingSourceType(), ALCAudioSourceType::ASSETS);
    EXPECT_FALSE(info.hasAudioFile());
    EXPECT_FALSE(info.hasAudioFiles());
    EXPECT_FALSE(info.hasBackgroundAudioFile());
    EXPECT_EQ(info.getBackgroundAudioMode(), ALSBackgroundAudioMode::NONE);
    EXPECT_TRUE(info.isDurationAuto());
    // With an automatic duration and no audio file at all, the total falls back to the default.
    EXPECT_EQ(info.getTotalDuration(), ALSAudioInfo::DEFAULT_DURATION_MS);
    EXPECT_EQ(info.getDamId(), std::nullopt);
    EXPECT_EQ(info.getTimingStyleForVerse("3"), ALSTimingLevel::NONE);
}

TEST(ALSAudioInfo, timings_areMadeOnFirstUseAndFilledFromSecondsTexts) {
    ALSAudioInfo info;
    EXPECT_TRUE(info.getTimings().isEmpty());
    EXPECT_FALSE(info.hasTimings());
    // Start and end are only 5 ms apart, which counts as no length, so the end is set to the
    // start, 1500.
    const ALSTiming& timing = info.addTiming("1.5", "1.505");
    EXPECT_EQ(timing.getEnd(), 1500) << "zero-length rule";
    EXPECT_TRUE(info.hasTimings());
    // The returned reference is the stored timing itself, not a copy.
    EXPECT_EQ(info.getTimings().get(0), &timing);
    info.setTimingFilename(" ");
    EXPECT_FALSE(info.hasTimingFilename());
    info.setTimingFilename("C01-JHN-003.txt");
    EXPECT_TRUE(info.hasTimingFilename());
}

TEST(ALSAudioInfo, audioFiles_areMadeOnDemandAndTheListComesFirst) {
    ALSAudioInfo info;
    // Without a list this creates the main file. Having a file and having a file name are separate
    // questions, since the new file is still nameless.
    ALCAudioFileInfo& main = info.getFirstAudioFile();
    EXPECT_TRUE(info.hasAudioFile());
    EXPECT_FALSE(info.hasAudioFilename());
    main.setFilename("JHN-003.mp3");
    EXPECT_TRUE(info.hasAudioFilename());

    // With a list, its first file decides, whatever the main file has.
    info.addAudioFile();
    EXPECT_FALSE(info.hasAudioFilename());
    EXPECT_NE(&info.getFirstAudioFile(), &main);
    info.getAudioFiles().get(0)->setFilename("JHN-003a.mp3");
    info.addAudioFile("JHN-003b.mp3");
    EXPECT_TRUE(info.hasAudioFilename());
    EXPECT_EQ(info.getFirstAudioFile().getFilename(), "JHN-003a.mp3");
    EXPECT_EQ(info.getAudioFiles().size(), 2U);

    EXPECT_FALSE(info.hasBackgroundAudioFilename());
    // Called only for its effect: asking for the background file creates it.
    info.getBackgroundAudioFile();
    EXPECT_TRUE(info.hasBackgroundAudioFile());
    EXPECT_FALSE(info.hasBackgroundAudioFilename());
    info.getBackgroundAudioFile().setFilename("rain.mp3");
    EXPECT_TRUE(info.hasBackgroundAudioFilename());
    info.removeBackgroundAudioFile();
    EXPECT_FALSE(info.hasBackgroundAudioFile());
}

TEST(ALSAudioInfo, audioSources_areThoseOfTheMainAndBackgroundFiles) {
    ALSAudioInfo info;
    EXPECT_FALSE(info.isAudioSourceUsed("d1"));
    EXPECT_FALSE(info.hasAudioSourceType(ALCAudioSourceType::DOWNLOAD));

    info.getAudioFile().setAudioSourceId("d1");
    info.getBackgroundAudioFile().setAudioSourceId("a1");
    // This file goes into the list, which the source questions below pass over.
    info.addAudioFile("part.mp3").setAudioSourceId("h1");
    struct Case {
        const char* id;
        bool used;
    };
    // Ids are compared whole, so the prefix "d" doesn't match "d1", and an empty id is never in
    // use.
    for (const Case& c : std::vector<Case>{{"d1", true}, {"a1", true}, {"h1", false}, {"", false}, {"d", false}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(info.isAudioSourceUsed(c.id), c.used);
    }
    EXPECT_TRUE(info.hasAudioSourceType(ALCAudioSourceType::DOWNLOAD));
    EXPECT_TRUE(info.hasAudioSourceType(ALCAudioSourceType::ASSETS));
    EXPECT_FALSE(info.hasAudioSourceType(ALCAudioSourceType::FCBH)) << "the list is not consulted";

    // Only a file that carries the old id gets the new one: the background file changes from a1 to
    // f2 and the main file keeps d1.
    info.updateAudioSourceId("a1", "f2");
    EXPECT_EQ(info.getAudioFile().getAudioSourceId(), "d1");
    EXPECT_EQ(info.getBackgroundAudioFile().getAudioSourceId(), "f2");
    info.updateAudioSourceId("h1", "d9");
    EXPECT_EQ(info.getAudioFiles().get(0)->getAudioSourceId(), "h1");

    ALSAudioInfo withoutIds;
    // Creates a main file whose source id is empty. It would equal the empty old id in a plain
    // comparison, yet must not receive "d1".
    withoutIds.getAudioFile();
    withoutIds.updateAudioSourceId("", "d1");
    EXPECT_EQ(withoutIds.getAudioFile().getAudioSourceId(), "") << "a file without a source id stays so";
}

TEST(ALSAudioInfo, setDurationSeconds_readsEitherDecimalMark) {
    struct Case {
        const char* seconds;
        int32_t milliseconds;
    };
    // The number is read from the front of the text, and text without one gives 0. Fractions of a
    // millisecond are cut off: 1.2345 s is 1234.5 ms and becomes 1234.
    const std::vector<Case> cases = {
        {"12,5", 12500}, {"12.5", 12500}, {"12.5s", 12500}, {"1.2345", 1234}, {"word", 0},
        {"", 0},         {"-1.5", -1500}, {"90", 90000},    {"0,0015", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        ALSAudioInfo info;
        info.setDurationSeconds(std::string_view(c.seconds));
        EXPECT_EQ(info.getDuration(), c.milliseconds);
    }

    ALSAudioInfo info;
    // 1e10 seconds are 1e13 ms, far beyond 32 bits, so the value is held at the nearest limit
    // instead of wrapping.
    info.setDurationSeconds(1e10);
    EXPECT_EQ(info.getDuration(), std::numeric_limits<int32_t>::max());
    info.setDurationSeconds(-1e10);
    EXPECT_EQ(info.getDuration(), std::numeric_limits<int32_t>::min());
    // Not-a-number becomes 0, and a duration of 0 means automatic.
    info.setDurationSeconds(std::nan(""));
    EXPECT_EQ(info.getDuration(), 0);
    EXPECT_TRUE(info.isDurationAuto());
    info.setDuration(2500);
    EXPECT_DOUBLE_EQ(info.getDurationSeconds(), 2.5);
    info.setDurationAsAuto();
    EXPECT_TRUE(info.isDurationAuto());
}

TEST(ALSAudioInfo, getTotalDuration_prefersTheSetDurationThenTheFiles) {
    ALSAudioInfo split;
    split.addAudioFile("a.mp3").setDuration(60000);
    split.addAudioFile("b.mp3").setDuration(30000);
    split.addAudioFile("c.mp3"); // no duration: adds nothing
    // Ignored while there is a list: 60000 + 30000 + 0 gives 90000. A duration set on the info
    // itself then overrides that sum.
    split.getAudioFile().setDuration(5);
    EXPECT_EQ(split.getTotalDuration(), 90000);
    split.setDuration(1000);
    EXPECT_EQ(split.getTotalDuration(), 1000);

    ALSAudioInfo single;
    single.getAudioFile();
    // A main file without a duration gives 0, not the default that applies when there is no file.
    EXPECT_EQ(single.getTotalDuration(), 0);
    single.getAudioFile().setDuration(7000);
    EXPECT_EQ(single.getTotalDuration(), 7000);

    ALSAudioInfo huge;
    // The sum must be made in 64 bits: twice 2147483647 is 4294967294, which doesn't fit an
    // int32_t.
    huge.addAudioFile().setDuration(std::numeric_limits<int32_t>::max());
    huge.addAudioFile().setDuration(std::numeric_limits<int32_t>::max());
    EXPECT_EQ(huge.getTotalDuration(), 2 * static_cast<int64_t>(std::numeric_limits<int32_t>::max()));
}

TEST(ALSAudioInfo, getDamId_comesFromTheMainFile) {
    ALSAudioInfo info;
    // The same name in the list gives no id; only the main file is asked, unlike for the file
    // name.
    info.addAudioFile("B01___01_Matthew_ENGWEBN2DA.mp3");
    EXPECT_EQ(info.getDamId(), std::nullopt);
    info.getAudioFile().setFilename("B01___01_Matthew_ENGWEBN2DA.mp3");
    EXPECT_EQ(info.getDamId(), "ENGWEBN2DA");
}
