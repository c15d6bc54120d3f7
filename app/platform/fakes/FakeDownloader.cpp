#include "app/platform/fakes/FakeDownloader.h"

#include "app/platform/MainLoop.h"
#include "common/utils/AtomicFile.h"

namespace vellumry::platform {

void FakeDownloader::start(const std::string& address, const std::filesystem::path& destination, Events events) {
    cancel();
    mRequests.push_back(address);
    const auto found = mAnswers.find(address);
    const Answer scripted = found != mAnswers.end() ? found->second : Answer{404, "", -1, false};
    mRunning = mLoop.post([this, scripted, destination, events = std::move(events)]() {
        answer(scripted, destination, events);
    });
}

void FakeDownloader::answer(const Answer& answer, const std::filesystem::path& destination, const Events& events) {
    const auto size = static_cast<std::int64_t>(answer.body.size());
    const bool cut = answer.dropAfter >= 0 && answer.dropAfter < size;
    const std::int64_t sent = cut ? answer.dropAfter : size;
    const std::uint64_t generation = mGeneration;
    if (events.progress && sent > 0) {
        events.progress(sent, size);
        if (generation != mGeneration) {
            return; // cancelled or replaced on the report
        }
    }
    // The end comes in a task of its own, so that a cancel on the progress
    // report still stops it.
    const auto report = [this, finished = events.finished](const std::string& message) {
        mRunning.reset();
        if (finished) {
            finished(message.empty(), message);
        }
    };
    if (answer.stall) {
        mRunning = mLoop.postDelayed(mStallTimeout, [this, report]() {
            report("Download failed: the server sent nothing for " + std::to_string(mStallTimeout.count()) + " ms");
        });
        return;
    }
    mRunning = mLoop.post([answer, cut, destination, report]() {
        std::string message;
        if (cut) {
            message = "Download failed: the connection was closed";
        } else if (answer.status < 200 || answer.status > 299) {
            message = "Download failed: the server answered " + std::to_string(answer.status);
        } else if (answer.status == 204 || answer.body.empty()) {
            message = "Download failed: the server sent no file";
        } else if (const Result written = writeFileAtomically(destination, answer.body); !written) {
            message = "Download cannot be moved into place: " + written.describe();
        }
        report(message);
    });
}

void FakeDownloader::cancel() {
    ++mGeneration;
    if (mRunning) {
        mLoop.cancel(*mRunning);
        mRunning.reset();
    }
}

} // namespace vellumry::platform
