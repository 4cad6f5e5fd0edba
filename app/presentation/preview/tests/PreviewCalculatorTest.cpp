// The pixel size asked for each preview image, for ordinary pages and the
// gallery wrap, over a real image root holding real images.
#include "FakeFrameSet.h"

#include "qmk/image/GWImageInfo.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImageItem.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/ImageDrawPresentationModel.h"
#include "qmk/presentation/preview/DefaultPreviewCalculator.h"
#include "qmk/presentation/preview/GWPreviewCalculator.h"
#include "qmk/presentation/preview/PreviewCalculatorFactory.h"
#include "qmk/presentation/preview/PreviewScaleCalculator.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/printjob/ImageDraw.h"

#include <gtest/gtest.h>

#include <memory>

namespace qmk::view_model {
namespace {

class PreviewCalculatorTest : public presentationtest::PresentationTest {
protected:
    // An image of width × height pixels with one item, held by the root.
    std::shared_ptr<model::Image> holdImage(uint32_t width, uint32_t height) {
        model::ImageSpec spec;
        spec.name = "held.jpg";
        spec.dataSpec = model::ImageDataSpec{
            model::ColorFormat::RGB, width, height, model::BitDepth::Bits8, {}};
        spec.resolution = model::Resolution{300000, 300000};
        auto image = model::Image::create(*model::ImageID::create(nextId++), spec, false);
        image->addImageItem();
        auto images = root->getMasterImages();
        images.push_back(image);
        root->setMasterImages(images);
        return image;
    }
    // A draw of the image's first item into dst (1/100 mm).
    std::shared_ptr<ImageDrawPresentationModel> drawOf(const std::shared_ptr<model::Image>& image,
                                                       const model::Rect& dst, bool inscribed) {
        const int item = image ? image->getImageItems().front()->getImageItemID() : 0;
        keptDraw =
            model::ImageDraw::create(nullptr, model::Rect(), model::Rect(), dst, inscribed, 255, 0,
                                     0, image ? image->getId() : nullptr, nullptr, item);
        return ImageDrawPresentationModel::convert(keptDraw);
    }
    model::ImageSize sizeOf(const std::shared_ptr<ImageDrawPresentationModel>& draw,
                            const AffineTransformPresentationModel* transform) {
        return DefaultPreviewCalculator(draw, *root, transform).getDrawImageSize();
    }

    std::shared_ptr<model::ImageRoot> root = model::ImageRoot::create();
    std::shared_ptr<model::ImageDraw> keptDraw;
    uint32_t nextId = 0;
};

// A transform at one view point per 1/100 mm, so a draw's sides are its
// lengths in view points.
std::shared_ptr<AffineTransformPresentationModel> oneToOne() {
    return AffineTransformPresentationModel::create();
}

TEST_F(PreviewCalculatorTest, AsksTheDrawsLongerSideOnTheImagesShorterOrLongerSide) {
    const auto transform = oneToOne();
    struct Case {
        uint32_t imageWidth;
        uint32_t imageHeight;
        model::Rect dst;
        bool inscribed;
        model::ImageSize expected;
    };
    const Case cases[] = {
        // A portrait image (aspect 0.5) filling a draw whose longer side is 400.
        {500, 1000, model::Rect(0, 0, 400, 300), false, {400, 800}},
        {500, 1000, model::Rect(0, 0, 400, 300), true, {200, 400}},
        // Landscape (aspect 2): filled gives L on the height, inscribed on the width.
        {1000, 500, model::Rect(0, 0, 300, 400), false, {800, 400}},
        {1000, 500, model::Rect(0, 0, 300, 400), true, {400, 200}},
        // A draw under 100 view points asks 100 pixels.
        {1000, 1000, model::Rect(0, 0, 40, 30), false, {100, 100}},
        // A thin image never asks a side of 0.
        {10000, 1, model::Rect(0, 0, 400, 400), true, {400, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.imageWidth << "x" << c.imageHeight << " inscribed " << c.inscribed);
        const auto image = holdImage(c.imageWidth, c.imageHeight);
        EXPECT_EQ(sizeOf(drawOf(image, c.dst, c.inscribed), transform.get()), c.expected);
    }
}

TEST_F(PreviewCalculatorTest, ATrimmedDrawAsksTheWholeImageAtTheTrimmedPartsScale) {
    const auto image = holdImage(1000, 1000);
    image->getImageItems().front()->setTrimRect(model::Rect(250, 0, 500, 1000));
    const auto transform = oneToOne();
    EXPECT_EQ(sizeOf(drawOf(image, model::Rect(0, 0, 400, 200), false), transform.get()),
              (model::ImageSize{800, 800}));
}

TEST_F(PreviewCalculatorTest, WithoutATransformTheDrawIsTakenAtTheHundredPercentScale) {
    const auto image = holdImage(1000, 1000);
    // 40000 × 20000 hundredths of a millimetre: 400 view points at 100 %.
    EXPECT_EQ(sizeOf(drawOf(image, model::Rect(0, 0, 40000, 20000), false), nullptr),
              (model::ImageSize{400, 400}));
}

TEST_F(PreviewCalculatorTest, BadDrawsAskForNoImage) {
    const auto transform = oneToOne();
    const auto invalid = holdImage(1000, 1000);
    invalid->setIsInvalid(true);
    EXPECT_EQ(sizeOf(drawOf(invalid, model::Rect(0, 0, 400, 400), false), transform.get()),
              model::ImageSize{});
    EXPECT_EQ(sizeOf(drawOf(nullptr, model::Rect(0, 0, 400, 400), false), transform.get()),
              model::ImageSize{});
    // A draw of an item the image does not have.
    const auto image = holdImage(1000, 1000);
    keptDraw =
        model::ImageDraw::create(nullptr, model::Rect(), model::Rect(), model::Rect(0, 0, 400, 400),
                                 false, 255, 0, 0, image->getId(), nullptr, 999);
    EXPECT_EQ(sizeOf(ImageDrawPresentationModel::convert(keptDraw), transform.get()),
              model::ImageSize{});
    // A draw item with no model at all.
    EXPECT_EQ(sizeOf(ImageDrawPresentationModel::create(), transform.get()), model::ImageSize{});
    // An image of zero pixels.
    const auto empty = holdImage(0, 0);
    EXPECT_EQ(sizeOf(drawOf(empty, model::Rect(0, 0, 400, 400), false), transform.get()),
              model::ImageSize{});
}

TEST_F(PreviewCalculatorTest, TheFactoryPicksTheGalleryWrapsCalculatorForItsCategory) {
    const auto image = holdImage(1000, 1000);
    const auto draw = drawOf(image, model::Rect(0, 0, 400, 400), false);
    const auto transform = oneToOne();
    for (model::TypeID category : {0u, 1u, 2u}) {
        EXPECT_TRUE(std::dynamic_pointer_cast<DefaultPreviewCalculator>(
            PreviewCalculatorFactory::create(draw, category, *root, nullptr, transform.get())));
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<GWPreviewCalculator>(
        PreviewCalculatorFactory::create(draw, 3, *root, nullptr, transform.get())));
}

TEST(PreviewCalculator, ResizeKeepsTheCornerThatStaysForTheUpsideAngle) {
    EXPECT_EQ(PreviewCalculator::getResizeOrigin(0), model::CornerTopLeft);
    EXPECT_EQ(PreviewCalculator::getResizeOrigin(1), model::CornerBottomLeft);
    EXPECT_EQ(PreviewCalculator::getResizeOrigin(2), model::CornerTopLeft);
    EXPECT_EQ(PreviewCalculator::getResizeOrigin(3), model::CornerTopRight);
    EXPECT_EQ(PreviewCalculator::getResizeOrigin(7), model::CornerTopLeft);
}

// ---- the gallery wrap ----------------------------------------------------------------------

class GWPreviewCalculatorTest : public PreviewCalculatorTest {
protected:
    void SetUp() override {
        image = holdImage(4000, 3000);
        image->makeGWImage();
        image->getGWImageInfo()->changeFrameSetPosition(0.5, model::Point(2000, 1500));
        frameSet.outer = model::Size(50000, 30000); // 500 × 300 mm
        frameSet.image = image->getGWImageInfo();
    }
    model::ImageSize gwSizeAt(ZoomPresetID zoom, common::AffineTransformRotateType turn) {
        // The 1/100 mm transform of the zoom: scaling / 100 / 25.4 × 72.
        auto transform = AffineTransformPresentationModel::create();
        transform->setRotate(turn);
        const double s =
            PreviewScaleCalculator::calcScaling({}, {}, zoom, turn, 0, nullptr) / 100 / 25.4 * 72;
        transform->scale(s, s);
        return GWPreviewCalculator(drawOf(image, model::Rect(0, 0, 100, 100), false), *root,
                                   &frameSet, transform.get())
            .getDrawImageSize();
    }

    std::shared_ptr<model::Image> image;
    testing::FakeFrameSet frameSet;
};

TEST_F(GWPreviewCalculatorTest, AsksTheSizeTheImageCoversOnScreenAtTheZoom) {
    // 100 %: V = 500 view points for 500 mm, so k = 7200 / 2540 and the width is
    // 4000 × 0.5 × 2540 / 7200.
    const auto at100 = gwSizeAt(4, common::AffineTransformRotateType::Rotate0);
    EXPECT_EQ(at100.width, static_cast<uint32_t>(4000 * 0.5 * 2540 / 7200.0));
    EXPECT_EQ(at100.height, static_cast<uint32_t>(3000 * 0.5 * 2540 / 7200.0));
    const auto at200 = gwSizeAt(3, common::AffineTransformRotateType::Rotate0);
    EXPECT_EQ(at200.width, static_cast<uint32_t>(4000 * 0.5 * 2 * 2540 / 7200.0));
}

TEST_F(GWPreviewCalculatorTest, AQuarterTurnedImageSwapsTheOuterSizeBeforeMeasuring) {
    // Turned, the outer size is 300 × 500: measured along the height, still 500 mm.
    image->getGWImageInfo()->setRotate(1);
    const auto turned = gwSizeAt(4, common::AffineTransformRotateType::Rotate0);
    EXPECT_EQ(turned.width, static_cast<uint32_t>(4000 * 0.5 * 2540 / 7200.0));
    // A square outer size is measured along its height.
    image->getGWImageInfo()->setRotate(0);
    frameSet.outer = model::Size(40000, 40000);
    EXPECT_EQ(gwSizeAt(4, common::AffineTransformRotateType::Rotate90).width,
              static_cast<uint32_t>(4000 * 0.5 * 2540 / 7200.0));
}

TEST_F(GWPreviewCalculatorTest, MissingCollaboratorsAskForNoImage) {
    const auto transform = oneToOne();
    const auto draw = drawOf(image, model::Rect(0, 0, 100, 100), false);
    EXPECT_EQ(GWPreviewCalculator(draw, *root, nullptr, transform.get()).getDrawImageSize(),
              model::ImageSize{});
    EXPECT_EQ(GWPreviewCalculator(draw, *root, &frameSet, nullptr).getDrawImageSize(),
              model::ImageSize{});
    frameSet.outer = model::Size(0, 0); // nothing on screen: no division by zero
    EXPECT_EQ(GWPreviewCalculator(draw, *root, &frameSet, transform.get()).getDrawImageSize(),
              model::ImageSize{});
    frameSet.outer = model::Size(50000, 30000);
    image->setIsInvalid(true);
    EXPECT_EQ(GWPreviewCalculator(draw, *root, &frameSet, transform.get()).getDrawImageSize(),
              model::ImageSize{});
    image->setIsInvalid(false);
    image->releaseGWImageInfo();
    EXPECT_EQ(GWPreviewCalculator(draw, *root, &frameSet, transform.get()).getDrawImageSize(),
              model::ImageSize{});
}

} // namespace
} // namespace qmk::view_model
