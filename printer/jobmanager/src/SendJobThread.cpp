// The sender threads, their queues and the manager.
#include "dp/jobmanager/SendJobThread.h"

#include "dp/jobfile/PrintJobFileManager.h"

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace dp {

namespace {

// Printer id to when its last run ended; outlives the sender threads.
std::mutex g_lastSendMutex;
// Guarded by g_lastSendMutex, as the workers of all printers share it. A printer whose sender
// thread was removed and made again therefore still gets its pause.
std::map<std::string, SendClock::TimePoint> g_lastSend;

} // namespace

// ------------------------------------------------------------------- queue

SendJobTaskQueue::SendJobTaskQueue()
    : clock_(SendClock::instance()) {}

SendJobTaskQueue::~SendJobTaskQueue() {
    dispose();
}

// Call with mutex_ held, and compare the result with the end of the same list that was passed in.
SendJobTaskQueue::List::iterator SendJobTaskQueue::find(List& list,
                                                        const std::string& jobDirectory) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->isEqual(jobDirectory)) {
            return it;
        }
    }
    return list.end();
}

bool SendJobTaskQueue::contains(const List& list, const std::string& jobDirectory) {
    return std::any_of(list.begin(), list.end(),
                       [&](const auto& task) { return task->isEqual(jobDirectory); });
}

// Suspended and failed jobs count as present, so a list change that names them again does not
// queue them a second time.
bool SendJobTaskQueue::exists(const std::string& jobDirectory) const {
    std::lock_guard guard(mutex_);
    return contains(waiting_, jobDirectory) || contains(suspended_, jobDirectory) ||
           contains(error_, jobDirectory);
}

bool SendJobTaskQueue::enqueue(const std::string& jobDirectory) {
    // The look for a duplicate and the push below are separate holds of mutex_. SendJobThread::add
    // keeps its own lock over the whole call, so two adds on one sender thread cannot both pass
    // this look.
    if (exists(jobDirectory)) {
        return false;
    }
    auto task = std::make_unique<SendJobTask>(jobDirectory);
    if (task->initialize() != SJ_SUCCESS) {
        return false;
    }
    {
        std::lock_guard guard(mutex_);
        // Looked at only now, because the queue may have been disposed while the task was
        // initialised without the lock.
        if (disposed_) {
            return false;
        }
        waiting_.push_back(std::move(task));
    }
    clock_->notify();
    return true;
}

// True says only that the queue is not disposed. A suspend or an erase may empty waiting_ before
// the worker gets to dequeue, which then returns null.
bool SendJobTaskQueue::waitForWaiting() {
    clock_->waitUntil(SendClock::TimePoint::max(), [this] {
        std::lock_guard guard(mutex_);
        return disposed_ || !waiting_.empty();
    });
    std::lock_guard guard(mutex_);
    return !disposed_;
}

std::unique_ptr<SendJobTask> SendJobTaskQueue::dequeue() {
    std::lock_guard guard(mutex_);
    if (disposed_ || waiting_.empty()) {
        return nullptr;
    }
    std::unique_ptr<SendJobTask> task = std::move(waiting_.front());
    waiting_.pop_front();
    return task;
}

// Counts suspended and failed jobs too. hasJob and finishLocked rely on this: a sender thread
// whose jobs are all parked stays, with its worker asleep until a resume.
std::size_t SendJobTaskQueue::size() const {
    std::lock_guard guard(mutex_);
    return waiting_.size() + suspended_.size() + error_.size();
}

bool SendJobTaskQueue::erase(const std::string& jobDirectory) {
    // The task is taken out under the lock but cancelled after it, so the file work does not hold
    // up the queue. cancel comes before cleanupJobData because CANCELED is allowed only from
    // CANCELING.
    std::unique_ptr<SendJobTask> task;
    {
        std::lock_guard guard(mutex_);
        for (List* list : {&waiting_, &suspended_, &error_}) {
            const auto it = find(*list, jobDirectory);
            if (it != list->end()) {
                task = std::move(*it);
                list->erase(it);
                break;
            }
        }
    }
    if (!task) {
        return false;
    }
    task->cancel();
    task->cleanupJobData();
    return true;
}

bool SendJobTaskQueue::suspend(const std::string& jobDirectory) {
    std::lock_guard guard(mutex_);
    const auto it = find(waiting_, jobDirectory);
    if (it == waiting_.end() || !(*it)->suspend()) {
        return false;
    }
    // splice moves the list node itself, so the task keeps its address. A task that refuses the
    // suspend has not been moved and keeps its place in the line.
    suspended_.splice(suspended_.end(), waiting_, it);
    return true;
}

bool SendJobTaskQueue::resume(const std::string& jobDirectory) {
    {
        std::lock_guard guard(mutex_);
        // Remembers which list the iterator belongs to, for the end test and the splice. error_
        // also holds the jobs that met a busy printer: those can resume, while one in ERROR is
        // refused by its task and stays there.
        List* from = &suspended_;
        auto it = find(suspended_, jobDirectory);
        if (it == suspended_.end()) {
            from = &error_;
            it = find(error_, jobDirectory);
        }
        if (it == from->end() || !(*it)->resume()) {
            return false;
        }
        waiting_.splice(waiting_.end(), *from, it);
    }
    clock_->notify();
    return true;
}

// No notify is needed: a waiting worker looks only at waiting_, which this leaves alone.
void SendJobTaskQueue::addSuspend(std::unique_ptr<SendJobTask> task) {
    if (task) {
        std::lock_guard guard(mutex_);
        suspended_.push_back(std::move(task));
    }
}

void SendJobTaskQueue::addError(std::unique_ptr<SendJobTask> task) {
    if (task) {
        std::lock_guard guard(mutex_);
        error_.push_back(std::move(task));
    }
}

void SendJobTaskQueue::dispose() {
    // Declared outside the locked block, so the tasks are destroyed after mutex_ is released and
    // the waiters have been notified; their destructors stop file monitors.
    List dropped[3];
    {
        std::lock_guard guard(mutex_);
        if (disposed_) {
            return;
        }
        disposed_ = true;
        dropped[0] = std::move(waiting_);
        dropped[1] = std::move(suspended_);
        dropped[2] = std::move(error_);
    }
    clock_->notify();
}

// ---------------------------------------------------------- sender thread

SendJobThread::SendJobThread(std::string printerId)
    : printerId_(std::move(printerId))
    , clock_(SendClock::instance())
    , queue_(std::make_unique<SendJobTaskQueue>()) {}

SendJobThread::~SendJobThread() {
    // Wakes a worker that waits for jobs. A run under way is not cancelled by this, so the join
    // below lasts until that run has ended.
    queue_->dispose();
    std::thread worker;
    {
        std::lock_guard guard(mutex_);
        // Moved out so that the join happens without mutex_, which the worker still needs to file
        // its last job.
        worker = std::move(worker_);
    }
    if (worker.joinable()) {
        worker.join();
    }
}

void SendJobThread::resetLastSendTimes() {
    std::lock_guard guard(g_lastSendMutex);
    g_lastSend.clear();
}

bool SendJobThread::add(const std::string& jobDirectory) {
    // One hold from the look at the current job to the queueing: the worker
    // takes a job from the queue and makes it current under the same lock.
    std::lock_guard guard(mutex_);
    if (current_ != nullptr && current_->isEqual(jobDirectory)) {
        return false;
    }
    // A job sent a moment ago has gone with its folder; a list change that
    // was under way while it ran still names it.
    struct stat status {};
    const std::string printJob = jobDirectory + "/" + PrintJobFileManager::kPrintJobFileName;
    if (::lstat(printJob.c_str(), &status) != 0) {
        return false;
    }
    if (!queue_->enqueue(jobDirectory)) {
        return false;
    }
    // The job is queued before a worker is started, so a new worker finds it at once. An earlier
    // worker that ran out of jobs has left its thread object joinable, and that has to be joined
    // before worker_ is assigned again.
    if (!workerRunning_) {
        if (worker_.joinable()) {
            worker_.join(); // its loop has ended and it takes this lock no more
        }
        workerRunning_ = true;
        clock_->enterThread();
        worker_ = std::thread([this] { run(); });
    }
    return true;
}

bool SendJobThread::cancel(const std::string& jobDirectory) {
    {
        std::lock_guard guard(mutex_);
        // current_ is a plain pointer, to be used only under mutex_: finishLocked clears it under
        // the same lock before run lets the task go.
        if (current_ != nullptr && current_->isEqual(jobDirectory)) {
            current_->cancel();
            return true;
        }
    }
    return queue_->erase(jobDirectory);
}

bool SendJobThread::suspend(const std::string& jobDirectory) {
    {
        std::lock_guard guard(mutex_);
        if (current_ != nullptr && current_->isEqual(jobDirectory)) {
            // Only a request: the run ends itself with SJ_SUSPENDED, and finishLocked then moves
            // the task to the suspended list.
            return current_->requestSuspend();
        }
    }
    return queue_->suspend(jobDirectory);
}

bool SendJobThread::resume(const std::string& jobDirectory) {
    return queue_->resume(jobDirectory);
}

bool SendJobThread::hasJob() const {
    std::lock_guard guard(mutex_);
    return current_ != nullptr || queue_->size() != 0;
}

bool SendJobThread::finishLocked(std::unique_ptr<SendJobTask> task, SJ_RESULT result,
                                 std::unique_ptr<SendJobTask>* dropped) {
    // Clearing current_ and filing the task happen in one hold of mutex_, so no one can find the
    // job neither current nor queued and add it twice. A task that is done with goes out through
    // dropped, to be destroyed after the lock is released.
    current_ = nullptr;
    if (result == SJ_SUCCESS || result == SJ_CANCELED) {
        *dropped = std::move(task);
    } else if (task->isCanceled()) {
        // A cancel that came after the run had filed its last status: the
        // job goes as a cancel of an idle job does, and holds nothing.
        task->cleanupJobData();
        *dropped = std::move(task);
    } else if (result == SJ_SUSPENDED) {
        queue_->addSuspend(std::move(task));
    } else {
        // A busy printer ends here as well; such a job waits in the error list until it is resumed
        // or cancelled.
        queue_->addError(std::move(task));
    }
    // Example: with one suspended job left the size is 1, so the worker stays and sleeps until a
    // resume. At 0 it ends, and the flag is cleared in the same hold, so the next add starts a new
    // worker.
    if (queue_->size() == 0) {
        workerRunning_ = false;
        return false;
    }
    return true;
}

void SendJobThread::run() {
    bool more = true;
    while (more) {
        if (!queue_->waitForWaiting()) {
            std::lock_guard guard(mutex_);
            workerRunning_ = false;
            break;
        }
        std::unique_ptr<SendJobTask> task;
        {
            // The job is current from here: through the pause it still holds
            // its sender thread, and a cancel or suspend reaches it.
            std::lock_guard guard(mutex_);
            task = queue_->dequeue();
            if (!task) {
                continue; // suspended or cancelled meanwhile
            }
            current_ = task.get();
        }
        std::optional<SendClock::TimePoint> last;
        {
            std::lock_guard guard(g_lastSendMutex);
            const auto found = g_lastSend.find(printerId_);
            if (found != g_lastSend.end()) {
                last = found->second;
            }
        }
        if (last) {
            const auto passed =
                std::chrono::duration_cast<std::chrono::milliseconds>(clock_->now() - *last);
            // Only the rest of the pause is slept: with a pause of 1000 ms and 400 ms passed, that
            // is 600 ms. No lock is held meanwhile, so a cancel can still reach the current job.
            if (passed < kPause) {
                clock_->sleepFor(kPause - passed);
            }
        }
        const SJ_RESULT result = task->run();
        {
            std::lock_guard guard(g_lastSendMutex);
            // Noted after each run whatever its result, so a failed or cancelled one also sets off
            // the pause.
            g_lastSend[printerId_] = clock_->now();
        }
        std::unique_ptr<SendJobTask> dropped;
        {
            std::lock_guard guard(mutex_);
            more = finishLocked(std::move(task), result, &dropped);
        }
        dropped.reset(); // stops its watcher, outside the lock
    }
    // From here on the worker takes mutex_ no more: add may join it under it.
    clock_->leaveThread();
}

// ----------------------------------------------------------------- manager

SendJobThreadManager::~SendJobThreadManager() {
    if (list_) {
        list_->setJobListChangedCallback(nullptr); // changes still posted find no listener
        list_.reset();
    }
    SendJobList::deleteInstance();
    // Destroying the sender threads joins their workers. It comes after the listener is removed,
    // because jobListChanged changes threads_ too.
    threads_.clear();
}

void SendJobThreadManager::setJobListCallback(JobListCallback callback, void* context) {
    callback_ = std::move(callback);
    context_ = context;
}

bool SendJobThreadManager::setup(const std::string& spoolFolder, JobListCallback callback,
                                 void* context) {
    setJobListCallback(std::move(callback), context);
    list_ = SendJobList::getInstance();
    // Set before the folder path, so the changes that setting the path brings about already have a
    // listener.
    list_->setJobListChangedCallback(
        [this](const SendJobList::JobMap& jobs) { jobListChanged(jobs); });
    return list_->setJobDirectoryPath(spoolFolder);
}

// The thread stays owned by threads_. The pointer holds when the vector grows, but not past a
// removePrinterIfNeeded that drops the printer.
SendJobThread* SendJobThreadManager::find(const std::string& printerId) const {
    for (const auto& thread : threads_) {
        if (thread->isEqual(printerId)) {
            return thread.get();
        }
    }
    return nullptr;
}

void SendJobThreadManager::addPrinterIfNeeded(const std::string& printerId) {
    if (find(printerId) == nullptr) {
        threads_.push_back(std::make_unique<SendJobThread>(printerId));
    }
}

// The removed threads have neither a current nor a parked job, so joining their workers does not
// wait for a send.
void SendJobThreadManager::removePrinterIfNeeded() {
    std::erase_if(threads_,
                  [](const std::unique_ptr<SendJobThread>& thread) { return !thread->hasJob(); });
}

bool SendJobThreadManager::addJob(const std::string& printerId, const std::string& jobDirectory) {
    SendJobThread* thread = find(printerId);
    return thread != nullptr && thread->add(jobDirectory);
}

bool SendJobThreadManager::cancelJob(const std::string& printerId,
                                     const std::string& jobDirectory) {
    SendJobThread* thread = find(printerId);
    return thread != nullptr && thread->cancel(jobDirectory);
}

bool SendJobThreadManager::suspendJob(const std::string& printerId,
                                      const std::string& jobDirectory) {
    SendJobThread* thread = find(printerId);
    return thread != nullptr && thread->suspend(jobDirectory);
}

bool SendJobThreadManager::resumeJob(const std::string& printerId,
                                     const std::string& jobDirectory) {
    SendJobThread* thread = find(printerId);
    return thread != nullptr && thread->resume(jobDirectory);
}

ExecutableJobFunctionState
SendJobThreadManager::getExecutableJobFunctionState(const std::string& jobDirectory) {
    ExecutableJobFunctionState state;
    SendJobInfo info;
    // A job that is not listed gets the default state.
    if (!SendJobList::getJobInfo(jobDirectory, info)) {
        return state;
    }
    state.canCancel = true;
    state.canSuspend = info.status() == SendJobTaskStatus::WAITING;
    // Agrees with SendJobTask::canStatusChange, where just these two statuses may go back to
    // WAITING.
    state.canResume = info.status() == SendJobTaskStatus::SUSPENDED ||
                      info.status() == SendJobTaskStatus::PRINTER_BUSY;
    return state;
}

// Each change brings the whole map, so known jobs are offered again; add refuses those that are
// current or queued. Idle sender threads are removed first, and one is then made for each printer
// named in the map before its jobs are added.
void SendJobThreadManager::jobListChanged(const SendJobList::JobMap& jobs) {
    removePrinterIfNeeded();
    for (const auto& [jobDirectory, info] : jobs) {
        addPrinterIfNeeded(info.printerId());
        const SendJobTaskStatus status = info.status();
        if (status != SendJobTaskStatus::CANCELING && status != SendJobTaskStatus::CANCELED &&
            status != SendJobTaskStatus::ERROR) {
            addJob(info.printerId(), jobDirectory);
        }
    }
    if (callback_) {
        callback_(jobs, context_);
    }
}

} // namespace dp
