// What the compiler says about the build and which instruction sets a loop
// runs in, in one place for every library, program and plug-in of the tree.
#pragma once

// 1 when this translation unit is built with ThreadSanitizer, else 0. GCC
// says so by __SANITIZE_THREAD__; clang by __has_feature(thread_sanitizer)
// (the clang of this tree defines no __SANITIZE_THREAD__).
#if defined(__SANITIZE_THREAD__)
#define MQT_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define MQT_THREAD_SANITIZER 1
#endif
#endif
#if !defined(MQT_THREAD_SANITIZER)
#define MQT_THREAD_SANITIZER 0
#endif

#if defined(__x86_64__) && defined(__has_include)
#if __has_include(<sys/platform/x86.h>)
// The C library's header names its truth type as C does; clang's C++ has
// no _Bool.
#if defined(__clang__)
#define _Bool bool
#include <sys/platform/x86.h>
#undef _Bool
#else
#include <sys/platform/x86.h>
#endif
#define MQT_CPU_FEATURES_OF_LIBC 1
#endif
#endif

namespace qmk::base::cpu {

// The instruction sets this process may use (the processor has them and the
// system keeps their registers), as the C library read them once when the
// process started. Reading them runs no cpuid: in a virtual machine each one
// traps to the host (some 4 us here), and the compiler's own check runs a
// dozen of them in each library that holds one, when it is loaded.
#if defined(MQT_CPU_FEATURES_OF_LIBC)
inline bool avx() {
    return CPU_FEATURE_ACTIVE(AVX);
}
inline bool avx2() {
    return CPU_FEATURE_ACTIVE(AVX2);
}
inline bool avx512f() {
    return CPU_FEATURE_ACTIVE(AVX512F);
}
inline bool avx512bw() {
    return CPU_FEATURE_ACTIVE(AVX512BW);
}
#else
inline bool avx() {
    return false;
}
inline bool avx2() {
    return false;
}
inline bool avx512f() {
    return false;
}
inline bool avx512bw() {
    return false;
}
#endif

} // namespace qmk::base::cpu

// Defines the function `name` `params` (in parentheses) whose body, the
// arguments after `args` (its parameters' names, in parentheses), is built
// twice: for the instruction set `feature` (avx or avx2) and for the base
// one. Each call runs the form the processor runs (qmk::base::cpu), read
// once as the library's statics are set up: no cpuid runs, and a call costs
// a branch on a constant (a call made before that runs the base form). Off
// x86-64 there is the one form.
// clang-format off
#if defined(__x86_64__)
#define MQT_FOR_PROCESSOR(feature, ret, name, params, args, ...)                        \
    [[gnu::target(#feature)]] static ret name##_##feature params { __VA_ARGS__ }        \
    static ret name##_base params { __VA_ARGS__ }                                       \
    static const bool name##_runs_##feature = ::qmk::base::cpu::feature();              \
    ret name params {                                                                   \
        return name##_runs_##feature ? name##_##feature args : name##_base args;        \
    }
#else
#define MQT_FOR_PROCESSOR(feature, ret, name, params, args, ...) ret name params { __VA_ARGS__ }
#endif
// clang-format on
