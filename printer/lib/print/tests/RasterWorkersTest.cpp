// Plane distribution, bit-depth conversion and line compression.
#include "dp/rasterprint/RasterWorkers.h"
#include "dp/rasterprint/ClassFactor.h"

#include "qzwssgrc/Sgrc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace dp::print;
using Bytes = std::vector<std::uint8_t>;

Bytes samples16(std::initializer_list<std::uint16_t> values) {
    Bytes out(values.size() * 2);
    std::size_t i = 0;
    for (std::uint16_t v : values) {
        std::memcpy(out.data() + i, &v, 2);
        i += 2;
    }
    return out;
}

struct ConvertCase {
    const char* name;
    std::uint32_t sourceBits;
    std::int16_t dstColorFormat;
    bool slicv;
    Bytes source;
    std::uint32_t n;
    Bytes expected;
};

TEST(ConvertBit, ConvertsEachDepthAsPacked) {
    const ConvertCase cases[] = {
        {"16to12",
         16,
         3,
         false,
         samples16({0x1234, 0xABCD, 0xFFFF}),
         3,
         {0x12, 0x3A, 0xBC, 0xFF, 0xFF, 0xFF}},
        {"16to10", 16, 2, false, samples16({0x8000}), 1, {0x80, 0x3F, 0xFF, 0xFF, 0xFF}},
        {"8to12", 8, 3, false, {0xA5}, 1, {0xA5, 0xAF, 0xFF}},
        {"8to10", 8, 2, false, {0x81, 0x42}, 2, {0x81, 0x90, 0x9F, 0xFF, 0xFF}},
        {"8to16", 8, 4, false, {0x12, 0xFE}, 2, {0x12, 0x12, 0xFE, 0xFE}},
        {"16to16", 16, 4, false, samples16({0x1234}), 1, {0x12, 0x34}},
        {"16to8", 16, 0, false, samples16({0x1234, 0xFF01}), 2, {0x12, 0xFF}},
        {"8to8", 8, 0, false, {1, 2, 3}, 3, {1, 2, 3}},
        {"16to16 SLICV planes unchanged", 16, 4, true, {0xAB, 0xCD}, 2, {0xAB, 0xCD}},
    };
    for (const ConvertCase& c : cases) {
        auto converter =
            ClassFactor::createConvertBitInstance(c.sourceBits, c.dstColorFormat, c.slicv);
        ASSERT_TRUE(converter) << c.name;
        Bytes out(c.expected.size() + 4, 0);
        const std::uint32_t size = converter->GetOutputBufferNeedByteSize(c.n);
        EXPECT_EQ(size, c.expected.size()) << c.name;
        EXPECT_EQ(converter->Convert(out.data(), size, c.source.data(), c.n, 0), size) << c.name;
        out.resize(size);
        EXPECT_EQ(out, c.expected) << c.name;
        // One byte short of the output.
        EXPECT_EQ(converter->Convert(out.data(), size - 1, c.source.data(), c.n, 0), 0u) << c.name;
    }
}

TEST(ConvertBit, NarrowingRunsInPlaceWideningRefuses) {
    Bytes line = samples16({0x1234, 0xABCD, 0x0F0F, 0x8001});
    ConvertBit16to12 to12;
    EXPECT_EQ(to12.Convert(line.data(), 8, line.data(), 4, 0), 6u);
    EXPECT_EQ(Bytes(line.begin(), line.begin() + 6), (Bytes{0x12, 0x3A, 0xBC, 0x0F, 0x08, 0x00}));

    for (std::int16_t dst : {2, 3, 4}) {
        auto widening = ClassFactor::createConvertBitInstance(8, dst, false);
        Bytes same(16, 0x40);
        EXPECT_EQ(widening->Convert(same.data(), 16, same.data(), 4, 0), 0u) << dst;
    }
    ConvertBit8to8 plain;
    Bytes same{7, 8};
    EXPECT_EQ(plain.Convert(same.data(), 2, same.data(), 2, 0), 2u);
    EXPECT_EQ(plain.Convert(nullptr, 2, same.data(), 2, 0), 0u);
    EXPECT_EQ(plain.Convert(same.data(), 2, same.data(), 0, 0), 0u);
}

TEST(ConvertBit, SlicvSplitsTheShiftedSampleOverItsTwoPlanes) {
    // 0xABCD as high and low byte planes.
    Bytes high{0xAB, 0x00, 0xFF};
    Bytes low{0xCD, 0x10, 0xFF};
    ConvertBit16to12Slicv twelve;
    Bytes out(3);
    EXPECT_EQ(twelve.Convert(out.data(), 3, high.data(), 3, 0), 0u) << "no previous-plane buffer";
    ASSERT_EQ(twelve.AllocPrevPlaneBuffer(3), 0u);
    EXPECT_EQ(twelve.AllocPrevPlaneBuffer(0), 100005u);
    ASSERT_EQ(twelve.AllocPrevPlaneBuffer(3), 0u);
    EXPECT_EQ(twelve.Convert(out.data(), 3, high.data(), 3, 0), 3u);
    EXPECT_EQ(out, (Bytes{0xFA, 0xF0, 0xFF}));
    EXPECT_EQ(twelve.Convert(out.data(), 3, low.data(), 3, 1), 3u);
    EXPECT_EQ(out, (Bytes{0xBC, 0x01, 0xFF}));

    // 10 bits: 0xABCD >> 6 = 0x2AF with the six vacated bits set.
    ConvertBit16to10Slicv ten;
    ASSERT_EQ(ten.AllocPrevPlaneBuffer(1), 0u);
    Bytes h{0xAB}, l{0xCD}, o(1);
    ten.Convert(o.data(), 1, h.data(), 1, 0);
    EXPECT_EQ(o[0], 0xFE);
    ten.Convert(o.data(), 1, l.data(), 1, 1);
    EXPECT_EQ(o[0], 0xAF);
}

TEST(DistributePlane, SplitsPixelsIntoPlanes) {
    const Bytes pixel = samples16({0x1122, 0x3344, 0x5566});
    std::uint8_t planes[6][2] = {};
    DistributePlaneOutBufs out{};
    for (int i = 0; i < 6; ++i)
        out.planes[i] = planes[i];
    out.capacity = 2;
    DistributePlane6_8bitx2 split;
    ASSERT_EQ(split.ConvertPlane(out, pixel.data(), 1), 1u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(planes[i][0], 0x11 * (i + 1)) << i;

    DistributePlane3_16bit sixteen;
    ASSERT_EQ(sixteen.ConvertPlane(out, pixel.data(), 1), 2u);
    std::uint16_t g;
    std::memcpy(&g, planes[1], 2);
    EXPECT_EQ(g, 0x3344);
    out.capacity = 1;
    EXPECT_EQ(sixteen.ConvertPlane(out, pixel.data(), 1), 0u) << "capacity below the output";

    DistributePlane3_8bit eight;
    const Bytes rgb{1, 2, 3, 4, 5, 6};
    out.capacity = 2;
    ASSERT_EQ(eight.ConvertPlane(out, rgb.data(), 2), 2u);
    EXPECT_EQ(planes[2][1], 6);
    out.planes[1] = nullptr;
    EXPECT_EQ(eight.ConvertPlane(out, rgb.data(), 2), 0u);
}

TEST(ClassFactor, ChoosesWorkersByDepthAndSlicv) {
    EXPECT_FALSE(ClassFactor::createConvertBitInstance(12, 0, false));
    EXPECT_FALSE(ClassFactor::createDistributePlaneInstance(4, 8, false));
    EXPECT_TRUE(dynamic_cast<ConvertBit16to12Slicv*>(
        ClassFactor::createConvertBitInstance(16, 3, true).get()));
    EXPECT_TRUE(
        dynamic_cast<ConvertBit16to10*>(ClassFactor::createConvertBitInstance(16, 2, false).get()));
    // An unknown destination format takes 16 bits.
    EXPECT_TRUE(
        dynamic_cast<ConvertBit16to16*>(ClassFactor::createConvertBitInstance(16, 9, false).get()));
    EXPECT_TRUE(dynamic_cast<DistributePlane6_8bitx2*>(
        ClassFactor::createDistributePlaneInstance(3, 16, true).get()));
    EXPECT_FALSE(ClassFactor::createCompressInstance(2));
    EXPECT_FALSE(ClassFactor::createControllerInstance(1));
    EXPECT_FALSE(ClassFactor::createScanLineInstance(2));
    EXPECT_FALSE(ClassFactor::createWhiteLineInstance(3));
    std::int16_t bits = 0;
    ClassFactor::convertDestColorFormat(3, &bits);
    EXPECT_EQ(bits, 12);
}

TEST(Compress, SlicvCompressesAgainstThePreviousLineOfEachPlane) {
    CompressSlicv compress;
    EXPECT_EQ(compress.Initialize(8, 8), 100008u);
    ASSERT_EQ(compress.Initialize(6, 2), 0u);
    EXPECT_EQ(compress.GetCompressMaxSize(), 12u);
    const Bytes first{5, 5, 5, 5, 1, 2};
    const Bytes second{5, 5, 5, 5, 1, 3};
    Bytes out(12);
    // The block's first line goes without a previous line.
    ASSERT_EQ(compress.CompressLine(out.data(), first.data(), 0, 2, 6, 6), 5);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 5), (Bytes{0x83, 0x05, 0x01, 0x01, 0x02}));
    ASSERT_GT(compress.CompressLine(out.data(), first.data(), 1, 2, 6, 6), 0);
    // The next line of plane 0 against the first.
    const std::int32_t n = compress.CompressLine(out.data(), second.data(), 0, 2, 6, 6);
    ASSERT_GT(n, 0);
    Bytes rebuilt(6);
    EXPECT_EQ(SGRC_Decompress(rebuilt.data(), 6, first.data(), out.data(), std::uint32_t(n)), 6);
    EXPECT_EQ(rebuilt, second);
    EXPECT_EQ(compress.Terminate(), 0u);

    CompressNone none;
    ASSERT_EQ(none.Initialize(6, 3), 0u);
    EXPECT_EQ(none.GetCompressMaxSize(), 6u);
    EXPECT_EQ(none.CompressLine(out.data(), second.data(), 0, 3, 6, 6), 6);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 6), second);
}

} // namespace
