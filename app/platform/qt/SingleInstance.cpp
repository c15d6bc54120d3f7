#include "app/platform/qt/SingleInstance.h"

#include "common/utils/Log.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include <optional>
#include <system_error>

namespace vellumry::platform {

namespace {

// A later run's message: its arguments as one JSON array on one line.
constexpr qint64 kMaxMessageBytes = 64 * 1024;
constexpr const char kTakenAnswer[] = "shown\n";

QString toQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A socket path of the user's own, short enough for a socket address
// whatever the data folder's path.
QString serverNameFor(const std::filesystem::path& dataFolder) {
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(dataFolder, error);
    const QByteArray key = QCryptographicHash::hash(toQString((error ? dataFolder : canonical).string()).toUtf8(),
                                                    QCryptographicHash::Sha256)
                               .toHex()
                               .left(16);
    const QString name = QStringLiteral("vellumry-") + QString::fromLatin1(key);
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? name : runtime + QLatin1Char('/') + name;
}

} // namespace

SingleInstance::SingleInstance(std::filesystem::path dataFolder, std::chrono::milliseconds answerTimeout,
                               QObject* parent)
    : QObject(parent), mDataFolder(std::move(dataFolder)), mAnswerTimeout(answerTimeout),
      mServerName(serverNameFor(mDataFolder)) {
    mServer.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&mServer, &QLocalServer::newConnection, this, [this]() {
        while (QLocalSocket* socket = mServer.nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket]() { answer(socket); });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

SingleInstance::~SingleInstance() {
    mServer.close();
}

bool SingleInstance::lock() {
    std::error_code error;
    std::filesystem::create_directories(mDataFolder, error);
    mLock = std::make_unique<QLockFile>(toQString((mDataFolder / kLockFileName).string()));
    // Only a dead holder makes a lock stale, never its age: a run may last
    // for weeks.
    mLock->setStaleLockTime(0);
    if (mLock->tryLock(0)) {
        listen();
        return true;
    }
    if (mLock->error() == QLockFile::LockFailedError) {
        return false;
    }
    log::write("The data folder cannot be locked, it is used without a lock: " + mDataFolder.string());
    return true;
}

void SingleInstance::listen() {
    // A socket left by a run that was killed stands in the way; the lock
    // says no live run listens there.
    QLocalServer::removeServer(mServerName);
    if (!mServer.listen(mServerName)) {
        log::write("Later runs cannot reach this one: " + mServer.errorString().toStdString());
    }
}

void SingleInstance::answer(QLocalSocket* socket) {
    if (socket->bytesAvailable() > kMaxMessageBytes) {
        socket->abort();
        return;
    }
    if (!socket->canReadLine()) {
        return;
    }
    const QJsonDocument message = QJsonDocument::fromJson(socket->readLine());
    QStringList arguments;
    for (const QJsonValue& argument : message.array()) {
        arguments.append(argument.toString());
    }
    socket->write(kTakenAnswer);
    socket->flush();
    socket->disconnectFromServer();
    log::write("A later start handed over its arguments: " + arguments.join(QLatin1Char(' ')).toStdString());
    emit argumentsReceived(arguments);
}

void SingleInstance::handOver(const std::vector<std::string>& arguments, std::function<void(bool)> done) {
    QJsonArray list;
    for (const std::string& argument : arguments) {
        list.append(toQString(argument));
    }
    QByteArray message = QJsonDocument(list).toJson(QJsonDocument::Compact);
    message.append('\n');

    auto* socket = new QLocalSocket(this);
    auto* timer = new QTimer(socket);
    // Told once, then the socket and its timer go.
    auto finish = std::make_shared<std::function<void(bool)>>(std::move(done));
    const auto end = [socket, finish](bool taken) {
        if (!*finish) {
            return;
        }
        const std::function<void(bool)> told = std::move(*finish);
        *finish = nullptr;
        socket->disconnect();
        socket->abort();
        socket->deleteLater();
        told(taken);
    };
    connect(socket, &QLocalSocket::connected, socket, [socket, message]() { socket->write(message); });
    connect(socket, &QLocalSocket::readyRead, socket, [socket, end]() {
        if (socket->canReadLine()) {
            end(socket->readLine() == kTakenAnswer);
        }
    });
    connect(socket, &QLocalSocket::errorOccurred, socket, [end](QLocalSocket::LocalSocketError) { end(false); });
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, socket, [end]() { end(false); });
    timer->start(mAnswerTimeout);
    socket->connectToServer(mServerName);
}

SingleInstance::Claim SingleInstance::claim(const std::vector<std::string>& arguments, bool mayHandOver) {
    if (lock()) {
        return Claim::Writer;
    }
    if (!mayHandOver) {
        return Claim::ReadOnly;
    }
    QEventLoop wait;
    std::optional<bool> taken;
    handOver(arguments, [&wait, &taken](bool handed) {
        taken = handed;
        wait.quit();
    });
    // The answer may have come inside the call already.
    if (!taken) {
        wait.exec();
    }
    return taken.value_or(false) ? Claim::HandedOver : Claim::ReadOnly;
}

} // namespace vellumry::platform
