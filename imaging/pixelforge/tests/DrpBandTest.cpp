// Depth reproduction through scenarios: bands whose rectangles differ are
// resized with their masks, bands cut with real context give the whole-image
// result, and the depth handle is kept under the caller's id variable.
#include "DRPProcessor.h"
#include "ExternalLibraryHandleManager.h"
#include "TestSupport.h"

#include "drp/DRP.h"
#include "mqt_test/DrpProcessInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace ipl;

namespace {

constexpr uint32_t kDrpW = 600;
constexpr uint32_t kDrpH = 300;
const uint32_t kValues[7] = {0, 0, 0, 0, 0, 0, 0};

// 16-bit RGB with edges and noise, so that sharpening changes most pixels.
std::vector<uint16_t> DrpPhoto(uint32_t w, uint32_t h) {
    return pf_test::photo(w, h, {5, 13, 17, 18000, 42000, 10, 2000, 4095});
}

// A depth mask: sharp (0) on the left rising to blurred (255) on the right,
// with a sharp square in the middle.
std::vector<uint8_t> Mask(uint32_t w, uint32_t h) {
    std::vector<uint8_t> m(size_t(w) * h);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            const bool square = x > w / 3 && x < w / 2 && y > h / 3 && y < 2 * h / 3;
            m[size_t(y) * w + x] = square ? 0 : uint8_t(x * 255 / std::max(1u, w - 1));
        }
    return m;
}

IplImage Gray(const std::vector<uint8_t>& m, uint32_t w, uint32_t h) {
    return pf_test::makeImage(m, w, h, kIplGray8);
}

struct DrpFixture : testing::Test {
    void* lib = nullptr;
    int32_t id = -1;
    IplFilterBandParam band;
    void SetUp() override {
        lib = pf_test::library();
        ASSERT_NE(lib, nullptr);
        ASSERT_EQ(iplGetBandParameterDRP(lib, kValues, &id, nullptr, &band), kIplSuccess);
        ASSERT_GE(id, 0);
    }
    void TearDown() override { iplReleaseHandleId(lib, id); }

    // A main process over an input of the given size that is the whole
    // source, cut as given.
    IplDRPParam param(IplSize input, const FilterImageCreateParam& cut, IplImage* mask) const {
        IplDRPParam p;
        p.processType = kIplDRPMainLumeq;
        p.handleId = id;
        p.bandParam = band;
        p.sourceSize = p.scaledSize = p.bandScaledSize = input;
        p.sourceRect = p.scaledRect = IplRect{0, 0, input.width, input.height};
        p.bandValues[5] = p.bandValues[6] = 300;
        p.filterImageCreateParam = cut;
        p.maskImage = mask;
        return p;
    }

    int32_t run(const IplDRPParam& p, const IplImage& input, IplImage* output) {
        return pf_test::runOperation(lib, IplOperation(p), input, output);
    }
};

TEST_F(DrpFixture, ReportsTheHandlesBandLayout) {
    EXPECT_EQ(band.engineFlag, 0u);
    EXPECT_EQ(band.unitWidth, 256u);
    EXPECT_EQ(band.unitHeight, 256u);
    EXPECT_GE(band.marginLeft, 2u);
    EXPECT_EQ(band.marginTop, band.marginLeft);
    EXPECT_EQ(band.marginBottom, band.marginLeft);
    EXPECT_EQ(band.marginRight, band.marginLeft);
}

TEST_F(DrpFixture, BandsWithRealContextGiveTheWholeImageResult) {
    const std::vector<uint16_t> samples = DrpPhoto(kDrpW, kDrpH);
    const std::vector<uint8_t> depth = Mask(kDrpW, kDrpH);
    const IplImage photo = pf_test::makeImage(pf_test::bytesOf(samples), kDrpW, kDrpH, kIplRGB16);
    IplImage mask = Gray(depth, kDrpW, kDrpH);

    const FilterImageCreateParam all{0, 0, 3, 2, 1, 1, 1, 1};
    IplImage whole;
    ASSERT_EQ(run(param(IplSize{kDrpW, kDrpH}, all, &mask), photo, &whole), 0);
    ASSERT_EQ(whole.imageSize().width, kDrpW) << "the unpadded size";
    ASSERT_EQ(whole.imageSize().height, kDrpH);
    const std::vector<uint16_t> ref = pf_test::samplesOf(whole);
    size_t changed = 0;
    for (size_t i = 0; i < ref.size(); ++i)
        changed += ref[i] != samples[i];
    ASSERT_GT(changed, ref.size() / 4) << "the sharpening must change the image";

    // Tiles of one unit, each cut with up to a margin of real context, the
    // mask cut the same way.
    const uint32_t m = band.marginLeft;
    std::vector<uint16_t> tiled(ref.size(), 0);
    for (const pf_test::Tile& t : pf_test::tiles(kDrpW, kDrpH, 256, m)) {
        const uint32_t cw = t.cut.width, ch = t.cut.height;
        const IplImage piece = pf_test::makeImage(
            pf_test::bytesOf(pf_test::cutOut(samples, kDrpW, 3, t.cut)), cw, ch, kIplRGB16);
        IplImage pieceMask = Gray(pf_test::cutOut(depth, kDrpW, 1, t.cut), cw, ch);
        const FilterImageCreateParam c{t.own.x - t.cut.x, t.own.y - t.cut.y, 1, 1, 1, 1, 1, 1};
        IplImage out;
        ASSERT_EQ(run(param(IplSize{cw, ch}, c, &pieceMask), piece, &out), 0)
            << t.own.x << "," << t.own.y;
        ASSERT_EQ(out.imageSize().width, cw) << "real context is kept, padding removed";
        ASSERT_EQ(out.imageSize().height, ch);
        pf_test::pasteTile(pf_test::samplesOf(out), t, tiled, kDrpW);
    }
    EXPECT_EQ(tiled, ref);
}

// The padded road: the band and its mask padded, sharpened over the band
// rectangle by the engine, and the rectangle taken back.
std::vector<uint16_t> PaddedRoad(void* engine, const IplFilterBandParam& band,
                                 const FilterImageCreateParam& c,
                                 const std::vector<uint16_t>& samples,
                                 const std::vector<uint8_t>& depth, uint32_t w, uint32_t h) {
    const pf_test::PaddedBand p = pf_test::paddedBand(band, c);
    std::vector<uint16_t> src = pf_test::padBand(p, samples, w, h, 3), dst(src.size(), 0);
    std::vector<uint8_t> mask = pf_test::padBand(p, depth, w, h, 1);
    const XIP_IMAGEINFO s = p.image(src.data()), m = p.mask(mask.data()), d = p.image(dst.data());
    EXPECT_EQ(DRP_ApplyDRPForEachBand(engine, &s, &m, &p.rect, &d), 0);
    return pf_test::unpadBand(p, dst, w, h);
}

// The band is read straight from its source and written straight into the
// output, and comes out as the padded road gives it: at the image's edges,
// with real context of the margin or less or more, without margins on some
// sides, and with units reaching past the source.
TEST_F(DrpFixture, TheBandFromItsOwnSourceIsThePaddedBand) {
    const uint32_t w = 200, h = 70;
    const std::vector<uint16_t> samples = DrpPhoto(w, h);
    const std::vector<uint8_t> depth = Mask(w, h);
    const IplImage photo = pf_test::makeImage(pf_test::bytesOf(samples), w, h, kIplRGB16);
    IplImage mask = Gray(depth, w, h);
    void* engine = ExternalLibraryHandleManager::instance().record(id)->DRPHandle();
    ASSERT_NE(engine, nullptr);
    const uint32_t m = band.marginLeft;
    using Cut = FilterImageCreateParam;
    for (const Cut& c :
         {Cut{0, 0, 1, 1, 1, 1, 1, 1}, Cut{m, m, 1, 1, 1, 1, 1, 1}, Cut{1, 2, 1, 1, 1, 1, 1, 1},
          Cut{m + 3, m + 5, 1, 1, 1, 1, 1, 1}, Cut{0, 0, 1, 1, 0, 0, 0, 0},
          Cut{0, 0, 2, 1, 1, 0, 0, 1}, Cut{0, 0, 1, 1, 0, 1, 1, 0}}) {
        IplImage out;
        ASSERT_EQ(run(param(IplSize{w, h}, c, &mask), photo, &out), 0);
        ASSERT_EQ(out.imageSize().width, w);
        ASSERT_EQ(out.imageSize().height, h);
        EXPECT_EQ(pf_test::samplesOf(out), PaddedRoad(engine, band, c, samples, depth, w, h))
            << c.startX << "," << c.startY << " overlaps " << c.overlapLeft << c.overlapTop
            << c.overlapRight << c.overlapBottom;
    }
    // A source that does not fit its padded band is refused, and so are a
    // band and a mask whose buffers end before their last pixel.
    IplImage out;
    EXPECT_EQ(run(param(IplSize{w, h}, Cut{0, 0, 0, 1, 1, 1, 1, 1}, &mask), photo, &out),
              kIplInvalid);
    const Cut all{0, 0, 1, 1, 1, 1, 1, 1};
    std::vector<uint8_t> cut = pf_test::bytesOf(samples);
    cut.resize(cut.size() - 2);
    const IplImage shortPhoto = pf_test::makeImage(cut, w, h, kIplRGB16);
    EXPECT_EQ(run(param(IplSize{w, h}, all, &mask), shortPhoto, &out), kIplInvalid);
    IplImage shortMask = Gray(std::vector<uint8_t>(depth.begin(), depth.end() - 1), w, h);
    EXPECT_EQ(run(param(IplSize{w, h}, all, &shortMask), photo, &out), kIplInvalid);
}

// The band is given at half the output resolution: the band and its mask
// are brought to the output size first, and the result equals the band
// enlarged beforehand.
TEST_F(DrpFixture, ResizesABandAndItsMaskWhenTheRectanglesDiffer) {
    const uint32_t w = 100, h = 60;
    const std::vector<uint16_t> samples = DrpPhoto(w, h);
    const std::vector<uint8_t> depth = Mask(w, h);
    const IplImage photo = pf_test::makeImage(pf_test::bytesOf(samples), w, h, kIplRGB16);
    IplImage mask = Gray(depth, w, h);
    const FilterImageCreateParam all{0, 0, 1, 1, 1, 1, 1, 1};
    IplDRPParam p = param(IplSize{200, 120}, all, &mask);
    p.sourceSize = IplSize{w, h};
    p.sourceRect = IplRect{0, 0, w, h};
    IplImage out;
    ASSERT_EQ(run(p, photo, &out), 0);
    ASSERT_EQ(out.imageSize().width, 200u);
    ASSERT_EQ(out.imageSize().height, 120u);

    const IplImage big = pf_test::makeImage(pf_test::bytesOf(pf_test::enlarge(samples, w, h, 3, 2)),
                                            200, 120, kIplRGB16);
    IplImage bigMask = Gray(pf_test::enlarge(depth, w, h, 1, 2), 200, 120);
    IplImage expected;
    ASSERT_EQ(run(param(IplSize{200, 120}, all, &bigMask), big, &expected), 0);
    EXPECT_EQ(pf_test::samplesOf(out), pf_test::samplesOf(expected));

    // A mask already at the output size is used as it is.
    IplImage keptMask = bigMask;
    p.maskImage = &keptMask;
    IplImage again;
    ASSERT_EQ(run(p, photo, &again), 0);
    EXPECT_EQ(pf_test::samplesOf(again), pf_test::samplesOf(expected));
}

// The mask made by analysis is brought from its own size to the output
// size, reading the whole mask and producing the band's rectangle.
TEST_F(DrpFixture, BringsTheAnalysisMaskToTheBandsRectangle) {
    const uint32_t w = 120, h = 80;
    const std::vector<uint16_t> samples = DrpPhoto(w, h);
    const std::vector<uint8_t> depth = Mask(w / 2, h / 2);
    const IplImage photo = pf_test::makeImage(pf_test::bytesOf(samples), w, h, kIplRGB16);
    IplImage small = Gray(depth, w / 2, h / 2);
    const FilterImageCreateParam all{0, 0, 1, 1, 1, 1, 1, 1};
    IplDRPParam p = param(IplSize{w, h}, all, &small);
    p.processType = kIplDRPMainAnalysis;
    IplImage out;
    ASSERT_EQ(run(p, photo, &out), 0);

    IplImage enlarged = Gray(pf_test::enlarge(depth, w / 2, h / 2, 1, 2), w, h);
    IplImage expected;
    ASSERT_EQ(run(param(IplSize{w, h}, all, &enlarged), photo, &expected), 0);
    EXPECT_EQ(pf_test::samplesOf(out), pf_test::samplesOf(expected));
}

TEST(DrpMaskPreprocess, ResizesTheDepthMapToTheTargetSizeFirst) {
    void* lib = pf_test::library();
    ASSERT_NE(lib, nullptr);
    tagDRP_PROCESS_INFO info = mqt_test::validDrpProcessInfo();
    EXPECT_EQ(iplCanApplyDRP(lib, &info), 0);
    // Codes 128, 255, 64, 0 give the depths 0, 255, 128, 255.
    const IplImage map = pf_test::makeImage({128, 255, 64, 0}, 4, 1, kIplGray8);
    IplDRPParam p;
    p.processType = kIplDRPMaskPreprocess;
    p.preprocessInfo = &info;
    p.preprocessInfoLength = sizeof info;
    p.maskSourceSize = IplSize{4, 1};
    p.maskTargetSize = IplSize{8, 2};
    DRPProcessor processor(p);
    IplImage out;
    ASSERT_EQ(processor.dstImageFormat(map, &out), 0);
    ASSERT_EQ(processor.execute(map, &out), 0);
    ASSERT_EQ(out.imageSize().width, 8u);
    ASSERT_EQ(out.imageSize().height, 2u);
    const std::vector<uint8_t> row = {0, 0, 255, 255, 128, 128, 255, 255};
    std::vector<uint8_t> both = row;
    both.insert(both.end(), row.begin(), row.end());
    EXPECT_EQ(std::vector<uint8_t>(out.data(), out.data() + out.dataSize()), both);

    info.last = 0;
    EXPECT_EQ(iplCanApplyDRP(lib, &info), kIplSetup);
    EXPECT_EQ(iplCanApplyDRP(lib, nullptr), kIplInvalid);
    EXPECT_EQ(iplCanApplyDRP(nullptr, &info), kIplNullLibrary);
}

TEST(DrpMaskPreprocess, ADepthBlockShorterThanTheRecordIsRefusedUnread) {
    void* lib = pf_test::library();
    ASSERT_NE(lib, nullptr);
    const tagDRP_PROCESS_INFO info = mqt_test::validDrpProcessInfo();
    // The block on the heap at its own length, so a read past it is seen.
    const std::vector<uint8_t> whole(reinterpret_cast<const uint8_t*>(&info),
                                     reinterpret_cast<const uint8_t*>(&info) + sizeof info);
    const std::vector<uint8_t> cut(whole.begin(), whole.end() - 1);
    EXPECT_EQ(iplCanApplyDRP(lib, whole.data(), whole.size()), 0);
    EXPECT_EQ(iplCanApplyDRP(lib, cut.data(), cut.size()), kIplInvalid);
    EXPECT_EQ(iplCanApplyDRP(lib, nullptr, sizeof info), kIplInvalid);
    EXPECT_EQ(iplCanApplyDRP(nullptr, whole.data(), whole.size()), kIplNullLibrary);

    const IplImage map = pf_test::makeImage({128, 255, 64, 0}, 4, 1, kIplGray8);
    for (const auto* block : {&whole, &cut}) {
        IplDRPParam p;
        p.processType = kIplDRPMaskPreprocess;
        p.preprocessInfo = block->data();
        p.preprocessInfoLength = block->size();
        p.maskSourceSize = p.maskTargetSize = IplSize{4, 1};
        DRPProcessor processor(p);
        IplImage out;
        ASSERT_EQ(processor.dstImageFormat(map, &out), 0);
        EXPECT_EQ(processor.execute(map, &out), block == &whole ? kIplSuccess : kIplInvalid);
    }
}

TEST(DrpHandles, OneIdVariableKeepsItsHandleUntilReleased) {
    void* lib = pf_test::library();
    ASSERT_NE(lib, nullptr);
    int32_t id = -1;
    IplFilterBandParam band;
    ASSERT_EQ(iplGetBandParameterDRP(lib, kValues, &id, nullptr, &band), 0);
    const int32_t first = id;
    void* handle = ExternalLibraryHandleManager::instance().getDRPHandle(first);
    ASSERT_NE(handle, nullptr);
    ASSERT_EQ(iplGetBandParameterDRP(lib, kValues, &id, nullptr, &band), 0);
    EXPECT_EQ(id, first) << "the second call keeps the handle";
    EXPECT_EQ(ExternalLibraryHandleManager::instance().getDRPHandle(first), handle);
    EXPECT_EQ(iplGetHrpHandle(lib, first), nullptr) << "a depth id holds no HDR handle";
    EXPECT_EQ(iplGetBandParameterHRP(lib, first, &band), kIplEngine);
    EXPECT_EQ(iplReleaseHandleId(lib, first), 0);
    ASSERT_EQ(iplGetBandParameterDRP(lib, kValues, &id, nullptr, &band), 0);
    EXPECT_NE(id, first) << "a new handle under a new id";
    EXPECT_EQ(iplReleaseHandleId(lib, id), 0);

    // A contrast id is no depth id: a depth handle is made for it.
    int32_t crp = -1;
    ASSERT_EQ(iplGetHandleIdCRP(lib, kValues, &crp), 0);
    int32_t shared = crp;
    ASSERT_EQ(iplGetBandParameterDRP(lib, kValues, &shared, nullptr, &band), 0);
    EXPECT_NE(shared, crp);
    iplReleaseHandleId(lib, shared);
    iplReleaseHandleId(lib, crp);

    const uint32_t unknownFilter[7] = {0, 0, 0, 0, 0, 0, 0x7fffffff};
    int32_t none = -1;
    EXPECT_EQ(iplGetBandParameterDRP(lib, unknownFilter, &none, nullptr, &band), kIplEngine);
    EXPECT_EQ(none, -1);
    EXPECT_EQ(iplGetBandParameterDRP(lib, kValues, nullptr, nullptr, &band), kIplInvalid);
    EXPECT_EQ(iplGetBandParameterDRP(lib, kValues, &none, nullptr, nullptr), kIplInvalid);
    EXPECT_EQ(iplGetBandParameterDRP(nullptr, kValues, &none, nullptr, &band), kIplNullLibrary);
    EXPECT_EQ(none, -1);
}

} // namespace
