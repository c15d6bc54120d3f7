#pragma once

#include "app/platform/Downloader.h"

#include <QNetworkReply>
#include <QObject>
#include <QPointer>

#include <memory>

class QNetworkAccessManager;
class QSaveFile;

namespace vellumry::platform {

class MainLoop;

// Downloads over Qt Network. The body is written as it arrives into a
// QSaveFile, which commits (renames over the destination) only on success.
class QtDownloader final : public QObject, public Downloader {
    Q_OBJECT
public:
    explicit QtDownloader(MainLoop& loop, QObject* parent = nullptr);
    ~QtDownloader() override;
    Q_DISABLE_COPY_MOVE(QtDownloader)

    void start(const std::string& address, const std::filesystem::path& destination, Events events) override;
    void cancel() override;
    bool isRunning() const override { return mReply != nullptr; }

private:
    void writeAvailable();
    void finish();
    void post(std::function<void()> task);

    MainLoop& mLoop;
    std::unique_ptr<QNetworkAccessManager> mNetwork;
    QPointer<QNetworkReply> mReply;
    std::unique_ptr<QSaveFile> mFile;
    Events mEvents;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

} // namespace vellumry::platform
