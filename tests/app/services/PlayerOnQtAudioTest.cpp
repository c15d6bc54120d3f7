#include "QtTestLoop.h"
#include "RecordingPlayerDelegate.h"
#include "ServicesFixture.h"
#include "support/TestData.h"

#include "app/platform/Folders.h"
#include "app/platform/qt/QtAudioPlayer.h"
#include "app/platform/qt/QtMainLoop.h"
#include "app/services/AudioInfo.h"
#include "app/services/Player.h"
#include "common/config/ALCAudioFileInfo.h"
#include "common/config/ALCAudioSource.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace vellumry::services::testing {
namespace {

// The sample edition's recording of John 3, 205.17 s long.
constexpr std::int64_t kRecordingMs = 205'173;
constexpr std::int64_t kStartMs = kRecordingMs - 1500;

// The player on the real audio engine, with the sample's bundled recording:
// only the order of the reports and the direction of play are checked, as
// the engine runs on the machine's own time.
class PlayerOnQtAudioTest : public ServicesFixture {};

TEST_F(PlayerOnQtAudioTest, playsTheBundledRecordingToItsEnd) {
    platform::QtMainLoop qtLoop;
    platform::QtAudioPlayer chapterPlayer(qtLoop);
    platform::QtAudioPlayer backgroundPlayer(qtLoop);
    const platform::Folders folders(VELLUMRY_SAMPLE_ASSETS, {}, {});
    Player player({qtLoop, chapterPlayer, backgroundPlayer, folders}, [] { return 1.0; });
    RecordingPlayerDelegate delegate;
    player.setDelegate(&delegate);

    ALCAudioFileInfo file;
    file.setFilename("JHN-003.ogg");
    const AudioInfo info(file, services.texts());
    ALCAudioSource source("a1");
    source.setType(ALCAudioSourceType::ASSETS);
    ASSERT_EQ(player.prepareAudioSource(info, source), AudioPreparation::Ready);

    // Asked for before the file is ready, the seek waits for it and is
    // reported once.
    player.seek(kStartMs, nullptr);
    ASSERT_TRUE(test::runUntil([&delegate] { return !delegate.reports.empty(); }));
    EXPECT_EQ(delegate.reports, std::vector<std::string>{"seek finished"});
    EXPECT_EQ(player.getDuration(), (Player::Duration{3, 25, 205}));

    player.play();
    ASSERT_TRUE(test::runUntil([&delegate] { return delegate.reports.size() == 2; }));
    EXPECT_EQ(delegate.reports.back(), "finished JHN-003.ogg");
    EXPECT_FALSE(player.isPlaying());
    ASSERT_FALSE(delegate.times.empty());
    EXPECT_TRUE(std::is_sorted(delegate.times.begin(), delegate.times.end()));
    EXPECT_GE(delegate.times.front(), kStartMs - 250);
    player.setDelegate(nullptr);
}

TEST_F(PlayerOnQtAudioTest, seeksWithACompletionAndPlaysForwardAtEachSpeed) {
    platform::QtMainLoop qtLoop;
    platform::QtAudioPlayer chapterPlayer(qtLoop);
    platform::QtAudioPlayer backgroundPlayer(qtLoop);
    const platform::Folders folders(VELLUMRY_SAMPLE_ASSETS, {}, {});
    double speed = 1.0;
    Player player({qtLoop, chapterPlayer, backgroundPlayer, folders}, [&speed] { return speed; });
    RecordingPlayerDelegate delegate;
    player.setDelegate(&delegate);

    ALCAudioFileInfo file;
    file.setFilename("JHN-003.ogg");
    const AudioInfo info(file, services.texts());
    ALCAudioSource source("a1");
    source.setType(ALCAudioSourceType::ASSETS);
    ASSERT_EQ(player.prepareAudioSource(info, source), AudioPreparation::Ready);
    ASSERT_TRUE(test::runUntil([&player] { return player.playerReady(); }));

    // Once the file is ready a seek goes through with the caller's completion.
    std::optional<bool> sought;
    player.seek(60'000, [&sought](bool finished) { sought = finished; });
    ASSERT_TRUE(test::runUntil([&sought] { return sought.has_value(); }));
    EXPECT_TRUE(*sought);
    EXPECT_TRUE(delegate.reports.empty()) << "no report for a seek that did not wait";

    for (const double rate : {1.5, 0.75}) {
        SCOPED_TRACE(rate);
        speed = rate;
        delegate.times.clear();
        player.play();
        EXPECT_EQ(chapterPlayer.rate(), rate);
        ASSERT_TRUE(test::runUntil([&delegate] { return delegate.times.size() >= 3; }));
        player.pause();
        EXPECT_TRUE(std::is_sorted(delegate.times.begin(), delegate.times.end()));
        EXPECT_LT(delegate.times.front(), delegate.times.back());
        EXPECT_GE(delegate.times.front(), 60'000 - 250);
    }
    player.setDelegate(nullptr);
}

TEST_F(PlayerOnQtAudioTest, aMissingFileIsUnavailableAndADamagedOneEndsOnceWithoutPlaying) {
    test::TemporaryFolder assets;
    assets.write("damaged.ogg", "OggS, and then nothing an audio engine can read");
    platform::QtMainLoop qtLoop;
    platform::QtAudioPlayer chapterPlayer(qtLoop);
    platform::QtAudioPlayer backgroundPlayer(qtLoop);
    const platform::Folders folders(assets.path(), {}, {});
    Player player({qtLoop, chapterPlayer, backgroundPlayer, folders}, [] { return 1.0; });
    RecordingPlayerDelegate delegate;
    player.setDelegate(&delegate);
    ALCAudioSource source("a1");
    source.setType(ALCAudioSourceType::ASSETS);

    ALCAudioFileInfo missing;
    missing.setFilename("missing.ogg");
    EXPECT_EQ(player.prepareAudioSource(AudioInfo(missing, services.texts()), source), AudioPreparation::Unavailable);

    // A damaged file is found only by the engine, after the preparation.
    ALCAudioFileInfo damaged;
    damaged.setFilename("damaged.ogg");
    const AudioInfo damagedInfo(damaged, services.texts());
    ASSERT_EQ(player.prepareAudioSource(damagedInfo, source), AudioPreparation::Ready);
    player.play();
    ASSERT_TRUE(test::runUntil([&delegate] { return !delegate.reports.empty(); }));
    test::runUntil([] { return false; }, std::chrono::milliseconds(500));
    EXPECT_EQ(delegate.reports, std::vector<std::string>{"finished damaged.ogg"});
    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(delegate.times.empty());
    player.setDelegate(nullptr);
}

} // namespace
} // namespace vellumry::services::testing
