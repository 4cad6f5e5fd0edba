/*
 * Keeps the program-wide pointer to the installed manager and gives the base class bodies that
 * drop reports and return neutral answers. instance() reads the pointer on each call, so a change
 * applies from the next call on. An installed manager must outlive its use, or be replaced before
 * it is destroyed.
 */
#include "qmk/analytics/GAManager.h"

#include <atomic>

namespace qmk::common {

namespace {

// Built on first use, so it is ready even for calls made during static initialisation.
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
    // Pairs with the acquire in instance(): a thread that sees the pointer also sees the manager
    // fully built.
    installed.store(manager, std::memory_order_release);
}

void GAManager::recordScreenInfo(const std::string&) {}

void GAManager::recordEventInfo(const std::string&, const std::string&, std::int64_t) {}

void GAManager::recordTimingInfo(const std::string&, const std::string&, std::int64_t) {}

void GAManager::setParamString(const std::string&, const std::string&, const std::string&) {}

void GAManager::setParamNumber(const std::string&, const std::string&, std::int64_t) {}

void GAManager::setParamBoolean(const std::string&, const std::string&, bool) {}

void GAManager::recordParameterInfo(const std::string&) {}

void GAManager::setLicenseAgreement(bool) {}

bool GAManager::isDisabledTrackingForLocale() const {
    return false;
}

bool GAManager::isDisabledTrackingForServerSetting() const {
    return false;
}

std::string GAManager::osName() const {
    return EVENT_ACTION_MAC;
}

std::string GAManager::osVersion() const {
    return "0.0.0";
}

void GAManager::addEventInfoCache(const std::string&, const std::string&, std::int64_t) {}

void GAManager::updateEventInfoCacheValue(const std::string&, std::int64_t) {}

bool GAManager::recordEventInfoCache(const std::string&) {
    return false;
}

} // namespace qmk::common
