// MainLoop: call queue plus eventfd wake-up.
#include "qmk/platform/MainLoop.h"

#include <atomic>
#include <cerrno>
#include <poll.h>
#include <stdexcept>
#include <sys/eventfd.h>
#include <unistd.h>

namespace qmk::platform {

namespace {

// Taken during start-up, on the thread that runs main().
std::thread::id g_startThread = std::this_thread::get_id();
// While this is false, isMainThread answers by the start-up thread; setMainThread makes
// g_namedThread count instead.
std::atomic<bool> g_mainNamed{false};
std::thread::id g_namedThread;

} // namespace

// The descriptor is non-blocking, so runPending's read returns at once when nothing has been
// posted.
MainLoop::MainLoop()
    : fd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (fd_ < 0) {
        throw std::runtime_error("MainLoop: no eventfd");
    }
}

MainLoop& MainLoop::instance() {
    // Allocated and not deleted, so the queue outlives static destructors and threads that still
    // post during exit.
    static MainLoop* loop = new MainLoop();
    return *loop;
}

bool MainLoop::isMainThread() {
    const auto self = std::this_thread::get_id();
    return g_mainNamed.load() ? self == g_namedThread : self == g_startThread;
}

void MainLoop::setMainThread() {
    g_namedThread = std::this_thread::get_id();
    // Set after the id, so a thread that sees true also sees the id stored before it.
    g_mainNamed.store(true);
}

void MainLoop::post(std::function<void()> call) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.push_back(std::move(call));
    }
    // Signalled after queuing, so a loop woken by the descriptor finds the call.
    const uint64_t one = 1;
    while (::write(fd_, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

size_t MainLoop::pendingCount() {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_.size();
}

size_t MainLoop::runPending() {
    // Read before the calls are counted: a later post sets the descriptor again. One read takes
    // the whole counter, so three posts need a single wake-up.
    uint64_t count = 0;
    while (::read(fd_, &count, sizeof count) < 0 && errno == EINTR) {
    }
    size_t waiting = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Fixing the number here keeps a call that posts itself from holding the loop forever.
        waiting = calls_.size();
    }
    size_t ran = 0;
    for (; ran < waiting; ++ran) {
        std::function<void()> call;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // A call may itself have run runPending and emptied the queue.
            if (calls_.empty()) {
                break;
            }
            // Taken out under the lock but run without it, so the call may post.
            call = std::move(calls_.front());
            calls_.pop_front();
        }
        try {
            call();
        } catch (...) {
            // Leave the wake-up set for the calls still queued.
            if (pendingCount() > 0) {
                const uint64_t one = 1;
                [[maybe_unused]] auto written = ::write(fd_, &one, sizeof one);
            }
            throw;
        }
    }
    if (pendingCount() > 0) {
        const uint64_t one = 1;
        [[maybe_unused]] auto written = ::write(fd_, &one, sizeof one);
    }
    return ran;
}

size_t MainLoop::runFor(std::chrono::milliseconds timeout) {
    pollfd entry{fd_, POLLIN, 0};
    // A timeout of 0 polls without waiting, and a negative one waits without limit.
    const int ready = ::poll(&entry, 1, static_cast<int>(timeout.count()));
    return ready > 0 ? runPending() : 0;
}

bool MainLoop::runUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            return done();
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
        // At most 5 ms at a time, because done may turn true without any post to wake the poll.
        runFor(std::min(left, std::chrono::milliseconds(5)));
    }
    return true;
}

} // namespace qmk::platform
