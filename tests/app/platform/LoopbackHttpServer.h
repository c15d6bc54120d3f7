#pragma once

#include "app/platform/fakes/FakeDownloader.h"

#include <QTcpServer>

#include <cstdint>
#include <map>
#include <string>

namespace vellumry::test {

// A tiny HTTP server on 127.0.0.1 for download tests: it answers each path
// from a table (status, body, and where to drop the connection or fall
// silent while keeping it open, a byte at a time, or with another declared
// length) and takes at most a few connections, so a test can never turn it
// into a real server.
class LoopbackHttpServer final : public QObject {
    Q_OBJECT
public:
    using Answer = platform::FakeDownloader::Answer;

    LoopbackHttpServer();
    void setAnswer(const std::string& path, Answer answer) { mAnswers[path] = std::move(answer); }
    // Answers the path with a body of that many bytes, made as it is sent
    // and sent only as fast as the client takes it, so that the server holds
    // little of it at any time.
    void setGeneratedAnswer(const std::string& path, std::int64_t size) { mGenerated[path] = size; }
    std::string address(const std::string& path) const;

private:
    void answer(QTcpSocket* socket);
    void drip(QTcpSocket* socket, const Answer& reply, std::int64_t sent);
    void stream(QTcpSocket* socket, std::int64_t size);

    static constexpr int kMaxConnections = 32;
    QTcpServer mServer;
    std::map<std::string, Answer> mAnswers;
    std::map<std::string, std::int64_t> mGenerated;
    int mConnections = 0;
};

} // namespace vellumry::test
