// The sizes of a benchmark's brief run as a test: with MQT_BENCH_ONCE set
// (the benchmark's CTest sets it), each image side a tenth of its full
// size, so that one iteration in the sanitizer build takes about a second
// and the run still goes through every step it measures.
#pragma once

#include <cstdlib>

namespace mqt_bench {

inline bool once() {
    static const bool set = [] {
        const char* value = std::getenv("MQT_BENCH_ONCE");
        return value != nullptr && *value != '\0' && *value != '0';
    }();
    return set;
}

// `full`, or `small` in the brief run.
template <typename T> T sized(T full, T small) {
    return once() ? small : full;
}

// A benchmark's own minimum time, or in the brief run so short that it
// stops after its first iteration.
inline double minTime(double full) {
    return once() ? 1e-9 : full;
}

} // namespace mqt_bench
