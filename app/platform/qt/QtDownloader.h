#pragma once

#include "app/platform/Downloader.h"
#include "app/platform/TransferWatch.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;

namespace vellumry::platform {

class MainLoop;

// Downloads over Qt Network into the partial file beside the destination,
// which is renamed over the destination on the main loop when the answer is
// complete, so that a cancel until then leaves everything as it was. The
// reply holds at most kReadBufferBytes before they are written: while the
// file is written, the network waits.
class QtDownloader final : public QObject, public Downloader {
    Q_OBJECT
public:
    static constexpr qint64 kReadBufferBytes = 1024 * 1024;

    explicit QtDownloader(MainLoop& loop, const DownloadLimits& limits = {}, QObject* parent = nullptr);
    ~QtDownloader() override;
    Q_DISABLE_COPY_MOVE(QtDownloader)

    using Downloader::start;
    void start(const std::string& address, const std::filesystem::path& destination, Events events,
               std::optional<std::int64_t> maxBytes) override;
    void cancel() override;
    bool isRunning() const override { return !mReply.isNull() || mCommitPending; }

private:
    void writeAvailable();
    // The length the server declared; negative when it declared none.
    std::int64_t declaredLength() const;
    // Refuses an answer whose declared length is beyond what is allowed.
    void checkDeclaredLength();
    void finish();
    // Why the finished answer is no file, or none when it is one.
    std::optional<std::string> failureOfAnswer() const;
    // Stops the transfer and reports the failure.
    void fail(const std::string& message);
    void dropReply();
    void commit();
    void removePartial();
    // Runs the task on the loop unless the downloader has gone or the
    // download it belongs to was cancelled or replaced meanwhile.
    void post(std::function<void()> task);

    MainLoop& mLoop;
    DownloadLimits mLimits;
    std::unique_ptr<QNetworkAccessManager> mNetwork;
    std::unique_ptr<TransferWatch> mWatch;
    QPointer<QNetworkReply> mReply;
    std::unique_ptr<QFile> mFile;
    std::filesystem::path mDestination;
    std::int64_t mWritten = 0;
    std::optional<std::int64_t> mMaxBytes;
    // The partial file is complete and waits on the loop to be renamed.
    bool mCommitPending = false;
    Events mEvents;
    // Changes with every start and cancel, so that events posted for an
    // earlier download are dropped.
    std::uint64_t mGeneration = 0;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

} // namespace vellumry::platform
