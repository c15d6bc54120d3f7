/*
 * Turns Ctrl with the wheel and touchpad zooms into calls of one pinch callback. An event filter
 * on the pane and its child widgets sees the events before they do. A wheel step is a whole pinch
 * in itself, while a touchpad pinch keeps its scale here from one event to the next.
 */
#include "app/screens/reading/TextSizeGestures.h"

#include <QChildEvent>
#include <QNativeGestureEvent>
#include <QWheelEvent>
#include <QWidget>

namespace vellumry::reading {

TextSizeGestures::TextSizeGestures(QWidget& pane, Pinch pinch) : QObject(&pane), mPinch(std::move(pinch)) {
    watch(pane);
}

void TextSizeGestures::watch(QObject& object) {
    // Qt keeps a filter once per object, so watching a widget again does not double its reports.
    object.installEventFilter(this);
    for (QObject* child : object.children()) {
        if (child->isWidgetType()) {
            watch(*child);
        }
    }
}

void TextSizeGestures::step(const Pinch& pinch, bool larger) {
    // Outwards gives 1.25 and inwards 0.8, so a step each way multiplies back to 1.
    const double scale = larger ? wheelStepScale : 1.0 / wheelStepScale;
    pinch(Qt::GestureStarted, 1.0);
    pinch(Qt::GestureUpdated, scale);
    pinch(Qt::GestureFinished, scale);
}

bool TextSizeGestures::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (QObject* child = static_cast<QChildEvent*>(event)->child(); child != nullptr && child->isWidgetType()) {
            watch(*child);
        }
        return false;
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (!wheel->modifiers().testFlag(Qt::ControlModifier)) {
            return false;
        }
        // A wheel may report part of a step at a time (a touchpad's scroll);
        // only the direction counts.
        const int delta = wheel->angleDelta().y();
        if (delta != 0) {
            step(mPinch, delta > 0);
        }
        // With Ctrl held the event stops here even when delta is 0, so the pane does not scroll as
        // well.
        return true;
    }
    case QEvent::NativeGesture: {
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        switch (gesture->gestureType()) {
        case Qt::BeginNativeGesture:
            mScale = 1.0;
            // No start is reported yet, as the gesture may bring no zoom; its end then reports
            // nothing either.
            mPinching = false;
            return false;
        case Qt::ZoomNativeGesture:
            // Each report is the change since the last one.
            if (!mPinching) {
                mPinching = true;
                mPinch(Qt::GestureStarted, 1.0);
            }
            // Two reports of 0.1 give 1.1 and then 1.21.
            mScale *= 1.0 + gesture->value();
            mPinch(Qt::GestureUpdated, mScale);
            return true;
        case Qt::EndNativeGesture:
            if (mPinching) {
                mPinching = false;
                mPinch(Qt::GestureFinished, mScale);
            }
            return false;
        default:
            return false;
        }
    }
    default:
        return false;
    }
}

} // namespace vellumry::reading
