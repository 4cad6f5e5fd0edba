// Runs a series of tasks on one queuing worker and reports progress and the
// end of each run to an observer (a progress window's presentation model).
// Used on the main thread only.
#pragma once

#include "qmk/common/FunctionalTask.h"
#include "qmk/common/ITask.h"

#include <memory>
#include <vector>

namespace qmk::common {

class QueuingTaskController;

class TaskQueue : public ITaskCallback {
public:
    // The observer is not kept alive by the queue.
    explicit TaskQueue(const std::shared_ptr<ITaskQueueCallback>& callback);
    // Cancels every task and waits until none runs.
    ~TaskQueue() override;

    void runAsync(FunctionalTask::Work work);
    void runAsync(const std::shared_ptr<ITask>& task);
    void cancel();
    // Some task of the current run ended canceled.
    bool isCanceled() const { return canceled_; }

    void onTaskProgress(ITask* task) override;
    // The observer hears taskQueueFinished once, when the last started task
    // of the run has finished.
    void onTaskFinished(ITask* task) override;

private:
    std::shared_ptr<QueuingTaskController> controller_;
    std::weak_ptr<ITaskQueueCallback> callback_;
    std::vector<std::shared_ptr<ITask>> tasks_;
    bool canceled_ = false;
};

} // namespace qmk::common
