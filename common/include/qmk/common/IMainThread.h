// The main thread's call queue, as the task controllers and ThreadUtil need
// it of the platform. Worker threads themselves are plain std::thread.
#pragma once

#include <chrono>
#include <functional>

namespace qmk::common {

class IMainThread {
public:
    virtual ~IMainThread() = default;
    // Any thread: the call runs later on the main thread, never before post
    // returns, in the order posted.
    virtual void post(std::function<void()> call) = 0;
    virtual bool isMainThread() const = 0;
    // Main thread, while it waits for other threads: runs the calls that
    // arrive within the timeout, so that a worker waiting for them goes on.
    virtual void serve(std::chrono::milliseconds timeout) = 0;
};

} // namespace qmk::common
