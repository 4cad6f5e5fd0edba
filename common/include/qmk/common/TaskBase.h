// Base classes of tasks: TaskBase runs the work once per run; QueuingTaskBase
// adds a priority and honours a cancellation requested while it waited.
#pragma once

#include "qmk/common/ITask.h"

#include <atomic>

namespace qmk::common {

class TaskBase : public ITask {
public:
    void run(Mutex* mutex, ITaskControllerCallback* callback) override;
    void cancel() override { canceling_.store(true); }
    bool isCanceling() const override { return canceling_.load(); }
    bool isCanceled() const override { return canceled_.load(); }
    bool isFinished() const override { return finished_.load(); }

    // Reports one progress step, unless cancellation was requested.
    void stepOne();
    bool hasCallback() const { return callback_ != nullptr; }

protected:
    virtual void onExecute() = 0;
    virtual void execute();

    Mutex* mutex() const { return mutex_; }
    ITaskControllerCallback* callback() const { return callback_; }
    void setCanceling(bool value) { canceling_.store(value); }
    void setCanceled(bool value) { canceled_.store(value); }
    void setFinished(bool value) { finished_.store(value); }

private:
    Mutex* mutex_ = nullptr;
    ITaskControllerCallback* callback_ = nullptr;
    // Set from the main thread, read on the worker.
    std::atomic<bool> canceling_{false};
    std::atomic<bool> canceled_{false};
    std::atomic<bool> finished_{false};
};

class QueuingTaskBase : public TaskBase {
public:
    TaskPriority priority() const { return priority_; }
    void setPriority(TaskPriority priority) { priority_ = priority; }

protected:
    // A task canceled before it started never runs its work but is still
    // reported finished, as canceled.
    void execute() override;

private:
    TaskPriority priority_ = 0;
};

} // namespace qmk::common
