#pragma once

#include "app/screens/framework/DeviceTraits.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace vellumry::screens {

// The device traits of one window, read from its size, and a notification
// when a resize changes them. Tests may fix the traits whatever the size.
class WindowTraits final : public QObject {
    Q_OBJECT
public:
    explicit WindowTraits(QWidget& window, QObject* parent = nullptr);
    ~WindowTraits() override = default;
    Q_DISABLE_COPY_MOVE(WindowTraits)

    DeviceTraits current() const;
    // Fixed traits in place of the window's; std::nullopt returns to the
    // window's size.
    void setOverride(std::optional<DeviceTraits> traits);

    // A desktop window has no orientation to force and no status bar to
    // hide; the screens that ask for them get nothing done.
    void forceOrientation(DeviceOrientation /*orientation*/) {}
    void setStatusBarHidden(bool /*hidden*/) {}

signals:
    void traitsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Emits the notification when the traits differ from those last told.
    void update();

    QPointer<QWidget> mWindow;
    std::optional<DeviceTraits> mOverride;
    DeviceTraits mLastTold;
};

} // namespace vellumry::screens
