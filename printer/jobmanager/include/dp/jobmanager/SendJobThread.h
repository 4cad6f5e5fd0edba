// The sender threads: one per printer with listed jobs, each sending its
// printer's jobs one after another in the order they were queued, at least
// 4000 ms apart (measured on the send clock from the end of one run to the
// start of the next, also across a sender thread that was dropped and made
// again). Jobs to different printers go out at the same time.
#pragma once

#include "dp/jobmanager/SendClock.h"
#include "dp/jobmanager/SendJobList.h"
#include "dp/jobmanager/SendJobTask.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace dp {

// What the job list window may offer for a job.
struct ExecutableJobFunctionState {
    bool canSuspend = false;
    bool canResume = false;
    bool canCancel = false;
};

// The tasks of one printer: waiting, suspended and failed, each in arrival order.
class SendJobTaskQueue {
public:
    SendJobTaskQueue();
    SendJobTaskQueue(const SendJobTaskQueue&) = delete;
    SendJobTaskQueue& operator=(const SendJobTaskQueue&) = delete;
    ~SendJobTaskQueue();

    // A new task for the job at the end of the waiting list; false when the
    // job is queued already or its task cannot be initialised.
    bool enqueue(const std::string& jobDirectory);
    // Waits on the send clock until a task waits (true) or the queue is
    // disposed (false).
    bool waitForWaiting();
    // Takes the first waiting task; null when none waits or once disposed.
    // The sender thread takes it under its own lock, the one its add
    // checks the current job under, so that a job is never in neither
    // place while a list change looks.
    std::unique_ptr<SendJobTask> dequeue();
    std::size_t size() const;
    bool exists(const std::string& jobDirectory) const;
    // Cancels a queued job and deletes its data files; false when no list holds it.
    bool erase(const std::string& jobDirectory);
    // Moves a waiting job to the suspended list.
    bool suspend(const std::string& jobDirectory);
    // Moves a suspended or failed job back to the end of the waiting list.
    bool resume(const std::string& jobDirectory);
    void addSuspend(std::unique_ptr<SendJobTask> task);
    void addError(std::unique_ptr<SendJobTask> task);
    // Drops every task and wakes the waiters; once only.
    void dispose();

private:
    using List = std::list<std::unique_ptr<SendJobTask>>;
    static List::iterator find(List& list, const std::string& jobDirectory);
    static bool contains(const List& list, const std::string& jobDirectory);

    const std::shared_ptr<SendClock> clock_;
    mutable std::mutex mutex_;
    List waiting_;
    List suspended_;
    List error_;
    bool disposed_ = false;
};

// One printer's sender thread. Lock order: the sender thread's lock, then
// the send clock's, then the queue's (the clock's waits ask the queue); the
// queue's lock is never held while the clock or the sender thread's lock is
// taken.
class SendJobThread {
public:
    // The least time between two runs to one printer.
    static constexpr std::chrono::milliseconds kPause{4000};

    explicit SendJobThread(std::string printerId);
    SendJobThread(const SendJobThread&) = delete;
    SendJobThread& operator=(const SendJobThread&) = delete;
    // Disposes the queue and waits for a run under way to end.
    ~SendJobThread();

    // Queues the job and starts the worker when none runs; false for the
    // job running now, one queued already and one whose "print.job" is gone
    // (sent meanwhile).
    bool add(const std::string& jobDirectory);
    // The running job is asked to cancel; a queued one is cancelled at once.
    bool cancel(const std::string& jobDirectory);
    // The running job is asked to stop (refused once it sends); a waiting
    // one is suspended at once.
    bool suspend(const std::string& jobDirectory);
    bool resume(const std::string& jobDirectory);
    bool isEqual(const std::string& printerId) const { return printerId_ == printerId; }
    const std::string& printerId() const { return printerId_; }
    // A job runs or is queued (waiting, suspended or failed).
    bool hasJob() const;

    // Forgets when each printer's last run ended (for tests).
    static void resetLastSendTimes();

private:
    void run();
    // Files the task the run ended with, or lets it go; false when nothing
    // is left and the worker ends. Under mutex_.
    bool finishLocked(std::unique_ptr<SendJobTask> task, SJ_RESULT result,
                      std::unique_ptr<SendJobTask>* dropped);

    const std::string printerId_;
    const std::shared_ptr<SendClock> clock_;
    std::unique_ptr<SendJobTaskQueue> queue_;
    // Guards current_ (set and cleared by the worker, used by the callers),
    // the moves between current and the queue, and the worker's start and end.
    mutable std::mutex mutex_;
    SendJobTask* current_ = nullptr;
    std::thread worker_;
    bool workerRunning_ = false;
};

// The sender threads of all printers, driven by the send job list's changes
// and the job list window's commands, on the main thread.
class SendJobThreadManager {
public:
    using JobListCallback = std::function<void(const SendJobList::JobMap& jobs, void* context)>;

    SendJobThreadManager() = default;
    SendJobThreadManager(const SendJobThreadManager&) = delete;
    SendJobThreadManager& operator=(const SendJobThreadManager&) = delete;
    // Drops the send job list (its watch stops), then every sender thread.
    ~SendJobThreadManager();

    // Told every change after the sender threads have taken it.
    void setJobListCallback(JobListCallback callback, void* context);
    // Stores the callback, listens to the send job list and resets and
    // watches the spool folder there (SendJobList::setJobDirectoryPath:
    // false for any folder but the spool folder, or when it cannot be made,
    // watched or marked ready).
    bool setup(const std::string& spoolFolder, JobListCallback callback, void* context);
    // Drops the printers without jobs, then queues every listed job that is
    // not canceling, canceled or failed on its printer's sender thread.
    void jobListChanged(const SendJobList::JobMap& jobs);
    void addPrinterIfNeeded(const std::string& printerId);
    void removePrinterIfNeeded();
    bool addJob(const std::string& printerId, const std::string& jobDirectory);
    bool cancelJob(const std::string& printerId, const std::string& jobDirectory);
    bool suspendJob(const std::string& printerId, const std::string& jobDirectory);
    bool resumeJob(const std::string& printerId, const std::string& jobDirectory);
    // By the job's listed status: suspend while WAITING, resume while
    // SUSPENDED or PRINTER_BUSY, cancel while listed.
    static ExecutableJobFunctionState
    getExecutableJobFunctionState(const std::string& jobDirectory);

    std::size_t threadCount() const { return threads_.size(); }

private:
    SendJobThread* find(const std::string& printerId) const;

    std::vector<std::unique_ptr<SendJobThread>> threads_;
    std::shared_ptr<SendJobList> list_; // the list setup listens to
    JobListCallback callback_;
    void* context_ = nullptr;
};

} // namespace dp
