#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace vellumry::reading {

// The desktop's stand-ins for a two-finger pinch on a view: Ctrl with the
// mouse wheel, Ctrl with + or -, and a touchpad's pinch. Each reports the
// factor by which the pinch scales (above 1 spreads, below 1 closes) and is
// taken from the view, so a web engine does not zoom the page by itself. A
// web engine's view takes its input through a child widget made with the
// page, so the filter watches the children the view gains as well.
class PinchZoomFilter final : public QObject {
    Q_OBJECT
public:
    using Pinch = std::function<void(double factor)>;

    // The factor of one wheel notch or one key press.
    static constexpr double kStepFactor = 1.25;

    // Watches `view` and its children; goes with `view`.
    PinchZoomFilter(QWidget& view, Pinch pinch);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QObject& object);

    Pinch mPinch;
};

} // namespace vellumry::reading
