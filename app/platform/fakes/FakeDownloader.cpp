/*
 * Plays a scripted answer as a transfer on the main loop. start() posts send(), which passes bytes
 * on and posts itself again while the server drips; finish() then judges the outcome and writes
 * the file, and end() reports it. Each start makes its own TransferWatch, which can end the
 * transfer by its limits. A cancelled or replaced transfer gets no finished report.
 */
#include "app/platform/fakes/FakeDownloader.h"

#include "app/platform/MainLoop.h"
#include "common/utils/AtomicFile.h"

#include <algorithm>

namespace vellumry::platform {

// Shared by the tasks of one transfer. The answer is a copy, so setAnswer() during the transfer
// does not change it.
struct FakeDownloader::Transfer {
    Answer answer;
    std::filesystem::path destination;
    Events events;
    std::optional<std::int64_t> maxBytes;
    std::uint64_t generation = 0;
    std::int64_t sent = 0;
};

void FakeDownloader::start(const std::string& address, const std::filesystem::path& destination, Events events,
                           std::optional<std::int64_t> maxBytes) {
    // Raises mGeneration before the new transfer takes its value below.
    cancel();
    mRequests.push_back(address);
    mLastMaxBytes = maxBytes;
    const auto found = mAnswers.find(address);
    auto transfer = std::make_shared<Transfer>();
    // An address without an answer gets an empty 404, which finish() reports by its status.
    transfer->answer = found != mAnswers.end() ? found->second : Answer{404, "", -1, false};
    transfer->destination = destination;
    transfer->events = std::move(events);
    transfer->maxBytes = maxBytes;
    transfer->generation = mGeneration;
    // Told on a turn of its own, so that the watch is not dropped inside its
    // own call.
    mWatch = std::make_unique<TransferWatch>(mLoop, mLimits, [this, transfer](const std::string& why) {
        mRunning = mLoop.post([this, transfer, why]() { end(transfer->events, why); });
    });
    mRunning = mLoop.post([this, transfer]() { send(transfer); });
}

void FakeDownloader::send(const std::shared_ptr<Transfer>& transfer) {
    const Answer& answer = transfer->answer;
    const auto size = static_cast<std::int64_t>(answer.body.size());
    const std::int64_t available = answer.dropAfter >= 0 ? std::min(answer.dropAfter, size) : size;
    const std::int64_t declared = answer.declaredLength >= 0 ? answer.declaredLength : size;
    // The cap is tested with the declared length before a byte is passed on, and again with each
    // new count, as a server may declare less than it sends.
    if (transfer->sent == 0) {
        if (const std::optional<std::string> excess = excessOf(0, declared, transfer->maxBytes)) {
            end(transfer->events, *excess);
            return;
        }
    }
    // A body of 3 bytes drips as 1, 2, 3, or goes at once as 3; with dropAfter 0 nothing is sent
    // or reported.
    const std::int64_t next = answer.dripEvery.count() > 0 ? std::min(transfer->sent + 1, available) : available;
    if (next > transfer->sent) {
        transfer->sent = next;
        if (const std::optional<std::string> excess = excessOf(next, declared, transfer->maxBytes)) {
            end(transfer->events, *excess);
            return;
        }
        // Told before the progress handler, which may cancel and so destroy the watch.
        mWatch->received(next);
        if (transfer->events.progress) {
            transfer->events.progress(next, declared);
            // Going on would post a task for the abandoned transfer and overwrite the id of its
            // successor's.
            if (transfer->generation != mGeneration) {
                return; // cancelled or replaced on the report
            }
        }
    }
    // During a stall an empty task a year off keeps isRunning() true.
    if (transfer->sent < available) {
        mRunning = mLoop.postDelayed(answer.dripEvery, [this, transfer]() { send(transfer); });
    } else if (answer.stall) {
        // The server keeps the connection open: the limits end it.
        mRunning = mLoop.postDelayed(std::chrono::hours(24 * 365), [] {});
    } else {
        // The end comes in a task of its own, so that a cancel on the
        // progress report still stops it.
        mRunning = mLoop.post([this, transfer]() { finish(transfer); });
    }
}

void FakeDownloader::finish(const std::shared_ptr<Transfer>& transfer) {
    const Answer& answer = transfer->answer;
    const auto size = static_cast<std::int64_t>(answer.body.size());
    const std::int64_t declared = answer.declaredLength >= 0 ? answer.declaredLength : size;
    std::string message;
    // Tested before the status: 10 bytes sent of 12 declared are a closed connection whatever the
    // status. The file is written only once the other tests have passed.
    if (transfer->sent < size || transfer->sent < declared) {
        message = "Download failed: the connection was closed";
    } else if (answer.status < 200 || answer.status > 299) {
        message = "Download failed: the server answered " + std::to_string(answer.status);
    } else if (answer.status == 204 || answer.body.empty()) {
        message = "Download failed: the server sent no file";
    } else if (const Result written = writeFileAtomically(transfer->destination, answer.body); !written) {
        message = "Download cannot be moved into place: " + written.describe();
    }
    end(transfer->events, message);
}

void FakeDownloader::end(const Events& events, const std::string& message) {
    // Cleared before the report, so that the handler finds isRunning() false and may start the
    // next download.
    if (mRunning) {
        mLoop.cancel(*mRunning);
        mRunning.reset();
    }
    mWatch.reset();
    if (events.finished) {
        events.finished(message.empty(), message);
    }
}

void FakeDownloader::cancel() {
    // Lets a send() that is in the middle of its progress report see that its transfer is over.
    ++mGeneration;
    mWatch.reset();
    if (mRunning) {
        mLoop.cancel(*mRunning);
        mRunning.reset();
    }
}

} // namespace vellumry::platform
