// The band engines through scenarios on one, two, eight and all threads:
// the depth mask made by analysis, depth bands, contrast bands, and one
// scenario of HDR, depth and contrast bands in a row give the same bytes,
// and the same bytes as the engines gave when their checksums were taken
// (a change of speed that changes a pixel shows here).
#include "TestSupport.h"

#include "mqt_test/HdrScene.h"
#include "mqt_test/PrinterProfile.h"

#include "mqt_test/ThreadCount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

using namespace ipl;

namespace {

// The image of the bands, and the analysis copy the depth mask is made
// from (the depth analysis takes a long side of 1200).
constexpr uint32_t kBandW = 600;
constexpr uint32_t kBandH = 200;
constexpr uint32_t kAnalysisW = 1200;
constexpr uint32_t kAnalysisH = 240;
const uint32_t kFilter0[7] = {0, 0, 0, 0, 0, 0, 0};

using mqt_test::ThreadCount;

// The operations, appended in order, as one scenario over input; the
// result's bytes (empty when a step fails).
std::vector<uint8_t> RunScenario(void* lib, const std::vector<IplOperation>& operations,
                                 const IplImage& input) {
    void* s = nullptr;
    if (iplScenarioInitialize(lib, &s) != 0)
        return {};
    bool ok = true;
    for (const IplOperation& op : operations)
        ok = ok && iplScenarioAppend(lib, s, op) == 0;
    IplImage out;
    ok = ok && iplScenarioExecute(lib, s, input, &out, {}) == 0;
    iplScenarioTerminate(lib, s);
    return ok ? std::vector<uint8_t>(out.data(), out.data() + out.dataSize())
              : std::vector<uint8_t>{};
}

// FNV-1a of the bytes, as sixteen hexadecimal digits.
std::string Checksum(const std::vector<uint8_t>& bytes) {
    uint64_t h = 14695981039346656037ull;
    for (uint8_t b : bytes)
        h = (h ^ b) * 1099511628211ull;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// Places a depth or contrast record on the whole image as one band of
// 3 x 1 units, every edge replicated.
template <class Record>
void PlaceOnWholeImage(Record& p, int32_t id, const IplFilterBandParam& band) {
    p.handleId = id;
    p.bandParam = band;
    p.sourceSize = p.scaledSize = p.bandScaledSize = IplSize{kBandW, kBandH};
    p.sourceRect = p.scaledRect = IplRect{0, 0, kBandW, kBandH};
    p.bandValues[2] = p.bandValues[3] = 256;
    p.bandValues[5] = p.bandValues[6] = 300;
    p.filterImageCreateParam = FilterImageCreateParam{0, 0, 3, 1, 1, 1, 1, 1};
}

TEST(BandEngines, GiveTheSameBytesOnOneTwoEightAndAllThreads) {
    void* lib = pf_test::library();
    ASSERT_NE(lib, nullptr);
    const std::vector<uint16_t> scene = mqt_test::hdrScene(kBandW, kBandH, 3, 0.9);
    const IplImage photo = pf_test::makeImage(pf_test::bytesOf(scene), kBandW, kBandH, kIplRGB16);
    const IplImage analysisCopy =
        pf_test::makeImage(pf_test::bytesOf(mqt_test::hdrScene(kAnalysisW, kAnalysisH, 3, 0.9)),
                           kAnalysisW, kAnalysisH, kIplRGB16);
    const std::string printer = pf_test::scratchDir("band-threads") + "/printer.icc";
    pf_test::writeFile(printer, mqt_test::printerProfile());
    const auto hdrRecord = [&](IplHRPProcessType type) {
        return IplHRPParam(type, printer, nullptr, 0, IplBandHdrInfo{1, 0.05f, 1000.0f},
                           kIplLuminance100, 254.0, 84.7, IplPrintColorMode{}, kIplPerceptual,
                           false, true, true);
    };

    // The handles: depth and contrast by filter, HDR by analysis of the image.
    int32_t drp = -1, crp = -1, hrp = -1;
    IplFilterBandParam drpBand, crpBand;
    ASSERT_EQ(iplGetBandParameterDRP(lib, kFilter0, &drp, nullptr, &drpBand), 0);
    ASSERT_EQ(iplGetHandleIdCRP(lib, kFilter0, &crp), 0);
    ASSERT_EQ(iplGetBandParameterCRP(lib, &crpBand), 0);
    ASSERT_EQ(iplExecuteHdrPrePrint(lib, hdrRecord(kIplHRPPrePrint), photo, &hrp), 0);

    IplDRPParam create;
    create.processType = kIplDRPMaskCreate;
    const std::vector<IplOperation> makeMask = {IplOperation(create)};
    IplImage mask;
    IplHRPParam hdr = hdrRecord(kIplHRPBand);
    IplFilterBandParam hdrBand;
    hdrBand.unitWidth = hdrBand.unitHeight = 1;
    hdrBand.marginTop = hdrBand.marginBottom = hdrBand.marginLeft = hdrBand.marginRight = 80;
    hdr.setBandParam(hdrBand);
    hdr.setAnalizedHrpHandle(iplGetHrpHandle(lib, hrp));
    hdr.setFullImageSize_px_(IplSize{kBandW, kBandH});
    hdr.setBandRect_px(IplRect{0, 0, kBandW, kBandH});
    hdr.setFilterImageCreateParam(FilterImageCreateParam{0, 0, kBandW, kBandH, 0, 1, 0, 1});
    IplDRPParam depth;
    depth.processType = kIplDRPMainAnalysis;
    PlaceOnWholeImage(depth, drp, drpBand);
    depth.maskImage = &mask;
    IplCRPParam contrast;
    PlaceOnWholeImage(contrast, crp, crpBand);

    const struct {
        const char* what;
        std::vector<IplOperation> operations;
        const char* checksum;
    } scenarios[] = {
        {"depth bands", {IplOperation(depth)}, "f6b1e81a065d46c3"},
        {"contrast bands", {IplOperation(contrast)}, "2eb89430ae4efaa7"},
        {"HDR, depth and contrast bands",
         {IplOperation(IplHRPParam(hdr)), IplOperation(depth), IplOperation(contrast)},
         "8b0d2fe09eb57967"},
    };
    const std::string all = std::to_string(std::max(1u, std::thread::hardware_concurrency()));
    const std::string counts[] = {"1", "2", "8", all};
    constexpr int kCounts = int(std::size(counts));
    std::vector<uint8_t> masks[kCounts];
    std::vector<uint8_t> results[kCounts][3];
    for (int t = 0; t < kCounts; ++t) {
        SCOPED_TRACE(counts[t] + " threads");
        const ThreadCount threads(counts[t].c_str());
        masks[t] = RunScenario(lib, makeMask, analysisCopy);
        ASSERT_EQ(masks[t].size(), size_t(kAnalysisW) * kAnalysisH);
        mask = pf_test::makeImage(masks[t], kAnalysisW, kAnalysisH, kIplGray8);
        for (int s = 0; s < 3; ++s)
            results[t][s] = RunScenario(lib, scenarios[s].operations, photo);
    }
    for (int t = 1; t < kCounts; ++t)
        EXPECT_EQ(masks[0], masks[t]) << "the depth mask on " << counts[t] << " threads";
    const std::vector<uint8_t> input(photo.data(), photo.data() + photo.dataSize());
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(scenarios[s].what);
        ASSERT_EQ(results[0][s].size(), input.size());
        EXPECT_NE(results[0][s], input) << "the bands change the image";
        EXPECT_EQ(Checksum(results[0][s]), scenarios[s].checksum) << "the bytes as before";
        for (int t = 1; t < kCounts; ++t)
            EXPECT_EQ(results[0][s], results[t][s]) << counts[t] << " threads";
    }
    for (int32_t id : {drp, crp, hrp})
        iplReleaseHandleId(lib, id);
}

} // namespace
