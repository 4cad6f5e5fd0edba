// The application's main loop: a locked queue of calls that any thread may
// post to, and an eventfd that becomes readable while calls wait. The user
// interface watches wakeFd() and calls runPending(); tests drain the loop
// themselves. Whoever waits on the main thread for other threads (a
// controller's stop) keeps serving the loop with runFor/runUntil so that
// workers waiting for the main thread go on.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace qmk::platform {

class MainLoop {
public:
    // The one loop of the process; never destroyed.
    static MainLoop& instance();

    // The main thread is the one that started the program, unless the user
    // interface names another one at start-up.
    static bool isMainThread();
    static void setMainThread();

    // Any thread; the call runs later on the main thread.
    void post(std::function<void()> call);
    // Readable while calls wait.
    int wakeFd() const { return fd_; }
    // Main thread: runs the calls that wait now (not those they post in turn)
    // and returns how many ran. An exception from a call propagates; the calls
    // after it stay queued.
    size_t runPending();
    // Main thread: waits up to the timeout for calls and runs them; returns
    // how many ran.
    size_t runFor(std::chrono::milliseconds timeout);
    // Main thread: serves the loop until the condition holds or the timeout
    // passes; returns the condition's last value.
    bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);
    size_t pendingCount();

private:
    MainLoop();

    int fd_ = -1;
    std::mutex mutex_;
    std::deque<std::function<void()>> calls_;
};

} // namespace qmk::platform
