#include "app/platform/Animator.h"
#include "QtTestLoop.h"
#include "app/platform/fakes/FakeMainLoop.h"
#include "app/platform/fakes/FakeAnimator.h"
#include "app/platform/qt/QtAnimator.h"

#include <gtest/gtest.h>

#include <vector>

namespace vellumry::platform {
namespace {

using std::chrono::milliseconds;

TEST(EasingTest, everyEasingRunsFromZeroToOneWithinItsBounds) {
    struct Case {
        Easing easing;
        double half;
    };
    const Case cases[] = {{Easing::Linear, 0.5}, {Easing::EaseInOut, 0.5}, {Easing::EaseOut, 0.875}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.easing));
        EXPECT_DOUBLE_EQ(easedProgress(c.easing, 0), 0);
        EXPECT_DOUBLE_EQ(easedProgress(c.easing, 1), 1);
        EXPECT_DOUBLE_EQ(easedProgress(c.easing, 0.5), c.half);
        EXPECT_DOUBLE_EQ(easedProgress(c.easing, -3), 0);
        EXPECT_DOUBLE_EQ(easedProgress(c.easing, 7), 1);
        double previous = 0;
        for (int step = 1; step <= 20; ++step) {
            const double now = easedProgress(c.easing, step / 20.0);
            EXPECT_GE(now, previous);
            previous = now;
        }
    }
}

struct Recorded {
    std::vector<double> steps;
    std::vector<bool> completions;
};

Animator::AnimationId animateInto(Animator& animator, Recorded& recorded, milliseconds duration) {
    return animator.animate(
        duration, Easing::Linear, [&recorded](double progress) { recorded.steps.push_back(progress); },
        [&recorded](bool finished) { recorded.completions.push_back(finished); });
}

TEST(FakeAnimatorTest, runsOnVirtualTimeAndCompletesOnceAtItsEnd) {
    FakeMainLoop loop;
    FakeAnimator animator(loop);
    Recorded recorded;
    animateInto(animator, recorded, milliseconds(250));
    EXPECT_TRUE(recorded.steps.empty()) << "nothing runs inside animate";

    loop.advance(milliseconds(125));
    ASSERT_FALSE(recorded.steps.empty());
    EXPECT_DOUBLE_EQ(recorded.steps.back(), 0.5);
    EXPECT_TRUE(recorded.completions.empty());

    loop.advance(milliseconds(125));
    EXPECT_DOUBLE_EQ(recorded.steps.back(), 1.0);
    EXPECT_EQ(recorded.completions, std::vector<bool>{true});
    EXPECT_EQ(animator.runningCount(), 0U);

    loop.advance(milliseconds(1000));
    EXPECT_EQ(recorded.completions.size(), 1U);
    ASSERT_EQ(animator.requests().size(), 1U);
    EXPECT_EQ(animator.requests().front().duration, milliseconds(250));
}

TEST(FakeAnimatorTest, aStoppedAnimationCompletesUnfinishedAndStepsNoMore) {
    FakeMainLoop loop;
    FakeAnimator animator(loop);
    Recorded recorded;
    const auto id = animateInto(animator, recorded, milliseconds(100));
    loop.advance(milliseconds(40));
    const std::size_t steps = recorded.steps.size();

    EXPECT_TRUE(animator.stop(id));
    EXPECT_EQ(recorded.completions, std::vector<bool>{false});
    EXPECT_FALSE(animator.stop(id));
    loop.advance(milliseconds(200));
    EXPECT_EQ(recorded.steps.size(), steps);
    EXPECT_EQ(recorded.completions.size(), 1U);
}

TEST(FakeAnimatorTest, aZeroDurationEndsOnTheNextTurnOfTheLoop) {
    FakeMainLoop loop;
    FakeAnimator animator(loop);
    Recorded recorded;
    animateInto(animator, recorded, milliseconds(0));
    EXPECT_TRUE(recorded.completions.empty());
    loop.runPending();
    EXPECT_EQ(recorded.steps, std::vector<double>{1.0});
    EXPECT_EQ(recorded.completions, std::vector<bool>{true});
}

TEST(QtAnimatorTest, reachesTheEndAndCompletesOnce) {
    QtAnimator animator;
    Recorded recorded;
    animateInto(animator, recorded, milliseconds(30));
    EXPECT_TRUE(recorded.steps.empty()) << "nothing runs inside animate";
    ASSERT_TRUE(test::runUntil([&recorded] { return !recorded.completions.empty(); }));
    EXPECT_EQ(recorded.completions, std::vector<bool>{true});
    ASSERT_FALSE(recorded.steps.empty());
    EXPECT_DOUBLE_EQ(recorded.steps.back(), 1.0);
}

TEST(QtAnimatorTest, aStoppedAnimationCompletesUnfinished) {
    QtAnimator animator;
    Recorded recorded;
    const auto id = animateInto(animator, recorded, milliseconds(60000));
    EXPECT_TRUE(animator.stop(id));
    EXPECT_FALSE(animator.stop(id));
    EXPECT_EQ(recorded.completions, std::vector<bool>{false});
}

} // namespace
} // namespace vellumry::platform
