#include "ServicesFixture.h"

#include "app/services/AudioInfo.h"
#include "common/config/ALCAudioFileInfo.h"
#include "common/config/ALCTranslationMappings.h"
#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/config/ALSConfig.h"

namespace vellumry::services::testing {
namespace {

class AudioInfoTest : public ServicesFixture {
protected:
    void SetUp() override {
        addCollection("C01", "Eng");
        loadCollections();
        config().getTranslationMappings().addOrModifyTranslation("en", "Audio_Downloading", "Downloading...");
        config().getTranslationMappings().setLanguage("en");
        library.installInterfaceStrings();
    }

    ALCAudioFileInfo& addFile(ALSAudioInfo& audio, const char* name, int durationMs) {
        ALCAudioFileInfo& file = audio.addAudioFile(name);
        file.setAudioSourceId("s1");
        file.setId(std::string("id-") + name);
        file.setDuration(durationMs);
        return file;
    }

    const InterfaceTexts& texts() { return services.texts(); }
};

TEST_F(AudioInfoTest, aSplitChapterWalksItsFilesOnceInOrder) {
    ALSAudioInfo audio;
    audio.setChapterNumber(3);
    addFile(audio, "B01_3a.mp3", 1000);
    addFile(audio, "B01_3b.mp3", 2500);
    addFile(audio, "B01_3c.mp3", 4000);

    AudioInfo info(audio, false, texts());
    ASSERT_TRUE(info.hasMultipleAudioFiles());
    EXPECT_EQ(info.filename(), "B01_3a.mp3");
    EXPECT_EQ(info.durationBeforeCurrentFile(), 0);
    EXPECT_TRUE(info.nextAudioFile());
    EXPECT_EQ(info.durationBeforeCurrentFile(), 1000);
    EXPECT_TRUE(info.nextAudioFile());
    EXPECT_EQ(info.filename(), "B01_3c.mp3");
    EXPECT_EQ(info.durationBeforeCurrentFile(), 3500);
    EXPECT_FALSE(info.nextAudioFile());
    EXPECT_EQ(info.filename(), "B01_3c.mp3");
    EXPECT_EQ(info.audioId(), "id-B01_3c.mp3");
    EXPECT_EQ(info.downloadFilename(), "s1_B01_3c.mp3");
    EXPECT_EQ(info.chapterNumber(), 3);
    EXPECT_EQ(info.downloadingMessage(), "Downloading for C01");

    // The background of the same chapter never has several files.
    AudioInfo background(audio, true, texts());
    EXPECT_FALSE(background.hasMultipleAudioFiles());
    EXPECT_FALSE(background.nextAudioFile());
}

TEST_F(AudioInfoTest, aChapterWithOneFile) {
    ALSAudioInfo audio;
    addFile(audio, "B01_1.mp3", 0);
    ALSAudioInfo single;
    single.getAudioFile().setFilename("B01_1.mp3");
    single.getAudioFile().setAudioSourceId("s1");
    AudioInfo info(single, false, texts());
    EXPECT_FALSE(info.hasMultipleAudioFiles());
    EXPECT_FALSE(info.nextAudioFile());
    EXPECT_EQ(info.durationBeforeCurrentFile(), 0);
    EXPECT_TRUE(info.hasFilename());
    EXPECT_EQ(info.downloadFilename(), "s1_B01_1.mp3");
    EXPECT_FALSE(info.hasTimings());
}

TEST_F(AudioInfoTest, durations) {
    struct Case {
        int storedMs;
        double totalSeconds;
        bool automatic;
    };
    const Case cases[] = {{183500, 183.5, false}, {0, 5.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedMs);
        ALSAudioInfo audio;
        audio.setDuration(c.storedMs);
        AudioInfo info(audio, false, texts());
        EXPECT_EQ(info.duration(), static_cast<double>(c.storedMs));
        EXPECT_EQ(info.isDurationAuto(), c.automatic);
        EXPECT_DOUBLE_EQ(info.totalDuration(), c.totalSeconds);
    }
}

TEST_F(AudioInfoTest, anAudioClipHasTheDefaults) {
    ALCAudioFileInfo clip;
    clip.setFilename("clip.mp3");
    AudioInfo info(clip, texts());
    EXPECT_EQ(info.chapterNumber(), 1);
    EXPECT_EQ(info.duration(), 5000.0);
    EXPECT_EQ(info.totalDuration(), 5.0);
    EXPECT_FALSE(info.hasTimings());
    EXPECT_FALSE(info.isDurationAuto());
    EXPECT_EQ(info.backgroundVolume(), 0);
    EXPECT_FALSE(info.hasBackgroundAudioFile());
    EXPECT_EQ(info.backgroundAudioFile(), nullptr);
    EXPECT_EQ(info.downloadingMessage(), "Downloading...");
    EXPECT_EQ(info.downloadFilename(), "_clip.mp3");
}

TEST_F(AudioInfoTest, backgroundVolume) {
    ALSAudioInfo audio;
    AudioInfo info(audio, false, texts());
    EXPECT_FALSE(info.hasBackgroundAudioFile());
    audio.getBackgroundAudioFile().setVolume(40);
    EXPECT_TRUE(info.hasBackgroundAudioFile());
    EXPECT_EQ(info.backgroundVolume(), 40);
}

TEST_F(AudioInfoTest, withoutACurrentFileNamesAreEmpty) {
    ALSAudioInfo audio;
    AudioInfo info(audio, false, texts());
    EXPECT_FALSE(info.hasFilename());
    EXPECT_EQ(info.filename(), "");
    EXPECT_EQ(info.audioId(), "");
}

} // namespace
} // namespace vellumry::services::testing
