// Scenarios whose later operations write over the result before them (colour
// adjustment, trim and resize) and whose first colour adjustment writes an
// uncleared output, against the road they replace: every operation
// translating into a fresh zeroed output of its input's size. The same bytes
// at one, three and all threads, the caller's image never written.
#include "ColorAdjustmentProcessor.h"
#include "FilterImageCreator.h"
#include "IplImageUtility.h"
#include "TestSupport.h"
#include "ToneCurve.h"

#include "mqt_test/ThreadCount.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

using namespace ipl;

namespace {

// The road before: a zeroed output of the input's size, the library's
// record and tone-curve tables, the print or preview translation.
IplImage inPlaceReference(const IplColorAdjustmentParam& p, const IplImage& input) {
    // The copy supplies the size, row layout and colour space. Clearing it must not reach input,
    // whose pixels are read as the source further down.
    IplImage out = input;
    std::memset(out.writableData(), 0, out.dataSize());
    const bool mono = p.adjustmentMode != kIplColorPrint && p.adjustmentMode != kIplColorPreview;
    // Slots are in the order RGB, red, green, blue. A monochrome adjustment puts its gray curve in
    // slot 0 and leaves the others null, so the library receives it through toneCurveRgb.
    const IplToneCurvePoints* curves[4] = {};
    if (!mono) {
        curves[0] = &p.color.toneCurveRgb;
        curves[1] = &p.color.toneCurveRed;
        curves[2] = &p.color.toneCurveGreen;
        curves[3] = &p.color.toneCurveBlue;
    } else {
        curves[0] = &p.monochrome.toneCurveGray;
    }
    // These vectors own the memory that made points into, so they stay in scope until the
    // translation has finished.
    std::vector<uint16_t> tables[4];
    const uint16_t* made[4] = {};
    for (int i = 0; i < 4; ++i) {
        if (curves[i] == nullptr)
            continue;
        EXPECT_EQ(ToneCurve::makeToneCurveLut(*curves[i], &tables[i]), kIplSuccess);
        // A curve without points still has to go through makeToneCurveLut successfully, but its
        // table is not passed on: the library gets null for it.
        if (curves[i]->pointCount != 0)
            made[i] = tables[i].data();
    }
    CCPARAM cc = ColorAdjustmentProcessor::libraryParam(p);
    // The curve pointers are filled in after libraryParam has supplied the other values, and
    // before CCSetParam receives the record.
    cc.toneCurveRgb = made[0];
    cc.toneCurveRed = made[1];
    cc.toneCurveGreen = made[2];
    cc.toneCurveBlue = made[3];
    // Input and output share one bit depth, as the output is a copy of the input's format.
    const int32_t bits = int32_t(IplImageUtility::getBitDepth(input.colorSpace()));
    const CCIMAGETRANSINFO formats{bits, 1, bits, 1};
    void* work = nullptr;
    EXPECT_EQ(CCAlloc(&work), 0);
    // The work area has to be allocated before its parameters are set, and set before a
    // translation runs; CCFree ends the sequence.
    EXPECT_EQ(CCSetParam(&work, &formats, &cc), 0);
    XIP_IMAGEINFO src = FilterImageCreator::describeImage(input, 3, uint32_t(bits), 1, 3);
    // The image record has a single writable pixel pointer for sources and destinations alike,
    // hence the cast on a buffer that serves as the source.
    src.pixels = const_cast<uint8_t*>(input.data());
    XIP_IMAGEINFO dst = FilterImageCreator::describeImage(out, 3, uint32_t(bits), 1, 3);
    dst.pixels = out.writableData();
    // Both print modes use the print translation, and the preview modes use the other one. The two
    // calls take the same arguments, so a wrong choice here would show up as differing bytes and
    // not as an error.
    const bool print =
        p.adjustmentMode == kIplColorPrint || p.adjustmentMode == kIplMonochromePrint;
    EXPECT_EQ(print ? CCTranslateImageProcess(&work, &src, &dst)
                    : CCTranslateImagePreview(&work, &src, &dst),
              0);
    CCFree(&work);
    return out;
}

// Pairs of input and output level: 110 is lifted to 140 with both ends fixed. The parameters keep
// a pointer to these arrays, so they live at namespace scope, and the counts 3 and 4 given below
// must match their lengths.
const IplToneCurvePoint kInPlaceLift[3] = {{0, 0}, {110, 140}, {255, 255}};
const IplToneCurvePoint kInPlaceRedDip[4] = {{0, 0}, {64, 50}, {190, 200}, {255, 255}};

IplColorAdjustmentParam inPlaceAdjustment(uint32_t mode, int16_t brightness, int16_t contrast) {
    IplColorAdjustmentParam p;
    p.adjustmentMode = mode;
    p.brightness = brightness;
    p.contrast = contrast;
    // Fills the group of settings that belongs to the mode, using the same test that
    // inPlaceReference uses to pick its curves. The two have to stay in step, or the reference
    // would read curves that were not set.
    if (mode == kIplColorPrint || mode == kIplColorPreview) {
        p.colorBalanceC = 7;
        p.colorBalanceY = -11;
        p.color.toneCurveRgb = {3, kInPlaceLift};
        p.color.toneCurveRed = {4, kInPlaceRedDip};
    } else {
        p.monochrome = IplMonochromeParams{};
        p.monochrome.monochromeX = 35;
        p.monochrome.monochromeY = -15;
        p.monochrome.toneCurveGray = {3, kInPlaceLift};
    }
    return p;
}

} // namespace

// Computes the expected bytes once per case by chaining inPlaceReference, then runs the same
// operations as a scenario at three thread counts.
TEST(InPlaceScenario, LaterOperationsWriteOverTheResultAndGiveTheBytesOfFreshOutputs) {
    // A 1201 x 803 photo: its 16-bit buffer (5.8 MB) comes from the framework's
    // kept blocks, which a released image of the same size leaves dirty.
    const uint32_t width = 1201, height = 803;
    const std::vector<uint16_t> photo16 =
        pf_test::photo(width, height, {3, 29, 19, 9000, 47000, 25, 2500, 2047});
    std::vector<uint8_t> photo8(photo16.size());
    // Keeps the high byte of each sample, so 47000 becomes 183.
    for (size_t i = 0; i < photo16.size(); ++i)
        photo8[i] = static_cast<uint8_t>(photo16[i] >> 8);
    IplColorAdjustmentParam grid = inPlaceAdjustment(kIplColorPreview, 9, 12);
    IplColorAdjustmentParam oneD = inPlaceAdjustment(kIplColorPreview, -6, 20);
    // This is the one setting that takes the second preview down the one-dimensional route; grid
    // keeps the default colorModeId.
    oneD.colorModeId = 1;
    struct Case {
        const char* what;
        IplImage input;
        std::vector<IplOperation> operations;
        std::vector<IplColorAdjustmentParam> adjustments; // the reference's steps
    };
    const IplColorAdjustmentParam a = inPlaceAdjustment(kIplColorPrint, 12, 18);
    const IplColorAdjustmentParam b = inPlaceAdjustment(kIplColorPrint, -20, -9);
    const IplColorAdjustmentParam mono = inPlaceAdjustment(kIplMonochromePrint, 5, 10);
    std::vector<Case> cases;
    // Trim and resize have default parameters and no counterpart in the reference steps, so they
    // are expected to pass the pixels through unchanged between and after the two colour
    // adjustments.
    cases.push_back({"16-bit colour, trim, colour, resize",
                     pf_test::makeImage(pf_test::bytesOf(photo16), width, height, kIplRGB16),
                     {IplOperation(a), IplOperation(IplTrimParam{}), IplOperation(b),
                      IplOperation(IplResizeParam{})},
                     {a, b}});
    cases.push_back({"8-bit colour then monochrome",
                     pf_test::makeImage(photo8, width, height, kIplRGB8),
                     {IplOperation(a), IplOperation(mono)},
                     {a, mono}});
    cases.push_back({"8-bit previews, 17-cubed then one-dimensional",
                     pf_test::makeImage(photo8, width, height, kIplRGB8),
                     {IplOperation(grid), IplOperation(oneD)},
                     {grid, oneD}});
    // Rows padded to 16 bytes, the padding not zero: each output is fresh
    // and cleared.
    std::vector<uint8_t> padded(
        size_t(IplImageUtility::calcStride({width, height}, kIplRGB16, 16)) * height, 0x77);
    // A row holds 1201 * 6 = 7206 bytes and is padded to 7216, the next multiple of 16. The last
    // 10 bytes of a row keep the value 0x77, which is why the rows are copied one at a time.
    const size_t stride = padded.size() / height;
    for (uint32_t y = 0; y < height; ++y)
        std::memcpy(&padded[y * stride], &photo16[size_t(y) * width * 3], size_t(width) * 6);
    cases.push_back({"16-bit padded rows",
                     pf_test::makeImage(padded, width, height, kIplRGB16, 16),
                     {IplOperation(a), IplOperation(b)},
                     {a, b}});

    // hardware_concurrency may return 0 when the number is unknown, and a count of 0 threads would
    // be meaningless here.
    const std::string all = std::to_string(std::max(1u, std::thread::hardware_concurrency()));
    void* lib = pf_test::library();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IplImage expected = c.input;
        // The result of one step is the input of the next, as in the scenario, but with a separate
        // output buffer for each step.
        for (const IplColorAdjustmentParam& p : c.adjustments)
            expected = inPlaceReference(p, expected);
        // A byte copy taken before any run, so that a write to the caller's pixels shows up even
        // if the output is right.
        const std::vector<uint8_t> before(c.input.data(), c.input.data() + c.input.dataSize());
        for (const std::string& threads : {std::string("1"), std::string("3"), all}) {
            SCOPED_TRACE(threads + " threads");
            // Has to stay alive until the scenario has executed, so it is declared at the top of
            // the iteration.
            const mqt_test::ThreadCount scope(threads.c_str());
            {
                // Let go dirty: its block is the next buffer of this size.
                const std::vector<uint8_t> dirt(c.input.dataSize(), 0xA5);
                const IplImage released = pf_test::makeImage(dirt, width, height, kIplRGB8);
            }
            void* s = nullptr;
            ASSERT_EQ(iplScenarioInitialize(lib, &s), 0);
            for (const IplOperation& op : c.operations)
                ASSERT_EQ(iplScenarioAppend(lib, s, op), 0);
            IplImage out;
            // A non-fatal check, so that iplScenarioTerminate still runs when the execution fails.
            EXPECT_EQ(iplScenarioExecute(lib, s, c.input, &out, {}), 0);
            iplScenarioTerminate(lib, s);
            ASSERT_EQ(out.dataSize(), expected.dataSize());
            // Compares the whole buffer including row padding. The reference clears its outputs
            // first, so 0x77 bytes carried over from the padded input would be noticed.
            EXPECT_EQ(0, std::memcmp(out.data(), expected.data(), out.dataSize()));
            EXPECT_EQ(out.paddingUnit(), c.input.paddingUnit());
            EXPECT_EQ(0, std::memcmp(c.input.data(), before.data(), before.size()))
                << "the caller's image was written";
        }
    }
}

TEST(InPlaceScenario, AFailureAfterAnOperationInPlaceLeavesTheOutputAndTheInputAlone) {
    const uint32_t width = 64, height = 48;
    const IplImage in = pf_test::makeImage(
        pf_test::bytesOf(pf_test::photo(width, height, {8, 7, 5, 9000, 40000, 100, 2000, 1023})),
        width, height, kIplRGB16);
    const std::vector<uint8_t> before(in.data(), in.data() + in.dataSize());
    void* lib = pf_test::library();
    void* s = nullptr;
    ASSERT_EQ(iplScenarioInitialize(lib, &s), 0);
    // Two colour adjustments come first, so that one has already run over the result of the other
    // when the third operation fails. With the failure in first place no in-place write would have
    // happened.
    ASSERT_EQ(iplScenarioAppend(lib, s, IplOperation(inPlaceAdjustment(kIplColorPrint, 10, 10))),
              0);
    ASSERT_EQ(iplScenarioAppend(lib, s, IplOperation(inPlaceAdjustment(kIplColorPrint, 5, 5))), 0);
    // Previews take 8-bit images only.
    ASSERT_EQ(iplScenarioAppend(lib, s, IplOperation(inPlaceAdjustment(kIplColorPreview, 0, 0))),
              0);
    // A recognisable 1 x 1 image with bytes 1, 2, 3. After the failure it must still be there,
    // which shows that the output is handed over on success and not while the steps run.
    IplImage out = pf_test::makeImage({1, 2, 3}, 1, 1, kIplRGB8);
    EXPECT_EQ(iplScenarioExecute(lib, s, in, &out, {}), kIplInvalid);
    iplScenarioTerminate(lib, s);
    ASSERT_EQ(out.dataSize(), 3u);
    EXPECT_EQ(out.data()[2], 3);
    // The in-place steps must have worked on a buffer of the scenario's own, even though the run
    // was abandoned halfway.
    EXPECT_EQ(0, std::memcmp(in.data(), before.data(), before.size()));
}
