// The band set-up's copies and resizes on the pool against the rules they
// keep: images copied in pieces of the pool are their source byte for byte,
// and a nearest-neighbour resize that covers its target (written without
// clearing it first) or only a part of it (the rest cleared) gives the
// pixels of the rule, at one, three and all threads.
#include "ImageResizer.h"
#include "IplImageUtility.h"
#include "TestSupport.h"

#include "mqt_test/ThreadCount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

using namespace ipl;

namespace {

std::vector<std::string> setUpThreadCounts() {
    return {"1", "3", std::to_string(std::max(1u, std::thread::hardware_concurrency()))};
}

// The source pixel under a target position, as the resizer picks it.
size_t setUpPick(uint32_t at, double ratio, uint32_t start, uint32_t size) {
    const int64_t p = int64_t(std::floor(at / ratio)) - start;
    return size_t(std::clamp<int64_t>(p, 0, int64_t(size) - 1));
}

// The resize of the road before: a zeroed target whose rectangle's pixels
// are the source pixels under them.
std::vector<uint8_t> setUpReferenceResize(const IplImage& source, IplSize sourceFull,
                                          IplSize targetFull, IplRect from, IplRect to,
                                          IplSize targetSize) {
    const uint32_t bpp = source.getBytesPerPx();
    const size_t stride =
        IplImageUtility::calcStride(targetSize, source.colorSpace(), source.paddingUnit());
    std::vector<uint8_t> out(stride * targetSize.height, 0);
    const double ratioX = double(targetFull.width) / sourceFull.width;
    const double ratioY = double(targetFull.height) / sourceFull.height;
    const IplSize src = source.imageSize();
    for (uint32_t y = 0; y < std::min(to.height, targetSize.height); ++y) {
        const size_t sy = setUpPick(to.y + y, ratioY, from.y, src.height);
        for (uint32_t x = 0; x < std::min(to.width, targetSize.width); ++x) {
            const size_t sx = setUpPick(to.x + x, ratioX, from.x, src.width);
            std::memcpy(&out[y * stride + size_t(x) * bpp],
                        source.data() + sy * source.getStride() + sx * bpp, bpp);
        }
    }
    return out;
}

} // namespace

TEST(BandSetUp, ImageCopiesOnThePoolAreTheirSourceByteForByte) {
    // Below, at and above the size from which copies run on the pool, and a
    // band of a 24-megapixel photo with its context rows (an odd length).
    const std::vector<uint16_t> photo =
        pf_test::photo(6000, 420, {17, 41, 23, 12000, 45000, 9, 1800, 4095});
    const std::vector<uint8_t> bytes = pf_test::bytesOf(photo);
    const size_t lengths[] = {(size_t{1} << 20) - 1, size_t{1} << 20,
                              (size_t{1} << 20) + 65536 * 3 + 11, bytes.size() - 5};
    for (const std::string& threads : setUpThreadCounts()) {
        const mqt_test::ThreadCount scope(threads.c_str());
        for (size_t length : lengths) {
            SCOPED_TRACE(testing::Message() << length << " bytes, " << threads << " threads");
            const IplImage made(bytes.data(), length, {1, 1}, kIplGray8, 0, nullptr, 0);
            ASSERT_EQ(made.dataSize(), length);
            EXPECT_EQ(0, std::memcmp(made.data(), bytes.data(), length));
            const IplImage copied(made);
            EXPECT_EQ(0, std::memcmp(copied.data(), bytes.data(), length));
            IplImage assigned;
            assigned = made;
            EXPECT_EQ(0, std::memcmp(assigned.data(), bytes.data(), length));
        }
    }
}

TEST(BandSetUp, NearestNeighbourResizesGiveThePixelsOfTheRuleWithOrWithoutClearing) {
    // An analysis mask of 1200 x 800 brought to a full-width band of a
    // 6000 x 4000 print (its whole target: written without clearing), a
    // 16-bit band of more than 4 MB likewise, and a part of a target (the
    // rest stays cleared), each after a released buffer of the target's
    // size left its bytes dirty.
    const std::vector<uint16_t> photo =
        pf_test::photo(1200, 800, {29, 31, 17, 8000, 50000, 30, 2500, 8191});
    std::vector<uint8_t> mask(photo.size() / 3);
    for (size_t i = 0; i < mask.size(); ++i)
        mask[i] = static_cast<uint8_t>(photo[i * 3 + 1] >> 8);
    const IplImage gray = pf_test::makeImage(mask, 1200, 800, kIplGray8);
    const IplImage rgb16 = pf_test::makeImage(pf_test::bytesOf(photo), 1200, 800, kIplRGB16);
    struct Case {
        const char* what;
        const IplImage* source;
        IplSize targetFull;
        IplRect to;
        IplSize targetSize;
    } cases[] = {
        {"mask to a band", &gray, {6000, 4000}, {0, 1012, 6000, 268}, {6000, 268}},
        {"16-bit to a band", &rgb16, {3000, 2000}, {0, 500, 3000, 260}, {3000, 260}},
        {"mask to a part", &gray, {6000, 4000}, {100, 1012, 5000, 200}, {6000, 268}},
    };
    for (const Case& c : cases) {
        const IplRect from{0, 0, 1200, 800};
        const std::vector<uint8_t> expected =
            setUpReferenceResize(*c.source, {1200, 800}, c.targetFull, from, c.to, c.targetSize);
        for (const std::string& threads : setUpThreadCounts()) {
            SCOPED_TRACE(testing::Message() << c.what << ", " << threads << " threads");
            const mqt_test::ThreadCount scope(threads.c_str());
            {
                const std::vector<uint8_t> dirt(expected.size(), 0xC7);
                const IplImage released = pf_test::makeImage(dirt, 1, 1, kIplGray8);
            }
            IplImage target = ImageResizer::targetFor(c.targetSize, *c.source);
            ASSERT_TRUE(ImageResizer::create(0)->resize({1200, 800}, c.targetFull, from, c.to,
                                                        *c.source, &target));
            ASSERT_EQ(target.dataSize(), expected.size());
            EXPECT_EQ(0, std::memcmp(target.data(), expected.data(), expected.size()));
        }
    }
}
