#include "qmk/analytics/GABuildTimer.h"

#include "qmk/analytics/GAManager.h"

#include <atomic>
#include <utility>

namespace qmk::common {

namespace {

// The steady clock, so a change of the wall clock never makes a timing
// negative or huge.
class SteadyClock final : public GABuildTimer::Clock {
public:
    std::chrono::microseconds now() const override {
        return std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }
};

const SteadyClock steadyClock;
// Timers run on worker threads too.
std::atomic<const GABuildTimer::Clock*> installedClock{nullptr};

} // namespace

void GABuildTimer::setClock(const Clock* clock) {
    installedClock.store(clock, std::memory_order_release);
}

GABuildTimer::GABuildTimer(std::string category, std::string name, bool start)
    : category_(std::move(category))
    , name_(std::move(name)) {
    const Clock* installed = installedClock.load(std::memory_order_acquire);
    clock_ = installed ? installed : &steadyClock;
    if (start) {
        this->start();
    }
}

GABuildTimer::~GABuildTimer() {
    if (running_) {
        elapsed_ = (clock_->now() - startTime_).count() / 1000;
        running_ = false;
    }
    GAManager::instance().recordTimingInfo(category_, name_, elapsed_);
}

void GABuildTimer::start() {
    running_ = true;
    startTime_ = clock_->now();
}

} // namespace qmk::common
