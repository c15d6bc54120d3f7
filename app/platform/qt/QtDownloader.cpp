/*
 * Streams one http or https answer at a time into a partial file and tells the caller the outcome
 * through events posted on the main loop. Data moves from the reply through writeAvailable() to
 * the file, then finish() judges the whole answer and posts commit() for the rename. A step that
 * goes wrong ends in fail(), which clears mReply, so code that runs after a possible failure tests
 * mReply before going on. The generation counter ties each posted task to its download: cancel()
 * raises it, and start() begins with cancel().
 */
#include "app/platform/qt/QtDownloader.h"

#include "app/platform/MainLoop.h"
#include "common/utils/Log.h"
#include "common/utils/LoggedText.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <system_error>

namespace vellumry::platform {

QtDownloader::QtDownloader(MainLoop& loop, const DownloadLimits& limits, QObject* parent)
    : QObject(parent), mLoop(loop), mLimits(limits), mNetwork(std::make_unique<QNetworkAccessManager>()) {}

QtDownloader::~QtDownloader() {
    *mAlive = false;
    cancel();
}

void QtDownloader::post(std::function<void()> task) {
    // The generation is copied when the task is posted and compared when it runs: a task posted in
    // generation 3 is dropped if a cancel has made it 4. The alive test comes first because
    // mGeneration may only be read while the downloader exists.
    mLoop.post([alive = std::weak_ptr(mAlive), generation = mGeneration, this, task = std::move(task)]() {
        if (const auto living = alive.lock(); living && *living && generation == mGeneration) {
            task();
        }
    });
}

void QtDownloader::start(const std::string& address, const std::filesystem::path& destination, Events events,
                         std::optional<std::int64_t> maxBytes) {
    // Must come before mDestination changes, since cancel() removes the partial file of the old
    // destination.
    cancel();
    mEvents = std::move(events);
    mDestination = destination;
    mWritten = 0;
    mMaxBytes = maxBytes;
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        fail("Download refused, not a web address: " + log::escaped(address));
        return;
    }
    const std::filesystem::path partial = partialDownloadPath(destination);
    mFile = std::make_unique<QFile>(QString::fromStdString(partial.string()));
    if (!mFile->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const std::string reason = mFile->errorString().toStdString();
        // Dropped before fail(), which would otherwise remove a partial file that this download
        // never opened. The reason is copied out first, as it comes from the file object.
        mFile.reset();
        fail("Download cannot be stored at " + destination.string() + ": " + reason);
        return;
    }
    log::write("Starting background download of " + log::escaped(address));
    QNetworkRequest request(url);
    // Redirects may not leave https for plain http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // The body as stored on the server, so that its length can be checked
    // against the one the server gives.
    request.setRawHeader("Accept-Encoding", "identity");
    mReply = mNetwork->get(request);
    // The body goes to the file as it comes: the reply keeps no more than
    // this, whatever the size of the file.
    mReply->setReadBufferSize(kReadBufferBytes);
    connect(mReply, &QNetworkReply::metaDataChanged, this, &QtDownloader::checkDeclaredLength);
    connect(mReply, &QNetworkReply::readyRead, this, &QtDownloader::writeAvailable);
    connect(mReply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        post([progress = mEvents.progress, received, total]() {
            if (progress) {
                progress(received, total);
            }
        });
    });
    connect(mReply, &QNetworkReply::finished, this, &QtDownloader::finish);
    mWatch = std::make_unique<TransferWatch>(mLoop, mLimits, [this](const std::string& why) { fail(why); });
}

std::int64_t QtDownloader::declaredLength() const {
    const QVariant length = mReply->header(QNetworkRequest::ContentLengthHeader);
    return length.isValid() ? length.toLongLong() : -1;
}

void QtDownloader::checkDeclaredLength() {
    if (!mReply) {
        return;
    }
    if (const std::optional<std::string> excess = excessOf(mWritten, declaredLength(), mMaxBytes)) {
        fail(*excess);
    }
}

void QtDownloader::writeAvailable() {
    if (!mReply || !mFile) {
        return;
    }
    const QByteArray bytes = mReply->readAll();
    // Counts the bytes just read before they are written: with 900 written and 200 read, the total
    // tested is 1100. This also covers an answer that declares no length.
    if (const std::optional<std::string> excess = excessOf(mWritten + bytes.size(), declaredLength(), mMaxBytes)) {
        fail(*excess);
        return;
    }
    if (mFile->write(bytes) != bytes.size()) {
        fail("Download cannot be stored at " + mDestination.string() + ": " + mFile->errorString().toStdString());
        return;
    }
    mWritten += bytes.size();
    mWatch->received(mWritten);
}

std::optional<std::string> QtDownloader::failureOfAnswer() const {
    // The server's status says more than the transfer error Qt makes of it.
    const int status = mReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Status 0 means that no HTTP status came, so the transfer error below gets to explain it. A
    // 404 is reported by its number, although Qt sets an error for it too.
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
    const std::int64_t length = declaredLength();
    // A negative length means none was declared, and the check is skipped. With 1000 declared and
    // 900 written, the answer counts as cut short.
    if (length >= 0 && length != mWritten) {
        return "Download failed: the server sent " + std::to_string(mWritten) + " of " + std::to_string(length) +
               " bytes";
    }
    return std::nullopt;
}

void QtDownloader::finish() {
    if (!mReply) {
        return;
    }
    // Bytes may still wait in the reply when it finishes, and mWritten must include them before
    // the answer is judged.
    writeAvailable();
    if (!mReply) {
        return; // the rest could not be stored
    }
    if (const std::optional<std::string> failure = failureOfAnswer()) {
        fail(*failure);
        return;
    }
    // QFile buffers its writes, so a full disk may show only here.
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
    // Cleared before the finished event, so isRunning() is already false when the handler asks.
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

// Leaves the generation as it is, unlike cancel(), so the finished event posted here still gets
// through.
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
    mWatch.reset();
    if (mReply) {
        QNetworkReply* reply = mReply;
        mReply = nullptr;
        // abort() emits finished at once, which would run finish() in the middle of the teardown
        // if still connected. Deletion is deferred because this may be running inside one of the
        // reply's own signals.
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
    // Raised even when nothing is running, as a finished event of a failed download may still be
    // waiting on the loop.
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
