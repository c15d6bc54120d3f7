#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace vellumry::platform {

// Fetches one file at a time into place. The body goes to a partial file
// beside the destination (see partialDownloadPath) and is moved over the
// destination only when the server answered with a 2xx status, sent a
// non-empty body and, when it gave the size, all of it; any other answer, a
// dropped connection, a server that stops sending for longer than the
// downloader's stall timeout, or a cancel leaves nothing behind (and an
// older file at the destination untouched).
// Every event comes on the main loop; after cancel() none comes for the
// download that was running, even one that had already ended.
class Downloader {
public:
    struct Events {
        // Bytes so far and bytes expected (negative when the server did not say).
        std::function<void(std::int64_t received, std::int64_t expected)> progress;
        // True with an empty message once the file is in place; false with a
        // message otherwise. Called once per download, never after cancel().
        std::function<void(bool ok, const std::string& message)> finished;
    };

    virtual ~Downloader() = default;

    // Starts fetching the address into the destination file, whose folder
    // must exist; a download still running is cancelled first.
    virtual void start(const std::string& address, const std::filesystem::path& destination, Events events) = 0;
    virtual void cancel() = 0;
    virtual bool isRunning() const = 0;
};

// Where a download to `destination` is written until it is complete.
std::filesystem::path partialDownloadPath(const std::filesystem::path& destination);

// Removes the partial files that downloads cut short by the end of an
// earlier run left in the folder; answers how many went.
int removePartialDownloads(const std::filesystem::path& folder);

} // namespace vellumry::platform
