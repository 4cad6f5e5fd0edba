// Thread-safe calendar conversions by the installed IClock (std::logic_error
// when none is installed and the time stamp is valid).
#pragma once

#include <ctime>

namespace qmk::common {

// 0 after converting; 22 (invalid argument) for a null pointer or a negative
// time stamp, in which case the output is marked invalid as below.
int localtime_s(std::tm* out, const std::time_t* time);
int gmtime_s(std::tm* out, const std::time_t* time);

// Marks the record invalid: its nine calendar fields and its zone offset
// become -1, and it names no zone. Returns -1.
int set_tm_to_invalidvalues(std::tm* out);

} // namespace qmk::common
