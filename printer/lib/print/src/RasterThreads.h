// A few threads that share the line work of a raster block: run() hands out
// the items 0 .. count - 1 to the calling thread and the pool's threads, each
// item once, and returns when all are done. The caller is participant 0.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace dp::print {

class RasterThreads {
public:
    // Participants in all, the caller included (at least 1).
    explicit RasterThreads(unsigned participants);
    ~RasterThreads();
    RasterThreads(const RasterThreads&) = delete;
    RasterThreads& operator=(const RasterThreads&) = delete;

    unsigned participants() const { return static_cast<unsigned>(threads_.size()) + 1; }
    // Calls work(item, participant) for every item.
    void run(std::uint32_t count, const std::function<void(std::uint32_t, unsigned)>& work);

private:
    void loop(unsigned participant);
    void share(unsigned participant);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<std::thread> threads_;
    const std::function<void(std::uint32_t, unsigned)>* work_ = nullptr;
    std::uint32_t count_ = 0;
    std::uint32_t next_ = 0;
    std::uint64_t generation_ = 0;
    unsigned busy_ = 0;
    bool stop_ = false;
};

} // namespace dp::print
