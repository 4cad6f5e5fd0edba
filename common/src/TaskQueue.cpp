// TaskQueue: tasks on one queuing controller, reported to a weak observer.
#include "qmk/common/TaskQueue.h"

#include "qmk/common/TaskController.h"

#include <algorithm>

namespace qmk::common {

TaskQueue::TaskQueue(const std::shared_ptr<ITaskQueueCallback>& callback)
    : controller_(std::make_shared<QueuingTaskController>(SwitchingMode::Sync, SwitchingMode::Sync))
    , callback_(callback) {}

// stop() cancels what is queued or running and waits until the worker has ended, serving the main
// loop meanwhile. Finish reports therefore still reach this object, so tasks_ and callback_ must
// be intact until it returns.
TaskQueue::~TaskQueue() {
    controller_->stop();
    controller_.reset();
}

void TaskQueue::runAsync(FunctionalTask::Work work) {
    runAsync(FunctionalTask::create(std::move(work)));
}

void TaskQueue::runAsync(const std::shared_ptr<ITask>& task) {
    if (!task) {
        return;
    }
    canceled_ = false;
    // Stored before the controller gets the raw pointer, since onTaskFinished looks the task up
    // here.
    tasks_.push_back(task);
    controller_->runAsync(this, task.get());
}

void TaskQueue::cancel() {
    controller_->cancelAll();
}

void TaskQueue::onTaskProgress(ITask*) {
    if (auto callback = callback_.lock()) {
        if (callback->taskQueueProgress(this)) {
            // A true answer from the observer cancels every task, not just the reporting one.
            cancel();
        }
    }
}

void TaskQueue::onTaskFinished(ITask* task) {
    if (task != nullptr && task->isCanceled()) {
        canceled_ = true;
    }
    auto it =
        std::find_if(tasks_.begin(), tasks_.end(),
                     [task](const std::shared_ptr<ITask>& held) { return held.get() == task; });
    // With two tasks queued, the first finish leaves one entry and stays silent; the second
    // empties the list and reports the queue finished.
    if (it != tasks_.end()) {
        tasks_.erase(it);
    } else if (!tasks_.empty()) {
        return;
    }
    if (tasks_.empty()) {
        if (auto callback = callback_.lock()) {
            callback->taskQueueFinished(this);
        }
    }
}

} // namespace qmk::common
