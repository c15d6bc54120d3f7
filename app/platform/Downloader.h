#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace vellumry::platform {

// Fetches one file at a time into place. The body goes to a partial file
// beside the destination (see partialDownloadPath) as it arrives, so that a
// file of any size takes little memory, and is moved over the destination
// only when the server answered with a 2xx status, sent a non-empty body
// and, when it gave the size, exactly that much; any other answer, a dropped
// connection, a server given up by the downloader's limits (see
// DownloadLimits), a file larger than the caller allows, or a cancel leaves
// nothing behind (and an older file at the destination untouched).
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
    // must exist; a download still running is cancelled first. A file said
    // or found to be larger than `maxBytes` is refused.
    virtual void start(const std::string& address, const std::filesystem::path& destination, Events events,
                       std::optional<std::int64_t> maxBytes) = 0;
    void start(const std::string& address, const std::filesystem::path& destination, Events events) {
        start(address, destination, std::move(events), std::nullopt);
    }
    virtual void cancel() = 0;
    virtual bool isRunning() const = 0;
};

// Where a download to `destination` is written until it is complete.
std::filesystem::path partialDownloadPath(const std::filesystem::path& destination);

// Why a download is refused when it is found to hold more than `maxBytes`;
// none while it does not. `declared` is what the server said it would send
// (negative when it did not say).
std::optional<std::string> excessOf(std::int64_t received, std::int64_t declared, std::optional<std::int64_t> maxBytes);

// Removes the partial files that downloads cut short by the end of an
// earlier run left in the folder; answers how many went.
int removePartialDownloads(const std::filesystem::path& folder);

} // namespace vellumry::platform
