#include "qmk/hostplugin/PixelMerge.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

namespace qmk::hostplugin {
namespace {

std::vector<std::uint8_t> rgb8(std::uint8_t r, std::uint8_t g, std::uint8_t b, const int* alpha) {
    const std::uint8_t a = alpha ? static_cast<std::uint8_t>(*alpha) : 0;
    const void* planes[] = {&r, &g, &b, &a};
    std::vector<std::uint8_t> out(3);
    mergeRGB8(1, 1, planes, alpha != nullptr, out.data());
    return out;
}

TEST(PixelMerge, CompositesEightBitSamplesOverWhite) {
    const int none = 0, full = 255, half = 128;
    EXPECT_EQ(rgb8(200, 100, 50, &none), (std::vector<std::uint8_t>{255, 255, 255}));
    EXPECT_EQ(rgb8(200, 100, 50, &full), (std::vector<std::uint8_t>{200, 100, 50}));
    EXPECT_EQ(rgb8(200, 100, 50, &half), (std::vector<std::uint8_t>{227, 177, 152}));
    EXPECT_EQ(rgb8(200, 100, 50, nullptr), (std::vector<std::uint8_t>{200, 100, 50}));
}

TEST(PixelMerge, WidensSixteenBitHostSamplesToTheFullRange) {
    const std::uint16_t gray[] = {32768, 16384, 0};
    const void* planes[] = {gray};
    std::uint16_t out[3] = {};
    mergeGray16(3, 1, planes, false, reinterpret_cast<std::uint8_t*>(out));
    EXPECT_EQ(out[0], 65535);
    EXPECT_EQ(out[1], 32767);
    EXPECT_EQ(out[2], 0);
}

TEST(PixelMerge, InvertsCmykAfterCompositing) {
    const std::uint8_t zero = 0;
    const void* planes[] = {&zero, &zero, &zero, &zero, &zero};
    std::uint8_t out[4] = {};
    mergeCMYK8(1, 1, planes, false, out);
    EXPECT_EQ(std::vector<std::uint8_t>(out, out + 4), (std::vector<std::uint8_t>(4, 255)));
    mergeCMYK8(1, 1, planes, true, out);
    EXPECT_EQ(std::vector<std::uint8_t>(out, out + 4), (std::vector<std::uint8_t>(4, 0)));
}

TEST(PixelMerge, AreaWeightsOfThreeColumnsIntoTwo) {
    // Destination 0 spans [0, 1.5), destination 1 [1.5, 3).
    EXPECT_DOUBLE_EQ(getPixelRatio(0, 0, 0, 1.5, 0, 1, 1.5, 1), 1 / 1.5);
    EXPECT_DOUBLE_EQ(getPixelRatio(1, 0, 0, 1.5, 0, 1, 1.5, 1), 0.5 / 1.5);
    EXPECT_DOUBLE_EQ(getPixelRatio(1, 0, 1.5, 3, 0, 1, 1.5, 1), 0.5 / 1.5);
    EXPECT_DOUBLE_EQ(getPixelRatio(2, 0, 1.5, 3, 0, 1, 1.5, 1), 1 / 1.5);
    const std::uint8_t gray[] = {30, 90, 150};
    const void* planes[] = {gray};
    std::uint8_t out[2] = {};
    mergeGray8ByAreaAvarage(3, 1, 2, 1, planes, false, out);
    EXPECT_EQ(out[0], 50);  // (30 + 45) / 1.5
    EXPECT_EQ(out[1], 130); // (45 + 150) / 1.5
}

TEST(PixelMerge, HalvingGivesTheRoundedMeanOfEachBlock) {
    const std::uint16_t gray[] = {0, 1, 100, 200, //
                                  0, 0, 300, 401};
    const void* planes[] = {gray};
    std::uint16_t out[2] = {};
    mergeGray16ByAreaAvarage(4, 2, 2, 1, planes, false, reinterpret_cast<std::uint8_t*>(out));
    // Widened: 1 → 1, 100 → 199, 200 → 399, 300 → 599, 401 → 801.
    EXPECT_EQ(out[0], 0);   // 1 / 4 = 0.25
    EXPECT_EQ(out[1], 500); // (199 + 399 + 599 + 801) / 4 = 499.5, away from zero
}

TEST(PixelMerge, AnEnlargedDirectionKeepsTheSampleValue) {
    const std::uint8_t gray[] = {80, 80, 80, 80};
    const void* planes[] = {gray};
    std::uint8_t out[3] = {};
    // Four rows into one, one column into three.
    mergeGray8ByAreaAvarage(1, 4, 3, 1, planes, false, out);
    EXPECT_EQ(std::vector<std::uint8_t>(out, out + 3), (std::vector<std::uint8_t>(3, 80)));
}

TEST(PixelMerge, GivesTheSameBytesOnAnyNumberOfThreads) {
    const int width = 1500, height = 700;
    std::mt19937 random(7);
    std::vector<std::vector<std::uint16_t>> planes(4, std::vector<std::uint16_t>(width * height));
    for (auto& plane : planes) {
        for (auto& v : plane) {
            v = static_cast<std::uint16_t>(random() % 32769);
        }
    }
    const void* list[] = {planes[0].data(), planes[1].data(), planes[2].data(), planes[3].data()};
    auto run = [&](const char* threads) {
        setenv("MQT_THREADS", threads, 1);
        std::vector<std::uint8_t> merged(std::size_t(width) * height * 6);
        mergeRGB16(width, height, list, true, merged.data());
        std::vector<std::uint8_t> reduced(std::size_t(700) * 300 * 6);
        mergeRGB16ByAreaAvarage(width, height, 700, 300, list, true, reduced.data());
        std::vector<std::uint8_t> row(std::size_t(1100) * 6);
        mergeRGB16ByAreaAvarage(width, 3, 1100, 1, list, true, row.data());
        unsetenv("MQT_THREADS");
        merged.insert(merged.end(), reduced.begin(), reduced.end());
        merged.insert(merged.end(), row.begin(), row.end());
        return merged;
    };
    const auto one = run("1");
    EXPECT_TRUE(one == run("3"));
    EXPECT_TRUE(one == run("8"));
}

} // namespace
} // namespace qmk::hostplugin
