#pragma once

#include "app/platform/MainLoop.h"

#include <QElapsedTimer>
#include <QObject>

#include <map>

class QTimer;

namespace vellumry::platform {

// The main loop over Qt's event loop: each task is a single-shot timer owned
// by this object, so destroying the loop drops every task not yet run.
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

private:
    QElapsedTimer mClock;
    TaskId mLastId = 0;
    std::map<TaskId, QTimer*> mPending;
};

} // namespace vellumry::platform
