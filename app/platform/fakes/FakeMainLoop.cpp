#include "app/platform/fakes/FakeMainLoop.h"

#include <algorithm>

namespace vellumry::platform {

MainLoop::TaskId FakeMainLoop::post(Task task) { return postDelayed(std::chrono::milliseconds(0), std::move(task)); }

MainLoop::TaskId FakeMainLoop::postDelayed(std::chrono::milliseconds delay, Task task) {
    std::lock_guard lock(mMutex);
    const TaskId id = ++mLastId;
    mTasks.emplace(Key{mNow + std::max(delay, std::chrono::milliseconds(0)), id}, std::move(task));
    return id;
}

bool FakeMainLoop::cancel(TaskId id) {
    std::lock_guard lock(mMutex);
    const auto found = std::find_if(mTasks.begin(), mTasks.end(), [id](const auto& entry) { return entry.first.second == id; });
    if (found == mTasks.end()) {
        return false;
    }
    mTasks.erase(found);
    return true;
}

std::chrono::milliseconds FakeMainLoop::now() const {
    std::lock_guard lock(mMutex);
    return mNow;
}

std::size_t FakeMainLoop::pendingCount() const {
    std::lock_guard lock(mMutex);
    return mTasks.size();
}

void FakeMainLoop::advance(std::chrono::milliseconds duration) {
    std::unique_lock lock(mMutex);
    const std::chrono::milliseconds end = mNow + std::max(duration, std::chrono::milliseconds(0));
    while (!mTasks.empty() && mTasks.begin()->first.first <= end) {
        auto next = mTasks.extract(mTasks.begin());
        mNow = next.key().first;
        lock.unlock();
        next.mapped()();
        lock.lock();
    }
    mNow = end;
}

} // namespace vellumry::platform
