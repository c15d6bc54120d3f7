#include "LoopbackHttpServer.h"

#include <QTcpSocket>

namespace vellumry::test {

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
    const auto found = mAnswers.find(path);
    const Answer reply = found != mAnswers.end() ? found->second : Answer{404, "no such file", -1, false};

    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Answer\r\nContent-Length: " +
                      QByteArray::number(static_cast<qint64>(reply.body.size())) +
                      "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
    socket->write(head);
    const bool drop = reply.dropAfter >= 0 && reply.dropAfter < static_cast<std::int64_t>(reply.body.size());
    const auto sent = static_cast<qsizetype>(drop ? reply.dropAfter : static_cast<std::int64_t>(reply.body.size()));
    socket->write(reply.body.data(), sent);
    socket->flush();
    if (!reply.stall) {
        socket->disconnectFromHost();
    }
}

} // namespace vellumry::test
