/*
 * Runs each animation as a chain of delayed main loop tasks, its state kept in a map under its id.
 * animate() posts the first frame; runFrame() hands the eased progress to the step, then posts the
 * next frame or ends with completion(true). stop() breaks the chain and ends with
 * completion(false), while destruction cancels the waiting frames and calls no completion.
 */
#include "app/platform/fakes/FakeAnimator.h"

#include <algorithm>
#include <utility>

namespace vellumry::platform {

// At least 1 ms, since frames posted with no delay would not carry the animation forward in time.
FakeAnimator::FakeAnimator(MainLoop& loop, std::chrono::milliseconds frameInterval)
    : mLoop(loop), mFrameInterval(std::max(frameInterval, std::chrono::milliseconds(1))) {}

FakeAnimator::~FakeAnimator() {
    for (const auto& [id, running] : mRunning) {
        mLoop.cancel(running.nextFrame);
    }
}

Animator::AnimationId FakeAnimator::animate(std::chrono::milliseconds duration, Easing easing, Step step,
                                            Completion completion) {
    const AnimationId id = ++mLastId;
    mRequests.push_back({duration, easing});
    auto& running = mRunning[id];
    // A negative duration counts as 0, which makes the first frame the last; the recorded request
    // keeps the value as asked.
    running = Running{mLoop.now(), std::max(duration, std::chrono::milliseconds(0)), easing, std::move(step),
                      std::move(completion)};
    scheduleFrame(id, running);
    return id;
}

bool FakeAnimator::stop(AnimationId id) {
    const auto found = mRunning.find(id);
    if (found == mRunning.end()) {
        return false;
    }
    mLoop.cancel(found->second.nextFrame);
    // Taken out before the erase, so that the completion runs when the animation is already gone:
    // a stop() of the same id from there returns false.
    Completion completion = std::move(found->second.completion);
    mRunning.erase(found);
    if (completion) {
        completion(false);
    }
    return true;
}

void FakeAnimator::scheduleFrame(AnimationId id, Running& running) {
    // The next frame, or the end when that comes first.
    const auto elapsed = mLoop.now() - running.start;
    // With frames of 5 ms and a duration of 12 ms the delays are 5, 5 and 2, so the last frame
    // falls on the end.
    const auto delay = std::min(mFrameInterval, std::max(running.duration - elapsed, std::chrono::milliseconds(0)));
    running.nextFrame = mLoop.postDelayed(delay, [this, id]() { runFrame(id); });
}

void FakeAnimator::runFrame(AnimationId id) {
    const auto found = mRunning.find(id);
    if (found == mRunning.end()) {
        return;
    }
    Running& running = found->second;
    const auto elapsed = mLoop.now() - running.start;
    const bool ended = elapsed >= running.duration;
    // Divides only while elapsed is below the duration, so never by 0; a late last frame still
    // gives exactly 1.
    const double linear =
        ended ? 1.0 : static_cast<double>(elapsed.count()) / static_cast<double>(running.duration.count());
    if (running.step) {
        running.step(easedProgress(running.easing, linear));
    }
    // The step may have stopped this very animation.
    const auto still = mRunning.find(id);
    if (still == mRunning.end()) {
        return;
    }
    if (!ended) {
        scheduleFrame(id, still->second);
        return;
    }
    Completion completion = std::move(still->second.completion);
    mRunning.erase(still);
    if (completion) {
        completion(true);
    }
}

} // namespace vellumry::platform
