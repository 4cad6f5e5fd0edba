// The library's own scheduler: posted calls and repeating timers on one
// thread, timed by the library's clock.
#pragma once

#include <tallymeter/Clock.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace tallymeter::detail {

class Scheduler {
public:
    explicit Scheduler(std::shared_ptr<Clock> clock);
    // Stops the thread; timers that have not fired are forgotten.
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs `work` on the scheduler's thread, after what was posted before.
    void post(std::function<void()> work);
    // A timer that first fires `period` clock seconds from now and then every
    // period; returns its identifier (never 0).
    std::uint64_t addRepeatingTimer(double period, std::function<void()> fire);
    void cancelTimer(std::uint64_t id);
    // Blocks until the calls posted so far have run (not timers that are due).
    void waitIdle();
    // Stops the thread after the call or timer now running; nothing runs after.
    void stop();

private:
    struct Timer {
        double period;
        double due;
        std::function<void()> fire;
    };
    void run();

    std::shared_ptr<Clock> clock_;
    std::uint64_t listenerId_ = 0;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> posted_;
    std::map<std::uint64_t, Timer> timers_;
    std::uint64_t nextTimerId_ = 1;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace tallymeter::detail
