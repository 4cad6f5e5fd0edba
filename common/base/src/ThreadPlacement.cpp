#include "qmk/base/ThreadPlacement.h"

#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <memory>

namespace qmk::base {

namespace {

// Moves the thread to the process's processors other than this one.
void keepOffThisProcessor(std::thread& thread) {
    if (!thread.joinable()) {
        return;
    }
    const int here = sched_getcpu();
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (here < 0 || here >= CPU_SETSIZE || sched_getaffinity(0, sizeof allowed, &allowed) != 0 ||
        !CPU_ISSET(here, &allowed) || CPU_COUNT(&allowed) < 2) {
        return;
    }
    CPU_CLR(here, &allowed);
    pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed);
}

} // namespace

std::thread startOffThisProcessor(std::function<void()> run) {
    // Shared: the thread may still be waking when its maker has moved on.
    auto placed = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([placed, run = std::move(run)] {
        placed->wait(false, std::memory_order_acquire);
        run();
    });
    keepOffThisProcessor(thread);
    placed->store(true, std::memory_order_release);
    placed->notify_one();
    return thread;
}

} // namespace qmk::base
