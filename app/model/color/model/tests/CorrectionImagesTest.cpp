// The HRP correction dialog's models over the real image data creator, image
// manager, file source and Pixelforge, on JPEGs made at test time: the HRP
// preview with and without HRP, a refused and a failed request, the three
// LRP previews, a model destroyed while its requests are pending, and the
// rows' thumbnails made again.
#include "ImageModelFixture.h"
#include "RecipeFixture.h"

#include "qmk/color/CRPSetting.h"
#include "qmk/color/CorrectionImageSetting.h"
#include "qmk/color/HRPImageSetting.h"
#include "qmk/color/LRPImageSetting.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImageManager.h"
#include "qmk/image/ImageProcessorBase.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/IImageErrorHandler.h"
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/platform/MainLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

namespace qmk::model {
namespace {

using namespace std::chrono_literals;

// Counts the failure reports of the correction previews and thumbnails.
struct CorrectionErrorCounter : IImageErrorHandler {
    // Atomic, so the counts stay right whichever thread a report comes from.
    std::atomic<int> previews{0};
    std::atomic<int> thumbnails{0};
    void createThumbnailErrorOccurred(const ImageID&) override { ++thumbnails; }
    void createPreviewImageErrorOccurred(const ImageID&) override {}
    void createHRPPreviewImageErrorOccurred(const ImageID&) override { ++previews; }
    void createCacheImageErrorOccurred(const ImageID&) override {}
    void createPrintImageErrorOccurred(const ImageID&) override {}
    void printErrorOccurred(MQTResult) override {}
};

// Records the announcements of the objects it observes, in order.
struct AnnouncementLog : Observer {
    std::vector<PropertyId> ids;
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        ids.push_back(id);
    }
};

// Gives each test two imported images, one that can be rendered and one whose file has been
// deleted, along with a real creator. Answers arrive only while the main loop is served, so a test
// decides when they are delivered.
struct CorrectionImagesFixture : ::testing::Test, RecipeModels {
    void SetUp() override {
        ImageProcessorBase::initialize();
        ASSERT_NE(ImageProcessorBase::iplHandle(), nullptr) << "colour module not found";
        // The main loop is shared by the whole process, so work left by an earlier test is run off
        // before this one starts.
        platform::MainLoop::instance().runPending();
        // The loader is a member declared before the manager and therefore outlives it.
        manager.registerImageLoader(&loader);
        creator = std::make_shared<ImageDataCreator>(
            &manager, std::make_shared<ImageAdjustSetting>(adjust()), images.root, errors, nullptr);
        ASSERT_EQ(
            images.root->importFiles(
                ImportFileData({images.jpeg("kept.jpg"), images.jpeg("vanishing.jpg")}, nullptr), 0,
                nullptr, nullptr),
            MQTResult::Success);
        // Kept by value, so the tests need not look the images up again.
        kept = *images.root->getMasterImages()[0]->getId();
        vanishing = *images.root->getMasterImages()[1]->getId();
        // Described at import, its pixels can no longer be loaded.
        std::filesystem::remove(images.files.path("vanishing.jpg"));
    }
    void TearDown() override {
        // The creator goes first and what is still queued runs afterwards, while the manager, the
        // root and the error counter it was built with are alive.
        creator.reset();
        platform::MainLoop::instance().runPending();
    }
    bool serveUntil(const std::function<bool()>& done) {
        // The time limit makes a missing answer fail the test instead of hanging it.
        return platform::MainLoop::instance().runUntil(done, 30s);
    }
    bool serveUntilIdle() {
        return serveUntil([&] { return !creator->isBusy(); });
    }

    testing::ImageRootFixture images;
    SingleConnectionProvider loader;
    ImageManager manager;
    std::shared_ptr<CorrectionErrorCounter> errors = std::make_shared<CorrectionErrorCounter>();
    std::shared_ptr<ImageDataCreator> creator;
    ImageID kept;
    ImageID vanishing;
    const ImageSize previewSize{120, 120};
};

// The upper limits allow for a picture that keeps its proportions and does not fill the size. A
// failed ASSERT_TRUE leaves this helper only; the calling test goes on.
void expectWithin(const std::shared_ptr<ImageData>& image, const ImageSize& size) {
    ASSERT_TRUE(image);
    EXPECT_GT(image->imageDataSpec().width, 0u);
    EXPECT_LE(image->imageDataSpec().width, size.width);
    EXPECT_LE(image->imageDataSpec().height, size.height);
}

TEST_F(CorrectionImagesFixture, TheHRPPreviewIsRenderedWithAndWithoutHRP) {
    const auto setting = HRPImageSetting::create(kept, creator, previewSize);
    ASSERT_TRUE(setting->getImageID());
    EXPECT_EQ(*setting->getImageID(), kept);

    setting->getImage(true);
    // The flag falls as soon as the request is sent, before the main loop has had a turn.
    EXPECT_FALSE(setting->getIsLoadedImage());
    EXPECT_TRUE(setting->isBusy());
    ASSERT_TRUE(serveUntil([&] { return setting->getIsLoadedImage(); }));
    expectWithin(setting->getHrpImage(), previewSize);
    // An answer with HRP fills its own image and leaves the other one empty.
    EXPECT_FALSE(setting->getNormalImage());

    setting->getImage(false);
    EXPECT_FALSE(setting->getIsLoadedImage());
    ASSERT_TRUE(serveUntil([&] { return setting->getIsLoadedImage(); }));
    expectWithin(setting->getNormalImage(), previewSize);
    // Compares the objects: the second answer must neither replace nor share the first picture.
    EXPECT_NE(setting->getNormalImage(), setting->getHrpImage());
    // The flag rises inside the callback, when the creator may still be finishing, so idleness is
    // waited for separately.
    ASSERT_TRUE(serveUntilIdle());
    EXPECT_FALSE(setting->isBusy());
    EXPECT_EQ(errors->previews.load(), 0);
}

TEST_F(CorrectionImagesFixture, ARefusedHRPRequestEndsLoadedWithoutAnImage) {
    // An image the root does not hold is refused at once.
    const auto refused =
        HRPImageSetting::create(ImageID(vanishing.getId() + 100, 0), creator, previewSize);
    AnnouncementLog log;
    refused->addObserver(&log);
    refused->getImage(true);
    refused->removeObserver(&log);
    EXPECT_TRUE(refused->getIsLoadedImage());
    EXPECT_FALSE(refused->getHrpImage());
    EXPECT_FALSE(refused->getNormalImage());
    // The flag starts out false, so clearing it announces nothing. The single announcement is the
    // refusal setting it to true.
    EXPECT_EQ(log.ids, (std::vector<PropertyId>{pid::HRPImageSetting_IsLoadedImage}));

    // Without a creator nothing starts and nothing changes.
    const auto bare = HRPImageSetting::create(kept, nullptr, previewSize);
    bare->getImage(true);
    // Without a creator the request returns before touching the flag, so it stays at its initial
    // false and does not end as true like a refused one.
    EXPECT_FALSE(bare->getIsLoadedImage());
    EXPECT_FALSE(bare->isBusy());
    // Both calls must simply do nothing here.
    bare->stopCreateImage();
    bare->cancelCreateImage();
}

TEST_F(CorrectionImagesFixture, AFailedHRPRenderingStoresItsEmptyResultAndEndsTheLoading) {
    const auto setting = HRPImageSetting::create(vanishing, creator, previewSize);
    // Puts an older picture in place, to show that the failure replaces it with null rather than
    // leaving it on display.
    setting->setHrpImage(creator->createThumbnail(ImageCacheSystemID::Main, kept, 80, 80));
    ASSERT_TRUE(setting->getHrpImage());
    setting->getImage(true);
    EXPECT_FALSE(setting->getIsLoadedImage());
    ASSERT_TRUE(serveUntil([&] { return setting->getIsLoadedImage(); }));
    EXPECT_FALSE(setting->getHrpImage());
    // The failure is reported once, in addition to the empty answer.
    EXPECT_EQ(errors->previews.load(), 1);
}

TEST_F(CorrectionImagesFixture, TheThreeLRPPreviewsArriveByLevelAndLevelZeroChangesNothing) {
    const auto setting = LRPImageSetting::create(kept, creator, previewSize);
    setting->getImages();
    EXPECT_TRUE(setting->isBusy());
    // Waits for the three together, since nothing fixes the order in which the levels arrive.
    ASSERT_TRUE(serveUntil([&] {
        return setting->getNormalImage() && setting->getMiddleImage() && setting->getHighImage();
    }));
    expectWithin(setting->getNormalImage(), previewSize);
    expectWithin(setting->getMiddleImage(), previewSize);
    expectWithin(setting->getHighImage(), previewSize);
    EXPECT_NE(setting->getNormalImage(), setting->getMiddleImage());
    EXPECT_NE(setting->getMiddleImage(), setting->getHighImage());
    ASSERT_TRUE(serveUntilIdle());
    // The LRP model never raises this flag; its images alone show that the answers have come.
    EXPECT_FALSE(setting->getIsLoadedImage());

    AnnouncementLog log;
    setting->addObserver(&log);
    const auto other = creator->createThumbnail(ImageCacheSystemID::Main, kept, 80, 80);
    // Calls the callback directly with a real picture but no level: it must be dropped without an
    // announcement.
    setting->HRPCorrectionFinished(ImResult::Success, kept, true, LRPSettingID::None, other,
                                   nullptr);
    setting->removeObserver(&log);
    EXPECT_TRUE(log.ids.empty());
    EXPECT_NE(setting->getNormalImage(), other);
}

TEST_F(CorrectionImagesFixture, ASettingDestroyedWithRequestsPendingIsNeverCalledBack) {
    // The dialog closes while its previews load: the answers are still on
    // their way (delivered only by the main loop, served after the models
    // have gone). Those for the unloadable image would each be reported.
    for (const ImageID& id : {kept, vanishing}) {
        // Per image there are two HRP and three LRP requests, ten in all, and the main loop is not
        // served before both models are gone.
        auto hrp = HRPImageSetting::create(id, creator, previewSize);
        auto lrp = LRPImageSetting::create(id, creator, previewSize);
        hrp->getImage(true);
        hrp->getImage(false);
        lrp->getImages();
        EXPECT_TRUE(creator->isBusy());
        // Destroying a model cancels what it still has pending.
        hrp.reset();
        lrp.reset();
    }
    ASSERT_TRUE(serveUntilIdle());
    // The five requests for the deleted file would have been counted here had they not been
    // cancelled.
    EXPECT_EQ(errors->previews.load(), 0);

    // The creator itself goes with the last model holding it.
    auto last = HRPImageSetting::create(kept, creator, previewSize);
    last->getImage(true);
    // Now the model holds the last reference. Its destruction has to cancel the request first and
    // release the creator after that, which is the order in which the request list's destructor
    // works.
    creator.reset();
    last.reset();
    platform::MainLoop::instance().runPending();
    EXPECT_EQ(errors->previews.load(), 0);
}

TEST_F(CorrectionImagesFixture, RowsGetNewThumbnailsAndARowWhoseThumbnailFailsIsDropped) {
    const auto row = [&](const ImageID& id, std::shared_ptr<ImageData> image) {
        auto data = CorrectionImageData::create();
        data->setImageID(ImageID::clone(id));
        data->setImage(std::move(image));
        return data;
    };
    const auto thumbnail = creator->createThumbnail(ImageCacheSystemID::Main, kept, 80, 80);
    ASSERT_TRUE(thumbnail);
    const auto keptRow = row(kept, thumbnail);
    // This row starts with a valid thumbnail although its file is gone, so the reload is attempted
    // and fails.
    const auto failingRow = row(vanishing, thumbnail);
    // A row that never had an image is neither rendered nor dropped. It refers to the kept image,
    // so a reload would have succeeded and shown up below.
    const auto bareRow = row(kept, nullptr);
    EXPECT_TRUE(bareRow->getIsHRP());

    const auto setting =
        CorrectionImageSetting::create(true, LRPSettingID::Middle, {keptRow, failingRow, bareRow});
    EXPECT_TRUE(setting->getIsLRP());
    EXPECT_EQ(setting->getCurrentLRPSettingID(), LRPSettingID::Middle);
    ASSERT_EQ(setting->getCorrectionDataList().size(), 3u);

    AnnouncementLog rowLog;
    keptRow->addObserver(&rowLog);
    AnnouncementLog listLog;
    setting->addObserver(&listLog);
    setting->reloadImage(ImageCacheSystemID::Main, creator);
    keptRow->removeObserver(&rowLog);
    setting->removeObserver(&listLog);

    // The kept row is told twice, even if the cache gave the same object.
    EXPECT_EQ(rowLog.ids, (std::vector<PropertyId>{pid::CorrectionImageData_Image,
                                                   pid::CorrectionImageData_Image}));
    // The new thumbnail may be no larger than the one it replaces.
    expectWithin(keptRow->getImage(),
                 ImageSize{thumbnail->imageDataSpec().width, thumbnail->imageDataSpec().height});
    // The list is announced once for the whole reload, not once per row.
    EXPECT_EQ(listLog.ids,
              (std::vector<PropertyId>{pid::CorrectionImageSetting_CorrectionDataList}));
    // The remaining rows keep their order and are the same objects as before.
    EXPECT_EQ(setting->getCorrectionDataList(), (CorrectionImageDataList{keptRow, bareRow}));
    EXPECT_FALSE(bareRow->getImage());
    // One report, from the row that was dropped.
    EXPECT_EQ(errors->thumbnails.load(), 1);
}

TEST_F(CorrectionImagesFixture, CRPRowsGetNewThumbnailsAndARowWhoseThumbnailFailsIsDropped) {
    const auto thumbnail = creator->createThumbnail(ImageCacheSystemID::Main, kept, 80, 80);
    ASSERT_TRUE(thumbnail);
    const auto keptRow =
        CRPSettingData::create(ImageID::clone(kept), true, false, true, false, thumbnail);
    const auto failingRow =
        CRPSettingData::create(ImageID::clone(vanishing), true, false, true, false, thumbnail);
    const auto bareRow =
        CRPSettingData::create(ImageID::clone(kept), false, false, true, false, nullptr);
    const auto setting = CRPSetting::create();
    EXPECT_TRUE(setting->getCrpSrttingDatas().empty());
    // The same three kinds of row as in the correction dialog: renewable, failing and without a
    // thumbnail.
    setting->setCrpSrttingDatas({keptRow, failingRow, bareRow});

    AnnouncementLog rowLog;
    keptRow->addObserver(&rowLog);
    setting->reloadImage(ImageCacheSystemID::Main, creator);
    keptRow->removeObserver(&rowLog);

    // The kept row is told twice, even if the cache gave the same object.
    EXPECT_EQ(rowLog.ids, (std::vector<PropertyId>{pid::CRPSettingData_Thumbnail,
                                                   pid::CRPSettingData_Thumbnail}));
    expectWithin(keptRow->getThumbnail(),
                 ImageSize{thumbnail->imageDataSpec().width, thumbnail->imageDataSpec().height});
    // The failing row is gone, while the bare one stays without being given a picture.
    EXPECT_EQ(setting->getCrpSrttingDatas(), (CRPSettingDataList{keptRow, bareRow}));
    EXPECT_FALSE(bareRow->getThumbnail());
}

} // namespace
} // namespace qmk::model
