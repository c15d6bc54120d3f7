#include "app/platform/qt/QtMainLoop.h"

#include <QTimer>

#include <algorithm>
#include <utility>

namespace vellumry::platform {

QtMainLoop::QtMainLoop(QObject* parent) : QObject(parent) {
    mClock.start();
}

QtMainLoop::~QtMainLoop() = default;

MainLoop::TaskId QtMainLoop::post(Task task) {
    return postDelayed(std::chrono::milliseconds(0), std::move(task));
}

MainLoop::TaskId QtMainLoop::postDelayed(std::chrono::milliseconds delay, Task task) {
    const TaskId id = ++mLastId;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    // Precise timers keep tasks with equal delays in the order of posting.
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this, id, timer, task = std::move(task)]() {
        mPending.erase(id);
        timer->deleteLater();
        task();
    });
    mPending.emplace(id, timer);
    timer->start(std::max<std::chrono::milliseconds>(delay, std::chrono::milliseconds(0)));
    return id;
}

bool QtMainLoop::cancel(TaskId id) {
    const auto found = mPending.find(id);
    if (found == mPending.end()) {
        return false;
    }
    found->second->stop();
    found->second->deleteLater();
    mPending.erase(found);
    return true;
}

std::chrono::milliseconds QtMainLoop::now() const {
    return std::chrono::milliseconds(mClock.elapsed());
}

} // namespace vellumry::platform
