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
    StartupRig(std::chrono::milliseconds loading, int splashMs, int minimumMs = 0)
        : sequence(loop, {.load =
                              [this, loading] {
                                  ++loads;
                                  loop.advance(loading);
                              },
                          .splashDurationMs = [splashMs] { return splashMs; },
                          .minimumSplashMs = [minimumMs] { return minimumMs; },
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

struct FirstPageCase {
    const char* name;
    std::chrono::milliseconds loading;
    int splashMs;
    // What the edition asks for: its duration with a splash screen, else 0.
    int minimumMs;
    // When the main screen's first page is ready, from the first appearance
    // (during the loading when shorter than it).
    std::chrono::milliseconds pageReady;
    std::chrono::milliseconds presentedAt;
};

class FirstPageWaitTest : public testing::TestWithParam<FirstPageCase> {};

// The splash duration is the longest wait: the first page ends it early,
// though not before the duration that an edition with a splash screen asks for.
TEST_P(FirstPageWaitTest, PresentsOnceTheFirstPageIsReadyAndTheEditionsMinimumHasPassed) {
    const FirstPageCase& c = GetParam();
    StartupRig rig(c.loading, c.splashMs, c.minimumMs);
    rig.loop.postDelayed(c.pageReady, [&rig] { rig.sequence.firstPageReady(); });

    rig.sequence.viewDidAppear();
    rig.loop.advance(10'000ms);

    ASSERT_EQ(rig.presentedAt.size(), 1u);
    EXPECT_EQ(rig.presentedAt[0], c.presentedAt);
}

INSTANTIATE_TEST_SUITE_P(
    Startup, FirstPageWaitTest,
    testing::Values(FirstPageCase{"PageBeforeTheDefaultDuration", 100ms, 1000, 0, 400ms, 400ms},
                    FirstPageCase{"PageDuringTheLoading", 300ms, 1000, 0, 200ms, 300ms},
                    FirstPageCase{"PageAfterTheDuration", 100ms, 1000, 0, 1500ms, 1000ms},
                    FirstPageCase{"PageBeforeTheSplashScreensDuration", 100ms, 2500, 2500, 400ms, 2500ms},
                    FirstPageCase{"PageAfterTheSplashScreensDuration", 100ms, 800, 800, 900ms, 800ms},
                    FirstPageCase{"LoadingLongerThanTheSplashScreensDuration", 600ms, 500, 500, 50ms, 600ms}),
    [](const testing::TestParamInfo<FirstPageCase>& caseInfo) { return caseInfo.param.name; });

TEST(StartupSequenceTest, FirstPageReadyLaterChangesNoLaterAppearance) {
    StartupRig rig(50ms, 0);
    rig.sequence.viewDidAppear();
    ASSERT_EQ(rig.presentedAt.size(), 1u);

    // The main screen went away and the start-up screen shows again: its
    // wait is one second whatever the page of the first main screen does.
    rig.sequence.viewDidAppear();
    rig.sequence.firstPageReady();
    rig.loop.advance(999ms);
    EXPECT_EQ(rig.presentedAt.size(), 1u);
    rig.loop.advance(1ms);
    EXPECT_EQ(rig.presentedAt.size(), 2u);
}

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
        StartupSequence sequence(loop, {.load = [] {},
                                        .splashDurationMs = [] { return 500; },
                                        .minimumSplashMs = [] { return 0; },
                                        .present = [&presented] { ++presented; }});
        sequence.viewDidAppear();
    }
    loop.advance(1000ms);
    EXPECT_EQ(presented, 0);
}

} // namespace
