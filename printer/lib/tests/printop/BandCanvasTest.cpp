// The canvas and its bands, the band's raster and the extraction of its
// printable pixels, and the length conversions behind them.
#include "dp/print/Context.h"
#include "dp/print/ContextSizeCalculator.h"
#include "dp/utility/UnitConverter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using namespace dp;
using namespace dp::print;
using dp::geometry::Rect;
using dp::utility::UnitConverter;

constexpr DumpSize kA4{21000, 29700};

ContextSizeCalculator a4Canvas(std::uint64_t bits, bool borderless = false,
                               DumpRect margin = {500, 500, 500, 500}) {
    return ContextSizeCalculator(kA4, DumpSize{20000, 28700}, margin, 600, borderless, 3, bits);
}

TEST(UnitConversion, ConvertsEachValueOnItsOwn) {
    EXPECT_EQ(UnitConverter::mm100ToPixel(21000, 600), 4961);
    EXPECT_EQ(UnitConverter::mm100ToPixel(-21000, 600), -4961);
    EXPECT_EQ(UnitConverter::mm100ToPixel(127, 10), 1); // 0.5 rounds away from zero
    EXPECT_EQ(UnitConverter::mm100ToPixel(Rect<int>{500, 500, 20000, 28700}, 600),
              (Rect<int>{118, 118, 4724, 6780}));
    EXPECT_DOUBLE_EQ(UnitConverter::mm100ToGunit(2540, 72), 72.0);
    EXPECT_EQ(UnitConverter::pixelTo100mm(600, 600), 2540);
    EXPECT_EQ(UnitConverter::pixelTo100mm(600, 0), 0);
    EXPECT_DOUBLE_EQ(UnitConverter::pixelToGunit(600, 600), 72.0);
    EXPECT_DOUBLE_EQ(UnitConverter::pixelToGunit(600, 0), 0.0);
    EXPECT_EQ(UnitConverter::gunitToPixel(71.99, 600), 599);
    EXPECT_EQ(UnitConverter::gunitToPixel(-71.99, 600), -599);
    EXPECT_DOUBLE_EQ(UnitConverter::mm100ToPoint(kA4).width(),
                     static_cast<double>(21000.0f * 72 / 2540.0f));
}

TEST(Bands, AnA4PageAt600DotsPerInch) {
    const ContextSizeCalculator canvas = a4Canvas(16);
    EXPECT_EQ(canvas.getContextSize_px(), (geometry::Size<int>(4961, 7016)));
    EXPECT_EQ(ContextSizeCalculator::getBandHeight_px(4961, 3, 16), 8806);
    EXPECT_EQ(ContextSizeCalculator::getBandHeight_px(100000, 3, 8), 873);
    EXPECT_EQ(ContextSizeCalculator::getBandHeight_px(0, 3, 8), 0);
    EXPECT_EQ(ContextSizeCalculator::getBandHeight_px(100000000, 3, 16), 1);

    // 16 bits: the page is one band; the target is each margin converted alone.
    const std::vector<BandSizeInfo> bands = canvas.getBandSizeInfoList();
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].bandRect_px, (Rect<int>{0, 0, 4961, 7016}));
    EXPECT_EQ(bands[0].targetRect_px, (Rect<int>{118, 118, 4724, 6780}));
    EXPECT_EQ(canvas.getRasterizeTargetRect_px(), (Rect<int>{118, 118, 4724, 6780}));
    const geometry::Margin<double> margin = canvas.getMargin_gunit();
    EXPECT_DOUBLE_EQ(margin.left, 500 / 100.0 / 25.4 * 72);
    EXPECT_DOUBLE_EQ(canvas.getContextSize_gunit().height(), 29700 / 100.0 / 25.4 * 72);
}

TEST(Bands, BandsWithoutPrintablePixelsAreLeftOut) {
    // A wide, short canvas at 8 bits: bands of 873 lines.
    const DumpSize paper{423334, 25400}; // 100,000 × 6,000 px at 600 dpi
    const ContextSizeCalculator borderless(paper, paper, DumpRect{0, 0, 0, 0}, 600, true, 3, 8);
    std::vector<BandSizeInfo> bands = borderless.getBandSizeInfoList();
    ASSERT_EQ(bands.size(), 7u); // 6 × 873 + 762
    EXPECT_EQ(bands.back().bandRect_px, (Rect<int>{0, 5238, 100000, 762}));
    EXPECT_EQ(bands.back().targetRect_px, bands.back().bandRect_px);
    EXPECT_DOUBLE_EQ(bands[1].bandRect_gunit.y, 873.0 / 6000 * (25400 / 100.0 / 25.4 * 72));

    // A bottom margin of 2 × 873 lines + 1 drops the last band (wholly inside
    // it) and the one whose top is the printable area's bottom edge.
    const int bottom = 762 + 873; // px
    const ContextSizeCalculator margins(paper, paper, DumpRect{0, 0, 0, bottom * 2540 / 600 + 1},
                                        600, false, 3, 8);
    ASSERT_EQ(margins.getRasterizeTargetRect_px().height, 6000 - bottom);
    bands = margins.getBandSizeInfoList();
    ASSERT_EQ(bands.size(), 5u);
    EXPECT_EQ(bands.back().targetRect_px, (Rect<int>{0, 3492, 100000, 873}));

    EXPECT_TRUE(ContextSizeCalculator(DumpSize{0, 0}, DumpSize{0, 0}, DumpRect{}, 600, false, 3, 8)
                    .getBandSizeInfoList()
                    .empty());
}

TEST(BandContext, StartsWhiteAndMapsTheBandsStripOfTheCanvas) {
    for (const unsigned int bits : {8u, 16u}) {
        // The second band of a 100 × 300 px canvas of 72 × 216 points.
        const auto context = ContextCreator::createBitmapContext(
            Rect<int>{0, 100, 100, 100}, Rect<double>{0, 72, 72, 72}, geometry::Size<int>(100, 300),
            geometry::Size<double>(72, 216), bits);
        ASSERT_NE(context->data(), nullptr);
        EXPECT_EQ(context->bytesPerRow(), 100u * 4 * (bits / 8));
        const std::vector<std::uint8_t> white(context->bytesPerRow() * 100, 0xFF);
        EXPECT_EQ(std::memcmp(context->data(), white.data(), white.size()), 0);
        const Context::Transform& t = context->transform();
        // The band's top edge in canvas points lands on row 0, its bottom on row 100.
        EXPECT_DOUBLE_EQ(t.m11 * 36 + t.m21 * 72 + t.dx, 50.0);
        EXPECT_DOUBLE_EQ(t.m12 * 36 + t.m22 * 72 + t.dy, 0.0);
        EXPECT_DOUBLE_EQ(t.m12 * 36 + t.m22 * 144 + t.dy, 100.0);
    }
}

// A band's raster is large enough to be kept (16 MiB and more): the next
// band takes its memory again and must still start white, whatever the band
// before drew; the print's end gives the memory back.
TEST(BandContext, ALargeRasterIsTakenAgainByTheNextBandWhiteAndGivenBackAtTheEnd) {
    ContextCreator::releaseKeptRasters();
    const geometry::Size<int> canvas(2000, 3000);
    const geometry::Size<double> points(2000, 3000);
    const std::uint8_t* first = nullptr;
    {
        const auto band = ContextCreator::createBitmapContext(
            Rect<int>{0, 0, 2000, 1500}, Rect<double>{0, 0, 2000, 1500}, canvas, points, 16);
        ASSERT_NE(band->data(), nullptr);
        first = band->data();
        std::memset(band->data(), 0x5A, band->bytesPerRow() * 1500);
    }
    EXPECT_EQ(ContextCreator::keptRasterBytes(), 2000u * 1500 * 8);
    {
        // A smaller band fits in the kept memory.
        const auto band = ContextCreator::createBitmapContext(
            Rect<int>{0, 1500, 2000, 1400}, Rect<double>{0, 1500, 2000, 1400}, canvas, points, 16);
        ASSERT_NE(band->data(), nullptr);
        EXPECT_EQ(band->data(), first);
        EXPECT_EQ(ContextCreator::keptRasterBytes(), 0u);
        const std::vector<std::uint8_t> white(band->bytesPerRow() * 1400, 0xFF);
        EXPECT_EQ(std::memcmp(band->data(), white.data(), white.size()), 0);
    }
    ContextCreator::releaseKeptRasters();
    EXPECT_EQ(ContextCreator::keptRasterBytes(), 0u);
}

TEST(BandExtraction, PacksTheRectanglesPixelsInHostOrder) {
    for (const unsigned int bits : {8u, 16u}) {
        SCOPED_TRACE(bits);
        const auto context = ContextCreator::createBitmapContext(
            Rect<int>{0, 0, 7, 5}, Rect<double>{0, 0, 7, 5}, geometry::Size<int>(7, 5),
            geometry::Size<double>(7, 5), bits);
        // Each component holds its own number; the fourth is noise.
        const std::size_t bytes = bits / 8;
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 7; ++x) {
                for (int c = 0; c < 4; ++c) {
                    const std::uint16_t value = c == 3 ? 0xBEEF : 0x1234 + (y * 7 + x) * 4 + c;
                    std::uint8_t* at =
                        context->data() + y * context->bytesPerRow() + (x * 4 + c) * bytes;
                    if (bytes == 1) {
                        *at = static_cast<std::uint8_t>(value);
                    } else {
                        std::memcpy(at, &value, 2);
                    }
                }
            }
        }
        PrintBuffer block{};
        std::uint32_t size = 0;
        const Rect<int> rect{2, 1, 4, 3};
        ASSERT_EQ(ContextRasterizer::createBitmap(*context, rect, bits, &block, &size, 1), 0u);
        ASSERT_EQ(size, 4u * 3 * 4 * bytes);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 4; ++x) {
                for (int c = 0; c < 3; ++c) {
                    const std::uint16_t expected = 0x1234 + ((y + 1) * 7 + (x + 2)) * 4 + c;
                    const std::uint8_t* at = block.data + ((y * 4 + x) * 3 + c) * bytes;
                    std::uint16_t got = *at;
                    if (bytes == 2) {
                        std::memcpy(&got, at, 2);
                        EXPECT_EQ(got, expected);
                    } else {
                        EXPECT_EQ(got, expected & 0xFF);
                    }
                }
            }
        }
        // Past the packed pixels the block is zero.
        for (std::size_t i = 4 * 3 * 3 * bytes; i < size; ++i) {
            ASSERT_EQ(block.data[i], 0) << i;
        }
        DumpUtilReleasePrintBuffer(&block);

        EXPECT_EQ(
            ContextRasterizer::createBitmap(*context, Rect<int>{5, 0, 4, 1}, bits, &block, &size),
            100005u);
    }
    const Context empty(0, 0, 8, Context::Transform{});
    PrintBuffer block{};
    std::uint32_t size = 0;
    EXPECT_EQ(ContextRasterizer::createBitmap(empty, Rect<int>{0, 0, 1, 1}, 8, &block, &size),
              100005u);
}

// The band before's block with room enough is filled in place, with the
// bytes a new block gets (its zero rest included); a larger band gets a new
// one.
TEST(BandExtraction, FillsTheBlockOfTheBandBeforeInPlace) {
    const auto context = ContextCreator::createBitmapContext(
        Rect<int>{0, 0, 40, 30}, Rect<double>{0, 0, 40, 30}, geometry::Size<int>(40, 30),
        geometry::Size<double>(40, 30), 16);
    for (std::size_t i = 0; i < context->bytesPerRow() * 30; ++i) {
        context->data()[i] = static_cast<std::uint8_t>(i * 37 + 11);
    }
    PrintBuffer block{};
    std::uint32_t size = 0;
    ASSERT_EQ(ContextRasterizer::createBitmap(*context, Rect<int>{0, 0, 40, 20}, 16, &block, &size),
              0u);
    for (const Rect<int> rect :
         {Rect<int>{0, 5, 40, 20}, Rect<int>{3, 2, 10, 8}, Rect<int>{0, 0, 40, 30}}) {
        SCOPED_TRACE(rect.height);
        const bool fits = block.size >= std::uint64_t(rect.width) * rect.height * 4 * 2;
        const std::uint8_t* before = block.data;
        ASSERT_EQ(ContextRasterizer::createBitmap(*context, rect, 16, &block, &size), 0u);
        PrintBuffer fresh{};
        std::uint32_t freshSize = 0;
        ASSERT_EQ(ContextRasterizer::createBitmap(*context, rect, 16, &fresh, &freshSize), 0u);
        EXPECT_EQ(block.data == before, fits);
        ASSERT_EQ(size, freshSize);
        EXPECT_EQ(block.size, freshSize);
        EXPECT_EQ(block.used, fresh.used);
        EXPECT_EQ(std::memcmp(block.data, fresh.data, size), 0);
        DumpUtilReleasePrintBuffer(&fresh);
    }
    DumpUtilReleasePrintBuffer(&block);
}

TEST(BandExtraction, GivesTheSameBytesAtAnyThreadCount) {
    const auto context = ContextCreator::createBitmapContext(
        Rect<int>{0, 0, 1500, 1200}, Rect<double>{0, 0, 1500, 1200},
        geometry::Size<int>(1500, 1200), geometry::Size<double>(1500, 1200), 16);
    for (std::size_t i = 0; i < context->bytesPerRow() * 1200; ++i) {
        context->data()[i] = static_cast<std::uint8_t>(i * 131 + (i >> 9));
    }
    std::vector<std::vector<std::uint8_t>> results;
    // 0: every core.
    for (const unsigned int threads : {1u, 3u, 8u, 2u, 0u}) {
        PrintBuffer block{};
        std::uint32_t size = 0;
        ASSERT_EQ(ContextRasterizer::createBitmap(*context, Rect<int>{3, 5, 1490, 1190}, 16, &block,
                                                  &size, threads),
                  0u);
        results.emplace_back(block.data, block.data + size);
        DumpUtilReleasePrintBuffer(&block);
    }
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(results[0], results[2]);
    EXPECT_EQ(results[0], results[3]);
    EXPECT_EQ(results[0], results[4]);
}

// Packed in the band's own raster, the block gets the bytes a block of its
// own gets (its zero rest included), at any thread count: for a whole band,
// rectangles inset from each side, a single column and a single row, at 8
// and 16 bits. A row's packed bytes land on rows before it: rows packed at
// the same time on several threads must not write where another still reads.
TEST(BandExtraction, PacksInTheBandsOwnRasterTheBytesOfABlockOfItsOwn) {
    struct Case {
        unsigned int bits;
        int width, height;
        Rect<int> rect;
    };
    // The first three are large enough (over 32 MiB) to be shared out over
    // eight threads.
    const Case cases[] = {
        {16, 2000, 2100, {0, 0, 2000, 2100}}, {16, 2000, 2100, {3, 5, 1990, 2090}},
        {8, 4000, 2100, {0, 0, 4000, 2100}},  {16, 700, 520, {0, 7, 700, 400}},
        {16, 700, 520, {699, 0, 1, 520}},     {16, 700, 520, {0, 519, 700, 1}},
        {8, 700, 520, {11, 2, 500, 517}},
    };
    for (const Case& c : cases) {
        for (const unsigned int threads : {1u, 2u, 8u, 0u}) {
            SCOPED_TRACE(testing::Message()
                         << c.bits << " bits, " << c.width << "x" << c.height << " at " << c.rect.x
                         << "," << c.rect.y << " " << c.rect.width << "x" << c.rect.height << ", "
                         << threads << " threads");
            const int width = c.width, height = c.height;
            Context context(width, height, c.bits, Context::Transform{});
            ASSERT_NE(context.data(), nullptr);
            for (std::size_t i = 0; i < context.bytesPerRow() * height; ++i) {
                context.data()[i] = static_cast<std::uint8_t>(i * 131 + (i >> 9));
            }
            PrintBuffer own{};
            std::uint32_t ownSize = 0;
            ASSERT_EQ(
                ContextRasterizer::createBitmap(context, c.rect, c.bits, &own, &ownSize, threads),
                0u);
            PrintBuffer block{};
            std::uint32_t size = 0;
            ASSERT_EQ(
                ContextRasterizer::packInPlace(context, c.rect, c.bits, &block, &size, threads),
                0u);
            EXPECT_EQ(block.data, context.data());
            ASSERT_EQ(size, ownSize);
            EXPECT_EQ(block.size, own.size);
            EXPECT_EQ(block.used, own.used);
            EXPECT_EQ(std::memcmp(block.data, own.data, size), 0);
            DumpUtilReleasePrintBuffer(&own);
        }
    }
    Context context(4, 4, 16, Context::Transform{});
    PrintBuffer block{};
    std::uint32_t size = 0;
    EXPECT_EQ(ContextRasterizer::packInPlace(context, Rect<int>{1, 0, 4, 1}, 16, &block, &size),
              100005u);
    EXPECT_EQ(ContextRasterizer::packInPlace(context, Rect<int>{0, 0, 4, 4}, 8, &block, &size),
              100005u);
    EXPECT_EQ(block.data, nullptr);
    ContextCreator::releaseKeptRasters();
}

} // namespace
