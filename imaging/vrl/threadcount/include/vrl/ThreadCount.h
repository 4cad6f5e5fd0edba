// The one rule for how many threads pixel work runs on, the calling thread
// included: the image library's pool, the image model's row loops and the
// printer library's raster workers all ask it. Header-only, so that each
// library that carries its own hidden copy of the code (the engines, the
// printer library) answers the same.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace vrl {

// The most threads a loop takes.
inline constexpr int kMaxPixelThreads = 256;

// MQT_THREADS when it holds a whole number from 1 to 256 (nothing else in
// the text), else the machine's hardware threads (at most 256; 1 when the
// system cannot tell). Read on every call, so a change of MQT_THREADS
// takes effect at the next loop.
inline int PixelThreadCount() {
    if (const char* text = std::getenv("MQT_THREADS")) {
        char* end = nullptr;
        const long n = std::strtol(text, &end, 10);
        if (end != text && *end == '\0' && n >= 1 && n <= kMaxPixelThreads) {
            return static_cast<int>(n);
        }
    }
    // Asked once: the system answers from a file it reads on every call,
    // and every loop asks.
    static const unsigned hw = std::thread::hardware_concurrency();
    return hw == 0 ? 1 : static_cast<int>(std::min<unsigned>(hw, kMaxPixelThreads));
}

} // namespace vrl
