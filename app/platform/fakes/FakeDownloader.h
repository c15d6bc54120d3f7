#pragma once

#include "app/platform/Downloader.h"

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
// connection) or held there (a stalled server, given up after the stall
// timeout on the loop's clock). What arrives comes in one progress step on
// the loop.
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
    };
    static constexpr std::chrono::milliseconds kDefaultStallTimeout{30'000};

    explicit FakeDownloader(MainLoop& loop, std::chrono::milliseconds stallTimeout = kDefaultStallTimeout)
        : mLoop(loop), mStallTimeout(stallTimeout) {}
    ~FakeDownloader() override { cancel(); }
    FakeDownloader(const FakeDownloader&) = delete;
    FakeDownloader& operator=(const FakeDownloader&) = delete;

    void setAnswer(const std::string& address, Answer answer) { mAnswers[address] = std::move(answer); }
    // The addresses asked for, in order.
    const std::vector<std::string>& requests() const { return mRequests; }

    void start(const std::string& address, const std::filesystem::path& destination, Events events) override;
    void cancel() override;
    bool isRunning() const override { return mRunning.has_value(); }

private:
    void answer(const Answer& answer, const std::filesystem::path& destination, const Events& events);

    MainLoop& mLoop;
    std::chrono::milliseconds mStallTimeout;
    std::map<std::string, Answer> mAnswers;
    std::vector<std::string> mRequests;
    std::optional<std::uint64_t> mRunning;
    // Changes with every start and cancel.
    std::uint64_t mGeneration = 0;
};

} // namespace vellumry::platform
