#include "app/platform/qt/DBusIdleInhibitor.h"

#include "common/utils/Log.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <utility>

namespace vellumry::platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kInterface = QStringLiteral("org.freedesktop.ScreenSaver");

QDBusMessage screenSaverCall(const QString& method) {
    return QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
}

} // namespace

DBusIdleInhibitor::DBusIdleInhibitor(QDBusConnection connection, QString applicationName)
    : mConnection(std::move(connection)), mApplicationName(std::move(applicationName)) {}

DBusIdleInhibitor::~DBusIdleInhibitor() {
    mWanted = false;
    release();
}

void DBusIdleInhibitor::setIdleInhibited(bool inhibited) {
    mWanted = inhibited;
    if (inhibited) {
        inhibit();
    } else {
        release();
    }
}

void DBusIdleInhibitor::inhibit() {
    if (mCookie || mPending) {
        return;
    }
    if (!mConnection.isConnected()) {
        log::write("No desktop session bus to keep the screen on: " + mConnection.lastError().message().toStdString());
        return;
    }
    QDBusMessage call = screenSaverCall(QStringLiteral("Inhibit"));
    call << mApplicationName << QStringLiteral("Reading");
    mPending = true;
    auto* watcher = new QDBusPendingCallWatcher(mConnection.asyncCall(call), &mReceiver);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &mReceiver, [this](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        mPending = false;
        const QDBusPendingReply<std::uint32_t> reply = *done;
        if (reply.isError()) {
            log::write("The desktop offers no screen saver inhibition: " + reply.error().message().toStdString());
            return;
        }
        mCookie = reply.value();
        // The reader let the screen dim again while the call was on its way.
        if (!mWanted) {
            release();
        }
    });
}

void DBusIdleInhibitor::release() {
    if (!mCookie) {
        return;
    }
    QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
    call << *mCookie;
    mCookie.reset();
    // No answer is awaited: the desktop also drops the inhibition when the
    // application leaves the bus.
    call.setAutoStartService(false);
    if (!mConnection.send(call)) {
        log::write("The screen saver inhibition could not be released: " +
                   mConnection.lastError().message().toStdString());
    }
}

} // namespace vellumry::platform
