// The engine's output on the test HDR scene against a reference kept from an
// earlier build: a band print (analysis of a reduced copy, then bands with
// context rows above and below) and a whole-image print. Faster arithmetic
// may move a value by at most one 16-bit code. MQT_HRP_WRITE_REFERENCE=FILE
// writes a new reference instead of comparing.
#include "hrp/HRP.h"

#include "mqt_test/HdrScene.h"
#include "mqt_test/PrinterProfile.h"

#include "mqt_test/ThreadCount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kWidth = 96;
constexpr uint32_t kHeight = 64;
constexpr uint32_t kBandRows = 24;
constexpr uint32_t kContextRows = 12;

// The result borrows the vector's storage, so the vector must outlive it and not be resized. The
// row step is in bytes: three 16-bit channels make 6 per pixel, 576 for a row of 96.
XIP_IMAGEINFO Describe(std::vector<uint16_t>& pixels, uint32_t width, uint32_t height) {
    return {width, height, uint64_t(width) * 6, 3, 16, 1, 2, nullptr, pixels.data()};
}

// Keeps a bare pointer into printer, so the caller's vector has to stay alive and unchanged for as
// long as the returned parameters are used.
HRP_PRINT_PARAM PrintParam(const std::vector<uint8_t>& printer) {
    HRP_PRINT_PARAM p{};
    p.luminance = 100;
    p.threshold = 1.3f;
    p.printWidth = 254.0;
    p.printHeight = 203.2;
    p.printerProfile = printer.data();
    return p;
}

const HRP_HDR_INFO kReferenceHdr = {HRP_GAMMA_22, 0.05f, 1000.0f};

// The band print of the scene, assembled from the corrected inner rows.
std::vector<uint16_t> BandPrint(const HRP_PRINT_PARAM& param) {
    // One handle serves the analysis and then every band, so the analysis has to come first. The
    // checks are EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
    // value.
    void* h = nullptr;
    EXPECT_EQ(HRP_Initialize(&h), HRP_OK);
    // The scene is generated again at 48 by 32 rather than scaled down from the full picture.
    std::vector<uint16_t> reduced = mqt_test::hdrScene(kWidth / 2, kHeight / 2, 2, 0.92);
    const XIP_IMAGEINFO reducedInfo = Describe(reduced, kWidth / 2, kHeight / 2);
    EXPECT_EQ(HRP_Analysis(h, &reducedInfo, &kReferenceHdr, 12, &param), HRP_OK);
    const std::vector<uint16_t> full = mqt_test::hdrScene(kWidth, kHeight, 2, 0.92);
    std::vector<uint16_t> out(full.size(), 0);
    // Counted in 16-bit values, not bytes: 288 per row, for the iterator arithmetic below.
    const std::size_t row = std::size_t(kWidth) * 3;
    // With 64 rows the bands are 0-23, 24-47 and a short 48-63. Their inputs with context are rows
    // 0-35, 12-59 and 36-63, as context is cut off at the image's edges.
    for (uint32_t top = 0; top < kHeight; top += kBandRows) {
        const uint32_t bottom = std::min(kHeight, top + kBandRows) - 1;
        // The comparison comes before the subtraction because the values are unsigned: at top 0,
        // subtracting 12 would wrap to a huge row number.
        const uint32_t first = top > kContextRows ? top - kContextRows : 0;
        const uint32_t last = std::min(kHeight - 1, bottom + kContextRows);
        const uint32_t rows = last - first + 1;
        std::vector<uint16_t> band(full.begin() + std::ptrdiff_t(first * row),
                                   full.begin() + std::ptrdiff_t((last + 1) * row));
        std::vector<uint16_t> corrected(band.size(), 0);
        const XIP_IMAGEINFO src = Describe(band, kWidth, rows);
        const XIP_IMAGEINFO dst = Describe(corrected, kWidth, rows);
        // Corners are inclusive and count from the band's own first row, while pos below places
        // the same band in the whole image. For the second band rect covers rows 12 to 35 and pos
        // rows 12 to 59.
        const XIP_TANSBANDINFO rect{
            0, int32_t(top - first), int32_t(kWidth) - 1, int32_t(bottom - first), 1, 1, 0, 0};
        const HRP_BANDPOSINFO pos{0, first, kWidth - 1, last, kWidth, kHeight};
        EXPECT_EQ(HRP_CorrectionForPrint(h, &dst, &src, &kReferenceHdr, 12, &param, &rect, &pos),
                  HRP_OK);
        // Only the inner rows are kept; the context rows are dropped, so each output row is
        // written by exactly one band.
        std::copy(corrected.begin() + std::ptrdiff_t((top - first) * row),
                  corrected.begin() + std::ptrdiff_t((bottom - first + 1) * row),
                  out.begin() + std::ptrdiff_t(top * row));
    }
    HRP_Terminate(&h);
    return out;
}

// Uses a fresh handle, so nothing carries over from the band print, and makes no separate analysis
// call.
std::vector<uint16_t> WholePrint(const HRP_PRINT_PARAM& param) {
    void* h = nullptr;
    EXPECT_EQ(HRP_Initialize(&h), HRP_OK);
    std::vector<uint16_t> src = mqt_test::hdrScene(kWidth, kHeight, 2, 0.92);
    std::vector<uint16_t> out(src.size(), 0);
    const XIP_IMAGEINFO srcInfo = Describe(src, kWidth, kHeight);
    const XIP_IMAGEINFO dstInfo = Describe(out, kWidth, kHeight);
    EXPECT_EQ(HRP_ApplyHRPForPrint_Wrapper(h, &dstInfo, &srcInfo, &kReferenceHdr, 12, &param),
              HRP_OK);
    HRP_Terminate(&h);
    return out;
}

// Joins bytes low first on any host: 0x34, 0x12 gives 0x1234. A file that cannot be opened yields
// an empty vector, which the caller's size check catches; an odd last byte is dropped.
std::vector<uint16_t> ReadReference(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint16_t> values;
    unsigned char pair[2];
    while (in.read(reinterpret_cast<char*>(pair), 2)) {
        values.push_back(uint16_t(pair[0] | pair[1] << 8));
    }
    return values;
}

void WriteReference(const std::string& path, const std::vector<uint16_t>& values) {
    std::ofstream out(path, std::ios::binary);
    for (uint16_t v : values) {
        const char pair[2] = {char(v & 0xFF), char(v >> 8)};
        out.write(pair, 2);
    }
}

TEST(HrpReference, BandAndWholePrintStayWithinOneCodeOfTheReference) {
    const std::vector<uint8_t> printer = mqt_test::printerProfile();
    const HRP_PRINT_PARAM param = PrintParam(printer);
    // The band print comes first and the whole print follows; the reference file holds them in
    // this same order.
    std::vector<uint16_t> actual = BandPrint(param);
    const std::vector<uint16_t> whole = WholePrint(param);
    actual.insert(actual.end(), whole.begin(), whole.end());

    // Handled before the source directory is looked up, so writing does not need MQT_SOURCE_DIR.
    // The skip leaves the test here, and the run is reported as skipped, not passed.
    if (const char* target = std::getenv("MQT_HRP_WRITE_REFERENCE")) {
        WriteReference(target, actual);
        GTEST_SKIP() << "reference written to " << target;
    }
    const char* source = std::getenv("MQT_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::vector<uint16_t> reference =
        ReadReference(std::string(source) + "/imaging/hrp/tests/data/hrp_reference.bin");
    // Must stop the test on a mismatch, since the loop indexes both vectors by the same i.
    ASSERT_EQ(reference.size(), actual.size());
    std::size_t off = 0;
    int worst = 0;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        // Codes 100 and 102 give d = 2, which raises worst to 2 and adds one to off; 100 and 101
        // pass.
        const int d = std::abs(int(actual[i]) - int(reference[i]));
        worst = std::max(worst, d);
        off += d > 1 ? 1 : 0;
    }
    EXPECT_LE(worst, 1) << off << " values differ by more than one code";
    // The scene is not flattened to a constant.
    EXPECT_NE(*std::min_element(actual.begin(), actual.end()),
              *std::max_element(actual.begin(), actual.end()));
}

// The engine's loops run on its worker threads: one thread and eight give
// the same bytes.
TEST(HrpReference, BandAndWholePrintAreTheSameOnOneAndOnEightThreads) {
    const std::vector<uint8_t> printer = mqt_test::printerProfile();
    const HRP_PRINT_PARAM param = PrintParam(printer);
    std::vector<uint16_t> band1, whole1, band8, whole8;
    {
        // Lives to the end of the block, so both prints, including the creation of their handles,
        // happen within it.
        const mqt_test::ThreadCount scope("1");
        band1 = BandPrint(param);
        whole1 = WholePrint(param);
    }
    {
        const mqt_test::ThreadCount scope("8");
        band8 = BandPrint(param);
        whole8 = WholePrint(param);
    }
    // Compared exactly, without the one-code tolerance of the reference test.
    EXPECT_EQ(band1, band8);
    EXPECT_EQ(whole1, whole8);
}

} // namespace
