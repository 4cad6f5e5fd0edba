// The pixel buffer's operations: crop, partial read, paint, flips, margins
// and joins.
#include "qmk/image/ImageData.h"
#include "PixelFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace qmk::model {
namespace {

using test::bytesOf;
using test::patternImage;
using test::patternSample;
using test::sampleAt;

// Every buffer an operation builds describes itself: spec size = its size,
// packed rows, all-zero source rectangle, a new identity.
void expectBuiltBuffer(const ImageData& out, const ImageData& source, uint32_t width,
                       uint32_t height, uint32_t pixelBytes) {
    EXPECT_EQ(out.imageSize().width, width);
    EXPECT_EQ(out.imageSize().height, height);
    EXPECT_EQ(out.imageDataSpec().width, width);
    EXPECT_EQ(out.imageDataSpec().height, height);
    EXPECT_EQ(out.imageDataSpec().colorFormat, source.imageDataSpec().colorFormat);
    EXPECT_EQ(out.imageDataSpec().bitDepth, source.imageDataSpec().bitDepth);
    // No padding between rows. Tests below rely on this when they compare whole buffers byte by
    // byte.
    EXPECT_EQ(out.rowBytes(), pixelBytes * width);
    // The widening to 64 bits comes first, so the whole product is computed without 32-bit
    // overflow.
    EXPECT_EQ(out.dataSize(), uint64_t{pixelBytes} * width * height);
    EXPECT_TRUE(out.sourceRect().isZero());
    EXPECT_NE(out.uuid(), source.uuid());
}

TEST(ImageData, ConstructionFormsGiveEachBufferANewIdentity) {
    const uint8_t bytes[6] = {1, 2, 3, 4, 5, 6};
    ImageDataSpec spec;
    const ImageData copied(spec, 3, bytes, 6, {2, 1}, {});
    const ImageData copiedAgain(spec, 3, bytes, 6, {2, 1}, {});
    const ImageData file(spec, "/some/cache.dat", {2, 1}, {});
    // The buffer holds its own copy, so the caller's array may go away after construction.
    EXPECT_NE(copied.data(), bytes);
    EXPECT_EQ(bytesOf(copied), std::vector<uint8_t>(bytes, bytes + 6));
    // The usual text form of a UUID: 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(copied.uuid().size(), 36u);
    EXPECT_NE(copied.uuid(), copiedAgain.uuid());
    // Passing a path in place of bytes makes a file-backed image. It has no pixel pointer and a
    // row size of 0, so code that walks rows has to check for this form first.
    EXPECT_TRUE(file.isFile());
    EXPECT_EQ(file.rowBytes(), 0u);
    EXPECT_EQ(file.data(), nullptr);
}

// The rectangle is the request; width and height are the size the result must have, which differs
// when the request is clipped or has a zero side.
struct CropCase {
    const char* name;
    ImageRect rect;
    uint32_t width, height;
};

// GoogleTest finds this overload through the namespace of the argument, so it must stay beside the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const CropCase& c, std::ostream* os) {
    *os << c.name;
}

class ImageDataCrop : public ::testing::TestWithParam<CropCase> {};

TEST_P(ImageDataCrop, CopiesTheRectangleAndDropsRowsBelowTheEdge) {
    const CropCase& c = GetParam();
    for (const BitDepth depth : {BitDepth::Bits8, BitDepth::Bits16}) {
        const auto source = patternImage(100, 100, ColorFormat::RGB, depth);
        const auto out = source->cropImage(c.rect);
        ASSERT_TRUE(out);
        // Three samples per pixel, of one byte or two.
        expectBuiltBuffer(*out, *source, c.width, c.height, depth == BitDepth::Bits16 ? 6 : 3);
        for (uint32_t y = 0; y < c.height; ++y) {
            for (uint32_t x = 0; x < c.width; ++x) {
                for (uint32_t s = 0; s < 3; ++s) {
                    // Pixel (x, y) of the result is pixel (left + x, top + y) of the source. In
                    // the "PastTheBottom" case rows 90 to 99 exist, so 10 of the 20 requested rows
                    // come back.
                    ASSERT_EQ(sampleAt(*out, x, y, s),
                              sampleAt(*source, c.rect.left + x, c.rect.top + y, s));
                }
            }
        }
    }
}

// A zero side counts as one pixel, each side on its own. The case names become part of the test
// names, so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, ImageDataCrop,
                         ::testing::Values(CropCase{"Inside", {10, 20, 30, 40}, 30, 40},
                                           CropCase{"PastTheBottom", {10, 90, 20, 20}, 20, 10},
                                           CropCase{"ZeroWidthIsOne", {5, 6, 0, 7}, 1, 7},
                                           CropCase{"ZeroHeightIsOne", {5, 6, 7, 0}, 7, 1},
                                           CropCase{"AllZeroIsOnePixel", {0, 0, 0, 0}, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ImageData, CropKeepsGrayAndRefusesCMYK) {
    const auto gray = patternImage(10, 10, ColorFormat::Gray);
    const auto out = gray->cropImage({2, 3, 4, 5});
    ASSERT_TRUE(out);
    expectBuiltBuffer(*out, *gray, 4, 5, 1);
    // The last pixel of the 4 x 5 result, (3, 4), comes from (2 + 3, 3 + 4) = (5, 7).
    EXPECT_EQ(sampleAt(*out, 3, 4, 0, 1), patternSample(5, 7, 0));
    // A format the crop does not handle gives null, not a partial copy.
    EXPECT_FALSE(patternImage(10, 10, ColorFormat::CMYK)->cropImage({0, 0, 4, 4}));
}

TEST(ImageData, CropPastTheRightEdgeReadsZerosAndNoOtherRow) {
    const auto source = patternImage(10, 4);
    // Columns 8 to 12 are requested from a buffer 10 wide. The width is not clipped as the height
    // is: the result keeps 5 columns, two with pixels and three of zeros.
    const auto out = source->cropImage({8, 3, 5, 1});
    ASSERT_TRUE(out);
    EXPECT_EQ(sampleAt(*out, 0, 0, 0), patternSample(8, 3, 0));
    EXPECT_EQ(sampleAt(*out, 1, 0, 2), patternSample(9, 3, 2));
    for (uint32_t x = 2; x < 5; ++x) {
        EXPECT_EQ(sampleAt(*out, x, 0, 0), 0u);
    }
    // Row 4 is the first one below a buffer of 4 rows. With no row left to copy the result is
    // null, not an empty buffer.
    EXPECT_FALSE(source->cropImage({0, 4, 2, 2})) << "a rectangle below the buffer";
}

TEST(ImageData, PartialReadOfAnInMemoryBufferIsTheCrop) {
    const auto source = patternImage(30, 20);
    const auto part = source->partImageData({3, 4, 5, 6});
    ASSERT_TRUE(part);
    // For pixels in memory both calls must agree byte for byte, so callers need not know which
    // kind of image they hold.
    EXPECT_EQ(bytesOf(*part), bytesOf(*source->cropImage({3, 4, 5, 6})));
}

TEST(ImageData, PaintFillsThreeSamplesWhiteOrBlack) {
    for (const BitDepth depth : {BitDepth::Bits8, BitDepth::Bits16}) {
        const auto source = patternImage(4, 4, ColorFormat::RGB, depth);
        // White is the largest value a sample of that depth can hold.
        const uint32_t white = depth == BitDepth::Bits16 ? 65535 : 255;
        // Only the description of the source is used. The size is the caller's, here 5 x 3 from a
        // 4 x 4 image.
        const auto w = source->paintImage({5, 3}, GWPaintColor::White);
        const auto b = source->paintImage({5, 3}, GWPaintColor::Black);
        ASSERT_TRUE(w && b);
        expectBuiltBuffer(*w, *source, 5, 3, depth == BitDepth::Bits16 ? 6 : 3);
        for (uint32_t y = 0; y < 3; ++y) {
            for (uint32_t x = 0; x < 5; ++x) {
                for (uint32_t s = 0; s < 3; ++s) {
                    ASSERT_EQ(sampleAt(*w, x, y, s), white);
                    ASSERT_EQ(sampleAt(*b, x, y, s), 0u);
                }
            }
        }
    }
    // A zero width is not an error: the result is a real buffer with no bytes that still reports
    // the requested height.
    const auto empty = ImageData::paintImage(ImageDataSpec{}, {0, 7}, GWPaintColor::White);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->dataSize(), 0u);
    EXPECT_EQ(empty->imageSize().height, 7u);
    EXPECT_EQ(empty->rowBytes(), 0u);
}

TEST(ImageData, FlipHorizontalMirrorsTheRectangleOrTheWholeBuffer) {
    const auto source = patternImage(100, 50);
    const auto corner = source->flipHorizontal({0, 0, 5, 5});
    ASSERT_TRUE(corner);
    expectBuiltBuffer(*corner, *source, 5, 5, 3);
    // An all-zero rectangle means the whole buffer here, while for a crop it means a single pixel.
    const auto whole = source->flipHorizontal({});
    ASSERT_TRUE(whole);
    expectBuiltBuffer(*whole, *source, 100, 50, 3);
    for (uint32_t y = 0; y < 5; ++y) {
        for (uint32_t x = 0; x < 5; ++x) {
            for (uint32_t s = 0; s < 3; ++s) {
                // The mirror axis lies inside the rectangle, not the image: with 5 columns, result
                // column 0 is source column 4.
                ASSERT_EQ(sampleAt(*corner, x, y, s), patternSample(4 - x, y, s));
            }
        }
    }
    // Every seventh row is enough for the whole image, as each row is mirrored the same way.
    for (uint32_t y = 0; y < 50; y += 7) {
        for (uint32_t x = 0; x < 100; ++x) {
            ASSERT_EQ(sampleAt(*whole, x, y, 1), patternSample(99 - x, y, 1));
        }
    }
    const auto wide =
        patternImage(6, 2, ColorFormat::RGB, BitDepth::Bits16)->flipHorizontal({2, 1, 3, 9});
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->imageSize().height, 2u) << "the height is clipped to the buffer";
    // The rectangle covers columns 2 to 4, so result column 0 shows column 4 of row 1. The factor
    // 257 stretches an 8-bit pattern value to 16 bits: 255 x 257 = 65535.
    EXPECT_EQ(sampleAt(*wide, 0, 0, 0), patternSample(4, 1, 0) * 257);
    // A buffer without columns has nothing to mirror and gives null.
    EXPECT_FALSE(patternImage(0, 5)->flipHorizontal({}));
}

TEST(ImageData, FlipVerticalWithBothFlagsContinuesEachEndWithItsMirror) {
    const auto strip = patternImage(300, 40);
    const auto plain = strip->flipVertical(false, false);
    ASSERT_TRUE(plain);
    expectBuiltBuffer(*plain, *strip, 300, 40, 3);
    const auto out = strip->flipVertical(true, true);
    ASSERT_TRUE(out);
    // Each flag adds as many columns as the strip is high: 40 + 300 + 40 = 380.
    expectBuiltBuffer(*out, *strip, 380, 40, 3);
    // flipped(x, y) = strip(x, 39 - y)
    for (uint32_t y = 0; y < 40; ++y) {
        for (uint32_t s = 0; s < 3; ++s) {
            ASSERT_EQ(sampleAt(*plain, 17, y, s), patternSample(17, 39 - y, s));
            for (uint32_t x = 0; x < 40; ++x) {
                // The left extension runs backwards towards the strip. Column 39 repeats strip
                // column 0, which column 40 shows again, so the picture continues across the seam
                // without a jump. Rows are turned over here as well.
                ASSERT_EQ(sampleAt(*out, x, y, s), patternSample(39 - x, 39 - y, s));
                // The right extension starts at 40 + 300 = 340 with the strip's last column, 299,
                // and runs back to column 260.
                ASSERT_EQ(sampleAt(*out, 340 + x, y, s), patternSample(299 - x, 39 - y, s));
            }
            for (uint32_t x = 0; x < 300; x += 13) {
                ASSERT_EQ(sampleAt(*out, 40 + x, y, s), patternSample(x, 39 - y, s));
            }
        }
    }
    const auto left = strip->flipVertical(true, false);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->imageSize().width, 340u);
    // With only the left flag the result must equal the first 340 columns of the doubly extended
    // one, so the two flags do not influence each other.
    EXPECT_EQ(bytesOf(*left->cropImage({0, 0, 340, 40})),
              bytesOf(*out->cropImage({0, 0, 340, 40})));
}

// The size is that of the whole result: a margin of 12 turns 200 x 100 into 212 x 100 at the left
// or right, and into 200 x 112 at the top or bottom.
struct MarginCase {
    const char* name;
    GWMarginType type;
    uint32_t width, height;
    ImageRect band, image; // where the band and the source lie in the result
};

void PrintTo(const MarginCase& c, std::ostream* os) {
    *os << c.name;
}

class ImageDataMargin : public ::testing::TestWithParam<MarginCase> {};

TEST_P(ImageDataMargin, AddsAPaintedBandOnThatSide) {
    const MarginCase& c = GetParam();
    const auto source = patternImage(200, 100);
    for (const GWPaintColor color : {GWPaintColor::White, GWPaintColor::Black}) {
        const auto out = source->addMargin(c.type, 12, color);
        ASSERT_TRUE(out);
        expectBuiltBuffer(*out, *source, c.width, c.height, 3);
        const auto band = out->cropImage(c.band);
        // The expected band comes from the paint operation, so a margin must look exactly like a
        // painted buffer of its size.
        const auto painted =
            source->paintImage({uint32_t(c.band.width), uint32_t(c.band.height)}, color);
        EXPECT_EQ(bytesOf(*band), bytesOf(*painted));
        // The source pixels are only moved, never changed. For a left or top margin they start 12
        // pixels further in.
        EXPECT_EQ(bytesOf(*out->cropImage(c.image)), bytesOf(*source));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sides, ImageDataMargin,
    ::testing::Values(
        MarginCase{"Left", GWMarginType::Left, 212, 100, {0, 0, 12, 100}, {12, 0, 200, 100}},
        MarginCase{"Top", GWMarginType::Top, 200, 112, {0, 0, 200, 12}, {0, 12, 200, 100}},
        MarginCase{"Right", GWMarginType::Right, 212, 100, {200, 0, 12, 100}, {0, 0, 200, 100}},
        MarginCase{"Bottom", GWMarginType::Bottom, 200, 112, {0, 100, 200, 12}, {0, 0, 200, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImageData, MarginOfAnUnknownSideIsNothing) {
    // The cast produces a value that is none of the four sides. It must give null, not an
    // unchanged copy.
    EXPECT_FALSE(
        patternImage(4, 4)->addMargin(static_cast<GWMarginType>(4), 2, GWPaintColor::White));
}

TEST(ImageData, JoinsPutRowsSideBySideOrBuffersOneAboveTheOther) {
    const auto a = patternImage(3, 2);
    const auto b = patternImage(4, 2);
    const auto h = ImageData::jointHorizontalImage(*a, *b);
    ASSERT_TRUE(h);
    // The widths add up, 3 + 4 = 7, and the height is shared. The widths of the partners may
    // differ.
    expectBuiltBuffer(*h, *a, 7, 2, 3);
    EXPECT_EQ(bytesOf(*h->cropImage({0, 0, 3, 2})), bytesOf(*a));
    EXPECT_EQ(bytesOf(*h->cropImage({3, 0, 4, 2})), bytesOf(*b));

    const auto c = patternImage(3, 5);
    const auto v = ImageData::jointVerticalImage(*a, *c);
    ASSERT_TRUE(v);
    expectBuiltBuffer(*v, *a, 3, 7, 3);
    // With packed rows of equal width, stacking is plain concatenation: 18 bytes of the upper
    // buffer, then 45 of the lower.
    std::vector<uint8_t> expected = bytesOf(*a);
    const auto lower = bytesOf(*c);
    expected.insert(expected.end(), lower.begin(), lower.end());
    EXPECT_EQ(bytesOf(*v), expected);
}

TEST(ImageData, JoinsOfDifferentDepthsOrFormatsOrMissingRowsAreNothing) {
    const auto eight = patternImage(3, 2);
    const auto sixteen = patternImage(3, 2, ColorFormat::RGB, BitDepth::Bits16);
    // Nine gray pixels take 9 bytes, just as three RGB pixels do. Equal row sizes therefore cannot
    // hide the difference in format.
    const auto gray = patternImage(9, 2, ColorFormat::Gray);
    EXPECT_FALSE(ImageData::jointHorizontalImage(*eight, *sixteen));
    EXPECT_FALSE(ImageData::jointVerticalImage(*sixteen, *eight));
    EXPECT_FALSE(ImageData::jointHorizontalImage(*eight, *gray));
    // The right partner has one row where the left has two. The join is refused; the gap is not
    // filled.
    EXPECT_FALSE(ImageData::jointHorizontalImage(*eight, *patternImage(3, 1)))
        << "the right partner lacks a row";
    // Format, depth and size all match the partner, so the lack of pixels in memory is the only
    // reason for a null result.
    const ImageData file(eight->imageDataSpec(), "/no/pixels.dat", {3, 2}, {});
    EXPECT_FALSE(ImageData::jointVerticalImage(*eight, file));
}

} // namespace
} // namespace qmk::model
