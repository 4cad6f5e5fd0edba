// TaskBase and QueuingTaskBase: the run protocol of every task.
#include "qmk/common/TaskBase.h"

namespace qmk::common {

void TaskBase::run(Mutex* mutex, ITaskControllerCallback* callback) {
    mutex_ = mutex;
    callback_ = callback;
    execute();
}

void TaskBase::stepOne() {
    if (callback_ != nullptr && !isCanceling()) {
        callback_->onTaskProgress(this);
    }
}

void TaskBase::execute() {
    setCanceling(false);
    setCanceled(false);
    setFinished(false);
    onExecute();
    if (isCanceling()) {
        setCanceled(true);
    }
    setFinished(true);
    if (callback_ != nullptr) {
        callback_->onTaskFinished(this);
    }
}

void QueuingTaskBase::execute() {
    // The flags are kept: a cancellation requested while the task waited counts.
    if (!isCanceling()) {
        onExecute();
    }
    if (isCanceling()) {
        setCanceled(true);
    }
    setFinished(true);
    if (callback() != nullptr) {
        callback()->onTaskFinished(this);
    }
}

} // namespace qmk::common
