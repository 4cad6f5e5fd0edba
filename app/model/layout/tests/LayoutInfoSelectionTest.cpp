// The selection of the layout info on a bare page list: indexes of the
// selected slots, selecting by index, and keeping the current slot on the page.
#include "LayoutInfoSelection.h"

#include "BarePageListFixture.h"
#include "PropertyRecorder.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

TEST(LayoutInfoSelection, IndexesFollowSelectionOrderAndCountASlotOffThePageAsTheEnd) {
    BarePageList bare(1, 4);
    LayoutInfoSelection selection(*bare.info);
    EXPECT_EQ(selection.getCurrentSlotIndex(), 0u);

    bare.info->setIsMultiImageSlotSelectMode(true);
    selection.removeImageSlotInfoAll();
    selection.setCurrentImageSlotAtIndex(3, true);
    selection.setCurrentImageSlotAtIndex(1, true);
    EXPECT_EQ(selection.getCurrentSlotIndexes(), (std::vector<size_t>{3, 1}));
    EXPECT_EQ(selection.getCurrentSlotIndex(), 1u);

    // A selected slot taken off the page counts as one past the last slot.
    bare.page(0)->deleteImageSlot(bare.slot(0, 3));
    EXPECT_EQ(selection.getCurrentSlotIndexes(), (std::vector<size_t>{3, 1}));
    EXPECT_EQ(selection.getTargetSlotIndex(bare.slot(0, 2)), 2);

    // Selecting an index twice in multi-selection deselects it; an index
    // beyond the page does nothing.
    selection.setCurrentImageSlotAtIndex(1, true);
    selection.setCurrentImageSlotAtIndex(9, true);
    EXPECT_EQ(bare.info->getCurrentImageSlotInfos().size(), 1u);
}

TEST(LayoutInfoSelection, ReselectingTheCurrentSlotInSingleSelectionAnnouncesNothing) {
    BarePageList bare(1, 2);
    LayoutInfoSelection selection(*bare.info);
    selection.setCurrentImageSlotAtIndex(1, true);
    PropertyRecorder heard;
    bare.info->addObserver(&heard);
    selection.setCurrentImageSlotAtIndex(1, true);
    EXPECT_TRUE(heard.ids.empty());
    selection.setCurrentImageSlotAtIndex(0, true);
    EXPECT_FALSE(heard.ids.empty());
    bare.info->removeObserver(&heard);
}

TEST(LayoutInfoSelection, ACurrentSlotThatLeftThePageGivesWayToTheFirstSlot) {
    BarePageList bare(2, 3);
    LayoutInfoSelection selection(*bare.info);
    selection.setCurrentImageSlotAtIndex(2, true);
    bare.info->setCurrentLayoutPageInfo(bare.page(1));
    selection.validateCurrentImageSlot();
    EXPECT_EQ(bare.info->getCurrentImageSlotInfo(), bare.slot(1, 0));

    // Still on the page: kept.
    selection.setCurrentImageSlotAtIndex(1, true);
    selection.validateCurrentImageSlot();
    EXPECT_EQ(bare.info->getCurrentImageSlotInfo(), bare.slot(1, 1));

    bare.info->setCurrentLayoutPageInfo(nullptr);
    selection.validateCurrentImageSlot();
    EXPECT_EQ(bare.info->getCurrentImageSlotInfo(), nullptr);
    EXPECT_TRUE(bare.info->getCurrentImageSlotInfos().empty());
    EXPECT_TRUE(selection.getCurrentSlotIndexes().empty());
    EXPECT_EQ(selection.getTargetSlotIndex(bare.slot(1, 0)), -1);
}

} // namespace
} // namespace qmk::model
