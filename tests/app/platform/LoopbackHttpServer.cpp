#include "LoopbackHttpServer.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace vellumry::test {

namespace {

// What the server lets wait in a socket while it streams.
constexpr qint64 kStreamChunk = 256 * 1024;

QByteArray head(int status, std::int64_t length) {
    return "HTTP/1.1 " + QByteArray::number(status) + " Answer\r\nContent-Length: " + QByteArray::number(length) +
           "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer() {
    mServer.listen(QHostAddress::LocalHost, 0);
    connect(&mServer, &QTcpServer::newConnection, this, [this]() {
        while (QTcpSocket* socket = mServer.nextPendingConnection()) {
            socket->setParent(this);
            if (++mConnections > kMaxConnections) {
                socket->abort();
                continue;
            }
            connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { answer(socket); });
        }
    });
}

std::string LoopbackHttpServer::address(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(mServer.serverPort()) + path;
}

void LoopbackHttpServer::answer(QTcpSocket* socket) {
    if (!socket->canReadLine() || socket->property("answered").toBool()) {
        return;
    }
    socket->setProperty("answered", true);
    // "GET /path HTTP/1.1"
    const QList<QByteArray> requestLine = socket->readLine().trimmed().split(' ');
    const std::string path = requestLine.size() >= 2 ? requestLine[1].toStdString() : std::string();
    if (const auto generated = mGenerated.find(path); generated != mGenerated.end()) {
        socket->write(head(200, generated->second));
        stream(socket, generated->second);
        return;
    }
    const auto found = mAnswers.find(path);
    const Answer reply = found != mAnswers.end() ? found->second : Answer{404, "no such file", -1, false};

    const auto size = static_cast<std::int64_t>(reply.body.size());
    socket->write(head(reply.status, reply.declaredLength >= 0 ? reply.declaredLength : size));
    if (reply.dripEvery.count() > 0) {
        drip(socket, reply, 0);
        return;
    }
    const bool drop = reply.dropAfter >= 0 && reply.dropAfter < size;
    const auto sent = static_cast<qsizetype>(drop ? reply.dropAfter : size);
    socket->write(reply.body.data(), sent);
    socket->flush();
    if (!reply.stall) {
        socket->disconnectFromHost();
    }
}

void LoopbackHttpServer::drip(QTcpSocket* socket, const Answer& reply, std::int64_t sent) {
    if (sent >= static_cast<std::int64_t>(reply.body.size())) {
        socket->disconnectFromHost();
        return;
    }
    socket->write(reply.body.data() + sent, 1);
    socket->flush();
    QTimer::singleShot(reply.dripEvery, socket, [this, socket, reply, sent]() { drip(socket, reply, sent + 1); });
}

void LoopbackHttpServer::stream(QTcpSocket* socket, std::int64_t size) {
    auto sent = std::make_shared<std::int64_t>(0);
    const auto more = [socket, size, sent]() {
        while (*sent < size && socket->bytesToWrite() < kStreamChunk) {
            const qint64 count = std::min<qint64>(kStreamChunk, size - *sent);
            QByteArray chunk(count, 'v');
            socket->write(chunk);
            *sent += count;
        }
        if (*sent >= size && socket->bytesToWrite() == 0) {
            socket->disconnectFromHost();
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, more);
    more();
}

} // namespace vellumry::test
