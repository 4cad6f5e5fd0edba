// Contrast reproduction through scenarios: bands cut with real context give
// the same pixels as the whole image in one band.
#include "CRPProcessor.h"
#include "ExternalLibraryHandleManager.h"
#include "TestSupport.h"

#include "hlf/HLF.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ipl;

namespace {

// Chosen so that units of 256 do not divide the image evenly: the columns are 256, 256 and 88 wide
// and the rows 256 and 44 high, which gives 3 x 2 units with partly filled ones at the right and
// bottom.
constexpr uint32_t kW = 600;
constexpr uint32_t kH = 300;

// 16-bit RGB with edges, gradients and noise, so that a contrast filter
// changes most pixels.
std::vector<uint16_t> Photo(uint32_t w, uint32_t h) {
    return pf_test::photo(w, h, {11, 37, 23, 15000, 40000, 20, 3000, 1023});
}

// Gives each test the engine's band layout and a contrast handle of its own. The id stays -1 until
// SetUp has made the handle; valid ids start at 0. TearDown frees this one handle, so a test that
// creates another must delete it itself.
struct CrpFixture : testing::Test {
    void* lib = nullptr;
    int32_t id = -1;
    IplFilterBandParam band;
    void SetUp() override {
        lib = pf_test::library();
        ASSERT_NE(lib, nullptr);
        ASSERT_EQ(CRPProcessor::getBandParameter(&band), kIplSuccess);
        id = ExternalLibraryHandleManager::instance().createHandleCrp(0);
        ASSERT_GE(id, 0);
    }
    void TearDown() override { ExternalLibraryHandleManager::instance().deleteHandle(id); }

    // Describes a band of the 600 x 300 image whose pixels are the given input. Both rectangles
    // are the same and start at 0, 0 of the input, not at the band's place in the image, so no
    // resizing takes place; the cut tells where the band's own pixels begin.
    IplCRPParam param(IplSize input, const FilterImageCreateParam& cut) const {
        IplCRPParam p;
        p.bandParam = band;
        p.handleId = id;
        p.sourceSize = p.scaledSize = IplSize{kW, kH};
        p.bandScaledSize = input;
        p.sourceRect = p.scaledRect = IplRect{0, 0, input.width, input.height};
        // These values must be filled in: a record with bandValues[3] at zero is refused, as the
        // refusal test below shows.
        p.bandValues[2] = p.bandValues[3] = 256;
        p.bandValues[5] = p.bandValues[6] = 7;
        p.filterImageCreateParam = cut;
        return p;
    }

    // One CRP operation in a scenario of its own.
    int32_t run(const IplCRPParam& p, const IplImage& input, IplImage* output) {
        return pf_test::runOperation(lib, IplOperation(p), input, output);
    }
};

// Other tests here write the unit of 256 and the margin of 7 as plain numbers, for instance when
// they cut tiles. If the engine's layout changes, this test fails first and those numbers have to
// follow.
TEST_F(CrpFixture, ReportsTheEngineBandLayout) {
    EXPECT_EQ(band.engineFlag, 0u);
    EXPECT_EQ(band.unitWidth, 256u);
    EXPECT_EQ(band.unitHeight, 256u);
    EXPECT_EQ(band.marginTop, 7u);
    EXPECT_EQ(band.marginBottom, 7u);
    EXPECT_EQ(band.marginLeft, 7u);
    EXPECT_EQ(band.marginRight, 7u);
}

TEST_F(CrpFixture, BandsWithRealContextGiveTheWholeImageResult) {
    const std::vector<uint16_t> samples = Photo(kW, kH);
    const IplImage photo = pf_test::makeImage(pf_test::bytesOf(samples), kW, kH, kIplRGB16);

    // The whole image as one band of 3 x 2 units, every edge replicated.
    FilterImageCreateParam all{0, 0, 3, 2, 1, 1, 1, 1};
    IplImage whole;
    ASSERT_EQ(run(param(IplSize{kW, kH}, all), photo, &whole), 0);
    ASSERT_EQ(whole.imageSize().width, kW) << "the unpadded size";
    ASSERT_EQ(whole.imageSize().height, kH);
    const std::vector<uint16_t> ref = pf_test::samplesOf(whole);
    size_t changed = 0;
    for (size_t i = 0; i < ref.size(); ++i)
        changed += ref[i] != samples[i];
    // Without this check an engine that merely copied its input would pass the tile comparison
    // below. The image has 540000 samples, so more than 270000 have to differ.
    ASSERT_GT(changed, ref.size() / 2) << "the filter must change the image";

    // Tiles of one unit each, cut with up to 7 real context pixels around.
    std::vector<uint16_t> tiled(ref.size(), 0);
    for (const pf_test::Tile& t : pf_test::tiles(kW, kH, 256, 7)) {
        const uint32_t cw = t.cut.width, ch = t.cut.height;
        const IplImage piece = pf_test::makeImage(
            pf_test::bytesOf(pf_test::cutOut(samples, kW, 3, t.cut)), cw, ch, kIplRGB16);
        // The start is the offset of the tile's own pixels within the cut piece. At the left edge
        // it is 0; for the second column, own.x 256 and cut.x 249 give 7.
        const FilterImageCreateParam c{t.own.x - t.cut.x, t.own.y - t.cut.y, 1, 1, 1, 1, 1, 1};
        IplImage out;
        ASSERT_EQ(run(param(IplSize{cw, ch}, c), piece, &out), 0) << t.own.x << "," << t.own.y;
        ASSERT_EQ(out.imageSize().width, cw) << "real context is kept, padding removed";
        ASSERT_EQ(out.imageSize().height, ch);
        // The output covers the whole cut, context included, so the tile record goes along to tell
        // which part belongs in the result.
        pf_test::pasteTile(pf_test::samplesOf(out), t, tiled, kW);
    }
    // Compared without tolerance: the tiles join without a seam only if 7 pixels of real context
    // are enough for the filter to see what it saw in the whole image.
    EXPECT_EQ(tiled, ref);
}

// The band is read straight from its source and written straight into the
// output, and comes out as the padded road gives it (the band padded, the
// engine run over the band rectangle, the rectangle taken back): at the
// image's edges, with real context of the margin or less or more, without
// margins on some sides, and with units reaching past the source.
TEST_F(CrpFixture, TheBandFromItsOwnSourceIsThePaddedBand) {
    // Smaller than one unit of 256 x 256, so even a single unit reaches past the source on the
    // right and at the bottom.
    const uint32_t w = 200, h = 60;
    const std::vector<uint16_t> samples = Photo(w, h);
    const IplImage photo = pf_test::makeImage(pf_test::bytesOf(samples), w, h, kIplRGB16);
    // The same handle that the scenario uses through its id, so both roads run the engine with the
    // same settings and a difference can come only from how the band is fed in and taken out.
    void* engine = ExternalLibraryHandleManager::instance().record(id)->CRPHandle();
    ASSERT_NE(engine, nullptr);
    using Cut = FilterImageCreateParam;
    // The starts cover no context (0, 0), exactly the margin (7, 7), less (2, 3) and more (10,
    // 12). The last three cases switch some or all of the overlaps off, one of them with two units
    // side by side.
    for (const Cut& c :
         {Cut{0, 0, 1, 1, 1, 1, 1, 1}, Cut{7, 7, 1, 1, 1, 1, 1, 1}, Cut{2, 3, 1, 1, 1, 1, 1, 1},
          Cut{10, 12, 1, 1, 1, 1, 1, 1}, Cut{0, 0, 1, 1, 0, 0, 0, 0}, Cut{0, 0, 2, 1, 1, 0, 0, 1},
          Cut{0, 0, 1, 1, 0, 1, 1, 0}}) {
        IplImage out;
        ASSERT_EQ(run(param(IplSize{w, h}, c), photo, &out), 0);
        const pf_test::PaddedBand p = pf_test::paddedBand(band, c);
        std::vector<uint16_t> src = pf_test::padBand(p, samples, w, h, 3), dst(src.size(), 0);
        // Both are descriptions of the padded band over the vectors' own memory, so the vectors
        // must stay alive and keep their size until the engine has run and the result is taken
        // back.
        const XIP_IMAGEINFO s = p.image(src.data()), d = p.image(dst.data());
        ASSERT_EQ(HLF_ExecBand(engine, &s, &d, &p.rect), 0);
        EXPECT_EQ(pf_test::samplesOf(out), pf_test::unpadBand(p, dst, w, h))
            << c.startX << "," << c.startY << " overlaps " << c.overlapLeft << c.overlapTop
            << c.overlapRight << c.overlapBottom;
    }
    // A source that does not fit its padded band is refused, and so is one
    // whose buffer ends before its last pixel.
    IplImage out;
    // Zero units across leave no room for the 200 columns of the source.
    EXPECT_EQ(run(param(IplSize{w, h}, Cut{0, 0, 0, 1, 1, 1, 1, 1}), photo, &out), kIplInvalid);
    std::vector<uint8_t> cut = pf_test::bytesOf(samples);
    // Two bytes are one 16-bit sample: 71998 bytes remain of 72000, so the last pixel lacks its
    // last sample while the stated size is still 200 x 60.
    cut.resize(cut.size() - 2);
    const IplImage shortPhoto = pf_test::makeImage(cut, w, h, kIplRGB16);
    EXPECT_EQ(run(param(IplSize{w, h}, Cut{0, 0, 1, 1, 1, 1, 1, 1}), shortPhoto, &out),
              kIplInvalid);
}

TEST_F(CrpFixture, ResizesABandWhoseRectanglesDifferBeforeTheEngineRuns) {
    const uint32_t w = 100, h = 60;
    const std::vector<uint16_t> samples = Photo(w, h);
    const IplImage photo = pf_test::makeImage(pf_test::bytesOf(samples), w, h, kIplRGB16);
    const FilterImageCreateParam all{0, 0, 1, 1, 1, 1, 1, 1};
    IplCRPParam p = param(IplSize{200, 120}, all);
    // The helper fills in the size of the large test image and equal rectangles; all four are
    // replaced so that a 100 x 60 source is scaled to 200 x 120. It is the difference between the
    // two rectangles that asks for the resize.
    p.sourceSize = IplSize{w, h};
    p.scaledSize = IplSize{200, 120};
    p.sourceRect = IplRect{0, 0, w, h};
    p.scaledRect = IplRect{0, 0, 200, 120};
    IplImage out;
    ASSERT_EQ(run(p, photo, &out), 0);
    ASSERT_EQ(out.imageSize().width, 200u);
    ASSERT_EQ(out.imageSize().height, 120u);

    // Nearest neighbour at twice the size repeats every pixel 2 x 2.
    const IplImage big = pf_test::makeImage(pf_test::bytesOf(pf_test::enlarge(samples, w, h, 3, 2)),
                                            200, 120, kIplRGB16);
    // The reference run gets the photo already enlarged, with source and scaled geometry made
    // equal so that nothing is resized. Equal results show that the resize comes before the
    // filter; filtering first and enlarging afterwards would be another order of work.
    IplCRPParam same = p;
    same.sourceSize = same.scaledSize;
    same.sourceRect = same.scaledRect;
    IplImage expected;
    ASSERT_EQ(run(same, big, &expected), 0);
    EXPECT_EQ(pf_test::samplesOf(out), pf_test::samplesOf(expected));
}

TEST_F(CrpFixture, RefusesMissingHandlesIncompleteRecordsAndOtherFormats) {
    const IplImage photo = pf_test::makeImage(pf_test::bytesOf(Photo(64, 64)), 64, 64, kIplRGB16);
    const FilterImageCreateParam all{0, 0, 1, 1, 1, 1, 1, 1};
    IplImage out;

    IplCRPParam depthHandle = param(IplSize{64, 64}, all);
    const uint32_t conditions[4] = {0, 0, 0, 0};
    auto& registry = ExternalLibraryHandleManager::instance();
    // Depth and contrast handles come from one registry and share its ids, so a valid id alone
    // does not prove the right kind of handle.
    depthHandle.handleId = registry.createHandleDrp(conditions, 0, nullptr);
    ASSERT_GE(depthHandle.handleId, 0);
    EXPECT_EQ(run(depthHandle, photo, &out), kIplInvalid) << "a depth handle is no contrast handle";
    // The fixture deletes just its own contrast handle, so this one is released here.
    registry.deleteHandle(depthHandle.handleId);

    // This record and the next start complete and have a single value cleared, so the refusal can
    // be traced to that value.
    IplCRPParam noValues = param(IplSize{64, 64}, all);
    noValues.bandValues[3] = 0;
    EXPECT_EQ(run(noValues, photo, &out), kIplInvalid);
    IplCRPParam noMargin = param(IplSize{64, 64}, all);
    noMargin.bandParam.marginLeft = 0;
    EXPECT_EQ(run(noMargin, photo, &out), kIplInvalid);

    const IplImage eightBit =
        pf_test::makeImage(std::vector<uint8_t>(64 * 64 * 3, 90), 64, 64, kIplRGB8);
    EXPECT_EQ(run(param(IplSize{64, 64}, all), eightBit, &out), kIplInvalid);
    // The same output object went through all the refused runs above, so this one check covers
    // every one of them.
    EXPECT_EQ(out.data(), nullptr) << "the output is written only on success";
}

// Uses the public functions and no fixture, since the life of the handle is what is tested. An id
// of -1 asks for a new handle; an id whose handle still exists is left as it is.
TEST(CrpHandles, OneIdVariableKeepsItsHandleUntilReleased) {
    void* lib = pf_test::library();
    ASSERT_NE(lib, nullptr);
    const uint32_t values[7] = {0, 0, 0, 0, 0, 0, 0};
    int32_t id = -1;
    ASSERT_EQ(iplGetHandleIdCRP(lib, values, &id), 0);
    ASSERT_GE(id, 0);
    const int32_t first = id;
    EXPECT_EQ(iplGetHandleIdCRP(lib, values, &id), 0);
    EXPECT_EQ(id, first) << "the second call keeps the handle";
    // The id is passed by value, so the variable still holds the old number after the release. The
    // next request finds no handle under it and must make a new one instead of returning the stale
    // id.
    EXPECT_EQ(iplReleaseHandleId(lib, id), 0);
    EXPECT_EQ(ExternalLibraryHandleManager::instance().getCRPHandle(first), nullptr);
    ASSERT_EQ(iplGetHandleIdCRP(lib, values, &id), 0);
    EXPECT_NE(id, first) << "a new handle under a new id";
    EXPECT_EQ(iplReleaseHandleId(lib, id), 0);
    EXPECT_EQ(iplReleaseHandleId(lib, id), 0) << "an unknown id is no failure";

    // The engine does not know this last value. The call reports kIplEngine and leaves the
    // caller's id at -1, so a failed request cannot be mistaken for a handle.
    const uint32_t unknownFilter[7] = {0, 0, 0, 0, 0, 0, 0x7fffffff};
    int32_t none = -1;
    EXPECT_EQ(iplGetHandleIdCRP(lib, unknownFilter, &none), kIplEngine);
    EXPECT_EQ(none, -1);
    EXPECT_EQ(iplGetHandleIdCRP(lib, values, nullptr), kIplInvalid);
    EXPECT_EQ(iplGetHandleIdCRP(nullptr, values, &none), kIplNullLibrary);
    IplFilterBandParam band;
    EXPECT_EQ(iplGetBandParameterCRP(nullptr, &band), kIplNullLibrary);
    ASSERT_EQ(iplGetBandParameterCRP(lib, &band), 0);
    EXPECT_EQ(band.marginRight, 7u);
}

} // namespace
