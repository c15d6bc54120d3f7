#include "app/platform/fakes/FakeDownloader.h"

#include "app/platform/MainLoop.h"
#include "common/utils/AtomicFile.h"

namespace vellumry::platform {

void FakeDownloader::start(const std::string& address, const std::filesystem::path& destination, Events events) {
    cancel();
    const auto found = mAnswers.find(address);
    const Answer answer = found != mAnswers.end() ? found->second : Answer{404, "", -1};
    mRunning = mLoop.post([this, answer, destination, events = std::move(events)]() {
        mRunning.reset();
        const bool dropped = answer.dropAfter >= 0 && answer.dropAfter < static_cast<std::int64_t>(answer.body.size());
        const auto sent =
            static_cast<std::int64_t>(dropped ? static_cast<std::size_t>(answer.dropAfter) : answer.body.size());
        if (events.progress) {
            events.progress(sent, static_cast<std::int64_t>(answer.body.size()));
        }
        std::string message;
        if (dropped) {
            message = "Download failed: the connection was closed";
        } else if (answer.status < 200 || answer.status > 299) {
            message = "Download failed: the server answered " + std::to_string(answer.status);
        } else if (const Result written = writeFileAtomically(destination, answer.body); !written) {
            message = "Download cannot be moved into place: " + written.describe();
        }
        if (events.finished) {
            events.finished(message.empty(), message);
        }
    });
}

void FakeDownloader::cancel() {
    if (mRunning) {
        mLoop.cancel(*mRunning);
        mRunning.reset();
    }
}

} // namespace vellumry::platform
