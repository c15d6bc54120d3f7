#include "app/screens/shell/StartupSequence.h"

#include "app/platform/fakes/FakeMainLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

using namespace std::chrono_literals;
using vellumry::platform::FakeMainLoop;
using vellumry::shell::StartupSequence;

namespace {

// A start-up screen on virtual time whose loading takes `loading` of it.
struct StartupRig {
    StartupRig(std::chrono::milliseconds loading, int splashMs)
        : sequence(loop, {.load =
                              [this, loading] {
                                  ++loads;
                                  loop.advance(loading);
                              },
                          .splashDurationMs = [splashMs] { return splashMs; },
                          .present = [this] { presentedAt.push_back(loop.now()); }}) {}

    FakeMainLoop loop;
    int loads = 0;
    std::vector<std::chrono::milliseconds> presentedAt;
    StartupSequence sequence;
};

struct SplashCase {
    const char* name;
    std::chrono::milliseconds loading;
    int splashMs;
    // When the main screen shows, counted from the first appearance; none
    // when it must show before the appearance returns.
    std::optional<std::chrono::milliseconds> presentedAfter;
};

class SplashWaitTest : public testing::TestWithParam<SplashCase> {};

TEST_P(SplashWaitTest, PresentsOnceTheSplashDurationHasPassedSinceAppearing) {
    const SplashCase& c = GetParam();
    StartupRig rig(c.loading, c.splashMs);

    rig.sequence.viewDidAppear();

    EXPECT_EQ(rig.loads, 1);
    EXPECT_FALSE(rig.sequence.firstTime());
    if (!c.presentedAfter) {
        ASSERT_EQ(rig.presentedAt.size(), 1u);
        EXPECT_EQ(rig.presentedAt[0], c.loading);
        return;
    }
    EXPECT_TRUE(rig.presentedAt.empty());
    rig.loop.advance(*c.presentedAfter - c.loading - 1ms);
    EXPECT_TRUE(rig.presentedAt.empty());
    rig.loop.advance(1ms);
    ASSERT_EQ(rig.presentedAt.size(), 1u);
    EXPECT_EQ(rig.presentedAt[0], *c.presentedAfter);
}

INSTANTIATE_TEST_SUITE_P(Startup, SplashWaitTest,
                         testing::Values(SplashCase{"ZeroDuration", 0ms, 0, std::nullopt},
                                         SplashCase{"ShorterThanLoading", 300ms, 200, std::nullopt},
                                         SplashCase{"EqualToLoading", 300ms, 300, std::nullopt},
                                         // The factory answers 1000 ms when the edition sets none.
                                         SplashCase{"AbsentFeatureDefault", 250ms, 1000, 1000ms},
                                         SplashCase{"LongerThanLoading", 100ms, 2500, 2500ms}),
                         [](const testing::TestParamInfo<SplashCase>& caseInfo) { return caseInfo.param.name; });

TEST(StartupSequenceTest, LaterAppearanceWaitsOneSecondWithoutLoading) {
    StartupRig rig(50ms, 0);
    rig.sequence.viewDidAppear();
    ASSERT_EQ(rig.presentedAt.size(), 1u);

    rig.loop.advance(5000ms);
    rig.sequence.viewDidAppear();
    EXPECT_EQ(rig.loads, 1);
    rig.loop.advance(999ms);
    EXPECT_EQ(rig.presentedAt.size(), 1u);
    rig.loop.advance(1ms);
    ASSERT_EQ(rig.presentedAt.size(), 2u);
    EXPECT_EQ(rig.presentedAt[1], 6050ms);
}

TEST(StartupSequenceTest, PendingPresentationIsDroppedWithTheScreen) {
    FakeMainLoop loop;
    int presented = 0;
    {
        StartupSequence sequence(
            loop, {.load = [] {}, .splashDurationMs = [] { return 500; }, .present = [&presented] { ++presented; }});
        sequence.viewDidAppear();
    }
    loop.advance(1000ms);
    EXPECT_EQ(presented, 0);
}

} // namespace
