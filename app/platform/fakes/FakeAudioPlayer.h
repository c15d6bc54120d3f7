#pragma once

#include "app/platform/AudioPlayer.h"
#include "app/platform/MainLoop.h"

#include <memory>

namespace vellumry::platform {

// An audio player on the main loop's clock for tests: every existing file
// "plays" for the duration it was given, the position moving with the loop's
// time times the rate. A file that does not exist fails to load.
class FakeAudioPlayer final : public AudioPlayer {
public:
    FakeAudioPlayer(MainLoop& loop, std::int64_t fileDurationMs);
    ~FakeAudioPlayer() override;
    FakeAudioPlayer(const FakeAudioPlayer&) = delete;
    FakeAudioPlayer& operator=(const FakeAudioPlayer&) = delete;

    void setEvents(Events events) override { *mEvents = std::move(events); }
    void load(const std::filesystem::path& file) override;
    void play() override;
    void pause() override;
    bool isPlaying() const override { return mPlaying; }
    void setRate(double rate) override;
    double rate() const override { return mRate; }
    void seek(std::int64_t positionMs, SeekDone done) override;
    std::int64_t position() const override;
    std::optional<std::int64_t> duration() const override;
    void setVolume(double volume) override { mVolume = volume; }
    double volume() const override { return mVolume; }

    // The output stops playback, as a sound device going away or the engine
    // failing does: a playing player pauses where it is and reports the
    // message once; play() goes on from there.
    void interrupt(const std::string& message);

private:
    void tick();
    void stopTicking();
    void post(std::function<void(Events&)> deliver);

    MainLoop& mLoop;
    std::int64_t mFileDurationMs;
    bool mLoaded = false;
    bool mPlaying = false;
    double mRate = 1.0;
    double mVolume = 1.0;
    // Position at the last start, pause or seek, and the loop time then.
    std::int64_t mAnchorPositionMs = 0;
    std::chrono::milliseconds mAnchorTime{0};
    std::optional<MainLoop::TaskId> mTick;
    std::shared_ptr<Events> mEvents = std::make_shared<Events>();
};

} // namespace vellumry::platform
