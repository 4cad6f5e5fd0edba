// The image root's collection: start-up images from the host or a delegate,
// import of files made at test time within the limits, the usage report of a
// new image, deletion, the main images and the photo information.
#include "ImageModelFixture.h"
#include "qmk/userdata/FavoriteInfoData.h"

#include "qmk/common/IModelStatusManager.h"
#include "qmk/image/ColorProfileUtils.h"
#include "qmk/image/IImageFilter.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImageProcessorBase.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ImageRootPhotoInfoReader.h"
#include "qmk/modeltest/FakeCategory.h"
#include "qmk/vocabulary/MQTResult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace qmk::model {
namespace {

using testing::HostImage;
using testing::ImageRootFixture;

struct RootObserverCount : IImageRootObserver {
    int imports = 0;
    void onImageImportedIntoImageRoot() override { ++imports; }
};

// The identifiers a model announced, in order.
struct AnnouncedIds : Observer {
    std::vector<PropertyId> ids;
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        ids.push_back(id);
    }
};

// Lets through the images whose number is not in hidden.
struct HidingFilter : IImageFilter {
    std::set<int32_t> hidden;
    std::vector<std::shared_ptr<Image>>
    filterImages(const std::vector<std::shared_ptr<Image>>& images,
                 const IImageCorrectionSettingAccessor*) const override {
        std::vector<std::shared_ptr<Image>> out;
        for (const auto& image : images) {
            if (!hidden.contains(image->getId()->getId())) {
                out.push_back(image);
            }
        }
        return out;
    }
};

// What the pattern-print window's layout mode does for its own root: a copy
// of the image in the main window's current slot, with CRP and DRP on.
struct PatternPrintImages : IImageRootDelegate {
    std::shared_ptr<Image> currentSlotImage;
    bool imageRootSetUpImages(ImageRoot&, std::vector<std::shared_ptr<Image>>& images) override {
        images.clear();
        if (currentSlotImage) {
            auto copy = currentSlotImage->clone();
            copy->setFilterState(kImageFilterContrastReproduction, true);
            copy->setFilterState(kImageFilterDepthReproduction, true);
            images.push_back(copy);
        }
        return true;
    }
};

struct RefusingDelegate : IImageRootDelegate {
    bool imageRootSetUpImages(ImageRoot&, std::vector<std::shared_ptr<Image>>& images) override {
        images.push_back(nullptr);
        return false;
    }
};

struct TrackingStatusManager : IModelStatusManager {
    std::vector<std::pair<ModelTypeId, Observable*>> models;
    bool registerModel(ModelTypeId type, Observable* model) override {
        models.emplace_back(type, model);
        return true;
    }
    void unregisterModel(ModelTypeId, Observable* model) override {
        std::erase_if(models, [&](const auto& m) { return m.second == model; });
    }
    void addExcludedProperty(ModelTypeId, PropertyId) override {}
    size_t count(ModelTypeId type) const {
        return static_cast<size_t>(std::count_if(models.begin(), models.end(),
                                                 [&](const auto& m) { return m.first == type; }));
    }
};

std::vector<int32_t> numbersOf(const std::vector<std::shared_ptr<Image>>& images) {
    std::vector<int32_t> numbers;
    for (const auto& image : images) {
        numbers.push_back(image->getId()->getId());
    }
    return numbers;
}

// ---- import --------------------------------------------------------------------------------

TEST(ImageRootImport, ImportsUpToOneHundredImages) {
    ImageRootFixture f;
    f.holdHostImages(98);
    ASSERT_EQ(f.root->getImageCount(), 98u);
    EXPECT_TRUE(f.root->getCanAddImageFile());

    EXPECT_EQ(
        f.root->importFiles(ImportFileData(f.jpegs("three", 3), nullptr), 0, nullptr, nullptr),
        MQTResult::TooManyImages);
    EXPECT_EQ(f.root->getImageCount(), 98u);

    EXPECT_EQ(f.root->importFiles(ImportFileData(f.jpegs("two", 2), nullptr), 0, nullptr, nullptr),
              MQTResult::Success);
    EXPECT_EQ(f.root->getImageCount(), 100u);
    EXPECT_FALSE(f.root->getCanAddImageFile());
    EXPECT_TRUE(f.root->canAddImageFiles(0));
    EXPECT_FALSE(f.root->canAddImageFiles(1));
}

TEST(ImageRootImport, RefusedRequestsAndFailingFilesChangeNothing) {
    ImageRootFixture f;
    RootObserverCount observer;
    f.root->setObserver(&observer);
    f.holdHostImages(1);
    AnnouncedIds announced;
    f.root->addObserver(&announced);

    const auto folder = f.files.path("folder.jpg");
    std::filesystem::create_directory(folder);
    const auto broken = f.files.writeFile("broken.jpg", {0xFF, 0xD8, 0x00, 0x01});
    const auto missing = f.files.path("missing.jpg");
    std::vector<ImageID> ids;
    std::vector<std::shared_ptr<ImageIDSet>> sets;
    EXPECT_EQ(
        f.root->importFiles(ImportFileData({folder, broken, missing}, nullptr), 1, &ids, &sets),
        MQTResult::Success);

    const auto good = f.jpeg("good.jpg");
    EXPECT_EQ(f.root->importFiles(ImportFileData(std::vector<std::string>{}, nullptr), 0, nullptr,
                                  nullptr),
              MQTResult::InvalidParameter);
    EXPECT_EQ(f.root->importFiles(ImportFileData(good, nullptr), 101, nullptr, nullptr),
              MQTResult::InvalidParameter);

    EXPECT_EQ(f.root->getImageCount(), 1u);
    EXPECT_TRUE(ids.empty());
    EXPECT_TRUE(sets.empty());
    EXPECT_EQ(observer.imports, 0);
    EXPECT_TRUE(announced.ids.empty());
    f.root->removeObserver(&announced);
}

TEST(ImageRootImport, OneItemPerImageGivesOneIdSetPerImage) {
    ImageRootFixture f;
    RootObserverCount observer;
    f.root->setObserver(&observer);
    std::vector<ImageID> ids;
    std::vector<std::shared_ptr<ImageIDSet>> sets;
    const auto files = f.jpegs("slot", 2);
    ASSERT_EQ(
        f.root->importFiles(ImportFileData({files[0], f.files.path("gone.jpg"), files[1]}, nullptr),
                            1, &ids, &sets),
        MQTResult::Success);

    const auto images = f.root->getMasterImages();
    ASSERT_EQ(images.size(), 2u);
    ASSERT_EQ(ids.size(), 2u);
    ASSERT_EQ(sets.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(images[i]->hasImageID(ids[i]));
        EXPECT_EQ(sets[i]->getImageID(), ids[i]);
        EXPECT_EQ(sets[i]->getImageItemID(), 0);
        EXPECT_EQ(images[i]->getCount(), 1);
        EXPECT_FALSE(images[i]->getIsInvalid());
        EXPECT_EQ(images[i]->imageSourceInfo().filePath, files[i]);
    }
    // The source index is the file's position in the request.
    EXPECT_EQ(ids[1].getSourceIndex(), 2u);
    EXPECT_EQ(images[0]->getName(), "slot0.jpg");
    EXPECT_EQ(f.root->getMainImages(), images);
    EXPECT_EQ(observer.imports, 1);
}

TEST(ImageRootImport, ReportsTheFormatPixelSizeResolutionAndColourSpaceOfAFile) {
    ImageProcessorBase::initialize();
    ASSERT_NE(ImageProcessorBase::iplHandle(), nullptr) << "colour module not found";
    ImageRootFixture f;
    // The small JPEG with its frame header saying 6000 wide and 4000 high
    // (the description reads no pixels) and its JFIF density set to 300
    // dots per inch.
    testing::Bytes jpeg = f.files.plainJpeg();
    const testing::Bytes sof = {0xFF, 0xC0};
    const auto frame =
        size_t(std::search(jpeg.begin(), jpeg.end(), sof.begin(), sof.end()) - jpeg.begin());
    ASSERT_LT(frame + 9, jpeg.size());
    const uint8_t dimensions[] = {4000 >> 8, 4000 & 0xFF, 6000 >> 8, 6000 & 0xFF};
    std::copy(std::begin(dimensions), std::end(dimensions), jpeg.begin() + long(frame) + 5);
    const testing::Bytes jfif = {'J', 'F', 'I', 'F', 0};
    const auto at =
        size_t(std::search(jpeg.begin(), jpeg.end(), jfif.begin(), jfif.end()) - jpeg.begin());
    ASSERT_LT(at, jpeg.size());
    const uint8_t density[] = {1, 0x01, 0x2C, 0x01, 0x2C};
    std::copy(std::begin(density), std::end(density), jpeg.begin() + long(at) + 7);
    const auto upper = f.files.writeFile("IMG.JPG", jpeg);

    std::string untaggedSpace;
    {
        testing::UsageRecorder usage;
        ASSERT_EQ(f.root->importFiles(ImportFileData(upper, nullptr), 0, nullptr, nullptr),
                  MQTResult::Success);
        EXPECT_EQ(usage.param("Format"), "JPG");
        EXPECT_EQ(usage.param("PixSize"), "4000x6000");
        EXPECT_EQ(usage.param("dpi"), "300");
        // A file without a profile is taken as sRGB.
        untaggedSpace = usage.param("ColorSpace");
        EXPECT_FALSE(untaggedSpace.empty());
        EXPECT_EQ(usage.sent, 1);
    }
    {
        testing::UsageRecorder usage;
        const auto tagged = f.files.cjpeg("tagged.jpg", testing::patternPicture(16, 8, 3, 8),
                                          {"-icc", ColorProfileUtils::adobeRGBProfilePath()});
        ASSERT_EQ(f.root->importFiles(ImportFileData(tagged, nullptr), 0, nullptr, nullptr),
                  MQTResult::Success);
        EXPECT_EQ(usage.param("Format"), "jpg");
        EXPECT_FALSE(usage.param("ColorSpace").empty());
        EXPECT_NE(usage.param("ColorSpace"), untaggedSpace);
        EXPECT_EQ(usage.sent, 1);
    }
    ASSERT_EQ(f.root->getImageCount(), 2u);
    const auto image = f.root->getMasterImages().front();
    EXPECT_EQ(image->imageSize().width, 6000u);
    EXPECT_EQ(image->imageSize().height, 4000u);
    EXPECT_EQ(image->resolutionX_1000dpi(), 300000u);
}

// ---- start-up --------------------------------------------------------------------------------

TEST(ImageRootStartUp, HostImagesSkipNamelessOnesAndKeepUndescribedOnesInvalid) {
    ImageRootFixture f;
    HostImage nameless;
    nameless.nameOk = false;
    HostImage undescribed;
    undescribed.specOk = false;
    HostImage noDot;
    noDot.name = "untitled";
    f.manager->host = {HostImage{}, nameless, undescribed, noDot};
    testing::UsageRecorder usage;
    ASSERT_TRUE(f.root->setupImages(false, false));

    const auto images = f.root->getMasterImages();
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[0]->getCount(), 1);
    EXPECT_FALSE(images[0]->getIsInvalid());
    EXPECT_TRUE(images[1]->getIsInvalid());
    EXPECT_EQ(images[1]->getCount(), 0);
    EXPECT_EQ(images[1]->sourceIndex(), 2u);
    EXPECT_EQ(images[2]->getCount(), 1);
    // Two valid images reported, the last without a format.
    EXPECT_EQ(std::count_if(usage.params.begin(), usage.params.end(),
                            [](const auto& p) { return std::get<1>(p) == "PixSize"; }),
              2);
    EXPECT_EQ(usage.param("Format"), "");
    EXPECT_EQ(usage.param("PixSize"), "480x640");
}

TEST(ImageRootStartUp, OnlyTheCurrentImageGetsAnItemWhenAsked) {
    ImageRootFixture f;
    f.manager->host.assign(3, HostImage{});
    f.manager->current = 1;
    ASSERT_TRUE(f.root->setupImages(false, true));
    const auto images = f.root->getMasterImages();
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[0]->getCount(), 0);
    EXPECT_EQ(images[1]->getCount(), 1);
    EXPECT_EQ(images[2]->getCount(), 0);
}

TEST(ImageRootStartUp, FailuresOfTheHostOrAStandAloneLaunchGiveFalse) {
    struct Case {
        const char* name;
        bool standAlone;
        bool currentOnly;
        bool countOk;
        bool currentOk;
    };
    const Case cases[] = {
        {"stand-alone without delegate", true, false, true, true},
        {"count unknown", false, false, false, true},
        {"current index unknown", false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageRootFixture f;
        f.manager->host.assign(2, HostImage{});
        f.manager->countOk = c.countOk;
        f.manager->currentOk = c.currentOk;
        EXPECT_FALSE(f.root->setupImages(c.standAlone, c.currentOnly));
        EXPECT_EQ(f.root->getImageCount(), 0u);
    }
    ImageRootFixture empty;
    EXPECT_TRUE(empty.root->setupImages(false, false));
    EXPECT_EQ(empty.root->getImageCount(), 0u);
}

TEST(ImageRootStartUp, TheRawHostsProcessingModeDecidesHDRPrintAndValidity) {
    testing::LaunchKind raw(LaunchAppType::RawDevelopmentHost);
    ImageRootFixture f;
    HostImage hrp;
    hrp.procMode = 0x1 | 0x2 | 0x8;
    HostImage plain;
    plain.procMode = 0x1;
    HostImage unreadable;
    unreadable.procModeOk = false;
    f.manager->host = {hrp, plain, unreadable};
    ASSERT_TRUE(f.root->setupImages(false, false));
    const auto images = f.root->getMasterImages();
    ASSERT_EQ(images.size(), 3u);
    EXPECT_TRUE(images[0]->isHRPAvailable());
    EXPECT_TRUE(images[0]->isLUMEQAvailable());
    EXPECT_TRUE(images[0]->imageSetting().filterState(kImageFilterHRP));
    EXPECT_TRUE(images[1]->isHRPAvailable());
    EXPECT_FALSE(images[1]->imageSetting().filterState(kImageFilterHRP));
    EXPECT_TRUE(images[2]->getIsInvalid());
    EXPECT_EQ(images[0]->imageSourceInfo().type, ImageSourceType::RawDevelopmentHost);
}

TEST(ImageRootStartUp, APatternPrintDelegateFillsItsOwnRootWithoutAskingTheHost) {
    ImageRootFixture main;
    main.holdHostImages(2);
    PatternPrintImages pattern;
    pattern.currentSlotImage = main.root->getMasterImages()[1];

    ImageRootFixture print;
    print.manager->countOk = false;
    print.root->setDelegate(&pattern);
    ASSERT_TRUE(print.root->setupImages(true, false));
    const auto images = print.root->getMasterImages();
    ASSERT_EQ(images.size(), 1u);
    EXPECT_NE(images[0], pattern.currentSlotImage);
    EXPECT_TRUE(images[0]->hasImageID(*pattern.currentSlotImage->getId()));
    EXPECT_TRUE(images[0]->imageSetting().filterState(kImageFilterContrastReproduction));
    EXPECT_TRUE(images[0]->imageSetting().filterState(kImageFilterDepthReproduction));

    // A delegate that declines leaves a stand-alone root empty, and a hosted
    // one to the host.
    RefusingDelegate refusing;
    ImageRootFixture declined;
    declined.manager->host.assign(1, HostImage{});
    declined.root->setDelegate(&refusing);
    EXPECT_FALSE(declined.root->setupImages(true, false));
    EXPECT_EQ(declined.root->getImageCount(), 0u);
    EXPECT_TRUE(declined.root->setupImages(false, false));
    ASSERT_EQ(declined.root->getImageCount(), 1u);
    EXPECT_TRUE(declined.root->getMasterImages()[0]);
}

// ---- deletion, caches, status managers ----------------------------------------------------

TEST(ImageRootDelete, OnlyKnownNumbersAreRemovedAndTheirCachesCleared) {
    ImageRootFixture f;
    f.holdHostImages(3);
    const auto before = numbersOf(f.root->getMasterImages());
    f.root->deleteImages(ImageCacheSystemID::PatternPrint, {before[1], before[2] + 1000});

    EXPECT_EQ(numbersOf(f.root->getMasterImages()), (std::vector<int32_t>{before[0], before[2]}));
    EXPECT_EQ(numbersOf(f.root->getMainImages()), (std::vector<int32_t>{before[0], before[2]}));
    EXPECT_EQ(f.manager->cleared, (std::vector<testing::ClearedCache>{
                                      {"all", ImageCacheSystemID::PatternPrint, before[1]}}));

    // A deleted number is never given again.
    f.root->importFiles(ImportFileData(f.jpeg("next.jpg"), nullptr), 0, nullptr, nullptr);
    EXPECT_GT(f.root->getMasterImages().back()->getId()->getId(), before[2]);
}

TEST(ImageRootDelete, CacheClearingReachesEveryMasterImage) {
    ImageRootFixture f;
    f.holdHostImages(2);
    const auto n = numbersOf(f.root->getMasterImages());
    f.root->clearCacheAll(ImageCacheSystemID::Main);
    f.root->clearPreviewCache(ImageCacheSystemID::PatternPrint);
    f.root->releaseGWEffectImageCacheAll(ImageCacheSystemID::Main);
    using C = testing::ClearedCache;
    EXPECT_EQ(f.manager->cleared,
              (std::vector<C>{{"all", ImageCacheSystemID::Main, n[0]},
                              {"all", ImageCacheSystemID::Main, n[1]},
                              {"preview", ImageCacheSystemID::PatternPrint, n[0]},
                              {"preview", ImageCacheSystemID::PatternPrint, n[1]},
                              {"gw", ImageCacheSystemID::Main, n[0]},
                              {"gw", ImageCacheSystemID::Main, n[1]}}));
}

TEST(ImageRootDelete, MasterImagesFollowTheRootInAndOutOfTheStatusManagers) {
    ImageRootFixture f;
    f.holdHostImages(1);
    TrackingStatusManager tracking;
    f.root->registerToStatusManager(ModelTypeId::ImageRoot, &tracking);
    EXPECT_EQ(tracking.count(ModelTypeId::ImageRoot), 1u);
    EXPECT_EQ(tracking.count(ModelTypeId::MasterImage), 1u);

    f.root->importFiles(ImportFileData(f.jpegs("tracked", 2), nullptr), 0, nullptr, nullptr);
    EXPECT_EQ(tracking.count(ModelTypeId::MasterImage), 3u);
    f.root->deleteImages(ImageCacheSystemID::Main,
                         {f.root->getMasterImages()[0]->getId()->getId()});
    EXPECT_EQ(tracking.count(ModelTypeId::MasterImage), 2u);

    f.root->unregisterFromStatusManager(&tracking);
    EXPECT_TRUE(tracking.models.empty());
}

// ---- main images ---------------------------------------------------------------------------

TEST(ImageRootMainImages, FollowTheFilterAndAnnounceOnlyChanges) {
    ImageRootFixture f;
    auto filter = std::make_shared<HidingFilter>();
    fakes::FakeCategory category;
    f.root->initializeAtStartup(filter, f.manager, &category);
    f.holdHostImages(3);
    const auto all = f.root->getMasterImages();
    const auto n = numbersOf(all);

    AnnouncedIds announced;
    f.root->addObserver(&announced);
    EXPECT_FALSE(f.root->updateMainImages());
    EXPECT_TRUE(announced.ids.empty());

    filter->hidden = {n[1]};
    EXPECT_TRUE(f.root->updateImageFilter(filter));
    EXPECT_EQ(numbersOf(f.root->getMainImages()), (std::vector<int32_t>{n[0], n[2]}));
    EXPECT_EQ(announced.ids, std::vector<PropertyId>{pid::ImageRoot_MainImages});
    EXPECT_EQ(f.root->getUnusedImages(), std::vector<std::shared_ptr<Image>>{all[1]});
    EXPECT_FALSE(f.root->isInMainImages(*all[1]->getId()));
    EXPECT_TRUE(f.root->hasImage(*all[1]->getId()));

    // Applying a favourite only recomputes them.
    filter->hidden.clear();
    EXPECT_EQ(f.root->deserializeFavorite(favorite::FavoriteInfoData(), nullptr),
              MQTResult::Success);
    EXPECT_EQ(f.root->getMainImages(), all);

    // In gallery wrap each main image gets its record and the list is always
    // set (the same list announces nothing).
    category.category = kCategoryGalleryWrap;
    announced.ids.clear();
    EXPECT_TRUE(f.root->updateMainImages());
    EXPECT_TRUE(announced.ids.empty());
    for (const auto& image : all) {
        EXPECT_TRUE(image->getGWImageInfo());
    }
    f.root->removeObserver(&announced);
}

// ---- photo information ---------------------------------------------------------------------

TEST(ImageRootPhotoInfo, NameAndTheTenTextsOfAnImage) {
    ImageRootFixture f;
    const auto camera = f.files.writeJpeg(
        "camera.jpg", testing::cameraExif(false, "Tenzo Inc.", "TENZO Q7").app1());
    f.root->importFiles(ImportFileData({camera, f.jpeg("plain.jpg")}, nullptr), 0, nullptr,
                        nullptr);
    const auto images = f.root->getMasterImages();
    ASSERT_EQ(images.size(), 2u);
    const ImageRootPhotoInfoReader reader(*f.root);

    const auto withExif = reader.photoInfo(*images[0]->getId());
    ASSERT_TRUE(withExif);
    EXPECT_EQ(withExif->name, "camera.jpg");
    EXPECT_TRUE(withExif->hasExifSummary);
    EXPECT_EQ((std::vector<std::string>{
                  withExif->date, withExif->model, withExif->lens, withExif->mode,
                  withExif->timeValue, withExif->apertureValue, withExif->exposureValue,
                  withExif->iso, withExif->whiteBalance, withExif->pictureStyle}),
              (std::vector<std::string>{"2021/05/03 14:22:10", "Q7", "TZ 24-70mm", "Av", "1/250",
                                        "f/2.8", "-2/3", "ISO400", "5200K", "Portrait"}));

    const auto plain = reader.photoInfo(*images[1]->getId());
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->name, "plain.jpg");
    EXPECT_EQ(plain->date, "");

    EXPECT_FALSE(reader.photoInfo(ImageID(images[1]->getId()->getId() + 100, 0)));
}

} // namespace
} // namespace qmk::model
