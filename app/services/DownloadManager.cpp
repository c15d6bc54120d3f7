/*
 * Turns a chapter's audio source into a single transfer. A file server's address is built at once,
 * while an audio service is asked first for servers and then for paths, unless the edition already
 * holds a download address. The routes meet in startTransfer, which checks the folder and the file
 * name before the downloader runs. Each request and each cancel raises mGeneration, and service
 * answers or queued failures that carry an older number are dropped. A completion handler is used
 * up by one outcome, so it has to be registered again for the next download.
 */
#include "app/services/DownloadManager.h"

#include "app/platform/Downloader.h"
#include "app/platform/Folders.h"
#include "app/platform/MainLoop.h"
#include "app/platform/Reachability.h"
#include "app/services/AudioInfo.h"
#include "common/config/ALCAudioFileInfo.h"
#include "common/config/ALCAudioSource.h"
#include "common/utils/ContainedName.h"
#include "common/utils/Log.h"
#include "common/utils/LoggedText.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace vellumry::services {

namespace {

constexpr std::string_view kAudioFolder = "Audio";
constexpr const char* kServiceProtocol = "http";

// A key or an id the edition leaves blank reaches the audio service as none, not as an empty text.
std::optional<std::string> noneWhenEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

// The address's path, for the log.
std::string addressPath(const std::string& address) {
    // QUrl::path leaves out the host and the query, so whatever follows "?" in a download address
    // is not in this text.
    return QUrl(QString::fromStdString(address)).path().toStdString();
}

// The file name as one segment of an address: everything but letters,
// digits and "-._~" percent-encoded (so "../", "?", "#" and spaces stay
// inside the name).
std::string addressSegment(const std::string& name) {
    // For example, "a/b c.mp3" becomes "a%2Fb%20c.mp3".
    return QUrl::toPercentEncoding(QString::fromStdString(name)).toStdString();
}

// The most a file may hold when the edition gives its size in kilobytes:
// that size, with the kilobyte it may have been rounded down by.
std::optional<std::int64_t> editionSizeCap(const AudioInfo& audioInfo) {
    const ALCAudioFileInfo* file = audioInfo.audioFileInfo();
    if (file == nullptr || file->getAudioFileSizeKb() <= 0) {
        return std::nullopt;
    }
    // Widened before the sum, so that the product is formed in 64 bits: a size of 3000 gives 3001
    // * 1024 = 3,073,024 bytes.
    return (static_cast<std::int64_t>(file->getAudioFileSizeKb()) + 1) * 1024;
}

} // namespace

// The folder and the read-only reason are taken once, here; a later change of either is not
// noticed by this manager.
DownloadManager::DownloadManager(const Ports& ports)
    : mLoop(ports.mainLoop), mDownloader(ports.downloader), mAudioService(ports.audioService),
      mReachability(ports.reachability), mAudioFolder(ports.folders.supportFolder(kAudioFolder)),
      mReadOnly(ports.folders.dataReadOnly()) {
    // While another run writes the folder, a partial file may be its download.
    if (mAudioFolder && !mReadOnly) {
        platform::removePartialDownloads(*mAudioFolder);
    }
}

DownloadManager::~DownloadManager() {
    // The downloader's events hold a bare `this`, so the transfer must stop before the members go.
    // Callbacks given to the audio service and the loop hold mSelf weakly instead and find it
    // gone.
    mDownloader.cancel();
}

bool DownloadManager::downloadAudioForChapter(std::string_view sessionId, const AudioInfo& audioInfo,
                                              const ALCAudioSource& source,
                                              const std::optional<std::string>& osisBookCode) {
    // Must come before the switch: failLater and the service request copy the new number, and work
    // left from the previous request stops matching.
    ++mGeneration;
    // Kept in a member because startTransfer may run only after two answers of the audio service.
    mCurrentMaxBytes = editionSizeCap(audioInfo);
    bool started = false;
    switch (source.getType()) {
    case ALCAudioSourceType::DOWNLOAD:
        started = downloadFromFileServer(audioInfo, source);
        break;
    case ALCAudioSourceType::FCBH:
        started = downloadFromAudioService(sessionId, audioInfo, source, osisBookCode);
        break;
    // Another kind of source ends with false and a log line; no completion handler is called for
    // it.
    default:
        log::write("Audio Source case not implemented");
        break;
    }
    log::write(std::string("downloadAudioForChapter retVal:") + (started ? "true" : "false"));
    return started;
}

bool DownloadManager::downloadFromFileServer(const AudioInfo& audioInfo, const ALCAudioSource& source) {
    mCurrentFilename = audioInfo.downloadFilename();
    if (!audioInfo.hasFilename()) {
        failLater(kSessionId, "The audio has no file to download");
        return false;
    }
    // The server knows the file by its own name; only the stored copy
    // carries the source id.
    const std::string address = source.getHttpAddress() + "/" + addressSegment(audioInfo.filename());
    log::write("URLString: " + log::escaped(address));
    log::write("URL: " + log::escaped(addressPath(address)));
    return startTransfer(address);
}

bool DownloadManager::downloadFromAudioService(std::string_view sessionId, const AudioInfo& audioInfo,
                                               const ALCAudioSource& source,
                                               const std::optional<std::string>& osisBookCode) {
    const ALCAudioFileInfo* file = audioInfo.audioFileInfo();
    // An address held by the edition saves both questions to the service, so the transfer can
    // start before this returns.
    if (file != nullptr && file->hasDownloadUrl()) {
        mCurrentFilename = audioInfo.downloadFilename();
        const std::string address = file->getDownloadUrl().value_or("");
        log::write("URL: " + log::escaped(addressPath(address)));
        return startTransfer(address);
    }
    // Set for each source, to none when it has no key, so that a key given for an earlier source
    // is not carried over.
    mAudioService.setServiceKey(noneWhenEmpty(source.getDbtKey()));
    // Copies all that the two answers will need, since the audio info, the source and the session
    // id are only borrowed for this call.
    ServiceRequest request{mGeneration,
                           std::string(sessionId),
                           audioInfo.downloadFilename(),
                           noneWhenEmpty(source.getDamId()),
                           osisBookCode,
                           audioInfo.chapterNumber()};
    mAudioService.audioLocations(kServiceProtocol, [self = std::weak_ptr(mSelf), request](const auto& answer) {
        if (const auto alive = self.lock()) {
            (*alive)->locationsArrived(request, answer);
        }
    });
    return false;
}

// Passes a filled list and ends the download in the other three cases, each with its own message:
// an empty list, an error, or neither. When a list and an error come together, the list decides.
template <typename Item>
bool DownloadManager::serviceAnswered(const ServiceRequest& request, const platform::AudioService::Answer<Item>& answer,
                                      std::string_view emptyMessage) {
    if (answer.items && !answer.items->empty()) {
        return true;
    }
    // A failure, or nothing to download, is told to the caller, whose
    // screen waits for the download's end.
    std::string message;
    if (answer.items) {
        message = emptyMessage;
        log::write(message);
    } else if (answer.error) {
        message = *answer.error;
        log::write("getAudioLocation Error: " + message);
    } else {
        message = "The audio service did not answer";
        log::write("getAudioLocationError");
    }
    // Called directly, not through failLater, because both callers have already compared the
    // generation.
    callCompletionHandler(request.sessionId, false, message);
    return false;
}

void DownloadManager::locationsArrived(const ServiceRequest& request,
                                       const platform::AudioService::Answer<platform::AudioService::Location>& answer) {
    // A request numbered 4 is dropped in silence once a cancel or a newer download has moved the
    // counter to 5.
    if (request.generation != mGeneration) {
        return;
    }
    if (answer.items) {
        mFcbhLocations = *answer.items;
    }
    if (!serviceAnswered(request, answer, "The audio service knows no server for this recording")) {
        return;
    }
    // startTransfer takes the name from this member, so it must be in place before the paths
    // arrive.
    mCurrentFilename = request.downloadFilename;
    mAudioService.audioPaths(request.damId, request.bookCode, request.chapter,
                             [self = std::weak_ptr(mSelf), request](const auto& paths) {
                                 if (const auto alive = self.lock()) {
                                     (*alive)->pathsArrived(request, paths);
                                 }
                             });
}

void DownloadManager::pathsArrived(const ServiceRequest& request,
                                   const platform::AudioService::Answer<platform::AudioService::AudioPath>& answer) {
    // The generation is tested first because serviceAnswered itself calls the handler, which would
    // otherwise hear the failure of a download already replaced.
    if (request.generation != mGeneration ||
        !serviceAnswered(request, answer, "The audio service knows no file for this chapter")) {
        return;
    }
    // The first server and the first path are used. Both lists are filled here: serviceAnswered
    // has just checked the paths, and it checked the servers before the paths were asked for.
    // Another download cannot have replaced the servers without raising the generation.
    const std::string address = mFcbhLocations.front().baseUrl + "/" + answer.items->front().path;
    log::write("URL: " + log::escaped(addressPath(address)));
    startBackgroundDownload(address);
}

bool DownloadManager::isNetworkAvailable(bool wifiOnly) const {
    return mReachability.isNetworkAvailable(wifiOnly);
}

void DownloadManager::startBackgroundDownload(const std::string& address) {
    // The result can be dropped, as startTransfer has already queued each refusal for the
    // completion handler.
    startTransfer(address);
}

bool DownloadManager::startTransfer(const std::string& address) {
    // Tested before the folder, so that the handler hears the read-only reason when both apply.
    if (mReadOnly) {
        failLater(kSessionId, "Audio is not downloaded in this window: " + *mReadOnly);
        return false;
    }
    if (!mAudioFolder) {
        failLater(kSessionId, "The audio folder cannot be made");
        return false;
    }
    // The name comes from the edition or the service: it must name a file
    // directly in the audio folder.
    const std::optional<std::filesystem::path> destination =
        containedFilePath(*mAudioFolder, mCurrentFilename.value_or(""));
    if (!destination) {
        log::write("Audio file name not allowed: " + mCurrentFilename.value_or(""));
        failLater(kSessionId, "The audio file's name is not allowed: " + mCurrentFilename.value_or(""));
        return false;
    }
    platform::Downloader::Events events;
    events.progress = [this](std::int64_t received, std::int64_t expected) {
        log::write("Downloaded " + std::to_string(received) + " of " + std::to_string(expected) + " bytes");
        callProgressHandler(progressFraction(received, expected), kSessionId);
    };
    // Runs for failures as well, with the same log line; `ok` tells them apart. The path is copied
    // as text because `destination` ends with this function.
    events.finished = [this, file = destination->string()](bool ok, const std::string& message) {
        log::write("Did finish downloading download scripture to " + file);
        callCompletionHandler(kSessionId, ok, message);
    };
    mDownloader.start(address, *destination, std::move(events), mCurrentMaxBytes);
    return true;
}

// Posting lets the caller receive its false before the handler runs. The generation is copied now
// and compared when the loop gets to it, and the id is copied because the view may not last that
// long.
void DownloadManager::failLater(std::string_view sessionId, const std::string& message) {
    log::write(message);
    mLoop.post([self = std::weak_ptr(mSelf), generation = mGeneration, id = std::string(sessionId), message] {
        const auto alive = self.lock();
        if (alive && (*alive)->mGeneration == generation) {
            (*alive)->callCompletionHandler(id, false, message);
        }
    });
}

void DownloadManager::cancelDownload() {
    log::write("Cancel download");
    // Raised even when no transfer runs: a question already put to the audio service is not
    // withdrawn, only its answer is ignored.
    ++mGeneration;
    mDownloader.cancel();
}

bool DownloadManager::isDownloading() const {
    // Asks the downloader alone, so the questions to the audio service that precede a transfer do
    // not count.
    return mDownloader.isRunning();
}

void DownloadManager::registerDownloadHandlers(std::string_view sessionId, ProgressHandler progress,
                                               CompletionHandler completion) {
    setCompletionHandler(std::move(completion), sessionId);
    setProgressHandler(std::move(progress), sessionId);
}

void DownloadManager::setProgressHandler(ProgressHandler handler, std::string_view sessionId) {
    // Storing needs an owned key, while the map's std::less<> lets lookups use the view directly.
    mProgressHandlers.insert_or_assign(std::string(sessionId), std::move(handler));
}

void DownloadManager::setCompletionHandler(CompletionHandler handler, std::string_view sessionId) {
    mCompletionHandlers.insert_or_assign(std::string(sessionId), std::move(handler));
}

void DownloadManager::callProgressHandler(float fraction, std::string_view sessionId) {
    const auto found = mProgressHandlers.find(sessionId);
    // An empty handler may be registered, and calling an empty std::function throws.
    if (found != mProgressHandlers.end() && found->second) {
        // A copy, as the handler may register others.
        const ProgressHandler handler = found->second;
        handler(fraction);
    }
}

void DownloadManager::callCompletionHandler(std::string_view sessionId, bool success, const std::string& message) {
    const auto found = mCompletionHandlers.find(sessionId);
    if (found == mCompletionHandlers.end()) {
        // The progress handler stays registered in this case.
        return;
    }
    // Moved out and erased before the call, so that a handler which registers a new pair for the
    // next download does not lose it here, and a second outcome finds nothing to call.
    const CompletionHandler handler = std::move(found->second);
    mCompletionHandlers.erase(found);
    if (const auto progress = mProgressHandlers.find(sessionId); progress != mProgressHandlers.end()) {
        mProgressHandlers.erase(progress);
    }
    if (handler) {
        handler(success, message);
    }
}

float DownloadManager::progressFraction(std::int64_t received, std::int64_t expected) {
    if (expected <= 0) {
        return 0.0F;
    }
    // Converted before dividing, as whole numbers would give 0 until the end: 512 of 2048 bytes
    // gives 0.25.
    return static_cast<float>(received) / static_cast<float>(expected);
}

} // namespace vellumry::services
