#include "app/screens/shell/StartupSequence.h"

#include "app/platform/MainLoop.h"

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
    const std::chrono::milliseconds appeared = mLoop.now();
    std::chrono::milliseconds wait = kLaterAppearanceWait;
    if (mFirstTime) {
        mFirstTime = false;
        mSteps.load();
        wait = std::chrono::milliseconds(mSteps.splashDurationMs());
    }
    const std::chrono::milliseconds elapsed = mLoop.now() - appeared;
    if (wait <= elapsed) {
        mSteps.present();
        return;
    }
    if (mPendingPresentation != 0) {
        mLoop.cancel(mPendingPresentation);
    }
    mPendingPresentation = mLoop.postDelayed(wait - elapsed, [this] {
        mPendingPresentation = 0;
        mSteps.present();
    });
}

} // namespace vellumry::shell
