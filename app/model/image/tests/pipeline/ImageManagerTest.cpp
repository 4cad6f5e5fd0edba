// The image manager's thumbnails, previews and correction images: the size
// it asks the cache and the loader for, answers from the cache, and the
// result when loading or processing fails.
#include "qmk/image/ImageManager.h"
#include "PipelineFixture.h"
#include "qmk/image/ColorProfileUtils.h"
#include "qmk/image/ImageCache.h"

#include <gtest/gtest.h>

#include <fstream>

namespace qmk::model {
namespace {

using pipelinetest::CountingLoader;
using pipelinetest::indexImage;
using pipelinetest::PatternLoader;

struct ManagerRequests : pipelinetest::Pipeline {
    PatternLoader patterns{{{4000, 3000}, {300, 200}}};
    CountingLoader loader{patterns};
    ImageManager manager;

    void SetUp() override {
        Pipeline::SetUp();
        ASSERT_TRUE(manager.registerImageLoader(&loader));
    }
    std::shared_ptr<ImageData> request(const std::shared_ptr<Image>& image, ImageSize size,
                                       RenderingMode mode, ImResult expected = ImResult::Success) {
        std::shared_ptr<ImageData> out;
        EXPECT_EQ(manager.getImageData(ImageCacheSystemID::Main, *image->getId(), size,
                                       recipe(mode), image, &out, {}, {}, 0, 0),
                  expected);
        return out;
    }
    std::shared_ptr<ImageCache> cacheOf(const std::shared_ptr<Image>& image) {
        return manager.cacheManager().getCacheStrage(ImageCacheSystemID::Main, *image->getId(),
                                                     RenderingMode::MainPreview);
    }
};

TEST_F(ManagerRequests, AThumbnailAsksTheCacheAtItsInscribedSizeAndLoadsAtTheLadderLength) {
    const auto image = indexImage(loader, 0);
    const auto thumbnail = request(image, {160, 160}, RenderingMode::Thumbnail);
    ASSERT_NE(thumbnail, nullptr);
    ASSERT_EQ(loader.loads(), 1u);
    const auto asked = loader.requests()[0];
    EXPECT_EQ(asked.size.width, 213u);
    EXPECT_EQ(asked.size.height, 160u);
    EXPECT_FALSE(asked.byPath);
    EXPECT_EQ(asked.mode, ILImageMode::Thumbnail);
    EXPECT_EQ(thumbnail->imageSize(), (ImageSize{213, 160}));
    // An RGB thumbnail shown without display matching is filed once, as the
    // 1st stage, unchanged; the next thumbnail of any size starts from it.
    const auto cached =
        cacheOf(image)->getImage(0, {160, 120}, *recipe(RenderingMode::Thumbnail), true);
    ASSERT_NE(cached, nullptr);
    EXPECT_TRUE(cached->is1stCache());
    EXPECT_EQ(cached->imageData(), thumbnail);
    EXPECT_EQ(cacheOf(image)->getCacheList(CacheSizeTable::Size160)->entries().size(), 1u);
    EXPECT_EQ(request(image, {80, 80}, RenderingMode::Thumbnail), thumbnail);
    EXPECT_EQ(loader.loads(), 1u);
}

TEST_F(ManagerRequests, ARepeatedPreviewComesFromTheFinishedStageWithoutLoading) {
    const auto image = indexImage(loader, 0);
    const auto first = request(image, {1000, 750}, RenderingMode::MainPreview);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->imageSize(), (ImageSize{1066, 800})); // level 2, the image's shape
    const auto second = request(image, {900, 675}, RenderingMode::MainPreview);
    EXPECT_EQ(second, first);
    EXPECT_EQ(loader.loads(), 1u);
    // Mode 3 runs the processor on the finished stage: the same image, no load.
    EXPECT_EQ(request(image, {1000, 750}, RenderingMode::MainPreviewNormal), first);
    EXPECT_EQ(loader.loads(), 1u);
    // Another level loads again.
    request(image, {2000, 1500}, RenderingMode::MainPreview);
    EXPECT_EQ(loader.loads(), 2u);
}

TEST_F(ManagerRequests, APreviewLargerThanTheImageIsServedAtItsFullSize) {
    const auto image = indexImage(loader, 1);
    const auto preview = request(image, {3000, 2000}, RenderingMode::MainPreview);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->imageSize(), (ImageSize{300, 200}));
    EXPECT_EQ(loader.requests()[0].size.width, 300u);
}

TEST_F(ManagerRequests, FailedProcessingStillAnswersWithTheBestStageAtHand) {
    // Soft proofing into a printer profile that does not exist: the colour
    // matching fails after the first stage was filed.
    colorManagement->setIsSoftProofing(true);
    const auto image = indexImage(loader, 1);
    const auto preview = request(image, {300, 200}, RenderingMode::MainPreview);
    ASSERT_NE(preview, nullptr);
    const auto stages = cacheOf(image)->getCacheList(CacheSizeTable::Size400)->entries();
    ASSERT_EQ(stages.size(), 1u);
    EXPECT_TRUE(stages[0]->is1stCache());
    EXPECT_EQ(preview, stages[0]->imageData()); // the loaded pixels, unmatched
}

TEST_F(ManagerRequests, ALoaderFailureOrNoOutputAnswersFailureAndCachesNothing) {
    const auto image = indexImage(loader, 1);
    std::shared_ptr<ImageData> out;
    EXPECT_EQ(manager.getImageData(ImageCacheSystemID::Main, *image->getId(), {300, 200},
                                   recipe(RenderingMode::MainPreview), image, nullptr, {}, {}, 0,
                                   0),
              ImResult::Failure);
    EXPECT_EQ(loader.loads(), 0u);
    loader.setFailing(true);
    request(image, {300, 200}, RenderingMode::MainPreview, ImResult::Failure);
    EXPECT_EQ(cacheOf(image)->getImage(0, {300, 200}, *recipe(RenderingMode::MainPreview), false),
              nullptr);
}

TEST_F(ManagerRequests, TheCorrectionImageIsAlwaysLoadedAnewAtItsInscribedSize) {
    const auto image = indexImage(loader, 0);
    const auto setting = recipe(RenderingMode::HRPPreview);
    std::shared_ptr<ImageData> out;
    ASSERT_TRUE(manager.getCorrectionImageData(*image->getId(), {400, 400}, setting,
                                               HRPState(false, LRPSettingID::None), image, &out));
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->imageSize(), (ImageSize{400, 300}));
    ASSERT_TRUE(manager.getCorrectionImageData(*image->getId(), {400, 400}, setting,
                                               HRPState(false, LRPSettingID::None), image, &out));
    EXPECT_EQ(loader.loads(), 2u);
    EXPECT_TRUE(cacheOf(image)->levels().empty());
    loader.setFailing(true);
    EXPECT_FALSE(manager.getCorrectionImageData(*image->getId(), {400, 400}, setting,
                                                HRPState(true, LRPSettingID::None), image, &out));
}

TEST_F(ManagerRequests, ClearingAPreviewKeepsTheImagesThumbnails) {
    const auto image = indexImage(loader, 0);
    request(image, {160, 160}, RenderingMode::Thumbnail);
    request(image, {1000, 750}, RenderingMode::MainPreview);
    EXPECT_TRUE(manager.clearPreviewCache(ImageCacheSystemID::Main, *image->getId()));
    request(image, {160, 160}, RenderingMode::Thumbnail);
    EXPECT_EQ(loader.loads(), 2u);
    request(image, {1000, 750}, RenderingMode::MainPreview);
    EXPECT_EQ(loader.loads(), 3u);
    EXPECT_TRUE(manager.clearCache(ImageCacheSystemID::Main, *image->getId()));
    request(image, {160, 160}, RenderingMode::Thumbnail);
    EXPECT_EQ(loader.loads(), 4u);
}

TEST_F(ManagerRequests, TheLoadersQueriesAreForwarded) {
    unsigned int count = 0;
    EXPECT_TRUE(manager.getImageCount(&count));
    EXPECT_EQ(count, 2u);
    std::string name;
    EXPECT_TRUE(manager.createImageName(1, &name));
    EXPECT_EQ(name, "pattern-1");
    EXPECT_FALSE(manager.createImageName(7, &name));
    std::shared_ptr<ImageDataSpec> spec;
    std::shared_ptr<ExifData> exif;
    std::shared_ptr<Resolution> resolution;
    EXPECT_TRUE(manager.createImageDataSpec(0, &spec, &exif, &resolution));
    EXPECT_EQ(spec->width, 4000u);
    EXPECT_FALSE(manager.createImageDataSpec("/no/such.jpg", &spec, &exif, &resolution));
    EXPECT_FALSE(manager.registerImageLoader(nullptr));
    EXPECT_FALSE(manager.getImageCount(&count)); // no loader: no answer, no crash
    EXPECT_FALSE(manager.createImageName(0, &name));
}

// A host's document without a profile of its own is described with the
// profile it is taken as: an RGB one with the sRGB profile file, a gray one
// with gray on sRGB's tone curve; one with a profile keeps it, and a CMYK one
// is left without (no profile of its space is at hand).
TEST_F(ManagerRequests, AnUntaggedDescriptionGetsTheProfileOfItsSpace) {
    const std::string srgb = ColorProfileUtils::sRGBProfilePath();
    const std::string sgray = ColorProfileUtils::sGrayProfilePath();
    struct Case {
        ColorFormat format;
        bool tagged;
        std::string file;
    };
    for (const Case& c :
         {Case{ColorFormat::RGB, false, srgb}, Case{ColorFormat::RGB, true, srgb},
          Case{ColorFormat::Gray, false, sgray}, Case{ColorFormat::CMYK, false, std::string()}}) {
        SCOPED_TRACE(::testing::Message() << "format " << static_cast<int>(c.format)
                                          << (c.tagged ? " tagged" : " untagged"));
        patterns.described = c.format;
        patterns.tagged = c.tagged;
        std::shared_ptr<ImageDataSpec> spec;
        std::shared_ptr<ExifData> exif;
        std::shared_ptr<Resolution> resolution;
        ASSERT_TRUE(manager.createImageDataSpec(0, &spec, &exif, &resolution));
        EXPECT_EQ(spec->colorProfile.isFile(), !c.file.empty());
        EXPECT_EQ(spec->colorProfile.filePath(), c.file);
        EXPECT_EQ(spec->colorProfile.dataSize(), c.file.size());
    }
    // The gray one is a gray display profile ("GRAY" at byte 16 of its header).
    std::ifstream file(sgray, std::ios::binary);
    std::string header(20, '\0');
    ASSERT_TRUE(file.read(header.data(), 20)) << sgray;
    EXPECT_EQ(header.substr(12, 8), "mntrGRAY");
}

} // namespace
} // namespace qmk::model
