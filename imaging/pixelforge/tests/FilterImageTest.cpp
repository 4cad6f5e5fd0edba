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
        uint32_t left;
    } cases[] = {{3, 4}, {7, 0}, {0, 7}};
    for (const Case& c : cases) {
        ipl::FilterImageCreateParam cut;
        cut.startX = c.startX;
        cut.startY = 0;
        cut.widthBandCount = 1;
        cut.heightBandCount = 1;
        cut.overlapLeft = cut.overlapTop = 1;
        const uint32_t sw = c.startX + 4, sh = 2;
        const ipl::IplImage src = Gray(sw, sh);
        XIP_IMAGEINFO info{};
        size_t total = 0;
        ipl::FilterPadding pad;
        std::vector<uint8_t> buffer;
        ASSERT_TRUE(ipl::FilterImageCreator::createFilterSrcMaskInfo(Band(), cut, src, info, total,
                                                                     pad, buffer));
        EXPECT_EQ(info.width, 4u + 7u);
        EXPECT_EQ(info.height, 2u + 2u);
        EXPECT_EQ(total, size_t(info.width) * info.height);
        EXPECT_EQ(pad.left, c.left) << c.startX;
        EXPECT_EQ(pad.top, 2u);
        EXPECT_EQ(pad.left + sw + pad.right, info.width);
        const uint8_t* p = static_cast<const uint8_t*>(info.pixels);
        for (uint32_t y = 0; y < info.height; ++y) {
            for (uint32_t x = 0; x < info.width; ++x) {
                const uint32_t sx = x < pad.left ? 0 : std::min(x - pad.left, sw - 1);
                const uint32_t sy = y < pad.top ? 0 : std::min(y - pad.top, sh - 1);
                ASSERT_EQ(p[y * info.width + x], 10 * sy + sx) << x << "," << y;
            }
        }
        const XIP_TANSBANDINFO r = ipl::FilterImageCreator::createBandInfo(Band(), cut);
        EXPECT_EQ(r.left, 7);
        EXPECT_EQ(r.top, 2);
        EXPECT_EQ(r.right, 10);
        EXPECT_EQ(r.bottom, 3);
    }
}

TEST(FilterImage, AddsNoMarginsWithoutOverlapAndRemovesThePaddingAgain) {
    ipl::FilterImageCreateParam cut;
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
    ipl::FilterImageCreator::removePadding(buffer.data(), info.width, info.height, 1, pad,
                                           ipl::kIplGray8, out);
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

} // namespace
