// The preview's accessor and modifier contract as the test preview keeps
// it: the information rules, the strip forwards and the accessors reached
// through the gallery wrap.
#include "TestPreviewArea.h"

#include "qmk/presentationtest/PresentationTest.h"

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

} // namespace
} // namespace qmk::view_model
