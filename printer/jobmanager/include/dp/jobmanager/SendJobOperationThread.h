// A worker thread of a network send: runs the requests handed to it one
// after another, in arrival order, and an idle task once it has had nothing
// to do for its interval. A request runs on the worker; the caller waits for
// it. Workers wake at once for a request instead of polling; the interval is
// measured on the send clock.
#pragma once

#include "dp/jobmanager/SendClock.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace dp {

struct RequestModel {
    std::uint32_t id = 0;
    std::function<void()> function;

    // The process-wide next id: from 1, never 0 (after wrapping it is 1 again).
    static std::uint32_t nextId();

private:
    static std::atomic<std::uint32_t> idCounter_;
};

class SendJobOperationThread {
public:
    // Starts the worker; the idle task is off until enabled.
    SendJobOperationThread(std::function<void()> idleTask, std::uint32_t idleIntervalMs);
    SendJobOperationThread(const SendJobOperationThread&) = delete;
    SendJobOperationThread& operator=(const SendJobOperationThread&) = delete;
    // Disposes.
    ~SendJobOperationThread();

    // Runs the function on the worker and waits for it; on the worker
    // itself it runs at once. Returns at once once the worker is disposed
    // (the function may then not have run).
    void sync(const std::function<void()>& function);
    // Stops the worker: the idle task goes off, pending requests are
    // dropped, the worker is joined. A request running finishes first.
    void dispose();

    void setIdleTaskEnabled(bool enabled);
    bool isIdleTaskEnabled() const { return idleTaskEnabled_; }
    bool isDisposed() const { return disposed_; }

private:
    void runLoop();
    // The first pending request, made current; false when there is none.
    bool getRequest(RequestModel* request);
    void execRequest(const RequestModel& request);
    std::uint32_t addRequest(const std::function<void()>& function);
    void waitForRequestComplete(std::uint32_t id);
    // Whether the id is pending or running, under the lock.
    bool isPendingLocked(std::uint32_t id, const std::unique_lock<std::mutex>& held) const;

    const std::shared_ptr<SendClock> clock_;
    const std::function<void()> idleTask_;
    const std::uint32_t idleIntervalMs_;
    std::atomic<bool> idleTaskEnabled_{false};
    std::atomic<bool> disposed_{false};
    mutable std::mutex mutex_;
    std::deque<RequestModel> requests_;
    std::uint32_t currentRequestId_ = 0;
    std::thread worker_;
    std::atomic<std::thread::id> workerId_{};
};

} // namespace dp
