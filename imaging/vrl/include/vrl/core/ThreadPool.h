// The library's worker threads: one pool per copy of the library (so one per
// engine), sized to the machine. MQT_THREADS sets the number of threads that
// take part in a loop, the calling thread included; 1 runs everything on
// the calling thread.
#pragma once

#include <cstdint>
#include <functional>

namespace vrl {

class ThreadPool {
public:
    // The pool of this copy of the library, started on first use.
    static ThreadPool& Instance();

    // Threads that take part in the next loop: the tree's one rule,
    // vrl::PixelThreadCount (vrl/ThreadCount.h): MQT_THREADS when it holds a
    // number from 1 to 256, else the machine's hardware threads.
    static int ThreadCount();

    // task(i) for every i in [0, count), spread over the workers and the
    // calling thread; returns when all have run. Each i runs exactly once.
    // The indices are cut into one share a taking thread, in order; each
    // thread runs its own share's first, then helps with the others'. A
    // worker has the same share in every loop of its size, so loops one
    // after the other over the same rows find a thread's rows in its cache.
    // A loop started from inside a task, or while another thread's loop is
    // running, runs serially on its calling thread. When tasks throw, the
    // exception of the lowest failing i is rethrown after the loop; tasks
    // after it may be skipped, tasks before it all run.
    void Run(int64_t count, const std::function<void(int64_t)>& task);

    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;
    ~ThreadPool();

private:
    ThreadPool();
    struct State;
    State* state_;
};

// Runs task(i) for i in [0, count) on the pool (serially when only one
// thread takes part or count is 1).
void RunTasks(int64_t count, const std::function<void(int64_t)>& task);

} // namespace vrl
