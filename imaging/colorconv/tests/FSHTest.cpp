// The tetrahedral interpolator through its exported functions.
#include "qzmqtcc/FSHApi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr uint16_t kExec3 = kFshAxis0 | kFshAxis1 | kFshAxis2 | kFshExecutable;

FSHPARAM grid17(uint16_t format, uint16_t bits) {
    FSHPARAM p{};
    p.format = format;
    p.inputBits = bits;
    p.outputs = 3;
    p.nodes0 = p.nodes1 = p.nodes2 = 17;
    return p;
}

// Node (i, j, k) holds 1000 x (max, min, sum) of its indices: max and min
// are linear on each tetrahedron of the cell, so they come out exactly when
// the right four corners are used.
std::vector<uint16_t> maxMinSumTable() {
    std::vector<uint16_t> t(17 * 17 * 17 * 3);
    for (int i = 0; i < 17; ++i)
        for (int j = 0; j < 17; ++j)
            for (int k = 0; k < 17; ++k) {
                uint16_t* n = &t[((i * 17 + j) * 17 + k) * 3];
                n[0] = static_cast<uint16_t>(1000 * std::max({i, j, k}));
                n[1] = static_cast<uint16_t>(1000 * std::min({i, j, k}));
                n[2] = static_cast<uint16_t>(1000 * (i + j + k));
            }
    return t;
}

} // namespace

TEST(FSHGrid, EvenNodesSitAtMultiplesOfTheCellWidthAndTheLastAtFullScale) {
    // 17 nodes at 8 bits: 0, 16, ..., 240, 255; at 16 bits 0, 4096, ..., 61440, 65535.
    struct Case {
        uint16_t bits;
        uint32_t step, last;
    } cases[] = {{8, 16, 255}, {16, 4096, 65535}};
    const std::vector<uint16_t> table = maxMinSumTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        void* w = nullptr;
        FSHPARAM p = grid17(kExec3 | kFshU16, c.bits);
        ASSERT_EQ(FSHAlloc(&w, &p), 0);
        for (uint32_t n = 0; n <= 16; ++n) {
            const uint32_t v = n == 16 ? c.last : n * c.step;
            uint16_t out[3];
            if (c.bits == 8) {
                const uint8_t in[3] = {uint8_t(v), 0, 0};
                ASSERT_EQ(FSHExec(&w, in, out, table.data(), 1, 3, 3), 0);
            } else {
                const uint16_t in[3] = {uint16_t(v), 0, 0};
                ASSERT_EQ(FSHExec(&w, in, out, table.data(), 1, 3, 3), 0);
            }
            EXPECT_EQ(out[0], 1000 * n) << "node " << n;
        }
        EXPECT_EQ(FSHFree(&w), 0);
    }
}

TEST(FSHExec, PicksTheTetrahedronByTheOrderOfTheFractions) {
    // Cell (1, 1, 1) at 8 bits: sample 16 + 16 f. Fractions 8/16, 4/16, 2/16
    // in every order, and ties (the first matching tetrahedron wins).
    struct Case {
        uint8_t a, b, c;
        uint16_t max, min;
    } cases[] = {
        {24, 20, 18, 1500, 1125},      // f0 >= f1 >= f2
        {24, 18, 20, 1500, 1125},      // f0 >= f1, f2 > f1, f0 > f2
        {20, 18, 24, 1500, 1125},      // f0 >= f1, f2 >= f0
        {18, 24, 20, 1500, 1125},      // f1 > f0, f1 >= f2, f2 >= f0
        {20, 24, 18, 1500, 1125},      // f1 > f0, f1 >= f2, f0 > f2
        {18, 20, 24, 1500, 1125},      // f1 > f0, f2 > f1
        {24, 24, 24, 1500, 1500},      // all equal
        {16, 16, 16, 1000, 1000},      // on a node: V000 alone
        {255, 255, 255, 16000, 16000}, // last cell, fraction 1: the last node
        {255, 0, 128, 16000, 0},
    };
    const std::vector<uint16_t> table = maxMinSumTable();
    void* w = nullptr;
    FSHPARAM p = grid17(kExec3 | kFshU16, 8);
    ASSERT_EQ(FSHAlloc(&w, &p), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.a) << "," << int(c.b) << "," << int(c.c));
        const uint8_t in[3] = {c.a, c.b, c.c};
        uint16_t out[3] = {};
        ASSERT_EQ(FSHExec(&w, in, out, table.data(), 1, 3, 3), 0);
        EXPECT_EQ(out[0], c.max);
        EXPECT_EQ(out[1], c.min);
    }
    EXPECT_EQ(FSHFree(&w), 0);
}

TEST(FSHExec, RunsPixelRunsWithTheirStepsAndEveryOutputType) {
    const std::vector<uint16_t> t16 = maxMinSumTable();
    std::vector<double> tDouble(t16.begin(), t16.end());
    const uint8_t in[8] = {24, 20, 18, 99, 16, 16, 16, 99}; // step 4: one unused sample
    {
        void* w = nullptr;
        FSHPARAM p = grid17(kExec3 | kFshDouble, 8);
        ASSERT_EQ(FSHAlloc(&w, &p), 0);
        double out[6];
        ASSERT_EQ(FSHExec(&w, in, out, tDouble.data(), 2, 4, 3), 0);
        EXPECT_DOUBLE_EQ(out[0], 1500);
        EXPECT_DOUBLE_EQ(out[2], 1000 * (1.5 + 1.25 + 1.125));
        EXPECT_DOUBLE_EQ(out[3], 1000);
        EXPECT_EQ(FSHExec(&w, in, out, tDouble.data(), 0, 4, 3), 0);
        EXPECT_EQ(FSHFree(&w), 0);
    }
}

TEST(FSHAlloc, BuildsRecordsThatFSHExecRefusesWithoutTheExecutableBitOrWithNoWidthTables) {
    const std::vector<uint16_t> table = maxMinSumTable();
    const uint8_t in[3] = {1, 2, 3};
    uint16_t out[3];
    for (uint16_t format : {uint16_t(kFshAxis0 | kFshAxis1 | kFshAxis2 | kFshU16),
                            uint16_t(kExec3 | kFshNoWidthTables | kFshU16)}) {
        void* w = nullptr;
        FSHPARAM p = grid17(format, 8);
        ASSERT_EQ(FSHAlloc(&w, &p), 0);
        EXPECT_EQ(FSHExec(&w, in, out, table.data(), 1, 3, 3), -1);
        EXPECT_EQ(FSHFree(&w), 0);
    }
}

TEST(FSHAlloc, FailsOnInputBitsWithoutEvenPositionsAndLeavesTheRecordToFree) {
    void* w = nullptr;
    FSHPARAM p = grid17(kExec3 | kFshU16, 4);
    EXPECT_EQ(FSHAlloc(&w, &p), -1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(FSHFree(&w), 0);
    EXPECT_EQ(w, nullptr);

    // A caller's positions that do not rise strictly fail the same way.
    const uint16_t bad[3] = {0, 100, 100};
    p = grid17(kExec3 | kFshU16, 8);
    p.nodes0 = p.nodes1 = p.nodes2 = 3;
    p.positions0 = p.positions1 = p.positions2 = bad;
    EXPECT_EQ(FSHAlloc(&w, &p), -1);
    EXPECT_EQ(FSHFree(&w), 0);
}

TEST(FSHAlloc, RefusesNullArgumentsAndAnOccupiedSlot) {
    FSHPARAM p = grid17(kExec3 | kFshU16, 8);
    EXPECT_EQ(FSHAlloc(nullptr, &p), -1);
    void* w = nullptr;
    EXPECT_EQ(FSHAlloc(&w, nullptr), -1);
    ASSERT_EQ(FSHAlloc(&w, &p), 0);
    EXPECT_EQ(FSHAlloc(&w, &p), -1);
    EXPECT_EQ(FSHFree(&w), 0);
    EXPECT_EQ(FSHFree(&w), -1);
}

TEST(FSHTable, ExchangesTheOuterAxesAndReversesChannels) {
    void* w = nullptr;
    FSHPARAM p = grid17(kExec3 | kFshU16, 8);
    p.nodes0 = 2, p.nodes1 = 3, p.nodes2 = 4;
    ASSERT_EQ(FSHAlloc(&w, &p), 0);
    std::vector<uint16_t> src(2 * 3 * 4 * 3), dst(src.size());
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = static_cast<uint16_t>(i);
    ASSERT_EQ(FSHTable(&w, src.data(), dst.data(), 2, 2), 0);
    // Source node (1, 2, 3) lands at (3, 2, 1) of a 4 x 3 x 2 grid, values reversed.
    const size_t from = ((1 * 3 + 2) * 4 + 3) * 3, to = ((3 * 3 + 2) * 2 + 1) * 3;
    EXPECT_EQ(dst[to + 0], src[from + 2]);
    EXPECT_EQ(dst[to + 2], src[from + 0]);
    // In place gives the same result.
    std::vector<uint16_t> inPlace = src;
    ASSERT_EQ(FSHTable(&w, inPlace.data(), inPlace.data(), 2, 2), 0);
    EXPECT_EQ(inPlace, dst);
    EXPECT_EQ(FSHTable(&w, src.data(), dst.data(), 0, 1), -1);
    EXPECT_EQ(FSHTable(&w, src.data(), dst.data(), 1, 3), -1);
    EXPECT_EQ(FSHFree(&w), 0);
}
