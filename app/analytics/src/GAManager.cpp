#include "qmk/analytics/GAManager.h"

#include <atomic>

namespace qmk::common {

namespace {

GAManager& silentManager() {
    static GAManager manager;
    return manager;
}

// Timings are recorded from worker threads too.
std::atomic<GAManager*> installed{nullptr};

} // namespace

GAManager& GAManager::instance() {
    GAManager* manager = installed.load(std::memory_order_acquire);
    return manager ? *manager : silentManager();
}

void GAManager::setInstance(GAManager* manager) {
    installed.store(manager, std::memory_order_release);
}

void GAManager::setParamString(const std::string&, const std::string&, const std::string&) {}

void GAManager::recordParameterInfo(const std::string&) {}

void GAManager::recordEventInfo(const std::string&, const std::string&, std::int64_t) {}

void GAManager::recordTimingInfo(const std::string&, const std::string&, std::int64_t) {}

} // namespace qmk::common
