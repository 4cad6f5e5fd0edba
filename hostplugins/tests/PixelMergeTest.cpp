#include "qmk/hostplugin/PixelMerge.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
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

// Reductions by whole blocks of a power of two a side give each output
// sample the rounded mean (half up) of the block's merged samples.
TEST(PixelMerge, WholePowerOfTwoBlocksGiveTheRoundedMeanOfTheMergedSamples) {
    struct Case {
        bool cmyk;
        bool wide;
        bool alpha;
        int width, height, blockX, blockY;
    };
    const Case cases[] = {
        {false, true, true, 64, 2, 2, 2},   // a one-row band, halved
        {false, true, false, 48, 40, 2, 2}, // rows on the pool
        {true, true, true, 530, 8, 2, 4},   // pairs summed down four rows, an odd end
        {true, false, true, 32, 8, 4, 8},   // inverted, 8 bits
        {false, true, true, 2048, 4, 1, 4}, // columns kept, longer than a run
        {true, true, false, 4096, 1, 1024, 1},
    };
    std::mt19937 random(11);
    for (const Case& c : cases) {
        const int colours = c.cmyk ? 4 : 3;
        const std::size_t pixels = std::size_t(c.width) * c.height;
        const int bytes = c.wide ? 2 : 1;
        std::vector<std::vector<std::uint16_t>> wide(colours + 1,
                                                     std::vector<std::uint16_t>(pixels));
        std::vector<std::vector<std::uint8_t>> narrow(colours + 1,
                                                      std::vector<std::uint8_t>(pixels));
        std::vector<const void*> list;
        for (int p = 0; p <= colours; ++p) {
            for (std::size_t i = 0; i < pixels; ++i) {
                wide[p][i] = static_cast<std::uint16_t>(random() % 32769);
                narrow[p][i] = static_cast<std::uint8_t>(random());
            }
            list.push_back(c.wide ? static_cast<const void*>(wide[p].data()) : narrow[p].data());
        }
        const auto merge =
            c.cmyk ? (c.wide ? mergeCMYK16 : mergeCMYK8) : (c.wide ? mergeRGB16 : mergeRGB8);
        const auto reduce = c.cmyk ? (c.wide ? mergeCMYK16ByAreaAvarage : mergeCMYK8ByAreaAvarage)
                                   : (c.wide ? mergeRGB16ByAreaAvarage : mergeRGB8ByAreaAvarage);
        std::vector<std::uint8_t> merged(pixels * colours * bytes);
        merge(c.width, c.height, list.data(), c.alpha, merged.data());
        const int dw = c.width / c.blockX, dh = c.height / c.blockY;
        std::vector<std::uint8_t> reduced(std::size_t(dw) * dh * colours * bytes);
        reduce(c.width, c.height, dw, dh, list.data(), c.alpha, reduced.data());
        const auto sample = [&](const std::vector<std::uint8_t>& v, std::size_t i) -> unsigned {
            return c.wide ? reinterpret_cast<const std::uint16_t*>(v.data())[i] : v[i];
        };
        const unsigned area = unsigned(c.blockX) * c.blockY;
        for (int y = 0; y < dh; ++y) {
            for (int x = 0; x < dw; ++x) {
                for (int k = 0; k < colours; ++k) {
                    unsigned sum = 0;
                    for (int j = 0; j < c.blockY; ++j) {
                        for (int i = 0; i < c.blockX; ++i) {
                            const std::size_t at =
                                (std::size_t(y * c.blockY + j) * c.width + x * c.blockX + i);
                            sum += sample(merged, at * colours + k);
                        }
                    }
                    ASSERT_EQ(sample(reduced, (std::size_t(y) * dw + x) * colours + k),
                              (sum + area / 2) / area)
                        << c.width << "x" << c.height << " at " << x << "," << y << "," << k;
                }
            }
        }
    }
}

TEST(PixelMerge, HalvedSixteenBitBandsTakeEverySampleValueAsTheMergeDoes) {
    // Samples and transparencies over the whole 16-bit range (past 32768
    // too), the edges of the host's range among them; a band of two rows,
    // wide enough for whole vectors and an end of fewer: 133 means (eight
    // runs of sixteen and five), 29 (sixteen, eight and five).
    const std::uint16_t edges[] = {0, 1, 2, 16383, 16384, 32767, 32768, 32769, 40000, 65535};
    std::mt19937 random(5);
    for (const int width : {2 * 133, 2 * 29}) {
        for (const bool cmyk : {false, true}) {
            for (const bool alpha : {false, true}) {
                const int colours = cmyk ? 4 : 3;
                const std::size_t pixels = std::size_t(width) * 2;
                std::vector<std::vector<std::uint16_t>> planes(colours + 1,
                                                               std::vector<std::uint16_t>(pixels));
                std::vector<const void*> list;
                for (int p = 0; p <= colours; ++p) {
                    for (std::size_t i = 0; i < pixels; ++i) {
                        planes[p][i] = i % 3 == 0 ? edges[(i / 3 + p) % std::size(edges)]
                                                  : static_cast<std::uint16_t>(random());
                    }
                    list.push_back(planes[p].data());
                }
                std::vector<std::uint16_t> merged(pixels * colours);
                (cmyk ? mergeCMYK16 : mergeRGB16)(width, 2, list.data(), alpha,
                                                  reinterpret_cast<std::uint8_t*>(merged.data()));
                std::vector<std::uint16_t> band(std::size_t(width / 2) * colours);
                (cmyk ? mergeCMYK16ByAreaAvarage
                      : mergeRGB16ByAreaAvarage)(width, 2, width / 2, 1, list.data(), alpha,
                                                 reinterpret_cast<std::uint8_t*>(band.data()));
                for (int x = 0; x < width / 2; ++x) {
                    for (int k = 0; k < colours; ++k) {
                        unsigned sum = 0;
                        for (const int at : {2 * x, 2 * x + 1, width + 2 * x, width + 2 * x + 1}) {
                            sum += merged[std::size_t(at) * colours + k];
                        }
                        ASSERT_EQ(band[std::size_t(x) * colours + k], (sum + 2) / 4)
                            << width << " wide, " << (cmyk ? "CMYK" : "RGB")
                            << (alpha ? " with alpha" : "") << " at " << x << "," << k;
                    }
                }
            }
        }
    }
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
        if (*threads) {
            setenv("MQT_THREADS", threads, 1);
        }
        std::vector<std::uint8_t> merged(std::size_t(width) * height * 6);
        mergeRGB16(width, height, list, true, merged.data());
        std::vector<std::uint8_t> reduced(std::size_t(700) * 300 * 6);
        mergeRGB16ByAreaAvarage(width, height, 700, 300, list, true, reduced.data());
        std::vector<std::uint8_t> row(std::size_t(1100) * 6);
        mergeRGB16ByAreaAvarage(width, 3, 1100, 1, list, true, row.data());
        // Whole blocks: half size, and a one-row band of two source rows.
        std::vector<std::uint8_t> half(std::size_t(750) * 350 * 6);
        mergeRGB16ByAreaAvarage(width, height, 750, 350, list, true, half.data());
        std::vector<std::uint8_t> band(std::size_t(750) * 6);
        mergeRGB16ByAreaAvarage(width, 2, 750, 1, list, true, band.data());
        // A band summed by the caller alone, and one wide enough to be
        // shared out by columns.
        std::vector<std::uint8_t> wideBand(std::size_t(3001) * 6);
        mergeRGB16ByAreaAvarage(6002, 2, 3001, 1, list, true, wideBand.data());
        std::vector<std::uint8_t> sharedBand(std::size_t(22001) * 6);
        mergeRGB16ByAreaAvarage(44002, 2, 22001, 1, list, true, sharedBand.data());
        // Bands read one after another straight from the planes, each in
        // new memory (shared out in a few pieces), a width of whole runs
        // and one with an odd end.
        std::vector<std::uint8_t> walked;
        for (const int bandWidth : {4096, 2998}) {
            std::vector<std::uint8_t> each(std::size_t(bandWidth / 2) * 6);
            for (std::size_t at = 0; at + 2 * bandWidth <= planes[0].size(); at += 2 * bandWidth) {
                const void* bandPlanes[] = {planes[0].data() + at, planes[1].data() + at,
                                            planes[2].data() + at, planes[3].data() + at};
                mergeRGB16ByAreaAvarage(bandWidth, 2, bandWidth / 2, 1, bandPlanes, true,
                                        each.data());
                walked.insert(walked.end(), each.begin(), each.end());
            }
        }
        unsetenv("MQT_THREADS");
        for (const auto* part : {&reduced, &row, &half, &band, &wideBand, &sharedBand, &walked}) {
            merged.insert(merged.end(), part->begin(), part->end());
        }
        return merged;
    };
    // "" leaves MQT_THREADS unset: every hardware thread.
    const auto one = run("1");
    EXPECT_TRUE(one == run("2"));
    EXPECT_TRUE(one == run("3"));
    EXPECT_TRUE(one == run("8"));
    EXPECT_TRUE(one == run(""));
}

} // namespace
} // namespace qmk::hostplugin
