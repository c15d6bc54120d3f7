#include "app/screens/reading/HorizontalSwipe.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

#include <cstdlib>

namespace vellumry::reading {

HorizontalSwipe::HorizontalSwipe(QWidget& area) : mArea(area) {
    qApp->installEventFilter(this);
}

HorizontalSwipe::~HorizontalSwipe() {
    qApp->removeEventFilter(this);
}

bool HorizontalSwipe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel || !watched->isWidgetType()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    if (widget != &mArea && !mArea.isAncestorOf(widget)) {
        return false;
    }
    return take(*static_cast<QWheelEvent*>(event));
}

bool HorizontalSwipe::take(const QWheelEvent& event) {
    const QPoint delta = event.angleDelta();
    const bool gap = event.timestamp() - mLastTimestamp > kGestureGapMs;
    mLastTimestamp = event.timestamp();
    if (gap || event.phase() == Qt::ScrollBegin || event.phase() == Qt::ScrollEnd) {
        mMovement = 0;
        mSpent = false;
    }
    if (delta.isNull()) {
        return false;
    }
    if (event.phase() == Qt::ScrollEnd || std::abs(delta.x()) <= std::abs(delta.y())) {
        // Vertical movement scrolls the page; it also ends a sideways gesture.
        mMovement = 0;
        mSpent = false;
        return false;
    }
    if (!mSpent) {
        mMovement += delta.x();
        if (std::abs(mMovement) >= kThreshold) {
            mSpent = true;
            const bool towardsNext = mMovement < 0;
            mMovement = 0;
            emit swiped(towardsNext);
        }
    }
    return true;
}

} // namespace vellumry::reading
