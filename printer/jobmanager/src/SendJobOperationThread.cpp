// The worker of a network send.
#include "dp/jobmanager/SendJobOperationThread.h"

#include <cassert>
#include <utility>

namespace dp {

// Ids begin at 1, because 0 in currentRequestId_ stands for no request being run.
std::atomic<std::uint32_t> RequestModel::idCounter_{1};

std::uint32_t RequestModel::nextId() {
    std::uint32_t id = idCounter_.fetch_add(1);
    // After id 4294967295 the counter wraps to 0; that value is skipped and the caller gets 1.
    while (id == 0) {
        id = idCounter_.fetch_add(1);
    }
    return id;
}

SendJobOperationThread::SendJobOperationThread(std::function<void()> idleTask,
                                               std::uint32_t idleIntervalMs)
    : clock_(SendClock::instance())
    , idleTask_(std::move(idleTask))
    , idleIntervalMs_(idleIntervalMs) {
    // Entered on the worker's behalf before it exists; runLoop makes the matching leaveThread call
    // as its last step.
    clock_->enterThread();
    worker_ = std::thread([this] { runLoop(); });
}

SendJobOperationThread::~SendJobOperationThread() {
    dispose();
}

// Requests go before the idle task: only a pass that finds the queue empty looks at the interval,
// which is counted anew from the end of the last request or idle turn.
void SendJobOperationThread::runLoop() {
    workerId_ = std::this_thread::get_id();
    const auto interval = std::chrono::milliseconds(idleIntervalMs_);
    SendClock::TimePoint noted = clock_->now();
    while (!disposed_) {
        RequestModel request;
        if (getRequest(&request)) {
            execRequest(request);
            {
                // The id is cleared before the notify, so a waiter that wakes finds its request no
                // longer pending.
                std::lock_guard guard(mutex_);
                currentRequestId_ = 0;
            }
            clock_->notify();
            noted = clock_->now();
            continue;
        }
        if (clock_->now() - noted >= interval) {
            if (idleTaskEnabled_ && idleTask_) {
                idleTask_();
            }
            noted = clock_->now();
            continue;
        }
        // Sleeps until a request comes, the worker is disposed or the interval is over.
        clock_->waitUntil(noted + interval, [this] {
            std::lock_guard guard(mutex_);
            return disposed_ || !requests_.empty();
        });
    }
    clock_->leaveThread();
}

bool SendJobOperationThread::getRequest(RequestModel* request) {
    std::lock_guard guard(mutex_);
    if (requests_.empty()) {
        return false;
    }
    *request = std::move(requests_.front());
    requests_.pop_front();
    // Set under the same hold as the pop: otherwise isPendingLocked could find the request neither
    // queued nor current and end a wait before it has run.
    currentRequestId_ = request->id;
    return true;
}

void SendJobOperationThread::execRequest(const RequestModel& request) {
    if (request.function) {
        request.function();
    }
}

std::uint32_t SendJobOperationThread::addRequest(const std::function<void()>& function) {
    const std::uint32_t id = RequestModel::nextId();
    {
        std::lock_guard guard(mutex_);
        requests_.push_back(RequestModel{id, function});
    }
    clock_->notify();
    return id;
}

bool SendJobOperationThread::isPendingLocked(
    std::uint32_t id, [[maybe_unused]] const std::unique_lock<std::mutex>& held) const {
    assert(held.owns_lock() && held.mutex() == &mutex_ && "the requests are read under their lock");
    if (currentRequestId_ == id) {
        return true;
    }
    for (const RequestModel& request : requests_) {
        if (request.id == id) {
            return true;
        }
    }
    return false;
}

// Also returns when the worker is disposed, so a return does not prove that the request ran.
void SendJobOperationThread::waitForRequestComplete(std::uint32_t id) {
    clock_->waitUntil(SendClock::TimePoint::max(), [this, id] {
        std::unique_lock held(mutex_);
        return disposed_ || !isPendingLocked(id, held);
    });
}

// On the worker itself the function runs at once; queued, it would wait for a request that only
// this same thread can run.
void SendJobOperationThread::sync(const std::function<void()>& function) {
    if (std::this_thread::get_id() == workerId_) {
        function();
        return;
    }
    if (disposed_) {
        return;
    }
    waitForRequestComplete(addRequest(function));
}

void SendJobOperationThread::setIdleTaskEnabled(bool enabled) {
    idleTaskEnabled_ = enabled;
    clock_->notify();
}

void SendJobOperationThread::dispose() {
    // The exchange lets one caller through; later calls return without touching the worker.
    if (disposed_.exchange(true)) {
        return;
    }
    idleTaskEnabled_ = false;
    {
        std::lock_guard guard(mutex_);
        requests_.clear();
    }
    clock_->notify();
    if (worker_.joinable()) {
        if (std::this_thread::get_id() == worker_.get_id()) {
            worker_.detach();
        } else {
            worker_.join();
        }
    }
}

} // namespace dp
