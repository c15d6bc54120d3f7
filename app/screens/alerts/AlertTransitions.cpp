// How the alert comes and goes: an alert fades in while it shrinks from
// 120 % to its size and fades out (kept as state: the box itself is drawn as
// it stands); an action sheet slides up from below the screen and back down;
// the screen behind is dimmed meanwhile. Each transition takes a quarter of
// a second on the animator.
#include "app/screens/alerts/AlertController.h"

#include "app/platform/Animator.h"
#include "app/screens/alerts/AlertContentView.h"
#include "app/screens/alerts/AlertViews.h"
#include "app/screens/alerts/DimmingCover.h"
#include "app/screens/common/FocusHandOver.h"

#include <QLineEdit>

namespace vellumry::screens::alerts {

namespace {

double between(double from, double to, double progress) {
    return from + (to - from) * progress;
}

} // namespace

void AlertController::present(QWidget& host) {
    if (mPhase != Phase::Hidden) {
        return;
    }
    mHost = &host;
    mFocusBefore = focusInside(*host.window());
    host.installEventFilter(this);
    prepareToAppear();
    mTransition.presentedAnimation = true;
    mPhase = Phase::Presenting;
    if (mPreferredStyle == Style::Alert) {
        presentAlert(host);
    } else {
        presentActionSheet(host);
    }
    if (!mTextFields.empty()) {
        mTextFields.front()->setFocus();
    } else {
        setFocus();
    }
}

void AlertController::dismiss(std::function<void()> completion) {
    if (mPhase == Phase::Presenting) {
        // Cut short: the alert stands in its place and leaves from there.
        mAnimator.stop(mAnimation);
    }
    if (mPhase != Phase::Presented) {
        return;
    }
    mDismissCompletion = std::move(completion);
    mTransition.presentedAnimation = false;
    mPhase = Phase::Dismissing;
    if (mPreferredStyle == Style::Alert) {
        dismissAlert();
    } else {
        dismissActionSheet();
    }
}

QWidget* AlertController::createCoverView(const QRect& frame) {
    auto* cover = new DimmingCover(mCoverColor, mHost);
    cover->setGeometry(frame);
    mCover = cover;
    setCoverAlpha(0);
    cover->show();
    cover->raise();
    return cover;
}

void AlertController::presentAlert(QWidget& host) {
    const QRect bounds(QPoint(0, 0), host.size());
    createCoverView(bounds);
    // Above the cover, fading with it, rather than inside it: the cover
    // then never takes the controller with it.
    setParent(&host);
    setGeometry(bounds);
    raise();
    setScale(PresentingScale);
    show();
    mTransition.hasTransitionCover = true;
    layoutPass();
    runTransition(
        [this](double progress) {
            setScale(between(PresentingScale, 1, progress));
            setCoverAlpha(progress);
        },
        {});
}

void AlertController::presentActionSheet(QWidget& host) {
    const QRect bounds(QPoint(0, 0), host.size());
    createCoverView(bounds);
    setParent(&host);
    setGeometry(bounds);
    setScale(1);
    show();
    raise();
    // The sheet starts one screen height below its place and slides up.
    const double slide = height();
    mConstraints.backgroundViewTopSpace = 0;
    mConstraints.backgroundViewBottomSpace = 0;
    mTransition.slideOffset = slide;
    mTransition.hasTransitionCover = true;
    layoutPass();
    runTransition(
        [this, slide](double progress) {
            mTransition.slideOffset = between(slide, 0, progress);
            layoutPass();
            setCoverAlpha(progress);
        },
        {});
}

void AlertController::dismissAlert() {
    mTransition.hasTransitionCover = false;
    const double startAlpha = mTransition.coverAlpha;
    runTransition([this, startAlpha](double progress) { setCoverAlpha(between(startAlpha, 0, progress)); },
                  [this]() { finishDismissal(); });
}

void AlertController::dismissActionSheet() {
    setParent(mHost);
    show();
    raise();
    // The sheet takes its place below the screen at once; what is drawn
    // slides there from where it stands.
    const double slide = mHost ? mHost->height() : height();
    mConstraints.backgroundViewBottomSpace = -slide;
    mConstraints.backgroundViewTopSpace = slide;
    mTransition.slideOffset = -slide;
    layoutPass();
    mTransition.hasTransitionCover = false;
    const double startAlpha = mTransition.coverAlpha;
    runTransition(
        [this, slide, startAlpha](double progress) {
            mTransition.slideOffset = between(-slide, 0, progress);
            applyGeometry();
            setCoverAlpha(between(startAlpha, 0, progress));
        },
        [this]() { finishDismissal(); });
}

void AlertController::runTransition(std::function<void(double)> step, std::function<void()> completion) {
    QPointer<AlertController> self(this);
    mAnimation = mAnimator.animate(TransitionDuration, platform::Easing::EaseOut, std::move(step),
                                   [self, completion = std::move(completion)](bool) {
                                       // Every transition counts as complete, cut short or not.
                                       if (!self || self->mTornDown) {
                                           return;
                                       }
                                       self->mAnimation = 0;
                                       if (self->mPhase == Phase::Presenting) {
                                           self->mPhase = Phase::Presented;
                                       }
                                       if (completion) {
                                           completion();
                                       }
                                   });
}

void AlertController::setCoverAlpha(double alpha) {
    mTransition.coverAlpha = alpha;
    if (mCover) {
        mCover->setOpacity(alpha);
    }
}

void AlertController::setScale(double scale) {
    mTransition.scale = scale;
}

void AlertController::finishDismissal() {
    // Taken before the alert hides, so that Qt does not pass it on as a Tab
    // press (a page would scroll to its first link).
    const bool heldFocus = takeFocusFrom(*this) != nullptr;
    hide();
    setParent(mHost);
    hide();
    if (mHost) {
        mHost->removeEventFilter(this);
    }
    delete mCover;
    mTransition.coverAlpha = 0;
    mTransition.slideOffset = 0;
    mPhase = Phase::Hidden;
    giveFocusBack(mFocusBefore, heldFocus ? mHost.data() : nullptr);
    if (auto completion = std::move(mDismissCompletion)) {
        mDismissCompletion = nullptr;
        completion();
    }
}

} // namespace vellumry::screens::alerts
