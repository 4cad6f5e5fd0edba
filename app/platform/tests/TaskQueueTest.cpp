// Tasks on the queuing worker: priority order, cancellation, progress and the
// queue's one finish per run, with the main loop drained by the test.
#include "qmk/common/TaskQueue.h"
#include "qmk/common/TaskController.h"
#include "qmk/common/ThreadUtil.h"
#include "qmk/platform/MainLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

using namespace qmk::common;
using qmk::platform::MainLoop;
using namespace std::chrono_literals;

namespace {

// Finishes and progress arrive through the main loop, which nothing else runs here, so a test has
// to drain it while it waits. After ten seconds the answer is false and the test fails instead of
// hanging.
bool serveUntil(const std::function<bool()>& done) {
    return MainLoop::instance().runUntil(done, 10s);
}

class RecordingQueueCallback : public ITaskQueueCallback {
public:
    bool taskQueueProgress(TaskQueue*) override {
        ++progress;
        // True asks the queue to cancel; the test fixes the answer beforehand.
        return cancelOnProgress;
    }
    void taskQueueFinished(TaskQueue* queue) override {
        ++finished;
        // Read during the call, to record the state an observer sees at the finish rather than a
        // later one.
        canceledAtFinish = queue->isCanceled();
    }
    int progress = 0;
    int finished = 0;
    bool canceledAtFinish = false;
    bool cancelOnProgress = false;
};

// A task that holds the worker until it is released.
struct Gate {
    // Atomic because the tests poll it without taking the mutex.
    std::atomic<bool> entered{false};
    void wait() {
        // Set before blocking: once a test sees it, the worker is occupied and tasks added
        // afterwards stay queued.
        entered = true;
        std::unique_lock lock(mutex);
        // With the flag as predicate, a release that comes before the wait is not lost and a
        // spurious wake-up does not open the gate.
        opened.wait(lock, [this] { return open; });
    }
    void release() {
        {
            std::lock_guard guard(mutex);
            // Changed under the mutex, so it cannot slip in between the waiter's check of the flag
            // and its going to sleep.
            open = true;
        }
        opened.notify_all();
    }

private:
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
};

class CountingCallback : public ITaskCallback {
public:
    void onTaskProgress(ITask*) override { ++progress; }
    void onTaskFinished(ITask* task) override {
        // The pointers are kept to be counted and compared; the tasks behind them may be gone by
        // then.
        finished.push_back(task);
        EXPECT_TRUE(MainLoop::isMainThread());
    }
    int progress = 0;
    std::vector<ITask*> finished;
};

} // namespace

TEST(QueuingTaskController, RunsQueuedTasksInPriorityOrder) {
    QueuingTaskController controller;
    CountingCallback callback;
    Gate gate;
    std::mutex orderMutex;
    std::vector<int> order;
    auto blocker = FunctionalTask::create([&](ProgressInfo&, bool) { gate.wait(); });
    controller.runAsync(&callback, blocker.get());
    // Without this wait the worker might pick one of the later tasks first, and the order would
    // depend on timing.
    ASSERT_TRUE(serveUntil([&] { return gate.entered.load(); }));

    // Arrival order 1, 0, 2, 0 runs as 2, first 0, second 0, 1.
    const int priorities[] = {1, 0, 2, 0};
    std::vector<std::shared_ptr<FunctionalTask>> tasks;
    for (int i = 0; i < 4; ++i) {
        // The index is captured by value, since the loop variable changes before the task runs.
        auto task = FunctionalTask::create([&, i](ProgressInfo&, bool) {
            std::lock_guard<std::mutex> lock(orderMutex);
            order.push_back(i);
        });
        // Set before the task is handed over, so it is queued with its final priority.
        task->setPriority(priorities[i]);
        tasks.push_back(task);
        controller.runAsync(&callback, task.get());
    }
    gate.release();
    // Five finishes: the blocker and the four ordered tasks.
    ASSERT_TRUE(serveUntil([&] { return callback.finished.size() == 5; }));
    // These are positions in the priorities array. Task 2 has priority 2 and goes first, tasks 1
    // and 3 share priority 0 and keep their arrival order, and task 0 with priority 1 is last. The
    // priorities are thus not ranked by size: 2 comes before 0, and 0 before 1.
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3, 0}));
    controller.stop();
}

TEST(QueuingTaskController, CancelAllFinishesEachWaitingTaskOnceAsCanceled) {
    QueuingTaskController controller;
    CountingCallback callback;
    Gate gate;
    std::atomic<int> ran{0};
    // The progress step comes after the gate, so the running task reports it when the cancellation
    // has already been asked for.
    auto blocker = FunctionalTask::create([&](ProgressInfo& p, bool) {
        gate.wait();
        p.invoke();
    });
    controller.runAsync(&callback, blocker.get());
    ASSERT_TRUE(serveUntil([&] { return gate.entered.load(); }));
    std::vector<std::shared_ptr<FunctionalTask>> waiting;
    for (int i = 0; i < 3; ++i) {
        waiting.push_back(FunctionalTask::create([&](ProgressInfo&, bool) { ++ran; }));
        controller.runAsync(&callback, waiting.back().get());
    }
    controller.cancelAll();
    // The blocker is still held at the gate, so its cancellation can be requested but not
    // completed yet.
    EXPECT_TRUE(controller.isCancelingExecutingTask());
    // Opened before stop, because both happen on this thread and a task still held could not end.
    gate.release();
    controller.stop();
    EXPECT_EQ(ran.load(), 0);
    // The test has not drained the loop since the cancellation, so stop itself must have seen to
    // the finishes of the blocker and the three waiting tasks.
    ASSERT_EQ(callback.finished.size(), 4u);
    for (auto& task : waiting) {
        // Counted by address, so a task reported twice is found even if the total were right.
        EXPECT_EQ(std::count(callback.finished.begin(), callback.finished.end(), task.get()), 1);
        EXPECT_TRUE(task->isCanceled());
        EXPECT_TRUE(task->isFinished());
    }
    // Stopping again is harmless.
    controller.stop();
}

TEST(QueuingTaskController, KeepsASharedTaskAliveWhileItRunsEvenWhenItsOwnerLetsGo) {
    QueuingTaskController controller;
    CountingCallback callback;
    Gate gate;
    std::weak_ptr<FunctionalTask> watch;
    std::atomic<bool> done{false};
    {
        auto task = FunctionalTask::create([&](ProgressInfo& p, bool) {
            gate.wait();
            p.invoke();
            done = true;
        });
        watch = task;
        // The controller gets a plain pointer, yet it has to hold a share of the task; the weak
        // pointer shows whether it does once the block's own share is gone.
        controller.runAsync(&callback, task.get());
        // The task must be running before its owner lets go, since that is the case under test.
        ASSERT_TRUE(serveUntil([&] { return gate.entered.load(); }));
    }
    // The gate is still closed, so the task is in the middle of its work and the test holds no
    // share of it.
    EXPECT_FALSE(watch.expired());
    gate.release();
    ASSERT_TRUE(serveUntil([&] { return callback.finished.size() == 1; }));
    EXPECT_TRUE(done.load());
    // The worker lets go of it on the main thread once its finish is delivered.
    EXPECT_TRUE(serveUntil([&] { return watch.expired(); }));
    controller.stop();
}

// The worker's finish report and its release of the task race the stopping
// main thread; many rounds make a lost race likely to show.
TEST(QueuingTaskController, StopReturnsAfterTheFinishWasDeliveredAndTheTaskLetGo) {
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        // Declared outside the controller's block, so it outlives the controller that reports to
        // it.
        CountingCallback callback;
        std::weak_ptr<FunctionalTask> watch;
        std::atomic<bool> started{false};
        {
            QueuingTaskController controller;
            {
                auto task = FunctionalTask::create([&](ProgressInfo&, bool) { started = true; });
                watch = task;
                controller.runAsync(&callback, task.get());
            }
            // Even rounds stop at once, possibly before the worker has taken the task; odd rounds
            // stop when it has started or is already done.
            if (round % 2 == 1) {
                // Stopped once the task is under way rather than at once.
                ASSERT_TRUE(serveUntil([&] { return started.load(); }));
            }
            controller.stop();
            // Nothing here drains the loop after stop, so the finish must have been delivered by
            // the time it returns.
            ASSERT_EQ(callback.finished.size(), 1u);
            EXPECT_TRUE(watch.expired());
            // A call still queued would run after the controller is destroyed at the end of this
            // block.
            EXPECT_EQ(MainLoop::instance().pendingCount(), 0u);
        }
        // Runs anything posted late, now that the controller is gone, so that a stray call shows
        // up in this round and not in a later test.
        MainLoop::instance().runPending();
    }
}

TEST(QueuingTaskController, ReportsEveryProgressStepOnTheMainThread) {
    CountingCallback callback;
    std::atomic<bool> stepped{false};
    {
        QueuingTaskController controller;
        auto task = FunctionalTask::create([&](ProgressInfo& p, bool) {
            p.invoke();
            stepped = true;
        });
        controller.runAsync(&callback, task.get());
        ASSERT_TRUE(serveUntil([&] { return callback.finished.size() == 1; }));
        EXPECT_TRUE(stepped.load());
        EXPECT_EQ(callback.progress, 2); // the first step at start plus the one of the work
    }
}

TEST(TaskQueue, TaskCanceledWhileQueuedNeverRunsAndIsReportedOnceAsCanceled) {
    auto observer = std::make_shared<RecordingQueueCallback>();
    TaskQueue queue(observer);
    Gate gate;
    std::atomic<bool> secondRan{false};
    queue.runAsync([&](ProgressInfo&, bool) { gate.wait(); });
    // The second task has to be queued behind a running one, or the cancellation would not meet it
    // waiting.
    ASSERT_TRUE(serveUntil([&] { return gate.entered.load(); }));
    queue.runAsync([&](ProgressInfo&, bool) { secondRan = true; });
    queue.cancel();
    gate.release();
    ASSERT_TRUE(serveUntil([&] { return observer->finished > 0; }));
    // One more pass, waiting up to 20 ms, gives a wrong second finish the chance to arrive before
    // the count is checked.
    MainLoop::instance().runFor(20ms);
    EXPECT_FALSE(secondRan.load());
    EXPECT_EQ(observer->finished, 1);
    EXPECT_TRUE(observer->canceledAtFinish);
    // The queue stays canceled after the finish; the line above checks what it said during it.
    EXPECT_TRUE(queue.isCanceled());
}

TEST(TaskQueue, TwoRunsInARowFinishOnceAfterBoth) {
    auto observer = std::make_shared<RecordingQueueCallback>();
    TaskQueue queue(observer);
    std::atomic<int> ran{0};
    queue.runAsync([&](ProgressInfo&, bool) { ++ran; });
    // Added without a loop pass in between, so the end of the first task must not count as the end
    // of the run.
    queue.runAsync([&](ProgressInfo&, bool) { ++ran; });
    ASSERT_TRUE(serveUntil([&] { return observer->finished > 0; }));
    MainLoop::instance().runFor(20ms);
    // The wait above ended on the finish alone, so a count of 2 shows that the finish did not come
    // before the second task.
    EXPECT_EQ(ran.load(), 2);
    EXPECT_EQ(observer->finished, 1);
    EXPECT_FALSE(observer->canceledAtFinish);
}

TEST(TaskQueue, ProgressAnsweredWithCancelStopsTheRunningAndTheWaitingTasks) {
    auto observer = std::make_shared<RecordingQueueCallback>();
    // Set before the first task is queued, so the very first progress step is answered with a
    // cancel.
    observer->cancelOnProgress = true;
    TaskQueue queue(observer);
    std::atomic<bool> sawCancel{false};
    std::atomic<bool> secondRan{false};
    queue.runAsync([&](ProgressInfo& progress, bool canceledAtStart) {
        // The first step at start already asked to cancel.
        sawCancel = canceledAtStart || progress.invoke();
    });
    queue.runAsync([&](ProgressInfo&, bool) { secondRan = true; });
    ASSERT_TRUE(serveUntil([&] { return observer->finished > 0; }));
    EXPECT_TRUE(sawCancel.load());
    // The second task asked for nothing itself; the answer given to the first one's progress
    // cancels it too.
    EXPECT_FALSE(secondRan.load());
    EXPECT_TRUE(queue.isCanceled());
}

TEST(TaskQueue, RunsToTheEndWithoutCallingADeadObserver) {
    auto observer = std::make_shared<RecordingQueueCallback>();
    std::atomic<bool> ran{false};
    {
        TaskQueue queue(observer);
        // The queue must not keep the observer alive, so this drops it before the first task is
        // queued and the reports that follow have nobody to reach.
        observer.reset();
        queue.runAsync([&](ProgressInfo& p, bool) {
            p.invoke();
            ran = true;
        });
        // The wait ends with the task's own work, so the queue may be destroyed while the finish
        // is still on its way.
        ASSERT_TRUE(serveUntil([&] { return ran.load(); }));
    }
    EXPECT_TRUE(ran.load());
}

TEST(FunctionalTask, ProgressWithoutAFunctionIsFalse) {
    // Calling an empty std::function would throw; invoke answers false instead, which asks for no
    // cancellation.
    ProgressInfo empty{ProgressInfo::Function()};
    EXPECT_FALSE(empty.invoke());
}

TEST(TaskController, RefusesASecondRunWhileTheFirstIsStillReporting) {
    TaskController controller;
    struct Callback : ITaskCallback {
        TaskController* controller = nullptr;
        ITask* other = nullptr;
        // Both flags start as the opposite of what is expected, so a callback that never ran
        // cannot pass the checks.
        bool runningDuringFinish = false;
        bool secondAccepted = true;
        int finished = 0;
        void onTaskProgress(ITask*) override {}
        void onTaskFinished(ITask*) override {
            runningDuringFinish = controller->isRunning();
            // Tried from inside the finish callback, where the first task is done but the
            // controller still counts as running.
            secondAccepted = controller->runAsync(this, other);
            ++finished;
        }
    } callback;
    auto first = FunctionalTask::create([](ProgressInfo&, bool) {});
    auto second = FunctionalTask::create([](ProgressInfo&, bool) {});
    callback.controller = &controller;
    callback.other = second.get();
    ASSERT_TRUE(controller.runAsync(&callback, first.get()));
    // No loop pass has happened since the start, so the finish is still undelivered and the mode
    // cannot be switched, even if the work itself is over.
    EXPECT_FALSE(controller.setSwitchingMode(SwitchingMode::Async));
    ASSERT_TRUE(serveUntil([&] { return callback.finished == 1; }));
    EXPECT_TRUE(callback.runningDuringFinish);
    EXPECT_FALSE(callback.secondAccepted);
    // Running ends after the finish callback has returned, which may take a further pass of the
    // loop.
    ASSERT_TRUE(serveUntil([&] { return !controller.isRunning(); }));
    EXPECT_TRUE(controller.isFinished());
}

TEST(ThreadUtil, RunsSyncCallsAtOnceOnTheMainThreadAndAsyncCallsLater) {
    bool ran = false;
    // This is the main thread, so queuing the call and waiting for it would block forever; it has
    // to run directly.
    ThreadUtil::runSyncOnMainThread([&] { ran = true; });
    EXPECT_TRUE(ran);
    bool later = false;
    ThreadUtil::runAsyncOnMainThread([&] { later = true; });
    // Even on the main thread the call is queued, and it runs in the pass below.
    EXPECT_FALSE(later);
    MainLoop::instance().runPending();
    EXPECT_TRUE(later);
    EXPECT_THROW(ThreadUtil::runSyncOnMainThread(std::function<void()>()), std::bad_function_call);

    // From a worker, the call waits until the main loop has run it.
    std::atomic<bool> fromWorker{false};
    // The stored value is the answer of isMainThread, so true means that the call ran on the main
    // thread and not merely that it ran.
    std::thread worker(
        [&] { ThreadUtil::runSyncOnMainThread([&] { fromWorker = MainLoop::isMainThread(); }); });
    ASSERT_TRUE(serveUntil([&] { return fromWorker.load(); }));
    // Joined after the loop has served the call: the worker is blocked until then, and joining
    // first would deadlock.
    worker.join();
}

TEST(TaskController, CancelReachesTheRunningTaskWhateverTheArgument) {
    TaskController controller;
    controller.cancel(nullptr); // nothing runs: nothing happens
    CountingCallback callback;
    std::atomic<bool> sawCancel{false};
    // A task that ends when it is canceled and not before, so the test can finish only if the
    // request reaches it.
    struct Looping : TaskBase {
        std::atomic<bool>* saw = nullptr;
        std::atomic<bool> started{false};
        void onExecute() override {
            started = true;
            std::unique_lock lock(mutex);
            canceled.wait(lock, [this] { return isCanceling(); });
            *saw = true;
        }
        void cancel() override {
            // The request is recorded before the notice, so the woken task finds its condition
            // true.
            TaskBase::cancel();
            // Under the lock: the task either sees the request before it
            // waits or is waiting when the notice comes.
            std::lock_guard guard(mutex);
            canceled.notify_all();
        }
        std::mutex mutex;
        std::condition_variable canceled;
    };
    auto task = std::make_shared<Looping>();
    task->saw = &sawCancel;
    auto other = FunctionalTask::create([](ProgressInfo&, bool) {});
    ASSERT_TRUE(controller.runAsync(&callback, task.get()));
    // Canceling earlier could meet a task that has not started, and onExecute might then never
    // run.
    ASSERT_TRUE(serveUntil([&] { return task->started.load(); }));
    // The argument is a task that was never started; the running one is canceled all the same, and
    // the one named is left untouched.
    controller.cancel(other.get());
    ASSERT_TRUE(serveUntil([&] { return callback.finished.size() == 1; }));
    EXPECT_TRUE(sawCancel.load());
    EXPECT_TRUE(task->isCanceled());
    EXPECT_FALSE(other->isCanceling());
    controller.stop();
}
