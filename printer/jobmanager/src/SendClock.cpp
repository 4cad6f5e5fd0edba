// The steady clock the sending runs on, and the manual clock of the tests.
#include "dp/jobmanager/SendClock.h"

#include <algorithm>
#include <utility>

namespace dp {

namespace {

class SteadySendClock : public SendClock {
public:
    TimePoint now() const override { return Clock::now(); }

    bool waitUntil(TimePoint deadline, const Wake& wake) override {
        std::unique_lock lock(mutex_);
        const auto woken = [&wake] { return wake && wake(); };
        if (deadline == TimePoint::max()) {
            changed_.wait(lock, woken);
            return true;
        }
        return changed_.wait_until(lock, deadline, woken);
    }

    void notify() override {
        { std::lock_guard guard(mutex_); }
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
};

std::mutex g_clockMutex;
std::shared_ptr<SendClock> g_clock;

} // namespace

std::shared_ptr<SendClock> SendClock::instance() {
    std::lock_guard guard(g_clockMutex);
    if (!g_clock) {
        g_clock = std::make_shared<SteadySendClock>();
    }
    return g_clock;
}

void SendClock::setInstance(std::shared_ptr<SendClock> clock) {
    std::lock_guard guard(g_clockMutex);
    g_clock = std::move(clock);
}

ManualSendClock::ManualSendClock()
    : now_(TimePoint{} + std::chrono::hours(1))
    , start_(now_) {}

SendClock::TimePoint ManualSendClock::now() const {
    std::lock_guard guard(mutex_);
    return now_;
}

SendClock::Duration ManualSendClock::elapsed() const {
    std::lock_guard guard(mutex_);
    return now_ - start_;
}

bool ManualSendClock::waitUntil(TimePoint deadline, const Wake& wake) {
    std::unique_lock lock(mutex_);
    Waiter me{deadline, wake ? &wake : nullptr, false};
    const auto ready = [&] { return now_ >= me.deadline || (me.wake != nullptr && (*me.wake)()); };
    if (!ready()) {
        waiters_.push_back(&me);
        advanceIfIdle();
        while (!ready()) {
            if (me.picked) {
                // Picked as the one that goes on, yet its wake no longer
                // holds (what it waited for went to another thread): with
                // nobody going on, the time would never move again.
                me.picked = false;
                advanceIfIdle();
                continue;
            }
            changed_.wait(lock);
        }
        waiters_.erase(std::find(waiters_.begin(), waiters_.end(), &me));
    }
    return me.wake != nullptr && (*me.wake)();
}

void ManualSendClock::notify() {
    std::lock_guard guard(mutex_);
    changed_.notify_all();
}

void ManualSendClock::enterThread() {
    std::lock_guard guard(mutex_);
    ++participants_;
}

void ManualSendClock::leaveThread() {
    std::lock_guard guard(mutex_);
    if (participants_ > 0) {
        --participants_;
    }
    changed_.notify_all();
    advanceIfIdle();
}

std::thread ManualSendClock::spawn(std::function<void()> fn) {
    enterThread();
    return std::thread([this, fn = std::move(fn)] {
        fn();
        leaveThread();
    });
}

void ManualSendClock::advanceIfIdle() {
    if (waiters_.size() < participants_) {
        return;
    }
    TimePoint next = TimePoint::max();
    for (Waiter* waiter : waiters_) {
        if (now_ >= waiter->deadline || (waiter->wake != nullptr && (*waiter->wake)())) {
            // One of them goes on: its wake may have come true with no call
            // of notify (a file written by another thread), so it is woken
            // to see it; asleep, it and every waiter behind it would wait
            // for a time that never moves. Should it find it cannot go on
            // after all, it looks again in its place.
            waiter->picked = true;
            changed_.notify_all();
            return;
        }
        next = std::min(next, waiter->deadline);
    }
    if (next != TimePoint::max()) {
        now_ = next;
        changed_.notify_all();
    }
}

} // namespace dp
