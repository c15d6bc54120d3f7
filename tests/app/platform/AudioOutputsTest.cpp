// How the audio player's output is set up from the machine's sound outputs,
// and what becomes of playback when the device in use goes away, on the real
// audio engine with a scripted list of outputs.

#include "app/platform/AudioOutputs.h"
#include "LoopDrivers.h"
#include "app/platform/fakes/FakeAudioOutputs.h"
#include "app/platform/qt/QtAudioPlayer.h"
#include "common/utils/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vellumry::platform {
namespace {

using namespace std::chrono_literals;
using Ids = std::vector<std::string>;

// Each row gives the output in use, the listed devices and the step expected. The step carries
// true in the two rows where a named device in use has left the list.
TEST(AudioOutputsTest, theDefaultDeviceOrWithNoneTheEnginesOwnSinkAndADeviceInUseStaysWhileListed) {
    const struct Case {
        const char* name;
        // No value means that no output was chosen yet, while an empty string means the engine's
        // own sink is in use. That is why the same empty list appears in two rows with different
        // expectations.
        std::optional<std::string> inUse;
        // The first entry counts as the default: with nothing in use, speakers before headphones
        // gives speakers.
        Ids outputs;
        AudioOutputStep step;
    } cases[] = {
        {"no sound device at the start", std::nullopt, {}, {"", false}},
        {"devices at the start", std::nullopt, {"speakers", "headphones"}, {"speakers", false}},
        {"still no device", "", {}, {}},
        {"a device comes", "", {"headphones"}, {"headphones", false}},
        {"the device in use stays the default", "speakers", {"speakers"}, {}},
        {"another default, the device in use still there", "speakers", {"headphones", "speakers"}, {}},
        {"the device in use goes, another stays", "speakers", {"headphones"}, {"headphones", true}},
        {"the last device goes", "speakers", {}, {"", true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nextAudioOutput(c.inUse, c.outputs), c.step);
    }
}

// The sample edition's recording of John 3.
const std::filesystem::path kRecording = std::filesystem::path(VELLUMRY_SAMPLE_ASSETS) / "JHN-003.ogg";

// The callbacks capture this, so a Listener must stay where it was made and not be copied or
// moved.
struct Listener {
    explicit Listener(AudioPlayer& player) {
        player.setEvents({
            .position = [this](std::int64_t ms) { positions.push_back(ms); },
            .ended = nullptr,
            .failed = [this](const std::string& message) { failures.push_back(message); },
            .ready = nullptr,
            .interrupted = [this](const std::string& message) { interruptions.push_back(message); },
        });
    }

    std::vector<std::int64_t> positions;
    std::vector<std::string> failures;
    std::vector<std::string> interruptions;
};

TEST(QtAudioPlayerOutputTest, theOutputFollowsTheListedDevices) {
    test::QtLoopDriver driver;
    FakeAudioOutputs outputs;
    QtAudioPlayer player(driver.loop, outputs);
    Listener listener(player);
    // No sound device: the engine's own sink, which keeps to the clock.
    EXPECT_EQ(player.outputInUse(), "");
    // Any listed device is preferred to the engine's own sink, so the first one takes over here.
    outputs.setOutputs({"speakers", "headphones"});
    EXPECT_EQ(player.outputInUse(), "speakers");
    // Only the order changes. Headphones is the default now, but speakers is still listed and is
    // kept.
    outputs.setOutputs({"headphones", "speakers"});
    EXPECT_EQ(player.outputInUse(), "speakers");
    // A device gone while nothing plays stops nothing.
    outputs.setOutputs({"headphones"});
    EXPECT_EQ(player.outputInUse(), "headphones");
    // An interruption arrives through the loop, so the loop has to run before an empty list of
    // them proves anything.
    driver.runFor(100ms);
    EXPECT_TRUE(listener.interruptions.empty());
}

TEST(QtAudioPlayerOutputTest, aDeviceThatGoesAwayPausesPlaybackOnceAndPlayGoesOnFromThereOnTheNextOutput) {
    test::QtLoopDriver driver;
    FakeAudioOutputs outputs({"speakers"});
    QtAudioPlayer player(driver.loop, outputs);
    Listener listener(player);
    log::Capture capture;
    player.load(kRecording);
    std::optional<bool> sought;
    // The recording starts from 30 s in, so that a restart from 0 could not be mistaken for going
    // on.
    player.seek(30'000, [&sought](bool finished) { sought = finished; });
    ASSERT_TRUE(driver.runUntilTrue([&sought] { return sought.has_value(); }));
    player.setVolume(0.5);
    player.play();
    ASSERT_TRUE(driver.runUntilTrue([&player] { return player.position() > 30'500; }));

    outputs.setOutputs({});
    // The pause shows as soon as the list changes, without the loop running; the interruption is
    // waited for below.
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.outputInUse(), "");
    // The volume has to survive the change to another sink.
    EXPECT_DOUBLE_EQ(player.volume(), 0.5);
    ASSERT_TRUE(driver.runUntilTrue([&listener] { return !listener.interruptions.empty(); }));
    const std::int64_t stoppedAt = player.position();
    EXPECT_GT(stoppedAt, 30'500);
    // Paused where it stopped; a list without news changes nothing.
    outputs.setOutputs({});
    // Half a second is enough for a player still running to move on, or for a second interruption
    // to come.
    driver.runFor(500ms);
    EXPECT_EQ(player.position(), stoppedAt);
    EXPECT_EQ(listener.interruptions.size(), 1U);

    // The device comes back; play goes on from where playback stopped.
    outputs.setOutputs({"speakers"});
    EXPECT_EQ(player.outputInUse(), "speakers");
    // Old reports are dropped so that front() below is the first one after play resumes.
    listener.positions.clear();
    player.play();
    EXPECT_TRUE(player.isPlaying());
    ASSERT_TRUE(driver.runUntilTrue([&player, stoppedAt] { return player.position() > stoppedAt + 500; }));
    ASSERT_FALSE(listener.positions.empty());
    // The report may lie up to 250 ms before the stop: with a stop at 30'600, anything from 30'350
    // passes and a restart at 0 fails.
    EXPECT_GE(listener.positions.front(), stoppedAt - 250);
    EXPECT_TRUE(std::is_sorted(listener.positions.begin(), listener.positions.end()));
    EXPECT_EQ(listener.interruptions.size(), 1U);
    EXPECT_TRUE(listener.failures.empty());
}

} // namespace
} // namespace vellumry::platform
