// What the compiler says about the build, in one place for every library,
// program and plug-in of the tree.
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

// Marks a hot loop to be compiled once more for each named instruction set
// ("avx2", "default"), the form the processor runs chosen when the library
// is loaded. Under ThreadSanitizer and in a fuzz build the one form is kept:
// the loader runs the choosing function before the sanitizer's (or the
// fuzzer's coverage) runtime is up, and the instrumented function crashes
// there. Off x86-64 there is nothing to choose.
#if defined(__x86_64__) && !MQT_THREAD_SANITIZER && !defined(MQT_FUZZ_BUILD)
#define MQT_TARGET_CLONES(...) __attribute__((target_clones(__VA_ARGS__)))
#else
#define MQT_TARGET_CLONES(...)
#endif
