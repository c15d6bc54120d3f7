/*
 * Times when the main screen is presented, with at most one presentation waiting on the loop.
 * `viewDidAppear` sets the time and `firstPageReady` may bring it forward; both go through
 * `presentAt`, which replaces whatever was waiting.
 */
#include "app/screens/shell/StartupSequence.h"

#include "app/platform/MainLoop.h"

#include <algorithm>
#include <utility>

namespace vellumry::shell {

namespace {
// The wait of every appearance after the first.
constexpr std::chrono::milliseconds kLaterAppearanceWait{1000};
} // namespace

StartupSequence::StartupSequence(platform::MainLoop& loop, Steps steps) : mLoop(loop), mSteps(std::move(steps)) {}

StartupSequence::~StartupSequence() {
    if (mPendingPresentation != 0) {
        mLoop.cancel(mPendingPresentation);
    }
}

void StartupSequence::viewDidAppear() {
    // Taken before `load`, so that the time spent loading counts towards the waits.
    const std::chrono::milliseconds appeared = mLoop.now();
    if (!mFirstTime) {
        mFirstPresentationWaiting = false;
        presentAt(appeared + kLaterAppearanceWait);
        return;
    }
    mFirstTime = false;
    mSteps.load();
    const std::chrono::milliseconds latest = appeared + std::chrono::milliseconds(mSteps.splashDurationMs());
    // With an appearance at 100, a splash of 3000 and a minimum of 500, `latest` is 3100 and this
    // is 600. A minimum of 5000 is held to 3100, and a negative one counts as 0.
    mEarliestFirstPresentation =
        std::min(latest, appeared + std::chrono::milliseconds(std::max(mSteps.minimumSplashMs(), 0)));
    mFirstPresentationWaiting = true;
    // The page may have become ready during `load`.
    presentAt(mFirstPageReady ? mEarliestFirstPresentation : latest);
}

void StartupSequence::firstPageReady() {
    if (mFirstPageReady) {
        return;
    }
    mFirstPageReady = true;
    if (mFirstPresentationWaiting) {
        presentAt(mEarliestFirstPresentation);
    }
}

void StartupSequence::presentAt(std::chrono::milliseconds time) {
    if (mPendingPresentation != 0) {
        mLoop.cancel(mPendingPresentation);
        mPendingPresentation = 0;
    }
    const auto present = [this] {
        // Cleared before the step runs, so that nothing tries to cancel a call that has already
        // come.
        mPendingPresentation = 0;
        mFirstPresentationWaiting = false;
        mSteps.present();
    };
    const std::chrono::milliseconds now = mLoop.now();
    if (time <= now) {
        present();
        return;
    }
    mPendingPresentation = mLoop.postDelayed(time - now, present);
}

} // namespace vellumry::shell
