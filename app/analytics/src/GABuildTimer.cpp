#include "qmk/analytics/GABuildTimer.h"

#include "qmk/analytics/GAManager.h"

#include <utility>

namespace qmk::common {

GABuildTimer::GABuildTimer(std::string category, std::string name, bool start)
    : category_(std::move(category))
    , name_(std::move(name)) {
    if (start) {
        this->start();
    }
}

GABuildTimer::~GABuildTimer() {
    if (!started_) {
        return;
    }
    const auto elapsed = std::chrono::steady_clock::now() - begin_;
    GAManager::instance().recordTimingInfo(
        category_, name_, std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void GABuildTimer::start() {
    started_ = true;
    begin_ = std::chrono::steady_clock::now();
}

} // namespace qmk::common
