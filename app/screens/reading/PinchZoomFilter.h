#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace vellumry::reading {

// The desktop's stand-ins for a two-finger pinch on a view: a touchpad's
// pinch, the mouse wheel with Ctrl held and, where the owner asks, Ctrl with
// + or -. Each is reported as a touch screen's pinch recogniser reports it:
// its state and its scale relative to its start (above 1 spreads, below 1
// closes); a wheel notch or a key press is a whole small pinch, begun and
// ended at once. The events are taken from the view, so a web engine does
// not zoom the page by itself. A web engine's view takes its input through a
// child widget made with the page, so the filter watches the children the
// view gains as well.
class PinchZoomFilter final : public QObject {
    Q_OBJECT
public:
    using Pinch = std::function<void(Qt::GestureState state, double scale)>;

    enum class Wheel {
        // Each wheel event is one step, whatever its size: only the
        // direction counts (a touchpad's scroll reports parts of a notch).
        Steps,
        // Each wheel event scales by its share of a notch's step.
        Continuous,
    };
    struct Options {
        Wheel wheel = Wheel::Steps;
        // Ctrl with + (or =) and - are steps too.
        bool keys = false;
    };

    // The scale of one step outwards; inwards is its inverse.
    static constexpr double kStepScale = 1.25;

    // Watch `view` and its children; go with `view`. Without options, the
    // wheel steps and the keys are left alone.
    PinchZoomFilter(QWidget& view, Pinch pinch);
    PinchZoomFilter(QWidget& view, Pinch pinch, Options options);

    // A whole pinch by `scale`: begun, scaled and ended at once.
    static void pinchBy(const Pinch& pinch, double scale);
    // One step outwards (true) or inwards, as a whole pinch.
    static void step(const Pinch& pinch, bool larger);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool wheel(const QEvent& event);
    bool key(const QEvent& event);
    bool nativeGesture(const QEvent& event);

    Pinch mPinch;
    Options mOptions;
    // The touchpad pinch under way: its scale so far.
    double mScale = 1.0;
    bool mPinching = false;
};

} // namespace vellumry::reading
