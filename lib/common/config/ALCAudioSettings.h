#pragma once

#include <optional>
#include <string>
#include <string_view>

// What to show or play when an audio file cannot be found. Both texts are
// absent until the app definition gives them.
class ALCAudioSettings {
public:
    ALCAudioSettings() = default;

    const std::optional<std::string>& getAudioNotFoundMessage() const { return mAudioNotFoundMessage; }
    void setAudioNotFoundMessage(std::string_view message) { mAudioNotFoundMessage = std::string(message); }
    const std::optional<std::string>& getAudioNotFoundFilename() const { return mAudioNotFoundFilename; }
    void setAudioNotFoundFilename(std::string_view filename) { mAudioNotFoundFilename = std::string(filename); }

private:
    std::optional<std::string> mAudioNotFoundMessage;
    std::optional<std::string> mAudioNotFoundFilename;
};
