#include "app/platform/OnFirstUseAudioPlayer.h"

#include <utility>

namespace vellumry::platform {

AudioPlayer& OnFirstUseAudioPlayer::player() {
    if (!mPlayer) {
        mPlayer = mMake();
        mPlayer->setEvents(std::move(mEvents));
        mPlayer->setRate(mRate);
        mPlayer->setVolume(mVolume);
    }
    return *mPlayer;
}

void OnFirstUseAudioPlayer::setEvents(Events events) {
    if (mPlayer) {
        mPlayer->setEvents(std::move(events));
    } else {
        mEvents = std::move(events);
    }
}

void OnFirstUseAudioPlayer::load(const std::filesystem::path& file) {
    player().load(file);
}

void OnFirstUseAudioPlayer::play() {
    player().play();
}

void OnFirstUseAudioPlayer::pause() {
    if (mPlayer) {
        mPlayer->pause();
    }
}

void OnFirstUseAudioPlayer::setRate(double rate) {
    if (mPlayer) {
        mPlayer->setRate(rate);
    } else {
        mRate = rate;
    }
}

void OnFirstUseAudioPlayer::seek(std::int64_t positionMs, SeekDone done) {
    player().seek(positionMs, std::move(done));
}

void OnFirstUseAudioPlayer::setVolume(double volume) {
    if (mPlayer) {
        mPlayer->setVolume(volume);
    } else {
        mVolume = volume;
    }
}

} // namespace vellumry::platform
