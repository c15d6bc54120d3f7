#include "RecordingPlayerDelegate.h"
#include "ServicesFixture.h"
#include "support/TestData.h"

#include "app/platform/Folders.h"
#include "app/platform/fakes/FakeAudioPlayer.h"
#include "app/services/AudioInfo.h"
#include "app/services/Player.h"
#include "common/config/ALCAudioFileInfo.h"
#include "common/config/ALCAudioSource.h"
#include "common/utils/Log.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

namespace vellumry::services::testing {
namespace {

using namespace std::chrono_literals;
using vellumry::test::TemporaryFolder;

constexpr std::int64_t kChapterMs = 125700;
constexpr std::int64_t kBackgroundMs = 1000;

class PlayerTest : public ServicesFixture {
protected:
    PlayerTest() {
        assets.write("JHN-003.ogg", "sound");
        assets.write("rain.ogg", "sound");
        player.setDelegate(&delegate);
    }

    // An audio clip of one file from the source of that id.
    AudioInfo& clip(const std::string& filename, const std::string& sourceId = "a1") {
        auto file = std::make_unique<ALCAudioFileInfo>();
        if (!filename.empty()) {
            file->setFilename(filename);
        }
        file->setAudioSourceId(sourceId);
        files.push_back(std::move(file));
        infos.push_back(std::make_unique<AudioInfo>(*files.back(), services.texts()));
        return *infos.back();
    }

    static ALCAudioSource source(ALCAudioSourceType type) {
        ALCAudioSource audioSource("a1");
        audioSource.setType(type);
        return audioSource;
    }

    AudioPreparation prepareChapter(const std::string& filename = "JHN-003.ogg") {
        return player.prepareAudioSource(clip(filename), source(ALCAudioSourceType::ASSETS));
    }

    AudioPreparation prepareBackground() {
        return player.prepareAudioSource(clip("rain.ogg"), source(ALCAudioSourceType::ASSETS), true);
    }

    TemporaryFolder assets;
    TemporaryFolder data;
    platform::Folders folders{assets.path(), data.path(), {}};
    platform::FakeAudioPlayer chapterPlayer{loop, kChapterMs};
    platform::FakeAudioPlayer backgroundPlayer{loop, kBackgroundMs};
    double speed = 1.0;
    Player player{{loop, chapterPlayer, backgroundPlayer, folders}, [this] { return speed; }};
    RecordingPlayerDelegate delegate;
    std::vector<std::unique_ptr<ALCAudioFileInfo>> files;
    std::vector<std::unique_ptr<AudioInfo>> infos;
};

TEST_F(PlayerTest, seeksBeforeTheFileIsReadyLeaveOnlyTheLastOneWhichIsReportedOnce) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> seeks;
        std::int64_t positionWhenReady;
        std::vector<std::string> reports;
    };
    const std::vector<Case> cases = {
        {"the later seek replaces the earlier", {5000, 8000}, 8000, {"seek finished"}},
        {"a seek to 0 is forgotten", {0}, 0, {}},
        {"a later seek to 0 forgets the earlier", {5000, 0}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delegate.reports.clear();
        ASSERT_EQ(prepareChapter(), AudioPreparation::Ready);
        int callerCompletions = 0;
        for (const std::int64_t ms : c.seeks) {
            player.seek(ms, [&callerCompletions](bool) { ++callerCompletions; });
        }
        EXPECT_FALSE(player.playerReady());

        loop.advance(10ms);
        EXPECT_TRUE(player.playerReady());
        EXPECT_EQ(chapterPlayer.position(), c.positionWhenReady);
        EXPECT_EQ(delegate.reports, c.reports);
        EXPECT_EQ(player.pendingSeekTime(), 0);
        EXPECT_EQ(callerCompletions, 0);
    }
}

TEST_F(PlayerTest, aSeekOnceReadyGoesThroughWithTheCallersCompletionAndNoReport) {
    ASSERT_EQ(prepareChapter(), AudioPreparation::Ready);
    loop.runPending();
    std::vector<bool> completions;
    player.seek(3000, [&completions](bool finished) { completions.push_back(finished); });
    loop.runPending();
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_EQ(chapterPlayer.position(), 3000);
    EXPECT_TRUE(delegate.reports.empty());
}

TEST_F(PlayerTest, theChapterReportsRisingTimesThenItsEndWithTheFileAndStops) {
    ASSERT_EQ(prepareChapter(), AudioPreparation::Ready);
    loop.runPending();
    player.seek(kChapterMs - 1000, nullptr);
    loop.runPending();
    player.play();
    EXPECT_TRUE(player.isPlaying());

    loop.advance(2s);
    ASSERT_GE(delegate.times.size(), 4U);
    EXPECT_TRUE(std::is_sorted(delegate.times.begin(), delegate.times.end()));
    EXPECT_EQ(delegate.times.back(), kChapterMs);
    EXPECT_EQ(delegate.reports, std::vector<std::string>{"finished JHN-003.ogg"});
    EXPECT_FALSE(player.isPlaying());

    // Without a listener the reports are dropped.
    player.setDelegate(nullptr);
    player.seek(0, nullptr);
    player.play();
    loop.advance(1s);
    EXPECT_EQ(delegate.reports.size(), 1U);
}

// Whoever starts or stops the chapter, the listener hears it once per change.
TEST_F(PlayerTest, theListenerHearsEachStartAndStopOfTheChapter) {
    ASSERT_EQ(prepareChapter(), AudioPreparation::Ready);
    loop.runPending();
    player.play();
    player.play();
    player.pause();
    player.pause();
    EXPECT_EQ(delegate.playing, (std::vector<bool>{true, false}));

    player.play();
    player.playerInterruptionDetected(AudioInterruption::Began);
    player.play();
    ASSERT_EQ(prepareChapter(), AudioPreparation::Ready) << "a new file stops the chapter";
    loop.runPending();
    player.play();
    player.seek(kChapterMs - 200, nullptr);
    loop.advance(1s);
    EXPECT_EQ(delegate.reports, (std::vector<std::string>{"interrupted", "finished JHN-003.ogg"}));
    EXPECT_EQ(delegate.playing, (std::vector<bool>{true, false, true, false, true, false, true, false}));
}

TEST_F(PlayerTest, playStartsAtTheReadersSpeed) {
    struct Case {
        bool settingOn;
        std::optional<std::string> stored;
        double speed;
    };
    const std::vector<Case> cases = {
        {true, "1.5", 1.5}, {true, "0.75", 0.75},      {true, "fast", 1.0}, {true, "1.5x", 1.0},
        {true, "", 1.0},    {true, std::nullopt, 1.0}, {false, "1.5", 1.0}, {true, "0", 1.0},
        {true, "-2", 1.0},  {true, "nan", 1.0},        {true, "inf", 1.0},
    };
    ASSERT_EQ(prepareChapter(), AudioPreparation::Ready);
    loop.runPending();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(none)"));
        speed = audioSpeedFrom(c.settingOn, c.stored);
        EXPECT_EQ(speed, c.speed);
        player.play();
        EXPECT_EQ(chapterPlayer.rate(), c.speed);
        player.pause();
    }
}

TEST_F(PlayerTest, durationsAreInWholeSecondsOfTheChapterFile) {
    struct Case {
        std::int64_t fileMs;
        Player::Duration duration;
        std::int64_t durationMs;
    };
    const std::vector<Case> cases = {
        {125700, {2, 5, 125}, 125000},
        {59999, {0, 59, 59}, 59000},
        {600, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileMs);
        platform::FakeAudioPlayer chapter(loop, c.fileMs);
        Player ownPlayer({loop, chapter, backgroundPlayer, folders}, nullptr);
        EXPECT_EQ(ownPlayer.getDuration(), Player::Duration{});
        ASSERT_EQ(ownPlayer.prepareAudioSource(clip("JHN-003.ogg"), source(ALCAudioSourceType::ASSETS)),
                  AudioPreparation::Ready);
        EXPECT_EQ(ownPlayer.getDuration(), c.duration);
        EXPECT_EQ(ownPlayer.getDurationMs(), c.durationMs);
    }
}

TEST_F(PlayerTest, preparationsFindTheFileOrSayWhyThereIsNone) {
    data.write("Audio/a1_B01_1.mp3", "sound");
    data.write("outside.ogg", "sound");
    const std::string outside = "../" + data.path().filename().string() + "/outside.ogg";
    struct Case {
        const char* name;
        std::string filename;
        ALCAudioSourceType type;
        AudioPreparation result;
        std::string fileToPlay;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"bundled", "JHN-003.ogg", ALCAudioSourceType::ASSETS, AudioPreparation::Ready, "JHN-003.ogg", ""},
        {"bundled, missing", "JHN-004.ogg", ALCAudioSourceType::ASSETS, AudioPreparation::Unavailable, "JHN-004.ogg",
         "Audio URL not found for filename JHN-004.ogg"},
        {"bundled, outside the assets", outside, ALCAudioSourceType::ASSETS, AudioPreparation::Unavailable, outside,
         "Audio URL not found for filename " + outside},
        {"bundled, no name", "", ALCAudioSourceType::ASSETS, AudioPreparation::Unavailable, "", ""},
        {"downloaded", "B01_1.mp3", ALCAudioSourceType::DOWNLOAD, AudioPreparation::Ready, "a1_B01_1.mp3", ""},
        {"not downloaded yet", "B01_2.mp3", ALCAudioSourceType::FCBH, AudioPreparation::NeedsDownload, "a1_B01_2.mp3",
         "Audio file not found :"},
        {"download, no name", "", ALCAudioSourceType::DOWNLOAD, AudioPreparation::NeedsDownload, "a1_", ""},
        {"download, name leaving the folder", "../../x.mp3", ALCAudioSourceType::DOWNLOAD,
         AudioPreparation::Unavailable, "a1_../../x.mp3", "Audio file name not allowed: a1_../../x.mp3"},
        {"other source", "JHN-003.ogg", ALCAudioSourceType::FOLDER, AudioPreparation::Unavailable, "",
         "prepareAudioSource: Audio Source case not implemented"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(prepareChapter(), AudioPreparation::Ready);
        loop.runPending();
        player.play();
        ASSERT_TRUE(chapterPlayer.isPlaying());

        const log::Capture capture;
        EXPECT_EQ(player.prepareAudioSource(clip(c.filename), source(c.type)), c.result);
        if (c.type != ALCAudioSourceType::FOLDER) {
            EXPECT_EQ(player.fileToPlay(), c.fileToPlay);
        }
        if (c.logged.empty()) {
            EXPECT_TRUE(capture.lines().empty());
        } else {
            EXPECT_TRUE(capture.contains(c.logged)) << (capture.lines().empty() ? "" : capture.lines().front());
        }
        // Anything but a file to play leaves no item behind: nothing plays on
        // and nothing starts.
        const bool ready = c.result == AudioPreparation::Ready;
        EXPECT_EQ(player.getDurationMs() > 0, ready);
        EXPECT_FALSE(chapterPlayer.isPlaying());
        EXPECT_FALSE(player.isPlaying());
        loop.runPending();
        player.play();
        EXPECT_EQ(player.isPlaying(), ready);
        EXPECT_EQ(chapterPlayer.isPlaying(), ready);
        player.pause();
    }
    EXPECT_TRUE(delegate.reports.empty());
}

TEST_F(PlayerTest, theFadeLowersTheVolumeStepByStepThenPauses) {
    struct Case {
        int volume;
        int lowerings;
    };
    const std::vector<Case> cases = {{100, 19}, {10, 1}, {4, 0}};
    ASSERT_EQ(prepareBackground(), AudioPreparation::Ready);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        player.setBackgroundVolume(c.volume);
        player.playBackground();
        ASSERT_TRUE(player.backgroundPlaying());

        std::vector<double> volumes;
        player.backgroundPlayerFade();
        while (player.backgroundPlaying() && volumes.size() < 100) {
            volumes.push_back(backgroundPlayer.volume());
            loop.advance(100ms);
        }
        EXPECT_EQ(static_cast<int>(volumes.size()), c.lowerings);
        EXPECT_TRUE(std::is_sorted(volumes.rbegin(), volumes.rend()));
        EXPECT_FALSE(backgroundPlayer.isPlaying());
        // The volume stays where the fade stopped.
        EXPECT_LE(backgroundPlayer.volume(), 0.05);
    }
}

TEST_F(PlayerTest, settingTheVolumePlayingOrPausingTheBackgroundCancelsTheFade) {
    struct Case {
        const char* name;
        std::function<void(Player&)> act;
        bool playingAfter;
        double volumeAfter;
    };
    const std::vector<Case> cases = {
        {"volume", [](Player& p) { p.setBackgroundVolume(80); }, true, 0.8},
        {"play", [](Player& p) { p.playBackground(); }, true, 0.9},
        {"pause", [](Player& p) { p.pauseBackground(); }, false, 0.9},
    };
    ASSERT_EQ(prepareBackground(), AudioPreparation::Ready);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.setBackgroundVolume(100);
        player.playBackground();
        player.backgroundPlayerFade();
        loop.advance(100ms);
        c.act(player);
        loop.advance(3s);
        EXPECT_EQ(player.backgroundPlaying(), c.playingAfter);
        EXPECT_EQ(backgroundPlayer.isPlaying(), c.playingAfter);
        EXPECT_DOUBLE_EQ(backgroundPlayer.volume(), c.volumeAfter);
        player.pauseBackground();
    }
}

TEST_F(PlayerTest, theBackgroundLoopsAndAPlayRestartsItWhenStoppedFromOutside) {
    ASSERT_EQ(prepareBackground(), AudioPreparation::Ready);
    player.playBackground();
    loop.advance(std::chrono::milliseconds(kBackgroundMs * 3 / 2));
    EXPECT_TRUE(backgroundPlayer.isPlaying());
    EXPECT_TRUE(player.backgroundPlaying());
    EXPECT_LT(backgroundPlayer.position(), kBackgroundMs);

    backgroundPlayer.pause();
    player.playBackground();
    EXPECT_TRUE(backgroundPlayer.isPlaying());

    // The chapter player is never touched.
    EXPECT_FALSE(chapterPlayer.isPlaying());
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(PlayerTest, anInterruptionOrHeadphonesTakenOutTellTheListenerOnce) {
    using Port = AudioOutputPort;
    struct Case {
        const char* name;
        std::function<void(Player&)> notify;
        int interrupts;
        bool playingAfter;
    };
    const std::vector<Case> cases = {
        {"interruption began", [](Player& p) { p.playerInterruptionDetected(AudioInterruption::Began); }, 1, false},
        {"interruption ended", [](Player& p) { p.playerInterruptionDetected(AudioInterruption::Ended); }, 0, true},
        {"two headphones gone",
         [](Player& p) {
             p.playerRouteChangeDetected({true, {Port::Other, Port::Headphones, Port::Headphones}});
         },
         1, true},
        {"speaker gone",
         [](Player& p) {
             p.playerRouteChangeDetected({true, {Port::Other}});
         },
         0, true},
        {"headphones plugged in",
         [](Player& p) {
             p.playerRouteChangeDetected({false, {Port::Headphones}});
         },
         0, true},
    };
    ASSERT_EQ(prepareChapter(), AudioPreparation::Ready);
    loop.runPending();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delegate.reports.clear();
        player.play();
        c.notify(player);
        EXPECT_EQ(std::count(delegate.reports.begin(), delegate.reports.end(), "interrupted"), c.interrupts);
        EXPECT_EQ(player.isPlaying(), c.playingAfter);
        EXPECT_EQ(chapterPlayer.isPlaying(), c.playingAfter);
        player.pause();
    }
}

TEST_F(PlayerTest, anOutputThatStopsThePlayingChapterIsToldOnceWithItsMessage) {
    ASSERT_EQ(prepareChapter(), AudioPreparation::Ready);
    ASSERT_EQ(prepareBackground(), AudioPreparation::Ready);
    loop.runPending();
    player.play();
    player.playBackground();
    loop.advance(1000ms);

    chapterPlayer.interrupt("The sound device is gone");
    backgroundPlayer.interrupt("The sound device is gone");
    loop.runPending();
    EXPECT_EQ(delegate.reports, std::vector<std::string>{"output failed: The sound device is gone"});
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(player.backgroundPlaying());

    // Nothing more was playing to stop.
    chapterPlayer.interrupt("again");
    loop.runPending();
    EXPECT_EQ(delegate.reports.size(), 1U);

    // Play goes on from where the output stopped.
    const std::int64_t stoppedAt = chapterPlayer.position();
    player.play();
    loop.advance(1000ms);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(chapterPlayer.position(), stoppedAt + 1000);
}

} // namespace
} // namespace vellumry::services::testing
