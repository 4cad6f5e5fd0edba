// TaskController: one task per run, each on a thread of its own; reports
// reach the task's callback on the installed main thread.
#include "qmk/common/TaskController.h"

#include "InstalledServices.h"
#include "qmk/common/TaskBase.h"
#include "qmk/common/ThreadUtil.h"

#include <thread>

namespace qmk::common {

namespace {

// Lets a waiting main thread serve its queue, so that a worker waiting for
// it can go on; elsewhere just yields for a moment.
void serveWhileWaiting() {
    IMainThread& mainThread = installedMainThread();
    if (mainThread.isMainThread()) {
        mainThread.serve(std::chrono::milliseconds(5));
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace

TaskController::TaskController() = default;

TaskController::~TaskController() {
    TaskController::stop();
}

void TaskController::deliver(ITaskCallback* callback, bool finished, ITask* task) {
    auto report = [callback, task, finished] {
        if (callback == nullptr) {
            return;
        }
        if (finished) {
            callback->onTaskFinished(task);
        } else {
            callback->onTaskProgress(task);
        }
    };
    if (mode_ == SwitchingMode::Async) {
        ThreadUtil::runAsyncOnMainThread(report);
    } else {
        ThreadUtil::runSyncOnMainThread(report);
    }
}

// The callback is read at the moment of the report: one cleared by stop() is
// reached no more.
void TaskController::onTaskProgress(ITask* task) {
    deliver(callback_.load(), false, task);
}

void TaskController::onTaskFinished(ITask* task) {
    deliver(callback_.load(), true, task);
}

bool TaskController::runAsync(ITaskCallback* callback, ITask* task) {
    if (running_.load() || task == nullptr) {
        return false;
    }
    // A missing main thread is reported here rather than on the worker.
    installedMainThread();
    running_.store(true);
    callback_.store(callback);
    task_ = task;
    std::thread([this] { taskExecutor(); }).detach();
    return true;
}

void TaskController::taskExecutor() {
    task_->run(&mutex_, this);
    running_.store(false);
}

void TaskController::cancel(ITask*) {
    if (running_.load() && task_ != nullptr) {
        task_->cancel();
    }
}

void TaskController::stop() {
    cancel(nullptr);
    while (running_.load()) {
        serveWhileWaiting();
    }
}

bool TaskController::isCanceled() const {
    return task_ != nullptr && task_->isCanceled();
}

bool TaskController::isFinished() const {
    return task_ != nullptr && task_->isFinished();
}

bool TaskController::setSwitchingMode(SwitchingMode mode) {
    if (running_.load()) {
        return false;
    }
    mode_ = mode;
    return true;
}

// ---- QueuingTaskController ----------------------------------------------------

QueuingTaskController::QueuingTaskController(SwitchingMode, SwitchingMode) {}

QueuingTaskController::~QueuingTaskController() {
    QueuingTaskController::stop();
    std::lock_guard<std::mutex> lock(mutex_.native());
    callbacks_.clear();
    queue_.clear();
}

bool QueuingTaskController::runAsync(ITaskCallback* callback, ITask* task) {
    if (task == nullptr) {
        return false;
    }
    // A missing main thread is reported before anything changes.
    installedMainThread();
    {
        std::lock_guard<std::mutex> lock(mutex_.native());
        callbacks_[task] = callback;
    }
    addTask(task);
    return true;
}

void QueuingTaskController::addTask(ITask* task) {
    if (task == nullptr) {
        return;
    }
    // A missing main thread is reported here rather than on the worker.
    installedMainThread();
    bool startWorker = false;
    {
        std::lock_guard<std::mutex> lock(mutex_.native());
        // A shared-owned task stays alive while queued and while it runs, even
        // when its owner lets go of it meanwhile.
        queue_.push_back(Entry{task, task->weak_from_this().lock()});
        stopRequest_ = false;
        if (!worker_.load()) {
            worker_.store(true);
            startWorker = true;
        }
    }
    wake_.notify_one();
    if (startWorker) {
        std::thread([this] { taskExecutor(); }).detach();
    }
}

ITask* QueuingTaskController::fetchTask() {
    // Priority 2 first, then 0, then 1; first come first served within one.
    // Any other value is served last, so that no task waits for ever.
    static constexpr TaskPriority kOrder[] = {2, 0, 1};
    auto priorityOf = [](ITask* task) {
        auto* queued = dynamic_cast<QueuingTaskBase*>(task);
        return queued != nullptr ? queued->priority() : TaskPriority{0};
    };
    auto take = [this](std::deque<Entry>::iterator it) {
        ITask* task = it->task;
        executingHold_ = std::move(it->keepAlive);
        queue_.erase(it);
        executing_ = task;
        return task;
    };
    for (TaskPriority priority : kOrder) {
        for (auto it = queue_.begin(); it != queue_.end(); ++it) {
            if (priorityOf(it->task) == priority) {
                return take(it);
            }
        }
    }
    return queue_.empty() ? nullptr : take(queue_.begin());
}

void QueuingTaskController::taskExecutor() {
    for (;;) {
        ITask* task = nullptr;
        std::shared_ptr<ITask> hold;
        {
            std::unique_lock<std::mutex> lock(mutex_.native());
            // Sleeps until a task arrives or stop() asks the worker to leave.
            wake_.wait(lock, [this] { return stopRequest_ || !queue_.empty(); });
            if (stopRequest_) {
                break;
            }
            task = fetchTask();
            hold = std::move(executingHold_);
            // Until its run has returned, whatever its finish report cleared.
            runBusy_ = task != nullptr;
        }
        if (task != nullptr && !task->isCanceled()) {
            task->run(nullptr, this);
        }
        {
            std::lock_guard<std::mutex> lock(mutex_.native());
            executing_ = nullptr;
            runBusy_ = false;
        }
        releaseOnMainThread(std::move(hold));
    }
    // Under the lock, so that a task queued from now on starts a new worker,
    // and with every release counted before the worker is seen to end.
    std::lock_guard<std::mutex> lock(mutex_.native());
    for (auto& entry : queue_) {
        releaseOnMainThread(std::move(entry.keepAlive));
    }
    queue_.clear();
    worker_.store(false);
}

// Lets go of the task on the main thread, where its owner lives; stop()
// waits until every such release has run, so that nothing of this
// controller is left on the main loop once it has returned.
void QueuingTaskController::releaseOnMainThread(std::shared_ptr<ITask> hold) {
    if (!hold) {
        return;
    }
    unreleased_.fetch_add(1);
    ThreadUtil::runAsyncOnMainThread([this, hold = std::move(hold)]() mutable {
        hold.reset();
        unreleased_.fetch_sub(1);
    });
}

ITaskCallback* QueuingTaskController::callbackFor(ITask* task) {
    std::lock_guard<std::mutex> lock(mutex_.native());
    if (stopRequest_) {
        return nullptr;
    }
    auto it = callbacks_.find(task);
    return it != callbacks_.end() ? it->second : nullptr;
}

void QueuingTaskController::onTaskProgress(ITask* task) {
    ITaskCallback* callback = callbackFor(task);
    setCallback(callback);
    deliver(callback, false, task);
}

void QueuingTaskController::onTaskFinished(ITask* task) {
    {
        std::lock_guard<std::mutex> lock(mutex_.native());
        executing_ = nullptr;
    }
    ITaskCallback* callback = callbackFor(task);
    setCallback(callback);
    deliver(callback, true, task);
    std::lock_guard<std::mutex> lock(mutex_.native());
    callbacks_.erase(task);
}

void QueuingTaskController::cancelAll() {
    std::lock_guard<std::mutex> lock(mutex_.native());
    for (auto& entry : queue_) {
        entry.task->cancel();
    }
    if (executing_ != nullptr) {
        executing_->cancel();
    }
}

void QueuingTaskController::requestCancel(ITask* task) {
    std::lock_guard<std::mutex> lock(mutex_.native());
    if (task != nullptr) {
        task->cancel();
    }
}

bool QueuingTaskController::isRunning(ITask* task) {
    std::lock_guard<std::mutex> lock(mutex_.native());
    return task != nullptr && task == executing_;
}

bool QueuingTaskController::isCancelingExecutingTask() {
    std::lock_guard<std::mutex> lock(mutex_.native());
    return executing_ != nullptr && executing_->isCanceling();
}

bool QueuingTaskController::hasWork() {
    std::lock_guard<std::mutex> lock(mutex_.native());
    return !queue_.empty() || executing_ != nullptr || runBusy_;
}

void QueuingTaskController::stop() {
    cancelAll();
    // Every cancelled task is still taken and reports its finish, which the
    // main loop served here delivers; the worker counts a task until its run
    // (with the finish report) has returned.
    while (hasWork()) {
        serveWhileWaiting();
    }
    {
        std::lock_guard<std::mutex> lock(mutex_.native());
        stopRequest_ = true;
    }
    setCallback(nullptr);
    wake_.notify_all();
    while (worker_.load() || unreleased_.load() > 0) {
        serveWhileWaiting();
    }
}

} // namespace qmk::common
