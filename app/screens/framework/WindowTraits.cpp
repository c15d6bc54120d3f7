#include "app/screens/framework/WindowTraits.h"

#include <QEvent>

namespace vellumry::screens {

WindowTraits::WindowTraits(QWidget& window, QObject* parent) : QObject(parent), mWindow(&window) {
    mLastTold = current();
    window.installEventFilter(this);
}

DeviceTraits WindowTraits::current() const {
    if (mOverride) {
        return *mOverride;
    }
    return mWindow ? DeviceTraits::forWindowSize(mWindow->size()) : DeviceTraits{};
}

void WindowTraits::setOverride(std::optional<DeviceTraits> traits) {
    mOverride = traits;
    update();
}

bool WindowTraits::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mWindow && event->type() == QEvent::Resize) {
        update();
    }
    return QObject::eventFilter(watched, event);
}

void WindowTraits::update() {
    const DeviceTraits traits = current();
    if (traits != mLastTold) {
        mLastTold = traits;
        emit traitsChanged();
    }
}

} // namespace vellumry::screens
