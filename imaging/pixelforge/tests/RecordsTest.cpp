// The records that cross into the application, and the pixel helpers.
#include "ImageResizer.h"
#include "IplColor.h"
#include "IplImageUtility.h"
#include "TestSupport.h"
#include "ipl/IplOperation.h"

#include "mqt_test/ThreadCount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

using namespace ipl;

TEST(IplImageRecord, BytesPerPixelAndStrideFollowTheColourSpace) {
    const uint32_t bytes[] = {3, 6, 1, 2, 4, 8, 0};
    for (uint32_t cs = 0; cs <= 6; ++cs) {
        IplImage image;
        image.setColorSpace(static_cast<IplColorSpace>(cs));
        EXPECT_EQ(image.getBytesPerPx(), bytes[cs]) << "colour space " << cs;
    }
    IplImage image;
    image.setImageSize({10, 1});
    image.setPaddingUnit(4);
    EXPECT_EQ(image.getStride(), 32u); // 30 rounded up to 4
    image.setPaddingUnit(0);
    EXPECT_EQ(image.getStride(), 30u);
    image.setColorSpace(kIplCMYK16);
    EXPECT_EQ(image.getStride(), 80u);
}

TEST(IplImageRecord, CopiesAreDeepAndSettingTheSizeLeavesThePixels) {
    const std::vector<uint8_t> px = {1, 2, 3, 4, 5, 6};
    const std::vector<uint8_t> profile = {9, 9};
    IplImage a = pf_test::makeImage(px, 2, 1, kIplRGB8, 0, profile);
    IplImage b = a;
    b.writableData()[0] = 77;
    b.colorProfile().writableData()[0] = 0;
    EXPECT_EQ(a.data()[0], 1);
    EXPECT_EQ(a.colorProfile().data()[0], 9);
    a.setImageSize({100, 100});
    EXPECT_EQ(a.dataSize(), 6u);
}

TEST(IplDataStoreRecord, SetDataEmptiesThenCopies) {
    IplDataStore s("abc", 3);
    EXPECT_TRUE(s.setData(nullptr, 0));
    EXPECT_EQ(s.dataSize(), 0u);
    EXPECT_EQ(s.data(), nullptr);
    EXPECT_TRUE(s.setData(nullptr, 4));
    EXPECT_EQ(s.dataSize(), 4u);
    EXPECT_EQ(s.data()[3], 0);
    EXPECT_TRUE(s.setData("xy", 2));
    EXPECT_EQ(s.data()[1], 'y');
}

TEST(IplColorProfileRecord, ReadsFilesAndRefusesMissingOnes) {
    IplColorProfile p(pf_test::kSRGB);
    EXPECT_EQ(p.dataSize(), pf_test::readFile(pf_test::kSRGB).size());
    EXPECT_THROW(IplColorProfile(""), std::runtime_error);
    try {
        IplColorProfile missing("/nonexistent/profile.icc");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "IplColorProfile: readICCProfile() error.");
    }
    EXPECT_FALSE(p.setData(std::string("/nonexistent/profile.icc")));
    EXPECT_EQ(p.dataSize(), 0u);

    // An empty file is an empty profile, not an error.
    const std::string dir = pf_test::scratchDir("empty");
    pf_test::writeFile(dir + "/empty.icc", {});
    std::vector<uint8_t> bytes = {1};
    EXPECT_TRUE(IplUtility::readICCProfile(dir + "/empty.icc", &bytes));
    EXPECT_TRUE(bytes.empty());
}

TEST(IplColorProfileRecord, RefusesPathsThatAreNotRegularFiles) {
    // A folder opens for reading but has no length to read.
    const std::string dir = pf_test::scratchDir("folder");
    for (const std::string& path : {dir, std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        std::vector<uint8_t> bytes;
        EXPECT_FALSE(IplUtility::readICCProfile(path, &bytes));
        EXPECT_THROW(IplColorProfile{path}, std::runtime_error);
        IplColorProfile p("\x01", 1);
        EXPECT_FALSE(p.setData(path));
        EXPECT_EQ(p.dataSize(), 0u);
    }
}

TEST(IplOperationRecord, HrpKindFollowsTheLrpFlag) {
    const IplBandHdrInfo hdr{2, 0.0f, 1000.0f};
    for (bool lrp : {false, true}) {
        IplHRPParam p(kIplHRPWholeImage, pf_test::kSRGB, "meta", 4, hdr, kIplLuminance200, 100.0,
                      150.0, IplPrintColorMode{}, kIplRelativeColorimetric, lrp, true, false);
        IplOperation op(std::move(p));
        EXPECT_EQ(op.type(), lrp ? kIplHRPLowRange : kIplHRP);
        EXPECT_EQ(op.hrpParam().metaData().dataSize(), 4u);
        EXPECT_EQ(op.hrpParam().analizedHrpHandle(), nullptr);
        EXPECT_EQ(op.hrpParam().bandParam().unitWidth, 0u);
        EXPECT_FLOAT_EQ(op.hrpParam().bandHdrInfo().maxLuminance, 1000.0f);
    }
    EXPECT_THROW(IplHRPParam(kIplHRPWholeImage, "", nullptr, 0, hdr, kIplLuminance100, 1, 1,
                             IplPrintColorMode{}, kIplPerceptual, false, false, false),
                 std::runtime_error);
}

TEST(IplOperationRecord, ProfileConversionTakesTheProfileOver) {
    IplColorProfile profile("\x01\x02\x03", 3);
    IplOperation op(
        IplProfileConvertParam(kIplRGB16, std::move(profile), kIplSaturation, true, false));
    EXPECT_EQ(op.type(), kIplProfileConvert);
    EXPECT_EQ(op.profileConvertParam().colorProfile().dataSize(), 3u);
    EXPECT_EQ(op.profileConvertParam().renderingIntent(), kIplSaturation);
    EXPECT_TRUE(op.profileConvertParam().isAdjustBlackPoint());
    // Another kind's record reads as its defaults.
    EXPECT_EQ(op.bitConvertParam().depth, kIplDepth8);
}

TEST(IplImageUtilityHelpers, FormatTablesAndChecks) {
    EXPECT_EQ(IplImageUtility::getBytesPerRow(60, {10, 2}), 30u);
    EXPECT_EQ(IplImageUtility::getBytesPerRow(61, {10, 2}), 0u);
    EXPECT_EQ(IplImageUtility::getBytesPerRow(60, {10, 0}), 0u);
    const uint32_t channels[] = {3, 3, 1, 1, 4, 4, 0};
    const uint32_t depth[] = {8, 16, 8, 16, 8, 16, 8};
    for (uint32_t cs = 0; cs <= 6; ++cs) {
        EXPECT_EQ(IplImageUtility::getChannelCount(cs), channels[cs]);
        EXPECT_EQ(IplImageUtility::getBitDepth(cs), depth[cs]);
        EXPECT_EQ(IplImageUtility::getRgbDataOrder(cs), cs == 2 || cs == 3 ? 0u : 1u);
    }
    EXPECT_EQ(IplImageUtility::validateColorProfile(IplColorProfile()), kIplInvalid);
    EXPECT_EQ(IplImageUtility::validateColorProfile(std::string()), kIplEmptyPath);
    EXPECT_EQ(IplImageUtility::validateColorProfile(std::string("x")), kIplSuccess);
}

TEST(IplColorHelpers, ReadsAndWritesPixelsInEachFormat) {
    const uint16_t rgb16[3] = {0x1234, 0xABCD, 7};
    auto c = IplColor::create(reinterpret_cast<const uint8_t*>(rgb16), kIplRGB16);
    ASSERT_TRUE(c);
    uint16_t back[3];
    c->getPixelRGB16(back);
    EXPECT_EQ(back[1], 0xABCD);
    uint8_t low[3];
    c->getPixelRGB8(low);
    EXPECT_EQ(low[0], 0x34);
    EXPECT_FALSE(IplColor::create(low, 6));
    EXPECT_TRUE(IplColor::is8Bit(kIplCMYK8));
    EXPECT_FALSE(IplColor::is8Bit(kIplGray16));

    IplImage image;
    image.setImageSize({2, 2});
    image.setColorSpace(kIplCMYK8);
    image.setData(nullptr, 16);
    const IplColor cmyk(IplColor::kCMYK, 8, 1, 2, 3, 4);
    image.setPixelColor(1, 1, 4, 8, kIplCMYK8, cmyk);
    EXPECT_EQ(image.data()[12], 1);
    EXPECT_EQ(image.data()[15], 4);
    const std::vector<uint8_t> before(image.data(), image.data() + 16);
    image.setPixelColor(0, 0, 4, 8, static_cast<IplColorSpace>(6), cmyk);
    EXPECT_EQ(std::vector<uint8_t>(image.data(), image.data() + 16), before);
}

TEST(ImageResizers, BilinearAlignsHalfPixelsAndNearestCopies) {
    EXPECT_NE(dynamic_cast<ImageResizerNearestNeighbor*>(ImageResizer::create(0).get()), nullptr);
    EXPECT_NE(dynamic_cast<ImageResizerNearestNeighbor*>(ImageResizer::create(7).get()), nullptr);
    EXPECT_NE(dynamic_cast<ImageResizerBilinear*>(ImageResizer::create(1).get()), nullptr);

    // 2 x 1 gray with a and b to 4 x 1: a, a, rounded mean, b.
    const IplImage src = pf_test::makeImage({10, 21}, 2, 1, kIplGray8);
    IplImage dst;
    dst.setImageSize({4, 1});
    ASSERT_TRUE(
        ImageResizer::create(1)->resize({2, 1}, {4, 1}, {0, 0, 2, 1}, {0, 0, 4, 1}, src, &dst));
    ASSERT_EQ(dst.dataSize(), 4u);
    EXPECT_EQ(dst.data()[0], 10);
    EXPECT_EQ(dst.data()[1], 10);
    EXPECT_EQ(dst.data()[2], 16); // 15.5 rounded away from zero
    EXPECT_EQ(dst.data()[3], 21);

    IplImage nn;
    nn.setImageSize({4, 1});
    ASSERT_TRUE(
        ImageResizer::create(0)->resize({2, 1}, {4, 1}, {0, 0, 2, 1}, {0, 0, 4, 1}, src, &nn));
    EXPECT_EQ(std::vector<uint8_t>(nn.data(), nn.data() + 4),
              (std::vector<uint8_t>{10, 10, 21, 21}));

    IplImage empty;
    EXPECT_FALSE(
        ImageResizer::create(0)->resize({2, 1}, {4, 1}, {0, 0, 2, 1}, {0, 0, 4, 1}, src, &empty));
}

TEST(ImageResizers, GiveTheSameBytesOnOneAndOnEightThreads) {
    // A 16-bit RGB part of 97 x 61 of a larger image brought to a part of
    // its 1.7-times copy: both resizers, rows spread over the pool.
    std::vector<uint16_t> samples(size_t(97) * 61 * 3);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<uint16_t>((i * 2654435761u) >> 13);
    const IplImage src(samples.data(), samples.size() * 2, {97, 61}, kIplRGB16, 0, nullptr, 0);
    for (uint32_t method : {0u, 1u}) {
        std::vector<uint8_t> results[2];
        const char* counts[2] = {"1", "8"};
        for (int i = 0; i < 2; ++i) {
            const mqt_test::ThreadCount scope(counts[i]);
            IplImage dst;
            dst.setImageSize({150, 90});
            ASSERT_TRUE(ImageResizer::create(method)->resize(
                {200, 100}, {340, 170}, {20, 30, 97, 61}, {40, 55, 150, 90}, src, &dst));
            results[i].assign(dst.data(), dst.data() + dst.dataSize());
            if (method == 0) {
                // Every target pixel is the source pixel under its start.
                const auto pick = [](uint32_t at, double ratio, uint32_t start, uint32_t size) {
                    const int64_t p = int64_t(std::floor(at / ratio)) - start;
                    return size_t(std::clamp<int64_t>(p, 0, size - 1));
                };
                const size_t stride = dst.getStride();
                for (uint32_t y = 0; y < 90; ++y)
                    for (uint32_t x = 0; x < 150; ++x) {
                        const size_t sy = pick(55 + y, 1.7, 30, 61);
                        const size_t sx = pick(40 + x, 1.7, 20, 97);
                        ASSERT_EQ(std::memcmp(dst.data() + y * stride + x * 6,
                                              &samples[(sy * 97 + sx) * 3], 6),
                                  0)
                            << "row " << y << " column " << x << " at " << counts[i];
                    }
            }
        }
        EXPECT_EQ(results[0], results[1]) << "method " << method;
    }
}
