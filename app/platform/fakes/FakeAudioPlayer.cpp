/*
 * Plays no sound: the position is computed from an anchor, a position and the loop time it was
 * taken at, plus the time since then multiplied by the rate. play(), setRate() and seek() set the
 * anchor anew, and play() does nothing until load() has found a file. While playing, tick()
 * reports the position every 200 ms and notices the end. Events go out as loop tasks, not from
 * inside the call that causes them.
 */
#include "app/platform/fakes/FakeAudioPlayer.h"

#include <algorithm>
#include <cmath>

namespace vellumry::platform {

namespace {
constexpr std::chrono::milliseconds kPositionInterval(200);
}

FakeAudioPlayer::FakeAudioPlayer(MainLoop& loop, std::int64_t fileDurationMs)
    : mLoop(loop), mFileDurationMs(fileDurationMs) {}

FakeAudioPlayer::~FakeAudioPlayer() {
    stopTicking();
}

void FakeAudioPlayer::post(std::function<void(Events&)> deliver) {
    // The weak pointer drops reports still waiting when the player has gone. Handlers are looked
    // up on delivery, so ones set after load() but before the task runs are still told.
    mLoop.post([events = std::weak_ptr(mEvents), deliver = std::move(deliver)]() {
        if (const auto alive = events.lock()) {
            deliver(*alive);
        }
    });
}

void FakeAudioPlayer::load(const std::filesystem::path& file) {
    stopTicking();
    mPlaying = false;
    mAnchorPositionMs = 0;
    std::error_code error;
    // With the error code, a path that cannot be examined counts as missing instead of throwing.
    mLoaded = std::filesystem::is_regular_file(file, error);
    if (mLoaded) {
        post([](Events& events) {
            if (events.ready) {
                events.ready();
            }
        });
    } else {
        post([message = "Audio file not found: " + file.string()](Events& events) {
            if (events.failed) {
                events.failed(message);
            }
        });
    }
}

std::int64_t FakeAudioPlayer::position() const {
    if (!mPlaying) {
        return mAnchorPositionMs;
    }
    const auto elapsed = static_cast<double>((mLoop.now() - mAnchorTime).count());
    // From an anchor of 1000 at rate 1.5, 333 ms add 499.5, rounded down: 1499.
    return std::min(mFileDurationMs, mAnchorPositionMs + static_cast<std::int64_t>(std::floor(elapsed * mRate)));
}

std::optional<std::int64_t> FakeAudioPlayer::duration() const {
    return mLoaded ? std::optional<std::int64_t>(mFileDurationMs) : std::nullopt;
}

void FakeAudioPlayer::play() {
    // A second play() must not move the anchor time alone, or the progress since the first would
    // be lost.
    if (!mLoaded || mPlaying) {
        return;
    }
    // As the engine does, a file played to its end starts again.
    if (mAnchorPositionMs >= mFileDurationMs) {
        mAnchorPositionMs = 0;
    }
    mAnchorTime = mLoop.now();
    mPlaying = true;
    mTick = mLoop.postDelayed(kPositionInterval, [this] { tick(); });
}

void FakeAudioPlayer::pause() {
    // Read before mPlaying is cleared; afterwards position() would give the old anchor.
    mAnchorPositionMs = position();
    mPlaying = false;
    stopTicking();
}

void FakeAudioPlayer::interrupt(const std::string& message) {
    if (!mPlaying) {
        return;
    }
    pause();
    post([message](Events& events) {
        if (events.interrupted) {
            events.interrupted(message);
        }
    });
}

void FakeAudioPlayer::setRate(double rate) {
    // Time already played is settled at the old rate, so the position does not jump; the new rate
    // counts from now.
    mAnchorPositionMs = position();
    mAnchorTime = mLoop.now();
    mRate = rate;
}

void FakeAudioPlayer::seek(std::int64_t positionMs, SeekDone done) {
    const bool finished = mLoaded;
    if (mLoaded) {
        mAnchorPositionMs = std::clamp<std::int64_t>(positionMs, 0, mFileDurationMs);
        mAnchorTime = mLoop.now();
    }
    // Holds nothing of the player, so the answer comes even when the player has gone meanwhile.
    mLoop.post([done = std::move(done), finished] {
        if (done) {
            done(finished);
        }
    });
}

void FakeAudioPlayer::tick() {
    mTick.reset();
    const std::int64_t now = position();
    post([now](Events& events) {
        if (events.position) {
            events.position(now);
        }
    });
    // The end waits for a tick: at rate 1 a file of 500 ms ends with the tick at 600 ms, which
    // first reports position 500.
    if (now >= mFileDurationMs) {
        mAnchorPositionMs = now;
        mPlaying = false;
        post([](Events& events) {
            if (events.ended) {
                events.ended();
            }
        });
        return;
    }
    mTick = mLoop.postDelayed(kPositionInterval, [this] { tick(); });
}

void FakeAudioPlayer::stopTicking() {
    if (mTick) {
        mLoop.cancel(*mTick);
        mTick.reset();
    }
}

} // namespace vellumry::platform
