// The print path through the image manager and the processor on a real
// JPEG: pre-processing, the bands a page asks for (put together they equal
// the print made as one band, also with contrast and depth reproduction),
// what a band loads, the failures and the processing names.
#include "HdrFileSource.h"
#include "ImageFileFixture.h"
#include "PipelineFixture.h"
#include "PreProcessSettingDouble.h"
#include "qmk/analytics/GAManager.h"
#include "qmk/image/ColorProfileUtils.h"
#include "qmk/image/ImageDataCalc.h"
#include "qmk/image/ImageManager.h"
#include "qmk/image/PixelThreads.h"
#include "qmk/image/PrintPreProcessedImages.h"
#include "qmk/image/PrintPreProcessingRequestParam.h"
#include "qmk/imagesource/SingleConnectionProvider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>

namespace qmk::model {
namespace {

using pipelinetest::CountingLoader;
using pipelinetest::PatternLoader;

// A print recipe whose processing steps the test chooses.
// Keeps the last processing name and counts the load timings.
struct PrintAnalytics : common::GAManager {
    std::string processing;
    int fileLoads = 0;
    void setParamString(const std::string& event, const std::string& key,
                        const std::string& value) override {
        if (event == "PrintSetting" && key == "ImageProccesing") {
            processing = value;
        }
    }
    void recordTimingInfo(const std::string& category, const std::string& name,
                          std::int64_t) override {
        fileLoads += category == "FileLoad" && name == "FileLoad";
    }
};

struct NamedPrintRecipe : PrintImageProcessSetting {
    bool crp = false, drp = false, hrp = false, lrp = false;
    explicit NamedPrintRecipe(const ImageAdjustSetting& adjust)
        : PrintImageProcessSetting(adjust, ImageSetting(), false, BitDepth::Bits8) {}
    bool needCRP() const override { return crp; }
    bool needDRP() const override { return drp; }
    bool needHRP() const override { return hrp; }
    bool needLRP() const override { return lrp; }
};

bool equalBytes(const ImageData& a, const ImageData& b) {
    return a.imageSize() == b.imageSize() && a.dataSize() == b.dataSize() &&
           std::memcmp(a.data(), b.data(), a.dataSize()) == 0;
}

// A print recipe that runs no colour adjustment at all: a band printed
// without the corrections.
struct UnadjustedPrintRecipe : PrintImageProcessSetting {
    using PrintImageProcessSetting::PrintImageProcessSetting;
    bool needColorAdjustment() const override { return false; }
};

struct PrintPath : pipelinetest::Pipeline {
    static constexpr ImageSize kPhoto{600, 400};
    model::testing::ImageFiles files;
    SingleConnectionProvider source;
    CountingLoader loader{source};
    ImageManager manager;
    EmptyImageRoot root;
    std::shared_ptr<Image> image;

    void SetUp() override {
        Pipeline::SetUp();
        PrinterAppFilter::setQuery([] { return true; });
        // A printer profile that can be read, with an intent the HDR engine takes.
        colorManagement->setProfiles({ProfileData::create(
            "adobe.icc", ColorProfileUtils::adobeRGBProfilePath(), "Adobe RGB", false)});
        colorManagement->setCurrentProfileIndex(0);
        colorManagement->setMatchingMethods(
            {RenderingIntent::Perceptual, RenderingIntent::RelativeColorimetric});
        colorManagement->setCurrentMatchingMethodIndex(0);
        manager.registerImageLoader(&loader);
        const auto jpeg = files.cjpeg(
            "photo.jpg", model::testing::patternPicture(kPhoto.width, kPhoto.height, 3, 8),
            {"-quality", "90"});
        image = pipelinetest::fileImage(loader, jpeg);
    }
    void TearDown() override {
        manager.imageProcessor().releaseAllHandle();
        Pipeline::TearDown();
    }
    std::shared_ptr<ImageProcessSetting> print(bool crp = false, bool drp = false) {
        switches.setFilterState(kImageFilterContrastReproduction, crp);
        switches.setFilterState(kImageFilterDepthReproduction, drp);
        return recipe(RenderingMode::Print, BitDepth::Bits16);
    }
    std::shared_ptr<PreProcessSettingDouble> preSetting() {
        return std::make_shared<PreProcessSettingDouble>(root, image->getId(), *colorManagement);
    }
    PrintPreProcessingRequestParam request(const std::shared_ptr<ImagePreProcessSetting>& pre,
                                           ImageSize size = kPhoto) {
        return PrintPreProcessingRequestParam(
            *image->getId(), 0,
            Size(static_cast<int32_t>(size.width), static_cast<int32_t>(size.height)), {300, 300},
            0, BitDepth::Bits16, pre);
    }
    // The band of the trim, cut to the part the trim asked for.
    std::shared_ptr<ImageData> band(const std::shared_ptr<PrintPreProcessedImages>& pre,
                                    const std::shared_ptr<ImageProcessSetting>& setting,
                                    ImageRect trim) {
        std::shared_ptr<ImageData> out;
        EXPECT_FALSE(manager.getPrintImageData(pre, *image->getId(), kPhoto, setting, *image, &out,
                                               trim, {300, 300}, 0, 0, 0))
            << "band at " << trim.top;
        if (!out) {
            return nullptr;
        }
        return out->sourceRect().isZero() ? out : out->cropImage(out->sourceRect());
    }
    // Bands of 100 rows put together, and the print made as one band.
    void expectBandsEqualOneBand(const std::shared_ptr<PrintPreProcessedImages>& pre,
                                 const std::shared_ptr<ImageProcessSetting>& setting) {
        std::shared_ptr<ImageData> joined;
        for (int32_t top = 0; top < static_cast<int32_t>(kPhoto.height); top += 100) {
            const auto part = band(pre, setting, {0, top, 600, 100});
            ASSERT_NE(part, nullptr);
            ASSERT_EQ(part->imageSize(), (ImageSize{600, 100}));
            joined = joined ? ImageData::jointVerticalImage(*joined, *part) : part;
        }
        const auto whole = band(pre, setting, {0, 0, 600, 400});
        ASSERT_NE(whole, nullptr);
        EXPECT_EQ(whole->imageDataSpec().bitDepth, BitDepth::Bits16);
        EXPECT_TRUE(equalBytes(*joined, *whole));
    }
};

TEST_F(PrintPath, ReductionImagesHaveALongSideOf1200) {
    struct Case {
        ImageSize full;
        ImageSize reduced;
    };
    const Case cases[] = {{{6000, 4000}, {1200, 800}},
                          {{4000, 6000}, {800, 1200}},
                          {{600, 400}, {1200, 800}},
                          {{1200, 1200}, {1200, 1200}},
                          // Cameras' 48 and 61 megapixels: a fifth of
                          // either would be longer than the analyses take.
                          {{8000, 6000}, {1200, 900}},
                          {{9504, 6336}, {1200, 800}}};
    for (const Case& c : cases) {
        EXPECT_EQ(ImageManager::reductionImageSize(c.full), c.reduced) << c.full.width;
    }
    // Every long side gives 1200, and the other side what the division by
    // the scale in floating point gave wherever that was right (it made some
    // long sides 1199, 4960 among them, which the depth analysis refuses).
    const auto before = [](ImageSize full) {
        const double scale = std::max(full.width / 1200.0, full.height / 1200.0);
        return ImageSize{static_cast<uint32_t>(full.width / scale),
                         static_cast<uint32_t>(full.height / scale)};
    };
    EXPECT_EQ(before({4960, 3307}).width, 1199u);
    EXPECT_EQ(ImageManager::reductionImageSize({4960, 3307}), (ImageSize{1200, 800}));
    int wrongBefore = 0;
    for (uint32_t longSide = 1; longSide <= 20000; ++longSide) {
        for (const uint32_t other :
             {1u, longSide / 3, longSide * 2 / 3, longSide * 3 / 4, longSide}) {
            const ImageSize full{longSide, std::max(1u, other)};
            const ImageSize reduced = ImageManager::reductionImageSize(full);
            ASSERT_EQ(reduced.width, 1200u) << longSide;
            ASSERT_EQ(ImageManager::reductionImageSize({full.height, full.width}),
                      (ImageSize{reduced.height, 1200}))
                << longSide;
            const ImageSize old = before(full);
            const uint64_t exact = uint64_t{full.height} * 1200;
            if (old.width == 1200 && uint64_t{old.height} * longSide <= exact &&
                exact < uint64_t{old.height + 1} * longSide) {
                ASSERT_EQ(reduced.height, old.height) << longSide << " x " << other;
            } else {
                ++wrongBefore;
            }
        }
    }
    EXPECT_GT(wrongBefore, 0);
}

TEST_F(PrintPath, APlacementNeedingNothingIsNotPreProcessedAndNothingIsLoaded) {
    std::shared_ptr<PrintPreProcessedImages> out;
    EXPECT_FALSE(manager.executePrintPreProcess(request(preSetting()), *print(), image, &out));
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(loader.loads(), 0u);
}

TEST_F(PrintPath, WithoutAMainImageCacheABandLoadsOnlyItsArea) {
    const auto pre = std::make_shared<PrintPreProcessedImages>(
        std::make_shared<PrintPreProcessingRequestParam>(request(preSetting())));
    const auto made = band(pre, print(), {0, 100, 600, 100});
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(loader.loads(), 1u);
    const auto asked = loader.requests()[0];
    EXPECT_TRUE(asked.byPath);
    EXPECT_EQ(asked.size.width, 600u);
    EXPECT_EQ(asked.trim.top, 100u);
    EXPECT_EQ(asked.trim.bottom, 200u);
    EXPECT_EQ(asked.mode, ILImageMode::Print);
    EXPECT_EQ(made->imageDataSpec().bitDepth, BitDepth::Bits16);
}

TEST_F(PrintPath, MatchedAndAdjustedBandsPutTogetherEqualThePrintAsOneBand) {
    const auto pre = std::make_shared<PrintPreProcessedImages>(
        std::make_shared<PrintPreProcessingRequestParam>(request(preSetting())));
    expectBandsEqualOneBand(pre, print());
}

// Corrections the adjustment refuses print the photo as its preview shows
// it, without them, alone or before the contrast filter: the band is made
// (a failed band would take the photo off the page and fail the print).
TEST_F(PrintPath, CorrectionsTheAdjustmentRefusesPrintThePhotoWithoutThem) {
    const auto pre = std::make_shared<PrintPreProcessedImages>(
        std::make_shared<PrintPreProcessingRequestParam>(request(preSetting())));
    const ImageRect trim{0, 100, 600, 100};
    for (const bool crp : {false, true}) {
        SCOPED_TRACE(crp ? "with the contrast filter" : "adjustment alone");
        corrections->setBrightness(0);
        corrections->getToneCurves()->getRgb()->setAnchors(ToneCurve::getDefaultAnchors());
        print(crp); // the switches
        const auto unadjusted = band(pre,
                                     std::make_shared<UnadjustedPrintRecipe>(
                                         adjust(), switches, hrpAvailable, BitDepth::Bits16),
                                     trim);
        ASSERT_NE(unadjusted, nullptr);
        corrections->setBrightness(20);
        const auto brightened = band(pre, print(crp), trim);
        ASSERT_NE(brightened, nullptr);
        ASSERT_FALSE(equalBytes(*brightened, *unadjusted));
        for (const auto& refused : pipelinetest::curvesTheAdjustmentRefuses()) {
            SCOPED_TRACE(refused.what);
            corrections->getToneCurves()->getRgb()->setAnchors(refused.anchors);
            const auto made = band(pre, print(crp), trim);
            ASSERT_NE(made, nullptr);
            EXPECT_TRUE(equalBytes(*made, *unadjusted));
        }
    }
    // A band that fails for another reason still fails.
    corrections->setBrightness(20);
    colorManagement->setProfiles(
        {ProfileData::create("gone.icc", files.folder() + "/gone.icc", "Gone", false)});
    colorManagement->setCurrentProfileIndex(0);
    std::shared_ptr<ImageData> out;
    EXPECT_TRUE(manager.getPrintImageData(pre, *image->getId(), kPhoto, print(), *image, &out, trim,
                                          {300, 300}, 0, 0, 0));
}

TEST_F(PrintPath, ContrastBandsPutTogetherEqualThePrintAsOneBand) {
    const auto setting = print(true);
    ASSERT_TRUE(setting->needCRP());
    const auto pre = std::make_shared<PrintPreProcessedImages>(
        std::make_shared<PrintPreProcessingRequestParam>(request(preSetting())));
    PrintAnalytics analytics;
    common::GAManager::setInstance(&analytics);
    expectBandsEqualOneBand(pre, setting);
    common::GAManager::setInstance(nullptr);
    EXPECT_EQ(analytics.processing, "CRP");
    EXPECT_EQ(analytics.fileLoads, 5); // each band timed its load
    // One contrast handle for the placement.
    EXPECT_NE(
        manager.imageProcessor().getHandleId(image->getId()->getId(), 0, ImageProcessingType::CRP),
        -1);
}

TEST_F(PrintPath, DepthAnalysisIsMadeOnTheReducedImageAndDrivesTheDepthBands) {
    const auto setting = print(false, true);
    ASSERT_TRUE(setting->needDRP());
    auto preSettingDA = preSetting();
    preSettingDA->da = true;
    std::shared_ptr<PrintPreProcessedImages> pre;
    ASSERT_FALSE(manager.executePrintPreProcess(request(preSettingDA), *setting, image, &pre));
    ASSERT_NE(pre, nullptr);
    const auto mask = pre->fullImageData(PrintPreProcessedImageDataType::DAMask);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->imageSize(), (ImageSize{1200, 800}));
    // The file is read whole and reduced to 1200 x 800.
    EXPECT_EQ(loader.requests().back().size.width, 600u);
    EXPECT_FALSE(pre->hasMainImageCache());
    expectBandsEqualOneBand(pre, setting);
}

TEST_F(PrintPath, AMainImageCacheIsMatchedOnceAndItsBandsGetNoMatchingAgain) {
    const auto setting = print();
    const auto direct = std::make_shared<PrintPreProcessedImages>(
        std::make_shared<PrintPreProcessingRequestParam>(request(preSetting())));
    const auto expected = band(direct, setting, {0, 200, 600, 100});
    ASSERT_NE(expected, nullptr);

    auto cached = preSetting();
    cached->mainImageCache = true;
    std::shared_ptr<PrintPreProcessedImages> pre;
    ASSERT_FALSE(manager.executePrintPreProcess(request(cached), *setting, image, &pre));
    ASSERT_TRUE(pre->hasImageData(PrintPreProcessedImageDataType::MainImageCache));
    const auto main = pre->fullImageData(PrintPreProcessedImageDataType::MainImageCache);
    EXPECT_TRUE(main->isFile()); // parked in a cache file
    const size_t loads = loader.loads();
    const auto fromCache = band(pre, setting, {0, 200, 600, 100});
    ASSERT_NE(fromCache, nullptr);
    EXPECT_EQ(loader.loads(), loads);
    EXPECT_TRUE(equalBytes(*fromCache, *expected));
}

TEST_F(PrintPath, BandHdrAnalysesTheReducedImageOnceAndRunsTheBandsOnItsEngine) {
    // A host image that comes with its HDR luminance range.
    PatternLoader host({{600, 400}});
    host.additionalData = {
        std::make_shared<AdditionalData>(AdditionalDataType::HDR, 1, 0.05f, 1000.0f)};
    CountingLoader counting(host);
    manager.registerImageLoader(&counting);
    image = pipelinetest::indexImage(counting, 0);
    hrpAvailable = true;
    switches.setFilterState(kImageFilterHRP, true);
    const auto setting = recipe(RenderingMode::Print, BitDepth::Bits16);
    ASSERT_TRUE(setting->needHRP());
    auto hdr = preSetting();
    hdr->hdr = true;
    hdr->hdrBand = true;
    std::shared_ptr<PrintPreProcessedImages> pre;
    ASSERT_FALSE(manager.executePrintPreProcess(request(hdr), *setting, image, &pre));
    // Main image at the print size, then the reduction by index at 1200 x 800.
    ASSERT_EQ(counting.loads(), 2u);
    EXPECT_EQ(counting.requests()[1].size.width, 1200u);
    const int id = image->getId()->getId();
    const int handle = manager.imageProcessor().getHandleId(id, 0, ImageProcessingType::HRP);
    ASSERT_NE(handle, -1);
    // A second pre-processing keeps the registered engine.
    ASSERT_FALSE(manager.executePrintPreProcess(request(hdr), *setting, image, &pre));
    EXPECT_EQ(manager.imageProcessor().getHandleId(id, 0, ImageProcessingType::HRP), handle);
    EXPECT_EQ(manager.imageProcessor().handleIdItems().size(), 1u);
    const auto made = band(pre, setting, {0, 100, 600, 100});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->imageSize(), (ImageSize{600, 100}));
    // The band read only its rows and their HDR overlaps.
    const auto asked = counting.requests().back();
    EXPECT_LE(asked.trim.top, 100u);
    EXPECT_GE(asked.trim.bottom, 200u);
    EXPECT_LT(asked.trim.bottom - asked.trim.top, 400u);
    manager.registerImageLoader(&loader);
}

// A host's document without a profile of its own is described with the
// sRGB profile and prints as the same document tagged sRGB does: without a
// profile the print's conversion refuses the band, which fails the print and
// takes the photo off its page.
TEST_F(PrintPath, AHostDocumentWithoutAProfileOfItsOwnPrintsAsSRGB) {
    PatternLoader tagged({{600, 400}});
    PatternLoader untagged({{600, 400}});
    untagged.tagged = false;
    std::shared_ptr<ImageData> printed[2];
    for (const bool withProfile : {true, false}) {
        SCOPED_TRACE(withProfile ? "tagged sRGB" : "untagged");
        manager.registerImageLoader(withProfile ? &tagged : &untagged);
        image = pipelinetest::hostImage(manager, 0);
        ASSERT_NE(image, nullptr);
        const ColorProfileData& profile = image->imageDataSpec().colorProfile;
        EXPECT_TRUE(profile.isFile() && profile.filePath() == ColorProfileUtils::sRGBProfilePath());
        const auto pre = std::make_shared<PrintPreProcessedImages>(
            std::make_shared<PrintPreProcessingRequestParam>(request(preSetting())));
        printed[withProfile] = band(pre, print(), {0, 0, 600, 400});
        ASSERT_NE(printed[withProfile], nullptr);
    }
    EXPECT_TRUE(equalBytes(*printed[0], *printed[1]));
    manager.registerImageLoader(&loader);
}

TEST_F(PrintPath, DepthAnalysisWithoutAMaskAndBandHdrWithoutAValidRectangleFail) {
    ImageProcessor& processor = manager.imageProcessor();
    const auto setting = print(false, true);
    auto da = preSetting();
    da->da = true;
    const auto photo = manager.imageDataForPrint(*image, *setting, image->imageSourceInfo(),
                                                 {600, 400}, {}, nullptr, 0);
    ASSERT_NE(photo, nullptr);
    const auto calc =
        ImageDataCalc::create(processor, *da, setting, image->getId()->getId(), 0, 0, kPhoto,
                              {0, 0, 600, 100}, kPhoto, {300, 300}, nullptr, 0);
    std::shared_ptr<ImageData> out;
    EXPECT_EQ(processor.processPrintImage(*da, *setting, *image->getId(), 0, nullptr, photo,
                                          {0, 0, 600, 400}, kPhoto, {}, {}, nullptr, calc, nullptr,
                                          {}, {300, 300}, &out),
              3);
    auto hdr = preSetting();
    hdr->hdr = true;
    hdr->hdrBand = true;
    EXPECT_EQ(processor.processPrintImage(*hdr, *setting, *image->getId(), 0, nullptr, photo,
                                          {0, 0, 600, 400}, kPhoto, {}, {}, nullptr, calc, nullptr,
                                          {}, {300, 300}, &out),
              3);
    EXPECT_EQ(out, nullptr);
    // A missing reduction with a depth analysis to make fails the pre-print.
    std::shared_ptr<PrintPreProcessedImages> pre = std::make_shared<PrintPreProcessedImages>(
        std::make_shared<PrintPreProcessingRequestParam>(request(da)));
    EXPECT_EQ(processor.processPrePrintImage(*da, *setting, kPhoto, *image->getId(), 0, photo,
                                             nullptr, {}, {}, {}, {}, nullptr, &pre),
              3);
}

// The file source as it was: every read opens the file anew (a JPEG is
// decoded from its first row again for each band).
struct AnewSource : SingleConnectionProvider {
    unsigned int createImageData(const std::string& path, const ILImageSize& size,
                                 const ILTrimRect& trim, ILImageMode, unsigned int,
                                 std::unique_ptr<DataStore>* pixels, unsigned int* rowBytes,
                                 BitDepth* depth, std::vector<std::shared_ptr<AdditionalData>>*,
                                 ILImageSize* resultSize) override {
        return createImageDataSub(path, size, trim, pixels, rowBytes, depth, resultSize);
    }
};

// The bands of a print, top to bottom, as the page asks for them.
std::vector<std::shared_ptr<ImageData>>
printBands(ImageManager& manager, Image& image, const std::shared_ptr<PrintPreProcessedImages>& pre,
           const std::shared_ptr<ImageProcessSetting>& setting, ImageSize print, int32_t rows) {
    std::vector<std::shared_ptr<ImageData>> bands;
    for (int32_t top = 0; top < static_cast<int32_t>(print.height); top += rows) {
        const int32_t height = std::min(rows, static_cast<int32_t>(print.height) - top);
        std::shared_ptr<ImageData> out;
        EXPECT_FALSE(manager.getPrintImageData(pre, *image.getId(), print, setting, image, &out,
                                               {0, top, static_cast<int32_t>(print.width), height},
                                               {300, 300}, 0, 0, 0))
            << "band at " << top;
        bands.push_back(out);
    }
    return bands;
}

// The bands of one print read on from one decode of the JPEG (the source the
// fixture's manager has) are the bytes of the bands read from the file
// opened anew, matched at the photo's size and with contrast reproduction
// reduced, at one, three and all threads; a TIFF too.
TEST_F(PrintPath, BandsReadOnFromOneDecodeGiveTheBytesOfTheFileOpenedAnew) {
    AnewSource anewSource;
    CountingLoader anewLoader{anewSource};
    ImageManager anewManager;
    anewManager.registerImageLoader(&anewLoader);
    const auto tiff = files.ppm2tiff(
        "photo.tif", model::testing::patternPicture(kPhoto.width, kPhoto.height, 3, 8), {});
    const std::shared_ptr<Image> photos[] = {image, pipelinetest::fileImage(loader, tiff)};
    for (const unsigned threads : {1u, 3u, 0u}) {
        setPixelThreadCount(threads);
        for (const auto& photo : photos) {
            // Matched at the photo's size; with contrast reproduction reduced.
            for (const bool crp : {false, true}) {
                const ImageSize size = crp ? ImageSize{420, 280} : kPhoto;
                SCOPED_TRACE(::testing::Message()
                             << threads << " threads, contrast " << crp << ", print " << size.width
                             << (photo == image ? " jpeg" : " tiff"));
                const auto setting = print(crp);
                const auto placement = [&] {
                    return std::make_shared<PrintPreProcessedImages>(
                        std::make_shared<PrintPreProcessingRequestParam>(
                            request(preSetting(), size)));
                };
                const auto kept = printBands(manager, *photo, placement(), setting, size, 64);
                const auto anew = printBands(anewManager, *photo, placement(), setting, size, 64);
                ASSERT_EQ(kept.size(), anew.size());
                for (size_t i = 0; i < kept.size(); ++i) {
                    ASSERT_NE(kept[i], nullptr);
                    ASSERT_NE(anew[i], nullptr);
                    EXPECT_TRUE(equalBytes(*kept[i], *anew[i])) << "band " << i;
                }
            }
        }
    }
    setPixelThreadCount(0);
    anewManager.imageProcessor().releaseAllHandle();
}

// A camera-sized photo made quickly: the pattern of a picture an eighth of its
// size, each pixel widened to eight and each row repeated eight times.
model::testing::Picture cameraPicture(uint32_t width, uint32_t height) {
    const auto small = model::testing::patternPicture(width / 8, height / 8, 3, 8);
    model::testing::Picture p{width, height, 3, 8, {}};
    p.bytes.resize(size_t{p.rowBytes()} * height);
    std::vector<uint8_t> row(p.rowBytes());
    for (uint32_t y = 0; y < height / 8; ++y) {
        const uint8_t* from = small.bytes.data() + size_t{small.rowBytes()} * y;
        for (uint32_t x = 0; x < width; ++x) {
            std::memcpy(&row[size_t{x} * 3], from + size_t{x / 8} * 3, 3);
        }
        for (uint32_t k = 0; k < 8; ++k) {
            std::memcpy(p.bytes.data() + size_t{p.rowBytes()} * (y * 8 + k), row.data(),
                        row.size());
        }
    }
    return p;
}

// The analyses of HDR printing and depth reproduction take a copy of the
// whole image with a long side of at most (HDR) or exactly (depth) 1200
// pixels; the pipeline makes that copy at reductionImageSize whatever the
// photo's size. Printed at an eighth, so that the test stays short: the
// analyses are of the whole photo all the same.
TEST_F(PrintPath, CameraPhotosOf48And61MegapixelsPrintWithHdrAndDepth) {
    HdrFileSource hdrSource;
    CountingLoader hdrLoader{hdrSource};
    manager.registerImageLoader(&hdrLoader);
    hrpAvailable = true;
    switches.setFilterState(kImageFilterHRP, true);
    const auto setting = print(false, true);
    ASSERT_TRUE(setting->needHRP());
    ASSERT_TRUE(setting->needDRP());
    // 48 and 61 megapixels as cameras make them, and a photo whose long side
    // the analyses' copy once came to 1199 pixels.
    for (const ImageSize full :
         {ImageSize{8000, 6000}, ImageSize{9504, 6336}, ImageSize{4960, 3307}}) {
        SCOPED_TRACE(full.width);
        const auto jpeg = files.cjpeg("camera.jpg", cameraPicture(full.width, full.height), {});
        auto photo = pipelinetest::fileImage(hdrLoader, jpeg, true);
        image = photo;
        auto pre = preSetting();
        pre->hdr = true;
        pre->hdrBand = true;
        pre->da = true;
        const ImageSize printSize{full.width / 8, full.height / 8};
        std::shared_ptr<PrintPreProcessedImages> done;
        ASSERT_FALSE(
            manager.executePrintPreProcess(request(pre, printSize), *setting, photo, &done));
        // Both analyses were made on the copy at the size the pipeline
        // chose (a file is read whole and reduced to it): the depth mask has
        // its size, and the HDR engine holds its analysis.
        const ImageSize reduced = ImageManager::reductionImageSize(full);
        EXPECT_EQ(std::max(reduced.width, reduced.height), 1200u);
        const auto mask = done->fullImageData(PrintPreProcessedImageDataType::DAMask);
        ASSERT_NE(mask, nullptr);
        EXPECT_EQ(mask->imageSize(), reduced);
        EXPECT_NE(manager.imageProcessor().getHandleId(photo->getId()->getId(), 0,
                                                       ImageProcessingType::HRP),
                  -1);
        // Every band printed, HDR and depth over it.
        uint32_t rows = 0;
        for (const auto& made : printBands(manager, *photo, done, setting, printSize, 512)) {
            ASSERT_NE(made, nullptr);
            const auto part =
                made->sourceRect().isZero() ? made : made->cropImage(made->sourceRect());
            EXPECT_EQ(part->imageSize().width, printSize.width);
            rows += part->imageSize().height;
        }
        EXPECT_EQ(rows, printSize.height);
        manager.imageProcessor().releaseAllHandle();
    }
    manager.registerImageLoader(&loader);
}

TEST_F(PrintPath, ABandDoesNotWaitForAPreviewThatIsLoading) {
    loader.hold();
    std::shared_ptr<ImageData> preview;
    std::thread previewThread([&] {
        manager.getImageData(ImageCacheSystemID::Main, *image->getId(), {600, 400},
                             recipe(RenderingMode::MainPreview), image, &preview, {}, {}, 0, 0);
    });
    ASSERT_TRUE(loader.waitUntilHeld()); // the preview holds the manager's lock
    const auto pre = std::make_shared<PrintPreProcessedImages>(
        std::make_shared<PrintPreProcessingRequestParam>(request(preSetting())));
    EXPECT_NE(band(pre, print(), {0, 0, 600, 100}), nullptr);
    EXPECT_EQ(preview, nullptr);
    loader.release();
    previewThread.join();
    EXPECT_NE(preview, nullptr);
}

// Records the refusal of the depth data, after which LUMEQ is off.
struct RefusableLumeq : PreProcessSettingDouble {
    using PreProcessSettingDouble::PreProcessSettingDouble;
    bool refused = false;
    void setAvairableLUMEQ(bool available) override {
        refused = !available;
        lumeq = available;
    }
};

// Pre-processes one image whose depth-capable RAW metadata is the block,
// with LUMEQ asked for; the loader is the fixture's again afterwards.
struct DepthBlockRun {
    std::shared_ptr<RefusableLumeq> lumeq;
    std::shared_ptr<PrintPreProcessedImages> pre;
    bool result = true;
};

DepthBlockRun preProcessWithDepthBlock(PrintPath& test, const std::vector<uint8_t>& block) {
    ImageManager& manager = test.manager;
    PatternLoader host({{600, 400}});
    auto raw = std::make_shared<AdditionalData>(AdditionalDataType::DepthCapableRaw);
    raw->setMetaData(block.data(), block.size());
    host.additionalData = {raw};
    manager.registerImageLoader(&host);
    DepthBlockRun run;
    test.image = pipelinetest::indexImage(host, 0);
    run.lumeq =
        std::make_shared<RefusableLumeq>(test.root, test.image->getId(), *test.colorManagement);
    run.lumeq->lumeq = true;
    run.lumeq->mainImageCache = true;
    run.result = manager.executePrintPreProcess(test.request(run.lumeq), *test.print(), test.image,
                                                &run.pre);
    manager.registerImageLoader(&test.loader);
    return run;
}

TEST_F(PrintPath, DepthDataTheEngineRefusesTurnsLumeqOffAndPreProcessingGoesOn) {
    // A block as large as the engine's record (the engine reads it whole),
    // all zero: no f-number, so the engine refuses it.
    const DepthBlockRun run = preProcessWithDepthBlock(*this, std::vector<uint8_t>(1024, 0));
    EXPECT_FALSE(run.result);
    EXPECT_TRUE(run.lumeq->refused);
    EXPECT_TRUE(run.pre->hasImageData(PrintPreProcessedImageDataType::MainImageCache));
    EXPECT_FALSE(run.pre->cacheImageDataAtType(PrintPreProcessedImageDataType::LumeqMask));
    // The main image kept the delivered additional data.
    EXPECT_EQ(run.pre->cacheImageDataAtType(PrintPreProcessedImageDataType::MainImageCache)
                  ->additionalData()
                  .size(),
              1u);
}

TEST_F(PrintPath, DepthDataShorterThanTheEngineRecordIsRefusedUnread) {
    // The metadata block holds its own 16 bytes only: a read of the whole
    // record would run past it.
    const DepthBlockRun run = preProcessWithDepthBlock(*this, std::vector<uint8_t>(16, 1));
    EXPECT_FALSE(run.result);
    EXPECT_TRUE(run.lumeq->refused);
    EXPECT_FALSE(run.pre->cacheImageDataAtType(PrintPreProcessedImageDataType::LumeqMask));
}

TEST_F(PrintPath, AHighResolutionPreviewOfAFileIsLoadedWholeAndReduced) {
    const auto jpeg = files.cjpeg("large.jpg", model::testing::patternPicture(1200, 800, 3, 8), {});
    const auto large = pipelinetest::fileImage(loader, jpeg);
    otherSettings->getOtherSettings()->setIsShowUsingHightDefinition(true);
    const auto setting = recipe(RenderingMode::MainPreview);
    ASSERT_EQ(setting->imageMode(), 2u);
    std::shared_ptr<ImageData> out;
    ASSERT_EQ(manager.getImageData(ImageCacheSystemID::Main, *large->getId(), {600, 400}, setting,
                                   large, &out, {}, {}, 0, 0),
              ImResult::Success);
    ASSERT_EQ(loader.loads(), 1u);
    EXPECT_EQ(loader.requests()[0].size.width, 1200u); // the whole file
    EXPECT_EQ(loader.requests()[0].mode, ILImageMode::HighResolutionPreview);
    EXPECT_EQ(out->imageSize(), (ImageSize{600, 400})); // the level's load size
}

TEST_F(PrintPath, TheProcessingNameListsTheStepsInOrder) {
    auto pre = preSetting();
    NamedPrintRecipe s(adjust());
    const ImageProcessor& processor = manager.imageProcessor();
    EXPECT_EQ(processor.createImageProsessName(*pre, s), "x");
    s.crp = true;
    EXPECT_EQ(processor.createImageProsessName(*pre, s), "CRP");
    s.lrp = true;
    EXPECT_EQ(processor.createImageProsessName(*pre, s), "CRP/LRP");
    s.hrp = true;
    EXPECT_EQ(processor.createImageProsessName(*pre, s), "CRP/HRP/LRP");
    s.crp = s.lrp = s.hrp = false;
    s.drp = true;
    EXPECT_EQ(processor.createImageProsessName(*pre, s), "DRP");
    pre->da = true;
    s.hrp = true;
    EXPECT_EQ(processor.createImageProsessName(*pre, s), "DAP/HRP");
}

TEST_F(PrintPath, AMaskImageIsGrayOverACopyOfTheBytes) {
    const uint8_t bytes[] = {1, 2, 3, 4, 5, 6};
    const auto mask = manager.imageProcessor().createMaskImage(image->imageDataSpec(), {3, 2},
                                                               bytes, sizeof bytes);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->imageDataSpec().colorFormat, ColorFormat::Gray);
    EXPECT_EQ(mask->rowBytes(), 3u);
    EXPECT_NE(mask->data(), bytes);
    EXPECT_EQ(mask->data()[5], 6);
    EXPECT_EQ(manager.imageProcessor().createMaskImage(image->imageDataSpec(), {3, 0}, bytes,
                                                       sizeof bytes),
              nullptr);
}

} // namespace
} // namespace qmk::model
