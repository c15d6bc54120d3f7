// The program started as a reader starts it: Qt's own arguments go to Qt,
// an argument that is neither Qt's nor ours is refused with a message.
#include "ProgramEnds.h"
#include "support/TestData.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Finished {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the program offscreen over data folders of its own, to its end.
Finished runProgram(const QStringList& arguments) {
    const vellumry::test::TemporaryFolder home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString((home.path() / "data").string()));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString((home.path() / "config").string()));
    environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VELLUMRY_PROGRAM), arguments);
    EXPECT_TRUE(vellumry::test::endsInTime(program));
    return {program.exitCode(), program.readAllStandardOutput().toStdString(),
            program.readAllStandardError().toStdString()};
}

TEST(ProgramArgumentsTest, qtsOwnArgumentsGoToQtAndTheProgramStarts) {
    const Finished run = runProgram({QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-style"),
                                     QStringLiteral("fusion"), QStringLiteral("--check-start")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("first page shown"), std::string::npos) << run.out;
    // The launch line still lists every argument given.
    EXPECT_NE(run.out.find("\"-style\", \"fusion\""), std::string::npos) << run.out;
}

TEST(ProgramArgumentsTest, anArgumentOfNeitherIsRefusedWithAMessage) {
    const Finished run = runProgram({QStringLiteral("--check-start"), QStringLiteral("--colour")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("unknown argument: --colour"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("first page shown"), std::string::npos);
}

} // namespace
