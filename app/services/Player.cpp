#include "app/services/Player.h"

#include "app/platform/Folders.h"
#include "app/services/AudioInfo.h"
#include "app/services/PlayerDelegate.h"
#include "common/config/ALCAudioSource.h"
#include "common/utils/ContainedName.h"
#include "common/utils/Log.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace vellumry::services {

namespace {

constexpr std::string_view kAudioFolder = "Audio";
constexpr std::chrono::milliseconds kFadeInterval(100);
// The fade works in whole hundredths so that its steps add up exactly.
constexpr long kFadeStepHundredths = 5;

bool fileExists(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

} // namespace

double audioSpeedFrom(bool speedSettingOn, const std::optional<std::string>& storedSpeed) {
    if (!speedSettingOn || !storedSpeed || storedSpeed->empty()) {
        return 1.0;
    }
    const std::string& text = *storedSpeed;
    double speed = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), speed);
    // A zero, negative or endless speed would stall playback or never play.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(speed) || speed <= 0.0) {
        return 1.0;
    }
    return speed;
}

Player::Player(const Ports& ports, SpeedSource speed)
    : mLoop(ports.mainLoop), mPlayer(ports.player), mBackgroundPlayer(ports.backgroundPlayer), mFolders(ports.folders),
      mSpeed(std::move(speed)) {
    mPlayer.setEvents({
        .position =
            [this](std::int64_t positionMs) {
                if (mHasItem && mDelegate != nullptr) {
                    mDelegate->playerTimeChanged(positionMs);
                }
            },
        .ended = [this] { chapterEnded(); },
        // A file that fails to play ends like one played to its end.
        .failed = [this](const std::string& /*message*/) { chapterEnded(); },
        .ready = [this] { chapterReady(); },
        .interrupted = [this](const std::string& message) { chapterStoppedByOutput(message); },
    });
    mBackgroundPlayer.setEvents({
        .position = nullptr,
        .ended = [this] { backgroundEnded(); },
        .failed = [this](const std::string& /*message*/) { mBackgroundPlaying = false; },
        .ready = nullptr,
        .interrupted = [this](const std::string& /*message*/) { mBackgroundPlaying = false; },
    });
}

Player::~Player() {
    stopFade();
    mPlayer.setEvents({});
    mBackgroundPlayer.setEvents({});
}

AudioPreparation Player::prepareAudioSource(const AudioInfo& audioInfo, const ALCAudioSource& source, bool background) {
    std::optional<std::filesystem::path> file;
    AudioPreparation result = AudioPreparation::Unavailable;
    switch (source.getType()) {
    case ALCAudioSourceType::ASSETS: {
        const std::string name = audioInfo.filename();
        if (!background) {
            mFileToPlay = name;
        }
        if (audioInfo.hasFilename()) {
            file = assetFile(name);
            result = file ? AudioPreparation::Ready : AudioPreparation::Unavailable;
        }
        break;
    }
    case ALCAudioSourceType::DOWNLOAD:
    case ALCAudioSourceType::FCBH:
        if (!background) {
            mFileToPlay = audioInfo.downloadFilename();
        }
        result = downloadedFile(audioInfo, file);
        break;
    default:
        log::write("prepareAudioSource: Audio Source case not implemented");
        break;
    }
    if (result == AudioPreparation::Ready && file) {
        install(*file, background);
    } else {
        removeItem(background);
    }
    return result;
}

std::optional<std::filesystem::path> Player::assetFile(const std::string& name) const {
    // The bundled recording plays where it is; its name must stay inside
    // the assets folder.
    const std::optional<std::filesystem::path> file = resolvedContainedPath(mFolders.assets(), name);
    if (!file || !fileExists(*file)) {
        log::write("Audio URL not found for filename " + name);
        return std::nullopt;
    }
    return file;
}

AudioPreparation Player::downloadedFile(const AudioInfo& audioInfo, std::optional<std::filesystem::path>& file) const {
    const std::optional<std::filesystem::path> folder = mFolders.supportFolder(kAudioFolder);
    if (!folder || !audioInfo.hasFilename()) {
        return AudioPreparation::NeedsDownload;
    }
    const std::string name = audioInfo.downloadFilename();
    file = containedFilePath(*folder, name);
    if (!file) {
        log::write("Audio file name not allowed: " + name);
        return AudioPreparation::Unavailable;
    }
    if (!fileExists(*file)) {
        log::write("Audio file not found :" + file->string());
        file.reset();
        return AudioPreparation::NeedsDownload;
    }
    return AudioPreparation::Ready;
}

void Player::install(const std::filesystem::path& file, bool background) {
    if (background) {
        mHasBackgroundItem = true;
        mBackgroundPlayer.load(file);
        return;
    }
    // Loading stops the platform player at the file's start.
    mPlayerReady = false;
    setPlaying(false);
    mHasItem = true;
    mPlayer.load(file);
}

void Player::removeItem(bool background) {
    if (background) {
        if (mHasBackgroundItem) {
            stopFade();
            mHasBackgroundItem = false;
            mBackgroundPlaying = false;
            mBackgroundPlayer.pause();
        }
        return;
    }
    if (mHasItem) {
        mHasItem = false;
        mPlayerReady = false;
        setPlaying(false);
        mPlayer.pause();
    }
}

void Player::setPlaying(bool playing) {
    if (mIsPlaying == playing) {
        return;
    }
    mIsPlaying = playing;
    if (mDelegate != nullptr) {
        mDelegate->playerPlayingChanged(playing);
    }
}

void Player::play() {
    if (!mHasItem) {
        return;
    }
    setPlaying(true);
    mPlayer.setRate(mSpeed ? mSpeed() : 1.0);
    mPlayer.play();
}

void Player::pause() {
    setPlaying(false);
    mPlayer.pause();
}

void Player::seek(std::int64_t milliseconds, platform::AudioPlayer::SeekDone done) {
    if (!mPlayerReady) {
        mPendingSeekTime = milliseconds;
        return;
    }
    mPlayer.seek(milliseconds, std::move(done));
}

void Player::chapterReady() {
    if (!mHasItem) {
        return;
    }
    mPlayerReady = true;
    if (mPendingSeekTime >= 1) {
        const std::int64_t target = mPendingSeekTime;
        mPendingSeekTime = 0;
        seek(target, [self = std::weak_ptr(mSelf)](bool finished) {
            const auto alive = self.lock();
            if (alive && (*alive)->mDelegate != nullptr) {
                (*alive)->mDelegate->playerSeekFinished(finished);
            }
        });
    }
}

void Player::chapterEnded() {
    if (!mHasItem) {
        return;
    }
    setPlaying(false);
    if (mDelegate != nullptr) {
        mDelegate->playerDidFinishPlaying(mFileToPlay.value_or(""));
    }
}

void Player::chapterStoppedByOutput(const std::string& message) {
    // Only a chapter meant to be playing was stopped; the reader hears of
    // it once.
    if (!mHasItem || !mIsPlaying) {
        return;
    }
    setPlaying(false);
    if (mDelegate != nullptr) {
        mDelegate->playerOutputFailed(message);
    }
}

Player::Duration Player::getDuration() const {
    const std::int64_t seconds = getDurationMs() / 1000;
    const int total = static_cast<int>(seconds);
    return {total / 60, total % 60, total};
}

std::int64_t Player::getDurationMs() const {
    if (!mHasItem) {
        return 0;
    }
    return mPlayer.duration().value_or(0) / 1000 * 1000;
}

void Player::setBackgroundVolume(int volume) {
    stopFade();
    mBackgroundPlayer.setVolume(volume / 100.0);
}

void Player::playBackground() {
    stopFade();
    // A player paused from outside starts again.
    if (mBackgroundPlaying && mBackgroundPlayer.isPlaying()) {
        return;
    }
    mBackgroundPlaying = true;
    mBackgroundPlayer.play();
}

void Player::pauseBackground() {
    stopFade();
    mBackgroundPlaying = false;
    mBackgroundPlayer.pause();
}

void Player::backgroundPlayerFade() {
    stopFade();
    const long hundredths = std::lround(mBackgroundPlayer.volume() * 100.0);
    if (hundredths > kFadeStepHundredths) {
        mBackgroundPlayer.setVolume(static_cast<double>(hundredths - kFadeStepHundredths) / 100.0);
        mFadeStep = mLoop.postDelayed(kFadeInterval, [this] {
            mFadeStep.reset();
            backgroundPlayerFade();
        });
        return;
    }
    mBackgroundPlaying = false;
    mBackgroundPlayer.pause();
}

void Player::stopFade() {
    if (mFadeStep) {
        mLoop.cancel(*mFadeStep);
        mFadeStep.reset();
    }
}

void Player::backgroundEnded() {
    if (!mHasBackgroundItem) {
        return;
    }
    // The background sound loops until paused or faded.
    mBackgroundPlayer.seek(0, nullptr);
    mBackgroundPlayer.play();
}

void Player::playerInterruptionDetected(AudioInterruption interruption) {
    if (interruption != AudioInterruption::Began) {
        return;
    }
    // On the desktop nobody else stops the sound, so the player does.
    setPlaying(false);
    mPlayer.pause();
    if (mDelegate != nullptr) {
        mDelegate->playerInterrupted();
    }
}

void Player::playerRouteChangeDetected(const AudioRouteChange& change) {
    if (!change.oldDeviceUnavailable) {
        return;
    }
    for (const AudioOutputPort output : change.previousOutputs) {
        if (output == AudioOutputPort::Headphones) {
            if (mDelegate != nullptr) {
                mDelegate->playerInterrupted();
            }
            return;
        }
    }
}

} // namespace vellumry::services
