// The HDR-print engine through its exported functions and its controller:
// handle, size and record checks, the analysis and band corrections, and
// where the colour module is taken from.
#include "hrp/HRP.h"

#include "HrpController.h"
#include "ModuleLocation.h"

#include "icc_e/ICCProfileData.h"

#include "vrl/core/Matrix.h"

#include "mqt_test/HdrScene.h"
#include "mqt_test/PrinterProfile.h"

#include <gtest/gtest.h>
#include <lcms2.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Runs the engine on synthetic scenes, through its exported calls and directly through the
// controller's checks and set-up functions. Image, Handle and the parameter builders give each
// test a set of accepted inputs, which it then alters a little at a time to see what is refused or
// what changes. The printer profile is built once and kept for the whole process, so the pointers
// to it in the print parameters stay valid. The band tests need an analysis on a handle before any
// correction on it, and several compare a handle already used with a fresh one.
const std::vector<uint8_t>& Printer() {
    static const std::vector<uint8_t> bytes = mqt_test::printerProfile();
    return bytes;
}

// A 16-bit RGB image of the engine's format with an HDR-like scene.
struct Image {
    // Owns the samples that info.pixels points at. A copied Image would still have its record
    // pointing at the first one's samples, so images are handed on by reference.
    std::vector<uint16_t> pixels;
    XIP_IMAGEINFO info{};

    // Black when not filled.
    Image(uint32_t width, uint32_t height, bool fill = true)
        : pixels(fill ? mqt_test::hdrScene(width, height, 2, 0.92)
                      : std::vector<uint16_t>(static_cast<std::size_t>(width) * height * 3, 0)) {
        // Rows are packed: three 16-bit samples make 6 bytes a pixel, so a width of 8 gives 48
        // bytes. The product is taken in 64 bits.
        info = {width, height, uint64_t(width) * 6, 3, 16, 1, 2, nullptr, pixels.data()};
    }
};

// Returned by value, so a test can change its copy freely. The profile is only pointed at, and the
// bytes belong to Printer().
HRP_PRINT_PARAM PrintParam() {
    HRP_PRINT_PARAM p{};
    p.luminance = 100;
    p.threshold = 1.3f;
    p.printWidth = 254.0;
    p.printHeight = 203.2;
    p.printerProfile = Printer().data();
    p.colorMode = 0;
    p.bkCompensationMode = 0;
    return p;
}

// The short record, passed with size 12 to the wrappers, the analysis and the band correction. Its
// gamma type and luminance range match those of ProcessInfo().
const HRP_HDR_INFO kHdr = {HRP_GAMMA_22, 0.05f, 1000.0f};

// The long record, passed with size 160 to the calls that are not wrappers. The codes keep the
// order minimum, threshold, maximum (0, 85, 65535), and so do the luminances (0.05, 1.3, 1000),
// which the parameter check relies on.
tagHRP_PROCESS_INFO ProcessInfo() {
    tagHRP_PROCESS_INFO info{};
    info.version = 1;
    info.gammaType = HRP_GAMMA_22;
    info.minCode = 0;
    info.minLuminance = 0.05f;
    info.thresholdCode = 85;
    info.thresholdLuminance = 1.3f;
    info.maxCode = 65535;
    info.maxLuminance = 1000.0f;
    return info;
}

// Ties a handle to a scope, so it is terminated even when an ASSERT leaves the test early. The
// constructor uses EXPECT because the ASSERT macros return from the function and cannot be used in
// a constructor.
struct Handle {
    void* h = nullptr;
    Handle() { EXPECT_EQ(HRP_Initialize(&h), HRP_OK); }
    ~Handle() { HRP_Terminate(&h); }
};

TEST(HrpHandles, InitializeAndTerminateCheckTheirSlot) {
    EXPECT_EQ(HRP_Initialize(nullptr), HRP_INVALID);
    void* h = nullptr;
    ASSERT_EQ(HRP_Initialize(&h), HRP_OK);
    ASSERT_NE(h, nullptr);
    void* kept = h;
    // A slot that already holds a handle is refused and left as it was; overwriting it would lose
    // the only pointer to the first engine.
    EXPECT_EQ(HRP_Initialize(&h), HRP_INVALID);
    EXPECT_EQ(h, kept);
    EXPECT_EQ(HRP_Terminate(&h), HRP_OK);
    EXPECT_EQ(h, nullptr);
    // The first terminate set the slot to null, so a second one finds no handle and reports it
    // instead of freeing twice.
    EXPECT_EQ(HRP_Terminate(&h), HRP_INVALID);
    EXPECT_EQ(HRP_Terminate(nullptr), HRP_INVALID);
}

TEST(HrpHandles, EveryCallRefusesANullHandleAndAWrongRecordSize) {
    Image src(8, 8);
    Image dst(8, 8, false);
    const HRP_PRINT_PARAM param = PrintParam();
    const tagHRP_PROCESS_INFO info = ProcessInfo();
    XIP_TANSBANDINFO rect{0, 0, 7, 7, 1, 1, 0, 0};
    HRP_BANDPOSINFO pos{0, 0, 7, 7, 8, 8};
    Handle handle;
    void* h = handle.h;
    // Calls are wrapped in functions so that one loop can run them all. They share one live
    // handle, and each row is expected to be refused, so no row leaves an analysis behind for a
    // later one.
    const struct {
        const char* what;
        std::function<int()> call;
    } cases[] = {
        {"print, null",
         [&] { return HRP_ApplyHRPForPrint(nullptr, &dst.info, &src.info, &info, 160, &param); }},
        {"print, 159",
         [&] { return HRP_ApplyHRPForPrint(h, &dst.info, &src.info, &info, 159, &param); }},
        {"preview, 12",
         [&] { return HRP_ApplyHRPForPreview(h, &dst.info, &src.info, &info, 12, &param); }},
        {"print wrapper, null",
         [&] {
             return HRP_ApplyHRPForPrint_Wrapper(nullptr, &dst.info, &src.info, &kHdr, 12, &param);
         }},
        {"print wrapper, 160",
         [&] { return HRP_ApplyHRPForPrint_Wrapper(h, &dst.info, &src.info, &kHdr, 160, &param); }},
        {"preview wrapper, 11",
         [&] {
             return HRP_ApplyHRPForPreview_Wrapper(h, &dst.info, &src.info, &kHdr, 11, &param);
         }},
        {"analysis, null", [&] { return HRP_Analysis(nullptr, &src.info, &kHdr, 12, &param); }},
        {"analysis, 13", [&] { return HRP_Analysis(h, &src.info, &kHdr, 13, &param); }},
        {"correction, null",
         [&] {
             return HRP_CorrectionForPrint(nullptr, &dst.info, &src.info, &kHdr, 12, &param, &rect,
                                           &pos);
         }},
        {"correction, 0",
         [&] {
             return HRP_CorrectionForPrint(h, &dst.info, &src.info, &kHdr, 0, &param, &rect, &pos);
         }},
        {"correction before any analysis",
         [&] {
             // Handle, record size and band are all in order here. Both analysis calls above were
             // refused, so the handle holds no analysis, and that alone causes the refusal.
             return HRP_CorrectionForPrint(h, &dst.info, &src.info, &kHdr, 12, &param, &rect, &pos);
         }},
        {"band layout, null", [&] { return HRP_GetParametersForBandProcessing(h, nullptr); }},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.call(), HRP_INVALID) << c.what;
    }
    XIP_BANDINFO band{};
    // Unlike the other calls, this one accepts a null handle: the layout is the same seven numbers
    // without any engine. Only a null destination is refused, as the last row above shows.
    EXPECT_EQ(HRP_GetParametersForBandProcessing(nullptr, &band), HRP_OK);
    const uint32_t expected[7] = {0, 1, 1, 80, 80, 80, 80};
    // Compares the first 28 bytes as seven 32-bit words, so the order and width of the fields in
    // memory are checked as well as their values.
    EXPECT_EQ(std::memcmp(&band, expected, sizeof expected), 0);
}

TEST(HrpChecks, ImagesOutsideTheEngineFormatAreRefused) {
    Image good(10, 4);
    const struct {
        const char* what;
        std::function<void(XIP_IMAGEINFO&)> change;
    } cases[] = {
        {"width 0", [](auto& i) { i.width = 0; }},
        {"height 0", [](auto& i) { i.height = 0; }},
        {"one channel", [](auto& i) { i.channels = 1; }},
        {"8 bits", [](auto& i) { i.bitsPerChannel = 8; }},
        {"BGR order", [](auto& i) { i.channelOrder = 2; }},
        {"colour space 3", [](auto& i) { i.colorSpaceCode = 3; }},
        {"padded rows", [](auto& i) { i.rowBytes += 2; }},
        {"no pixels", [](auto& i) { i.pixels = nullptr; }},
        {"width beyond 32-bit matrices",
         [](auto& i) {
             i.width = 0x80000000u;
             // The row length is changed along with the width, so the row check still agrees and
             // the width itself is what gets refused: 2^31 is one more than a signed 32-bit column
             // count can hold. Without the 64-bit cast the product would wrap to 0.
             i.rowBytes = uint64_t(i.width) * 6;
         }},
    };
    EXPECT_EQ(hrp::HrpController::IsValidImage(&good.info), HRP_OK);
    EXPECT_EQ(hrp::HrpController::IsValidImage(nullptr), HRP_INVALID);
    for (const auto& c : cases) {
        // Every case changes a new copy of the accepted record, so a refusal can only come from
        // that case's own change.
        XIP_IMAGEINFO info = good.info;
        c.change(info);
        EXPECT_EQ(hrp::HrpController::IsValidImage(&info), HRP_INVALID) << c.what;
    }
    // Same width and format, but 5 rows against 4, so the height alone makes the pair differ.
    Image other(10, 5, false);
    EXPECT_EQ(hrp::HrpController::IsSameImageSizeAndType(&good.info, &other.info), HRP_INVALID);
    // A long roll print: rows of 26,400 pixels are 158,400 bytes, 82,000 rows.
    XIP_IMAGEINFO roll = good.info;
    // Only the record describes a roll; its pointer still leads to the 10 x 4 samples. The check
    // must therefore judge by the fields and never read pixels. The described image would take
    // 12,988,800,000 bytes, well past 32 bits.
    roll.width = 26400;
    roll.height = 82000;
    roll.rowBytes = 158400;
    EXPECT_EQ(hrp::HrpController::IsValidImage(&roll), HRP_OK);
}

TEST(HrpChecks, ParametersOutsideTheirRangesAreRefused) {
    const struct {
        const char* what;
        std::function<void(tagHRP_PROCESS_INFO&, HRP_PRINT_PARAM&)> change;
        // Stated per row because the table mixes refusals with accepted neighbours. Print
        // luminance 300 is refused though 400 passes, and colour mode 1 is refused though 0 and 2
        // pass, so these are sets of allowed values and not ranges.
        int expected;
    } cases[] = {
        {"defaults", [](auto&, auto&) {}, HRP_OK},
        {"gamma type 3", [](auto& i, auto&) { i.gammaType = 3; }, HRP_INVALID},
        {"threshold code below minimum", [](auto& i, auto&) { i.minCode = 100; }, HRP_INVALID},
        {"threshold code above maximum", [](auto& i, auto&) { i.thresholdCode = 70000; },
         HRP_INVALID},
        {"equal minimum and maximum codes",
         [](auto& i, auto&) { i.minCode = i.thresholdCode = i.maxCode; }, HRP_INVALID},
        {"threshold luminance above maximum", [](auto& i, auto&) { i.thresholdLuminance = 2000; },
         HRP_INVALID},
        {"maximum luminance above 10000", [](auto& i, auto&) { i.maxLuminance = 10001; },
         HRP_INVALID},
        {"luminance 300", [](auto&, auto& p) { p.luminance = 300; }, HRP_INVALID},
        {"luminance 400", [](auto&, auto& p) { p.luminance = 400; }, HRP_OK},
        {"threshold 100.5", [](auto&, auto& p) { p.threshold = 100.5f; }, HRP_INVALID},
        {"print width 0", [](auto&, auto& p) { p.printWidth = 0; }, HRP_INVALID},
        {"print height NaN", [](auto&, auto& p) { p.printHeight = std::nan(""); }, HRP_INVALID},
        {"no printer profile", [](auto&, auto& p) { p.printerProfile = nullptr; }, HRP_INVALID},
        {"colour mode 1", [](auto&, auto& p) { p.colorMode = 1; }, HRP_INVALID},
        {"colour mode 2", [](auto&, auto& p) { p.colorMode = 2; }, HRP_OK},
        {"black compensation 2", [](auto&, auto& p) { p.bkCompensationMode = 2; }, HRP_INVALID},
    };
    // Records are rebuilt for each row. Setting all three codes to 65535 keeps them in order, so
    // that row tests the empty code range by itself. The NaN height matters because NaN makes
    // every ordered comparison false, so a plain "not above zero" test written as height <= 0
    // would let it through.
    for (const auto& c : cases) {
        tagHRP_PROCESS_INFO info = ProcessInfo();
        HRP_PRINT_PARAM param = PrintParam();
        c.change(info, param);
        EXPECT_EQ(hrp::HrpController::IsValidParams(&info, &param), c.expected) << c.what;
    }
    EXPECT_EQ(hrp::HrpController::IsValidParams(nullptr, nullptr), HRP_INVALID);
}

TEST(HrpChecks, BandRectangleMustLieInsideTheBandImage) {
    Image band(40, 20, false);
    // Both rectangles include their last row and column: a 40 x 20 band runs to 39 and 19, and
    // rows 100 to 119 of the full image are 20 rows.
    HRP_BANDPOSINFO pos{0, 100, 39, 119, 40, 400};
    XIP_TANSBANDINFO rect{0, 0, 39, 19, 1, 1, 0, 0};
    EXPECT_EQ(hrp::HrpController::IsValidBandInfo(&band.info, &rect, &pos), HRP_OK);
    // One past the last column of the band image. Each wrong value is put back before the next is
    // tried, so every refusal has a single cause.
    rect.right = 40;
    EXPECT_EQ(hrp::HrpController::IsValidBandInfo(&band.info, &rect, &pos), HRP_INVALID);
    rect.right = 39;
    rect.left = -1;
    EXPECT_EQ(hrp::HrpController::IsValidBandInfo(&band.info, &rect, &pos), HRP_INVALID);
    rect.left = 0;
    // The full image has 400 rows, so 399 is the last valid one.
    pos.bottom = 400;
    EXPECT_EQ(hrp::HrpController::IsValidBandInfo(&band.info, &rect, &pos), HRP_INVALID);
    pos.bottom = 119;
    pos.fullWidth = 0;
    EXPECT_EQ(hrp::HrpController::IsValidBandInfo(&band.info, &rect, &pos), HRP_INVALID);
    EXPECT_EQ(hrp::HrpController::IsValidBandInfo(&band.info, nullptr, &pos), HRP_INVALID);
}

TEST(HrpController, LuminanceDescriptionFollowsThePrintLuminance) {
    const tagHRP_PROCESS_INFO info = ProcessInfo();
    const struct {
        uint32_t luminance;
        double black, target;
    } cases[] = {{100, 0.8, 0.8}, {200, 0.8, 1.6}, {400, 0.8, 3.2}};
    // The output minimum is the black point scaled by print luminance over 100: 0.8 at 400 gives
    // 3.2. The input minimum is the black point itself and not the 0.05 of the process
    // information.
    for (const auto& c : cases) {
        const vrl::HDR_INFO hdr = hrp::HrpController::SetHtrInfo(info, c.luminance, c.black, 2);
        EXPECT_DOUBLE_EQ(hdr.input.maxLuminance, 1000.0);
        EXPECT_DOUBLE_EQ(hdr.input.minLuminance, c.black);
        EXPECT_DOUBLE_EQ(hdr.output.maxLuminance, c.luminance);
        EXPECT_NEAR(hdr.output.minLuminance, c.target, 1e-12);
        EXPECT_EQ(hdr.input.colorSpace, vrl::CS_BT2020);
    }
    // Colour space code 0 gives sRGB, where code 2 in the loop gave BT.2020.
    EXPECT_EQ(hrp::HrpController::SetHtrInfo(info, 100, 1, 0).output.colorSpace, vrl::CS_SRGB);
}

TEST(HrpController, RollPrintPixelCountScalesTheSmoothingIn64Bits) {
    const hrp::HrpController controller;
    const vrl::HDR_INFO hdr = hrp::HrpController::SetHtrInfo(ProcessInfo(), 100, 0.5, 2);
    // 26,400 x 82,000 = 2,164,800,000 pixels: past the 32-bit signed range.
    const int64_t pixels = int64_t(26400) * 82000;
    const vrl::Htr::PARAMS p = controller.SetHtrParams(pixels, hdr);
    // The lambda grows with the square root of the pixel count over the reference: 2,164,800,000 /
    // 30,105,600 is about 71.9, its root about 8.48, and 30 times that about 254.4.
    const float expected = static_cast<float>(30.0f * std::sqrt(double(pixels) / 30105600.0));
    EXPECT_FLOAT_EQ(p.smoothingLambda, expected);
    // A bound that does not rest on the formula above. A count cut to 32 bits would turn negative,
    // its root would be NaN, and this comparison would fail.
    EXPECT_GT(p.smoothingLambda, 250.0f);
    // The threshold is kept inside the input's luminance range.
    EXPECT_DOUBLE_EQ(controller.SetHtrParams(pixels, hdr).luminanceThreshold, 1.3);
    // The black point becomes the input minimum, so at 2.0 it lies above the 1.3 threshold, which
    // is raised to meet it. With the black point of 0.5 used before, 1.3 was already in range and
    // stayed.
    const vrl::HDR_INFO bright = hrp::HrpController::SetHtrInfo(ProcessInfo(), 100, 2.0, 2);
    EXPECT_DOUBLE_EQ(controller.SetHtrParams(100, bright).luminanceThreshold, 2.0);
}

TEST(HrpController, NormalisationMapsTheCodeRangeOntoSixteenBits) {
    tagHRP_PROCESS_INFO info = ProcessInfo();
    info.minCode = 4096;
    info.maxCode = 60160;
    vrl::Matrix m(1, 2, vrl::D16UC3);
    // Six samples for two pixels: two at or below the minimum or just under it, the two ends of
    // the range, one above the maximum, and 32128, which is exactly halfway between 4096 and
    // 60160.
    const uint16_t v[6] = {0, 4096, 4000, 60160, 65535, 32128};
    std::memcpy(m.ptr<uint16_t>(0), v, sizeof v);
    vrl::Matrix out;
    hrp::HrpController::NormalizeImage(m, out, info);
    const uint16_t* o = out.ptr<uint16_t>(0);
    EXPECT_EQ(o[0], 0);
    EXPECT_EQ(o[1], 0);
    EXPECT_EQ(o[2], 0);
    EXPECT_EQ(o[3], 65535);
    EXPECT_EQ(o[4], 65535);
    // Halfway is (32128 - 4096) / 56064 = 0.5, or 32767.5 on the 16-bit scale, so the tolerance of
    // 1 accepts rounding either way.
    EXPECT_NEAR(o[5], 32767, 1);
}

TEST(HrpController, BlackPointComesFromThePrinterProfile) {
    const icc_e::ICCProfileData source(icc_e::ICCProfileData::BT2020RGB);
    const icc_e::ICCProfileData xyz(icc_e::ICCProfileData::XYZ);
    const double b = hrp::HrpController::ExtractBlackPointLuminanceFromICC(
        source.data(), xyz.data(), Printer().data(), 2, false);
    // The result is 200 times the printed Y, so these bounds stand for a black Y between 0.001 and
    // 0.015.
    EXPECT_GT(b, 0.2);
    EXPECT_LT(b, 3.0);
    // Zeros the length of an ICC header carry no profile signature, so no transform can be made
    // and the function answers with its failure value of exactly -1.
    const uint8_t garbage[128] = {};
    EXPECT_EQ(hrp::HrpController::ExtractBlackPointLuminanceFromICC(source.data(), xyz.data(),
                                                                    garbage, 2, false),
              -1.0);
}

TEST(HrpAnalysis, AcceptsUpTo1200PixelsOnTheLongSide) {
    Handle handle;
    const HRP_PRINT_PARAM param = PrintParam();
    Image large(1201, 9, false);
    EXPECT_EQ(HRP_Analysis(handle.h, &large.info, &kHdr, 12, &param), HRP_INVALID);
    // Uses the handle that has just refused an image, which shows that a refused analysis does not
    // spoil it for the next one.
    Image small(48, 32);
    EXPECT_EQ(HRP_Analysis(handle.h, &small.info, &kHdr, 12, &param), HRP_OK);
}

TEST(HrpAnalysis, SingleSegmentAnalysisIsRefusedByTheBandCorrection) {
    hrp::HrpController controller;
    vrl::Htr::_HRP_ANALYSIS_BUFFER& buffer = controller.analysisBuffer();
    buffer.analysisSize = vrl::Size(10, 10);
    buffer.labels = vrl::Matrix_t<int>(10, 10);
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            buffer.labels(r, c) = 0;
        }
    }
    buffer.numSegments = 1;
    buffer.weights.Create(1);
    // Stays in place for both checks that follow, so the curve is not what tells the refused
    // buffer from the accepted one.
    buffer.toneCurves[0][100] = 5.0;
    EXPECT_EQ(hrp::HrpController::IsValidanalysisbuffer(buffer), HRP_INVALID);
    // The labels, the segment count and the weights change together; the buffer has to describe
    // the same two segments in all three.
    buffer.labels(3, 3) = 1;
    buffer.numSegments = 2;
    buffer.weights.Create(2);
    EXPECT_EQ(hrp::HrpController::IsValidanalysisbuffer(buffer), HRP_OK);
    // A kept count past the curve table is never used.
    buffer.numSegments = 21;
    EXPECT_EQ(hrp::HrpController::IsValidanalysisbuffer(buffer), HRP_INVALID);
    buffer.numSegments = 2;
    buffer.analysisSize = vrl::Size(10, 1201);
    EXPECT_EQ(hrp::HrpController::IsValidanalysisbuffer(buffer), HRP_INVALID);
}

// Analysis of a reduced copy, then the full image in horizontal bands.
TEST(HrpBands, BandPrintRunsAfterAnAnalysis) {
    Handle handle;
    const HRP_PRINT_PARAM param = PrintParam();
    Image reduced(60, 40);
    ASSERT_EQ(HRP_Analysis(handle.h, &reduced.info, &kHdr, 12, &param), HRP_OK);
    const uint32_t width = 120;
    const uint32_t height = 80;
    Image full(width, height);
    // Two bands, starting at rows 0 and 40, are corrected from the single analysis above, so a
    // correction must not use up what the analysis left in the handle.
    for (uint32_t top = 0; top < height; top += 40) {
        Image band(width, 40, false);
        std::memcpy(band.pixels.data(), &full.pixels[std::size_t(top) * width * 3],
                    band.pixels.size() * 2);
        Image out(width, 40, false);
        // The rectangle is in the band's own coordinates and is the same for both bands; the
        // position below places the band in the full image and moves with top.
        XIP_TANSBANDINFO rect{0, 0, int32_t(width) - 1, 39, 1, 1, 0, 0};
        HRP_BANDPOSINFO pos{0, top, width - 1, top + 39, width, height};
        const std::vector<uint16_t> input = band.pixels;
        ASSERT_EQ(
            HRP_CorrectionForPrint(handle.h, &out.info, &band.info, &kHdr, 12, &param, &rect, &pos),
            HRP_OK);
        uint64_t sum = 0;
        for (uint16_t v : out.pixels) {
            sum += v;
        }
        // The destination started black, so a sum above zero means that the correction wrote to
        // it.
        EXPECT_GT(sum, 0u);
        // The source is only read; the band as its own destination comes
        // out the same.
        EXPECT_EQ(band.pixels, input);
        ASSERT_EQ(HRP_CorrectionForPrint(handle.h, &band.info, &band.info, &kHdr, 12, &param, &rect,
                                         &pos),
                  HRP_OK);
        EXPECT_EQ(band.pixels, out.pixels);
    }
    // A band position that does not match the band image fails inside.
    Image band(width, 40, false);
    Image out(width, 40, false);
    XIP_TANSBANDINFO rect{0, 0, int32_t(width) - 1, 39, 1, 1, 0, 0};
    // Rows 0 to 38 are 39 rows, but the band image has 40. Each record passes the argument checks
    // by itself, so the mismatch shows up later, as HRP_FAILED and not HRP_INVALID.
    HRP_BANDPOSINFO pos{0, 0, width - 1, 38, width, height};
    EXPECT_EQ(
        HRP_CorrectionForPrint(handle.h, &out.info, &band.info, &kHdr, 12, &param, &rect, &pos),
        HRP_FAILED);
}

// A printer profile like the shared one whose black prints at lift of white.
std::vector<uint8_t> LiftedPrinter(double lift) {
    return mqt_test::printerProfile(lift);
}

// The bands of one analysed handle share their colour set-up: a band whose
// settings differ from the band before it (print luminance, full image
// size, or other printer profile bytes at the same address) is corrected as a fresh handle corrects
// it.
TEST(HrpBands, ABandWithOtherSettingsIsCorrectedWithThem) {
    const uint32_t width = 96;
    const uint32_t rows = 32;
    const std::vector<uint8_t> first = LiftedPrinter(0.01);
    std::vector<uint8_t> printer = first;
    const std::vector<uint8_t> other = LiftedPrinter(0.04);
    // Equal sizes let the later assignment of other reuse the storage of printer, so the bytes
    // change while the address stays.
    ASSERT_EQ(printer.size(), other.size());
    Image reduced(48, 32);
    Image band(width, rows);
    struct Change {
        const char* what;
        std::function<void(HRP_PRINT_PARAM&, HRP_BANDPOSINFO&)> apply;
    };
    const Change changes[] = {
        {"print luminance", [](HRP_PRINT_PARAM& p, HRP_BANDPOSINFO&) { p.luminance = 400; }},
        {"full image size", [](HRP_PRINT_PARAM&, HRP_BANDPOSINFO& b) { b.fullHeight = 4000; }},
        {"printer profile bytes", [&](HRP_PRINT_PARAM&, HRP_BANDPOSINFO&) { printer = other; }},
    };
    // Corrects the same band each time, so two results can differ only through the handle, the
    // parameters or the position. It checks with EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    const auto correct = [&](void* h, const HRP_PRINT_PARAM& param, const HRP_BANDPOSINFO& pos) {
        Image out(width, rows, false);
        const XIP_TANSBANDINFO rect{0, 0, int32_t(width) - 1, int32_t(rows) - 1, 1, 1, 0, 0};
        EXPECT_EQ(HRP_CorrectionForPrint(h, &out.info, &band.info, &kHdr, 12, &param, &rect, &pos),
                  HRP_OK);
        return out.pixels;
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Puts back the bytes an earlier change may have replaced, so the result does not depend
        // on the order of the table.
        printer = first;
        HRP_PRINT_PARAM param = PrintParam();
        param.printerProfile = printer.data();
        // Both handles are analysed with the first settings.
        HRP_PRINT_PARAM analysed = param;
        // Points at first, which is never altered, so the fresh handle further down is analysed
        // with the same profile even after printer has been overwritten.
        analysed.printerProfile = first.data();
        HRP_BANDPOSINFO pos{0, 0, width - 1, rows - 1, width, 64};
        Handle kept;
        ASSERT_EQ(HRP_Analysis(kept.h, &reduced.info, &kHdr, 12, &analysed), HRP_OK);
        // Makes the kept handle build its shared set-up for the old settings. Without this call
        // the next correction would be the handle's first, and nothing out of date could be
        // reused.
        const std::vector<uint16_t> before = correct(kept.h, param, pos);
        change.apply(param, pos);
        // Confirms that the buffer did not move. With the address unchanged, only a comparison of
        // the profile's bytes can notice the new profile.
        ASSERT_EQ(param.printerProfile, printer.data());
        const std::vector<uint16_t> after = correct(kept.h, param, pos);
        Handle fresh;
        ASSERT_EQ(HRP_Analysis(fresh.h, &reduced.info, &kHdr, 12, &analysed), HRP_OK);
        EXPECT_EQ(after, correct(fresh.h, param, pos));
        // Guards the check above: if the change had no effect on the pixels, a handle that wrongly
        // kept its old set-up would pass the equality too.
        EXPECT_NE(after, before);
    }
}

// The same printer profile handed in a new buffer for each band (the old
// one freed) gives each band as a fresh handle gives it.
TEST(HrpBands, TheSamePrinterProfileInANewBufferEachBand) {
    const uint32_t width = 96;
    const uint32_t rows = 32;
    Image reduced(48, 32);
    Image full(width, 2 * rows);
    const HRP_PRINT_PARAM analysed = PrintParam();
    Handle kept;
    ASSERT_EQ(HRP_Analysis(kept.h, &reduced.info, &kHdr, 12, &analysed), HRP_OK);
    for (uint32_t top = 0; top < 2 * rows; top += rows) {
        Image band(width, rows, false);
        std::memcpy(band.pixels.data(), &full.pixels[std::size_t(top) * width * 3],
                    band.pixels.size() * 2);
        const XIP_TANSBANDINFO rect{0, 0, int32_t(width) - 1, int32_t(rows) - 1, 1, 1, 0, 0};
        const HRP_BANDPOSINFO pos{0, top, width - 1, top + rows - 1, width, 2 * rows};
        Image out(width, rows, false);
        {
            // The copy is freed at the end of this block, so the engine may not keep using the
            // pointer for the next band. The next copy may land at the same address or another,
            // and neither may alter the result.
            const auto copy = std::make_unique<std::vector<uint8_t>>(Printer());
            HRP_PRINT_PARAM param = analysed;
            param.printerProfile = copy->data();
            ASSERT_EQ(HRP_CorrectionForPrint(kept.h, &out.info, &band.info, &kHdr, 12, &param,
                                             &rect, &pos),
                      HRP_OK);
        }
        // The reference uses the shared profile, whose bytes equal the freed copy's, and a handle
        // that has seen no other band.
        Handle fresh;
        ASSERT_EQ(HRP_Analysis(fresh.h, &reduced.info, &kHdr, 12, &analysed), HRP_OK);
        Image expected(width, rows, false);
        ASSERT_EQ(HRP_CorrectionForPrint(fresh.h, &expected.info, &band.info, &kHdr, 12, &analysed,
                                         &rect, &pos),
                  HRP_OK);
        EXPECT_EQ(out.pixels, expected.pixels);
    }
}

TEST(HrpBands, ColumnOfALongRollPrintIsCorrected) {
    Handle handle;
    const HRP_PRINT_PARAM param = PrintParam();
    // The roll's aspect reduced to a long side of 1,200 would be 386 x 1200;
    // a smaller copy of the same shape is enough here.
    Image reduced(39, 120);
    ASSERT_EQ(HRP_Analysis(handle.h, &reduced.info, &kHdr, 12, &param), HRP_OK);
    const uint32_t fullWidth = 26400;
    const uint32_t fullHeight = 82000;
    const uint32_t width = 4;
    // A column 4 pixels wide over all 82,000 rows takes about 2 MB, where the whole roll would
    // take about 13 GB. The position record still gives the full size, so the engine has to work
    // with a pixel count beyond 32 signed bits.
    Image band(width, fullHeight);
    Image out(width, fullHeight, false);
    XIP_TANSBANDINFO rect{0, 0, int32_t(width) - 1, int32_t(fullHeight) - 1, 0, 0, 1, 1};
    HRP_BANDPOSINFO pos{13000, 0, 13000 + width - 1, fullHeight - 1, fullWidth, fullHeight};
    ASSERT_EQ(
        HRP_CorrectionForPrint(handle.h, &out.info, &band.info, &kHdr, 12, &param, &rect, &pos),
        HRP_OK);
    // The first sample of the bottom row, index 983,988. The destination started black, so a value
    // here shows that the correction reached the last row.
    EXPECT_NE(out.pixels[3 * (std::size_t(fullHeight - 1) * width)], 0);
}

TEST(HrpWholeImage, PrintAndPreviewFillTheDestination) {
    const HRP_PRINT_PARAM param = PrintParam();
    tagHRP_PROCESS_INFO pq = ProcessInfo();
    // Only the transfer type differs; the codes, luminances and source pixels are those of the
    // other cases.
    pq.gammaType = HRP_GAMMA_PQ;
    Image src(64, 48);
    const struct {
        const char* what;
        std::function<int(void*, Image&)> call;
    } cases[] = {
        {"print wrapper",
         [&](void* h, Image& dst) {
             return HRP_ApplyHRPForPrint_Wrapper(h, &dst.info, &src.info, &kHdr, 12, &param);
         }},
        {"preview wrapper",
         [&](void* h, Image& dst) {
             return HRP_ApplyHRPForPreview_Wrapper(h, &dst.info, &src.info, &kHdr, 12, &param);
         }},
        {"print from PQ process information",
         [&](void* h, Image& dst) {
             return HRP_ApplyHRPForPrint(h, &dst.info, &src.info, &pq, 160, &param);
         }},
    };
    for (const auto& c : cases) {
        // A new handle for each case and no analysis call before it: the whole-image calls do not
        // need one, unlike the band correction.
        Handle handle;
        Image dst(64, 48, false);
        ASSERT_EQ(c.call(handle.h, dst), HRP_OK) << c.what;
        // Bright right side stays brighter than the dark left side.
        const auto at = [&](int r, int col, int k) { return dst.pixels[(r * 64 + col) * 3 + k]; };
        EXPECT_GT(at(40, 60, 1), at(40, 4, 1)) << c.what;
        // The opaque handle is the address of the controller itself; this cast holds only while
        // HRP_Initialize stores exactly that pointer.
        const hrp::HrpController& controller = *static_cast<hrp::HrpController*>(handle.h);
        EXPECT_EQ(controller.htrParams().resizedLongSide, 1024);
        EXPECT_EQ(controller.htrParams().windowSize, 256.0);
    }
}

TEST(HrpModule, ComesOnlyFromTheEngineFolderOrTheTestVariable) {
    const char* saved = std::getenv("MQT_CMM_DIR");
    // Copied before the first setenv, which may invalidate the text that getenv returned. After
    // this, saved is only compared with null.
    const std::string keep = saved != nullptr ? saved : "";
    setenv("MQT_CMM_DIR", "/opt/elsewhere", 1);
    EXPECT_EQ(hrp::ColourModulePath(), "/opt/elsewhere/ChromaweaveCMMC.bundle");
    // A relative folder would depend on the current folder: nothing is loaded.
    setenv("MQT_CMM_DIR", "relative/dir", 1);
    EXPECT_EQ(hrp::ColourModulePath(), "");
    unsetenv("MQT_CMM_DIR");
    const std::string folder = hrp::EngineFolder();
    // Has to be an ASSERT, because the next line reads the first character.
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder[0], '/');
    EXPECT_EQ(hrp::ColourModulePath(), folder + "/ChromaweaveCMMC.bundle");
    // The environment belongs to the whole process, so later tests need the old value back. If
    // there was none, the unsetenv above has already restored that state.
    if (saved != nullptr) {
        setenv("MQT_CMM_DIR", keep.c_str(), 1);
    }
}

} // namespace
