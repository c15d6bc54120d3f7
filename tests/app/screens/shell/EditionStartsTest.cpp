// The program started as a reader starts it, on two editions at once: a
// start on another edition opens that edition beside the running one, with
// its own lock; a start on the same edition hands over to its window and
// ends. The first edition opened takes over the reader's data kept before
// each edition had folders of its own: neither a check of the edition nor a
// start on a folder that holds none.
#include "ProgramEnds.h"
#include "QtTestLoop.h"
#include "app/platform/EditionFolders.h"
#include "support/TestData.h"

#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using vellumry::test::runUntil;

class EditionStartsTest : public ::testing::Test {
protected:
    ~EditionStartsTest() override {
        for (const auto& program : started) {
            program->terminate();
            if (!program->waitForFinished()) {
                program->kill();
                program->waitForFinished();
            }
        }
    }

    // Starts the program on the edition, offscreen, over the temporary home.
    QProcess& start(const fs::path& assets, const QStringList& more = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString((home.path() / "data").string()));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           QString::fromStdString((home.path() / "config").string()));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
        auto& program = *started.emplace_back(std::make_unique<QProcess>());
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VELLUMRY_PROGRAM),
                      QStringList{QStringLiteral("--assets"), QString::fromStdString(assets.string())} + more);
        EXPECT_TRUE(program.waitForStarted());
        return program;
    }

    // The edition's folders, as the program names them.
    vellumry::platform::Folders folders(const fs::path& assets) const {
        return vellumry::platform::editionFolders(assets, home.path() / "data/vellumry",
                                                  home.path() / "config/vellumry");
    }

    // Whether the running program holds the lock of the edition's data folder.
    static bool holdsLock(const QProcess& program, const fs::path& data) {
        const QLockFile lock(QString::fromStdString((data / "vellumry.lock").string()));
        qint64 holder = 0;
        return lock.getLockInfo(&holder, nullptr, nullptr) && holder == program.processId();
    }

    static bool holdsLockOrEnded(const QProcess& program, const fs::path& data) {
        return program.state() == QProcess::NotRunning || holdsLock(program, data);
    }

    vellumry::test::TemporaryFolder home;
    vellumry::test::TemporaryFolder copy;
    std::vector<std::unique_ptr<QProcess>> started;
};

TEST_F(EditionStartsTest, anotherEditionOpensBesideTheFirst_theSameEditionComesToTheFront) {
    // The reader's data as the program kept it before.
    home.write("data/vellumry/Annotations/a-C01-JHN-003.xml", "<annotations/>");
    home.write("config/vellumry/settings.json", R"({"chapter-number": {"type": "integer", "value": "3"}})");
    const fs::path sample = VELLUMRY_SAMPLE_ASSETS;
    // The same names and collections as the sample, in another folder.
    const fs::path other = copy.path() / "assets";
    fs::copy(sample, other, fs::copy_options::recursive);
    const fs::path sampleData = folders(sample).data();
    const fs::path otherData = folders(other).data();
    ASSERT_NE(sampleData, otherData);

    QProcess& first = start(sample);
    ASSERT_TRUE(runUntil([&] { return holdsLockOrEnded(first, sampleData); }));
    ASSERT_TRUE(holdsLock(first, sampleData)) << first.readAllStandardError().toStdString();
    // The lock is taken before the data moves: wait for the last piece moved.
    EXPECT_TRUE(runUntil([&] { return fs::exists(sampleData / "Annotations/a-C01-JHN-003.xml"); }));
    EXPECT_TRUE(fs::exists(folders(sample).settingsFile()));
    EXPECT_FALSE(fs::exists(home.path() / "data/vellumry/Annotations"));
    EXPECT_FALSE(fs::exists(home.path() / "config/vellumry/settings.json"));

    QProcess& second = start(other);
    ASSERT_TRUE(runUntil([&] { return holdsLockOrEnded(second, otherData); }));
    EXPECT_TRUE(holdsLock(second, otherData)) << second.readAllStandardOutput().toStdString();
    EXPECT_FALSE(fs::exists(otherData / "Annotations/a-C01-JHN-003.xml"));

    QProcess& again = start(sample);
    ASSERT_TRUE(vellumry::test::endsInTime(again));
    EXPECT_EQ(again.exitCode(), 0);
    EXPECT_NE(again.readAllStandardOutput().toStdString().find("this edition is already open"), std::string::npos);
    std::string firstLog;
    EXPECT_TRUE(runUntil([&] {
        firstLog += first.readAllStandardError().toStdString();
        return firstLog.find("A later start handed over its arguments") != std::string::npos;
    })) << firstLog;
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_EQ(second.state(), QProcess::Running);
}

TEST_F(EditionStartsTest, earlierDataGoesOnlyToAnEditionThatOpens_andACheckOfTheEditionWritesNothing) {
    home.write("data/vellumry/Annotations/a-C01-JHN-003.xml",
               "<annotations bc=\"C01\" book=\"JHN\" chapter=\"3\"><annotation type=\"note\" section=\"16\" "
               "date=\"2024-01-01 08:00:00\"><text>For God so loved</text></annotation></annotations>");
    home.write("config/vellumry/settings.json", R"({"chapter-number": {"type": "integer", "value": "3"}})");
    const fs::path sample = VELLUMRY_SAMPLE_ASSETS;
    const vellumry::platform::Folders edition = folders(sample);
    const fs::path owner = home.path() / "data/vellumry/editions/earlier-data-owner";

    QProcess& check = start(sample, {QStringLiteral("--check-start")});
    ASSERT_TRUE(vellumry::test::endsInTime(check));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();
    EXPECT_FALSE(fs::exists(edition.settingsFile()));
    for (const char* piece : {"History", "Annotations", "Audio"}) {
        EXPECT_FALSE(fs::exists(edition.data() / piece)) << piece;
    }
    EXPECT_FALSE(fs::exists(owner));

    // A mistyped folder: no edition opens there.
    QProcess& mistyped = start(copy.path() / "no-such-edition");
    std::string said;
    EXPECT_TRUE(runUntil([&] {
        said += mistyped.readAllStandardError().toStdString();
        return said.find("this edition does not open") != std::string::npos ||
               mistyped.state() == QProcess::NotRunning;
    })) << said;
    EXPECT_NE(said.find("Earlier reader data stays where it is"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(owner));
    EXPECT_TRUE(fs::exists(home.path() / "data/vellumry/Annotations/a-C01-JHN-003.xml"));

    QProcess& reading = start(sample);
    ASSERT_TRUE(runUntil([&] { return holdsLockOrEnded(reading, edition.data()); }));
    // The settings move first, the annotations after them.
    EXPECT_TRUE(runUntil([&] { return fs::exists(edition.data() / "Annotations/a-C01-JHN-003.xml"); }));
    EXPECT_TRUE(fs::exists(edition.settingsFile()));
    EXPECT_NE(vellumry::test::readFile(edition.settingsFile()).find("\"3\""), std::string::npos);
    EXPECT_FALSE(fs::exists(home.path() / "data/vellumry/Annotations"));
    EXPECT_FALSE(fs::exists(home.path() / "config/vellumry/settings.json"));
}

} // namespace
