/*
 * Runs a batch by publishing it under one mutex and raising a generation count; pool threads that
 * see a new generation join the caller in taking item numbers from a shared counter until none are
 * left. The work itself runs with the mutex released. A batch ends once the counter is used up and
 * no pool thread is busy, so one run() must return before the next begins.
 */
#include "RasterThreads.h"

namespace dp::print {

RasterThreads::RasterThreads(unsigned participants) {
    for (unsigned i = 1; i < participants; ++i)
        threads_.emplace_back([this, i] { loop(i); });
}

RasterThreads::~RasterThreads() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_)
        t.join();
}

void RasterThreads::share(unsigned participant) {
    std::unique_lock lock(mutex_);
    while (next_ < count_) {
        const std::uint32_t item = next_++;
        const auto* work = work_;
        lock.unlock();
        (*work)(item, participant);
        lock.lock();
    }
}

void RasterThreads::loop(unsigned participant) {
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
            if (stop_)
                return;
            seen = generation_;
            // Raised under the same lock that reads the generation, so run() cannot see zero while
            // this thread may still take an item.
            ++busy_;
        }
        share(participant);
        {
            std::lock_guard lock(mutex_);
            --busy_;
        }
        done_.notify_all();
    }
}

void RasterThreads::run(std::uint32_t count,
                        const std::function<void(std::uint32_t, unsigned)>& work) {
    if (count == 0)
        return;
    if (threads_.empty() || count == 1) {
        for (std::uint32_t i = 0; i < count; ++i)
            work(i, 0);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        work_ = &work;
        count_ = count;
        next_ = 0;
        ++generation_;
    }
    wake_.notify_all();
    share(0);
    std::unique_lock lock(mutex_);
    // Every item is handed out; wait for the threads still working on one.
    done_.wait(lock, [&] { return busy_ == 0; });
    work_ = nullptr;
    count_ = 0;
}

} // namespace dp::print
