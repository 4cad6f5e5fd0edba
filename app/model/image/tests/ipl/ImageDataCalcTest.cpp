// The band geometry of print images, with the band layouts the real engines
// report through Pixelforge (contrast bands 256 x 256 with overlaps 7).
#include "qmk/image/ImageDataCalc.h"
#include "IplFixture.h"
#include "qmk/image/ImageProcessSetting.h"
#include "qmk/image/ImageProcessor.h"
#include "qmk/image/IplOperationFactory.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

std::string rectText(const ImageRect& r) {
    // Appended piece by piece: gcc 12 at -O3 takes the insert inlined from `"(" + number` for
    // a copy of unbounded length (-Wstringop-overflow).
    std::string text("(");
    text += std::to_string(r.left);
    text += ", ";
    text += std::to_string(r.top);
    text += ", ";
    text += std::to_string(r.width);
    text += ", ";
    text += std::to_string(r.height);
    text += ")";
    return text;
}

// One byte for each side that has an overlap. The cases below show the split: the two low bytes
// belong to the left and top, the two high bytes to the right and bottom.
constexpr uint32_t kAllOverlapBits = 0x01010101u;

struct BandGeometry : IplFixture {
    std::shared_ptr<ImageProcessSetting> print(bool crp, bool drp) {
        ImageSetting image;
        image.setFilterState(kImageFilterContrastReproduction, crp);
        image.setFilterState(kImageFilterDepthReproduction, drp);
        return ImageProcessSettingFactory::createSetting(RenderingMode::Print, adjust(), image,
                                                         nullptr, false, BitDepth::Bits16);
    }
    // All geometries are made for placement (7, 0) at 300 x 300 resolution. That is the placement
    // under which the registry must be searched for an engine created by a query.
    std::shared_ptr<ImageDataCalc> calc(const std::shared_ptr<ImageProcessSetting>& setting,
                                        ImageRect trim, ImageSize dst, ImageSize src,
                                        int filterId = 1, ImageRotate rotate = 0) {
        return ImageDataCalc::create(processor, pre, setting, 7, 0, filterId, dst, trim, src,
                                     {300, 300}, nullptr, rotate);
    }
};

TEST_F(BandGeometry, ContrastBandsWidenTheTrimToWholeBandsWithTheirOverlaps) {
    struct Case {
        ImageRect trim;
        ImageSize dst;
        ImageSize src;
        ImageRect dstTrim;
        ImageRect srcTrim;
        uint32_t across;
        uint32_t down;
        common::PointValue<int32_t> start;
        uint32_t overlaps;
    };
    // In the first case 300 pixels need 2 bands of 256 across and 200 need 1 down. With 7 pixels
    // of overlap on both sides the width is 2 * 256 + 14 = 526 and the height 256 + 14 = 270,
    // starting at 100 - 7 = 93. At the origin the left and top overlaps fall away: 512 + 7 = 519
    // by 263. At the far corner the image cuts the bands off: 1000 - 693 = 307 by 800 - 593 = 207.
    const Case cases[] = {
        {{100, 100, 300, 200},
         {1000, 800},
         {1000, 800},
         {93, 93, 526, 270},
         {93, 93, 526, 270},
         2,
         1,
         {7, 7},
         kAllOverlapBits},
        // At the origin nothing lies left of or above the trim.
        {{0, 0, 300, 200},
         {1000, 800},
         {1000, 800},
         {0, 0, 519, 263},
         {0, 0, 519, 263},
         2,
         1,
         {0, 0},
         0x01010000u},
        // The last bands reach past the image: no overlap right or below.
        {{700, 600, 300, 200},
         {1000, 800},
         {1000, 800},
         {693, 593, 307, 207},
         {693, 593, 307, 207},
         2,
         1,
         {7, 7},
         0x00000101u},
        // Enlarged by 2 for print: the source pixels under the widened trim.
        {{100, 100, 300, 200},
         {1000, 800},
         {500, 400},
         {93, 93, 526, 270},
         {45, 45, 265, 137},
         2,
         1,
         {7, 7},
         kAllOverlapBits},
    };
    const auto setting = print(true, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(rectText(c.trim));
        const auto geometry = calc(setting, c.trim, c.dst, c.src);
        ASSERT_TRUE(geometry->hasBandParam());
        EXPECT_EQ(geometry->getBandParam().unitWidth, 256u);
        EXPECT_EQ(*geometry->getDstTrim_px(), c.dstTrim);
        // In the enlarged case the widened trim covers 93 to 619 across, which is 46.5 to 309.5 in
        // the source. The source trim is 45 to 310, so it takes in whole pixels beyond both edges.
        EXPECT_EQ(*geometry->getSrcTrim_px(), c.srcTrim);
        EXPECT_EQ(*geometry->getTrim(), c.trim);
        EXPECT_EQ(geometry->getFilterWidthBandCount(), c.across);
        EXPECT_EQ(geometry->getFilterHeightBandCount(), c.down);
        EXPECT_EQ(geometry->getFilterStartPoint(), c.start);
        EXPECT_EQ(geometry->getFilterOerlapInfo(), c.overlaps);
        // The processed image has the size of the widened trim. The part to keep starts behind the
        // left and top overlaps, at (7, 7) in the first case, and has the size of the trim first
        // asked for.
        const ImageSize processed{static_cast<uint32_t>(c.dstTrim.width),
                                  static_cast<uint32_t>(c.dstTrim.height)};
        EXPECT_EQ(geometry->getImageValidRect(processed),
                  (ImageRect{c.start.x, c.start.y, c.trim.width, c.trim.height}));
    }
    // A processed image too small for the trim has no valid part.
    EXPECT_EQ(calc(setting, {100, 100, 300, 200}, {1000, 800}, {1000, 800})
                  ->getImageValidRect({300, 200}),
              ImageRect{});
    // A contrast band layout does not bring an HDR one with it; the two have to be asked for
    // separately.
    EXPECT_FALSE(calc(setting, {100, 100, 300, 200}, {1000, 800}, {1000, 800})->hasHrpBandParam());
}

TEST_F(BandGeometry, WithoutContrastOrDepthTheTrimIsProcessedAsItIs) {
    const auto geometry = calc(print(false, false), {100, 100, 300, 200}, {1000, 800}, {500, 400});
    EXPECT_FALSE(geometry->hasBandParam());
    EXPECT_EQ(geometry->getFilterWidthBandCount(), 0u);
    EXPECT_EQ(geometry->getFilterHeightBandCount(), 0u);
    EXPECT_EQ(geometry->getFilterStartPoint(), (common::PointValue<int32_t>{0, 0}));
    EXPECT_EQ(geometry->getFilterOerlapInfo(), 0u);
    // Without a band layout the valid part is empty even for a processed image as large as the
    // whole target, so an empty rectangle does not by itself mean that the image was too small.
    EXPECT_EQ(geometry->getImageValidRect({1000, 800}), ImageRect{});
    EXPECT_EQ(*geometry->getDstTrim_px(), (ImageRect{100, 100, 300, 200}));
    // Not filtered: even an enlarged image is read at the trim.
    EXPECT_EQ(geometry->getSrcTrim_px(), geometry->getDstTrim_px());
    // Neither filter is on, so building the geometry has left no engine handle behind.
    EXPECT_TRUE(processor.handleIdItems().empty());
}

TEST_F(BandGeometry, OverlapsFollowTheRotation) {
    struct Case {
        ImageRotate rotate;
        uint32_t expected[4];
    };
    // Rotation 2 swaps the values within each pair, and rotations 1 and 3 undo each other: 1 turns
    // 1, 2, 3, 4 into 3, 4, 2, 1, and 3 turns that back. A rotation outside 0 to 3 clears all four
    // overlaps instead of leaving them as they were.
    const Case cases[] = {{0, {1, 2, 3, 4}}, {1, {3, 4, 2, 1}}, {2, {2, 1, 4, 3}},
                          {3, {4, 3, 1, 2}}, {4, {0, 0, 0, 0}}, {-1, {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        // Set up anew for each case because rotateOverlap changes the values in place.
        uint32_t v[4] = {1, 2, 3, 4};
        ImageDataCalc::rotateOverlap(c.rotate, &v[0], &v[1], &v[2], &v[3]);
        EXPECT_EQ(std::vector<uint32_t>(v, v + 4),
                  std::vector<uint32_t>(c.expected, c.expected + 4))
            << c.rotate;
    }
    uint32_t v[4] = {1, 2, 3, 4};
    // With one of the four pointers null nothing is rotated, and the values that were passed keep
    // their contents.
    ImageDataCalc::rotateOverlap(1, &v[0], nullptr, &v[2], &v[3]);
    EXPECT_EQ(v[0], 1u);
    EXPECT_EQ(v[2], 3u);
}

TEST_F(BandGeometry, WithoutAnHdrBandLayoutTheHdrSourceTrimIsTheRectangle) {
    pre.hdr = true;
    pre.hdrBand = true; // but the placement has no analysed HDR engine
    const auto geometry = calc(print(true, false), {100, 100, 300, 200}, {1000, 800}, {1000, 800});
    EXPECT_FALSE(geometry->hasHrpBandParam());
    // Both rectangles start with values that are neither the expected result nor empty, so the
    // checks show that src was really filled and valid really cleared.
    ImageRect src{1, 1, 1, 1};
    ImageRect valid{1, 1, 1, 1};
    geometry->getHrpSrcTrim_px({93, 93, 526, 270}, 0, &src, &valid);
    EXPECT_EQ(src, (ImageRect{93, 93, 526, 270}));
    EXPECT_EQ(valid, ImageRect{});
    // Both outputs may be left out by passing null.
    geometry->getHrpSrcTrim_px({93, 93, 526, 270}, 0, nullptr, nullptr);
}

// Depth reproduction asks the depth engine, which registers its handle for
// the placement; a refused query leaves no band layout and no band
// operations instead of dividing by a band size of 0.
TEST_F(BandGeometry, DepthBandsComeFromTheDepthEngineAndAFailedQueryBuildsNoBands) {
    pre.da = true;
    const auto setting = print(true, true);
    const auto depth = calc(setting, {100, 100, 300, 200}, {1000, 800}, {1000, 800}, 0);
    ASSERT_TRUE(depth->hasBandParam());
    const ipl::IplFilterBandParam& band = depth->getBandParam();
    EXPECT_GT(band.unitWidth, 0u);
    EXPECT_NE(processor.getHandleId(7, 0, ImageProcessingType::DRP), -1);
    // The margins are whatever the depth engine reports, so the test compares with them instead of
    // fixed numbers. The trim at 100 has to move left and up by exactly that much.
    const ImageRect& widened = *depth->getDstTrim_px();
    EXPECT_EQ(widened.left, 100 - static_cast<int32_t>(band.marginLeft));
    EXPECT_EQ(widened.top, 100 - static_cast<int32_t>(band.marginTop));

    ImageDataSpec spec;
    spec.bitDepth = BitDepth::Bits16;
    // Three channels of 16 bits make 6 bytes per pixel, so a row of 300 pixels takes 1,800 bytes.
    // The image has the size of the trim, 300 x 200.
    const std::vector<uint8_t> pixels(300 * 200 * 6, 9);
    const ImageData bandImage(spec, 300 * 6, pixels.data(), pixels.size(), {300, 200}, {});
    IplOperationFactory factory(processor);
    // With a valid layout this factory and this image do give an operation, so the refusals
    // further down come from the missing layout alone.
    EXPECT_TRUE(factory.createDrpPrintOperation(ipl::kIplDRPMainAnalysis, depth, nullptr, nullptr,
                                                bandImage));

    // The registry is emptied first. Otherwise the DRP item of the same placement (7, 0) would
    // still be there, and the last check could not show that the refused query registered nothing.
    processor.releaseAllHandle();
    const auto refused = calc(setting, {100, 100, 300, 200}, {1000, 800}, {1000, 800}, 999);
    EXPECT_FALSE(refused->hasBandParam());
    EXPECT_EQ(refused->getFilterWidthBandCount(), 0u);
    EXPECT_EQ(refused->getFilterHeightBandCount(), 0u);
    EXPECT_EQ(refused->getFilterOerlapInfo(), 0u);
    EXPECT_EQ(*refused->getDstTrim_px(), (ImageRect{100, 100, 300, 200}));
    EXPECT_FALSE(factory.createDrpPrintOperation(ipl::kIplDRPMainAnalysis, refused, nullptr,
                                                 nullptr, bandImage));
    // The contrast operation is refused for the same geometry too, although its recipe has the
    // contrast filter on: without a band layout neither kind can be split into bands.
    EXPECT_FALSE(factory.createCrpPrintOperation(refused, bandImage));
    EXPECT_TRUE(processor.handleIdItems().empty());
}

} // namespace
} // namespace qmk::model
