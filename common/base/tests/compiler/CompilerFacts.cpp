// Compiled, never run: with and without -fsanitize=thread (MQT_EXPECT_TSAN 1
// or 0), the build facts must say which it is, and a function built for a
// processor's instruction set must compile in either.
#include "qmk/base/Compiler.h"

static_assert(MQT_THREAD_SANITIZER == MQT_EXPECT_TSAN);

namespace {

MQT_FOR_PROCESSOR(avx2, int, twice, (int value), (value), return 2 * value;)

} // namespace

int twiceOfThree() {
    return twice(3);
}
