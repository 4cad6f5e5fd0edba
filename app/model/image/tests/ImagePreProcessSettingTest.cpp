// What a placed image needs done to the whole image before printing.
#include "qmk/image/ImagePreProcessSetting.h"
#include "RecipeFixture.h"
#include "qmk/common/Environment.h"
#include "qmk/common/Size100mm.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/Image.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

// An image root of the test's images; only getImage answers.
struct ImagesRoot : IImageRootAccessor {
    std::vector<std::shared_ptr<Image>> images;

    bool imageSize(const ImageID&, ImageSize*) const override { return false; }
    bool imageName(const ImageID&, std::string*) const override { return false; }
    ImageID imageID(int) const override { return {}; }
    std::shared_ptr<Size100mm> originalImageSize_100mm(const ImageID&) const override {
        return Size100mm::create(0, 0);
    }
    bool imageResolution(const ImageID&, uint32_t*, uint32_t*) const override { return false; }
    bool imageTrimRect(const ImageID&, int, Rect*) const override { return false; }
    std::vector<std::shared_ptr<Image>> mainImages() const override { return images; }
    bool getImageItemSize(const ImageID&, int, ImageSize*) const override { return false; }
    // Returns null when no image matches. The lookup goes through hasImageID, so it depends on the
    // image number and not on the source index.
    std::shared_ptr<Image> getImage(const ImageID& id) const override {
        for (const auto& image : images) {
            if (image->hasImageID(id)) {
                return image;
            }
        }
        return nullptr;
    }
    bool getImageName(const ImageID&, std::string*) const override { return false; }
    bool imageFilterState(const ImageID&, ImageSettingFilterType) const override { return false; }
    int getColorSpace(const ImageDataSpec&, std::string*) const override { return 3; }
    std::vector<ImageID> getImageIDs() const override { return {}; }
    std::vector<int> getImageItemIDs(const ImageID&) const override { return {}; }
    bool removeImageCount(const ImageID&, int) override { return false; }
    bool canCountUpImage(const ImageID&, unsigned) const override { return false; }
    int getImageCount(const ImageID&) const override { return -1; }
    std::vector<std::shared_ptr<Image>> getUnusedImages() const override { return {}; }
    bool isEqualCurrentImageID(const ImageID&) const override { return false; }
};

struct PreProcess : ::testing::Test, RecipeModels {
    ImagesRoot root;

    // The launch kind is held for the whole process, not by the fixture. It is reset before and
    // after each test so that no value leaks into the next one.
    void SetUp() override { Environment::resetProcessValuesForTesting(); }
    void TearDown() override { Environment::resetProcessValuesForTesting(); }

    // Image 1 without depth-capable RAW data, image 2 with it; both with the
    // depth switch on.
    std::shared_ptr<ImageID> addImage(int32_t number, bool lumeq, bool hrp = false) {
        ImageSpec spec;
        spec.lumeqAvailable = lumeq;
        auto image = Image::create(ImageID(number, 0), spec, hrp);
        // With the depth switch on for both kinds of image, the answers depend only on the RAW
        // data flag and on the depthProcessing argument.
        image->setFilterState(kImageFilterDepthReproduction, true);
        root.images.push_back(image);
        return image->getId();
    }
    std::shared_ptr<ImagePreProcessSetting> make(LaunchAppType launch,
                                                 const std::shared_ptr<ImageID>& id,
                                                 bool depthProcessing, bool patternPrint = false) {
        // The factory takes no launch argument and reads the kind from the environment, so it has
        // to be stored before the create call. Resetting first lets one test ask for several
        // launch kinds in a row.
        Environment::resetProcessValuesForTesting();
        Environment::storeProcessLaunchAppType(launch);
        return ImagePreProcessSettingFactory::createPreProcessSetting(
            root, id, 0, *colorManagement, patternPrint, depthProcessing);
    }
};

// The two ways exclude each other. An image with RAW depth data needs LUMEQ and no DA; one without
// needs DA and the reduction image instead. Passing false for depthProcessing switches off both,
// whatever the image offers, and the launch kind makes no difference.
TEST_F(PreProcess, DepthFilterNeedsLumeqWithRawDataAndTheMaskWithout) {
    const auto plain = addImage(1, false);
    const auto raw = addImage(2, true);
    for (auto launch : {LaunchAppType::RawDevelopmentHost, LaunchAppType::LightroomFolder,
                        LaunchAppType::Photoshop, LaunchAppType::Files}) {
        auto withData = make(launch, raw, true);
        auto withoutData = make(launch, plain, true);
        // The factory can return null, so both pointers are checked before the first use.
        ASSERT_TRUE(withData && withoutData);
        EXPECT_TRUE(withData->needLUMEQ());
        EXPECT_FALSE(withData->needDA());
        EXPECT_FALSE(withoutData->needLUMEQ());
        EXPECT_TRUE(withoutData->needDA());
        EXPECT_TRUE(withoutData->needReductionImage());
        auto off = make(launch, raw, false);
        EXPECT_FALSE(off->needLUMEQ());
        EXPECT_FALSE(off->needDA());
        EXPECT_FALSE(make(launch, plain, false)->needDA());
    }
}

TEST_F(PreProcess, OnlyTheRawHostUsesDepthDataUntilItIsRefused) {
    const auto raw = addImage(2, true);
    auto host = make(LaunchAppType::RawDevelopmentHost, raw, true);
    EXPECT_TRUE(host->needLUMEQ());
    // Refusing LUMEQ after creation turns it off without falling back to DA: the choice of DA
    // depends on the image having no RAW data, and this one has it.
    host->setAvairableLUMEQ(false);
    EXPECT_FALSE(host->needLUMEQ());
    EXPECT_FALSE(host->needDA());
    // The other sources ask only the image.
    auto file = make(LaunchAppType::Files, raw, true);
    EXPECT_TRUE(file->needLUMEQ());
}

// Nothing else asks for work here: depth processing and HRP are off. The RAW host still needs the
// main image cache and therefore the pre-process, whereas plain files need neither. A pattern
// print is a reason of its own and forces the pre-process without any filter.
TEST_F(PreProcess, TheRawHostAlwaysKeepsTheMainImage) {
    const auto id = addImage(1, false);
    auto host = make(LaunchAppType::RawDevelopmentHost, id, false);
    EXPECT_TRUE(host->needMainImageCache());
    EXPECT_TRUE(host->needPrintPreProcess());
    auto file = make(LaunchAppType::Files, id, false);
    EXPECT_FALSE(file->needMainImageCache());
    EXPECT_FALSE(file->needPrintPreProcess());
    auto pattern = make(LaunchAppType::Photoshop, id, false, true);
    EXPECT_TRUE(pattern->isPatternPrint());
    EXPECT_TRUE(pattern->needPrintPreProcess());
}

// The image has its HRP switch on, so only the colour mode decides. Mode 0 and the missing mode -1
// let HDR through; 1, 2 and 3 block it.
TEST_F(PreProcess, HDRFollowsTheSwitchOnlyInTheIccModeOrWithoutAMode) {
    const auto id = addImage(1, false, true);
    struct Case {
        int mode;
        bool expected;
    };
    const Case cases[] = {{0, true}, {1, false}, {2, false}, {3, false}, {-1, true}};
    for (const Case& c : cases) {
        useMode(c.mode);
        auto setting = make(LaunchAppType::Files, id, false);
        // Starts as true so that the false expected below proves that needHDR wrote to it.
        bool band = true;
        EXPECT_EQ(setting->needHDR(&band), c.expected) << c.mode;
        EXPECT_FALSE(band);
        // Depth processing and pattern printing are off, so HDR is the only possible reason for a
        // pre-process and the two answers must agree.
        EXPECT_EQ(setting->needPrintPreProcess(), c.expected) << c.mode;
    }
}

TEST_F(PreProcess, IsSameComparesTheImageAndTheAnswers) {
    const auto first = addImage(1, false);
    const auto second = addImage(2, false);
    auto a = make(LaunchAppType::Files, first, true);
    // The source index is not part of the comparison: ID (1, 9) counts as the same image as (1,
    // 0).
    EXPECT_TRUE(a->isSame(*make(LaunchAppType::Files, std::make_shared<ImageID>(1, 9), true)));
    // The pattern print flag is left out as well, so two settings that differ only in it are still
    // the same. A setting for the same image with depth processing off differs, because its DA
    // answer changes.
    EXPECT_TRUE(a->isSame(*make(LaunchAppType::Files, first, true, /*patternPrint=*/true)));
    EXPECT_FALSE(a->isSame(*make(LaunchAppType::Files, second, false)));
    EXPECT_FALSE(a->isSame(*make(LaunchAppType::Files, first, false)));
}

TEST_F(PreProcess, AnUnknownLaunchKindGivesNoSetting) {
    const auto id = addImage(1, false);
    // The value 4 matches none of the known launch kinds, so the factory returns null and a caller
    // has to check the result.
    EXPECT_FALSE(make(static_cast<LaunchAppType>(4), id, true));
}

} // namespace
} // namespace qmk::model
