// Thread-safe calendar conversions of the platform layer.
#pragma once

#include <ctime>

namespace qmk::common {

// 0 after converting; 22 (invalid argument) for a null pointer or a negative
// time stamp, in which case every field of the output is -1.
int localtime_s(std::tm* out, const std::time_t* time);
int gmtime_s(std::tm* out, const std::time_t* time);

} // namespace qmk::common
