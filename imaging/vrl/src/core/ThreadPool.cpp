// Fork-join loops over a fixed set of worker threads.
#include "vrl/core/ThreadPool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace vrl {

namespace {

constexpr int kMaxThreads = 256;

// True on the pool's workers and on a thread while it runs a loop's tasks.
thread_local bool t_inLoop = false;

} // namespace

struct ThreadPool::State {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable finished;
    std::vector<std::thread> workers;
    bool stopping = false;

    // The loop being run; one at a time (busy).
    std::mutex busy;
    uint64_t generation = 0;
    const std::function<void(int64_t)>* task = nullptr;
    int64_t count = 0;
    int helpers = 0;   // workers asked to take part in this loop
    bool open = false; // workers may still join the loop
    int active = 0;    // workers that joined it and are not yet done
    std::atomic<int64_t> next{0};
    std::atomic<int64_t> firstFailure{INT64_MAX};
    std::exception_ptr failure;
    std::mutex failureMutex;

    void Work() {
        for (;;) {
            const int64_t i = next.fetch_add(1, std::memory_order_relaxed);
            if (i >= count) {
                return;
            }
            if (i > firstFailure.load(std::memory_order_relaxed)) {
                continue;
            }
            try {
                (*task)(i);
            } catch (...) {
                std::lock_guard<std::mutex> lock(failureMutex);
                if (i < firstFailure.load(std::memory_order_relaxed)) {
                    firstFailure.store(i, std::memory_order_relaxed);
                    failure = std::current_exception();
                }
            }
        }
    }

    void WorkerLoop(int index) {
        t_inLoop = true;
        uint64_t seen = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [&] {
                    return stopping || (open && generation != seen && index < helpers);
                });
                if (stopping) {
                    return;
                }
                seen = generation;
                ++active;
            }
            Work();
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (--active == 0 && !open) {
                    finished.notify_one();
                }
            }
        }
    }

    void EnsureWorkers(int wanted) {
        // Called with busy held: only the loop's owner adds workers.
        std::lock_guard<std::mutex> lock(mutex);
        while (static_cast<int>(workers.size()) < wanted) {
            const int index = static_cast<int>(workers.size());
            workers.emplace_back([this, index] { WorkerLoop(index); });
        }
    }
};

ThreadPool::ThreadPool()
    : state_(new State) {}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->stopping = true;
    }
    state_->wake.notify_all();
    for (std::thread& t : state_->workers) {
        t.join();
    }
    delete state_;
}

ThreadPool& ThreadPool::Instance() {
    static ThreadPool pool;
    return pool;
}

int ThreadPool::ThreadCount() {
    if (const char* text = std::getenv("MQT_THREADS")) {
        char* end = nullptr;
        const long n = std::strtol(text, &end, 10);
        if (end != text && *end == '\0' && n >= 1 && n <= kMaxThreads) {
            return static_cast<int>(n);
        }
    }
    const unsigned hw = std::thread::hardware_concurrency();
    return hw == 0 ? 1 : static_cast<int>(std::min<unsigned>(hw, kMaxThreads));
}

void ThreadPool::Run(int64_t count, const std::function<void(int64_t)>& task) {
    if (count <= 0) {
        return;
    }
    const int threads = t_inLoop ? 1 : ThreadCount();
    std::unique_lock<std::mutex> owner(state_->busy, std::defer_lock);
    if (threads > 1 && count > 1) {
        owner.try_lock();
    }
    if (!owner.owns_lock()) {
        for (int64_t i = 0; i < count; ++i) {
            task(i);
        }
        return;
    }
    State& s = *state_;
    const int helpers = static_cast<int>(std::min<int64_t>(threads - 1, count - 1));
    s.EnsureWorkers(helpers);
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.task = &task;
        s.count = count;
        s.next.store(0, std::memory_order_relaxed);
        s.firstFailure.store(INT64_MAX, std::memory_order_relaxed);
        s.failure = nullptr;
        s.helpers = helpers;
        s.active = 0;
        s.open = true;
        ++s.generation;
    }
    s.wake.notify_all();
    t_inLoop = true;
    s.Work();
    t_inLoop = false;
    std::exception_ptr failure;
    {
        // Once every task has been handed out the loop is closed: a worker
        // that has not woken by then stays out, and only the workers still
        // running a task are waited for (not those the system has yet to
        // schedule).
        std::unique_lock<std::mutex> lock(s.mutex);
        s.open = false;
        s.finished.wait(lock, [&] { return s.active == 0; });
        s.task = nullptr;
        s.helpers = 0;
        failure = s.failure;
        s.failure = nullptr;
    }
    owner.unlock();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void RunTasks(int64_t count, const std::function<void(int64_t)>& task) {
    ThreadPool::Instance().Run(count, task);
}

} // namespace vrl
