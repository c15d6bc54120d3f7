#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace vellumry::platform {

// Plays one audio file. Every event comes on the main loop: the position in
// milliseconds every 0.2 s while playing, the end of the file, a failure (a
// missing or undecodable file) with a message, the file ready to play (once
// per load), and playback stopped by the output with a message (the sound
// device went away, or the engine failed while the file played): the player
// is then paused where it was, keeps the file, and play() goes on from there
// on whatever output there is by then.
class AudioPlayer {
public:
    struct Events {
        std::function<void(std::int64_t positionMs)> position;
        std::function<void()> ended;
        std::function<void(const std::string& message)> failed;
        std::function<void()> ready;
        std::function<void(const std::string& message)> interrupted;
    };
    using SeekDone = std::function<void(bool finished)>;

    virtual ~AudioPlayer() = default;

    virtual void setEvents(Events events) = 0;
    // Installs the file, stopped at its start; playback waits for play().
    virtual void load(const std::filesystem::path& file) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual bool isPlaying() const = 0;
    // The speed (1.0 normal); kept and applied whenever playback starts, so
    // a rate set before play() holds too.
    virtual void setRate(double rate) = 0;
    virtual double rate() const = 0;
    // Moves to the position; `done` tells whether the seek completed (false
    // when another seek or load replaced it first). A seek asked for before
    // the file is ready waits until it is.
    virtual void seek(std::int64_t positionMs, SeekDone done) = 0;
    virtual std::int64_t position() const = 0;
    // None until the file's length is known.
    virtual std::optional<std::int64_t> duration() const = 0;
    // 0.0 (silent) to 1.0.
    virtual void setVolume(double volume) = 0;
    virtual double volume() const = 0;
};

} // namespace vellumry::platform
