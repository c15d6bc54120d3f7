#pragma once

#include "app/platform/MainLoop.h"

#include <map>
#include <mutex>
#include <utility>

namespace vellumry::platform {

// A main loop on virtual time for tests: nothing runs until the test lets
// time pass, and then the due tasks run in order of due time and posting.
// Like the real loop, it takes posts from any thread; the test's thread is
// the loop's thread.
class FakeMainLoop final : public MainLoop {
public:
    TaskId post(Task task) override;
    TaskId postDelayed(std::chrono::milliseconds delay, Task task) override;
    bool cancel(TaskId id) override;
    std::chrono::milliseconds now() const override;

    // Moves the clock forward by the duration, running every task that falls
    // due on the way (also those that running tasks post) at its due time.
    void advance(std::chrono::milliseconds duration);
    // Runs the tasks due now, without moving the clock.
    void runPending() { advance(std::chrono::milliseconds(0)); }
    std::size_t pendingCount() const;

private:
    // Ordered by due time, then by id, which grows with each post.
    using Key = std::pair<std::chrono::milliseconds, TaskId>;

    // Tasks run outside the lock, so that they may post.
    mutable std::mutex mMutex;
    std::chrono::milliseconds mNow{0};
    TaskId mLastId = 0;
    std::map<Key, Task> mTasks;
};

} // namespace vellumry::platform
