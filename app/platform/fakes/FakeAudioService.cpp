/*
 * Records each request as a line of text and answers it in a loop task with what the test has set.
 */
#include "app/platform/fakes/FakeAudioService.h"

#include "app/platform/MainLoop.h"

namespace vellumry::platform {

void FakeAudioService::audioLocations(const std::string& protocol, LocationsDone done) {
    requests.push_back("locations " + protocol);
    // The answer is copied now, so a later change to `locations` leaves it as it was; `done` must
    // not be empty.
    mLoop.post([answer = locations, done = std::move(done)] { done(answer); });
}

void FakeAudioService::audioPaths(const std::optional<std::string>& damId, const std::optional<std::string>& bookCode,
                                  int chapter, PathsDone done) {
    requests.push_back("paths " + damId.value_or("-") + " " + bookCode.value_or("-") + " " + std::to_string(chapter));
    mLoop.post([answer = paths, done = std::move(done)] { done(answer); });
}

} // namespace vellumry::platform
