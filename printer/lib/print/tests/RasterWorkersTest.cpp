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

// The plane split and the SLICV conversion as they were written before the
// whole-line loops: sample by sample, each pixel read before its planes are
// written, the high plane kept by a memmove.
void splitSampleBySample(std::uint8_t* const planes[6], const std::uint8_t* source,
                         std::uint32_t n) {
    for (std::uint32_t i = 0; i < n; ++i) {
        std::uint16_t s[3];
        std::memcpy(s, source + 6 * std::size_t{i}, 6);
        for (int c = 0; c < 3; ++c) {
            planes[2 * c][i] = static_cast<std::uint8_t>(s[c] >> 8);
            planes[2 * c + 1][i] = static_cast<std::uint8_t>(s[c]);
        }
    }
}

struct SlicvBySample {
    unsigned d;
    std::uint16_t fill;
    Bytes previous;
    void convert(std::uint8_t* destination, const std::uint8_t* source, std::uint32_t n,
                 std::uint32_t plane) {
        const std::uint8_t mask = static_cast<std::uint8_t>((1u << d) - 1);
        previous.resize(n);
        if (plane % 2 == 0) {
            std::memmove(previous.data(), source, n);
            const auto top = static_cast<std::uint8_t>((fill & mask) << (8 - d));
            for (std::uint32_t i = 0; i < n; ++i)
                destination[i] = static_cast<std::uint8_t>(top | (previous[i] >> d));
        } else {
            for (std::uint32_t i = 0; i < n; ++i)
                destination[i] =
                    static_cast<std::uint8_t>(((previous[i] & mask) << (8 - d)) | (source[i] >> d));
        }
    }
};

Bytes randomBytes(std::size_t n, std::uint32_t seed) {
    Bytes out(n);
    std::uint32_t state = seed;
    for (auto& b : out) {
        state = state * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(state >> 24);
    }
    return out;
}

TEST(DistributePlane, SplitsWholeLinesAsSampleBySample) {
    for (std::uint32_t n : {1u, 2u, 15u, 16u, 17u, 31u, 32u, 33u, 63u, 64u, 65u, 301u, 4961u}) {
        const Bytes line = randomBytes(6 * std::size_t{n}, n);
        // Planes apart from the line, at odd offsets of one buffer.
        Bytes planes(6 * std::size_t{n} + 7, 0), expected = planes;
        DistributePlaneOutBufs out{};
        std::uint8_t* want[6];
        for (int k = 0; k < 6; ++k) {
            out.planes[k] = planes.data() + 1 + std::size_t(k) * n;
            want[k] = expected.data() + 1 + std::size_t(k) * n;
        }
        out.capacity = n;
        DistributePlane6_8bitx2 split;
        ASSERT_EQ(split.ConvertPlane(out, line.data(), n), n);
        splitSampleBySample(want, line.data(), n);
        EXPECT_EQ(planes, expected) << n;

        // Planes laid over the line itself.
        Bytes inPlace = line, expectedInPlace = line;
        for (int k = 0; k < 6; ++k) {
            out.planes[k] = inPlace.data() + std::size_t(k) * n;
            want[k] = expectedInPlace.data() + std::size_t(k) * n;
        }
        ASSERT_EQ(split.ConvertPlane(out, inPlace.data(), n), n);
        splitSampleBySample(want, expectedInPlace.data(), n);
        EXPECT_EQ(inPlace, expectedInPlace) << n;
    }
}

TEST(ConvertBit, SlicvConvertsWholeLinesAsSampleBySample) {
    for (unsigned d : {4u, 6u})
        for (std::uint16_t fill : {std::uint16_t{0xFFFF}, std::uint16_t{0x0025}})
            for (std::uint32_t n : {1u, 16u, 31u, 32u, 33u, 65u, 301u, 4961u}) {
                // Apart, in place, and written one byte past the source.
                for (int layout = 0; layout < 3; ++layout) {
                    std::unique_ptr<ConvertBit> converter =
                        d == 4 ? std::unique_ptr<ConvertBit>(new ConvertBit16to12Slicv(fill))
                               : std::unique_ptr<ConvertBit>(new ConvertBit16to10Slicv(fill));
                    ASSERT_EQ(converter->AllocPrevPlaneBuffer(n), 0u);
                    SlicvBySample reference{d, fill, {}};
                    for (std::uint32_t plane = 0; plane < 6; ++plane) {
                        Bytes buffer = randomBytes(2 * std::size_t{n} + 1, n * 7 + plane);
                        Bytes expected = buffer;
                        const std::size_t from = 0;
                        const std::size_t to = layout == 0 ? n + 1 : layout == 1 ? 0 : 1;
                        ASSERT_EQ(converter->Convert(buffer.data() + to, n, buffer.data() + from, n,
                                                     plane),
                                  n);
                        reference.convert(expected.data() + to, expected.data() + from, n, plane);
                        EXPECT_EQ(buffer, expected)
                            << "bits " << 16 - d << " fill " << fill << " n " << n << " layout "
                            << layout << " plane " << plane;
                    }
                }
            }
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
