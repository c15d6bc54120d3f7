#include "app/screens/alerts/AlertTransition.h"

#include "app/platform/Animator.h"
#include "app/screens/alerts/AlertMetrics.h"
#include "app/screens/alerts/DimmingCover.h"
#include "app/screens/common/FocusHandOver.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace vellumry::screens::alerts {

namespace {

double between(double from, double to, double progress) {
    return from + (to - from) * progress;
}

} // namespace

AlertTransition::AlertTransition(QWidget& alert, platform::Animator& animator, AlertMetrics& metrics,
                                 AlertTransitionState& state, AlertStyle style)
    : mAlert(alert), mAnimator(animator), mMetrics(metrics), mState(state), mStyle(style) {}

AlertTransition::~AlertTransition() {
    mTornDown = true;
    mAnimator.stop(mAnimation);
    if (mHost) {
        mHost->removeEventFilter(this);
    }
    // The cover is the host's child; the host may be deleting its children
    // right now, so it goes on the next turn of the loop.
    if (mCover) {
        mCover->deleteLater();
    }
}

void AlertTransition::present(QWidget& host, const QColor& coverColor, const std::function<void()>& prepare) {
    if (mPhase != AlertPhase::Hidden) {
        return;
    }
    mHost = &host;
    mFocusBefore = focusInside(*host.window());
    host.installEventFilter(this);
    disconnect(mFocusGuard);
    mFocusGuard = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { keepFocus(now); });
    prepare();
    mState.presentedAnimation = true;
    mPhase = AlertPhase::Presenting;
    if (mStyle == AlertStyle::Alert) {
        presentAlert(host, coverColor);
    } else {
        presentActionSheet(host, coverColor);
    }
}

void AlertTransition::dismiss(std::function<void()> completion) {
    if (mPhase == AlertPhase::Presenting) {
        // Cut short: the alert stands in its place and leaves from there.
        mAnimator.stop(mAnimation);
    }
    if (mPhase != AlertPhase::Presented) {
        return;
    }
    mDismissCompletion = std::move(completion);
    mState.presentedAnimation = false;
    mPhase = AlertPhase::Dismissing;
    if (mStyle == AlertStyle::Alert) {
        dismissAlert();
    } else {
        dismissActionSheet();
    }
}

bool AlertTransition::eventFilter(QObject* watched, QEvent* event) {
    // The cover and the alert follow the host's size.
    if (watched == mHost && event->type() == QEvent::Resize) {
        const QRect bounds(QPoint(0, 0), mHost->size());
        if (mCover) {
            mCover->setGeometry(bounds);
        }
        mAlert.setGeometry(bounds);
    }
    return QObject::eventFilter(watched, event);
}

void AlertTransition::createCoverView(const QRect& frame, const QColor& color) {
    auto* cover = new DimmingCover(color, mHost);
    cover->setGeometry(frame);
    mCover = cover;
    setCoverAlpha(0);
    cover->show();
    cover->raise();
}

void AlertTransition::presentAlert(QWidget& host, const QColor& coverColor) {
    const QRect bounds(QPoint(0, 0), host.size());
    createCoverView(bounds, coverColor);
    // Above the cover, fading with it, rather than inside it: the cover
    // then never takes the alert with it.
    mAlert.setParent(&host);
    mAlert.setGeometry(bounds);
    mAlert.raise();
    mState.scale = PresentingScale;
    mAlert.show();
    mState.hasTransitionCover = true;
    mMetrics.layoutPass();
    runTransition(
        [this](double progress) {
            mState.scale = between(PresentingScale, 1, progress);
            setCoverAlpha(progress);
        },
        {});
}

void AlertTransition::presentActionSheet(QWidget& host, const QColor& coverColor) {
    const QRect bounds(QPoint(0, 0), host.size());
    createCoverView(bounds, coverColor);
    mAlert.setParent(&host);
    mAlert.setGeometry(bounds);
    mState.scale = 1;
    mAlert.show();
    mAlert.raise();
    // The sheet starts one screen height below its place and slides up.
    const double slide = mAlert.height();
    AlertConstraints& constraints = mMetrics.constraints();
    constraints.backgroundViewTopSpace = 0;
    constraints.backgroundViewBottomSpace = 0;
    mState.slideOffset = slide;
    mState.hasTransitionCover = true;
    mMetrics.layoutPass();
    runTransition(
        [this, slide](double progress) {
            mState.slideOffset = between(slide, 0, progress);
            mMetrics.layoutPass();
            setCoverAlpha(progress);
        },
        {});
}

void AlertTransition::dismissAlert() {
    mState.hasTransitionCover = false;
    const double startAlpha = mState.coverAlpha;
    runTransition([this, startAlpha](double progress) { setCoverAlpha(between(startAlpha, 0, progress)); },
                  [this]() { finishDismissal(); });
}

void AlertTransition::dismissActionSheet() {
    mAlert.setParent(mHost);
    mAlert.show();
    mAlert.raise();
    // The sheet takes its place below the screen at once; what is drawn
    // slides there from where it stands.
    const double slide = mHost ? mHost->height() : mAlert.height();
    AlertConstraints& constraints = mMetrics.constraints();
    constraints.backgroundViewBottomSpace = -slide;
    constraints.backgroundViewTopSpace = slide;
    mState.slideOffset = -slide;
    mMetrics.layoutPass();
    mState.hasTransitionCover = false;
    const double startAlpha = mState.coverAlpha;
    runTransition(
        [this, slide, startAlpha](double progress) {
            mState.slideOffset = between(-slide, 0, progress);
            mMetrics.applyGeometry();
            setCoverAlpha(between(startAlpha, 0, progress));
        },
        [this]() { finishDismissal(); });
}

void AlertTransition::runTransition(std::function<void(double)> step, std::function<void()> completion) {
    QPointer<AlertTransition> self(this);
    mAnimation = mAnimator.animate(Duration, platform::Easing::EaseOut, std::move(step),
                                   [self, completion = std::move(completion)](bool) {
                                       // Every transition counts as complete, cut short or not.
                                       if (!self || self->mTornDown) {
                                           return;
                                       }
                                       self->mAnimation = 0;
                                       if (self->mPhase == AlertPhase::Presenting) {
                                           self->mPhase = AlertPhase::Presented;
                                       }
                                       if (completion) {
                                           completion();
                                       }
                                   });
}

void AlertTransition::setCoverAlpha(double alpha) {
    mState.coverAlpha = alpha;
    if (mCover) {
        mCover->setOpacity(alpha);
    }
}

void AlertTransition::keepFocus(QWidget* now) {
    if (now == nullptr || mPhase == AlertPhase::Hidden || now == &mAlert || mAlert.isAncestorOf(now) ||
        now->window() != mAlert.window()) {
        return;
    }
    // Where the window would have the keys once the alert is gone.
    mFocusBefore = now;
    QMetaObject::invokeMethod(
        &mAlert,
        [this] {
            if (mPhase != AlertPhase::Hidden && mAlert.isVisible() && focusInside(mAlert) == nullptr) {
                focusTargetIn(mAlert).setFocus(Qt::OtherFocusReason);
            }
        },
        Qt::QueuedConnection);
}

void AlertTransition::finishDismissal() {
    disconnect(mFocusGuard);
    // Taken before the alert hides, so that Qt does not pass it on as a Tab
    // press (a page would scroll to its first link).
    const bool heldFocus = takeFocusFrom(mAlert) != nullptr;
    mAlert.hide();
    mAlert.setParent(mHost);
    mAlert.hide();
    if (mHost) {
        mHost->removeEventFilter(this);
    }
    delete mCover;
    mState.coverAlpha = 0;
    mState.slideOffset = 0;
    mPhase = AlertPhase::Hidden;
    giveFocusBack(mFocusBefore, heldFocus ? mHost.data() : nullptr);
    if (auto completion = std::move(mDismissCompletion)) {
        mDismissCompletion = nullptr;
        completion();
    }
}

} // namespace vellumry::screens::alerts
