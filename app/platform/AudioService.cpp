#include "app/platform/AudioService.h"

#include "app/platform/MainLoop.h"

namespace vellumry::platform {

void UnavailableAudioService::audioLocations(const std::string& /*protocol*/, LocationsDone done) {
    mLoop.post([done = std::move(done)] { done({std::nullopt, kError}); });
}

void UnavailableAudioService::audioPaths(const std::optional<std::string>& /*damId*/,
                                         const std::optional<std::string>& /*bookCode*/, int /*chapter*/,
                                         PathsDone done) {
    mLoop.post([done = std::move(done)] { done({std::nullopt, kError}); });
}

} // namespace vellumry::platform
