#pragma once

#include "app/screens/alerts/AlertConstraints.h"
#include "app/screens/alerts/AlertStyle.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <chrono>
#include <cstdint>
#include <functional>

class QWidget;

namespace vellumry::platform {
class Animator;
}

namespace vellumry::screens::alerts {

class AlertMetrics;
class DimmingCover;

// How the alert comes and goes over its host: an alert fades in while it
// shrinks from 120 % to its size and fades out (kept as state: the box
// itself is drawn as it stands); an action sheet slides up from below the
// screen and back down; the screen behind is dimmed meanwhile by a cover on
// the host. Each transition takes a quarter of a second on the animator.
// While presented, the alert and its cover follow the host's size.
class AlertTransition final : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds Duration{250};
    static constexpr double PresentingScale = 1.2;

    // None is owned: all are the alert's own, or outlive it; the state is
    // the one the metrics read.
    AlertTransition(QWidget& alert, platform::Animator& animator, AlertMetrics& metrics, AlertTransitionState& state,
                    AlertStyle style);
    ~AlertTransition() override;
    Q_DISABLE_COPY_MOVE(AlertTransition)

    AlertPhase phase() const { return mPhase; }
    // The dimming cover on screen, if any.
    DimmingCover* cover() const { return mCover; }

    // Shows the alert over the host, animated; `prepare` readies the alert
    // once the host is known, before anything shows. Ignored unless hidden.
    void present(QWidget& host, const QColor& coverColor, const std::function<void()>& prepare);
    // Dismisses it, animated; the completion runs when it is gone. Ignored
    // unless presented or being presented.
    void dismiss(std::function<void()> completion);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createCoverView(const QRect& frame, const QColor& color);
    void presentAlert(QWidget& host, const QColor& coverColor);
    void presentActionSheet(QWidget& host, const QColor& coverColor);
    void dismissAlert();
    void dismissActionSheet();
    void runTransition(std::function<void(double)> step, std::function<void()> completion);
    void setCoverAlpha(double alpha);
    void finishDismissal();

    QWidget& mAlert;
    platform::Animator& mAnimator;
    AlertMetrics& mMetrics;
    AlertTransitionState& mState;
    AlertStyle mStyle;
    AlertPhase mPhase = AlertPhase::Hidden;
    QPointer<QWidget> mHost;
    // Where the keyboard focus was before the alert came; it goes back there.
    QPointer<QWidget> mFocusBefore;
    // Keeps the keyboard with the alert while it stands: focus that goes
    // elsewhere in its window meanwhile (a screen below it shown anew) comes
    // back, and is where it goes once the alert has left.
    QMetaObject::Connection mFocusGuard;
    void keepFocus(QWidget* now);
    QPointer<DimmingCover> mCover;
    std::uint64_t mAnimation = 0;
    std::function<void()> mDismissCompletion;
    bool mTornDown = false;
};

} // namespace vellumry::screens::alerts
