#pragma once

#include "app/platform/Downloader.h"

#include <map>
#include <memory>
#include <optional>

namespace vellumry::platform {

class MainLoop;

// Downloads from a table of scripted answers for tests: each address gives
// a status and a body, optionally cut off after some bytes (a dropped
// connection). The body arrives in one progress step on the loop.
class FakeDownloader final : public Downloader {
public:
    struct Answer {
        int status = 200;
        std::string body;
        // Bytes sent before the connection drops; negative for all of them.
        std::int64_t dropAfter = -1;
    };

    explicit FakeDownloader(MainLoop& loop) : mLoop(loop) {}
    ~FakeDownloader() override { cancel(); }
    FakeDownloader(const FakeDownloader&) = delete;
    FakeDownloader& operator=(const FakeDownloader&) = delete;

    void setAnswer(const std::string& address, Answer answer) { mAnswers[address] = std::move(answer); }

    void start(const std::string& address, const std::filesystem::path& destination, Events events) override;
    void cancel() override;
    bool isRunning() const override { return mRunning.has_value(); }

private:
    MainLoop& mLoop;
    std::map<std::string, Answer> mAnswers;
    std::optional<std::uint64_t> mRunning;
};

} // namespace vellumry::platform
