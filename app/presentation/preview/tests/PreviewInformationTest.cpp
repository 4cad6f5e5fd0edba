// The information strip and its items, the slot and frame information pairs
// and the roll-paper icons.
#include "FakeFrameSetting.h"
#include "FakeRollIconSource.h"
#include "LayoutAccessorStub.h"

#include "qmk/common/Environment.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/IconDrawPresentationModel.h"
#include "qmk/presentation/preview/GWFrameSettingInformationFactory.h"
#include "qmk/presentation/preview/IconDrawFactory.h"
#include "qmk/presentation/preview/LayoutInformationFactory.h"
#include "qmk/presentation/preview/PreviewInformationAreaPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/printsettings/RollPaperInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

using Names = std::vector<std::string>;

size_t countOf(const Names& names, const std::string& name) {
    return static_cast<size_t>(std::count(names.begin(), names.end(), name));
}

class PreviewInformationStrip : public presentationtest::PresentationTest {
protected:
    const std::string rightChanged =
        "PreviewInformationAreaPresentationModel.RightContentItemChanged";
    const std::string contentChanged = "PreviewInformationItemPresentationModel.ContentChanged";
    const std::string visibilityChanged =
        "PreviewInformationItemPresentationModel.IsVisibilityChanged";
};

TEST_F(PreviewInformationStrip, AnEmptyHiddenItemIsCreatedWithoutNotice) {
    const auto item = PreviewInformationItemPresentationModel::create("", false);
    EXPECT_EQ(item->getContent(), "");
    EXPECT_FALSE(item->getIsVisibility());
    const auto names = harness.callNames();
    EXPECT_EQ(countOf(names, contentChanged), 0u);
    EXPECT_EQ(countOf(names, visibilityChanged), 0u);
    const auto shown = PreviewInformationItemPresentationModel::create("A4", true);
    EXPECT_EQ(shown->getContent(), "A4");
    EXPECT_TRUE(shown->getIsVisibility());
    EXPECT_EQ(harness.callsOf(*shown),
              (Names{"Constructed", "ContentChanged", "IsVisibilityChanged"}));
}

TEST_F(PreviewInformationStrip, TextForASideWithoutAnItemIsDroppedAndEqualTextIsQuiet) {
    const auto strip = PreviewInformationAreaPresentationModel::create(nullptr);
    EXPECT_FALSE(strip->getLeftContentItem());
    EXPECT_FALSE(strip->getRightContentItem());
    harness.clearCalls();
    strip->setRightContent("A4");
    strip->setRightContentVisibility(true);
    strip->setLeftContent("Roll");
    EXPECT_TRUE(harness.calls().empty());

    const auto item = PreviewInformationItemPresentationModel::create("A4", true);
    strip->setRightContentItem(item);
    harness.clearCalls();
    strip->setRightContent("A4");
    strip->setRightContentVisibility(true);
    EXPECT_TRUE(harness.calls().empty());
    strip->setRightContent("Letter");
    EXPECT_EQ(item->getContent(), "Letter");
    EXPECT_EQ(harness.callNames(), Names{contentChanged});
}

TEST_F(PreviewInformationStrip, ItemsAreComparedByIdentityNotByText) {
    const auto strip = PreviewInformationAreaPresentationModel::create(nullptr);
    const auto first = PreviewInformationItemPresentationModel::create("A4", true);
    strip->setRightContentItem(first);
    EXPECT_EQ(countOf(harness.callNames(), rightChanged), 1u);
    harness.clearCalls();
    strip->setRightContentItem(first);
    EXPECT_TRUE(harness.calls().empty());
    strip->setRightContentItem(PreviewInformationItemPresentationModel::create("A4", true));
    EXPECT_EQ(countOf(harness.callNames(), rightChanged), 1u);
    EXPECT_NE(strip->getRightContentItem(), first);
    EXPECT_FALSE(strip->getLeftContentItem()) << "the other side stays empty";
}

// ---- the slot and frame pairs ---------------------------------------------------------------

class SlotLayout : public model::LayoutAccessorStub {
public:
    std::shared_ptr<model::ImageSlotInfo> slot;
    model::Rect paper = model::Rect(0, 0, 21000, 29700);
    // Left 1 mm, top 2 mm, right 3 mm, bottom 4 mm.
    model::Margin margin = model::Margin(100, 200, 300, 400);
    bool marks = false;
    // The image the slot holds, with its item 1.
    std::shared_ptr<model::ImageID> held = model::ImageID::create(0);

    std::shared_ptr<model::ImageSlotInfo> imageSlotInfo(const model::ImageID& id,
                                                        int itemID) const override {
        return id.getId() == held->getId() && itemID == 1 ? slot : nullptr;
    }
    model::Rect paperRect_100mm() const override { return paper; }
    model::Margin currentImageMargin_100mm() const override { return margin; }
    bool isUsingRegistrationMarks() const override { return marks; }
};

class SlotInformation : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        harness.setString("IDS_MYSETTINGS_MARGIN_TOP", "T ");
        harness.setString("IDS_MYSETTINGS_MARGIN_LEFT", "L ");
        harness.setString("IDS_PRINT_PAGE_COUNT", "%1$@, %2$@");
        harness.setString("IDS_MAIN_LAYOUT_TEMPLATE_PATCHMODE", "%1$@ x %2$@");
        harness.setString("IDS_ANY_MM", " mm");
        harness.setString("IDS_ANY_INCHES", " in");
        harness.setString("IDS_USE_VALUE", "Used");
        harness.setString("IDS_DISREGARD_VALUE", "Not used");
    }
    void placeSlot(int32_t left, int32_t top, int32_t width, int32_t height) {
        layout.slot = model::ImageSlotInfo::create();
        layout.slot->setRect_100mm(model::Rect::create(left, top, width, height));
    }
    std::string position(Rotate angle) {
        const auto pair = LayoutInformationFactory::create(layout, angle)
                              ->createSlotPosition("Position", *layout.held, 1);
        return pair ? pair->getContent() : "(none)";
    }
    std::string size(Rotate angle) {
        const auto pair = LayoutInformationFactory::create(layout, angle)
                              ->createSlotSize("Size", *layout.held, 1);
        return pair ? pair->getContent() : "(none)";
    }

    SlotLayout layout;
};

TEST_F(SlotInformation, PositionAndSizeFollowThePreviewAngleAndTheUnit) {
    placeSlot(1250, 0, 10000, 15000);
    struct Case {
        Rotate angle;
        std::string position;
        std::string size;
    };
    const Case cases[] = {
        {0, "T 0.00 mm, L 12.50 mm", "100.00 x 150.00 mm"},
        // 90 degrees: left = paper height − slot bottom, top = the margin's left.
        {1, "T 1.00 mm, L 147.00 mm", "150.00 x 100.00 mm"},
        // 270 degrees: left = slot top, top = the margin's right.
        {3, "T 3.00 mm, L 0.00 mm", "150.00 x 100.00 mm"},
        {2, "T 0.00 mm, L 12.50 mm", "100.00 x 150.00 mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(position(c.angle), c.position);
        EXPECT_EQ(size(c.angle), c.size);
    }
    model::Environment::storeProcessUnitType(model::UnitType::Inch);
    EXPECT_EQ(size(1), "5.906 x 3.937 in");
}

TEST_F(SlotInformation, ASlotPartlyOffThePageShowsALeadingMinus) {
    placeSlot(-500, 300, 10000, 15000);
    EXPECT_EQ(position(0), "T 3.00 mm, L -5.00 mm");
}

TEST_F(SlotInformation, AnImageNoSlotHoldsHasNoPositionOrSize) {
    placeSlot(0, 0, 100, 100);
    const auto factory = LayoutInformationFactory::create(layout, 0);
    EXPECT_FALSE(factory->createSlotPosition("P", *model::ImageID::create(1), 1));
    EXPECT_FALSE(factory->createSlotSize("S", *layout.held, 2));
}

TEST_F(SlotInformation, RegistrationMarksChangeOnlyTheValue) {
    testing::FakeFrameSetting frameSetting;
    frameSetting.usingMarks = false;
    const auto layoutPair =
        LayoutInformationFactory::create(layout, 0)->createRegistrationMarks("Marks");
    const auto framePair =
        GWFrameSettingInformationFactory::create(frameSetting)->createRegistrationMarks("Marks");
    EXPECT_EQ(layoutPair->getItem(), "Marks");
    EXPECT_EQ(layoutPair->getContent(), "Not used");
    EXPECT_EQ(framePair->getContent(), "Not used");
    layout.marks = true;
    frameSetting.usingMarks = true;
    EXPECT_EQ(
        LayoutInformationFactory::create(layout, 0)->createRegistrationMarks("Marks")->getItem(),
        "Marks");
    EXPECT_EQ(
        LayoutInformationFactory::create(layout, 0)->createRegistrationMarks("Marks")->getContent(),
        "Used");
    EXPECT_EQ(GWFrameSettingInformationFactory::create(frameSetting)
                  ->createRegistrationMarks("Marks")
                  ->getContent(),
              "Used");
}

// ---- the roll-paper icons -------------------------------------------------------------------

class RollIcons : public presentationtest::PresentationTest {
protected:
    IconDrawFactory::IconDrawList iconsFor(uint32_t rollWidth, PreviewTypeID type) {
        auto roll = model::RollPaperInfo::create();
        roll->setWidth_100mm(rollWidth);
        return IconDrawFactory::create({1000, 2000, 30000, 40000}, roll.get(), transform, type);
    }

    previewtest::InstalledRollIcons icons;
    // One view point per 1/100 mm, shifted by (5, 7).
    std::shared_ptr<AffineTransformPresentationModel> transform = [] {
        auto t = AffineTransformPresentationModel::create();
        t->translate(5, 7);
        return t;
    }();
};

TEST_F(RollIcons, HangUnderTheRollFromThePagesLeftEdge) {
    const auto list = iconsFor(100, 1);
    ASSERT_EQ(list.size(), 3u);
    const double stripBottom = 2000 + 7 + 40000;
    const auto& left = list[0];
    EXPECT_EQ(left->getZIndex(), 1);
    EXPECT_EQ(left->getAlpha(), 255);
    EXPECT_DOUBLE_EQ(left->getDstRect_gunit()->getLeft(), 1005);
    EXPECT_DOUBLE_EQ(left->getDstRect_gunit()->getTop(), stripBottom);
    EXPECT_DOUBLE_EQ(left->getDstRect_gunit()->getWidth(), 30);
    const auto& centre = list[1];
    EXPECT_EQ(centre->getZIndex(), 2);
    EXPECT_DOUBLE_EQ(centre->getDstRect_gunit()->getLeft(), 1035);
    EXPECT_DOUBLE_EQ(centre->getDstRect_gunit()->getWidth(), 70);
    const auto& right = list[2];
    EXPECT_EQ(right->getZIndex(), 3);
    EXPECT_DOUBLE_EQ(right->getDstRect_gunit()->getLeft(), 1105);
    EXPECT_DOUBLE_EQ(right->getDstRect_gunit()->getTop(), stripBottom);
}

TEST_F(RollIcons, ARollNoWiderThanTheLeftIconHasNoCentre) {
    for (uint32_t width : {30u, 0u}) {
        SCOPED_TRACE(width);
        const auto list = iconsFor(width, 1);
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[0]->getZIndex(), 1);
        EXPECT_EQ(list[1]->getZIndex(), 3);
    }
}

TEST_F(RollIcons, ThePaperPreviewAndAMissingRollHaveNone) {
    EXPECT_TRUE(iconsFor(100, 0).empty());
    EXPECT_TRUE(IconDrawFactory::create({0, 0, 100, 100}, nullptr, transform, 1).empty());
    EXPECT_EQ(IconDrawFactory::getRollPaperIconWidth(0), 0.0);
    EXPECT_EQ(IconDrawFactory::getRollPaperIconHeight(1), 12.0);
}

} // namespace
} // namespace qmk::view_model
