#include "app/platform/qt/QtDownloader.h"

#include "app/platform/MainLoop.h"
#include "common/utils/Log.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>

namespace vellumry::platform {

QtDownloader::QtDownloader(MainLoop& loop, QObject* parent)
    : QObject(parent), mLoop(loop), mNetwork(std::make_unique<QNetworkAccessManager>()) {}

QtDownloader::~QtDownloader() {
    *mAlive = false;
    cancel();
}

void QtDownloader::post(std::function<void()> task) {
    mLoop.post([alive = std::weak_ptr(mAlive), task = std::move(task)]() {
        if (const auto living = alive.lock(); living && *living) {
            task();
        }
    });
}

void QtDownloader::start(const std::string& address, const std::filesystem::path& destination, Events events) {
    cancel();
    mEvents = std::move(events);
    const auto fail = [this](const std::string& message) {
        log::write(message);
        post([finished = mEvents.finished, message]() {
            if (finished) {
                finished(false, message);
            }
        });
    };
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        fail("Download refused, not a web address: " + address);
        return;
    }
    mFile = std::make_unique<QSaveFile>(QString::fromStdString(destination.string()));
    if (!mFile->open(QIODevice::WriteOnly)) {
        fail("Download cannot be stored at " + destination.string() + ": " + mFile->errorString().toStdString());
        mFile.reset();
        return;
    }
    log::write("Starting background download of " + address);
    QNetworkRequest request(url);
    // Redirects may not leave https for plain http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    mReply = mNetwork->get(request);
    connect(mReply, &QNetworkReply::readyRead, this, &QtDownloader::writeAvailable);
    connect(mReply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        post([progress = mEvents.progress, received, total]() {
            if (progress) {
                progress(received, total);
            }
        });
    });
    connect(mReply, &QNetworkReply::finished, this, &QtDownloader::finish);
}

void QtDownloader::writeAvailable() {
    if (mReply && mFile) {
        mFile->write(mReply->readAll());
    }
}

void QtDownloader::finish() {
    if (!mReply) {
        return;
    }
    writeAvailable();
    const int status = mReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    std::string message;
    if (mReply->error() != QNetworkReply::NoError) {
        message = "Download failed: " + mReply->errorString().toStdString();
    } else if (status < 200 || status > 299) {
        message = "Download failed: the server answered " + std::to_string(status);
    } else if (!mFile->commit()) {
        message = "Download cannot be moved into place: " + mFile->errorString().toStdString();
    }
    if (!message.empty()) {
        mFile->cancelWriting();
        log::write(message);
    }
    mFile.reset();
    mReply->deleteLater();
    mReply = nullptr;
    post([finished = mEvents.finished, message]() {
        if (finished) {
            finished(message.empty(), message);
        }
    });
}

void QtDownloader::cancel() {
    if (mReply) {
        log::write("Cancel download");
        QNetworkReply* reply = mReply;
        mReply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    if (mFile) {
        // Dropping an uncommitted save file removes its temporary file.
        mFile->cancelWriting();
        mFile.reset();
    }
}

} // namespace vellumry::platform
