/*
 * Checks the same promises of the main loop against the Qt loop and against a fake whose time is
 * moved by hand. Each typed test posts through the loop of its driver, then lets the driver pass
 * time until a condition holds. Tasks append to one string, so its final text shows both which
 * tasks ran and in what order. The last test uses the fake alone, since it compares exact times.
 */
#include "LoopDrivers.h"

#include <gtest/gtest.h>

#include <string>

namespace vellumry::platform {
namespace {

using namespace std::chrono_literals;

template <typename Driver>
class MainLoopTest : public testing::Test {
protected:
    Driver driver;
    // Refers into the driver, so it stays declared after it: members are initialised in
    // declaration order.
    MainLoop& loop = driver.loop;
    std::string ran;
};

using Drivers = testing::Types<test::QtLoopDriver, test::FakeLoopDriver>;
TYPED_TEST_SUITE(MainLoopTest, Drivers);

TYPED_TEST(MainLoopTest, postedTasksRunLaterInPostingOrder) {
    this->loop.post([this] { this->ran += "a"; });
    this->loop.post([this] {
        this->ran += "b";
        // Posted from a task: runs after the tasks already waiting.
        this->loop.post([this] { this->ran += "d"; });
    });
    this->loop.post([this] { this->ran += "c"; });
    EXPECT_EQ(this->ran, "");
    // Waits for the length, not the text, so a wrong order fails in the comparison below with the
    // actual text shown.
    ASSERT_TRUE(this->driver.runUntilTrue([this] { return this->ran.size() == 4; }));
    EXPECT_EQ(this->ran, "abcd");
}

TYPED_TEST(MainLoopTest, delayedTasksRunByDueTimeAfterTheirDelay) {
    const auto start = this->loop.now();
    std::chrono::milliseconds lateRanAt{};
    this->loop.postDelayed(120ms, [this, &lateRanAt] {
        this->ran += "late";
        lateRanAt = this->loop.now();
    });
    this->loop.postDelayed(40ms, [this] { this->ran += "early,"; });
    this->loop.post([this] { this->ran += "now,"; });
    ASSERT_TRUE(this->driver.runUntilTrue([this] { return this->ran.ends_with("late"); }));
    EXPECT_EQ(this->ran, "now,early,late");
    // Only a lower bound, as a real loop may run a task late but must not run it early.
    EXPECT_GE(lateRanAt - start, 120ms);
}

TYPED_TEST(MainLoopTest, cancelledTaskNeverRuns) {
    const MainLoop::TaskId dropped = this->loop.postDelayed(30ms, [this] { this->ran += "dropped"; });
    const MainLoop::TaskId kept = this->loop.postDelayed(60ms, [this] { this->ran += "kept"; });
    EXPECT_TRUE(this->loop.cancel(dropped));
    EXPECT_FALSE(this->loop.cancel(dropped));
    ASSERT_TRUE(this->driver.runUntilTrue([this] { return !this->ran.empty(); }));
    // The dropped task was due before the kept one; the extra time lets it show up if the cancel
    // did not hold.
    this->driver.runFor(50ms);
    EXPECT_EQ(this->ran, "kept");
    EXPECT_FALSE(this->loop.cancel(kept)) << "a task that ran cannot be cancelled";
    EXPECT_FALSE(this->loop.cancel(12345));
}

TYPED_TEST(MainLoopTest, clockNeverGoesBack) {
    auto previous = this->loop.now();
    for (int step = 0; step < 5; ++step) {
        this->driver.runFor(5ms);
        const auto current = this->loop.now();
        EXPECT_GE(current, previous);
        previous = current;
    }
}

TEST(FakeMainLoopTest, advanceRunsTasksAtTheirDueTime) {
    FakeMainLoop loop;
    std::vector<long> times;
    loop.postDelayed(200ms, [&] { times.push_back(static_cast<long>(loop.now().count())); });
    loop.postDelayed(50ms, [&] {
        times.push_back(static_cast<long>(loop.now().count()));
        loop.postDelayed(50ms, [&] { times.push_back(static_cast<long>(loop.now().count())); });
    });
    // The task at 50 posts another for 50 + 50 = 100, which still falls within this advance and
    // runs too. The one due at 200 stays pending, and the clock stops at 150.
    loop.advance(150ms);
    EXPECT_EQ(times, (std::vector<long>{50, 100}));
    EXPECT_EQ(loop.now(), 150ms);
    EXPECT_EQ(loop.pendingCount(), 1U);
    loop.advance(50ms);
    EXPECT_EQ(times, (std::vector<long>{50, 100, 200}));
}

} // namespace
} // namespace vellumry::platform
