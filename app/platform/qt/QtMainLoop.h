#pragma once

#include "app/platform/MainLoop.h"

#include <QElapsedTimer>
#include <QObject>

#include <deque>
#include <map>
#include <mutex>
#include <utility>

class QTimer;

namespace vellumry::platform {

// The main loop over Qt's event loop of the thread that creates it. A delayed
// task is a single-shot timer owned by this object; a posted task waits in a
// queue of its own, and each post queues one event to this object that runs
// the oldest one. Destroying the loop drops every task not yet run.
class QtMainLoop final : public QObject, public MainLoop {
    Q_OBJECT
public:
    explicit QtMainLoop(QObject* parent = nullptr);
    ~QtMainLoop() override;
    Q_DISABLE_COPY_MOVE(QtMainLoop)

    TaskId post(Task task) override;
    TaskId postDelayed(std::chrono::milliseconds delay, Task task) override;
    bool cancel(TaskId id) override;
    std::chrono::milliseconds now() const override;

private slots:
    void runOldestPosted();

private:
    TaskId nextId();

    QElapsedTimer mClock;
    std::map<TaskId, QTimer*> mTimers;

    // Shared with the threads that post.
    std::mutex mMutex;
    TaskId mLastId = 0;
    std::deque<std::pair<TaskId, Task>> mPosted;
};

} // namespace vellumry::platform
