#pragma once

#include <QObject>

class QWheelEvent;
class QWidget;

namespace vellumry::reading {

// A sideways swipe over a widget and everything in it (a touchpad's
// horizontal scroll, or a tilted wheel): once the horizontal movement of
// one gesture passes a threshold it reports one swipe, and nothing more
// until the gesture ends (the scroll phase ends, a mostly vertical movement
// comes, or the movement pauses).
class HorizontalSwipe final : public QObject {
    Q_OBJECT
public:
    // Watches the area's events (also those of the web views inside it,
    // which take wheel events before any widget above them sees them).
    explicit HorizontalSwipe(QWidget& area);
    ~HorizontalSwipe() override;

    // The movement, in eighths of a degree, that makes a swipe (two notches
    // of a wheel).
    static constexpr int kThreshold = 240;
    // A pause longer than this ends a gesture.
    static constexpr unsigned long kGestureGapMs = 300;

    // Takes one wheel event; true when it was sideways and so used up.
    bool take(const QWheelEvent& event);

signals:
    // towardsNext: the content moved to the left, as when turning forward.
    void swiped(bool towardsNext);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& mArea;
    int mMovement = 0;
    bool mSpent = false;
    unsigned long mLastTimestamp = 0;
};

} // namespace vellumry::reading
