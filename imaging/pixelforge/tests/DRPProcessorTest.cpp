/*
 * Runs the depth processor end to end on a synthetic photo: an analysis pass makes a gray mask,
 * low where the picture is sharp, and a main pass sharpens the same photo through that mask with
 * an engine handle found by id. In that test dstImageFormat prepares each output before execute
 * fills it. The mask and the registered handle must still exist when the main pass executes, and
 * its last steps show what the output holds once the handle is gone. Two short tests cover the
 * factory and refused parameters.
 */
#include "DRPProcessor.h"
#include "ExternalLibraryHandleManager.h"

#include "drp/DRP.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

const uint32_t kConditions[4] = {0, 0, 0, 0};

// 16-bit RGB: the left half fine noise, the right half flat grey.
ipl::IplImage Halves(uint32_t w, uint32_t h) {
    std::vector<uint16_t> px(size_t(w) * h * 3);
    uint32_t seed = 7;
    for (uint32_t y = 0; y < h; ++y) {
        for (uint32_t x = 0; x < w; ++x) {
            // The generator also advances on flat pixels, and its fixed seed gives the same noise
            // on every run.
            seed = seed * 1664525u + 1013904223u;
            const uint16_t v = x < w / 2 ? ((seed >> 24) & 1 ? 50000 : 12000) : 30000;
            for (int k = 0; k < 3; ++k)
                px[(size_t(y) * w + x) * 3 + k] = v;
        }
    }
    return ipl::IplImage(px.data(), px.size() * 2, ipl::IplSize{w, h}, ipl::kIplRGB16, 0, nullptr,
                         0);
}

TEST(DRPProcessor, CreatesAMaskByAnalysisAndSharpensOnlyTheSharpHalfOfABand) {
    const ipl::IplImage photo = Halves(1200, 256);
    ipl::IplDRPParam create;
    create.processType = ipl::kIplDRPMaskCreate;
    ipl::DRPProcessor maker(create);
    ipl::IplImage mask;
    ASSERT_EQ(maker.dstImageFormat(photo, &mask), ipl::kIplSuccess);
    ASSERT_EQ(maker.execute(photo, &mask), ipl::kIplSuccess);
    ASSERT_EQ(mask.imageSize().width, 1200u);
    ASSERT_EQ(mask.colorSpace(), ipl::kIplGray8);
    // Column 100 lies in the noise and column 1100 in the flat grey, with the split at column 600.
    EXPECT_LT(mask.data()[100 * 1200 + 100], 40);
    EXPECT_GT(mask.data()[100 * 1200 + 1100], 215);

    auto& registry = ipl::ExternalLibraryHandleManager::instance();
    const int32_t id = registry.createHandleDrp(kConditions, 0, nullptr);
    ASSERT_GE(id, 0);
    XIP_BANDINFO engineBand{};
    ASSERT_EQ(DRP_GetParametersForBandProcessing(registry.getDRPHandle(id), &engineBand), 0);
    ipl::IplDRPParam band;
    band.processType = ipl::kIplDRPMainLumeq;
    band.handleId = id;
    band.bandParam = ipl::IplFilterBandParam{0,
                                             256,
                                             256,
                                             engineBand.marginTop,
                                             engineBand.marginBottom,
                                             engineBand.marginLeft,
                                             engineBand.marginRight};
    band.sourceSize = band.scaledSize = band.bandScaledSize = ipl::IplSize{1200, 256};
    band.sourceRect = band.scaledRect = ipl::IplRect{0, 0, 1200, 256};
    band.bandValues[5] = band.bandValues[6] = engineBand.marginLeft;
    // Five units of 256 columns make 1280, enough for the 1200 of the photo; four would give 1024,
    // too few to hold it. One unit covers the 256 rows exactly.
    band.filterImageCreateParam.widthBandCount = 5;
    band.filterImageCreateParam.heightBandCount = 1;
    band.maskImage = &mask;
    ipl::DRPProcessor sharpen(band);
    ipl::IplImage out;
    ASSERT_EQ(sharpen.dstImageFormat(photo, &out), ipl::kIplSuccess);
    ASSERT_EQ(sharpen.execute(photo, &out), ipl::kIplSuccess);
    ASSERT_EQ(out.imageSize().width, 1200u) << "the band's unpadded size";
    ASSERT_EQ(out.imageSize().height, 256u);
    const uint16_t* in = reinterpret_cast<const uint16_t*>(photo.data());
    const uint16_t* res = reinterpret_cast<const uint16_t*>(out.data());
    int changedSharp = 0, changedBlurred = 0;
    for (uint32_t y = 10; y < 246; ++y) {
        for (uint32_t x = 10; x < 500; ++x) {
            changedSharp += std::abs(res[(y * 1200 + x) * 3] - in[(y * 1200 + x) * 3]) > 2;
            // Mirrors x into the flat half: 10 to 499 becomes 1189 down to 700, so both ranges
            // stay about 100 columns clear of the split. One channel is enough, since Halves
            // writes the same value to all three.
            const uint32_t bx = 1199 - x;
            changedBlurred += std::abs(res[(y * 1200 + bx) * 3] - in[(y * 1200 + bx) * 3]) > 2;
        }
    }
    // Each half contributes 490 x 236 = 115640 samples, so fewer than a tenth have to move by more
    // than 2.
    EXPECT_GT(changedSharp, 10000);
    EXPECT_EQ(changedBlurred, 0);

    registry.deleteHandle(id);
    ipl::IplImage again;
    sharpen.dstImageFormat(photo, &again);
    // The processor's output buffer is not cleared when it is handed out;
    // a failed band leaves it cleared.
    ASSERT_GT(again.dataSize(), 0u);
    // The fill is nonzero, so the zeros counted below can only have been written by execute.
    std::memset(again.writableData(), 0xAB, again.dataSize());
    EXPECT_EQ(sharpen.execute(photo, &again), ipl::kIplInvalid) << "no handle under the id";
    EXPECT_EQ(std::count(again.data(), again.data() + again.dataSize(), 0),
              ptrdiff_t(again.dataSize()));
}

TEST(DRPProcessor, IsTheProcessorOfDepthOperations) {
    EXPECT_NE(
        ipl::ImageProcessingFactor::createImageProcessing(ipl::IplOperation(ipl::IplDRPParam{})),
        nullptr);
}

TEST(DRPProcessor, RefusesIncompleteParameters) {
    const ipl::IplImage photo = Halves(16, 16);
    ipl::IplDRPParam pre;
    // Only the process type is set, and the refusal is expected from execute, not from
    // construction.
    pre.processType = ipl::kIplDRPMaskPreprocess;
    ipl::IplImage out;
    ipl::DRPProcessor a(pre);
    a.dstImageFormat(photo, &out);
    EXPECT_EQ(a.execute(photo, &out), ipl::kIplInvalid);
    ipl::IplDRPParam main;
    main.processType = ipl::kIplDRPMainLumeq;
    ipl::DRPProcessor b(main);
    EXPECT_EQ(b.execute(photo, &out), ipl::kIplInvalid);
}

} // namespace
