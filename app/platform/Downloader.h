#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace vellumry::platform {

// Fetches one file at a time into place. The body goes to a temporary file
// beside the destination and is moved over it only when the server answered
// with a 2xx status; any other answer, a dropped connection or a cancel
// leaves nothing behind (and an older file at the destination untouched).
// Every event comes on the main loop.
class Downloader {
public:
    struct Events {
        // Bytes so far and bytes expected (negative when the server did not say).
        std::function<void(std::int64_t received, std::int64_t expected)> progress;
        // True with an empty message once the file is in place; false with a
        // message otherwise. Not called after cancel().
        std::function<void(bool ok, const std::string& message)> finished;
    };

    virtual ~Downloader() = default;

    // Starts fetching the address into the destination file, whose folder
    // must exist; a download still running is cancelled first.
    virtual void start(const std::string& address, const std::filesystem::path& destination, Events events) = 0;
    virtual void cancel() = 0;
    virtual bool isRunning() const = 0;
};

} // namespace vellumry::platform
