// localtime_s and gmtime_s: the checks here, the conversion by the installed
// clock.
#include "qmk/common/TimeConversion.h"

#include "InstalledServices.h"

#include <cerrno>

namespace qmk::common {

namespace {

// Returns 0 on success and EINVAL on failure. Except when out itself is null, a failure leaves
// every field that set_tm_to_invalidvalues writes at its invalid value, so no stale or
// half-converted time remains. Time 0 is accepted, -1 is refused.
int convert(std::tm* out, const std::time_t* time, bool local) {
    if (out == nullptr) {
        return EINVAL;
    }
    if (time == nullptr || *time < 0) {
        set_tm_to_invalidvalues(out);
        return EINVAL;
    }
    const IClock& clock = installedClock();
    if (!(local ? clock.toLocalTime(*time, *out) : clock.toUniversalTime(*time, *out))) {
        set_tm_to_invalidvalues(out);
        return EINVAL;
    }
    return 0;
}

} // namespace

// Returns -1 in both cases, so the result does not tell whether anything was written; convert
// ignores it and returns its own code.
int set_tm_to_invalidvalues(std::tm* out) {
    if (out == nullptr) {
        return -1;
    }
    out->tm_sec = out->tm_min = out->tm_hour = out->tm_mday = out->tm_mon = out->tm_year = -1;
    out->tm_wday = out->tm_yday = out->tm_isdst = -1;
    out->tm_gmtoff = -1;
    out->tm_zone = nullptr;
    return -1;
}

int localtime_s(std::tm* out, const std::time_t* time) {
    return convert(out, time, true);
}

int gmtime_s(std::tm* out, const std::time_t* time) {
    return convert(out, time, false);
}

} // namespace qmk::common
