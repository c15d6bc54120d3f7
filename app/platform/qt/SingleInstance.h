#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vellumry::platform {

// One writer per data folder, and so per edition, since each edition has a
// data folder of its own: runs on other editions each take their own. The
// first run of the program on a data folder takes the folder's lock and
// listens for later runs; a later run hands its arguments to it (which then
// comes to the front) and ends. When the run that holds the lock cannot be
// reached, the later run may go on without writing the reader's data.
//
// The lock file ("vellumry.lock" in the data folder) names the process that
// holds it, so a lock left by a run that was killed is taken over. The
// later runs reach the first through a local socket named after the data
// folder, in the user's own runtime folder, or, where that folder's path is
// too long for a socket's address, in a folder of the user's own in the
// temporary folder ("/tmp/vellumry-1000").
class SingleInstance final : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        Writer,     // this run writes the reader's data
        HandedOver, // the run that writes it has the arguments: this one ends
        ReadOnly,   // another run writes it and could not be reached
    };
    static constexpr const char* kLockFileName = "vellumry.lock";
    // How long a later run waits for the first run's answer.
    static constexpr std::chrono::milliseconds kDefaultAnswerTimeout{3'000};

    explicit SingleInstance(std::filesystem::path dataFolder,
                            std::chrono::milliseconds answerTimeout = kDefaultAnswerTimeout, QObject* parent = nullptr);
    ~SingleInstance() override;
    Q_DISABLE_COPY_MOVE(SingleInstance)

    // Takes the data folder's lock and, with it, listens for later runs.
    // False while another run holds it. A folder where no lock can be made at
    // all (one that cannot be written) answers true: no run can write there,
    // and the saves tell the reader why.
    bool lock();
    // Hands the arguments to the run that holds the lock; `done` hears on
    // the event loop whether that run took them.
    void handOver(const std::vector<std::string>& arguments, std::function<void(bool taken)> done);
    // Locks or, when another run holds the lock and `mayHandOver`, hands the
    // arguments over, waiting for the answer on an event loop of its own.
    Claim claim(const std::vector<std::string>& arguments, bool mayHandOver);

    // Where later runs reach this one.
    const QString& serverName() const { return mServerName; }
    // Why the last claim or hand-over left this run reading only, as the
    // start of a sentence ("That window did not answer"); empty when it did
    // not.
    const std::string& handOverFailure() const { return mHandOverFailure; }

signals:
    // A later run's arguments, its program first.
    void argumentsReceived(const QStringList& arguments);

private:
    void listen();
    void answer(class QLocalSocket* socket);
    // Makes the folder of the socket when it is missing; false, with the
    // reason, when it is not a folder of the user's own.
    bool socketFolderIsPrivate(std::string& reason) const;

    std::filesystem::path mDataFolder;
    std::chrono::milliseconds mAnswerTimeout;
    QString mServerName;
    std::string mHandOverFailure;
    std::unique_ptr<QLockFile> mLock;
    QLocalServer mServer;
};

} // namespace vellumry::platform
