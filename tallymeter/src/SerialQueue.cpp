// A worker thread that runs posted calls one at a time, in order.
#include "SerialQueue.h"

#include <pthread.h>

namespace tallymeter::detail {

// Runs calls in posting order on one thread that the first post() starts. The destructor lets
// run() empty the queue before it joins, so posted work is not dropped. The mutex is free while a
// call runs, so that call may itself post.
SerialQueue::SerialQueue(std::string name)
    : name_(std::move(name)) {}

SerialQueue::~SerialQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void SerialQueue::post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    work_.push_back(std::move(work));
    if (!thread_.joinable())
        thread_ = std::thread([this] { run(); });
    wake_.notify_one();
}

void SerialQueue::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return work_.empty() && !busy_; });
}

// Linux takes at most 15 bytes of thread name, hence the cut.
void SerialQueue::run() {
    ::pthread_setname_np(::pthread_self(), name_.substr(0, 15).c_str());
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !work_.empty(); });
        // Checked instead of stopping_, so the queue drains first.
        if (work_.empty())
            break; // stopping, and everything posted has run
        std::function<void()> work = std::move(work_.front());
        work_.pop_front();
        busy_ = true;
        lock.unlock();
        work();
        lock.lock();
        busy_ = false;
        if (work_.empty())
            idle_.notify_all();
    }
}

} // namespace tallymeter::detail
