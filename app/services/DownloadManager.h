#pragma once

#include "app/platform/AudioService.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ALCAudioSource;

namespace vellumry::platform {
class Downloader;
class Folders;
class MainLoop;
class Reachability;
} // namespace vellumry::platform

namespace vellumry::services {

class AudioInfo;

// Fetches the audio file of one chapter (or background sound, or clip) into
// the support folder "Audio", where the player finds it under its download
// name. A "download" source is a file server; an "fcbh" source is first
// asked, through the outside audio service, where the file lies. Callers
// register a progress and a completion handler under a session identifier;
// the manager calls them from the downloader's events and knows nothing of
// screens. One download at a time; everything runs on the main loop.
class DownloadManager {
public:
    // The fraction of the file received.
    using ProgressHandler = std::function<void(float fraction)>;
    // Success with an empty message, or failure with what went wrong.
    using CompletionHandler = std::function<void(bool success, const std::string& message)>;

    struct Ports {
        platform::MainLoop& mainLoop;
        platform::Downloader& downloader;
        platform::AudioService& audioService;
        const platform::Folders& folders;
        const platform::Reachability& reachability;
    };

    // The identifier of the manager's one download session, under which its
    // downloads report.
    static constexpr std::string_view kSessionId = "VellumryDownload";

    // Finds or makes the "Audio" folder and removes what downloads cut short
    // by an earlier run left there. While the folders' data is read-only
    // nothing is removed and no download starts.
    explicit DownloadManager(const Ports& ports);
    ~DownloadManager();
    DownloadManager(const DownloadManager&) = delete;
    DownloadManager& operator=(const DownloadManager&) = delete;

    // True when a transfer was started before returning; false when the
    // source is of another kind, the download could not start (the
    // completion handler then hears why, on the loop), or the outside
    // service must first be asked (the transfer then starts on its answers).
    bool downloadAudioForChapter(std::string_view sessionId, const AudioInfo& audioInfo,
                                 const ALCAudioSource& source, const std::optional<std::string>& osisBookCode);
    // Whether a download may start now; with wifiOnly, only on a network
    // that is not metered.
    bool isNetworkAvailable(bool wifiOnly) const;
    // Fetches the address into the "Audio" folder under currentFilename; a
    // file larger than the edition gives for it is refused.
    void startBackgroundDownload(const std::string& address);
    // Stops the transfer, or the questions to the outside service, in
    // flight; no handler is called and the handlers stay registered.
    void cancelDownload();

    // Each replaces what was registered under the identifier.
    void registerDownloadHandlers(std::string_view sessionId, ProgressHandler progress, CompletionHandler completion);
    void setProgressHandler(ProgressHandler handler, std::string_view sessionId);
    void setCompletionHandler(CompletionHandler handler, std::string_view sessionId);
    // The handler stays.
    void callProgressHandler(float fraction, std::string_view sessionId);
    // Removes both handlers of the identifier, then calls the completion
    // handler; nothing without one.
    void callCompletionHandler(std::string_view sessionId, bool success, const std::string& message);

    // Received over expected; 0 while the size is not known.
    static float progressFraction(std::int64_t received, std::int64_t expected);

    // The "Audio" folder; none when it could not be found or made.
    const std::optional<std::filesystem::path>& applicationSupportDirectory() const { return mAudioFolder; }
    // The download name of the file in flight (kept after it finished).
    const std::optional<std::string>& currentFilename() const { return mCurrentFilename; }
    // The outside service's latest list of servers.
    const std::vector<platform::AudioService::Location>& fcbhLocations() const { return mFcbhLocations; }
    bool isDownloading() const;

private:
    // Whether the transfer started; when it cannot, the completion handler
    // hears why on the loop.
    bool startTransfer(const std::string& address);
    bool downloadFromFileServer(const AudioInfo& audioInfo, const ALCAudioSource& source);
    bool downloadFromAudioService(std::string_view sessionId, const AudioInfo& audioInfo,
                                  const ALCAudioSource& source, const std::optional<std::string>& osisBookCode);
    // The outside service's answers, for the download of that generation.
    struct ServiceRequest {
        std::uint64_t generation;
        std::string sessionId;
        std::string downloadFilename;
        std::optional<std::string> damId;
        std::optional<std::string> bookCode;
        int chapter;
    };
    void locationsArrived(const ServiceRequest& request,
                          const platform::AudioService::Answer<platform::AudioService::Location>& answer);
    void pathsArrived(const ServiceRequest& request,
                      const platform::AudioService::Answer<platform::AudioService::AudioPath>& answer);
    // Whether the answer is a list; otherwise reports the failure.
    template <typename Item>
    bool serviceAnswered(const ServiceRequest& request, const platform::AudioService::Answer<Item>& answer,
                         std::string_view emptyMessage);
    // Tells the completion handler of the failure on the loop, unless the
    // download is cancelled or replaced first.
    void failLater(std::string_view sessionId, const std::string& message);

    platform::MainLoop& mLoop;
    platform::Downloader& mDownloader;
    platform::AudioService& mAudioService;
    const platform::Reachability& mReachability;
    std::optional<std::filesystem::path> mAudioFolder;
    std::optional<std::string> mReadOnly;
    std::vector<platform::AudioService::Location> mFcbhLocations;
    std::map<std::string, ProgressHandler, std::less<>> mProgressHandlers;
    std::map<std::string, CompletionHandler, std::less<>> mCompletionHandlers;
    std::optional<std::string> mCurrentFilename;
    // The most the file in flight may hold, when the edition gives its size.
    std::optional<std::int64_t> mCurrentMaxBytes;
    // Changes with every download asked for and every cancel, so that late
    // answers of the outside service find their download gone.
    std::uint64_t mGeneration = 0;
    std::shared_ptr<DownloadManager*> mSelf = std::make_shared<DownloadManager*>(this);
};

} // namespace vellumry::services
