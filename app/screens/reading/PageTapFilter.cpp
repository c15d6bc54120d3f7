/*
 * Turns mouse and key events from a pane's widget tree into three optional callbacks, through an
 * event filter that consumes none of them.
 */
#include "app/screens/reading/PageTapFilter.h"

#include "app/platform/qt/WidgetTreeWatch.h"

#include <QMouseEvent>
#include <QWidget>

namespace vellumry::reading {

PageTapFilter::PageTapFilter(QWidget& pane, SingleTap single, DoubleTap doubleTap, Pressed pressed)
    : QObject(&pane), mPane(pane), mSingle(std::move(single)), mDouble(std::move(doubleTap)),
      mPressed(std::move(pressed)) {
    platform::watchWidgetTree(pane, *this);
}

bool PageTapFilter::eventFilter(QObject* watched, QEvent* event) {
    if (platform::watchAddedWidget(*event, *this)) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
        if (mPressed) {
            mPressed();
        }
        break;
    // Qt sends a double click as press, release, double click, release: mSingle runs both before
    // and after mDouble, and mPressed only once.
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if (mouse->button() == Qt::LeftButton && widget != nullptr && mSingle) {
            // The position is in the watched widget's own coordinates: a release at (5, 5) in a
            // direct child placed at (10, 20) reports (15, 25).
            mSingle(widget->mapTo(&mPane, mouse->position().toPoint()));
        }
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && mDouble) {
            mDouble();
        }
        break;
    default:
        break;
    }
    // The page goes on seeing every event: links still follow the click.
    return false;
}

} // namespace vellumry::reading
