// The clock on Linux: the system clock and the C library's reentrant
// calendar conversions (the time zone from TZ).
#pragma once

#include "qmk/common/IClock.h"

namespace qmk::platform {

class LinuxClock : public common::IClock {
public:
    std::time_t now() const override;
    bool toLocalTime(std::time_t time, std::tm& out) const override;
    bool toUniversalTime(std::time_t time, std::tm& out) const override;
};

} // namespace qmk::platform
