#include "app/platform/qt/ReaderGestures.h"

#include "app/platform/WebView.h"
#include "app/platform/qt/WidgetTreeWatch.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <chrono>

namespace vellumry::platform {

namespace {

bool isReaderGesture(const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonRelease:
        return static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
    case QEvent::TouchEnd:
        return true;
    case QEvent::KeyPress: {
        const int key = static_cast<const QKeyEvent&>(event).key();
        return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    }
    default:
        return false;
    }
}

} // namespace

void ReaderGestures::watch(QWidget& widget) {
    watchWidgetTree(widget, *this);
}

bool ReaderGestures::take() {
    const bool fresh = mPending && !mGesture.hasExpired();
    mPending = false;
    return fresh;
}

bool ReaderGestures::eventFilter(QObject* watched, QEvent* event) {
    // The engine puts in the widget that draws the page, and may replace it.
    if (watchAddedWidget(*event, *this)) {
        return false;
    }
    if (isReaderGesture(*event)) {
        mPending = true;
        mGesture.setRemainingTime(kReaderGestureLifespan);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vellumry::platform
