#include "app/platform/qt/QtMainLoop.h"

#include <QTimer>

#include <algorithm>
#include <utility>

namespace vellumry::platform {

QtMainLoop::QtMainLoop(QObject* parent) : QObject(parent) { mClock.start(); }

QtMainLoop::~QtMainLoop() = default;

MainLoop::TaskId QtMainLoop::nextId() {
    std::lock_guard lock(mMutex);
    return ++mLastId;
}

MainLoop::TaskId QtMainLoop::post(Task task) {
    std::lock_guard lock(mMutex);
    const TaskId id = ++mLastId;
    mPosted.emplace_back(id, std::move(task));
    // The queued call carries no data: the task reaches the loop's thread
    // through the lock alone, which the thread sanitizer can follow (Qt's own
    // locks it cannot see). Queued while the lock is held, so that the loop's
    // thread takes the lock after this thread left it.
    QMetaObject::invokeMethod(this, "runOldestPosted", Qt::QueuedConnection);
    return id;
}

void QtMainLoop::runOldestPosted() {
    Task task;
    {
        std::lock_guard lock(mMutex);
        // A cancelled task leaves its call without a task of its own; taking
        // the oldest keeps the posting order all the same.
        if (mPosted.empty()) {
            return;
        }
        task = std::move(mPosted.front().second);
        mPosted.pop_front();
    }
    task();
}

MainLoop::TaskId QtMainLoop::postDelayed(std::chrono::milliseconds delay, Task task) {
    const TaskId id = nextId();
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    // Precise timers keep tasks with equal delays in the order of posting.
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this, id, timer, task = std::move(task)]() {
        mTimers.erase(id);
        timer->deleteLater();
        task();
    });
    mTimers.emplace(id, timer);
    timer->start(std::max<std::chrono::milliseconds>(delay, std::chrono::milliseconds(0)));
    return id;
}

bool QtMainLoop::cancel(TaskId id) {
    if (const auto timer = mTimers.find(id); timer != mTimers.end()) {
        timer->second->stop();
        timer->second->deleteLater();
        mTimers.erase(timer);
        return true;
    }
    std::lock_guard lock(mMutex);
    const auto posted =
        std::find_if(mPosted.begin(), mPosted.end(), [id](const auto& entry) { return entry.first == id; });
    if (posted == mPosted.end()) {
        return false;
    }
    mPosted.erase(posted);
    return true;
}

std::chrono::milliseconds QtMainLoop::now() const { return std::chrono::milliseconds(mClock.elapsed()); }

} // namespace vellumry::platform
