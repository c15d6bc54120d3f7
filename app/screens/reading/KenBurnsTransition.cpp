#include "app/screens/reading/KenBurnsTransition.h"

#include "app/screens/reading/MotionImageView.h"
#include "common/config/ALCImageMotion.h"
#include "common/config/ALCImageRect.h"

#include <QWidget>

#include <chrono>

namespace vellumry::reading {

namespace {

constexpr std::chrono::milliseconds kFadeDuration{1000};

// A motion without one of its rectangles stays on the whole image.
ALCImageRect rectOrWhole(const std::optional<ALCImageRect>& rect) {
    return rect.value_or(ALCImageRect(0, 0, 1, 1));
}

} // namespace

KenBurnsTransition::KenBurnsTransition(QWidget& containerView, QImage image, const ALCImageMotion& imageMotion,
                                       double duration, platform::Animator& animator)
    : mContainerView(containerView), mImage(std::move(image)),
      mImageMotion(std::make_unique<ALCImageMotion>(imageMotion)), mDuration(duration), mAnimator(animator) {}

KenBurnsTransition::~KenBurnsTransition() {
    stopAnimations();
}

void KenBurnsTransition::stopAnimations() {
    ++mMotionGeneration;
    if (mMotion) {
        mAnimator.stop(*mMotion);
        mMotion.reset();
    }
    if (mFade) {
        mAnimator.stop(*mFade);
        mFade.reset();
    }
}

double KenBurnsTransition::fitScale(double width) const {
    return mImage.width() > 0 ? width / mImage.width() : 0.0;
}

KenBurnsGeometry KenBurnsTransition::buildStartView() {
    if (mFade) {
        mAnimator.stop(*mFade);
        mFade.reset();
    }
    delete mImageView.data();
    const KenBurnsGeometry geometry =
        kenBurnsGeometry(mContainerView.size(), mImage.size(), rectOrWhole(mImageMotion->getStartRect()),
                         rectOrWhole(mImageMotion->getEndRect()));
    auto* view = new MotionImageView(mImage, geometry.drawnSize, geometry.startPosition, &mContainerView);
    view->setOpacity(0.0);
    view->show();
    mImageView = view;
    mFade = mAnimator.animate(
        kFadeDuration, platform::Easing::Linear,
        [view = QPointer<MotionImageView>(view)](double progress) {
            if (view) {
                view->setOpacity(progress);
            }
        },
        [this](bool) { mFade.reset(); });
    return geometry;
}

void KenBurnsTransition::showInitialView() {
    mGeometry = buildStartView();
    mOnInitialView = true;
}

void KenBurnsTransition::startTransition(bool resume) {
    if (mAnimationInProgress) {
        if (resume) {
            this->resume();
        }
        return;
    }
    mOnInitialView = false;
    mGeometry = buildStartView();
    mAnimationInProgress = true;
    mPaused = false;
    mProgress = 0.0;
    mImageView->setMotion(1.0, QPointF());
    runMotion();
}

void KenBurnsTransition::runMotion() {
    const double start = mProgress;
    const auto remaining = std::chrono::milliseconds(static_cast<long long>(mDuration * (1.0 - start) * 1000.0));
    const unsigned generation = ++mMotionGeneration;
    mMotion = mAnimator.animate(
        remaining, platform::Easing::Linear,
        [this, start](double linear) {
            mProgress = start + (1.0 - start) * linear;
            // The motion eases in and out over its whole length, also across a pause.
            const double eased = platform::easedProgress(platform::Easing::EaseInOut, mProgress);
            if (mImageView) {
                // As the platform moves a view's transform: its scale and its
                // translation (scale times the translation in scaled
                // coordinates) each change evenly with the eased progress.
                const double scale = 1.0 + (mGeometry.scale - 1.0) * eased;
                mImageView->setMotion(scale, eased * mGeometry.scale * mGeometry.translation / scale);
            }
        },
        [this, generation](bool /*finished*/) {
            if (generation != mMotionGeneration) {
                return; // stopped on purpose: a pause
            }
            mMotion.reset();
            mAnimationInProgress = false;
        });
}

void KenBurnsTransition::pause() {
    if (!mAnimationInProgress || mPaused) {
        mPaused = mAnimationInProgress;
        return;
    }
    mPaused = true;
    ++mMotionGeneration;
    if (mMotion) {
        mAnimator.stop(*mMotion);
        mMotion.reset();
    }
}

void KenBurnsTransition::resume() {
    if (!mAnimationInProgress || !mPaused) {
        return;
    }
    mPaused = false;
    runMotion();
}

} // namespace vellumry::reading
