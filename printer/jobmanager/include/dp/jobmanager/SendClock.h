// The clock every wait of the sending reads: the send job task's passes,
// the worker threads' turns and idle tasks, the pauses between retries.
// Each wait also ends as soon as the condition it waits for holds; whoever
// changes what a waiter waits for calls notify. The process runs on the
// steady clock; tests install a ManualSendClock, whose time moves only
// when every thread that takes part is waiting on it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace dp {

class SendClock {
public:
    using Clock = std::chrono::steady_clock;
    using TimePoint = Clock::time_point;
    using Duration = Clock::duration;
    using Wake = std::function<bool()>;

    virtual ~SendClock() = default;

    // The clock the sending uses now; the steady clock until one is set.
    static std::shared_ptr<SendClock> instance();
    // Installs a clock (null puts the steady clock back). Set before any
    // sending starts; a worker keeps the clock it was made with.
    static void setInstance(std::shared_ptr<SendClock> clock);

    virtual TimePoint now() const = 0;
    // Waits until the time or until wake answers true (asked first, and
    // again after every notify); answers wake's last answer. Null wake: the
    // time alone ends the wait. wake runs under the clock's own lock, may
    // be asked any number of times and from any thread that waits on the
    // clock (the manual clock asks every waiter's wake to see whether its
    // time may move), and so only looks: it changes nothing.
    virtual bool waitUntil(TimePoint deadline, const Wake& wake) = 0;
    bool waitFor(Duration duration, const Wake& wake) { return waitUntil(now() + duration, wake); }
    void sleepFor(Duration duration) { waitFor(duration, nullptr); }
    // Asks the waiters again.
    virtual void notify() = 0;
    // A thread that waits on this clock begins and ends taking part (only
    // the manual clock counts them).
    virtual void enterThread() {}
    virtual void leaveThread() {}
};

// A clock for tests: its time starts at the steady clock's epoch plus one
// hour and moves only when every taking-part thread waits on it and none of
// them can go on; it then jumps to the earliest deadline. The thread that
// makes it takes part from the start; threads the sending starts (workers)
// take part while they run.
class ManualSendClock : public SendClock {
public:
    ManualSendClock();

    TimePoint now() const override;
    bool waitUntil(TimePoint deadline, const Wake& wake) override;
    void notify() override;
    void enterThread() override;
    void leaveThread() override;

    // The time passed since the clock was made.
    Duration elapsed() const;
    // Runs fn on a new taking-part thread; join it through waitUntil.
    std::thread spawn(std::function<void()> fn);

private:
    struct Waiter {
        TimePoint deadline;
        const Wake* wake;
        // advanceIfIdle woke it as the one that can go on.
        bool picked = false;
    };
    // With every taking-part thread waiting and none woken, moves the time
    // to the earliest deadline; else wakes the first waiter that can go on.
    // Called under the lock.
    void advanceIfIdle();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    TimePoint now_;
    const TimePoint start_;
    std::size_t participants_ = 1;
    std::vector<Waiter*> waiters_;
};

} // namespace dp
