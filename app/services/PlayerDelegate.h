#pragma once

#include <cstdint>
#include <string>

namespace vellumry::services {

// The listener of the chapter audio player (the reading screen). Every call
// comes on the main loop.
class PlayerDelegate {
public:
    // The chapter file played to its end or failed to; the player is no
    // longer playing.
    virtual void playerDidFinishPlaying(const std::string& file) = 0;
    // The playing position, every 0.2 s while the chapter plays.
    virtual void playerTimeChanged(std::int64_t milliseconds) = 0;
    // A seek asked for before the file was ready has completed.
    virtual void playerSeekFinished(bool finished) = 0;
    // Playback was stopped from outside: an interruption, or headphones
    // taken out.
    virtual void playerInterrupted() = 0;
    // The chapter audio was stopped by its output (the sound device went
    // away, or the engine failed while it played); the message says which.
    // The player is paused where it was and plays on from there.
    virtual void playerOutputFailed(const std::string& message) = 0;
    // The chapter audio started or stopped playing, for whatever reason:
    // a press, a pause by the program, its end, an interruption or a new
    // file. Comes before the report of the cause, if any.
    virtual void playerPlayingChanged(bool playing) = 0;

protected:
    ~PlayerDelegate() = default;
};

} // namespace vellumry::services
