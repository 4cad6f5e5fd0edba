// Colour adjustment through a scenario, the mapping onto the library's
// record, and the tone-curve tables.
#include "ColorAdjustmentProcessor.h"
#include "TestSupport.h"
#include "ToneCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <new>
#include <random>

using namespace ipl;

namespace {

// Starts from a default record and sets the mode alone, so a test changes just the fields it is
// about. The neutral test also relies on those defaults leaving the pixels as they are.
IplColorAdjustmentParam params(uint32_t mode) {
    IplColorAdjustmentParam p;
    p.adjustmentMode = mode;
    return p;
}

// Runs one colour adjustment in a scenario of its own and returns the code of the execute step. A
// refused append fails the test through EXPECT instead of reaching the caller, so the refusals
// checked below come from execution. The scenario is terminated before the caller reads the
// output, so the output has to outlive it.
int32_t run(const IplColorAdjustmentParam& p, const IplImage& in, IplImage* out) {
    void* lib = pf_test::library();
    void* s = nullptr;
    EXPECT_EQ(iplScenarioInitialize(lib, &s), 0);
    EXPECT_EQ(iplScenarioAppend(lib, s, IplOperation(p)), 0);
    const int32_t rc = iplScenarioExecute(lib, s, in, out, {});
    iplScenarioTerminate(lib, s);
    return rc;
}

// A fixed seed gives the same bytes on every run, so a failure can be repeated. The distribution
// works on int because the standard does not define it for uint8_t; the range 0 to 255 makes the
// cast lossless.
std::vector<uint8_t> randomBytes(size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> d(0, 255);
    std::vector<uint8_t> v(n);
    for (auto& b : v)
        b = static_cast<uint8_t>(d(gen));
    return v;
}

} // namespace

TEST(ColorAdjustment, NeutralSettingsLeaveEveryPixelUnchanged) {
    // Print modes at both depths, the one-dimensional colour preview at 8 bits.
    struct Case {
        uint32_t mode;
        uint16_t colorModeId;
        IplColorSpace cs;
    } cases[] = {{kIplColorPrint, 0, kIplRGB16},
                 {kIplColorPrint, 0, kIplRGB8},
                 {kIplColorPreview, 1, kIplRGB8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Both sides are odd, so work done on pixels in even groups has a remainder to deal with.
        // The image has 61103 pixels: 183309 bytes at 8 bits and 366618 at 16 bits.
        const uint32_t width = 301, height = 203;
        const size_t bytes = size_t{width} * height * (c.cs == kIplRGB16 ? 6 : 3);
        const IplImage in =
            pf_test::makeImage(randomBytes(bytes, c.mode + c.cs), width, height, c.cs);
        IplColorAdjustmentParam p = params(c.mode);
        // Matters for the preview case: colour mode 1 selects mode word 0xC1, where colour mode 0
        // without soft proof would select 0xC2 (see the mode word test).
        p.colorModeId = c.colorModeId;
        IplImage out;
        ASSERT_EQ(run(p, in, &out), 0);
        // Has to hold before the comparison below, which reads as many bytes from the output as
        // the input has.
        ASSERT_EQ(out.dataSize(), in.dataSize());
        EXPECT_EQ(0, std::memcmp(out.data(), in.data(), in.dataSize()));
    }
}

TEST(ColorAdjustment, PaddedRowsAreAdjustedRowByRow) {
    // 5-pixel rows padded to 16 bytes: padding neither read as pixels nor
    // shifting the next row.
    std::vector<uint8_t> px(16 * 3, 0);
    // The rows hold 0 to 14, 20 to 34 and 40 to 54, so no value occurs twice and a shift shows.
    // Reading without regard to the padding would start row 1 at byte 15, a zero, instead of at
    // byte 16, which holds 20.
    for (int y = 0; y < 3; ++y)
        for (int i = 0; i < 15; ++i)
            px[y * 16 + i] = static_cast<uint8_t>(20 * y + i);
    const IplImage in = pf_test::makeImage(px, 5, 3, kIplRGB8, 16);
    IplImage out;
    ASSERT_EQ(run(params(kIplColorPrint), in, &out), 0);
    // The output keeps the row step of the input, which is what lets the loop below index both
    // with y * 16 + i. Byte 15 of a row is padding and is not compared.
    EXPECT_EQ(out.paddingUnit(), 16);
    for (int y = 0; y < 3; ++y)
        for (int i = 0; i < 15; ++i)
            EXPECT_EQ(out.data()[y * 16 + i], px[y * 16 + i]);
}

// Runs each record against a tiny image and compares the code. Limits are tried from both sides
// where it counts: brightness 50 and -50 are accepted and 51 is refused, so the range includes its
// ends.
TEST(ColorAdjustment, ValidationRefusesBadRecordsAndImages) {
    const IplImage rgb8 = pf_test::makeImage({1, 2, 3}, 1, 1, kIplRGB8);
    const IplImage rgb16 = pf_test::makeImage({1, 2, 3, 4, 5, 6}, 1, 1, kIplRGB16);
    const IplImage gray = pf_test::makeImage({1}, 1, 1, kIplGray8);
    struct Case {
        const char* what;
        IplColorAdjustmentParam p;
        const IplImage* image;
        int32_t code;
    };
    // Builds a record that differs from the default in what the change function sets, so a refusal
    // can be traced to that one change. The record is returned by value after the change function
    // has finished.
    auto with = [](uint32_t mode, auto change) {
        IplColorAdjustmentParam p = params(mode);
        change(p);
        return p;
    };
    const Case cases[] = {
        {"grayscale image", params(kIplColorPrint), &gray, kIplInvalid},
        {"16-bit preview", params(kIplColorPreview), &rgb16, kIplInvalid},
        {"brightness 51", with(kIplColorPrint, [](auto& p) { p.brightness = 51; }), &rgb8,
         kIplInvalid},
        {"brightness -50", with(kIplColorPrint, [](auto& p) { p.brightness = -50; }), &rgb8, 0},
        {"brightness 50", with(kIplColorPrint, [](auto& p) { p.brightness = 50; }), &rgb16, 0},
        {"balance 51", with(kIplColorPrint, [](auto& p) { p.colorBalanceY = 51; }), &rgb8,
         kIplInvalid},
        {"darker tone 5", with(kIplColorPrint, [](auto& p) { p.darkerTone = 5; }), &rgb8,
         kIplInvalid},
        {"toning x -101",
         with(kIplMonochromePrint, [](auto& p) { p.monochrome.monochromeX = -101; }), &rgb8,
         kIplInvalid},
        {"mono shadow 51", with(kIplMonochromePrint, [](auto& p) { p.monochrome.shadow = 51; }),
         &rgb8, kIplInvalid},
        {"17 anchors",
         with(kIplColorPrint,
              [](auto& p) {
                  // Static because the curve takes a pointer to the points and the record is used
                  // long after this lambda has returned; a local array would be gone by then.
                  static IplToneCurvePoint pts[17];
                  // The anchors run from 0 to 240 in steps of 15, which fits in 8 bits and keeps
                  // rising, so the count of 17 is the thing that gets the record refused.
                  for (int i = 0; i < 17; ++i)
                      pts[i] = {static_cast<uint8_t>(i * 15), static_cast<uint8_t>(i * 15)};
                  p.color.toneCurveRed = {17, pts};
              }),
         &rgb8, kIplInvalid},
        {"anchors missing",
         with(kIplColorPrint,
              [](auto& p) {
                  // A count of three promises points that the null pointer does not give; the
                  // record has to be refused before anything reads them.
                  p.color.toneCurveRgb = {3, nullptr};
              }),
         &rgb8, kIplInvalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IplImage out;
        EXPECT_EQ(run(c.p, *c.image, &out), c.code);
    }
}

// The preview rows differ from the print rows by 0x80: 0x40 becomes 0xC0 and 0x10 becomes 0x90.
// Within colour preview, colour mode 1 gives 0xC1, colour mode 2 or soft proof gives 0xC0, and
// neither gives 0xC2.
TEST(ColorAdjustment, ModeWordsFollowTheModeAndTheColourMode) {
    struct Case {
        uint32_t mode;
        uint16_t colorModeId;
        uint8_t softProof;
        int16_t word;
    } cases[] = {
        {kIplColorPrint, 0, 0, 0x40},        {kIplMonochromePrint, 3, 0, 0x10},
        {kIplMonochromePreview, 0, 0, 0x90}, {kIplColorPreview, 1, 0, 0xC1},
        {kIplColorPreview, 2, 0, 0xC0},      {kIplColorPreview, 0, 1, 0xC0},
        {kIplColorPreview, 0, 0, 0xC2},
    };
    for (const Case& c : cases) {
        IplColorAdjustmentParam p = params(c.mode);
        p.colorModeId = c.colorModeId;
        p.softProof = c.softProof;
        EXPECT_EQ(ColorAdjustmentProcessor::modeWord(p), c.word) << c.mode << "/" << c.colorModeId;
    }
}

// Monochrome levels 1 to 3 map to five times the level, but level 4 maps to 1 and not to 20. In
// colour print level 4 maps to 1 as well, while levels 1 and 3 map to 0.
TEST(ColorAdjustment, DarkerToneLevelsMapOntoTheLibraryScale) {
    struct Case {
        uint32_t mode;
        uint16_t level;
        int16_t library;
    } cases[] = {
        {kIplColorPrint, 4, 1},      {kIplColorPrint, 3, 0},       {kIplColorPrint, 1, 0},
        {kIplMonochromePrint, 1, 5}, {kIplMonochromePrint, 2, 10}, {kIplMonochromePrint, 3, 15},
        {kIplMonochromePrint, 4, 1}, {kIplMonochromePrint, 0, 0},
    };
    for (const Case& c : cases) {
        IplColorAdjustmentParam p = params(c.mode);
        // Colour and monochrome records keep the darker tone in separate fields, so the level must
        // go into the one that belongs to the mode.
        if (c.mode == kIplColorPrint)
            p.darkerTone = c.level;
        else
            p.monochrome.darkerTone = c.level;
        const CCPARAM cc = ColorAdjustmentProcessor::libraryParam(p);
        EXPECT_EQ(cc.darkerTone, c.library) << c.mode << "/" << c.level;
        EXPECT_EQ(cc.header, 48);
    }
    // Monochrome records carry no colour balance; colour records no toning.
    IplColorAdjustmentParam mono = params(kIplMonochromePrint);
    // Set on purpose although the mode is monochrome: the mapped record must show 0 here, while
    // the toning of 30 and the highlight of -10 pass through with value and sign unchanged.
    mono.colorBalanceC = 20;
    mono.monochrome.monochromeX = 30;
    mono.monochrome.highlight = -10;
    const CCPARAM m = ColorAdjustmentProcessor::libraryParam(mono);
    EXPECT_EQ(m.colorBalanceC, 0);
    EXPECT_EQ(m.monochromeX, 30);
    EXPECT_EQ(m.highlight, -10);
}

TEST(ColorAdjustment, ANewRecordStartsWithZeroMonochromeValues) {
    // Made over bytes that are not zero, as a record on a used stack is.
    alignas(IplColorAdjustmentParam) unsigned char storage[sizeof(IplColorAdjustmentParam)];
    std::memset(storage, 0xA5, sizeof storage);
    // There are no parentheses after the type on purpose: with them, the language could zero the
    // storage first and hide a member that has no initial value. Written this way, such a member
    // may still show the 0xA5 bytes.
    const auto* p = new (storage) IplColorAdjustmentParam;
    const IplMonochromeParams& m = p->monochrome;
    EXPECT_EQ(m.monochromeX, 0);
    EXPECT_EQ(m.monochromeY, 0);
    EXPECT_EQ(m.toneCurveGray.pointCount, 0);
    EXPECT_EQ(m.toneCurveGray.points, nullptr);
    EXPECT_EQ(m.darkerTone, 0);
    EXPECT_EQ(m.monochromeContrast, 0);
    EXPECT_EQ(m.highlight, 0);
    EXPECT_EQ(m.shadow, 0);
    // An object made by placement new is not destroyed with its storage, so the destructor is
    // called by hand.
    p->~IplColorAdjustmentParam();
}

// Full toning along x lifts the first two samples equally and lowers the third, a shift from grey
// towards yellow. The input of 128 lies outside both bounds, so a pixel left untoned fails.
TEST(ColorAdjustment, MonochromePrintTonesAGreyImage) {
    IplColorAdjustmentParam p = params(kIplMonochromePrint);
    p.monochrome.monochromeX = 100;
    const IplImage in = pf_test::makeImage({128, 128, 128}, 1, 1, kIplRGB8);
    IplImage out;
    ASSERT_EQ(run(p, in, &out), 0);
    EXPECT_GT(out.data()[0], 160);
    EXPECT_EQ(out.data()[0], out.data()[1]);
    EXPECT_LT(out.data()[2], 100);
}

// An empty curve is valid and gives 4096 entries spread over the full 16-bit range, rounded to
// nearest: entry 1 is 16, entry 2048 is 32776 and entry 4095 is 65535.
TEST(ToneCurveTable, NoAnchorsGiveTheStraightLine) {
    std::vector<uint16_t> lut;
    ASSERT_EQ(ToneCurve::makeToneCurveLut({}, &lut), 0);
    ASSERT_EQ(lut.size(), 4096u);
    for (int i = 0; i < 4096; ++i)
        ASSERT_EQ(lut[i], static_cast<uint16_t>(std::lround(i * 65535.0 / 4095))) << i;
}

TEST(ToneCurveTable, AnchorsAreWidenedToTwelveAndSixteenBits) {
    // (0, 0), (128, 192), (255, 255): the middle anchor lands at x 2056 with
    // level 192 x 257.
    const IplToneCurvePoint pts[3] = {{0, 0}, {128, 192}, {255, 255}};
    std::vector<uint16_t> lut;
    ASSERT_EQ(ToneCurve::makeToneCurveLut({3, pts}, &lut), 0);
    EXPECT_EQ(lut[0], 0);
    // The 8-bit position is widened by repeating its top bits: 128 gives 2048 + 8 = 2056, and 255
    // gives 4080 + 15 = 4095, the last entry. The level is multiplied by 257, so 192 becomes 49344
    // and 255 becomes 65535.
    EXPECT_EQ(lut[(128 << 4) | (128 >> 4)], 192 * 257);
    EXPECT_EQ(lut[4095], 65535);
    EXPECT_EQ(ToneCurve::makeToneCurveLut({3, pts}, nullptr), kIplInvalid);
    EXPECT_EQ(ToneCurve::makeToneCurveLut({2, nullptr}, &lut), kIplInvalid);
    IplToneCurvePoint many[17];
    for (int i = 0; i < 17; ++i)
        many[i] = {static_cast<uint8_t>(i * 15), 0};
    // Called directly, the table maker answers too many anchors with kIplSetup, whereas a scenario
    // refuses a record with 17 anchors with kIplInvalid. Callers of the two cannot share one check
    // of the code.
    EXPECT_EQ(ToneCurve::makeToneCurveLut({17, many}, &lut), kIplSetup);
}
