#include "qmk/image/PixelThreads.h"

#include "vrl/ThreadCount.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace qmk::model {

namespace {

std::atomic<unsigned> gThreadCount{0};

// One call of parallelRows: its ranges are taken by index, by the caller and
// by any idle worker.
struct Job {
    const std::function<void(std::size_t, std::size_t)>* f = nullptr;
    std::size_t rows = 0;
    std::size_t ranges = 0;
    std::atomic<std::size_t> next{0};
    std::size_t done = 0;        // under Pool::mutex_
    std::size_t helpersLeft = 0; // under Pool::mutex_: workers that may still join
    std::mutex errorMutex;
    std::exception_ptr error; // the first exception of f, under errorMutex

    // Runs ranges until none is left; the number of ranges it ran.
    std::size_t work() {
        std::size_t ran = 0;
        for (;;) {
            const std::size_t i = next.fetch_add(1);
            if (i >= ranges) {
                return ran;
            }
            const std::size_t begin = rows * i / ranges;
            const std::size_t end = rows * (i + 1) / ranges;
            try {
                (*f)(begin, end);
            } catch (...) {
                std::lock_guard<std::mutex> lock(errorMutex);
                if (!error) {
                    error = std::current_exception();
                }
            }
            ++ran;
        }
    }
};

// Workers that live for the process; they sleep while no job waits.
class Pool {
public:
    static Pool& instance() {
        static Pool pool;
        return pool;
    }

    // Runs the job's ranges on the calling thread and on up to
    // job.helpersLeft workers, starting the workers missing for that.
    void run(Job& job) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            while (threads_.size() < job.helpersLeft) {
                threads_.emplace_back([this] { loop(); });
            }
            jobs_.push_back(&job);
        }
        wake_.notify_all();
        const std::size_t ran = job.work();
        std::unique_lock<std::mutex> lock(mutex_);
        job.done += ran;
        // Off the queue before the caller's stack frame goes.
        jobs_.erase(std::remove(jobs_.begin(), jobs_.end(), &job), jobs_.end());
        finished_.wait(lock, [&] { return job.done == job.ranges && busy(job) == 0; });
    }

private:
    Pool() = default;

    ~Pool() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_) {
            t.join();
        }
    }

    std::size_t busy(const Job& job) const {
        return static_cast<std::size_t>(std::count(active_.begin(), active_.end(), &job));
    }

    // The first queued job that has ranges left and room for one more worker.
    Job* helpable() const {
        for (Job* job : jobs_) {
            if (job->helpersLeft > 0 && job->next.load() < job->ranges) {
                return job;
            }
        }
        return nullptr;
    }

    void loop() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            Job* job = nullptr;
            wake_.wait(lock, [&] { return stop_ || (job = helpable()) != nullptr; });
            if (stop_) {
                return;
            }
            --job->helpersLeft;
            active_.push_back(job);
            lock.unlock();
            const std::size_t ran = job->work();
            lock.lock();
            job->done += ran;
            active_.erase(std::find(active_.begin(), active_.end(), job));
            finished_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::deque<Job*> jobs_;
    std::vector<Job*> active_;
    std::vector<std::thread> threads_;
    bool stop_ = false;
};

} // namespace

void setPixelThreadCount(unsigned count) {
    gThreadCount = count;
}

unsigned pixelThreadCount() {
    const unsigned set = gThreadCount.load();
    if (set == 0) {
        return static_cast<unsigned>(vrl::PixelThreadCount());
    }
    return std::min(set, static_cast<unsigned>(vrl::kMaxPixelThreads));
}

void parallelRows(std::size_t rows, std::size_t minRows,
                  const std::function<void(std::size_t, std::size_t)>& f) {
    const std::size_t threads = pixelThreadCount();
    const std::size_t byGrain = rows / std::max<std::size_t>(minRows, 1);
    // A few ranges per thread even out rows of unequal cost.
    const std::size_t ranges = std::min(byGrain, threads * 4);
    if (threads <= 1 || ranges <= 1) {
        if (rows) {
            f(0, rows);
        }
        return;
    }
    Job job;
    job.f = &f;
    job.rows = rows;
    job.ranges = ranges;
    job.helpersLeft = threads - 1;
    Pool::instance().run(job);
    if (job.error) {
        std::rethrow_exception(job.error);
    }
}

} // namespace qmk::model
