#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace vellumry::platform {

// The main thread's event loop: every screen, page script, audio and
// download callback runs on it, one at a time. Work handed to it runs later,
// never inside the call that posts it.
//
// post() is the one operation that any thread may call: it is how a worker
// hands work (its results, as values) to the loop. Everything else is for
// the loop's own thread. A thread that posts must stop posting before the
// loop is destroyed; tasks not yet run then are dropped.
class MainLoop {
public:
    using TaskId = std::uint64_t;
    using Task = std::function<void()>;

    virtual ~MainLoop() = default;

    // Runs the task on the loop as soon as it is free; tasks posted from one
    // thread run in the order that thread posted them. Safe from any thread.
    virtual TaskId post(Task task) = 0;
    // Loop thread only. Runs the task once the delay has passed on the
    // loop's clock; tasks due at the same time run in the order they were
    // posted.
    virtual TaskId postDelayed(std::chrono::milliseconds delay, Task task) = 0;
    // Loop thread only. Drops a task that has not run yet (also one that
    // another thread posted); false when it has run, was already cancelled or
    // never existed.
    virtual bool cancel(TaskId id) = 0;
    // A monotonic clock, unaffected by changes of the wall-clock time.
    virtual std::chrono::milliseconds now() const = 0;
};

} // namespace vellumry::platform
