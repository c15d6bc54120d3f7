#pragma once

#include "app/platform/AudioService.h"

#include <string>
#include <vector>

namespace vellumry::platform {

// The outside audio service for tests: it answers from what the test set
// (no list and no error until then), on the loop, and records what it was
// asked.
class FakeAudioService final : public AudioService {
public:
    explicit FakeAudioService(MainLoop& loop) : mLoop(loop) {}

    void setServiceKey(std::optional<std::string> key) override { serviceKey = std::move(key); }
    void audioLocations(const std::string& protocol, LocationsDone done) override;
    void audioPaths(const std::optional<std::string>& damId, const std::optional<std::string>& bookCode, int chapter,
                    PathsDone done) override;

    Answer<Location> locations;
    Answer<AudioPath> paths;

    std::optional<std::string> serviceKey;
    // "locations <protocol>" and "paths <DAM id> <book> <chapter>", with "-"
    // for none.
    std::vector<std::string> requests;

private:
    MainLoop& mLoop;
};

} // namespace vellumry::platform
