#pragma once

#include "app/platform/Animator.h"
#include "app/screens/reading/KenBurnsGeometry.h"
#include "app/screens/reading/MotionImageView.h"

#include <QImage>
#include <QPointer>

#include <memory>
#include <optional>

class ALCImageMotion;
class QWidget;

namespace vellumry::reading {


// The slow pan and zoom of a picture-book illustration inside its area:
// first the start view of the motion, then, when the page asks, a move to
// the end view over the duration, which can be paused and resumed. Each
// new view fades in over a second. Runs on the animator's clock.
class KenBurnsTransition {
public:
    // The container (the page's illustration area) and the animator outlive
    // the transition; the motion is copied.
    KenBurnsTransition(QWidget& containerView, QImage image, const ALCImageMotion& imageMotion, double duration,
                       platform::Animator& animator);
    ~KenBurnsTransition();
    KenBurnsTransition(const KenBurnsTransition&) = delete;
    KenBurnsTransition& operator=(const KenBurnsTransition&) = delete;

    // Shows the start view.
    void showInitialView();
    // While a motion runs, resumes it when paused and `resume` is true, and
    // does nothing else; otherwise builds the start view again and moves to
    // the end view.
    void startTransition(bool resume);
    // Freeze and continue a running motion; nothing outside one.
    void pause();
    void resume();

    bool isOnInitialView() const { return mOnInitialView; }
    bool animationInProgress() const { return mAnimationInProgress; }
    bool paused() const { return mPaused; }
    double fitScale(double width) const;
    double duration() const { return mDuration; }
    const QImage& image() const { return mImage; }

    // The view that carries the image now; none before a view is built.
    MotionImageView* imageView() const { return mImageView; }
    // How far the motion has come, 0 to 1, on its linear clock.
    double motionProgress() const { return mProgress; }

private:
    // Replaces the image view with one for the start rectangle, fading in.
    KenBurnsGeometry buildStartView();
    // Runs the motion from `mProgress` to its end.
    void runMotion();
    void stopAnimations();

    QWidget& mContainerView;
    QImage mImage;
    std::unique_ptr<ALCImageMotion> mImageMotion;
    double mDuration;
    platform::Animator& mAnimator;
    QPointer<MotionImageView> mImageView;
    bool mOnInitialView = false;
    bool mAnimationInProgress = false;
    bool mPaused = false;
    KenBurnsGeometry mGeometry;
    double mProgress = 0.0;
    std::optional<platform::Animator::AnimationId> mMotion;
    std::optional<platform::Animator::AnimationId> mFade;
    // Bumped whenever a running motion is stopped on purpose (pause, a new
    // start), so that its completion does not end the motion.
    unsigned mMotionGeneration = 0;
};

} // namespace vellumry::reading
