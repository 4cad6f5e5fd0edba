// LinuxClock.
#include "LinuxClock.h"

#include <chrono>

namespace qmk::platform {

std::time_t LinuxClock::now() const {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

bool LinuxClock::toLocalTime(std::time_t time, std::tm& out) const {
    // The result goes into the caller's struct, not a shared static one; null, as for a year too
    // large for tm, becomes false.
    return ::localtime_r(&time, &out) != nullptr;
}

bool LinuxClock::toUniversalTime(std::time_t time, std::tm& out) const {
    return ::gmtime_r(&time, &out) != nullptr;
}

} // namespace qmk::platform
