// The preview's accessor and modifier contract as the test preview keeps
// it: the information rules, the strip forwards and the accessors reached
// through the gallery wrap.
#include "TestPreviewArea.h"

#include "qmk/common/Rect.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImageItem.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/presentation/framework/ImageDrawPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/framework/RectPresentationModel.h"
#include "qmk/presentation/preview/PreviewAffineTransformFactory.h"
#include "qmk/presentation/preview/PreviewCalculatorFactory.h"
#include "qmk/presentation/preview/PreviewInformationItemPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/printjob/ImageDraw.h"

#include <gtest/gtest.h>

namespace qmk::view_model {
namespace {

using previewtest::TestPreviewArea;

TEST(TestPreviewArea, ShowsInformationOnlyWhenTheWholePageIsShown) {
    TestPreviewArea preview;
    struct Case {
        ZoomPresetID zoom;
        bool rollPreview;
        bool paperSize;
        bool rollPaper;
    };
    const Case cases[] = {
        {1, true, true, true},
        {1, false, true, false},
        {0, true, false, false},
        {4, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.zoom << " " << c.rollPreview);
        preview.zoom = c.zoom;
        preview.canRollPaperPreview = c.rollPreview;
        const IPreviewAccessor& accessor = preview;
        EXPECT_EQ(accessor.getCanShowCurrentPaperSizeInformation(), c.paperSize);
        EXPECT_EQ(accessor.getCanShowFrameSizeAndSpaceInformation(), c.paperSize);
        EXPECT_EQ(accessor.getCanShowCurrentRollPaperInformation(), c.rollPaper);
        EXPECT_EQ(accessor.getAreaMarginX_gunit(), 20);
        EXPECT_EQ(accessor.getAreaMarginY_gunit(), 20);
    }
}

TEST(TestPreviewArea, WithoutModelsEveryAccessorIsNull) {
    TestPreviewArea preview;
    const IPreviewAccessor& accessor = preview;
    EXPECT_EQ(accessor.getPrintSettingAccessor(), nullptr);
    EXPECT_EQ(accessor.getLayoutAccessor(), nullptr);
    EXPECT_EQ(accessor.getImageRootAccessor(), nullptr);
    EXPECT_EQ(accessor.getGalleryWrapAccessor(), nullptr);
    EXPECT_EQ(accessor.getGWFrameSettingAccessor(), nullptr);
    EXPECT_EQ(accessor.getGWFrameSetAccessor(), nullptr);
}

class TestPreviewAreaStrip : public presentationtest::PresentationTest {};

TEST_F(TestPreviewAreaStrip, ModifierHandsItemsAndTextsToTheStrip) {
    TestPreviewArea preview;
    IPreviewModifier& modifier = preview;
    modifier.setRightContent("dropped"); // no item yet
    modifier.setRightContentItem(PreviewInformationItemPresentationModel::create("A4", false));
    modifier.setRightContentVisibility(true);
    modifier.setLeftContentItem(PreviewInformationItemPresentationModel::create("Roll", true));
    modifier.setLeftContent("Roll 2");
    ASSERT_TRUE(preview.informationArea->getRightContentItem());
    EXPECT_EQ(preview.informationArea->getRightContentItem()->getContent(), "A4");
    EXPECT_TRUE(preview.informationArea->getRightContentItem()->getIsVisibility());
    EXPECT_EQ(preview.informationArea->getLeftContentItem()->getContent(), "Roll 2");
}

TEST_F(TestPreviewAreaStrip, ProcessorsSideBuildsTheTransformAndDrawSizeFromTheModels) {
    // A real image root with one landscape image of 3000 × 2000 pixels.
    const auto root = model::ImageRoot::create();
    model::ImageSpec spec;
    spec.name = "photo.jpg";
    spec.dataSpec =
        model::ImageDataSpec{model::ColorFormat::RGB, 3000, 2000, model::BitDepth::Bits8, {}};
    spec.resolution = model::Resolution{300000, 300000};
    const auto image = model::Image::create(*model::ImageID::create(0), spec, false);
    const auto item = image->addImageItem();
    root->setMasterImages({image});

    TestPreviewArea preview;
    preview.imageRoot = root.get();
    preview.paperSize = RectPresentationModel::create(0, 0, 21000, 29700);
    preview.zoom = 4;
    const IPreviewAccessor& accessor = preview;
    IPreviewModifier& modifier = preview;

    // What the common processor does on a recompute: the pair of transforms
    // from the accessor's values, handed back through the modifier.
    const auto paper = accessor.getPaperSize()->toRectIntType();
    const auto display = accessor.getDisplayArea_gunit();
    const common::RectValue<double> area{display->getLeft(), display->getTop(), display->getWidth(),
                                         display->getHeight()};
    modifier.setAffineTransform(PreviewAffineTransformFactory::create100mmToGunit(
        accessor.getPaperOrient(), false, accessor.getCurrentPageDirection(),
        accessor.getCurrentZoomPreset(), accessor.getCurrentPreviewType(), paper, paper, area,
        nullptr, accessor.getAreaMarginX_gunit(), accessor.getAreaMarginY_gunit()));
    const auto transform = accessor.getAffineTransform();
    ASSERT_TRUE(transform);
    // 100 %: one view point per millimetre, the page centred in 800 × 600.
    const auto shown = transform->convertRect(paper);
    EXPECT_NEAR(shown.left, 295, 1e-9);
    EXPECT_NEAR(shown.top, 151.5, 1e-9);
    EXPECT_NEAR(shown.width, 210, 1e-9);

    // A slot of 150 × 100 mm filled by the image: 150 view points long, the
    // image's shorter side 150 pixels.
    const auto draw = model::ImageDraw::create(nullptr, model::Rect(), model::Rect(),
                                               model::Rect(1000, 1000, 15000, 10000), false, 255, 0,
                                               0, image->getId(), nullptr, item->getImageItemID());
    const auto calculator = PreviewCalculatorFactory::create(
        ImageDrawPresentationModel::convert(draw), 0, *accessor.getImageRootAccessor(),
        accessor.getGWFrameSetAccessor(), transform.get());
    EXPECT_EQ(calculator->getDrawImageSize(), (model::ImageSize{225, 150}));
}

} // namespace
} // namespace qmk::view_model
