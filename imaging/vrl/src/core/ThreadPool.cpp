// Fork-join loops over a fixed set of worker threads.
#include "vrl/core/ThreadPool.h"

#include "vrl/ThreadCount.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace vrl {

namespace {

// How long a thread that waits for the pool keeps checking before it goes
// to sleep: long enough to span the serial steps between the loops of one
// operation, so that the next loop finds the workers awake (waking a
// sleeping thread costs the waker a system call and the sleeper a trip
// through the scheduler), short enough not to hold a core that the
// process does not use.
constexpr std::chrono::microseconds kSpin{50};

// The gate of a loop: kOpen while workers may join it, plus the number of
// workers that joined and have not yet left.
constexpr int64_t kOpen = int64_t(1) << 40;

// True on the pool's workers and on a thread while it runs a loop's tasks.
thread_local bool t_inLoop = false;

inline void Pause() noexcept {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// Spins until done() holds or kSpin has passed; true when it holds.
template <typename Done> bool SpinUntil(Done&& done) {
    const auto deadline = std::chrono::steady_clock::now() + kSpin;
    for (int i = 1;; ++i) {
        if (done()) {
            return true;
        }
        Pause();
        if (i % 64 == 0 && std::chrono::steady_clock::now() >= deadline) {
            return done();
        }
    }
}

} // namespace

struct ThreadPool::State {
    // Each group below sits on cache lines of its own: the workers spin on
    // the generation and read the loop's description, while the owner
    // writes the description and the workers come and go through the
    // gate; sharing a line would send it back and forth between the cores
    // at every step of a loop (a loop of 24 KB bands lasts a few
    // microseconds, a line's trip between cores a fraction of one).

    // Guards the sleepers' and the owner's sleep; the loop itself is
    // handed over through the atomics below.
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable finished;
    std::vector<std::thread> workers;
    // Workers asleep on wake, or about to be: a loop's owner wakes them only
    // when it sees one (it counts them after publishing its loop, a worker
    // its own sleep before it looks for one, both in one order: one of the
    // two sees the other).
    std::atomic<int> sleepers{0};
    bool ownerWaiting = false; // the loop's owner asleep on finished
    // The loop being run; one at a time.
    std::mutex busy;
    std::exception_ptr failure;
    std::mutex failureMutex;

    // The loop's description, written by the owner before it opens the gate.
    alignas(64) const std::function<void(int64_t)>* task = nullptr;
    int64_t count = 0;
    std::atomic<int> helpers{0}; // workers asked to take part in this loop
    int shareCount = 0;
    std::atomic<int64_t> firstFailure{INT64_MAX};

    alignas(64) std::atomic<uint64_t> generation{0};
    std::atomic<bool> stopping{false};

    alignas(64) std::atomic<int64_t> gate{0};

    // Shares of the loop's tasks, one a taking thread (the owner's last),
    // each handed out from its front.
    struct alignas(64) Share {
        std::atomic<int64_t> next{0};
        int64_t end = 0;
    };
    // One a taking thread: a loop takes at most the pixel threads.
    static constexpr int kMaxShares = kMaxPixelThreads;
    Share shares[kMaxShares];

    void RunOne(int64_t i) {
        if (i > firstFailure.load(std::memory_order_relaxed)) {
            return;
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

    // The tasks of share `own` in order, then those left in the others.
    void Work(int own) {
        for (int k = 0; k < shareCount; ++k) {
            Share& share = shares[(own + k) % shareCount];
            for (;;) {
                if (share.next.load(std::memory_order_relaxed) >= share.end) {
                    break;
                }
                const int64_t i = share.next.fetch_add(1, std::memory_order_relaxed);
                if (i >= share.end) {
                    break;
                }
                RunOne(i);
            }
        }
    }

    // Joins the open loop; false when it is closed or does not ask for
    // this worker.
    bool Join(int index) {
        int64_t g = gate.load(std::memory_order_acquire);
        while ((g & kOpen) != 0 && index < helpers.load(std::memory_order_relaxed)) {
            if (gate.compare_exchange_weak(g, g + 1, std::memory_order_acq_rel,
                                           std::memory_order_acquire)) {
                // The loop joined may be a later one than the loop seen
                // (the gate opens again for each): it must ask for this
                // worker too.
                if (index < helpers.load(std::memory_order_relaxed)) {
                    return true;
                }
                Leave();
                return false;
            }
        }
        return false;
    }

    // Leaves the loop; the last worker out of a closed loop wakes its
    // owner should it sleep.
    void Leave() {
        if (gate.fetch_sub(1, std::memory_order_acq_rel) - 1 == 0) {
            std::lock_guard<std::mutex> lock(mutex);
            if (ownerWaiting) {
                finished.notify_one();
            }
        }
    }

    void WorkerLoop(int index) {
        t_inLoop = true;
        uint64_t seen = 0;
        for (;;) {
            // In the one order with the sleepers' count (a plain load on
            // x86).
            auto changed = [&] {
                return stopping.load(std::memory_order_acquire) ||
                       generation.load(std::memory_order_seq_cst) != seen;
            };
            if (!SpinUntil(changed)) {
                std::unique_lock<std::mutex> lock(mutex);
                sleepers.fetch_add(1, std::memory_order_seq_cst);
                wake.wait(lock, changed);
                sleepers.fetch_sub(1, std::memory_order_relaxed);
            }
            if (stopping.load(std::memory_order_acquire)) {
                return;
            }
            seen = generation.load(std::memory_order_acquire);
            if (!Join(index)) {
                continue;
            }
            // The loop cannot end while this worker is in it: the one it
            // joined is the current one.
            seen = generation.load(std::memory_order_acquire);
            Work(index);
            Leave();
        }
    }

    void EnsureWorkers(int wanted) {
        // Called with busy held: only the loop's owner adds workers.
        while (static_cast<int>(workers.size()) < wanted) {
            const int index = static_cast<int>(workers.size());
            workers.emplace_back([this, index] { WorkerLoop(index); });
        }
    }
};

ThreadPool::ThreadPool()
    : state_(new State) {}

ThreadPool::~ThreadPool() {
    state_->stopping.store(true, std::memory_order_release);
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->wake.notify_all();
    }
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
    return PixelThreadCount();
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
    s.task = &task;
    s.count = count;
    s.shareCount = helpers + 1;
    for (int k = 0; k < s.shareCount; ++k) {
        s.shares[k].next.store(count * k / s.shareCount, std::memory_order_relaxed);
        s.shares[k].end = count * (k + 1) / s.shareCount;
    }
    s.firstFailure.store(INT64_MAX, std::memory_order_relaxed);
    s.failure = nullptr;
    s.helpers.store(helpers, std::memory_order_relaxed);
    s.gate.store(kOpen, std::memory_order_release);
    s.generation.fetch_add(1, std::memory_order_seq_cst);
    // Workers still spinning see the new loop without being woken; one that
    // counted itself asleep looks at the generation under the mutex, so the
    // notice cannot come between its look and its wait.
    if (s.sleepers.load(std::memory_order_seq_cst) > 0) {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.wake.notify_all();
    }
    t_inLoop = true;
    s.Work(helpers);
    t_inLoop = false;
    // Every task has been handed out: the loop is closed, so a worker that
    // has not joined by now stays out, and only the workers still running a
    // task are waited for (not those the system has yet to schedule).
    if ((s.gate.fetch_and(~kOpen, std::memory_order_acq_rel) & ~kOpen) != 0 &&
        !SpinUntil([&] { return s.gate.load(std::memory_order_acquire) == 0; })) {
        std::unique_lock<std::mutex> lock(s.mutex);
        s.ownerWaiting = true;
        s.finished.wait(lock, [&] { return s.gate.load(std::memory_order_acquire) == 0; });
        s.ownerWaiting = false;
    }
    s.task = nullptr;
    s.helpers.store(0, std::memory_order_relaxed);
    std::exception_ptr failure = s.failure;
    s.failure = nullptr;
    owner.unlock();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void RunTasks(int64_t count, const std::function<void(int64_t)>& task) {
    ThreadPool::Instance().Run(count, task);
}

} // namespace vrl
