// The library's own scheduler.
#include "Scheduler.h"

#include <chrono>
#include <limits>
#include <pthread.h>

namespace tallymeter::detail {

// Runs posted calls and repeating timers on one thread, which the constructor starts and stop()
// ends. The mutex guards the queue, the timers and the two flags; run() lets go of it while a
// callback runs, so callbacks can post work or change timers. Posted calls go before due timers.
Scheduler::Scheduler(std::shared_ptr<Clock> clock)
    : clock_(std::move(clock)) {
    // A clock that does not follow real time tells us when it jumps.
    listenerId_ = clock_->addListener([this] {
        // Taking the mutex keeps the notice from falling between run()'s reading of the clock and
        // its wait.
        std::lock_guard lock(mutex_);
        wake_.notify_all();
    });
    thread_ = std::thread([this] { run(); });
}

Scheduler::~Scheduler() {
    stop();
}

void Scheduler::stop() {
    clock_->removeListener(listenerId_);
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Dropped unrun, which is why waitIdle() must also end on stopping_.
        posted_.clear();
        idle_.notify_all();
    }
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void Scheduler::post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(work));
    wake_.notify_all();
}

std::uint64_t Scheduler::addRepeatingTimer(double period, std::function<void()> fire) {
    std::lock_guard lock(mutex_);
    const std::uint64_t id = nextTimerId_++;
    timers_.emplace(id, Timer{period, clock_->now() + period, std::move(fire)});
    wake_.notify_all();
    return id;
}

void Scheduler::cancelTimer(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    timers_.erase(id);
}

void Scheduler::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stopping_ || (posted_.empty() && !busy_); });
}

void Scheduler::run() {
    ::pthread_setname_np(::pthread_self(), "tallymeter-main");
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (!posted_.empty()) {
            std::function<void()> work = std::move(posted_.front());
            posted_.pop_front();
            busy_ = true;
            lock.unlock();
            work();
            lock.lock();
            busy_ = false;
            if (posted_.empty())
                idle_.notify_all();
            continue;
        }
        // The earliest timer, fired when due.
        const double now = clock_->now();
        double nextDue = std::numeric_limits<double>::infinity();
        std::uint64_t dueId = 0;
        for (const auto& [id, timer] : timers_) {
            // Of timers due at the same moment the one added first is picked, as the strict
            // comparison keeps the lower identifier.
            if (timer.due < nextDue) {
                nextDue = timer.due;
                dueId = id;
            }
        }
        if (dueId != 0 && nextDue <= now) {
            // With a period of 120 due at 120, a jump to 500 fires once and sets 620.
            Timer& timer = timers_.at(dueId);
            // The next due time from now, so a jump of the clock fires once.
            timer.due = now + timer.period;
            // A copy, because the callback may cancel its own timer and so erase the entry while
            // it runs.
            std::function<void()> fire = timer.fire;
            busy_ = true;
            lock.unlock();
            fire();
            lock.lock();
            busy_ = false;
            if (posted_.empty())
                idle_.notify_all();
            continue;
        }
        // A clock that does not follow real time gives no usable timeout; its listener ends the
        // wait.
        if (dueId == 0 || !clock_->followsRealTime()) {
            wake_.wait(lock);
        } else {
            wake_.wait_for(lock, std::chrono::duration<double>(nextDue - now));
        }
    }
}

} // namespace tallymeter::detail
