#include "app/platform/qt/QtDownloader.h"

#include "app/platform/MainLoop.h"
#include "common/utils/Log.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <system_error>

namespace vellumry::platform {

QtDownloader::QtDownloader(MainLoop& loop, std::chrono::milliseconds stallTimeout, QObject* parent)
    : QObject(parent), mLoop(loop), mNetwork(std::make_unique<QNetworkAccessManager>()) {
    mStallTimer.setSingleShot(true);
    mStallTimer.setInterval(stallTimeout);
    connect(&mStallTimer, &QTimer::timeout, this, [this]() {
        fail("Download failed: the server sent nothing for " + std::to_string(mStallTimer.interval()) + " ms");
    });
}

QtDownloader::~QtDownloader() {
    *mAlive = false;
    cancel();
}

void QtDownloader::post(std::function<void()> task) {
    mLoop.post([alive = std::weak_ptr(mAlive), generation = mGeneration, this, task = std::move(task)]() {
        if (const auto living = alive.lock(); living && *living && generation == mGeneration) {
            task();
        }
    });
}

void QtDownloader::start(const std::string& address, const std::filesystem::path& destination, Events events) {
    cancel();
    mEvents = std::move(events);
    mDestination = destination;
    mWritten = 0;
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        fail("Download refused, not a web address: " + address);
        return;
    }
    const std::filesystem::path partial = partialDownloadPath(destination);
    mFile = std::make_unique<QFile>(QString::fromStdString(partial.string()));
    if (!mFile->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const std::string reason = mFile->errorString().toStdString();
        mFile.reset();
        fail("Download cannot be stored at " + destination.string() + ": " + reason);
        return;
    }
    log::write("Starting background download of " + address);
    QNetworkRequest request(url);
    // Redirects may not leave https for plain http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // The body as stored on the server, so that its length can be checked
    // against the one the server gives.
    request.setRawHeader("Accept-Encoding", "identity");
    mReply = mNetwork->get(request);
    connect(mReply, &QNetworkReply::readyRead, this, &QtDownloader::writeAvailable);
    connect(mReply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        mStallTimer.start();
        post([progress = mEvents.progress, received, total]() {
            if (progress) {
                progress(received, total);
            }
        });
    });
    connect(mReply, &QNetworkReply::finished, this, &QtDownloader::finish);
    mStallTimer.start();
}

void QtDownloader::writeAvailable() {
    if (!mReply || !mFile) {
        return;
    }
    mStallTimer.start();
    const QByteArray bytes = mReply->readAll();
    if (mFile->write(bytes) != bytes.size()) {
        fail("Download cannot be stored at " + mDestination.string() + ": " + mFile->errorString().toStdString());
        return;
    }
    mWritten += bytes.size();
}

std::optional<std::string> QtDownloader::failureOfAnswer() const {
    // The server's status says more than the transfer error Qt makes of it.
    const int status = mReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 0 && (status < 200 || status > 299)) {
        return "Download failed: the server answered " + std::to_string(status);
    }
    if (mReply->error() != QNetworkReply::NoError) {
        return "Download failed: " + mReply->errorString().toStdString();
    }
    if (status == 0) {
        return "Download failed: the server gave no status";
    }
    if (status == 204 || mWritten == 0) {
        return "Download failed: the server sent no file";
    }
    const QVariant length = mReply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() != mWritten) {
        return "Download failed: the server sent " + std::to_string(mWritten) + " of " +
               std::to_string(length.toLongLong()) + " bytes";
    }
    return std::nullopt;
}

void QtDownloader::finish() {
    if (!mReply) {
        return;
    }
    writeAvailable();
    if (!mReply) {
        return; // the rest could not be stored
    }
    if (const std::optional<std::string> failure = failureOfAnswer()) {
        fail(*failure);
        return;
    }
    if (!mFile->flush()) {
        fail("Download cannot be stored at " + mDestination.string() + ": " + mFile->errorString().toStdString());
        return;
    }
    mFile->close();
    mFile.reset();
    dropReply();
    // The rename waits for the loop, where a cancel can still come first.
    mCommitPending = true;
    post([this]() { commit(); });
}

void QtDownloader::commit() {
    mCommitPending = false;
    std::error_code error;
    std::filesystem::rename(partialDownloadPath(mDestination), mDestination, error);
    if (error) {
        removePartial();
        const std::string message = "Download cannot be moved into place: " + error.message();
        log::write(message);
        if (mEvents.finished) {
            mEvents.finished(false, message);
        }
        return;
    }
    if (mEvents.finished) {
        mEvents.finished(true, {});
    }
}

void QtDownloader::fail(const std::string& message) {
    log::write(message);
    dropReply();
    if (mFile) {
        mFile->close();
        mFile.reset();
        removePartial();
    }
    post([finished = mEvents.finished, message]() {
        if (finished) {
            finished(false, message);
        }
    });
}

void QtDownloader::dropReply() {
    mStallTimer.stop();
    if (mReply) {
        QNetworkReply* reply = mReply;
        mReply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void QtDownloader::removePartial() {
    std::error_code error;
    std::filesystem::remove(partialDownloadPath(mDestination), error);
}

void QtDownloader::cancel() {
    ++mGeneration;
    if (mReply || mFile || mCommitPending) {
        log::write("Cancel download");
        dropReply();
        if (mFile) {
            mFile->close();
            mFile.reset();
        }
        removePartial();
        mCommitPending = false;
    }
}

} // namespace vellumry::platform
