#include "app/screens/reading/PinchZoomFilter.h"

#include <QChildEvent>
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

PinchZoomFilter::PinchZoomFilter(QWidget& view, Pinch pinch) : QObject(&view), mPinch(std::move(pinch)) {
    watch(view);
}

void PinchZoomFilter::watch(QObject& object) {
    object.installEventFilter(this);
    for (QObject* child : object.children()) {
        if (child->isWidgetType()) {
            watch(*child);
        }
    }
}

bool PinchZoomFilter::eventFilter(QObject* /*watched*/, QEvent* event) {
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
        const int delta = wheel->angleDelta().y();
        if (delta != 0) {
            mPinch(std::pow(kStepFactor, delta / kNotch));
        }
        return true;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->modifiers().testFlag(Qt::ControlModifier)) {
            return false;
        }
        if (key->key() == Qt::Key_Plus || key->key() == Qt::Key_Equal) {
            mPinch(kStepFactor);
            return true;
        }
        if (key->key() == Qt::Key_Minus) {
            mPinch(1.0 / kStepFactor);
            return true;
        }
        return false;
    }
    case QEvent::NativeGesture: {
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() != Qt::ZoomNativeGesture) {
            return false;
        }
        // The gesture reports each step's change of scale.
        mPinch(1.0 + gesture->value());
        return true;
    }
    default:
        return false;
    }
}

} // namespace vellumry::reading
