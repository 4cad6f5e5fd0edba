// The instruction sets read from the C library's record of the processor
// (qmk::base::cpu) against the compiler's own check, and a loop built for
// AVX2 and the base set giving the same result in the form chosen.
#include "qmk/base/Compiler.h"

#include <gtest/gtest.h>

namespace {

[[gnu::always_inline]] inline long sumOfSquaresIn(const int* values, int n) {
    long sum = 0;
    for (int i = 0; i < n; ++i) {
        sum += long{values[i]} * values[i];
    }
    return sum;
}

MQT_FOR_PROCESSOR(avx2, long, sumOfSquares, (const int* values, int n), (values, n),
                  return sumOfSquaresIn(values, n);)

TEST(ProcessorFeatures, EachInstructionSetReadsAsTheCompilersOwnCheckReadsIt) {
#if defined(__x86_64__)
    struct Case {
        const char* name;
        bool read;
        bool compilers;
    };
    for (const Case& each :
         {Case{"avx", qmk::base::cpu::avx(), __builtin_cpu_supports("avx") != 0},
          Case{"avx2", qmk::base::cpu::avx2(), __builtin_cpu_supports("avx2") != 0},
          Case{"avx512f", qmk::base::cpu::avx512f(), __builtin_cpu_supports("avx512f") != 0},
          Case{"avx512bw", qmk::base::cpu::avx512bw(), __builtin_cpu_supports("avx512bw") != 0}}) {
        EXPECT_EQ(each.read, each.compilers) << each.name;
    }
#else
    GTEST_SKIP() << "no instruction sets to choose off x86-64";
#endif
}

TEST(ProcessorFeatures, ALoopBuiltForAnInstructionSetGivesTheBaseFormsResult) {
    int values[37];
    for (int i = 0; i < 37; ++i) {
        values[i] = 1000 - 61 * i;
    }
    long expected = 0;
    for (const int value : values) {
        expected += long{value} * value;
    }
    EXPECT_EQ(sumOfSquares(values, 37), expected);
#if defined(__x86_64__)
    EXPECT_EQ(sumOfSquares_avx2(values, 37), expected);
    EXPECT_EQ(sumOfSquares_base(values, 37), expected);
#endif
}

} // namespace
