// Work handed to the main loop from other threads, as the search screen's
// worker hands over its hits. Run under ThreadSanitizer by the tsan preset.
#include "app/platform/fakes/FakeMainLoop.h"
#include "app/platform/qt/QtMainLoop.h"
#include "platform/scripture/SearchWorker.h"
#include "QtTestLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace vellumry::platform {
namespace {

// Must not exceed 1000: the fake loop's test numbers its threads from 0 and 1000 and tells them
// apart by that.
constexpr int kPostsPerThread = 50;

// What ran on the loop, recorded by tasks that run on the loop's thread only.
struct RunLog {
    std::vector<int> ran;
    int offThread = 0;
    // Taken where the log is created, so a RunLog has to be made on the thread that runs the loop.
    std::thread::id loopThread = std::this_thread::get_id();

    // May be called on any thread, since it only packs the number and the log's address. The log's
    // fields are touched when the task runs, which is why they need no lock, and the log must
    // outlive its tasks.
    MainLoop::Task task(int number) {
        return [this, number] {
            offThread += std::this_thread::get_id() == loopThread ? 0 : 1;
            ran.push_back(number);
        };
    }
};

std::vector<int> numbersFrom(int first, int count) {
    std::vector<int> numbers;
    for (int number = first; number < first + count; ++number) {
        numbers.push_back(number);
    }
    return numbers;
}

TEST(MainLoopThreads, qtLoop_runsEveryTaskPostedFromAnotherThreadOnItsOwnThreadInOrder) {
    QtMainLoop loop;
    RunLog log;
    // The worker posts while the loop runs the tasks that arrived before.
    std::thread worker([&loop, &log] {
        for (int number = 0; number < kPostsPerThread; ++number) {
            loop.post(log.task(number));
        }
    });
    const bool allRan = test::runUntil([&log] { return log.ran.size() == kPostsPerThread; });
    // Joined before the assertion, which leaves the test on failure: destroying a thread that is
    // still joinable ends the program.
    worker.join();
    ASSERT_TRUE(allRan) << log.ran.size() << " of " << kPostsPerThread << " ran";
    EXPECT_EQ(log.ran, numbersFrom(0, kPostsPerThread));
    EXPECT_EQ(log.offThread, 0);
}

TEST(MainLoopThreads, qtLoop_taskPostedFromAnotherThreadCanBeCancelledOnTheLoop) {
    QtMainLoop loop;
    RunLog log;
    MainLoop::TaskId dropped = 0;
    std::thread worker([&] {
        loop.post(log.task(1));
        dropped = loop.post(log.task(2));
        loop.post(log.task(3));
    });
    // The join makes the worker's write to dropped visible here. The loop has not run yet either,
    // so task 2 is still waiting and can be cancelled.
    worker.join();
    EXPECT_TRUE(loop.cancel(dropped));
    ASSERT_TRUE(test::runUntil([&log] { return log.ran.size() == 2; }));
    // Shows that the loop goes on working after a cancel, and gives task 2 another chance to
    // appear in the list compared below.
    loop.post(log.task(4));
    ASSERT_TRUE(test::runUntil([&log] { return log.ran.size() == 3; }));
    EXPECT_EQ(log.ran, (std::vector<int>{1, 3, 4}));
}

TEST(MainLoopThreads, fakeLoop_takesPostsFromSeveralThreadsAndRunsThemWhenTimePasses) {
    FakeMainLoop loop;
    RunLog log;
    std::vector<std::thread> workers;
    for (int first : {0, 1000}) {
        workers.emplace_back([&loop, &log, first] {
            for (int number = first; number < first + kPostsPerThread; ++number) {
                loop.post(log.task(number));
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    EXPECT_TRUE(log.ran.empty()) << "nothing runs before the loop does";
    // Runs the waiting tasks on the calling thread, the one that made the log, so offThread stays
    // 0.
    loop.runPending();
    ASSERT_EQ(log.ran.size(), 2U * kPostsPerThread);
    // Each thread's tasks in the order that thread posted them.
    std::vector<int> first;
    std::vector<int> second;
    // How the two threads' posts interleave is up to the scheduler, so only the order within each
    // range is compared.
    for (int number : log.ran) {
        (number < 1000 ? first : second).push_back(number);
    }
    EXPECT_EQ(first, numbersFrom(0, kPostsPerThread));
    EXPECT_EQ(second, numbersFrom(1000, kPostsPerThread));
    EXPECT_EQ(log.offThread, 0);
}

// The search screen's wiring: the worker's notice posts a task that takes
// the hits on the main thread.
std::vector<std::string> searchOnTheLoop(const std::string& text) {
    QtMainLoop loop;
    std::vector<std::string> taken;
    bool ended = false;
    // Declared ahead of its assignment because the notice captures it by reference. The posted
    // task uses it only once runUntil runs the loop, when it is already set.
    std::unique_ptr<SearchWorker> worker;
    worker = std::make_unique<SearchWorker>(VELLUMRY_SAMPLE_ASSETS, "C01", [&] {
        loop.post([&] {
            // The hits are added to those taken before, so the result is the same whether they
            // arrive in one batch or in many.
            for (const AISSearchResultIOS& hit : worker->takeResults()) {
                taken.push_back(hit.getBookName() + " " + hit.getContext());
            }
            ended = !worker->isSearching();
        });
    });
    worker->startSearch(text, true, false);
    EXPECT_TRUE(test::runUntil([&ended] { return ended; }));
    // The notice refers to the loop and the locals above, so the worker goes while they still
    // exist.
    worker.reset();
    return taken;
}

// Runs the same search with no loop and no notice, blocking until the worker is idle and taking
// the hits in one go. This is the list that searchOnTheLoop has to match.
std::vector<std::string> searchAlone(const std::string& text) {
    SearchWorker worker(VELLUMRY_SAMPLE_ASSETS, "C01");
    worker.startSearch(text, true, false);
    worker.waitUntilIdle();
    std::vector<std::string> hits;
    for (const AISSearchResultIOS& hit : worker.takeResults()) {
        hits.push_back(hit.getBookName() + " " + hit.getContext());
    }
    return hits;
}

TEST(MainLoopThreads, searchWorkerOnTheQtLoop_handsEveryHitToTheMainThread) {
    const std::vector<std::string> expected = searchAlone("light");
    // Without this, a search that finds nothing would pass, as two empty lists are equal.
    ASSERT_GT(expected.size(), 50U);
    EXPECT_EQ(searchOnTheLoop("light"), expected);
}

} // namespace
} // namespace vellumry::platform
