#pragma once

#include "app/services/PlayerDelegate.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vellumry::services::testing {

// Writes down every report of the audio player, in order; the times and the
// changes of playing apart.
class RecordingPlayerDelegate final : public PlayerDelegate {
public:
    void playerDidFinishPlaying(const std::string& file) override { reports.push_back("finished " + file); }
    void playerTimeChanged(std::int64_t milliseconds) override { times.push_back(milliseconds); }
    void playerSeekFinished(bool finished) override {
        reports.push_back(finished ? "seek finished" : "seek not finished");
    }
    void playerInterrupted() override { reports.push_back("interrupted"); }
    void playerOutputFailed(const std::string& message) override { reports.push_back("output failed: " + message); }
    void playerPlayingChanged(bool isPlaying) override { playing.push_back(isPlaying); }

    std::vector<std::string> reports;
    std::vector<std::int64_t> times;
    // Each change of whether the chapter audio plays, in order.
    std::vector<bool> playing;
};

} // namespace vellumry::services::testing
