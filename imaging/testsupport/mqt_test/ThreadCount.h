// The engines' thread count (MQT_THREADS) for one scope: set when made, taken
// away when the scope ends, also when an assertion leaves it early.
#pragma once

#include <cstdlib>

namespace mqt_test {

class ThreadCount {
public:
    explicit ThreadCount(const char* count) { ::setenv("MQT_THREADS", count, 1); }
    ~ThreadCount() { ::unsetenv("MQT_THREADS"); }
    ThreadCount(const ThreadCount&) = delete;
    ThreadCount& operator=(const ThreadCount&) = delete;
};

} // namespace mqt_test
