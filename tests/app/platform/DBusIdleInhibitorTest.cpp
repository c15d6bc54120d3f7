/*
 * Checks how the inhibitor asks the desktop's screen saver over D-Bus to hold off, and how it
 * gives the inhibition back. Each fixture test starts its own dbus-daemon and reads the address it
 * prints; the fake screen saver and the inhibitor then connect under separate names. Both live in
 * this process, so running the Qt loop is what carries calls and answers between them. The last
 * test does without a bus.
 */
#include "app/platform/qt/DBusIdleInhibitor.h"
#include "QtTestLoop.h"
#include "common/utils/Log.h"

#include <QDBusConnection>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace vellumry::platform::testing {
namespace {

// The desktop's screen saver as the session offers it: it hands out a new
// cookie for every inhibition and records what it was asked.
class FakeScreenSaver final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    std::vector<QString> inhibitedBy;
    std::vector<std::uint32_t> released;

public slots:
    // The slot's name and argument types form the D-Bus method that callers look for, so the
    // unused second string has to stay.
    uint Inhibit(const QString& applicationName, const QString& /*reason*/) {
        inhibitedBy.push_back(applicationName);
        // The first cookie is 41, one entry plus 40, and the next would be 42. A cookie is thus
        // never mistaken for a count of calls.
        return static_cast<uint>(inhibitedBy.size()) + 40;
    }
    void UnInhibit(uint cookie) { released.push_back(cookie); }
};

// A private message bus of its own for each test, so that the machine's
// desktop (if any) is never touched.
class DBusIdleInhibitorTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) {
            GTEST_SKIP() << "dbus-daemon is not installed";
        }
        // Without forking, the daemon stays this process's child and can be killed in TearDown.
        // Its address goes to standard output, descriptor 1.
        bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                           QStringLiteral("--print-address=1")});
        ASSERT_TRUE(bus.waitForStarted());
        // Waits for a whole line, so that the address is not read half written.
        ASSERT_TRUE(test::runUntil([this] { return bus.canReadLine(); }));
        // The line end must go, or it would become part of the address.
        address = QString::fromUtf8(bus.readLine()).trimmed();
    }

    void TearDown() override {
        // Qt keeps connections by name for the whole process. If these stayed, the next test would
        // get the old connection back instead of one to its own bus.
        QDBusConnection::disconnectFromBus(QStringLiteral("screen-saver"));
        QDBusConnection::disconnectFromBus(QStringLiteral("reader"));
        // TearDown also runs after a skipped SetUp; with no process started, this does nothing.
        bus.kill();
        bus.waitForFinished();
    }

    // The screen saver's service on the bus.
    void offerScreenSaver() {
        QDBusConnection service = QDBusConnection::connectToBus(address, QStringLiteral("screen-saver"));
        ASSERT_TRUE(service.isConnected());
        // The object is registered before the service name, so whoever sees the name finds the
        // object already there.
        ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &screenSaver,
                                           QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
    }

    std::unique_ptr<DBusIdleInhibitor> makeInhibitor() {
        return std::make_unique<DBusIdleInhibitor>(QDBusConnection::connectToBus(address, QStringLiteral("reader")),
                                                   QStringLiteral("Vellumry test"));
    }

    QProcess bus;
    QString address;
    FakeScreenSaver screenSaver;
};

TEST_F(DBusIdleInhibitorTest, inhibitsOnce_andReleasesWithTheDesktopsCookie) {
    offerScreenSaver();
    auto inhibitor = makeInhibitor();
    inhibitor->setIdleInhibited(true);
    inhibitor->setIdleInhibited(true); // still on its way: no second call
    ASSERT_TRUE(test::runUntil([&] { return inhibitor->isInhibited(); }));
    inhibitor->setIdleInhibited(true);
    // One entry after three requests: neither the one made on the way nor the one made while held
    // was sent.
    EXPECT_EQ(screenSaver.inhibitedBy, std::vector<QString>{QStringLiteral("Vellumry test")});

    inhibitor->setIdleInhibited(false);
    // The state drops at once, before the release has reached the screen saver.
    EXPECT_FALSE(inhibitor->isInhibited());
    ASSERT_TRUE(test::runUntil([this] { return !screenSaver.released.empty(); }));
    EXPECT_EQ(screenSaver.released, std::vector<std::uint32_t>{41});
}

TEST_F(DBusIdleInhibitorTest, aReleaseAskedForOnTheWay_followsTheDesktopsAnswer) {
    offerScreenSaver();
    auto inhibitor = makeInhibitor();
    inhibitor->setIdleInhibited(true);
    // The loop has not run yet, so no cookie is known. The release can go out only once the answer
    // brings 41.
    inhibitor->setIdleInhibited(false);
    ASSERT_TRUE(test::runUntil([this] { return !screenSaver.released.empty(); }));
    EXPECT_EQ(screenSaver.released, std::vector<std::uint32_t>{41});
    EXPECT_FALSE(inhibitor->isInhibited());
}

TEST_F(DBusIdleInhibitorTest, goingAway_releasesAHeldInhibition) {
    offerScreenSaver();
    auto inhibitor = makeInhibitor();
    inhibitor->setIdleInhibited(true);
    ASSERT_TRUE(test::runUntil([&] { return inhibitor->isInhibited(); }));
    // Destroying the inhibitor has to send the release itself, as nobody calls
    // setIdleInhibited(false) here.
    inhibitor.reset();
    ASSERT_TRUE(test::runUntil([this] { return !screenSaver.released.empty(); }));
    EXPECT_EQ(screenSaver.released, std::vector<std::uint32_t>{41});
}

TEST_F(DBusIdleInhibitorTest, withoutAScreenSaverOnTheBus_theRequestIsLoggedAndDropped) {
    log::Capture captured;
    auto inhibitor = makeInhibitor();
    inhibitor->setIdleInhibited(true);
    // The bus works but nobody owns the service name, so the refusal comes back as an answer and
    // needs the loop.
    ASSERT_TRUE(test::runUntil([&] { return captured.contains("The desktop offers no screen saver inhibition"); }));
    EXPECT_FALSE(inhibitor->isInhibited());
    inhibitor->setIdleInhibited(false); // nothing held, nothing sent
}

TEST(DBusIdleInhibitorWithoutBusTest, isALoggedNoOp) {
    log::Capture captured;
    // A name Qt does not know gives an unconnected connection. This is noticed during the call, so
    // the log is checked without running a loop.
    DBusIdleInhibitor inhibitor(QDBusConnection(QStringLiteral("no-such-connection")));
    inhibitor.setIdleInhibited(true);
    EXPECT_TRUE(captured.contains("No desktop session bus to keep the screen on"));
    EXPECT_FALSE(inhibitor.isInhibited());
}

} // namespace
} // namespace vellumry::platform::testing

#include "DBusIdleInhibitorTest.moc"
