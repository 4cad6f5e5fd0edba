// The time and its calendar form, as the core needs them of the platform.
#pragma once

#include <ctime>

namespace qmk::common {

class IClock {
public:
    virtual ~IClock() = default;
    virtual std::time_t now() const = 0;
    // Thread-safe conversions to the calendar time in the user's time zone or
    // in UTC; false when the time stamp has none.
    virtual bool toLocalTime(std::time_t time, std::tm& out) const = 0;
    virtual bool toUniversalTime(std::time_t time, std::tm& out) const = 0;
};

} // namespace qmk::common
