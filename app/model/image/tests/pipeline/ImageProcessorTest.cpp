// The processor's preview paths and single steps through the real
// framework: which steps run from which cached stage, what is filed, the
// display profile, the continue callback and the colour matching against
// lcms2.
#include "ImageFileFixture.h"
#include "PipelineFixture.h"
#include "qmk/image/CacheImageData.h"
#include "qmk/image/ColorProfileUtils.h"
#include "qmk/image/ImageCache.h"
#include "qmk/image/ImageManager.h"
#include "qmk/imagesource/SingleConnectionProvider.h"

#include <gtest/gtest.h>
#include <lcms2.h>

namespace qmk::model {
namespace {

using pipelinetest::ContinueCounter;
using pipelinetest::samplesWithin;

// Records what the processor files.
class FiledStages : public IImageCache {
public:
    void add(int32_t, const ImageSize&, const std::shared_ptr<ImageData>& image,
             const std::vector<std::shared_ptr<AdditionalData>>&,
             const std::shared_ptr<ImageProcessSetting>&, CacheType type, bool thumbnail) override {
        types.push_back(type);
        images.push_back(image);
        thumbnails.push_back(thumbnail);
    }
    // Finds nothing, so the processor can't pick up a stage from here. Where a run starts is
    // decided by the source entry that the test hands over.
    std::shared_ptr<CacheImageData> getImage(int32_t, const ImageSize&, const ImageProcessSetting&,
                                             bool) const override {
        return nullptr;
    }
    // Returns the size unchanged, so no rounding to a cache level gets into these tests.
    ImageSize adjustRequestSizeIfNeeds(const ImageSize& size, const ImageSize&,
                                       bool) const override {
        return size;
    }
    void remove(int32_t, CacheSizeTable, CacheType) override {}
    ImageID getImageID() const override { return {}; }

    // The three lists run in parallel: index i in each belongs to the same add() call, in the
    // order of filing.
    std::vector<CacheType> types;
    std::vector<std::shared_ptr<ImageData>> images;
    std::vector<bool> thumbnails;
};

// Calls the processor directly, without a manager or loader. A test picks the starting stage with
// entry(), runs preview(), then reads what was filed and how often the continue callback was
// asked.
struct PreviewSteps : pipelinetest::Pipeline {
    ImageProcessor processor;
    FiledStages filed;
    ContinueCounter counter;

    // Wraps a fresh 64 by 48 image as if it had been cached at the given stage. The type is what
    // tells the processor which steps are already done; the pixels are the same for every type.
    std::shared_ptr<CacheImageData> entry(CacheType type,
                                          const std::shared_ptr<ImageProcessSetting>& setting) {
        return std::make_shared<CacheImageData>(sRGBImage(64, 48), setting, type,
                                                std::vector<std::shared_ptr<AdditionalData>>{});
    }
    // Builds tightly packed RGB with rows of width * 3 bytes, tagged with the sRGB profile so that
    // colour matching has a source space to start from.
    static std::shared_ptr<ImageData> sRGBImage(uint32_t width, uint32_t height) {
        ImageDataSpec spec;
        spec.width = width;
        spec.height = height;
        spec.colorProfile = ColorProfileData(ColorProfileUtils::sRGBProfilePath());
        std::vector<uint8_t> bytes(size_t{width} * height * 3);
        for (size_t i = 0; i < bytes.size(); ++i) {
            // 37 is odd, so any 256 consecutive samples take each value from 0 to 255 once. Sample
            // 7, for example, is 259 & 0xFF = 3.
            bytes[i] = static_cast<uint8_t>((i * 37) & 0xFF);
        }
        return std::make_shared<ImageData>(spec, width * 3, bytes.data(), bytes.size(),
                                           ImageSize{width, height}, ImageRect{});
    }
    // Passes the processor's return code on: in these tests 0 is success and 1 a stop by the
    // continue callback. The single steps also answer 2 for a short buffer and 3 for a profile or
    // curve they can't use. cacheSource decides whether the source itself is filed as Stage0.
    int preview(const std::shared_ptr<ImageProcessSetting>& setting,
                const std::shared_ptr<CacheImageData>& source, std::shared_ptr<ImageData>* out,
                bool cacheSource = false) {
        return processor.processMainPreviewImage(setting, &filed, {64, 48}, 0, {}, source,
                                                 counter.callback(), nullptr, cacheSource, out);
    }
};

TEST_F(PreviewSteps, AFinishedStageIsReturnedUnchangedAndNothingIsFiled) {
    const auto setting = recipe(RenderingMode::MainPreview);
    const auto source = entry(CacheType::Stage3, setting);
    std::shared_ptr<ImageData> out;
    ASSERT_EQ(preview(setting, source, &out), 0);
    // Compares pointers: the caller gets the cached image itself, not a copy.
    EXPECT_EQ(out, source->imageData());
    EXPECT_TRUE(filed.types.empty());
    EXPECT_EQ(counter.asked, 0);
}

TEST_F(PreviewSteps, FromThe2ndStageOnlyAdjustmentAndDisplayMatchingRun) {
    corrections->setBrightness(20);
    const auto setting = recipe(RenderingMode::MainPreview);
    ASSERT_TRUE(setting->needDisplayColorMatching());
    const auto source = entry(CacheType::Stage2, setting);
    std::shared_ptr<ImageData> out;
    ASSERT_EQ(preview(setting, source, &out), 0);
    EXPECT_EQ(filed.types, std::vector<CacheType>{CacheType::Stage3});
    // The callback is asked once per operation that runs: display matching alone gives 1, and an
    // adjustment before it makes 2. Whether the adjustment is needed depends on the settings, so
    // the expected count is taken from the same setting.
    EXPECT_EQ(counter.asked, setting->needColorAdjustment() ? 2 : 1);
    ASSERT_NE(out, nullptr);
    EXPECT_NE(out, source->imageData());
    EXPECT_EQ(filed.images[0], out);
}

TEST_F(PreviewSteps, ALoadedImageIsFiledAtEveryStage) {
    const auto setting = recipe(RenderingMode::MainPreview);
    const auto source = entry(CacheType::Loaded, setting);
    std::shared_ptr<ImageData> out;
    // The last argument turns on filing of the source, which adds Stage0 in front of the three
    // stages that a loaded image goes through anyway.
    ASSERT_EQ(preview(setting, source, &out, true), 0);
    EXPECT_EQ(filed.types, (std::vector<CacheType>{CacheType::Stage0, CacheType::Stage1,
                                                   CacheType::Stage2, CacheType::Stage3}));
    EXPECT_EQ(filed.images[0], source->imageData());
    EXPECT_EQ(filed.images[1], source->imageData()); // no HDR step was needed
    EXPECT_NE(filed.images[2], source->imageData()); // matched into Adobe RGB
    EXPECT_EQ(filed.images[3], out);
    EXPECT_EQ(filed.thumbnails, std::vector<bool>(4, false));
}

TEST_F(PreviewSteps, ADisplayProfileNamingNoFileLeavesTheImageUnmatched) {
    showDisplayIn(DisplayColorMatchingType::MonitorProfile);
    otherSettings->getOtherSettings()->setSelectedMQTMonitorProfilePath("/no/such/display.icc");
    const auto setting = recipe(RenderingMode::MainPreview);
    const auto image = sRGBImage(8, 8);
    // Starts out non-null on purpose, so that the null found below shows that the step reset the
    // output.
    auto out = image;
    // A missing profile file is not an error here: the step answers 0 and leaves the output null,
    // meaning that there is no new image and the caller goes on with the one it has.
    EXPECT_EQ(processor.executeMonitorProfileColorMatching(*setting, image.get(), &out), 0);
    EXPECT_EQ(out, nullptr);
    // The whole preview from the 2nd stage: only the adjustment runs.
    std::shared_ptr<ImageData> preview;
    // The this-> is needed because the local variable preview hides the method of the same name.
    ASSERT_EQ(this->preview(setting, entry(CacheType::Stage2, setting), &preview), 0);
    EXPECT_NE(preview, nullptr);
    // The skipped display matching doesn't ask the callback, so the count is one lower than in a
    // run where the display profile exists.
    EXPECT_EQ(counter.asked, setting->needColorAdjustment() ? 1 : 0);
}

TEST_F(PreviewSteps, ADisplayProfileThatCannotBeReadFailsWithThree) {
    // Something exists at the path, but no profile can be read from it.
    model::testing::ImageFiles files;
    showDisplayIn(DisplayColorMatchingType::MonitorProfile);
    // The path names a folder. It exists, so this is not the missing-file case that answers 0, but
    // opening it as a profile fails and gives 3.
    otherSettings->getOtherSettings()->setSelectedMQTMonitorProfilePath(files.folder());
    const auto image = sRGBImage(8, 8);
    std::shared_ptr<ImageData> out;
    EXPECT_EQ(processor.executeMonitorProfileColorMatching(*recipe(RenderingMode::MainPreview),
                                                           image.get(), &out),
              3);
    EXPECT_EQ(out, nullptr);
}

// The photo stays in the preview, as matched and without the corrections,
// when the adjustment refuses them: the display matching still runs and the
// finished stage is filed, so the page goes on showing it.
TEST_F(PreviewSteps, CorrectionsTheAdjustmentRefusesLeaveThePhotoShownWithoutThem) {
    // Lets the colour corrections take part in the preview; the assertion on needColorAdjustment()
    // inside the loop depends on it.
    otherSettings->getOtherSettings()->setIsReflectColorAdjustInPreview(true);
    const auto source = entry(CacheType::Stage2, recipe(RenderingMode::MainPreview));
    // The reference image: the same source put through display matching alone, before any
    // correction is set. A null output means that no matching took place, so the source itself is
    // then the reference.
    std::shared_ptr<ImageData> unadjusted;
    ASSERT_EQ(processor.executeMonitorProfileColorMatching(*recipe(RenderingMode::MainPreview),
                                                           source->imageData().get(), &unadjusted),
              0);
    if (!unadjusted) {
        unadjusted = source->imageData(); // the display needs no matching
    }
    for (const auto& refused : pipelinetest::curvesTheAdjustmentRefuses()) {
        SCOPED_TRACE(refused.what);
        corrections->setBrightness(20);
        corrections->getToneCurves()->getRgb()->setAnchors(refused.anchors);
        // Taken after the brightness and the curve have been set, so that the recipe is made from
        // the refused corrections.
        const auto setting = recipe(RenderingMode::MainPreview);
        ASSERT_TRUE(setting->needColorAdjustment());
        std::shared_ptr<ImageData> alone;
        // First shows that the step on its own does refuse the curve with 3. Without this, the run
        // below could pass simply because the curve was accepted.
        EXPECT_EQ(processor.executeColorAdjustment(*setting, source->imageData().get(), &alone), 3)
            << "the adjustment takes the curve";
        // Starts an empty record for each curve, as the checks below expect exactly one filed
        // stage per pass.
        filed = FiledStages{};
        std::shared_ptr<ImageData> out;
        // The whole preview answers 0 although one of its steps answers 3: a refused adjustment is
        // passed over, while the display matching after it still runs.
        ASSERT_EQ(preview(setting, source, &out), 0);
        ASSERT_NE(out, nullptr);
        // A tolerance of 0 asks for identical samples, so not even part of the correction, such as
        // the brightness of 20, may show.
        EXPECT_TRUE(samplesWithin(*out, *unadjusted, 0));
        EXPECT_EQ(filed.types, std::vector<CacheType>{CacheType::Stage3});
        ASSERT_EQ(filed.images.size(), 1u);
        EXPECT_EQ(filed.images[0], out);
    }
}

TEST_F(PreviewSteps, AContinueCallbackAnsweringFalseStopsAfterTheFirstOperation) {
    counter.go = false;
    const auto setting = recipe(RenderingMode::MainPreview);
    std::shared_ptr<ImageData> out;
    // The source is at Loaded and cacheSource is off, so Stage1 is the first to be filed and there
    // is no Stage0. The single question asked is answered with false, which ends the run with 1
    // before Stage2 is filed and leaves the output null.
    EXPECT_EQ(preview(setting, entry(CacheType::Loaded, setting), &out), 1);
    EXPECT_EQ(counter.asked, 1);
    EXPECT_EQ(out, nullptr);
    // The stage filed before the stop stays.
    EXPECT_EQ(filed.types, std::vector<CacheType>{CacheType::Stage1});
}

TEST_F(PreviewSteps, ProfilesThatCannotBeReadFailWithThreeAndShortBuffersWithTwo) {
    colorManagement->setIsSoftProofing(true); // the printer profile does not exist
    const auto setting = recipe(RenderingMode::MainPreview);
    const auto image = sRGBImage(8, 8);
    std::shared_ptr<ImageData> out;
    EXPECT_EQ(processor.executeColorMatching(*setting, image.get(), &out), 3);
    // Both the availability flag and the filter switch are set before the recipe is made; the
    // assertion on needHRP() confirms that the HRP step really applies.
    hrpAvailable = true;
    switches.setFilterState(kImageFilterHRP, true);
    const auto hdr = recipe(RenderingMode::MainPreview);
    ASSERT_TRUE(hdr->needHRP());
    EXPECT_EQ(processor.executeHrp(*hdr, image.get(), nullptr, 0, {}, &out, {}), 3);

    // Soft proofing has to be off again, or the printer profile would still make the matching fail
    // with 3 and the short buffer would not be what is tested.
    colorManagement->setIsSoftProofing(false);
    ImageDataSpec spec = image->imageDataSpec();
    // One byte short: 8 rows of 24 bytes need 192, and this buffer has 191. The image still claims
    // the full 8 by 8 size.
    const std::vector<uint8_t> bytes(8 * 8 * 3 - 1);
    const ImageData shortImage(spec, 24, bytes.data(), bytes.size(), {8, 8}, {});
    EXPECT_EQ(
        processor.executeColorMatching(*recipe(RenderingMode::MainPreview), &shortImage, &out), 2);
}

TEST_F(PreviewSteps, TheThumbnailPathMatchesAndFilesAsThumbnails) {
    // With this off, thumbnails are matched to the display too, which gives them a second stage to
    // file. The assertion on needDisplayColorMatching() guards that precondition.
    otherSettings->getOtherSettings()->setUseOnlyApplyPreview(false);
    const auto setting = recipe(RenderingMode::Thumbnail);
    ASSERT_TRUE(setting->needDisplayColorMatching());
    std::shared_ptr<ImageData> out;
    const auto source = entry(CacheType::Loaded, setting);
    ASSERT_EQ(processor.processThumbnailImage(setting, &filed, {64, 48}, 0, {}, source,
                                              counter.callback(), nullptr, &out),
              0);
    // A thumbnail has two stages where a preview has three: its display-matched image is Stage2
    // and already the finished one.
    EXPECT_EQ(filed.types, (std::vector<CacheType>{CacheType::Stage1, CacheType::Stage2}));
    EXPECT_EQ(filed.images[0], source->imageData()); // RGB needs no matching
    EXPECT_EQ(filed.thumbnails, (std::vector<bool>{true, true}));
    // The first stage is filed without any operation, so the one question belongs to the display
    // matching.
    EXPECT_EQ(counter.asked, 1);
    // A 2nd-stage thumbnail is finished.
    filed.types.clear();
    const auto done = entry(CacheType::Stage2, setting);
    ASSERT_EQ(processor.processThumbnailImage(setting, &filed, {64, 48}, 0, {}, done,
                                              counter.callback(), nullptr, &out),
              0);
    EXPECT_EQ(out, done->imageData());
    EXPECT_TRUE(filed.types.empty());
}

// lcms2's own transform of 8-bit sRGB pixels into Adobe RGB, perceptual.
std::vector<uint8_t> lcmsAdobeRGB(const ImageData& source, const std::vector<uint8_t>& profile) {
    cmsHPROFILE in =
        cmsOpenProfileFromMem(profile.data(), static_cast<cmsUInt32Number>(profile.size()));
    cmsHPROFILE out = cmsOpenProfileFromFile(ColorProfileUtils::adobeRGBProfilePath().c_str(), "r");
    // EXPECT and not ASSERT, because gtest's ASSERT macros can't be used in a function that
    // returns a value.
    EXPECT_NE(in, nullptr);
    EXPECT_NE(out, nullptr);
    cmsHTRANSFORM transform =
        cmsCreateTransform(in, TYPE_RGB_8, out, TYPE_RGB_8, INTENT_PERCEPTUAL, 0);
    std::vector<uint8_t> result(source.dataSize());
    // lcms2 counts pixels here, not bytes, hence the division by 3: 300 by 200 pixels are 180000
    // bytes and 60000 pixels.
    cmsDoTransform(transform, source.data(), result.data(),
                   static_cast<cmsUInt32Number>(source.dataSize() / 3));
    cmsDeleteTransform(transform);
    cmsCloseProfile(in);
    cmsCloseProfile(out);
    return result;
}

// Runs a real JPEG file through the loader and the manager, then picks the stages before and after
// the matching out of the cache and repeats that one step with lcms2.
TEST_F(PreviewSteps, TheMatchedStageOfAnIccPreviewOfAnSRGBFileEqualsLcms2) {
    model::testing::ImageFiles files;
    const auto jpeg = files.cjpeg("photo.jpg", model::testing::patternPicture(300, 200, 3, 8),
                                  {"-quality", "90"});
    SingleConnectionProvider source;
    ImageManager manager;
    manager.registerImageLoader(&source);
    const auto image = pipelinetest::fileImage(source, jpeg);
    const auto setting = recipe(RenderingMode::MainPreview);
    std::shared_ptr<ImageData> out;
    ASSERT_EQ(manager.getImageData(ImageCacheSystemID::Main, *image->getId(), {300, 200}, setting,
                                   image, &out, {}, {}, 0, 0),
              ImResult::Success);
    // A 300 by 200 request is filed under the Size400 level, so that is the list to search.
    const auto stages =
        manager.cacheManager()
            .getCacheStrage(ImageCacheSystemID::Main, *image->getId(), RenderingMode::MainPreview)
            ->getCacheList(CacheSizeTable::Size400)
            ->entries();
    // Comparing from the loaded stage onwards keeps the JPEG decoding out of the result: both
    // sides start from the same decoded pixels. Either pointer stays null if its stage was not
    // filed, which the assertions after the loop catch.
    std::shared_ptr<ImageData> loaded, matched;
    for (const auto& stage : stages) {
        if (stage->is1stCache()) {
            loaded = stage->imageData();
        }
        if (stage->is2ndCache()) {
            matched = stage->imageData();
        }
    }
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(matched, nullptr);
    const ColorProfileData& profile = image->imageDataSpec().colorProfile;
    // Uses the profile bytes of the image's own description, so lcms2 starts from the profile that
    // the file was loaded with and not from a separate sRGB file.
    const auto expected = lcmsAdobeRGB(
        *loaded, std::vector<uint8_t>(profile.data(), profile.data() + profile.dataSize()));
    // Takes the description, row length and size of the matched image, so that the samples of both
    // line up one to one.
    const ImageData reference(matched->imageDataSpec(), matched->rowBytes(), expected.data(),
                              expected.size(), matched->imageSize(), {});
    // Allows a difference of 1 per sample, which leaves room for rounding between the two ways of
    // computing the same transform.
    EXPECT_TRUE(samplesWithin(*matched, reference, 1));
}

} // namespace
} // namespace qmk::model
