#pragma once

#include "app/services/PlayerDelegate.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vellumry::services::testing {

// Writes down every report of the audio player, in order; the times apart.
class RecordingPlayerDelegate final : public PlayerDelegate {
public:
    void playerDidFinishPlaying(const std::string& file) override { reports.push_back("finished " + file); }
    void playerTimeChanged(std::int64_t milliseconds) override { times.push_back(milliseconds); }
    void playerSeekFinished(bool finished) override {
        reports.push_back(finished ? "seek finished" : "seek not finished");
    }
    void playerInterrupted() override { reports.push_back("interrupted"); }
    void playerOutputFailed(const std::string& message) override { reports.push_back("output failed: " + message); }

    std::vector<std::string> reports;
    std::vector<std::int64_t> times;
};

} // namespace vellumry::services::testing
