// localtime_s and gmtime_s: the checks here, the conversion by the installed
// clock.
#include "qmk/common/TimeConversion.h"

#include "InstalledServices.h"

#include <cerrno>

namespace qmk::common {

namespace {

void invalidate(std::tm* out) {
    out->tm_sec = out->tm_min = out->tm_hour = out->tm_mday = out->tm_mon = out->tm_year = -1;
    out->tm_wday = out->tm_yday = out->tm_isdst = -1;
}

int convert(std::tm* out, const std::time_t* time, bool local) {
    if (out == nullptr) {
        return EINVAL;
    }
    if (time == nullptr || *time < 0) {
        invalidate(out);
        return EINVAL;
    }
    const IClock& clock = installedClock();
    if (!(local ? clock.toLocalTime(*time, *out) : clock.toUniversalTime(*time, *out))) {
        invalidate(out);
        return EINVAL;
    }
    return 0;
}

} // namespace

int localtime_s(std::tm* out, const std::time_t* time) {
    return convert(out, time, true);
}

int gmtime_s(std::tm* out, const std::time_t* time) {
    return convert(out, time, false);
}

} // namespace qmk::common
