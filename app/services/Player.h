#pragma once

#include "app/platform/AudioPlayer.h"
#include "app/platform/MainLoop.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ALCAudioSource;

namespace vellumry::platform {
class Folders;
}

namespace vellumry::services {

class AudioInfo;
class PlayerDelegate;

// What preparing a chapter's (or background) audio found.
enum class AudioPreparation {
    Ready,         // the file is installed, stopped at its start
    NeedsDownload, // the file of a download source is not on the device
    Unavailable,   // there is no file to play
};

// Kinds of audio output that a route change reports.
enum class AudioOutputPort { Headphones, Other };

// The audio session's notifications, as the platform hands them over on the
// main loop.
enum class AudioInterruption { Began, Ended };
struct AudioRouteChange {
    bool oldDeviceUnavailable = false;
    std::vector<AudioOutputPort> previousOutputs;
};

// The reader's chosen speed: the stored "audio-speed" when the speed
// setting is switched on and the text is, in full, a positive finite
// decimal number; normal speed (1.0) otherwise.
double audioSpeedFrom(bool speedSettingOn, const std::optional<std::string>& storedSpeed);

// Plays the audio of the chapter on screen on one platform player and,
// under it, an optional looping background sound on another. It turns a
// chapter's audio description and source into a file to play and reports to
// one listener: the end of the chapter audio, the position every 0.2 s, the
// end of a seek that waited for the file, and playback stopped from outside
// (by an interruption, or by the output with a message for the reader).
// Everything runs on the main loop.
class Player {
public:
    struct Ports {
        platform::MainLoop& mainLoop;
        platform::AudioPlayer& player;
        platform::AudioPlayer& backgroundPlayer;
        const platform::Folders& folders;
    };
    // Asked at each start of playback for the reader's speed.
    using SpeedSource = std::function<double()>;
    struct Duration {
        int minutes = 0;
        int seconds = 0;
        int totalSeconds = 0;
        bool operator==(const Duration&) const = default;
    };

    Player(const Ports& ports, SpeedSource speed);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Not owned; the listener clears it when it goes.
    void setDelegate(PlayerDelegate* delegate) { mDelegate = delegate; }
    PlayerDelegate* delegate() const { return mDelegate; }

    // Finds the file of the audio's current file in its source and installs
    // it in the chapter (or background) player without starting it. Anything
    // but Ready removes the item that was installed there.
    AudioPreparation prepareAudioSource(const AudioInfo& audioInfo, const ALCAudioSource& source,
                                        bool background = false);

    // Starts the chapter audio at the reader's speed; nothing without an item.
    void play();
    void pause();
    // Seeks the chapter audio. Before its file is ready the seek waits
    // instead (a later one replaces it, 0 means none) and `done` is dropped:
    // the listener hears of it through playerSeekFinished.
    void seek(std::int64_t milliseconds, platform::AudioPlayer::SeekDone done);
    // Of the chapter file; zeros while there is none or its length is unknown.
    Duration getDuration() const;
    // Whole seconds, in milliseconds.
    std::int64_t getDurationMs() const;

    // 0 to 100.
    void setBackgroundVolume(int volume);
    void playBackground();
    void pauseBackground();
    // One step of the background fade-out: 0.05 lower every 0.1 s, then a
    // pause. The volume stays where the fade stopped.
    void backgroundPlayerFade();

    void playerInterruptionDetected(AudioInterruption interruption);
    void playerRouteChangeDetected(const AudioRouteChange& change);

    bool playerReady() const { return mPlayerReady; }
    bool isPlaying() const { return mIsPlaying; }
    bool backgroundPlaying() const { return mBackgroundPlaying; }
    std::int64_t pendingSeekTime() const { return mPendingSeekTime; }
    // The chapter file last prepared; handed to the listener at its end.
    const std::optional<std::string>& fileToPlay() const { return mFileToPlay; }

private:
    std::optional<std::filesystem::path> assetFile(const std::string& name) const;
    AudioPreparation downloadedFile(const AudioInfo& audioInfo, std::optional<std::filesystem::path>& file) const;
    void install(const std::filesystem::path& file, bool background);
    void removeItem(bool background);
    void stopFade();
    // Tells the listener when the chapter audio starts or stops playing.
    void setPlaying(bool playing);

    void chapterReady();
    void chapterEnded();
    void chapterStoppedByOutput(const std::string& message);
    void backgroundEnded();

    platform::MainLoop& mLoop;
    platform::AudioPlayer& mPlayer;
    platform::AudioPlayer& mBackgroundPlayer;
    const platform::Folders& mFolders;
    SpeedSource mSpeed;
    PlayerDelegate* mDelegate = nullptr;

    bool mPlayerReady = false;
    bool mIsPlaying = false;
    bool mBackgroundPlaying = false;
    std::int64_t mPendingSeekTime = 0;
    bool mHasItem = false;
    bool mHasBackgroundItem = false;
    std::optional<std::string> mFileToPlay;
    std::optional<platform::MainLoop::TaskId> mFadeStep;
    // Seek completions that outlive the player find it gone.
    std::shared_ptr<Player*> mSelf = std::make_shared<Player*>(this);
};

} // namespace vellumry::services
