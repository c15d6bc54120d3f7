#pragma once

#include "app/platform/Animator.h"
#include "app/platform/MainLoop.h"

#include <map>
#include <vector>

namespace vellumry::platform {

// Animations on the main loop's clock: each running animation takes a step
// every frame interval, so on the fake main loop's virtual time a test lets
// an animation run by advancing the clock, and sees it halfway after half
// its duration. Records what was asked, for tests to check durations.
class FakeAnimator final : public Animator {
public:
    struct Request {
        std::chrono::milliseconds duration;
        Easing easing;
    };

    explicit FakeAnimator(MainLoop& loop, std::chrono::milliseconds frameInterval = std::chrono::milliseconds(5));
    ~FakeAnimator() override;
    FakeAnimator(const FakeAnimator&) = delete;
    FakeAnimator& operator=(const FakeAnimator&) = delete;

    AnimationId animate(std::chrono::milliseconds duration, Easing easing, Step step, Completion completion) override;
    bool stop(AnimationId id) override;

    std::size_t runningCount() const { return mRunning.size(); }
    const std::vector<Request>& requests() const { return mRequests; }

private:
    struct Running {
        std::chrono::milliseconds start;
        std::chrono::milliseconds duration;
        Easing easing;
        Step step;
        Completion completion;
        MainLoop::TaskId nextFrame = 0;
    };

    void scheduleFrame(AnimationId id, Running& running);
    void runFrame(AnimationId id);

    MainLoop& mLoop;
    std::chrono::milliseconds mFrameInterval;
    AnimationId mLastId = 0;
    std::map<AnimationId, Running> mRunning;
    std::vector<Request> mRequests;
};

} // namespace vellumry::platform
