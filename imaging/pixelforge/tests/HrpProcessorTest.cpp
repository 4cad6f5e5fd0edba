// HDR print through scenarios: the whole-image process, the pre-print
// analysis kept under an id, band corrections with the analysed handle
// (bands cut with real context give the result of the image in one band),
// and the checks of the processor.
#include "HRPProcessor.h"
#include "ExternalLibraryHandleManager.h"
#include "TestSupport.h"

#include "mqt_test/HdrScene.h"
#include "mqt_test/PrinterProfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace ipl;

namespace {

// Both sides divide by 4, which gives an analysis image of 90 x 60, and the height is four strips
// of 60 rows. The band test relies on that: a height that is no multiple of 60 would make its last
// strip run past the image.
constexpr uint32_t kHrpW = 360;
constexpr uint32_t kHrpH = 240;

// A 16-bit HDR-like scene: a dark textured left half, a bright window.
std::vector<uint16_t> Scene(uint32_t w, uint32_t h) {
    return mqt_test::hdrScene(w, h, 3, 0.9);
}

// The scene at a quarter of its size, for the analysis.
std::vector<uint16_t> Reduce(const std::vector<uint16_t>& px, uint32_t w, uint32_t h) {
    std::vector<uint16_t> out(size_t(w / 4) * (h / 4) * 3);
    // Plain decimation without averaging: output pixel (r, c) is source pixel (4r, 4c). At width
    // 360, output pixel (1, 2) starts at sample (1 * 90 + 2) * 3 = 276 and comes from sample (4 *
    // 360 + 8) * 3 = 4344. Columns and rows beyond the last whole group of four are dropped.
    for (uint32_t r = 0; r < h / 4; ++r)
        for (uint32_t c = 0; c < w / 4; ++c)
            for (int k = 0; k < 3; ++k)
                out[(size_t(r) * (w / 4) + c) * 3 + k] = px[(size_t(r * 4) * w + c * 4) * 3 + k];
    return out;
}

// Members are initialised in the order they are declared, so scene has to stay above photo, whose
// initialiser reads it. GoogleTest builds a new fixture object for each test, so a change to scene
// or photo cannot leak into another test.
struct HrpFixture : testing::Test {
    void* lib = nullptr;
    std::string printer;
    std::vector<uint16_t> scene = Scene(kHrpW, kHrpH);
    IplImage photo = pf_test::makeImage(pf_test::bytesOf(scene), kHrpW, kHrpH, kIplRGB16);

    void SetUp() override {
        lib = pf_test::library();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use lib
        // without checking it again.
        ASSERT_NE(lib, nullptr);
        printer = pf_test::scratchDir("printer") + "/printer.icc";
        // The parameter takes the printer profile as a path, so the generated bytes go to a file
        // first.
        pf_test::writeFile(printer, mqt_test::printerProfile());
    }

    // The valid baseline that the tests vary. An empty meta is passed as a null pointer with
    // length 0, which stands for no process information.
    IplHRPParam param(IplHRPProcessType type, bool print = true,
                      const std::vector<uint8_t>& meta = {}) const {
        const IplBandHdrInfo hdr{1, 0.05f, 1000.0f};
        // The print size 254.0 x 169.3 has the 3:2 shape of the 360 x 240 scene.
        return IplHRPParam(type, printer, meta.empty() ? nullptr : meta.data(), meta.size(), hdr,
                           kIplLuminance100, 254.0, 169.3, IplPrintColorMode{}, kIplPerceptual,
                           false, print, true);
    }

    // The operation is built from a copy, so the caller's p can be run again or changed
    // afterwards.
    int32_t run(const IplHRPParam& p, const IplImage& input, IplImage* output) {
        return pf_test::runOperation(lib, IplOperation(IplHRPParam(p)), input, output);
    }

    // The analysis of the reduced scene under a new id.
    int32_t analyse() {
        const std::vector<uint16_t> small = Reduce(scene, kHrpW, kHrpH);
        const IplImage reduced =
            pf_test::makeImage(pf_test::bytesOf(small), kHrpW / 4, kHrpH / 4, kIplRGB16);
        // The id goes in as -1, meaning no analysis yet, and comes back as the key to the stored
        // one. ASSERT_EQ cannot be used in a function that returns a value, so a failure is
        // recorded here and the caller has to check that the id is not negative.
        int32_t id = -1;
        EXPECT_EQ(iplExecuteHdrPrePrint(lib, param(kIplHRPPrePrint), reduced, &id), 0);
        return id;
    }

    // A band operation over a strip of the full width at row where.y of the
    // full image, whose band is h rows after startY rows of real context.
    IplHRPParam bandParam(void* handle, IplRect where, uint32_t startY, uint32_t w,
                          uint32_t h) const {
        // Three coordinate systems meet here: the full image size, the strip's place in the full
        // image, and the band's place inside the strip. For the band at row 120 the strip starts
        // at row 40 and startY is 80, and 40 + 80 gives row 120 again. If the two offsets
        // disagree, the band is treated as a different part of the picture.
        IplHRPParam p = param(kIplHRPBand);
        IplFilterBandParam band;
        // Unit 1 and margin 80 repeat what iplGetBandParameterHRP reports for the analysis. The
        // band test compares the reported layout with these numbers before it cuts strips.
        band.unitWidth = band.unitHeight = 1;
        band.marginTop = band.marginBottom = band.marginLeft = band.marginRight = 80;
        p.setBandParam(band);
        // The handle belongs to the analysis kept under an id, so that id must not be released
        // before the last band has run.
        p.setAnalizedHrpHandle(handle);
        p.setFullImageSize_px_(IplSize{kHrpW, kHrpH});
        p.setBandRect_px(where);
        p.setFilterImageCreateParam(FilterImageCreateParam{0, startY, w, h, 0, 1, 0, 1});
        return p;
    }
};

// Runs one image in print mode, in preview mode and without a print size. The scene is the same in
// all three runs, so a difference in the result comes from the parameters.
TEST_F(HrpFixture, WholeImageIsReproducedAndTaggedWithTheHdrProfile) {
    IplImage out;
    ASSERT_EQ(run(param(kIplHRPWholeImage), photo, &out), 0);
    ASSERT_EQ(out.imageSize().width, kHrpW);
    ASSERT_EQ(out.imageSize().height, kHrpH);
    EXPECT_EQ(out.colorSpace(), kIplRGB16);
    const std::vector<uint8_t> profile = pf_test::readFile(profilePathForHRP());
    // An empty reference would also match an output that carries no profile, so the comparison
    // below needs this check first.
    ASSERT_FALSE(profile.empty());
    EXPECT_EQ(std::vector<uint8_t>(out.colorProfile().data(),
                                   out.colorProfile().data() + out.colorProfile().dataSize()),
              profile);
    const std::vector<uint16_t> res = pf_test::samplesOf(out);
    // Reads the green sample, index 1 of the three. For row 220 and column 340 that is (220 * 360
    // + 340) * 3 + 1 = 238621.
    const auto at = [&](uint32_t r, uint32_t c) { return res[(size_t(r) * kHrpW + c) * 3 + 1]; };
    EXPECT_GT(at(220, 340), at(220, 10)) << "the bright window stays brighter";
    // Rules out an engine run that merely hands the input back.
    EXPECT_NE(res, scene);

    // Without the print flag the preview runs; the print size is then not
    // checked here, only by the engine, which needs one.
    IplImage previewOut;
    EXPECT_EQ(run(param(kIplHRPWholeImage, false), photo, &previewOut), 0);
    EXPECT_NE(pf_test::samplesOf(previewOut), res);
    IplHRPParam noSize(kIplHRPWholeImage, printer, nullptr, 0, IplBandHdrInfo{1, 0.05f, 1000.0f},
                       kIplLuminance100, 0, 0, IplPrintColorMode{}, kIplPerceptual, false, false,
                       true);
    // The code tells which stage refused: kIplEngine comes from the engine. With the print flag
    // set, a print width of 0 is stopped earlier with kIplInvalid, as the table of refusals
    // further down shows.
    EXPECT_EQ(run(noSize, photo, &previewOut), kIplEngine);
}

TEST_F(HrpFixture, ProcessInformationOfTheEnginesLengthIsUsedAndAnyOtherRefused) {
    std::vector<uint8_t> info(160, 0);
    // The eight words fill the first 32 bytes. Words 3, 5 and 7 are placeholders that the three
    // floats replace at byte offsets 3 * 4 = 12, 5 * 4 = 20 and 7 * 4 = 28; the remaining bytes
    // stay zero.
    const uint32_t words[8] = {1, 1, 0, 0, 85, 0, 65535, 0};
    std::memcpy(info.data(), words, sizeof words);
    const float lum[3] = {0.05f, 1.3f, 1000.0f};
    std::memcpy(info.data() + 12, &lum[0], 4);
    std::memcpy(info.data() + 20, &lum[1], 4);
    std::memcpy(info.data() + 28, &lum[2], 4);
    IplImage out;
    EXPECT_EQ(run(param(kIplHRPWholeImage, true, info), photo, &out), 0);
    // Dropping the last byte leaves the other 159 as they were, so the length alone explains the
    // refusal.
    info.resize(159);
    IplImage refused;
    EXPECT_EQ(run(param(kIplHRPWholeImage, true, info), photo, &refused), kIplEngine);
}

// One analysis serves the reference and all four strips. The order matters: analyse, fetch the
// handle, run the bands, and release the id at the end.
TEST_F(HrpFixture, BandsWithRealContextGiveTheResultOfTheImageInOneBand) {
    const int32_t id = analyse();
    ASSERT_GE(id, 0);
    void* handle = iplGetHrpHandle(lib, id);
    ASSERT_NE(handle, nullptr);
    IplFilterBandParam layout;
    // The strips below are cut with a fixed margin of 80 rows. If the engine asked for another
    // layout, these checks would point at the cause before the pixel comparison fails.
    ASSERT_EQ(iplGetBandParameterHRP(lib, id, &layout), 0);
    EXPECT_EQ(layout.unitWidth, 1u);
    EXPECT_EQ(layout.unitHeight, 1u);
    EXPECT_EQ(layout.marginLeft, 80u);
    EXPECT_EQ(layout.marginBottom, 80u);

    IplImage whole;
    // The reference is a band operation too, covering the full image with startY 0 and using the
    // same handle. What remains different between the two results is the cutting into strips.
    ASSERT_EQ(run(bandParam(handle, IplRect{0, 0, kHrpW, kHrpH}, 0, kHrpW, kHrpH), photo, &whole),
              0);
    const std::vector<uint16_t> ref = pf_test::samplesOf(whole);
    // If the engine left the pixels alone, the strips would match the reference trivially and the
    // test would prove nothing.
    ASSERT_NE(ref, scene);

    // Strips of the full width, 60 rows each, with up to 80 rows of real
    // context above and below.
    std::vector<uint16_t> banded(ref.size(), 0);
    for (uint32_t y0 = 0; y0 < kHrpH; y0 += 60) {
        const uint32_t y1 = y0 + 60;
        // The comparison comes before the subtraction because the values are unsigned: 60 - 80
        // would wrap to a huge row number. The strips become rows 0-140, 0-200, 40-240 and
        // 100-240, so the context is shorter at the top and bottom edges of the image.
        const uint32_t cy0 = y0 >= 80 ? y0 - 80 : 0, cy1 = std::min(kHrpH, y1 + 80);
        const uint32_t ch = cy1 - cy0;
        const std::vector<uint16_t> cut(scene.begin() + ptrdiff_t(cy0) * kHrpW * 3,
                                        scene.begin() + ptrdiff_t(cy1) * kHrpW * 3);
        const IplImage piece = pf_test::makeImage(pf_test::bytesOf(cut), kHrpW, ch, kIplRGB16);
        IplImage out;
        ASSERT_EQ(
            run(bandParam(handle, IplRect{0, cy0, kHrpW, ch}, y0 - cy0, kHrpW, 60), piece, &out), 0)
            << y0;
        // The output includes the context rows, so the caller has to pick out the band itself.
        ASSERT_EQ(out.imageSize().height, ch) << "the band input's own size";
        const std::vector<uint16_t> res = pf_test::samplesOf(out);
        // Copies just the 60 band rows and leaves the context behind. For y0 = 180 the strip
        // starts at row 100, so its row 80 lands in row 180 of the full result.
        std::copy_n(&res[size_t(y0 - cy0) * kHrpW * 3], size_t(60) * kHrpW * 3,
                    &banded[size_t(y0) * kHrpW * 3]);
    }
    size_t differ = 0;
    int worst = 0;
    for (size_t i = 0; i < ref.size(); ++i) {
        // The samples are 16-bit unsigned; converting to int before subtracting keeps the sign for
        // the absolute value.
        differ += ref[i] != banded[i];
        worst = std::max(worst, std::abs(int(ref[i]) - int(banded[i])));
    }
    // Equality has to be exact, since even a difference of one code value could show as a seam
    // between bands. The largest difference appears in the message to help tell rounding from
    // missing context.
    EXPECT_EQ(differ, 0u) << "largest difference " << worst;
    EXPECT_EQ(iplReleaseHandleId(lib, id), 0);
    // After the release the id no longer leads to a handle. This comes last because the bands
    // above needed the analysis.
    EXPECT_EQ(iplGetHrpHandle(lib, id), nullptr);
}

// The id variable is both input and output of iplExecuteHdrPrePrint. While it names a live
// analysis the call keeps that one; with -1 or a released id it stores a new analysis.
TEST_F(HrpFixture, OneIdVariableKeepsItsAnalysisUntilReleased) {
    int32_t id = analyse();
    ASSERT_GE(id, 0);
    const int32_t first = id;
    void* handle = iplGetHrpHandle(lib, first);
    const IplImage reduced = pf_test::makeImage(pf_test::bytesOf(Reduce(scene, kHrpW, kHrpH)),
                                                kHrpW / 4, kHrpH / 4, kIplRGB16);
    ASSERT_EQ(iplExecuteHdrPrePrint(lib, param(kIplHRPPrePrint), reduced, &id), 0);
    EXPECT_EQ(id, first) << "the second call keeps the analysis";
    EXPECT_EQ(iplGetHrpHandle(lib, id), handle);
    // The same id gives nothing when asked for as a DRP handle, so an id is tied to the kind of
    // analysis it was made for.
    EXPECT_EQ(ExternalLibraryHandleManager::instance().getDRPHandle(id), nullptr);
    EXPECT_EQ(iplReleaseHandleId(lib, id), 0);
    // The variable still holds the released number. The call must notice that nothing is stored
    // under it and must not reuse the number.
    ASSERT_EQ(iplExecuteHdrPrePrint(lib, param(kIplHRPPrePrint), reduced, &id), 0);
    EXPECT_NE(id, first) << "a new analysis under a new id";
    iplReleaseHandleId(lib, id);

    // The engine refuses analyses of images with a long side above 1,200.
    const IplImage large =
        pf_test::makeImage(std::vector<uint8_t>(1201 * 4 * 6, 0x40), 1201, 4, kIplRGB16);
    int32_t none = -1;
    // One pixel over the limit on the long side, with the height kept at 4 so that the image stays
    // small.
    EXPECT_EQ(iplExecuteHdrPrePrint(lib, param(kIplHRPPrePrint), large, &none), kIplEngine);
    // A failed analysis leaves the caller's id alone, so the variable can be passed to a later
    // call.
    EXPECT_EQ(none, -1);
    EXPECT_EQ(iplExecuteHdrPrePrint(lib, param(kIplHRPPrePrint), reduced, nullptr), kIplInvalid);
    EXPECT_EQ(iplExecuteHdrPrePrint(nullptr, param(kIplHRPPrePrint), reduced, &none),
              kIplNullLibrary);

    // Ids of other engines hold no analysis.
    const uint32_t values[7] = {};
    int32_t crp = -1;
    // A live id from another engine is a stronger check than an unknown number: the lookup finds
    // an entry but no analysis of this kind in it.
    ASSERT_EQ(iplGetHandleIdCRP(lib, values, &crp), 0);
    IplFilterBandParam band;
    EXPECT_EQ(iplGetBandParameterHRP(lib, crp, &band), kIplEngine);
    EXPECT_EQ(iplGetHrpHandle(lib, crp), nullptr);
    iplReleaseHandleId(lib, crp);
    EXPECT_EQ(iplGetBandParameterHRP(lib, -1, &band), kIplEngine);
    // The id has been released by now, yet the answer is kIplNullLibrary: the missing library is
    // reported ahead of the bad id.
    EXPECT_EQ(iplGetBandParameterHRP(nullptr, crp, &band), kIplNullLibrary);
    // This function returns a pointer, so failure can be shown just as null, without a code.
    EXPECT_EQ(iplGetHrpHandle(nullptr, first), nullptr);
}

// Several refused rows have an accepted neighbour that differs in one value, such as luminance 3
// against 2 under LRP. This ties the refusal to that value and not to the rest of the parameters.
TEST_F(HrpFixture, RefusesWhatTheEngineCannotReproduce) {
    const IplImage eightBit =
        pf_test::makeImage(std::vector<uint8_t>(16 * 16 * 3, 90), 16, 16, kIplRGB8);
    const IplImage small = pf_test::makeImage(pf_test::bytesOf(Scene(16, 16)), 16, 16, kIplRGB16);
    const IplBandHdrInfo hdr{1, 0.05f, 1000.0f};
    const auto with = [&](IplRenderingIntent intent, bool lrp, uint32_t luminance, double width,
                          bool print) {
        // The cast lets a number outside the named luminance values reach the processor, which the
        // row with luminance 3 needs.
        return IplHRPParam(kIplHRPWholeImage, printer, nullptr, 0, hdr,
                           static_cast<IplLRPEffect>(luminance), width, 100.0, IplPrintColorMode{},
                           intent, lrp, print, false);
    };
    const struct {
        const char* what;
        IplHRPParam p;
        const IplImage* input;
        int32_t result;
    } cases[] = {
        {"8-bit input", param(kIplHRPWholeImage), &eightBit, kIplInvalid},
        {"pre-print type in a scenario", param(kIplHRPPrePrint), &small, kIplInvalid},
        {"intent 2", with(kIplPerceptualPhoto, false, 0, 100, true), &small, kIplInvalid},
        {"intent 3", with(kIplSaturation, false, 0, 100, true), &small, kIplInvalid},
        {"relative colorimetric", with(kIplRelativeColorimetric, false, 0, 100, true), &small, 0},
        {"LRP with luminance 3", with(kIplPerceptual, true, 3, 100, true), &small, kIplInvalid},
        {"LRP with luminance 2", with(kIplPerceptual, true, 2, 100, true), &small, 0},
        {"print width 0", with(kIplPerceptual, false, 0, 0, true), &small, kIplInvalid},
        {"band without an analysed handle", param(kIplHRPBand), &small, kIplEngine},
    };
    for (const auto& c : cases) {
        IplImage out;
        EXPECT_EQ(run(c.p, *c.input, &out), c.result) << c.what;
    }
    // A default-constructed parameter carries no printer profile, and the run must report this as
    // invalid input.
    IplHRPParam noPrinter;
    IplImage out;
    EXPECT_EQ(run(noPrinter, small, &out), kIplInvalid) << "no printer profile";
}

// The output's buffer is not cleared before the engine fills it: a run that
// fails leaves it all zero, whatever the buffer held.
TEST_F(HrpFixture, AFailedBandLeavesAZeroedOutput) {
    const IplImage small = pf_test::makeImage(pf_test::bytesOf(Scene(16, 16)), 16, 16, kIplRGB16);
    // Drives the processor directly instead of through a scenario, because the test has to reach
    // the output buffer between dstImageFormat, which creates it, and execute, which fills it.
    HRPProcessor processor(param(kIplHRPBand));
    ASSERT_EQ(processor.initialize(), kIplSuccess);
    IplImage out;
    ASSERT_EQ(processor.dstImageFormat(small, &out), kIplSuccess);
    ASSERT_EQ(out.dataSize(), small.dataSize());
    // The pattern stands for leftovers of an earlier image. Without it a buffer that happened to
    // start at zero would pass the check below.
    std::memset(out.writableData(), 0xA5, out.dataSize());
    // No analysed handle: the engine refuses the band.
    EXPECT_EQ(processor.execute(small, &out), kIplEngine);
    const uint8_t* bytes = out.data();
    EXPECT_TRUE(std::all_of(bytes, bytes + out.dataSize(), [](uint8_t b) { return b == 0; }));
}

// The engine takes the printer profile without its length: a profile file
// cut short is refused by the processor and never handed to the engine.
TEST_F(HrpFixture, RefusesAPrinterProfileCutShortBeforeTheEngineReadsIt) {
    const std::vector<uint8_t> whole = mqt_test::printerProfile();
    const std::string cut = pf_test::scratchDir("printer") + "/cut.icc";
    // The first half keeps the header, which still declares the length of the whole profile, so
    // the file contradicts itself.
    pf_test::writeFile(cut, std::vector<uint8_t>(whole.begin(), whole.begin() + whole.size() / 2));
    const IplBandHdrInfo hdr{1, 0.05f, 1000.0f};
    const auto with = [&](IplHRPProcessType type) {
        return IplHRPParam(type, cut, nullptr, 0, hdr, kIplLuminance100, 254.0, 169.3,
                           IplPrintColorMode{}, kIplPerceptual, false, true, true);
    };
    // The conversion reports the cut profile as a null pointer. HrpParameters checks the opposite
    // case, where a whole profile's own data pointer is passed on.
    EXPECT_EQ(makeHRPParam(with(kIplHRPWholeImage)).printerProfile, nullptr);
    const IplImage small = pf_test::makeImage(pf_test::bytesOf(Scene(16, 16)), 16, 16, kIplRGB16);
    IplImage out;
    EXPECT_EQ(run(with(kIplHRPWholeImage), small, &out), kIplInvalid);
    int32_t id = -1;
    // The pre-print path has to fail as well, but its exact code is left open here.
    EXPECT_NE(iplExecuteHdrPrePrint(lib, with(kIplHRPPrePrint), small, &id), 0);
}

TEST(HrpParameters, RecordValuesBecomeTheEnginesValues) {
    const struct {
        uint32_t type, luminance;
        bool valid;
    } luminances[] = {{0, 100, true}, {1, 200, true}, {2, 400, true}, {3, 100, false}};
    // The refused type 3 still writes 100 to the output, so callers must look at the return value
    // and not at the number. validateBrightnessType has to agree with the conversion on which
    // types are valid.
    for (const auto& l : luminances) {
        uint32_t out = 0;
        EXPECT_EQ(convertToHRPLuminance(l.type, &out), l.valid);
        EXPECT_EQ(out, l.luminance);
        EXPECT_EQ(validateBrightnessType(l.type), l.valid);
    }
    // 77 marks an untouched output. Intents 0 and 1 become modes 0 and 2, while 2 and 3 write
    // nothing, so a caller has to refuse those intents before it uses the mode.
    const struct { uint32_t intent, mode; } modes[] = {{0, 0}, {1, 2}, {2, 77}, {3, 77}};
    for (const auto& m : modes) {
        uint32_t out = 77;
        convertToHRPColorMode(m.intent, &out);
        EXPECT_EQ(out, m.mode) << m.intent;
    }
    // Starting from 9 shows that both calls write a value. The sense is inverted: true becomes 0
    // and false becomes 1.
    uint32_t bk = 9;
    convertToHRPBkCompensationMode(true, &bk);
    EXPECT_EQ(bk, 0u);
    convertToHRPBkCompensationMode(false, &bk);
    EXPECT_EQ(bk, 1u);

    IplHRPParam p(kIplHRPWholeImage, pf_test::kSRGB, nullptr, 0, IplBandHdrInfo{}, kIplLuminance400,
                  210.0, 297.0, IplPrintColorMode{}, kIplRelativeColorimetric, false, true, false);
    const HRP_PRINT_PARAM print = makeHRPParam(p);
    EXPECT_EQ(print.luminance, 400u);
    EXPECT_FLOAT_EQ(print.threshold, 1.3f);
    EXPECT_EQ(print.printWidth, 210.0);
    EXPECT_EQ(print.printHeight, 297.0);
    // The record points into the parameter's profile and holds no copy, so p has to outlive print.
    EXPECT_EQ(print.printerProfile, p.colorProfile().data());
    EXPECT_EQ(print.colorMode, 2u);
    EXPECT_EQ(print.bkCompensationMode, 1u);
    EXPECT_TRUE(isExistFile(profilePathForHRP()));
    // The negative case keeps a check that answers true for any path from passing.
    EXPECT_FALSE(isExistFile(profilePathForHRP() + ".missing"));
}

} // namespace
