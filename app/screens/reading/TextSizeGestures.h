#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace vellumry::reading {

// The desktop's stand-ins for a pinch on a page pane: a touchpad's pinch is
// one, and so is each step of the wheel with Ctrl held (a small spread or
// squeeze of the fingers, begun and ended at once). The pinch is reported
// as the platform's recogniser reports it: its state and its scale relative
// to its start. Like the taps, it watches the children the pane gains.
class TextSizeGestures final : public QObject {
    Q_OBJECT
public:
    using Pinch = std::function<void(Qt::GestureState state, double scale)>;

    // The scale of one step of the wheel, outwards; inwards is its inverse.
    static constexpr double wheelStepScale = 1.25;

    // Watches `pane` and its children; goes with `pane`.
    TextSizeGestures(QWidget& pane, Pinch pinch);

    // One step outwards (true) or inwards, as a whole pinch.
    static void step(const Pinch& pinch, bool larger);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QObject& object);

    Pinch mPinch;
    // The touchpad pinch under way: its scale so far.
    double mScale = 1.0;
    bool mPinching = false;
};

} // namespace vellumry::reading
