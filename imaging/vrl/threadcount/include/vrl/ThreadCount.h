// The one rule for how many threads pixel work runs on, the calling thread
// included: the image library's pool, the image model's row loops and the
// printer library's raster workers all ask it. Header-only, so that each
// library that carries its own hidden copy of the code (the engines, the
// printer library) answers the same.
#pragma once

#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace vrl {

// The most threads a loop takes.
inline constexpr int kMaxPixelThreads = 256;

// The processors this process may run on when first asked (its affinity:
// a process kept to two cores by taskset or a container's cpuset would
// otherwise run as many threads as the whole machine has on them), else
// the machine's hardware threads; at most 256, 1 when the system cannot
// tell. Asked once: the system answers from a file it reads on every
// call, and every loop asks.
inline int MachinePixelThreads() {
    static const int count = [] {
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        unsigned n = ::sched_getaffinity(0, sizeof allowed, &allowed) == 0
                         ? static_cast<unsigned>(CPU_COUNT(&allowed))
                         : 0;
        if (n == 0) {
            n = std::thread::hardware_concurrency();
        }
        return n == 0 ? 1 : static_cast<int>(std::min<unsigned>(n, kMaxPixelThreads));
    }();
    return count;
}

// MQT_THREADS when it holds a whole number from 1 to 256 (nothing else in
// the text), else MachinePixelThreads(). Read on every call, so a change
// of MQT_THREADS takes effect at the next loop.
inline int PixelThreadCount() {
    if (const char* text = std::getenv("MQT_THREADS")) {
        char* end = nullptr;
        const long n = std::strtol(text, &end, 10);
        if (end != text && *end == '\0' && n >= 1 && n <= kMaxPixelThreads) {
            return static_cast<int>(n);
        }
    }
    return MachinePixelThreads();
}

} // namespace vrl
