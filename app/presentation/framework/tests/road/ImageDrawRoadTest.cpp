// The image drawing item over a real image draw, the real image data
// creator, image manager, file source and Pixelforge, on a JPEG made at test
// time: the pixels arrive on the main loop and every change reaches the
// user interface and the item's observers in order, while a progress item
// plays; a file removed before the request gives no image.
#include "ImageModelFixture.h"
#include "RecipeFixture.h"

#include "qmk/image/Image.h"
#include "qmk/image/ImageAdjustSetting.h"
#include "qmk/image/ImageManager.h"
#include "qmk/image/ImageProcessorBase.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/framework/ImageDrawPresentationModel.h"
#include "qmk/presentation/framework/ProgressImageDrawPresentationModel.h"
#include "qmk/presentationtest/PresentationHarness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

using namespace std::chrono_literals;
using model::ImageRequestStatus;
using RoadNames = std::vector<std::string>;

// The identifiers the item announced, in order.
class RoadAnnouncements : public model::Observer {
public:
    std::vector<int32_t> ids;
    void recievePropertyChanged(model::PropertyId id, model::Observable*,
                                model::Observer*) override {
        ids.push_back(static_cast<int32_t>(id));
    }
};

// The image files' folder and the harness's are one per-test folder: the
// files' fixture comes first, and the harness then makes the folder afresh
// with its own sub-folders, into which the JPEG is written later.
struct ImageDrawRoad : ::testing::Test, model::RecipeModels {
    void SetUp() override {
        // The harness's resource folder offers the built resources (the
        // colour profiles among them).
        const char* built = std::getenv("MQT_RESOURCE_DIR");
        ASSERT_NE(built, nullptr);
        for (const auto& entry : std::filesystem::directory_iterator(built)) {
            std::filesystem::create_symlink(entry.path(), std::filesystem::path(harness.folder()) /
                                                              "resources" /
                                                              entry.path().filename());
        }
        model::ImageProcessorBase::initialize();
        ASSERT_NE(model::ImageProcessorBase::iplHandle(), nullptr) << "colour module not found";
        platform::MainLoop::instance().runPending();
        manager.registerImageLoader(&loader);
        creator = std::make_shared<model::ImageDataCreator>(
            &manager, std::make_shared<model::ImageAdjustSetting>(adjust()), images.root, nullptr,
            nullptr);
        path = images.jpeg("photo.jpg");
        ASSERT_EQ(
            images.root->importFiles(model::ImportFileData({path}, nullptr), 0, nullptr, nullptr),
            MQTResult::Success);
        const auto image = images.root->getMasterImages().at(0);
        const model::ImageSize size = image->imageSize();
        const int32_t itemId = image->addImageItem()->getImageItemID();
        draw = model::ImageDraw::create(
            nullptr,
            model::Rect(0, 0, static_cast<int32_t>(size.width), static_cast<int32_t>(size.height)),
            model::Rect(), model::Rect(1000, 1000, 8000, 6000), false, 255, 0, 1,
            std::make_shared<model::ImageID>(*image->getId()), creator, itemId);
        harness.clearCalls();
    }
    void TearDown() override {
        draw.reset();
        creator.reset();
        platform::MainLoop::instance().runPending();
    }
    bool serveUntil(const std::function<bool()>& done) {
        return platform::MainLoop::instance().runUntil(done, 20s);
    }

    model::testing::ImageRootFixture images;
    presentationtest::PresentationHarness harness;
    model::SingleConnectionProvider loader;
    model::ImageManager manager;
    std::shared_ptr<model::ImageDataCreator> creator;
    std::string path;
    std::shared_ptr<model::ImageDraw> draw;
};

TEST_F(ImageDrawRoad, ThePicturesPixelsArriveInOrderWhileAProgressItemPlays) {
    const auto item = ImageDrawPresentationModel::convert(draw);
    const auto progress = ProgressImageDrawPresentationModel::create(
        "IDR_LOADING", {1000, 1000, 8000, 6000}, 2, item->getRequestStatusInfo());
    RoadAnnouncements log;
    item->addObserver(&log);
    const auto src = item->getSrcRect();
    harness.clearCalls();

    item->createImageAsync(model::ImageCacheSystemID::Main, 160, 120);
    EXPECT_EQ(item->getRequestStatus(), ImageRequestStatus::Running);
    EXPECT_TRUE(progress->getIsPlaying());
    EXPECT_EQ(item->getImageData(), nullptr);
    ASSERT_TRUE(
        serveUntil([&] { return item->getRequestStatus() == ImageRequestStatus::Finished; }));

    const auto pixels = item->getImageData();
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels, draw->getImageData());
    EXPECT_GT(pixels->imageSize().width, 0u);
    EXPECT_LE(pixels->imageSize().width, 160u);
    EXPECT_NE(item->getSrcRect(), src);
    EXPECT_EQ(item->getSrcRect(), RectPresentationModel::convert(draw->getSrcRect()));
    EXPECT_FALSE(progress->getIsPlaying());
    EXPECT_EQ(log.ids, (std::vector<int32_t>{229, 232, 226, 229}));
    EXPECT_EQ(harness.callsOf(*item),
              (RoadNames{"RequestStatusChanged", "ImageDataChanged", "RequestStatusChanged"}));
    EXPECT_EQ(harness.callsOf(*progress), (RoadNames{"IsPlayingChanged", "IsPlayingChanged"}));
    item->removeObserver(&log);
}

TEST_F(ImageDrawRoad, AFileRemovedBeforeTheRequestGivesNoImageAndKeepsTheSourceRectangle) {
    const auto item = ImageDrawPresentationModel::convert(draw);
    const auto src = item->getSrcRect();
    std::filesystem::remove(path);
    harness.clearCalls();

    item->createImageAsync(model::ImageCacheSystemID::Main, 160, 120);
    ASSERT_TRUE(
        serveUntil([&] { return item->getRequestStatus() == ImageRequestStatus::Finished; }));
    EXPECT_EQ(item->getImageData(), nullptr);
    EXPECT_EQ(item->getSrcRect(), src);
    EXPECT_EQ(harness.callsOf(*item), (RoadNames{"RequestStatusChanged", "RequestStatusChanged"}));
}

} // namespace
} // namespace qmk::view_model
