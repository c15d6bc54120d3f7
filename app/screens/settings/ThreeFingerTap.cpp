/*
 * Recognises a three-finger tap by filtering the events of a whole widget tree. watch installs the
 * filter on a widget and its descendants, and eventFilter calls it again for children that come
 * later. One peak count is shared by all watched widgets: it starts with a touch, only grows while
 * the touch lasts, and is cleared when it ends or is cancelled.
 */
#include "app/screens/settings/ThreeFingerTap.h"

#include <QChildEvent>
#include <QTouchEvent>
#include <QWidget>

#include <algorithm>

namespace vellumry::settings {

namespace {

constexpr int kTouchTapCount = 3;

} // namespace

void ThreeFingerTap::watch(QWidget& widget) {
    widget.setAttribute(Qt::WA_AcceptTouchEvents);
    // Installing again only moves the filter to the front.
    widget.installEventFilter(this);
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        watch(*child);
    }
}

bool ThreeFingerTap::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildPolished:
        // ChildPolished rather than ChildAdded, since a child just added may not be fully
        // constructed and the cast to QWidget could fail.
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) {
            watch(*child);
        }
        break;
    case QEvent::TouchBegin:
        mMostPoints = static_cast<QTouchEvent*>(event)->pointCount();
        break;
    case QEvent::TouchUpdate:
        mMostPoints = std::max(mMostPoints, static_cast<QTouchEvent*>(event)->pointCount());
        break;
    case QEvent::TouchEnd:
        mMostPoints = std::max(mMostPoints, static_cast<QTouchEvent*>(event)->pointCount());
        // Compares the peak, as fingers seldom land together: 1, 3, then 2 points count, while a
        // peak of 4 does not.
        if (mMostPoints == kTouchTapCount) {
            emit tapped();
        }
        mMostPoints = 0;
        break;
    case QEvent::TouchCancel:
        mMostPoints = 0;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vellumry::settings
