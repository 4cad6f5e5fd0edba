// The library's own pseudo-random numbers for client and session
// identifiers, seeded from the system's entropy source.
#pragma once

#include <cstdint>

namespace tallymeter::detail {

// A number from 0 to 2147483647; safe from any thread.
std::int32_t nextRandom();

} // namespace tallymeter::detail
