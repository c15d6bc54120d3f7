#pragma once

#include "app/platform/Downloader.h"
#include "app/platform/TransferWatch.h"

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vellumry::platform {

class MainLoop;

// Downloads from a table of scripted answers for tests: each address gives
// a status and a body, optionally cut off after some bytes (a dropped
// connection) or held there (a stalled server), sent a byte at a time (a
// server that drips), or declared shorter than it is. The downloader's
// limits watch it on the loop's clock, as they watch a real one. What
// arrives at once comes in one progress step on the loop.
class FakeDownloader final : public Downloader {
public:
    struct Answer {
        int status = 200;
        std::string body;
        // Bytes sent before the connection drops (or stalls); negative for
        // all of them.
        std::int64_t dropAfter = -1;
        // After those bytes the server keeps the connection open and sends
        // nothing more.
        bool stall = false;
        // Sends one byte each time this has passed; 0 sends all at once.
        std::chrono::milliseconds dripEvery{0};
        // The length the server declares; negative for the body's own.
        std::int64_t declaredLength = -1;
    };

    explicit FakeDownloader(MainLoop& loop, const DownloadLimits& limits = {}) : mLoop(loop), mLimits(limits) {}
    ~FakeDownloader() override { cancel(); }
    FakeDownloader(const FakeDownloader&) = delete;
    FakeDownloader& operator=(const FakeDownloader&) = delete;

    void setAnswer(const std::string& address, Answer answer) { mAnswers[address] = std::move(answer); }
    // The addresses asked for, in order.
    const std::vector<std::string>& requests() const { return mRequests; }
    // The size cap of the last download asked for.
    std::optional<std::int64_t> lastMaxBytes() const { return mLastMaxBytes; }

    using Downloader::start;
    void start(const std::string& address, const std::filesystem::path& destination, Events events,
               std::optional<std::int64_t> maxBytes) override;
    void cancel() override;
    bool isRunning() const override { return mRunning.has_value(); }

private:
    struct Transfer;
    // Sends what comes next of the answer: the rest of it, or one byte.
    void send(const std::shared_ptr<Transfer>& transfer);
    void finish(const std::shared_ptr<Transfer>& transfer);
    void end(const Events& events, const std::string& message);

    MainLoop& mLoop;
    DownloadLimits mLimits;
    std::map<std::string, Answer> mAnswers;
    std::vector<std::string> mRequests;
    std::optional<std::int64_t> mLastMaxBytes;
    std::optional<MainLoop::TaskId> mRunning;
    std::unique_ptr<TransferWatch> mWatch;
    // Changes with every start and cancel.
    std::uint64_t mGeneration = 0;
};

} // namespace vellumry::platform
