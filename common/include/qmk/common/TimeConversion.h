// Thread-safe calendar conversions by the installed IClock (std::logic_error
// when none is installed and the time stamp is valid).
#pragma once

#include <ctime>

namespace qmk::common {

// 0 after converting; 22 (invalid argument) for a null pointer or a negative
// time stamp, in which case every field of the output is -1.
int localtime_s(std::tm* out, const std::time_t* time);
int gmtime_s(std::tm* out, const std::time_t* time);

} // namespace qmk::common
