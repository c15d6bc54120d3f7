#pragma once

#include "app/platform/AudioPlayer.h"

#include <functional>
#include <memory>

namespace vellumry::platform {

// An audio player whose real player is made when it is first asked to load,
// play or seek: making one starts the audio engine, which the first page
// need not wait for, nor a reader who never plays anything. Until then it
// answers as a player with no file (stopped at 0, no duration) and keeps
// the events, rate and volume it is given for the player it makes.
class OnFirstUseAudioPlayer final : public AudioPlayer {
public:
    using Make = std::function<std::unique_ptr<AudioPlayer>()>;

    explicit OnFirstUseAudioPlayer(Make make) : mMake(std::move(make)) {}

    // Whether the real player has been made.
    bool isMade() const { return mPlayer != nullptr; }

    void setEvents(Events events) override;
    void load(const std::filesystem::path& file) override;
    void play() override;
    void pause() override;
    bool isPlaying() const override { return mPlayer && mPlayer->isPlaying(); }
    void setRate(double rate) override;
    double rate() const override { return mPlayer ? mPlayer->rate() : mRate; }
    void seek(std::int64_t positionMs, SeekDone done) override;
    std::int64_t position() const override { return mPlayer ? mPlayer->position() : 0; }
    std::optional<std::int64_t> duration() const override { return mPlayer ? mPlayer->duration() : std::nullopt; }
    void setVolume(double volume) override;
    double volume() const override { return mPlayer ? mPlayer->volume() : mVolume; }

private:
    AudioPlayer& player();

    Make mMake;
    std::unique_ptr<AudioPlayer> mPlayer;
    Events mEvents;
    double mRate = 1.0;
    double mVolume = 1.0;
};

} // namespace vellumry::platform
