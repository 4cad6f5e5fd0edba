// Controllers that run tasks off the main thread and bring every progress and
// completion report back to it, through the installed IMainThread. Starting a
// run without one installed throws std::logic_error.
//
// TaskController runs one task at a time on a thread of its own.
// QueuingTaskController runs queued tasks one after another on one worker,
// by priority 2, then 0, then 1, first come first served within one.
#pragma once

#include "qmk/common/ITask.h"
#include "qmk/common/Mutex.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>

namespace qmk::common {

class TaskController : public ITaskControllerCallback {
public:
    TaskController();
    TaskController(const TaskController&) = delete;
    TaskController& operator=(const TaskController&) = delete;
    // Calls TaskController::stop().
    virtual ~TaskController();

    // Reports from the task, on its thread.
    void onTaskProgress(ITask* task) override;
    void onTaskFinished(ITask* task) override;
    // False (and nothing changes) while a run is going. The caller keeps the
    // callback and the task alive until the finish has been delivered.
    virtual bool runAsync(ITaskCallback* callback, ITask* task);
    // Cancels the running task, whatever the argument.
    virtual void cancel(ITask* task);
    // Cancels and waits until the task's run has returned, serving the main
    // loop meanwhile when called on the main thread.
    virtual void stop();

    bool isRunning() const { return running_.load(); }
    bool isCanceled() const;
    bool isFinished() const;
    // Refused while a run is going.
    bool setSwitchingMode(SwitchingMode mode);
    bool isSwitchingAsync() const { return mode_ == SwitchingMode::Async; }
    Mutex* getMutex() { return &mutex_; }

    // The thread body.
    void taskExecutor();

protected:
    // Hands a report to the main thread, waiting in switching mode 1.
    void deliver(ITaskCallback* callback, bool finished, ITask* task);
    void setCallback(ITaskCallback* callback) { callback_.store(callback); }

    Mutex mutex_;

private:
    std::atomic<ITaskCallback*> callback_{nullptr};
    std::atomic<bool> running_{false};
    ITask* task_ = nullptr;
    SwitchingMode mode_ = SwitchingMode::Sync;
};

class QueuingTaskController : public TaskController {
public:
    QueuingTaskController(SwitchingMode progressMode = SwitchingMode::Sync,
                          SwitchingMode finishMode = SwitchingMode::Sync);
    // Calls QueuingTaskController::stop().
    ~QueuingTaskController() override;

    void onTaskProgress(ITask* task) override;
    void onTaskFinished(ITask* task) override;
    // Queues the task; always true. A task that is shared-owned is kept alive
    // by the controller until its finish has been delivered; otherwise the
    // caller keeps it alive.
    bool runAsync(ITaskCallback* callback, ITask* task) override;
    // Cancels every waiting task and waits until each of them has been
    // reported finished, the worker has ended and the holds on shared-owned
    // tasks have been let go on the main thread, serving the main loop.
    void stop() override;

    void addTask(ITask* task);
    void cancelAll();
    void requestCancel(ITask* task);
    bool isRunning(ITask* task);
    bool isCanceled(ITask* task) const { return task != nullptr && task->isCanceled(); }
    bool isFinished(ITask* task) const { return task != nullptr && task->isFinished(); }
    bool isCancelingExecutingTask();

    // The worker's loop and its choice of the next task (mutex held).
    void taskExecutor();
    ITask* fetchTask();

private:
    struct Entry {
        ITask* task;
        std::shared_ptr<ITask> keepAlive;
    };

    bool hasWork();
    ITaskCallback* callbackFor(ITask* task);
    void releaseOnMainThread(std::shared_ptr<ITask> hold);

    bool stopRequest_ = false;
    ITask* executing_ = nullptr;
    // The worker has taken a task whose run has not returned yet.
    bool runBusy_ = false;
    // Holds on finished tasks posted to the main thread and not let go yet.
    std::atomic<int> unreleased_{0};
    // The hold on the task fetchTask() took, handed to the worker.
    std::shared_ptr<ITask> executingHold_;
    std::deque<Entry> queue_;
    std::map<ITask*, ITaskCallback*> callbacks_;
    std::atomic<bool> worker_{false};
    std::condition_variable wake_;
};

} // namespace qmk::common
