#include "app/platform/qt/SingleInstance.h"

#include "common/utils/Log.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>

namespace vellumry::platform {

namespace {

// A later run's message: its arguments as one JSON array on one line.
constexpr qint64 kMaxMessageBytes = 64 * 1024;
constexpr const char kTakenAnswer[] = "shown\n";
// The longest path a local socket's address holds, its end byte aside.
constexpr qsizetype kMaxSocketPathBytes = sizeof(sockaddr_un::sun_path) - 1;

QString toQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A socket path of the user's own, short enough for a socket's address
// whatever the data folder's path: in the runtime folder when it fits
// there, else in a folder of the user's own in the temporary folder.
QString serverNameFor(const std::filesystem::path& dataFolder) {
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(dataFolder, error);
    const QByteArray key = QCryptographicHash::hash(toQString((error ? dataFolder : canonical).string()).toUtf8(),
                                                    QCryptographicHash::Sha256)
                               .toHex()
                               .left(16);
    const QString name = QStringLiteral("vellumry-") + QString::fromLatin1(key);
    const QString ownFolder = QStringLiteral("vellumry-") + QString::number(::getuid());
    const QString candidates[] = {QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation),
                                  QDir::tempPath() + QLatin1Char('/') + ownFolder};
    for (const QString& folder : candidates) {
        const QString path = folder + QLatin1Char('/') + name;
        if (!folder.isEmpty() && QFile::encodeName(path).size() <= kMaxSocketPathBytes) {
            return path;
        }
    }
    return QStringLiteral("/tmp/") + ownFolder + QLatin1Char('/') + name;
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

bool SingleInstance::socketFolderIsPrivate(std::string& reason) const {
    const QString folder = QFileInfo(mServerName).path();
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        reason = "the folder " + folder.toStdString() + " cannot be made: " + std::strerror(errno);
        return false;
    }
    // Another user's folder (or a link to one) could hold a socket of theirs.
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid() ||
        (info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        reason = "the folder " + folder.toStdString() + " is not the user's own";
        return false;
    }
    return true;
}

void SingleInstance::listen() {
    std::string reason;
    if (!socketFolderIsPrivate(reason)) {
        log::write("Later runs cannot reach this one: " + reason);
        return;
    }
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
    std::string reason;
    if (!socketFolderIsPrivate(reason)) {
        mHandOverFailure = "That window cannot be reached: " + reason;
        QTimer::singleShot(0, this, [done = std::move(done)]() { done(false); });
        return;
    }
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
    const auto end = [this, socket, finish](bool taken, std::string failure) {
        if (!*finish) {
            return;
        }
        const std::function<void(bool)> told = std::move(*finish);
        *finish = nullptr;
        mHandOverFailure = taken ? std::string() : std::move(failure);
        socket->disconnect();
        socket->abort();
        socket->deleteLater();
        told(taken);
    };
    connect(socket, &QLocalSocket::connected, socket, [socket, message]() { socket->write(message); });
    connect(socket, &QLocalSocket::readyRead, socket, [socket, end]() {
        if (socket->canReadLine()) {
            const bool taken = socket->readLine() == kTakenAnswer;
            end(taken, "That window gave an answer this one does not know");
        }
    });
    connect(socket, &QLocalSocket::errorOccurred, socket, [socket, end](QLocalSocket::LocalSocketError error) {
        switch (error) {
        case QLocalSocket::ServerNotFoundError:
        case QLocalSocket::ConnectionRefusedError:
            end(false, "That window cannot be reached: it listens for no later start");
            break;
        case QLocalSocket::PeerClosedError:
            end(false, "That window closed the connection without an answer");
            break;
        default:
            end(false, "That window cannot be reached: " + socket->errorString().toStdString());
            break;
        }
    });
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, socket, [end]() { end(false, "That window did not answer"); });
    timer->start(mAnswerTimeout);
    socket->connectToServer(mServerName);
}

SingleInstance::Claim SingleInstance::claim(const std::vector<std::string>& arguments, bool mayHandOver) {
    mHandOverFailure.clear();
    if (lock()) {
        return Claim::Writer;
    }
    if (!mayHandOver) {
        mHandOverFailure = "This run was started to check the edition, not to hand over to that window";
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
