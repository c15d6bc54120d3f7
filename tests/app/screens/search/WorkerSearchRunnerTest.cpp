#include "app/platform/fakes/FakeMainLoop.h"
#include "app/screens/search/WorkerSearchRunner.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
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
    // "id: why" of each book the search could not read.
    std::vector<std::string> notSearched;
    int ended = 0;
    bool onLoopOnly = true;
};

SearchRunner::Handlers handlersFor(Received& received) {
    const std::thread::id loopThread = std::this_thread::get_id();
    return {[&received, loopThread](const AISSearchResultIOS& hit) {
                received.onLoopOnly = received.onLoopOnly && std::this_thread::get_id() == loopThread;
                received.hits.push_back(hit.getContext());
            },
            [&received] { ++received.ended; },
            [&received](const std::string& bookId, const Result& why) {
                received.notSearched.push_back(bookId + ": " + why.describe());
            }};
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

TEST(WorkerSearchRunner, tellsOfABookItCouldNotReadAndSearchesItOnceItsFileIsBack) {
    test::TemporaryFolder edition;
    std::filesystem::copy(VELLUMRY_SAMPLE_ASSETS, edition.path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path john = edition.path() / "JHN.usfm";
    std::filesystem::rename(john, edition.path() / "JHN.usfm.away");
    platform::FakeMainLoop loop;
    WorkerSearchRunner runner(loop, edition.path());

    // Nicodemus is in John alone.
    Received missing;
    runner.start({"Nicodemus", true, true, "C01"}, handlersFor(missing));
    ASSERT_TRUE(runUntil(loop, [&] { return missing.ended > 0; }));
    EXPECT_TRUE(missing.hits.empty());
    EXPECT_EQ(missing.notSearched, std::vector<std::string>{"JHN: JHN.usfm: the file is missing or cannot be read"});

    std::filesystem::rename(edition.path() / "JHN.usfm.away", john);
    Received back;
    runner.start({"Nicodemus", true, true, "C01"}, handlersFor(back));
    ASSERT_TRUE(runUntil(loop, [&] { return back.ended > 0; }));
    EXPECT_FALSE(back.hits.empty());
    EXPECT_TRUE(back.notSearched.empty());
    EXPECT_TRUE(back.onLoopOnly);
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
