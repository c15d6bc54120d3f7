#pragma once

#include "app/platform/IdleInhibitor.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

namespace vellumry::platform {

// Keeps the desktop's screen saver off through its idle-inhibit call
// (org.freedesktop.ScreenSaver Inhibit, released with UnInhibit). Calls go
// out without blocking the main loop; a release asked for while the
// inhibition is still on its way follows as soon as the desktop answers.
// Where the session offers no such service the request is logged and
// nothing else happens. A held inhibition is released when the object goes.
class DBusIdleInhibitor final : public IdleInhibitor {
public:
    // The session bus by default; `applicationName` is what the desktop
    // shows as the one holding the screen on.
    explicit DBusIdleInhibitor(QDBusConnection connection = QDBusConnection::sessionBus(),
                               QString applicationName = QStringLiteral("Vellumry"));
    ~DBusIdleInhibitor() override;

    DBusIdleInhibitor(const DBusIdleInhibitor&) = delete;
    DBusIdleInhibitor& operator=(const DBusIdleInhibitor&) = delete;

    // Asking twice for the same state changes nothing.
    void setIdleInhibited(bool inhibited) override;

    // Whether the desktop holds an inhibition of ours now.
    bool isInhibited() const { return mCookie.has_value(); }

private:
    void inhibit();
    void release();

    QDBusConnection mConnection;
    QString mApplicationName;
    // What the reader asked for last.
    bool mWanted = false;
    // An Inhibit call is on its way.
    bool mPending = false;
    // The desktop's handle of the inhibition held.
    std::optional<std::uint32_t> mCookie;
    // Answers are dropped once the object has gone.
    QObject mReceiver;
};

} // namespace vellumry::platform
