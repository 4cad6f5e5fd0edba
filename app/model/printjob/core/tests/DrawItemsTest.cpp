/*
 * Checks the drawable items of a print page: images, lines, rectangles and texts, plus the slot
 * placement used for images. The image tests replace the preview creator with a counting fake that
 * never calls back, so a test that needs a finished request calls previewImageCreateFinished
 * itself with the draw as user data. The request status and the fake's counters then show whether
 * a request was started, cancelled or completed. Property notifications are counted with a
 * PropertyLog.
 */
#include "PropertyLog.h"

#include "qmk/common/FunctionalTask.h"
#include "qmk/gallerywrap/GWImageDataParam.h"
#include "qmk/printjob/DrawUtil.h"
#include "qmk/printjob/IPreviewImageCreator.h"
#include "qmk/printjob/ImageDraw.h"
#include "qmk/printjob/LineDraw.h"
#include "qmk/printjob/RectDraw.h"
#include "qmk/printjob/RequestStatusInfo.h"
#include "qmk/printjob/TextDraw.h"

#include <gtest/gtest.h>

#include <vector>

namespace qmk::model {
namespace {

using testing::PropertyLog;

// Rendering mode 1, print.
const auto kPrintMode = static_cast<RenderingMode>(1);

// Counts what the draw asks and hands out one task per request.
class CountingPreviewCreator : public IPreviewImageCreator {
public:
    int started = 0;
    int cancelled = 0;
    int zoomAsked = 0;
    // Holding the tasks here keeps them alive for as long as the creator, whatever the draw does
    // with its own pointer.
    std::vector<std::shared_ptr<common::ITask>> tasks;
    void* lastUserData = nullptr;

    std::shared_ptr<common::ITask> createPreviewAsync(ImageCacheSystemID, const ImageID&, int,
                                                      uint32_t, uint32_t, PreviewCallback,
                                                      void* userData,
                                                      std::shared_ptr<GWImageDataParam>) override {
        ++started;
        lastUserData = userData;
        tasks.push_back(common::FunctionalTask::create([](common::ProgressInfo&, bool) {}));
        return tasks.back();
    }
    void cancel(const ImageID&, common::ITask*) override { ++cancelled; }
    bool getIsZoomScale(const ImageID&, int, RenderingMode) override {
        ++zoomAsked;
        // The answer is a constant true, so a false from checkZoomScale must come from the draw
        // itself.
        return true;
    }
};

// Builds a preview whose spec carries the source size while its ImageSize carries the reduced
// size; the completion derives its scale from the two.
std::shared_ptr<ImageData> previewOf(uint32_t sourceW, uint32_t sourceH, uint32_t w, uint32_t h) {
    ImageDataSpec spec;
    spec.width = sourceW;
    spec.height = sourceH;
    return std::make_shared<ImageData>(spec, "/nonexistent.jpg", ImageSize{w, h}, ImageRect{});
}

// The first rectangle is the original trim in source pixels and the second, the source rectangle,
// starts empty, so a filled one after completion was computed from the first. Item id 0 counts as
// an image.
std::shared_ptr<ImageDraw> drawWith(std::shared_ptr<IPreviewImageCreator> creator, int itemId = 0) {
    return ImageDraw::create(nullptr, Rect(1234, 10, 2999, 1999), Rect(), Rect(0, 0, 1000, 800),
                             false, 255, 0, 10, std::make_shared<ImageID>(7, 0), std::move(creator),
                             itemId);
}

TEST(ImageDraw, CompletionScalesTheTrimByTheLongerSideOfTheSource) {
    struct Case {
        uint32_t sourceW, sourceH, w, h;
        std::shared_ptr<GWImageDataParam> gw;
        Rect expected;
    };
    const auto gw = [](GWImageType type) {
        return std::make_shared<GWImageDataParam>(GWFrameSideEffectType::Image, type, ImageRect{},
                                                  ImageRect{}, 0);
    };
    // In the first row 600 / 6000 gives 0.1, and 1234, 10, 2999, 1999 become 123, 1, 299, 199:
    // fractions are cut off, not rounded. The square row would give 0.02 along the width, so 0.1
    // shows that the height is used. Back and Main, whose parameter carries empty rectangles, end
    // empty, while Whole keeps the draw's own trim.
    const std::vector<Case> cases = {
        {6000, 4000, 600, 400, nullptr, Rect(123, 1, 299, 199)},
        // Portrait and square sources take the ratio along the height.
        {4000, 6000, 300, 600, nullptr, Rect(123, 1, 299, 199)},
        {5000, 5000, 100, 500, nullptr, Rect(123, 1, 299, 199)},
        {6000, 4000, 600, 400, gw(GWImageType::Whole), Rect(123, 1, 299, 199)},
        {6000, 4000, 600, 400, gw(GWImageType::Back), Rect(0, 0, 0, 0)},
        {6000, 4000, 600, 400, gw(GWImageType::Main), Rect(0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        auto draw = drawWith(nullptr);
        draw->setGWImageDataParam(c.gw);
        auto preview = previewOf(c.sourceW, c.sourceH, c.w, c.h);
        ImageDraw::previewImageCreateFinished(preview, draw.get());
        ASSERT_TRUE(draw->getSrcRect());
        EXPECT_EQ(*draw->getSrcRect(), c.expected) << c.sourceW << "x" << c.sourceH;
        EXPECT_EQ(draw->getImageData(), preview);
        EXPECT_EQ(draw->getRequestStatusInfo()->getRequestStatus(), ImageRequestStatus::Finished);
    }
}

TEST(ImageDraw, RequestRunsThroughTheCreatorAndAnEmptyResultStillCompletes) {
    auto creator = std::make_shared<CountingPreviewCreator>();
    auto draw = drawWith(creator);
    EXPECT_EQ(draw->getRequestStatusInfo()->getRequestStatus(), ImageRequestStatus::NotRequested);
    // A zero width or a zero height alone is enough to drop the request before it reaches the
    // creator.
    draw->createImageAsync(ImageCacheSystemID::Main, 0, 300);
    draw->createImageAsync(ImageCacheSystemID::Main, 300, 0);
    EXPECT_EQ(creator->started, 0);
    EXPECT_EQ(draw->getRequestStatusInfo()->getRequestStatus(), ImageRequestStatus::NotRequested);

    draw->createImageAsync(ImageCacheSystemID::Main, 300, 200);
    EXPECT_EQ(creator->started, 1);
    // The draw passes itself as user data, which is how the static completion finds its way back
    // to it.
    EXPECT_EQ(creator->lastUserData, draw.get());
    EXPECT_EQ(draw->getRequestStatusInfo()->getRequestStatus(), ImageRequestStatus::Running);
    // A second request cancels the one still running.
    draw->createImageAsync(ImageCacheSystemID::Main, 600, 400);
    EXPECT_EQ(creator->cancelled, 1);

    // A null preview is a completed request without an image: the status leaves Running, though
    // there is no image data.
    ImageDraw::previewImageCreateFinished(nullptr, draw.get());
    EXPECT_EQ(draw->getImageData(), nullptr);
    EXPECT_EQ(draw->getRequestStatusInfo()->getRequestStatus(), ImageRequestStatus::Finished);
    // The finished request is forgotten: destroying the draw cancels nothing.
    draw.reset();
    EXPECT_EQ(creator->cancelled, 1);
}

TEST(ImageDraw, DestroyingADrawWithARunningRequestCancelsIt) {
    auto creator = std::make_shared<CountingPreviewCreator>();
    auto draw = drawWith(creator);
    draw->createImageAsync(ImageCacheSystemID::Main, 300, 200);
    // The fake keeps just a raw pointer to the draw, so this reset destroys it.
    draw.reset();
    EXPECT_EQ(creator->cancelled, 1);
}

TEST(ImageDraw, DrawWithoutImageIdOrCreatorRequestsNothing) {
    auto creator = std::make_shared<CountingPreviewCreator>();
    // The id is null but the creator is present, so the zero count below shows the draw itself
    // held back. The second draw has the id and lacks the creator.
    auto noId =
        ImageDraw::create(nullptr, Rect(), Rect(), Rect(), false, 255, 0, 10, nullptr, creator, 0);
    noId->createImageAsync(ImageCacheSystemID::Main, 300, 200);
    EXPECT_FALSE(noId->checkZoomScale(kPrintMode));
    auto noCreator = drawWith(nullptr);
    noCreator->createImageAsync(ImageCacheSystemID::Main, 300, 200);
    EXPECT_EQ(creator->started, 0);
    EXPECT_EQ(noCreator->getRequestStatusInfo()->getRequestStatus(),
              ImageRequestStatus::NotRequested);
}

TEST(ImageDraw, ZoomScaleIsAskedOnlyForAnImageItem) {
    auto creator = std::make_shared<CountingPreviewCreator>();
    // An item id of -1 marks no image item, so the creator is not even asked; 0 is a valid id.
    EXPECT_FALSE(drawWith(creator, -1)->checkZoomScale(kPrintMode));
    EXPECT_EQ(creator->zoomAsked, 0);
    EXPECT_TRUE(drawWith(creator, 0)->checkZoomScale(kPrintMode));
    EXPECT_EQ(creator->zoomAsked, 1);
}

TEST(ImageDraw, CreateCopiesTheRectanglesAndStoresTheIdsQuietly) {
    const Rect dst(10, 20, 300, 400);
    auto draw = ImageDraw::create(nullptr, Rect(1, 2, 3, 4), Rect(5, 6, 7, 8), dst, true, 255, 3,
                                  12, std::make_shared<ImageID>(9, 0), nullptr, 4);
    EXPECT_EQ(*draw->getDstRect(), dst);
    EXPECT_EQ(*draw->getSrcRect(), Rect(5, 6, 7, 8));
    EXPECT_EQ(*draw->getOriginalSrcRect(), Rect(1, 2, 3, 4));
    EXPECT_TRUE(draw->getIsInscribed());
    EXPECT_EQ(draw->getAlpha(), 255);
    EXPECT_EQ(draw->getZIndex(), 12);
    EXPECT_EQ(draw->getImageItemId(), 4);
    EXPECT_EQ(draw->getImageID()->getId(), 9);
}

TEST(ImageDraw, RotationInDegreesAndProgressByGalleryWrapPart) {
    auto draw = ImageDraw::create();
    // Each step is a quarter turn, so 3 gives 270; values outside 0 to 3 give 0 rather than
    // wrapping, as 4 and -1 show.
    const std::vector<std::pair<ImageRotate, double>> rotations = {
        {0, 0.0}, {1, 90.0}, {2, 180.0}, {3, 270.0}, {4, 0.0}, {-1, 0.0}};
    for (const auto& [rotate, degrees] : rotations) {
        draw->setRotate(rotate);
        EXPECT_EQ(draw->getRotateValue(), degrees) << rotate;
    }
    EXPECT_TRUE(draw->needProgress());
    // Among these rows a Back part with blur or white needs none, while Main with the same blur
    // does, so both type and effect count.
    const std::vector<std::tuple<GWImageType, GWFrameSideEffectType, bool>> parts = {
        {GWImageType::Back, GWFrameSideEffectType::Image, true},
        {GWImageType::Back, GWFrameSideEffectType::MirrorImage, true},
        {GWImageType::Back, GWFrameSideEffectType::BlurImage, false},
        {GWImageType::Back, GWFrameSideEffectType::White, false},
        {GWImageType::Main, GWFrameSideEffectType::BlurImage, true},
    };
    for (const auto& [type, effect, progress] : parts) {
        draw->setGWImageDataParam(
            std::make_shared<GWImageDataParam>(effect, type, ImageRect{}, ImageRect{}, 0));
        EXPECT_EQ(draw->needProgress(), progress);
    }
}

// Setting the same pointer again is silent, but a new rectangle with equal numbers is announced,
// since the setter compares pointers.
TEST(ImageDraw, RectanglePropertiesChangeByObjectNotByValue) {
    auto draw = ImageDraw::create();
    PropertyLog log;
    log.watch(*draw);
    auto rect = Rect::create(0, 0, 10, 10);
    draw->setDstRect(rect);
    draw->setDstRect(rect);
    EXPECT_EQ(log.count(pid::ImageDraw_DstRect), 1);
    draw->setDstRect(Rect::create(0, 0, 10, 10));
    EXPECT_EQ(log.count(pid::ImageDraw_DstRect), 2);
}

TEST(DrawUtil, SlotPlacesAnInscribedImageTurnedByItsRotation) {
    const Rect slot(100, 200, 4000, 2000);
    // Without inscribing, the image's shape is irrelevant and the whole slot comes back.
    EXPECT_EQ(DrawUtil::getDstRectForSlot(slot, Rect(0, 0, 10, 7000), false, false, 0), slot);
    // The square grows to the slot's height of 2000 and is centred: 100 + (4000 - 2000) / 2 =
    // 1100.
    EXPECT_EQ(DrawUtil::getDstRectForSlot(slot, Rect(0, 0, 1000, 1000), true, false, 0),
              Rect(1100, 200, 2000, 2000));
    // A portrait image turned a quarter fills the landscape slot.
    EXPECT_EQ(DrawUtil::getDstRectForSlot(slot, Rect(0, 0, 1000, 2000), true, false, 1), slot);
    const RectDouble slotD(0.0, 0.0, 400.0, 200.0);
    const RectDouble fitted =
        DrawUtil::getDstRectForSlot(slotD, RectDouble(0.0, 0.0, 100.0, 100.0), true, false, 0);
    EXPECT_DOUBLE_EQ(fitted.getLeft(), 100.0);
    EXPECT_DOUBLE_EQ(fitted.getWidth(), 200.0);
}

TEST(DrawItems, LinesAndRectanglesHoldCopiesOfTheirValues) {
    const Point start(1, 2);
    const RgbaColor black(255, 0, 0, 0);
    auto line = LineDraw::create(start, Point(3, 4), black, 10, 300);
    EXPECT_EQ(*line->getStartPoint_100mm(), start);
    EXPECT_EQ(*line->getEndPoint_100mm(), Point(3, 4));
    EXPECT_EQ(line->getStrokeThickness(), 10u);
    EXPECT_EQ(line->getZIndex(), 300);

    auto outline = RectDraw::create(Rect(0, 0, 5, 5), 1, black, 5);
    EXPECT_EQ(outline->getFill(), nullptr);
    auto filled = RectDraw::create(Rect(0, 0, 5, 5), 1, black, black, 5);
    ASSERT_TRUE(filled->getFill());
    // One colour value was passed for both, yet fill and stroke are separate objects, so they
    // can't be changed through each other.
    EXPECT_NE(filled->getFill(), filled->getStroke());
    EXPECT_EQ(filled->getFill()->getAlpha(), 255);
}

TEST(DrawItems, TextDrawAnnouncesOnlyChangedValues) {
    auto text = TextDraw::create();
    PropertyLog log;
    log.watch(*text);
    text->setTextData("Hello");
    text->setTextData("Hello");
    text->setAlignment(TextAlignment::Right);
    EXPECT_EQ(log.count(pid::TextDraw_TextData), 1);
    EXPECT_EQ(log.count(pid::TextDraw_Alignment), 1);
    EXPECT_EQ(text->getAlignment(), TextAlignment::Right);
}

} // namespace
} // namespace qmk::model
