// The task contract and the callbacks around it.
//
//   ITaskControllerCallback  implemented by the controllers; a task calls it on
//                            its worker thread.
//   ITaskCallback            implemented by whoever starts a task through a
//                            controller; called on the main thread.
//   ITaskQueueCallback       implemented by the observer of a TaskQueue.
#pragma once

#include <cstdint>
#include <memory>

namespace qmk::common {

class Mutex;
class ITask;
class TaskQueue;

// The queuing controller serves priority 2 first, then 0 (the default), then 1.
using TaskPriority = int32_t;

// How a report crosses to the main thread: 0 the worker goes on at once,
// 1 the worker waits until the main thread has handled it.
enum class SwitchingMode : int32_t {
    Async = 0,
    Sync = 1,
};

class ITaskControllerCallback {
public:
    virtual void onTaskProgress(ITask* task) = 0;
    virtual void onTaskFinished(ITask* task) = 0;

protected:
    ~ITaskControllerCallback() = default;
};

class ITaskCallback {
public:
    virtual ~ITaskCallback() = default;
    virtual void onTaskProgress(ITask* task) = 0;
    virtual void onTaskFinished(ITask* task) = 0;
};

class ITaskQueueCallback {
public:
    virtual ~ITaskQueueCallback() = default;
    // True: the user asked to cancel.
    virtual bool taskQueueProgress(TaskQueue* queue) = 0;
    virtual void taskQueueFinished(TaskQueue* queue) = 0;
};

// Tasks held by shared pointer are kept alive by the controller that runs
// them until their finish has been delivered.
class ITask : public std::enable_shared_from_this<ITask> {
public:
    virtual ~ITask() = default;
    virtual void run(Mutex* mutex, ITaskControllerCallback* callback) = 0;
    // May be called from any thread at any time.
    virtual void cancel() = 0;
    virtual bool isCanceling() const = 0;
    virtual bool isCanceled() const = 0;
    virtual bool isFinished() const = 0;
};

} // namespace qmk::common
