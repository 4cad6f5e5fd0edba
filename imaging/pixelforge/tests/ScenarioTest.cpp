// Scenarios through the exported functions: order, callbacks, failures,
// and the bit-depth conversion.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace ipl;

namespace {

struct ScenarioFixture : testing::Test {
    void* lib = nullptr;
    void* scenario = nullptr;
    void SetUp() override {
        lib = pf_test::library();
        ASSERT_NE(lib, nullptr);
        ASSERT_EQ(iplScenarioInitialize(lib, &scenario), 0);
    }
    void TearDown() override {
        if (scenario != nullptr) {
            EXPECT_EQ(iplScenarioTerminate(lib, scenario), 0);
        }
    }
    void append(const IplOperation& op, int32_t expected = 0) {
        EXPECT_EQ(iplScenarioAppend(lib, scenario, op), expected);
    }
};

IplOperation bitConvert(uint8_t depth) {
    return IplOperation(IplBitConvertParam{depth});
}

IplColorAdjustmentParam colourPrint() {
    IplColorAdjustmentParam p;
    p.adjustmentMode = kIplColorPrint;
    return p;
}

} // namespace

TEST(PixelforgeHandles, ArgumentChecksComeInTheirFixedOrder) {
    void* slot = nullptr;
    EXPECT_EQ(iplInitialize(nullptr), kIplInvalid);
    void* lib = pf_test::library();
    void* kept = lib;
    EXPECT_EQ(iplInitialize(&kept), 0);
    EXPECT_EQ(kept, lib);
    EXPECT_EQ(iplTerminate(nullptr), kIplNullLibrary);
    EXPECT_EQ(iplScenarioInitialize(nullptr, &slot), kIplNullLibrary);
    EXPECT_EQ(iplScenarioInitialize(lib, nullptr), kIplInvalid);
    EXPECT_EQ(iplSetCallbackFunction(lib, nullptr, {}, {}), kIplInvalid);
    EXPECT_EQ(iplSetCallbackFunction(nullptr, nullptr, {}, {}), kIplNullLibrary);
    IplImage image, out;
    EXPECT_EQ(iplScenarioAppend(lib, nullptr, bitConvert(8)), kIplNullScenario);
    EXPECT_EQ(iplScenarioExecute(lib, nullptr, image, &out, {}), kIplNullScenario);
    EXPECT_EQ(iplScenarioTerminate(lib, nullptr), kIplNullScenario);
    EXPECT_EQ(iplScenarioTerminate(nullptr, nullptr), kIplNullLibrary);
    std::string path;
    EXPECT_EQ(iplGetSystemProfilePath(lib, nullptr), kIplInvalid);
    EXPECT_EQ(iplGetSystemProfilePath(lib, &path), 0);
    EXPECT_EQ(path, "/usr/share/color/icc/");
}

TEST(PixelforgeHandles, ASecondLibraryInTheSameProcessFailsAndLeavesTheFirstWorking) {
    void* lib = pf_test::library();
    void* second = nullptr;
    EXPECT_EQ(iplInitialize(&second), kIplSetup);
    EXPECT_EQ(second, nullptr);
    ipl::IplProfileInfo info;
    EXPECT_EQ(iplGetProfileInfo(lib, std::string(pf_test::kSRGB), &info), 0);
}

TEST(PixelforgeHandles, TerminateReleasesTheLibrary) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            void* lib = pf_test::library();
            std::exit(lib != nullptr && iplTerminate(lib) == 0 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(ScenarioFixture, WithoutOperationsTheOutputIsACopyOfTheInput) {
    const IplImage in = pf_test::makeImage({1, 2, 3, 4, 5, 6}, 2, 1, kIplRGB8, 0, {7, 7});
    IplImage out;
    ASSERT_EQ(iplScenarioExecute(lib, scenario, in, &out, {}), 0);
    EXPECT_EQ(std::vector<uint8_t>(out.data(), out.data() + 6),
              std::vector<uint8_t>(in.data(), in.data() + 6));
    EXPECT_EQ(out.colorProfile().dataSize(), 2u);
}

TEST_F(ScenarioFixture, AFailingOperationEndsTheRunAndLeavesTheOutputUntouched) {
    std::vector<std::string> calls;
    ASSERT_EQ(iplSetCallbackFunction(
                  lib, scenario,
                  [&](IplOperationType t) { calls.push_back("before " + std::to_string(t)); },
                  [&](IplOperationType t) { calls.push_back("after " + std::to_string(t)); }),
              0);
    append(bitConvert(16));
    IplColorAdjustmentParam bad = colourPrint();
    bad.brightness = 51;
    append(IplOperation(bad));
    append(bitConvert(8));
    const IplImage in = pf_test::makeImage({10, 20, 30}, 1, 1, kIplRGB8);
    IplImage out = pf_test::makeImage({9}, 1, 1, kIplGray8);
    EXPECT_EQ(iplScenarioExecute(lib, scenario, in, &out, {}), kIplInvalid);
    EXPECT_EQ(calls, (std::vector<std::string>{"before 2", "after 2", "before 4", "after 4"}));
    EXPECT_EQ(out.dataSize(), 1u);
    EXPECT_EQ(out.colorSpace(), kIplGray8);
}

TEST_F(ScenarioFixture, AProgressCallbackReturningFalseStopsAfterTheOperation) {
    append(bitConvert(16));
    append(bitConvert(8));
    int seen = 0;
    const IplImage in = pf_test::makeImage({10, 20, 30}, 1, 1, kIplRGB8);
    IplImage out;
    EXPECT_EQ(iplScenarioExecute(lib, scenario, in, &out,
                                 [&](IplOperationType, const IplImage& img) {
                                     ++seen;
                                     EXPECT_EQ(img.colorSpace(), kIplRGB16);
                                     return false;
                                 }),
              kIplStopped);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(out.dataSize(), 0u);
}

TEST_F(ScenarioFixture, ReinitialisingEmptiesTheOperationsAndKeepsTheCallbacks) {
    int before = 0;
    ASSERT_EQ(iplSetCallbackFunction(lib, scenario, [&](IplOperationType) { ++before; }, {}), 0);
    append(bitConvert(16));
    void* same = scenario;
    ASSERT_EQ(iplScenarioInitialize(lib, &same), 0);
    EXPECT_EQ(same, scenario);
    append(bitConvert(16));
    const IplImage in = pf_test::makeImage({1, 2, 3}, 1, 1, kIplRGB8);
    IplImage out;
    ASSERT_EQ(iplScenarioExecute(lib, scenario, in, &out, {}), 0);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(out.colorSpace(), kIplRGB16);
}

TEST_F(ScenarioFixture, TrimAndResizeOperationsLeaveTheImageAsItIs) {
    append(IplOperation(IplTrimParam{}));
    append(IplOperation(IplResizeParam{}));
    const IplImage in = pf_test::makeImage({1, 2, 3, 4, 5, 6}, 2, 1, kIplRGB8);
    IplImage out;
    ASSERT_EQ(iplScenarioExecute(lib, scenario, in, &out, {}), 0);
    EXPECT_EQ(out.data()[5], 6);
}

TEST_F(ScenarioFixture, BitConversionFollowsItsRules) {
    struct Case {
        const char* what;
        IplColorSpace cs;
        uint16_t padding;
        uint32_t width, height;
        std::vector<uint8_t> pixels;
        uint8_t depth;
        int32_t code;
        IplColorSpace outCs;
        std::vector<uint8_t> expected;
    };
    const uint16_t s12AB = 0x12AB;
    std::vector<uint8_t> sample16(6);
    std::memcpy(&sample16[0], &s12AB, 2);
    std::memcpy(&sample16[2], &s12AB, 2);
    std::memcpy(&sample16[4], &s12AB, 2);
    const auto w16 = [](std::initializer_list<uint16_t> v) {
        return pf_test::bytesOf(std::vector<uint16_t>(v));
    };
    const Case cases[] = {
        {"16 to 8 keeps the high byte",
         kIplRGB16,
         0,
         1,
         1,
         sample16,
         8,
         0,
         kIplRGB8,
         {0x12, 0x12, 0x12}},
        {"8 to 16 is byte x 256",
         kIplRGB8,
         0,
         1,
         1,
         {0xFF, 0x01, 0x00},
         16,
         0,
         kIplRGB16,
         w16({0xFF00, 0x0100, 0})},
        {"8 to 16 drops the row padding",
         kIplRGB8,
         4,
         1,
         2,
         {1, 2, 3, 99, 4, 5, 6, 99},
         16,
         0,
         kIplRGB16,
         w16({0x100, 0x200, 0x300, 0x400, 0x500, 0x600})},
        {"8 to 8 is a copy",
         kIplRGB8,
         0,
         1,
         2,
         {1, 2, 3, 4, 5, 6},
         8,
         0,
         kIplRGB8,
         {1, 2, 3, 4, 5, 6}},
        {"8 to 8 repacks padded rows",
         kIplRGB8,
         4,
         1,
         2,
         {1, 2, 3, 99, 4, 5, 6, 99},
         8,
         0,
         kIplRGB8,
         {1, 2, 3, 4, 5, 6}},
        {"16 to 16 is a copy", kIplRGB16, 0, 1, 2, w16({1, 2, 3, 4, 5, 6}), 16, 0, kIplRGB16,
         w16({1, 2, 3, 4, 5, 6})},
        {"grayscale is refused", kIplGray8, 0, 1, 2, {1, 2}, 16, kIplInvalid, kIplGray8, {}},
        {"other depths are refused",
         kIplRGB8,
         0,
         1,
         2,
         {1, 2, 3, 4, 5, 6},
         12,
         kIplInvalid,
         kIplRGB8,
         {}},
        {"a short buffer is refused",
         kIplRGB16,
         0,
         1,
         2,
         {1, 2, 3, 4, 5, 6, 7, 8},
         8,
         kIplInvalid,
         kIplRGB8,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        void* s = nullptr;
        ASSERT_EQ(iplScenarioInitialize(lib, &s), 0);
        ASSERT_EQ(iplScenarioAppend(lib, s, bitConvert(c.depth)), 0);
        const IplImage in = pf_test::makeImage(c.pixels, c.width, c.height, c.cs, c.padding);
        IplImage out;
        EXPECT_EQ(iplScenarioExecute(lib, s, in, &out, {}), c.code);
        if (c.code == 0) {
            EXPECT_EQ(out.colorSpace(), c.outCs);
            EXPECT_EQ(out.paddingUnit(), 0);
            EXPECT_EQ(std::vector<uint8_t>(out.data(), out.data() + out.dataSize()), c.expected);
        }
        iplScenarioTerminate(lib, s);
    }
}

TEST_F(ScenarioFixture, EightToSixteenAndBackGivesTheBytesBack) {
    std::vector<uint8_t> px(256 * 3);
    for (size_t i = 0; i < px.size(); ++i)
        px[i] = static_cast<uint8_t>(i);
    append(bitConvert(16));
    append(bitConvert(8));
    const IplImage in = pf_test::makeImage(px, 256, 1, kIplRGB8);
    IplImage out;
    ASSERT_EQ(iplScenarioExecute(lib, scenario, in, &out, {}), 0);
    EXPECT_EQ(std::vector<uint8_t>(out.data(), out.data() + out.dataSize()), px);
}
