#pragma once

#include "app/platform/fakes/FakeDownloader.h"

#include <QTcpServer>

#include <map>
#include <string>

namespace vellumry::test {

// A tiny HTTP server on 127.0.0.1 for download tests: it answers each path
// from a table (status, body, and where to drop the connection or fall
// silent while keeping it open) and takes at most a few connections, so a
// test can never turn it into a real server.
class LoopbackHttpServer final : public QObject {
    Q_OBJECT
public:
    using Answer = platform::FakeDownloader::Answer;

    LoopbackHttpServer();
    void setAnswer(const std::string& path, Answer answer) { mAnswers[path] = std::move(answer); }
    std::string address(const std::string& path) const;

private:
    void answer(QTcpSocket* socket);

    static constexpr int kMaxConnections = 32;
    QTcpServer mServer;
    std::map<std::string, Answer> mAnswers;
    int mConnections = 0;
};

} // namespace vellumry::test
