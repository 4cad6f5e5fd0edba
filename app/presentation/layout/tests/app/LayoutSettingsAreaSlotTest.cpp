// The current slot's fields of the layout settings area on the started
// application's real slot: a typed and committed value is one slot edit and
// one undo step, the value already shown or a text that cannot be read sends
// nothing, in a preview turned by a quarter the width field is the slot's
// height, and with no slot a number committed gives way to no place and size.
#include "FakeAreaSurroundings.h"
#include "LayoutAreaAppTest.h"
#include "qmk/common/Length100mm.h"
#include "qmk/layout/Layout.h"

namespace qmk::presentationtest {
namespace {

using view_model::LayoutSettingsAreaPresentationModel;
using view_model::layouttest::FakeAreaSurroundings;

// 5 inches, the unit of the test's environment.
constexpr int32_t kFiveInches = 12700;

TEST_F(LayoutAreaAppTest, ATypedWidthResizesTheRealSlotInOneUndoStep) {
    const auto before = slotRect();
    ASSERT_NE(before, nullptr);
    ASSERT_NE(shownWidth(*before), kFiveInches);
    const size_t undo = history().size();

    area->setFromViewModelCurrentImageRectWidth_100mm("5.000");
    area->correctCurrentImageRectWidth_100mm();

    const auto after = slotRect();
    EXPECT_EQ(shownWidth(*after), kFiveInches);
    EXPECT_EQ(history().size(), undo + 1);
    EXPECT_EQ(area->getCurrentImageRectWidth_100mm(), "5.000");
}

TEST_F(LayoutAreaAppTest, CommittingTheValueShownSendsNothing) {
    const auto before = slotRect();
    const size_t undo = history().size();
    area->setFromViewModelCurrentImageRectWidth_100mm(area->getCurrentImageRectWidth_100mm());
    area->correctCurrentImageRectWidth_100mm();
    area->setFromViewModelCurrentImageMarginTop_100mm(area->getCurrentImageMarginTop_100mm());
    area->correctCurrentImageMarginTop_100mm();
    EXPECT_EQ(history().size(), undo);
    EXPECT_EQ(slotRect()->getWidth(), before->getWidth());
    EXPECT_EQ(slotRect()->getTop(), before->getTop());
}

TEST_F(LayoutAreaAppTest, AnInchTextThatCannotBeReadCommitsNothingAndStaysAsTyped) {
    const auto before = slotRect();
    ASSERT_NE(before, nullptr);
    const int32_t width = before->getWidth();
    const int32_t top = before->getTop();
    const size_t undo = history().size();
    area->setFromViewModelCurrentImageRectWidth_100mm("abc");
    area->correctCurrentImageRectWidth_100mm();
    area->setFromViewModelCurrentImageMarginTop_100mm("abc");
    area->correctCurrentImageMarginTop_100mm();
    EXPECT_EQ(slotRect()->getWidth(), width);
    EXPECT_EQ(slotRect()->getTop(), top);
    EXPECT_EQ(history().size(), undo);
    EXPECT_EQ(area->getCurrentImageRectWidth_100mm(), "abc");
    EXPECT_EQ(area->getCurrentImageMarginTop_100mm(), "abc");
}

TEST_F(LayoutAreaAppTest, InAPreviewTurnedByAQuarterTheWidthFieldResizesTheSlotsHeight) {
    const auto surroundings = std::make_shared<FakeAreaSurroundings>(mainModel());
    const auto turned = LayoutSettingsAreaPresentationModel::create(panel.get());
    turned->setOwner(surroundings);
    surroundings->turnPreview(1);
    // A free aspect ratio, so that the width stays.
    layout().getCurrentLayoutInfo()->getCurrentImageSlotInfo()->setIsAspectRatioFixed(false);
    const auto before = slotRect();
    ASSERT_NE(before->getHeight(), kFiveInches);
    const size_t undo = history().size();

    turned->setFromViewModelCurrentImageRectWidth_100mm("5.000");
    turned->correctCurrentImageRectWidth_100mm();

    const auto after = slotRect();
    EXPECT_EQ(after->getHeight(), kFiveInches);
    EXPECT_EQ(after->getWidth(), before->getWidth());
    EXPECT_EQ(history().size(), undo + 1);
    EXPECT_EQ(turned->getCurrentImageRectWidth_100mm(), "5.000");
}

TEST_F(LayoutAreaAppTest, AHeldStepperIsOneUndoStep) {
    const size_t undo = history().size();
    area->startChangeCurrentImageSlotSizeContinuous();
    for (const char* width : {"4.000", "4.100", "4.200"}) {
        area->setFromViewModelCurrentImageRectWidth_100mm(width);
        area->correctCurrentImageRectWidth_100mm();
    }
    area->endChangeCurrentImageSlotSizeContinuous();
    EXPECT_EQ(shownWidth(*slotRect()), 10668);
    EXPECT_EQ(history().size(), undo + 1);
}

TEST_F(LayoutAreaAppTest, AMissingMarginKeepsTheMarginFieldsWhileThePositionFallsBackToZero) {
    const std::string top = area->getCurrentImageMarginTop_100mm();
    const std::string left = area->getCurrentImageMarginLeft_100mm();
    layout().setFromObserverCurrentImageMargin_100mm(nullptr, nullptr);
    EXPECT_EQ(area->getCurrentImageMargin_100mm(), nullptr);
    EXPECT_EQ(area->getCurrentImageMarginTop_100mm(), top);
    EXPECT_EQ(area->getCurrentImageMarginLeft_100mm(), left);
    const std::string zero = model::Length100mm::create(0, true)->getText();
    EXPECT_EQ(area->getCurrentImageRectLeft_100mm(), zero);
    EXPECT_EQ(area->getCurrentImageRectWidth_100mm(), zero);
    // Without a margin a committed margin field sends nothing.
    const size_t undo = history().size();
    area->setFromViewModelCurrentImageMarginTop_100mm("1.000");
    area->correctCurrentImageMarginTop_100mm();
    EXPECT_EQ(history().size(), undo);
}

// With no slot on the page the fields show no place and no size: a number
// committed into one gives way to them again and sends nothing, while a
// text that cannot be read stays for the field to put back.
TEST_F(LayoutAreaAppTest, WithoutASlotACommittedNumberGivesWayToNoPlaceAndSendsNothing) {
    layout().removeImageSlotInfoAll();
    ASSERT_EQ(area->getCurrentImageRect_100mm(), nullptr);
    const std::string zero = model::Length100mm::create(0, true)->getText();
    const size_t undo = history().size();
    area->setFromViewModelCurrentImageRectLeft_100mm("5.000");
    area->correctCurrentImageRectLeft_100mm();
    EXPECT_EQ(area->getCurrentImageRectLeft_100mm(), zero);
    area->setFromViewModelCurrentImageRectWidth_100mm("5.100");
    area->correctCurrentImageRectWidth_100mm();
    EXPECT_EQ(area->getCurrentImageRectWidth_100mm(), zero);
    area->setFromViewModelCurrentImageRectTop_100mm("abc");
    area->correctCurrentImageRectTop_100mm();
    EXPECT_EQ(area->getCurrentImageRectTop_100mm(), "abc");
    EXPECT_EQ(history().size(), undo);
    EXPECT_EQ(area->getCurrentImageRect_100mm(), nullptr);
}

} // namespace
} // namespace qmk::presentationtest
