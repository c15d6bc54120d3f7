/*
 * Holds three players to one behaviour: the Qt player, the fake one, and the one made on first
 * use. Each driver joins a loop to a player, and the fixture's callbacks record what the player
 * reports. The tests give commands, then run the loop until the records or the position change,
 * because loading, seeking and failures are answered through the loop and not by the call itself.
 * The plain tests at the end cover what belongs to one player alone: exact speed on virtual time,
 * late creation, and a file that cannot be decoded.
 */
#include "LoopDrivers.h"
#include "app/platform/OnFirstUseAudioPlayer.h"
#include "app/platform/fakes/FakeAudioPlayer.h"
#include "app/platform/qt/QtAudioPlayer.h"
#include "common/utils/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace vellumry::platform {
namespace {

using namespace std::chrono_literals;

// The sample edition's recording of John 3, 205.17 s long.
const std::filesystem::path kRecording = std::filesystem::path(VELLUMRY_SAMPLE_ASSETS) / "JHN-003.ogg";
// The fakes are given this length, while the Qt player finds its own from the file; the shared
// duration check therefore allows 100 ms either way.
constexpr std::int64_t kRecordingMs = 205'173;

// The loop sits in the base class, so it is built before the player and destroyed after it. The
// other drivers rely on the same order.
struct QtPlayerDriver : test::QtLoopDriver {
    QtAudioPlayer player{loop};
};

struct FakePlayerDriver : test::FakeLoopDriver {
    FakeAudioPlayer player{loop, kRecordingMs};
};

// The player made on first use behaves as the player it makes.
struct OnFirstUsePlayerDriver : test::FakeLoopDriver {
    // The factory captures this and runs at the first load, so the driver has to stay in place
    // until then.
    OnFirstUseAudioPlayer player{[this] { return std::make_unique<FakeAudioPlayer>(loop, kRecordingMs); }};
};

// Tests of this fixture reach its members through this->, because the base class depends on the
// driver type and plain names would not be found.
template <typename Driver>
class AudioPlayerTest : public testing::Test {
protected:
    // The callbacks are given by place: position, ended, failed, ready, interrupted. The third and
    // fifth take the same argument, so swapping them would still compile and put failures among
    // the interruptions.
    AudioPlayerTest() {
        driver.player.setEvents({
            [this](std::int64_t ms) { positions.push_back(ms); },
            [this] { ++ends; },
            [this](const std::string& message) { failures.push_back(message); },
            [this] { ++readies; },
            [this](const std::string& message) { interruptions.push_back(message); },
        });
    }

    // True only when the seek was answered and the answer was that it finished. The optional keeps
    // "no answer yet" apart from "answered with false", and is read only after it is known to hold
    // a value.
    bool seek(std::int64_t ms) {
        std::optional<bool> finished;
        driver.player.seek(ms, [&finished](bool done) { finished = done; });
        return driver.runUntilTrue([&finished] { return finished.has_value(); }) && *finished;
    }

    // Lets the loop run until the recording has moved past where it is now.
    bool advances() {
        // Taken once, before the loop runs, so the position has to pass this fixed point.
        const std::int64_t from = driver.player.position();
        return driver.runUntilTrue([this, from] { return driver.player.position() > from; });
    }

    Driver driver;
    std::vector<std::int64_t> positions;
    int ends = 0;
    int readies = 0;
    std::vector<std::string> failures;
    std::vector<std::string> interruptions;
};

using Drivers = testing::Types<QtPlayerDriver, FakePlayerDriver, OnFirstUsePlayerDriver>;
TYPED_TEST_SUITE(AudioPlayerTest, Drivers);

TYPED_TEST(AudioPlayerTest, recordingPlaysAndReportsAdvancingPositions) {
    AudioPlayer& player = this->driver.player;
    player.load(kRecording);
    player.play();
    EXPECT_TRUE(player.isPlaying());
    // Five reports give the order check below something to compare, and 500 ms shows real
    // progress.
    ASSERT_TRUE(this->driver.runUntilTrue([this] { return this->positions.size() >= 5 && this->positions.back() > 500; }));
    for (std::size_t i = 1; i < this->positions.size(); ++i) {
        // Equal neighbours are allowed, since a position may be reported twice; only a step back
        // fails.
        EXPECT_GE(this->positions[i], this->positions[i - 1]);
    }
    const std::optional<std::int64_t> duration = player.duration();
    ASSERT_TRUE(duration);
    EXPECT_NEAR(static_cast<double>(*duration), static_cast<double>(kRecordingMs), 100.0);
    EXPECT_TRUE(this->failures.empty());

    player.pause();
    EXPECT_FALSE(player.isPlaying());
    // Reports already on their way may still arrive; after them, none.
    this->driver.runFor(400ms);
    // Counted after the first 400 ms, so late reports are in the baseline and the next 400 ms must
    // add none.
    const std::size_t reported = this->positions.size();
    this->driver.runFor(400ms);
    EXPECT_EQ(this->positions.size(), reported);
}

TYPED_TEST(AudioPlayerTest, seekCompletesAtItsPosition) {
    AudioPlayer& player = this->driver.player;
    player.load(kRecording);
    // Asked for before the file is ready: it waits for it.
    ASSERT_TRUE(this->seek(60'000));
    // A seek may land up to 250 ms off its target; the 59'750 below is the same allowance.
    EXPECT_NEAR(static_cast<double>(player.position()), 60'000.0, 250.0);
    player.play();
    ASSERT_TRUE(this->driver.runUntilTrue([this] { return !this->positions.empty(); }));
    EXPECT_GE(this->positions.front(), 59'750);
    // Playback began near 60 s, so landing near 30 s is clearly earlier than this.
    const std::int64_t beforeSeekBack = player.position();
    ASSERT_TRUE(this->seek(30'000));
    EXPECT_LT(player.position(), beforeSeekBack);
}

// How fast the recording moves depends on the machine for the Qt player, so
// here only the rate kept and the direction of play are checked; the fake
// player's test below checks the speed on virtual time.
TYPED_TEST(AudioPlayerTest, playbackGoesOnForwardAtEveryRate) {
    AudioPlayer& player = this->driver.player;
    player.load(kRecording);
    player.setRate(1.5);
    player.play();
    ASSERT_TRUE(this->driver.runUntilTrue([this] { return this->positions.size() >= 2; }));
    EXPECT_EQ(player.rate(), 1.5);
    // Each rate is set while the recording plays. It starts at 1.5, so the steps are slower,
    // faster, then below normal speed, and none of them may pause it.
    for (const double rate : {1.0, 1.5, 0.75}) {
        SCOPED_TRACE(rate);
        player.setRate(rate);
        EXPECT_EQ(player.rate(), rate);
        EXPECT_TRUE(player.isPlaying());
        EXPECT_TRUE(this->advances());
    }
    EXPECT_TRUE(this->failures.empty());
}

TYPED_TEST(AudioPlayerTest, endOfTheRecordingIsReported) {
    AudioPlayer& player = this->driver.player;
    player.load(kRecording);
    // That is 204'573 ms, which leaves 0.6 s to play instead of the whole recording.
    ASSERT_TRUE(this->seek(kRecordingMs - 600));
    player.play();
    ASSERT_TRUE(this->driver.runUntilTrue([this] { return this->ends == 1; }));
    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(this->failures.empty());
}

TYPED_TEST(AudioPlayerTest, readinessIsReportedOncePerLoadedFile) {
    AudioPlayer& player = this->driver.player;
    player.load(kRecording);
    // Still 0 straight after load: readiness may not be reported from inside the call.
    EXPECT_EQ(this->readies, 0);
    ASSERT_TRUE(this->driver.runUntilTrue([this] { return this->readies == 1; }));
    player.play();
    ASSERT_TRUE(this->driver.runUntilTrue([this] { return this->positions.size() >= 2; }));
    EXPECT_EQ(this->readies, 1);
    // The same file loaded again counts as a new load and gets its own report.
    player.load(kRecording);
    ASSERT_TRUE(this->driver.runUntilTrue([this] { return this->readies == 2; }));
    EXPECT_TRUE(this->failures.empty());
}

TYPED_TEST(AudioPlayerTest, missingFileReportsFailure) {
    log::Capture capture;
    this->driver.player.load(std::filesystem::path(VELLUMRY_SAMPLE_ASSETS) / "missing.ogg");
    ASSERT_TRUE(this->driver.runUntilTrue([this] { return !this->failures.empty(); }));
    // The message has to name the file that could not be loaded.
    EXPECT_NE(this->failures.front().find("missing.ogg"), std::string::npos);
    // Play after a failed load must not leave the player claiming to play.
    this->driver.player.play();
    EXPECT_FALSE(this->driver.player.isPlaying());
    EXPECT_FALSE(this->driver.player.duration());
    EXPECT_EQ(this->readies, 0);
}

TEST(FakeAudioPlayerTest, recordingMovesAtTheRateWhetherSetBeforeOrAfterPlayAndStopsWhenPaused) {
    FakePlayerDriver driver;
    FakeAudioPlayer& player = driver.player;
    // How far the recording moves while the loop's clock moves by 1.5 s.
    const auto advanceRatio = [&driver, &player] {
        const std::int64_t start = player.position();
        driver.runFor(1500ms);
        // At rate 1.5 the position moves 2250 ms in 1500 ms of clock time, which gives exactly
        // 1.5. Virtual time makes such an exact comparison possible.
        return static_cast<double>(player.position() - start) / 1500.0;
    };
    player.load(kRecording);
    player.setRate(1.5);
    player.play();
    EXPECT_DOUBLE_EQ(advanceRatio(), 1.5);
    player.setRate(1.0);
    EXPECT_DOUBLE_EQ(advanceRatio(), 1.0);
    player.setRate(1.5);
    EXPECT_DOUBLE_EQ(advanceRatio(), 1.5);
    player.pause();
    EXPECT_DOUBLE_EQ(advanceRatio(), 0.0);
}

TEST(OnFirstUseAudioPlayerTest, makesItsPlayerOnlyWhenAFileIsLoadedAndHandsItWhatWasSetBefore) {
    test::FakeLoopDriver driver;
    FakeAudioPlayer* made = nullptr;
    // The factory keeps a plain pointer to the player it hands over. Ownership goes to the outer
    // player, so made may be used only while that one lives.
    OnFirstUseAudioPlayer player([&driver, &made] {
        auto real = std::make_unique<FakeAudioPlayer>(driver.loop, kRecordingMs);
        made = real.get();
        return real;
    });
    int readies = 0;
    player.setEvents({.position = nullptr,
                      .ended = nullptr,
                      .failed = nullptr,
                      .ready = [&readies] { ++readies; },
                      .interrupted = nullptr});
    player.setRate(1.5);
    player.setVolume(0.25);
    player.pause();
    // What a player with no file answers, and what it was given.
    EXPECT_FALSE(player.isMade());
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.position(), 0);
    EXPECT_FALSE(player.duration());
    EXPECT_DOUBLE_EQ(player.rate(), 1.5);
    EXPECT_DOUBLE_EQ(player.volume(), 0.25);

    player.load(kRecording);
    ASSERT_TRUE(player.isMade());
    ASSERT_NE(made, nullptr);
    // Asked of the inner player directly, since the outer one could answer from what it remembers.
    EXPECT_DOUBLE_EQ(made->rate(), 1.5);
    EXPECT_DOUBLE_EQ(made->volume(), 0.25);
    // The callback was set before the inner player existed, so its arrival shows that the events
    // were handed on too.
    ASSERT_TRUE(driver.runUntilTrue([&readies] { return readies == 1; }));
    EXPECT_EQ(player.duration(), kRecordingMs);
}

TEST(QtAudioPlayerTest, fileThatIsNoAudioReportsFailure) {
    test::QtLoopDriver driver;
    QtAudioPlayer player(driver.loop);
    std::vector<std::string> failures;
    player.setEvents({.position = nullptr,
                      .ended = nullptr,
                      .failed = [&failures](const std::string& message) { failures.push_back(message); },
                      .ready = nullptr,
                      .interrupted = nullptr});
    log::Capture capture;
    player.load(std::filesystem::path(VELLUMRY_SAMPLE_ASSETS) / "Config.xml");
    // Play is asked for before the failure is known; once it is, the player must not count as
    // playing.
    player.play();
    ASSERT_TRUE(driver.runUntilTrue([&failures] { return !failures.empty(); }));
    // The engine tells of the bad file more than once; the player once.
    driver.runFor(500ms);
    EXPECT_EQ(failures.size(), 1U);
    EXPECT_FALSE(player.isPlaying());
    // A later file that fails is reported again.
    player.load(std::filesystem::path(VELLUMRY_SAMPLE_ASSETS) / "missing.ogg");
    // Two in all: reporting once holds per load, not for the player's whole life.
    ASSERT_TRUE(driver.runUntilTrue([&failures] { return failures.size() == 2; }));
}

} // namespace
} // namespace vellumry::platform
