/*
 * Checks the geometry around a filter call: how a source cut is padded to whole units plus
 * margins, where the band lies in the padded image, and how the result is brought back to the
 * unpadded size. Padding widths reported by createFilterSrcMaskInfo are what removePadding and
 * copyBandResult need to undo the padding, so the tests carry them from one step to the next or
 * set them by hand. Small gray images with computable pixel values let each expected byte be
 * worked out from its position. The HDR rectangle is tested apart, because it follows a different
 * rule for its margins.
 */
#include "FilterImageCreator.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A gray 8-bit image whose pixel (x, y) holds 10 y + x.
ipl::IplImage Gray(uint32_t w, uint32_t h) {
    std::vector<uint8_t> px(w * h);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x)
            px[y * w + x] = static_cast<uint8_t>(10 * y + x);
    return ipl::IplImage(px.data(), px.size(), ipl::IplSize{w, h}, ipl::kIplGray8, 0, nullptr, 0);
}

// Margins differ between the axes (7 columns, 2 rows) and from the unit size, so a swapped axis or
// a margin taken for a unit shows up in the expected numbers.
ipl::IplFilterBandParam Band() {
    ipl::IplFilterBandParam b;
    b.unitWidth = 4;
    b.unitHeight = 2;
    b.marginTop = b.marginBottom = 2;
    b.marginLeft = b.marginRight = 7;
    return b;
}

TEST(FilterImage, ReplicatesMissingContextAndReportsThePadding) {
    struct Case {
        uint32_t startX;
        // Columns that must be replicated: the margin of 7 less the real context before the band,
        // so 7 - 3 = 4, 7 - 7 = 0 and 7 - 0 = 7.
        uint32_t left;
    } cases[] = {{3, 4}, {7, 0}, {0, 7}};
    for (const Case& c : cases) {
        ipl::FilterImageCreateParam cut;
        cut.startX = c.startX;
        cut.startY = 0;
        cut.widthBandCount = 1;
        cut.heightBandCount = 1;
        cut.overlapLeft = cut.overlapTop = 1;
        // The source is exactly the real context plus one unit of 4 columns, which leaves nothing
        // to pad on the right.
        const uint32_t sw = c.startX + 4, sh = 2;
        const ipl::IplImage src = Gray(sw, sh);
        XIP_IMAGEINFO info{};
        size_t total = 0;
        ipl::FilterPadding pad;
        std::vector<uint8_t> buffer;
        ASSERT_TRUE(ipl::FilterImageCreator::createFilterSrcMaskInfo(Band(), cut, src, info, total,
                                                                     pad, buffer));
        // Only the left and top overlaps are set, so one margin is added per axis; with all four
        // set the width would be 4 + 7 + 7.
        EXPECT_EQ(info.width, 4u + 7u);
        EXPECT_EQ(info.height, 2u + 2u);
        EXPECT_EQ(total, size_t(info.width) * info.height);
        EXPECT_EQ(pad.left, c.left) << c.startX;
        EXPECT_EQ(pad.top, 2u);
        EXPECT_EQ(pad.left + sw + pad.right, info.width);
        const uint8_t* p = static_cast<const uint8_t*>(info.pixels);
        for (uint32_t y = 0; y < info.height; ++y) {
            for (uint32_t x = 0; x < info.width; ++x) {
                // Coordinates are unsigned, so the padding test must come before the subtraction,
                // which would otherwise wrap. With pad.left 4 and sw 7, columns 0 to 4 all read
                // source column 0 and column 10 reads column 6.
                const uint32_t sx = x < pad.left ? 0 : std::min(x - pad.left, sw - 1);
                const uint32_t sy = y < pad.top ? 0 : std::min(y - pad.top, sh - 1);
                ASSERT_EQ(p[y * info.width + x], 10 * sy + sx) << x << "," << y;
            }
        }
        // The rectangle is in padded coordinates with inclusive ends: 7 + 4 - 1 = 10 and 2 + 2 - 1
        // = 3. It is the same for all three cases, since padding makes up whatever context is
        // missing.
        const XIP_TANSBANDINFO r = ipl::FilterImageCreator::createBandInfo(Band(), cut);
        EXPECT_EQ(r.left, 7);
        EXPECT_EQ(r.top, 2);
        EXPECT_EQ(r.right, 10);
        EXPECT_EQ(r.bottom, 3);
    }
}

TEST(FilterImage, AddsNoMarginsWithoutOverlapAndRemovesThePaddingAgain) {
    ipl::FilterImageCreateParam cut;
    // Two units per axis give 8 x 4 with no margin added, so the 6 x 3 source is filled up by two
    // columns on the right and one row at the bottom.
    cut.widthBandCount = 2;
    cut.heightBandCount = 2;
    const ipl::IplImage src = Gray(6, 3);
    XIP_IMAGEINFO info{};
    size_t total = 0;
    ipl::FilterPadding pad;
    std::vector<uint8_t> buffer;
    ASSERT_TRUE(ipl::FilterImageCreator::createFilterSrcMaskInfo(Band(), cut, src, info, total, pad,
                                                                 buffer));
    EXPECT_EQ(info.width, 8u);
    EXPECT_EQ(info.height, 4u);
    EXPECT_EQ(pad.left, 0u);
    EXPECT_EQ(pad.right, 2u);
    EXPECT_EQ(pad.bottom, 1u);
    ipl::IplImage out;
    // The 1 is the bytes per pixel, and the 0 before the output is the padding unit, which here
    // leaves rows packed.
    ipl::FilterImageCreator::removePadding(buffer.data(), info.width, info.height, 1, pad,
                                           ipl::kIplGray8, 0, out);
    ASSERT_EQ(out.imageSize().width, 6u);
    ASSERT_EQ(out.imageSize().height, 3u);
    ASSERT_EQ(out.dataSize(), src.dataSize());
    EXPECT_EQ(std::vector<uint8_t>(out.data(), out.data() + out.dataSize()),
              std::vector<uint8_t>(src.data(), src.data() + src.dataSize()));
    // A source larger than its padded image is refused.
    const ipl::IplImage big = Gray(9, 3);
    EXPECT_FALSE(ipl::FilterImageCreator::createFilterSrcMaskInfo(Band(), cut, big, info, total,
                                                                  pad, buffer));
}

TEST(FilterImage, RemovingThePaddingLaysRowsOutAtTheStrideOfThePaddingUnit) {
    // A padded 8 x 4 gray result with one column and row of padding on each side.
    std::vector<uint8_t> padded(8 * 4);
    for (size_t i = 0; i < padded.size(); ++i)
        padded[i] = static_cast<uint8_t>(i);
    ipl::IplImage out;
    ipl::FilterImageCreator::removePadding(padded.data(), 8, 4, 1, ipl::FilterPadding{1, 1, 1, 1},
                                           ipl::kIplGray8, 4, out);
    ASSERT_EQ(out.imageSize().width, 6u);
    ASSERT_EQ(out.paddingUnit(), 4u);
    // Six bytes a row are rounded up to a multiple of 4, giving 8.
    ASSERT_EQ(out.getStride(), 8u);
    ASSERT_EQ(out.dataSize(), 16u) << "two rows at the stride";
    // Row 1, column 1 of the padded image is 1 * 8 + 1 = 9; the row's last kept byte is 14, and
    // the next row begins at 2 * 8 + 1 = 17.
    EXPECT_EQ(out.data()[0], 9);
    EXPECT_EQ(out.data()[5], 14);
    EXPECT_EQ(out.data()[8], 17) << "the second row starts at the stride";
}

// The band rectangle of the unpadded result and zeros around it, at the
// padding unit's stride, whether the output is new or already holds a
// buffer of the result's size with other bytes in it (the processor's).
TEST(FilterImage, BandResultIsTheRectangleAndZerosInANewOrAHandedOutBuffer) {
    // A padded 10 x 8 gray result (byte i at index i), two columns and one
    // row of padding on each side: 6 x 6 unpadded, 8 bytes a row.
    std::vector<uint8_t> padded(10 * 8);
    for (size_t i = 0; i < padded.size(); ++i)
        padded[i] = static_cast<uint8_t>(i + 1);
    const ipl::FilterPadding padding{2, 1, 2, 1};
    // Given in padded coordinates. Taking off the padding turns columns 3 to 9 into 1 to 7, cut to
    // 5, and rows 2 to 4 into 1 to 3.
    XIP_TANSBANDINFO rect{};
    rect.left = 3;
    rect.top = 2;
    rect.right = 9; // beyond the unpadded columns: cut at them
    rect.bottom = 4;
    std::vector<uint8_t> expected(8 * 6, 0);
    for (uint32_t y = 1; y <= 3; ++y)
        for (uint32_t x = 1; x <= 5; ++x)
            expected[y * 8 + x] = padded[(y + 1) * 10 + x + 2];
    for (const bool handedOut : {false, true}) {
        SCOPED_TRACE(handedOut ? "handed-out buffer" : "new buffer");
        ipl::IplImage out;
        if (handedOut) {
            // The size matches the result's 48 bytes, so stale 0xEE outside the rectangle or in
            // the two stride bytes of a row would be seen.
            const std::vector<uint8_t> other(8 * 6, 0xEE);
            ASSERT_TRUE(out.setData(other.data(), other.size()));
        }
        ASSERT_TRUE(ipl::FilterImageCreator::copyBandResult(padded.data(), 10, 8, 1, padding, rect,
                                                            ipl::kIplGray8, 4, out));
        ASSERT_EQ(out.imageSize().width, 6u);
        ASSERT_EQ(out.imageSize().height, 6u);
        ASSERT_EQ(out.dataSize(), expected.size());
        EXPECT_EQ(std::vector<uint8_t>(out.data(), out.data() + out.dataSize()), expected);
    }
    // An output that cannot be made (1.6 PB, more than the address space
    // holds) is reported, not left empty as done.
    ipl::IplImage huge;
    // The padded buffer holds only 80 bytes, so the refusal has to come before any pixel is read
    // from it.
    EXPECT_FALSE(ipl::FilterImageCreator::copyBandResult(padded.data(), 1u << 24, 1u << 24, 6,
                                                         padding, rect, ipl::kIplRGB16, 0, huge));
}

TEST(FilterImage, TheHdrBandStartsAfterTheRealContextOfItsCut) {
    ipl::IplFilterBandParam hrp;
    // With a unit of one pixel, the band counts below are plain pixel sizes: 100 x 50.
    hrp.unitWidth = hrp.unitHeight = 1;
    hrp.marginTop = hrp.marginBottom = hrp.marginLeft = hrp.marginRight = 80;
    struct Case {
        uint32_t startX, startY;
        uint8_t overlap;
        int32_t left, top;
    } cases[] = {{30, 200, 1, 30, 80}, {0, 0, 1, 0, 0}, {30, 200, 0, 0, 0}};
    for (const Case& c : cases) {
        const ipl::FilterImageCreateParam cut{c.startX,  c.startY,  100,       50,
                                              c.overlap, c.overlap, c.overlap, c.overlap};
        // Each start is the smaller of the real context and the margin: min(30, 80) = 30 and
        // min(200, 80) = 80. Without overlap it is 0. Unlike createBandInfo, missing context is
        // not counted as if it were padded.
        const XIP_TANSBANDINFO r = ipl::FilterImageCreator::createHdrBandInfo(hrp, cut);
        EXPECT_EQ(r.left, c.left);
        EXPECT_EQ(r.top, c.top);
        EXPECT_EQ(r.right, c.left + 99);
        EXPECT_EQ(r.bottom, c.top + 49);
        EXPECT_EQ(r.overlapLeft, c.overlap);
    }
}

} // namespace
