// Image draws of a layout page over the real image data creator, image
// manager, file source and Pixelforge, on a JPEG made at test time: the
// preview pixels arrive on the main thread, and a print creator leaves the
// preview's remembered draws and their pixels alone.
#include "ImageModelFixture.h"
#include "PrintJobLayout.h"
#include "RecipeFixture.h"
#include "qmk/printjob/ImageDraw.h"
#include "qmk/printjob/RequestStatusInfo.h"

#include "qmk/image/Image.h"
#include "qmk/image/ImageAdjustSetting.h"
#include "qmk/image/ImageItem.h"
#include "qmk/image/ImageManager.h"
#include "qmk/image/ImageProcessorBase.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/printjob/DrawContentsCreator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace qmk::model {
namespace {

using namespace std::chrono_literals;

// Each test gets one imported photo in one slot on one page, so a contents creator should yield
// exactly one draw. The creator is given the address of the manager and the image root, and the
// manager the address of the loader. Members are destroyed in reverse order, so keep those three
// declared ahead of the creator.
struct PreviewRoad : ::testing::Test, RecipeModels {
    void SetUp() override {
        ImageProcessorBase::initialize();
        // A fatal failure here ends SetUp and skips the test body, but TearDown still runs, with
        // the creator still null.
        ASSERT_NE(ImageProcessorBase::iplHandle(), nullptr) << "colour module not found";
        // Runs work already queued on the shared main loop, so that it does not land in the middle
        // of this test.
        platform::MainLoop::instance().runPending();
        manager.registerImageLoader(&loader);
        creator = std::make_shared<ImageDataCreator>(&manager,
                                                     std::make_shared<ImageAdjustSetting>(adjust()),
                                                     images.root, nullptr, nullptr);
        ASSERT_EQ(images.root->importFiles(ImportFileData({images.jpeg("photo.jpg")}, nullptr), 0,
                                           nullptr, nullptr),
                  MQTResult::Success);
        // Index 0 is the photo just imported, as nothing else has been put into this root.
        const auto image = images.root->getMasterImages().at(0);
        photo = *image->getId();
        // The item a slot shows (the layout adds it when it assigns the image).
        item = image->addImageItem()->getImageItemID();
        // The slot is 4:3, the same shape as the 160 x 120 pixels the tests ask for.
        slot = ImageSlotInfo::create(Rect::create(1000, 1000, 8000, 6000), true, 0, false,
                                     std::make_shared<ImageIDSet>(photo, item), nullptr);
        layout.pages = {{slot}};
        layout.textPages = {{}};
    }
    void TearDown() override {
        // The creator goes first and the queue is run after it, while the manager and images that
        // queued work may still use are alive.
        creator.reset();
        platform::MainLoop::instance().runPending();
    }
    // Results are delivered through the main loop, so a wait has to run the loop; blocking this
    // thread would hold them up. Gives false if the condition is not met within 20 seconds.
    bool serveUntil(const std::function<bool()>& done) {
        return platform::MainLoop::instance().runUntil(done, 20s);
    }
    // The first draw's preview of 160 x 120 pixels, received.
    std::shared_ptr<ImageDraw> previewDraw(DrawContentsCreator& contents) {
        auto draws = contents.createImageDrawContents({});
        // Null stands for a wrong number of draws as well as for a timeout, so callers check the
        // result before using it.
        if (draws.size() != 1) {
            return nullptr;
        }
        auto draw = draws.front();
        draw->createImageAsync(ImageCacheSystemID::Main, 160, 120);
        const auto status = draw->getRequestStatusInfo();
        if (!serveUntil(
                [&] { return status->getRequestStatus() == ImageRequestStatus::Finished; })) {
            return nullptr;
        }
        return draw;
    }

    testing::ImageRootFixture images;
    SingleConnectionProvider loader;
    ImageManager manager;
    std::shared_ptr<ImageDataCreator> creator;
    testing::PrintJobLayout layout;
    ImageID photo;
    int32_t item = 0;
    std::shared_ptr<ImageSlotInfo> slot;
};

TEST_F(PreviewRoad, AnImageDrawReceivesItsPreviewPixelsOnTheMainThread) {
    // A trim of the middle of the photo.
    const auto image = images.root->getMasterImages().at(0);
    const ImageSize size = image->imageSize();
    const auto trimmedItem = image->findImageItem(item);
    ASSERT_TRUE(trimmedItem);
    // The trim is set before the draws are created. A 320 x 240 photo gets left 80, top 60, width
    // 160, height 120.
    trimmedItem->setTrimRect(
        Rect(static_cast<int32_t>(size.width / 4), static_cast<int32_t>(size.height / 4),
             static_cast<int32_t>(size.width / 2), static_cast<int32_t>(size.height / 2)));
    DrawContentsCreator contents(layout, creator, *images.root, false, false);
    auto draws = contents.createImageDrawContents({});
    ASSERT_EQ(draws.size(), 1u);
    const auto draw = draws.front();
    EXPECT_EQ(draw->imageDataCreator(), creator);
    draw->createImageAsync(ImageCacheSystemID::Main, 160, 120);
    const auto status = draw->getRequestStatusInfo();
    // The main loop has not run since the request, so the result cannot have been delivered yet,
    // however quick the worker was.
    EXPECT_EQ(status->getRequestStatus(), ImageRequestStatus::Running);
    ASSERT_TRUE(
        serveUntil([&] { return status->getRequestStatus() == ImageRequestStatus::Finished; }));
    const auto pixels = draw->getImageData();
    ASSERT_TRUE(pixels);
    // The source rectangle is the trim scaled to the received pixels.
    const ImageDataSpec& source = pixels->imageDataSpec();
    const bool landscape = source.width > source.height;
    // The scale is taken along the longer side; a square source uses the heights. With a 320 x 240
    // source received as 160 x 120 it is 0.5, and the trim (80, 60, 160, 120) becomes (40, 30, 80,
    // 60). The casts below drop fractions rather than round.
    const double ratio =
        static_cast<double>(landscape ? pixels->imageSize().width : pixels->imageSize().height) /
        static_cast<double>(landscape ? source.width : source.height);
    const Rect original = *draw->getOriginalSrcRect();
    EXPECT_EQ(original, trimmedItem->getTrimRect_px());
    // Two empty rectangles would also compare equal, so this keeps the check above meaningful.
    EXPECT_FALSE(original.isEmpty());
    ASSERT_TRUE(draw->getSrcRect());
    EXPECT_EQ(*draw->getSrcRect(), Rect(static_cast<int32_t>(original.getLeft() * ratio),
                                        static_cast<int32_t>(original.getTop() * ratio),
                                        static_cast<int32_t>(original.getWidth() * ratio),
                                        static_cast<int32_t>(original.getHeight() * ratio)));
    EXPECT_EQ(draw->checkZoomScale(RenderingMode::Print),
              creator->getIsZoomScale(photo, item, RenderingMode::Print));
}

TEST_F(PreviewRoad, TheNextPreviewReusesThePixelsAndAPrintLeavesThemAlone) {
    DrawContentsCreator preview(layout, creator, *images.root, false, false);
    const auto shown = previewDraw(preview);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(shown->getImageData());
    // The slot remembers the preview's draw, which is what the later checks build on.
    EXPECT_EQ(slot->getImageDraw(), shown);

    DrawContentsCreator print(layout, creator, *images.root, true, true);
    const auto printed = print.createImageDrawContents({});
    ASSERT_EQ(printed.size(), 1u);
    // No pixels were requested for the print's draw, and it must not pick up the preview-sized
    // ones from the slot.
    EXPECT_EQ(printed.front()->getImageData(), nullptr);
    EXPECT_EQ(slot->getImageDraw(), shown);

    // This comes after the print's draws were created, so it would show if they had disturbed what
    // the slot remembers. The new draw never calls createImageAsync, so its pixels and source
    // rectangle can only be carried over from the first preview.
    const auto next = preview.createImageDrawContents({});
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next.front()->getImageData(), shown->getImageData());
    EXPECT_EQ(next.front()->getSrcRect(), shown->getSrcRect());
}

} // namespace
} // namespace qmk::model
