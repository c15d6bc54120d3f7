/*
 * Turns a touchpad's zoom gestures, Ctrl with the wheel and, if the options ask for it, Ctrl with
 * plus or minus into calls of one pinch callback. Events of the watched widgets arrive in
 * eventFilter, which passes them by type to a handler; a handler that answers true keeps the event
 * from its widget. Wheel and key input deliver a whole pinch within one event, while a touchpad
 * pinch spans several, with its scale and state held in members between them.
 */
#include "app/screens/reading/PinchZoomFilter.h"

#include "app/platform/qt/WidgetTreeWatch.h"

#include <QKeyEvent>
#include <QNativeGestureEvent>
#include <QWheelEvent>
#include <QWidget>

#include <cmath>

namespace vellumry::reading {

namespace {

// The wheel's angle of one notch, in eighths of a degree.
constexpr double kNotch = 120.0;

} // namespace

PinchZoomFilter::PinchZoomFilter(QWidget& view, Pinch pinch) : PinchZoomFilter(view, std::move(pinch), Options{}) {}

PinchZoomFilter::PinchZoomFilter(QWidget& view, Pinch pinch, Options options)
    : QObject(&view), mPinch(std::move(pinch)), mOptions(options) {
    platform::watchWidgetTree(view, *this);
}

void PinchZoomFilter::pinchBy(const Pinch& pinch, double scale) {
    pinch(Qt::GestureStarted, 1.0);
    pinch(Qt::GestureUpdated, scale);
    // The finish repeats the scale of the update: scales count from the pinch's start, so it adds
    // no further zoom.
    pinch(Qt::GestureFinished, scale);
}

void PinchZoomFilter::step(const Pinch& pinch, bool larger) {
    pinchBy(pinch, larger ? kStepScale : 1.0 / kStepScale);
}

bool PinchZoomFilter::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (platform::watchAddedWidget(*event, *this)) {
        return false;
    }
    switch (event->type()) {
    case QEvent::Wheel:
        return wheel(*event);
    case QEvent::KeyPress:
        return mOptions.keys && key(*event);
    case QEvent::NativeGesture:
        return nativeGesture(*event);
    default:
        return false;
    }
}

bool PinchZoomFilter::wheel(const QEvent& event) {
    const auto& wheel = static_cast<const QWheelEvent&>(event);
    if (!wheel.modifiers().testFlag(Qt::ControlModifier)) {
        return false;
    }
    const int delta = wheel.angleDelta().y();
    // Ctrl with a purely sideways scroll is swallowed without a pinch; in Steps mode a delta of 0
    // would otherwise count as a step inwards.
    if (delta == 0) {
        return true;
    }
    if (mOptions.wheel == Wheel::Steps) {
        step(mPinch, delta > 0);
    } else {
        // The power makes parts of a notch multiply up to a whole one: 120 gives 1.25, 60 about
        // 1.118 (twice that is 1.25 again), and -120 gives 0.8.
        pinchBy(mPinch, std::pow(kStepScale, delta / kNotch));
    }
    return true;
}

bool PinchZoomFilter::key(const QEvent& event) {
    const auto& key = static_cast<const QKeyEvent&>(event);
    if (!key.modifiers().testFlag(Qt::ControlModifier)) {
        return false;
    }
    if (key.key() == Qt::Key_Plus || key.key() == Qt::Key_Equal) {
        step(mPinch, true);
        return true;
    }
    if (key.key() == Qt::Key_Minus) {
        step(mPinch, false);
        return true;
    }
    return false;
}

bool PinchZoomFilter::nativeGesture(const QEvent& event) {
    const auto& gesture = static_cast<const QNativeGestureEvent&>(event);
    switch (gesture.gestureType()) {
    case Qt::BeginNativeGesture:
        mScale = 1.0;
        // The start is held back until the first zoom report, so a gesture that only turns or pans
        // reports no pinch.
        mPinching = false;
        return false;
    case Qt::ZoomNativeGesture:
        // Each report is the change since the last one.
        if (!mPinching) {
            mPinching = true;
            mPinch(Qt::GestureStarted, 1.0);
        }
        // Two reports of 0.1 give 1.1 and then 1.21, the scale since the start that the callback
        // expects.
        mScale *= 1.0 + gesture.value();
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

} // namespace vellumry::reading
