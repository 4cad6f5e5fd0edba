// The area-average reducer and its nearest-neighbour form.
#include "qmk/image/ImageReducer.h"
#include "PixelFixture.h"
#include "qmk/image/PixelThreads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace qmk::model {
namespace {

using test::bytesOf;
using test::patternImage;
using test::sampleAt;

ImageDataSpec specOf(ColorFormat format, uint32_t width, uint32_t height,
                     BitDepth depth = BitDepth::Bits8) {
    ImageDataSpec spec;
    spec.colorFormat = format;
    spec.width = width;
    spec.height = height;
    spec.bitDepth = depth;
    return spec;
}

// Reads row 0 alone, and the last argument of 1 is Gray's one sample per pixel, so it suits
// one-row gray images and no others.
std::vector<uint32_t> grayRow(const ImageData& image) {
    std::vector<uint32_t> out;
    for (uint32_t x = 0; x < image.imageSize().width; ++x) {
        out.push_back(sampleAt(image, x, 0, 0, 1));
    }
    return out;
}

// One row of gray pixels, the width to reduce it to and the row that must come out. The name also
// becomes part of the generated test's name, so it must be unique and made of letters, digits or
// underscores.
struct GrayCase {
    const char* name;
    std::vector<uint8_t> source;
    uint32_t width;
    std::vector<uint32_t> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GrayCase. Without it a failing case would be printed as a raw byte dump.
void PrintTo(const GrayCase& c, std::ostream* os) {
    *os << c.name;
}

class ImageReducerGray : public ::testing::TestWithParam<GrayCase> {};

TEST_P(ImageReducerGray, WeighsEachSourcePixelByItsOverlap) {
    const GrayCase& c = GetParam();
    const auto n = static_cast<uint32_t>(c.source.size());
    const DataStore pixels(c.source.data(), n);
    // One byte per pixel and no padding make the row stride equal to the width, so n serves as
    // both.
    const auto out = ImageReducer::reduce(specOf(ColorFormat::Gray, n, 1), n, pixels, {c.width, 1});
    ASSERT_TRUE(out);
    EXPECT_EQ(grayRow(*out), c.expected);
}

// ThreeToTwo has a scale of 1.5: the first result covers pixel 0 and half of pixel 1, (0 + 45) /
// 1.5 = 30, and the second the other half and pixel 2, (45 + 255) / 1.5 = 200. In the
// seven-to-twelve case 7/12 has no exact binary form, so a weighted sum may land just below 255;
// cutting it off instead of rounding would give 254.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageReducerGray,
    ::testing::Values(GrayCase{"ThreeToTwo", {0, 90, 255}, 2, {30, 200}},
                      GrayCase{"SameSizeCopies", {1, 2, 3, 250}, 4, {1, 2, 3, 250}},
                      GrayCase{"SevenWhitesToTwelveStayWhite", std::vector<uint8_t>(7, 255), 12,
                               std::vector<uint32_t>(12, 255)},
                      GrayCase{"DoublingRepeatsEachPixel", {0, 255}, 4, {0, 0, 255, 255}},
                      GrayCase{"ToOne", {10, 20, 30, 40}, 1, {25}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImageReducer, HalvingAveragesEachTwoByTwoBlock) {
    const auto source = patternImage(8, 6);
    const auto out =
        ImageReducer::reduce(source->imageDataSpec(), source->rowBytes(), *source, {4, 3});
    ASSERT_TRUE(out);
    // Four pixels of three one-byte samples with no padding, and three such rows make the 36
    // bytes.
    EXPECT_EQ(out->rowBytes(), 12u);
    EXPECT_EQ(out->dataSize(), 36u);
    for (uint32_t y = 0; y < 3; ++y) {
        for (uint32_t x = 0; x < 4; ++x) {
            for (uint32_t c = 0; c < 3; ++c) {
                const double mean =
                    (sampleAt(*source, 2 * x, 2 * y, c) + sampleAt(*source, 2 * x + 1, 2 * y, c) +
                     sampleAt(*source, 2 * x, 2 * y + 1, c) +
                     sampleAt(*source, 2 * x + 1, 2 * y + 1, c)) /
                    4.0;
                // Dividing by 4.0 keeps the fraction, and lround takes halves upward here, so a
                // block summing to 42 has the mean 10.5 and must give 11. The assertion ends the
                // test at the first wrong sample instead of reporting every one.
                ASSERT_EQ(sampleAt(*out, x, y, c), static_cast<uint32_t>(std::lround(mean)));
            }
        }
    }
}

TEST(ImageReducer, SixteenBitsStaySixteenAndTheSpecStaysTheSources) {
    const auto source = patternImage(6, 4, ColorFormat::CMYK, BitDepth::Bits16);
    const auto out =
        ImageReducer::reduce(source->imageDataSpec(), source->rowBytes(), *source, {3, 2});
    ASSERT_TRUE(out);
    // The result carries two sizes: its spec still describes the source, while imageSize() gives
    // the reduced pixels. Code that walks the result's rows has to use imageSize().
    EXPECT_EQ(out->imageDataSpec().bitDepth, BitDepth::Bits16);
    EXPECT_EQ(out->imageDataSpec().width, 6u) << "the pixel format keeps the full image's size";
    EXPECT_EQ(out->imageDataSpec().height, 4u);
    EXPECT_EQ(out->imageSize().width, 3u);
    EXPECT_EQ(out->imageSize().height, 2u);
    // Three pixels of four CMYK samples at two bytes each, 24 bytes, computed from the reduced
    // width and not from the spec's 6.
    EXPECT_EQ(out->rowBytes(), 3u * 4 * 2);
    EXPECT_TRUE(out->sourceRect().isZero());
    // Destination pixel (1, 1) at a scale of 2 covers source columns 2 to 3 and rows 2 to 3.
    // Sample index 3 is the last of the four CMYK samples, which shows that the fourth channel is
    // averaged too.
    const double mean = (sampleAt(*source, 2, 2, 3, 4) + sampleAt(*source, 3, 2, 3, 4) +
                         sampleAt(*source, 2, 3, 3, 4) + sampleAt(*source, 3, 3, 3, 4)) /
                        4.0;
    EXPECT_EQ(sampleAt(*out, 1, 1, 3, 4), static_cast<uint32_t>(std::lround(mean)));
}

TEST(ImageReducer, RefusesWhatCannotBeAllocatedOrIsNotThere) {
    const auto source = patternImage(4, 4);
    // Three bytes for each of about 1.8e19 pixels exceed even a 64-bit count, so the byte size
    // cannot be computed by plain multiplication. The refusal must be an empty result, not an
    // exception.
    EXPECT_NO_THROW(EXPECT_FALSE(ImageReducer::reduce(source->imageDataSpec(), source->rowBytes(),
                                                      *source, {UINT32_MAX, UINT32_MAX})));
    // One byte less than the full image is enough for a refusal, since the last row could not be
    // read to its end.
    const DataStore tooShort(source->data(), source->dataSize() - 1);
    EXPECT_FALSE(
        ImageReducer::reduce(source->imageDataSpec(), source->rowBytes(), tooShort, {2, 2}));
    EXPECT_FALSE(ImageReducer::reduce(source->imageDataSpec(), source->rowBytes(),
                                      DataStore(std::string("/a/file")), {2, 2}));
}

// With a scale of 2 the first centre lies at 0.5 * 2 = 1.0 and the second at 1.5 * 2 = 3.0. Both
// fall on a border between two pixels, and the pixel to the right wins: index 1 gives 20 and index
// 3 gives 40.
TEST(ImageReducer, NearestNeighbourTakesThePixelUnderEachCentre) {
    const std::vector<uint8_t> row = {10, 20, 30, 40};
    const DataStore pixels(row.data(), 4);
    const auto out =
        ImageReducer::reduceNearest(specOf(ColorFormat::Gray, 4, 1), {4, 1}, 4, pixels, {2, 1});
    ASSERT_TRUE(out);
    EXPECT_EQ(grayRow(*out), (std::vector<uint32_t>{20, 40}));
}

// The area average as it was computed before the spans were worked out once
// per image: the merge step once for every source pixel of every
// destination pixel's block, its parameters set as the reducer set them.
std::vector<uint8_t> reducedByMergeSteps(const ImageData& source, const ImageSize& size) {
    const ImageDataSpec& spec = source.imageDataSpec();
    // Any format other than Gray and CMYK is taken to have three samples and goes through mergeRGB
    // below.
    const uint32_t samples = spec.colorFormat == ColorFormat::Gray   ? 1
                             : spec.colorFormat == ColorFormat::CMYK ? 4
                                                                     : 3;
    const uint32_t sampleBytes = spec.bitDepth == BitDepth::Bits16 ? 2 : 1;
    // Widening the first factor makes the whole product size_t, so it is not computed in 32 bits.
    std::vector<uint8_t> out(size_t{size.width} * size.height * samples * sampleBytes);
    ImageReducerMergeParam p;
    p.bitDepth = sampleBytes * 8;
    // The source size is taken from the spec, so the image passed in must be a full one. A reduced
    // image would not do, as its spec keeps the larger size.
    p.sourceRowSamples = samples * spec.width;
    p.destinationRowSamples = samples * size.width;
    p.sourceRowBytes = source.rowBytes();
    p.destinationRowBytes = samples * size.width * sampleBytes;
    p.scaleX = double(spec.width) / size.width;
    p.scaleY = double(spec.height) / size.height;
    for (uint32_t dy = 0; dy < size.height; ++dy) {
        // The block of a destination row is the span y0 to y1 in source rows. Going from 3 rows to
        // 2, row 1 spans 1.5 to 3: firstSourceY is 1, endSourceY is 3 (exclusive), topCoverage is
        // 1 - 1.5 + 1 = 0.5 and bottomCoverage is 3 - 2 = 1.
        const double y0 = double(dy) * p.scaleY, y1 = y0 + p.scaleY;
        p.destinationY = dy;
        p.firstSourceY = uint32_t(std::floor(y0));
        // Rounding in the product can push y1 a hair above the height, and ceil would then name a
        // row that does not exist. Limiting y1 in bottomCoverage as well keeps that weight from
        // exceeding 1.
        p.endSourceY = std::min(spec.height, uint32_t(std::ceil(y1)));
        p.topCoverage = std::floor(y0) - y0 + 1.0;
        p.bottomCoverage = std::min(y1, double(p.endSourceY)) - (p.endSourceY - 1.0);
        for (uint32_t dx = 0; dx < size.width; ++dx) {
            const double x0 = double(dx) * p.scaleX, x1 = x0 + p.scaleX;
            p.destinationX = dx;
            p.firstSourceX = uint32_t(std::floor(x0));
            p.endSourceX = std::min(spec.width, uint32_t(std::ceil(x1)));
            p.leftCoverage = std::floor(x0) - x0 + 1.0;
            p.rightCoverage = std::min(x1, double(p.endSourceX)) - (p.endSourceX - 1.0);
            // The same parameter object serves all destination pixels, so the sums must start from
            // zero for each one.
            std::fill(std::begin(p.accumulators), std::end(p.accumulators), 0.0);
            // The loop counters are fields of p because the merge step learns its source position
            // from there. Nothing in this function stores a pixel; the merge calls write to out.
            for (p.currentSourceY = p.firstSourceY; p.currentSourceY < p.endSourceY;
                 ++p.currentSourceY)
                for (p.currentSourceX = p.firstSourceX; p.currentSourceX < p.endSourceX;
                     ++p.currentSourceX) {
                    if (samples == 1)
                        ImageReducer::mergeGray(p, source.data(), out.data());
                    else if (samples == 4)
                        ImageReducer::mergeCMYK(p, source.data(), out.data());
                    else
                        ImageReducer::mergeRGB(p, source.data(), out.data());
                }
        }
    }
    return out;
}

TEST(ImageReducer, GivesTheBytesOfTheMergeStepForEveryFormatAndRatio) {
    // The ratios are mostly uneven so that blocks begin and end inside pixels. One case folds 64
    // rows into a single one, and the last enlarges, where a block is smaller than a source pixel.
    struct Case {
        ColorFormat format;
        BitDepth depth;
        ImageSize from, to;
    } cases[] = {
        {ColorFormat::RGB, BitDepth::Bits8, {5250, 60}, {4800, 55}}, // a print band's 35 / 32
        {ColorFormat::RGB, BitDepth::Bits16, {997, 601}, {130, 77}},
        {ColorFormat::RGB, BitDepth::Bits8, {301, 203}, {300, 200}},
        {ColorFormat::Gray, BitDepth::Bits8, {123, 77}, {41, 76}},
        {ColorFormat::Gray, BitDepth::Bits16, {64, 64}, {63, 1}},
        {ColorFormat::CMYK, BitDepth::Bits8, {99, 50}, {33, 17}},
        {ColorFormat::CMYK, BitDepth::Bits16, {40, 30}, {80, 61}}, // larger
    };
    for (const Case& c : cases) {
        const auto source = patternImage(c.from.width, c.from.height, c.format, c.depth);
        const auto reduced =
            ImageReducer::reduce(source->imageDataSpec(), source->rowBytes(), *source, c.to);
        ASSERT_TRUE(reduced);
        // The match is byte for byte with no tolerance, so a change to the reducer that shifts the
        // rounding of one sample by one level fails here.
        EXPECT_EQ(bytesOf(*reduced), reducedByMergeSteps(*source, c.to))
            << c.from.width << "x" << c.from.height << " to " << c.to.width << "x" << c.to.height;
    }
}

TEST(ImageReducer, GivesTheSameBytesAtAnyThreadCount) {
    const auto source = patternImage(997, 601, ColorFormat::RGB, BitDepth::Bits16);
    // The count is set by a free function and reduce takes no thread argument, so the setting
    // outlives the call. The 0 set below stays in force for tests that run later in the same
    // process.
    setPixelThreadCount(1);
    const auto one =
        ImageReducer::reduce(source->imageDataSpec(), source->rowBytes(), *source, {130, 77});
    setPixelThreadCount(0);
    const auto all =
        ImageReducer::reduce(source->imageDataSpec(), source->rowBytes(), *source, {130, 77});
    ASSERT_TRUE(one && all);
    EXPECT_EQ(bytesOf(*one), bytesOf(*all));
}

} // namespace
} // namespace qmk::model
