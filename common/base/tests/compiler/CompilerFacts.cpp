// Compiled, never run: with and without -fsanitize=thread (MQT_EXPECT_TSAN 1
// or 0), the build facts must say which it is, and the functions chosen at
// load must fall back to one form under ThreadSanitizer.
#include "qmk/base/Compiler.h"

#include <string_view>

#define MQT_TEXT(...) MQT_TEXT_OF(__VA_ARGS__)
#define MQT_TEXT_OF(...) #__VA_ARGS__

static_assert(MQT_THREAD_SANITIZER == MQT_EXPECT_TSAN);

constexpr std::string_view kClones = MQT_TEXT(MQT_TARGET_CLONES("avx2", "default"));
#if MQT_EXPECT_TSAN || !defined(__x86_64__)
static_assert(kClones.empty());
#else
static_assert(kClones.find("target_clones") != std::string_view::npos);
#endif

MQT_TARGET_CLONES("avx2", "default") int twice(int value) {
    return 2 * value;
}
