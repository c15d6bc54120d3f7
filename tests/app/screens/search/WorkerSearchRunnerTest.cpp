#include "app/platform/fakes/FakeMainLoop.h"
#include "app/screens/search/WorkerSearchRunner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace vellumry::search {
namespace {

// Runs the loop until the condition holds or a generous while has passed.
template <typename Condition>
bool runUntil(platform::FakeMainLoop& loop, Condition done) {
    for (int round = 0; round < 3000 && !done(); ++round) {
        loop.runPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

struct Received {
    std::vector<std::string> hits;
    int ended = 0;
    bool onLoopOnly = true;
};

SearchRunner::Handlers handlersFor(Received& received) {
    const std::thread::id loopThread = std::this_thread::get_id();
    return {[&received, loopThread](const AISSearchResultIOS& hit) {
                received.onLoopOnly = received.onLoopOnly && std::this_thread::get_id() == loopThread;
                received.hits.push_back(hit.getContext());
            },
            [&received] { ++received.ended; }};
}

TEST(WorkerSearchRunner, handsEveryHitThenTheEndToTheLoop) {
    platform::FakeMainLoop loop;
    WorkerSearchRunner runner(loop, VELLUMRY_SAMPLE_ASSETS);
    Received received;
    runner.start({"light", true, true, "C01"}, handlersFor(received));
    ASSERT_TRUE(runUntil(loop, [&] { return received.ended > 0; }));
    EXPECT_GT(received.hits.size(), 10U);
    EXPECT_TRUE(received.onLoopOnly);
    EXPECT_NE(received.hits.front().find("<b><u>"), std::string::npos);

    // A second search over the same runner: its own hits only, and one end.
    Received again;
    runner.start({"zzzqqq", true, true, "C01"}, handlersFor(again));
    ASSERT_TRUE(runUntil(loop, [&] { return again.ended > 0; }));
    EXPECT_TRUE(again.hits.empty());
    EXPECT_EQ(again.ended, 1);
}

TEST(WorkerSearchRunner, aPausedSearchStillEndsAndAStoppedOneHandsOverNothing) {
    platform::FakeMainLoop loop;
    WorkerSearchRunner runner(loop, VELLUMRY_SAMPLE_ASSETS);
    Received paused;
    runner.start({"the", true, true, "C01"}, handlersFor(paused));
    runner.pause();
    ASSERT_TRUE(runUntil(loop, [&] { return paused.ended > 0; }));
    EXPECT_EQ(paused.ended, 1);

    Received stopped;
    runner.start({"the", true, true, "C01"}, handlersFor(stopped));
    runner.stop();
    // A search that follows runs as usual, and the stopped one delivers nothing.
    Received next;
    runner.start({"light", true, true, "C01"}, handlersFor(next));
    ASSERT_TRUE(runUntil(loop, [&] { return next.ended > 0; }));
    EXPECT_TRUE(stopped.hits.empty());
    EXPECT_EQ(stopped.ended, 0);
    EXPECT_FALSE(next.hits.empty());
}

} // namespace
} // namespace vellumry::search
