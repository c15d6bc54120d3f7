#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vellumry::platform {

// The sound outputs the machine offers, as the audio player sees them.
class AudioOutputs {
public:
    virtual ~AudioOutputs() = default;

    // The ids of the outputs there are now, the default one first; none on a
    // machine without a sound device.
    virtual std::vector<std::string> outputIds() const = 0;
    // Told on the main loop whenever the list changes; one handler at a time.
    virtual void setChangeHandler(std::function<void()> changed) = 0;
};

// What the player does with its output when it reads the list of outputs.
struct AudioOutputStep {
    // The output to set up now: a device's id, or "" for the engine's own
    // choice of sink, which on a machine without a sound device is a sink
    // that keeps to the clock, so that the recording moves at its speed.
    // None: the output stays as it is.
    std::optional<std::string> setUp;
    // The device in use went away.
    bool lost = false;

    bool operator==(const AudioOutputStep&) const = default;
};

// The step from the output in use (none before the first set-up, "" for the
// engine's own sink) to the outputs listed: the default device when there is
// one, the engine's own sink when there is none; a device in use stays
// while it is listed.
AudioOutputStep nextAudioOutput(const std::optional<std::string>& inUse, const std::vector<std::string>& outputs);

} // namespace vellumry::platform
