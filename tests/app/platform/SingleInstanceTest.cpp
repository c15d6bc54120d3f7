#include "app/platform/qt/SingleInstance.h"
#include "QtTestLoop.h"
#include "app/platform/EditionFolders.h"
#include "common/utils/Log.h"
#include "support/TestData.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace vellumry::platform {
namespace {

using namespace std::chrono_literals;
using Claim = SingleInstance::Claim;

// Short: a run that does not answer is given up quickly.
constexpr std::chrono::milliseconds kAnswerTimeout = 300ms;

// Hands the arguments over and runs the loop until the answer.
std::optional<bool> handOver(SingleInstance& later, const std::vector<std::string>& arguments) {
    std::optional<bool> taken;
    later.handOver(arguments, [&taken](bool handed) { taken = handed; });
    test::runUntil([&taken] { return taken.has_value(); });
    return taken;
}

// The id of a process that has ended.
qint64 endedProcessId() {
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return child;
}

class SingleInstanceTest : public testing::Test {
protected:
    std::filesystem::path data() const { return folder.path() / "data"; }

    test::TemporaryFolder folder;
    log::Capture capture;
};

TEST_F(SingleInstanceTest, laterRunHandsItsArgumentsToTheWriterAndEnds) {
    SingleInstance first(data(), kAnswerTimeout);
    std::vector<QStringList> received;
    QObject::connect(&first, &SingleInstance::argumentsReceived,
                     [&received](const QStringList& arguments) { received.push_back(arguments); });
    ASSERT_EQ(first.claim({"vellumry"}, true), Claim::Writer);

    SingleInstance later(data(), kAnswerTimeout);
    ASSERT_FALSE(later.lock());
    EXPECT_EQ(handOver(later, {"vellumry", "--assets", "/editions/web \"x\""}), true);
    test::runUntil([&received] { return !received.empty(); });
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0], (QStringList{QStringLiteral("vellumry"), QStringLiteral("--assets"),
                                        QStringLiteral("/editions/web \"x\"")}));

    // Another data folder has a writer of its own.
    SingleInstance elsewhere(folder.path() / "other", kAnswerTimeout);
    EXPECT_NE(elsewhere.serverName(), first.serverName());
    EXPECT_TRUE(elsewhere.lock());
}

// Each edition has a writer of its own: a start on another edition (here a
// copy of the sample in another folder, with the same names) takes its own
// lock and opens; a start on the same edition, by any path, hands over.
TEST_F(SingleInstanceTest, eachEditionHasItsOwnWriter) {
    const std::filesystem::path sample = VELLUMRY_SAMPLE_ASSETS;
    const std::filesystem::path copy = folder.path() / "copy";
    std::filesystem::copy(sample, copy, std::filesystem::copy_options::recursive);
    std::filesystem::create_directory_symlink(sample, folder.path() / "link");
    const auto dataOf = [this](const std::filesystem::path& assets) {
        return editionFolders(assets, data(), folder.path() / "config").data();
    };

    SingleInstance first(dataOf(sample), kAnswerTimeout);
    int received = 0;
    QObject::connect(&first, &SingleInstance::argumentsReceived, [&received](const QStringList&) { ++received; });
    ASSERT_EQ(first.claim({"vellumry"}, true), Claim::Writer);

    SingleInstance other(dataOf(copy), kAnswerTimeout);
    EXPECT_EQ(other.claim({"vellumry", "--assets", copy.string()}, true), Claim::Writer);
    EXPECT_NE(other.serverName(), first.serverName());

    SingleInstance again(dataOf(folder.path() / "link"), kAnswerTimeout);
    EXPECT_EQ(again.claim({"vellumry", "--assets", (folder.path() / "link").string()}, true), Claim::HandedOver);
    EXPECT_TRUE(test::runUntil([&received] { return received == 1; }));
}

TEST_F(SingleInstanceTest, lockLeftByAKilledRunIsTakenOver) {
    std::filesystem::create_directories(data());
    const std::string stale =
        std::to_string(endedProcessId()) + "\nvellumry\n" + QSysInfo::machineHostName().toStdString() + "\n";
    folder.write("data/vellumry.lock", stale);
    SingleInstance first(data(), kAnswerTimeout);
    // The socket the killed run listened on is still there.
    const std::filesystem::path socket = first.serverName().toStdString();
    if (socket.is_absolute()) {
        std::ofstream(socket) << "left over";
    }
    EXPECT_EQ(first.claim({"vellumry"}, true), Claim::Writer);

    SingleInstance later(data(), kAnswerTimeout);
    EXPECT_EQ(later.claim({"vellumry"}, true), Claim::HandedOver);
}

TEST_F(SingleInstanceTest, writerThatCannotBeReachedLeavesTheLaterRunReadOnly) {
    // A run holds the lock but listens nowhere (hung, or its socket gone).
    std::filesystem::create_directories(data());
    QLockFile held(QString::fromStdString((data() / "vellumry.lock").string()));
    held.setStaleLockTime(0);
    ASSERT_TRUE(held.tryLock(0));

    SingleInstance later(data(), kAnswerTimeout);
    EXPECT_EQ(later.claim({"vellumry"}, true), Claim::ReadOnly);
    EXPECT_EQ(later.handOverFailure(), "That window cannot be reached: it listens for no later start");
    // A run that must not hand over (it has to show its own window) reads.
    EXPECT_EQ(later.claim({"vellumry", "--check-start"}, false), Claim::ReadOnly);
    EXPECT_EQ(later.handOverFailure(), "This run was started to check the edition, not to hand over to that window");

    // One that listens but never answers is given up after the timeout.
    QLocalServer silent;
    QLocalServer::removeServer(later.serverName());
    ASSERT_TRUE(silent.listen(later.serverName()));
    EXPECT_EQ(later.claim({"vellumry"}, true), Claim::ReadOnly);
    EXPECT_EQ(later.handOverFailure(), "That window did not answer");
}

namespace {

// Sets an environment variable for the life of the object.
class EnvironmentSetting {
public:
    EnvironmentSetting(const char* name, const std::string& value)
        : mName(name), mWasSet(qEnvironmentVariableIsSet(name)), mSaved(qgetenv(name)) {
        qputenv(name, QByteArray::fromStdString(value));
    }
    ~EnvironmentSetting() {
        if (mWasSet) {
            qputenv(mName, mSaved);
        } else {
            qunsetenv(mName);
        }
    }
    EnvironmentSetting(const EnvironmentSetting&) = delete;
    EnvironmentSetting& operator=(const EnvironmentSetting&) = delete;

private:
    const char* mName;
    bool mWasSet;
    QByteArray mSaved;
};

} // namespace

// A runtime folder whose path leaves no room for the socket's name in a
// socket's address: the runs meet in a folder of the user's own in the
// temporary folder instead, which must be the user's alone.
TEST_F(SingleInstanceTest, longRuntimeFolderStillLetsALaterRunHandOver) {
    const std::filesystem::path runtime = folder.path() / std::string(110, 'r');
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    const EnvironmentSetting runtimeFolder("XDG_RUNTIME_DIR", runtime.string());
    const EnvironmentSetting temporaryFolder("TMPDIR", folder.path().string());

    SingleInstance first(data(), kAnswerTimeout);
    ASSERT_EQ(first.claim({"vellumry"}, true), Claim::Writer);
    EXPECT_FALSE(capture.contains("Later runs cannot reach this one"));
    EXPECT_TRUE(first.serverName().toStdString().starts_with((folder.path() / "vellumry-").string()));
    EXPECT_FALSE(first.serverName().toStdString().starts_with(runtime.string()));
    SingleInstance later(data(), kAnswerTimeout);
    EXPECT_EQ(later.claim({"vellumry"}, true), Claim::HandedOver);
    EXPECT_EQ(later.handOverFailure(), "");

    // A folder of that name that others may enter is not used, and each run
    // says so.
    const std::filesystem::path shared = std::filesystem::path(first.serverName().toStdString()).parent_path();
    std::filesystem::permissions(shared, std::filesystem::perms::others_all, std::filesystem::perm_options::add);
    SingleInstance other(folder.path() / "other", kAnswerTimeout);
    EXPECT_EQ(other.claim({"vellumry"}, true), Claim::Writer);
    EXPECT_TRUE(capture.contains("Later runs cannot reach this one: the folder " + shared.string() +
                                 " is not the user's own"));
    SingleInstance otherLater(folder.path() / "other", kAnswerTimeout);
    EXPECT_EQ(otherLater.claim({"vellumry"}, true), Claim::ReadOnly);
    EXPECT_EQ(otherLater.handOverFailure(),
              "That window cannot be reached: the folder " + shared.string() + " is not the user's own");
}

TEST_F(SingleInstanceTest, messageBeyondItsSizeIsDroppedAndTheWriterStillAnswers) {
    SingleInstance first(data(), kAnswerTimeout);
    int received = 0;
    QObject::connect(&first, &SingleInstance::argumentsReceived, [&received](const QStringList&) { ++received; });
    ASSERT_TRUE(first.lock());

    QLocalSocket flood;
    flood.connectToServer(first.serverName());
    ASSERT_TRUE(test::runUntil([&flood] { return flood.state() == QLocalSocket::ConnectedState; }));
    flood.write(QByteArray(200 * 1024, 'x'));
    EXPECT_TRUE(test::runUntil([&flood] { return flood.state() == QLocalSocket::UnconnectedState; }));
    EXPECT_EQ(received, 0);

    SingleInstance later(data(), kAnswerTimeout);
    EXPECT_EQ(handOver(later, {"vellumry"}), true);
    EXPECT_TRUE(test::runUntil([&received] { return received == 1; }));
}

} // namespace
} // namespace vellumry::platform
