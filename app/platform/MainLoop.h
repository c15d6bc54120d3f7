#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace vellumry::platform {

// The main thread's event loop: every screen, page script, audio and
// download callback runs on it, one at a time. Work handed to it runs later,
// never inside the call that posts it.
class MainLoop {
public:
    using TaskId = std::uint64_t;
    using Task = std::function<void()>;

    virtual ~MainLoop() = default;

    // Runs the task on the loop as soon as it is free; tasks posted together
    // run in the order they were posted.
    virtual TaskId post(Task task) = 0;
    // Runs the task once the delay has passed on the loop's clock; tasks due
    // at the same time run in the order they were posted.
    virtual TaskId postDelayed(std::chrono::milliseconds delay, Task task) = 0;
    // Drops a task that has not run yet; false when it has run, was already
    // cancelled or never existed.
    virtual bool cancel(TaskId id) = 0;
    // A monotonic clock, unaffected by changes of the wall-clock time.
    virtual std::chrono::milliseconds now() const = 0;
};

} // namespace vellumry::platform
