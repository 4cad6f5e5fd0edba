// The slot look-ups of the layout info on a bare page list.
#include "LayoutInfoSlotLookup.h"

#include "BarePageListFixture.h"
#include "LayoutTestUtil.h"
#include "qmk/image/ImageID.h"
#include "qmk/image/ImageIDSet.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qmk::model {
namespace {

TEST(LayoutInfoSlotLookup, AnswersForTheCurrentPageOnly) {
    // Two pages of three slots with room for four each. Image 7 lies on the first page and image 8
    // on the second, so a search that strayed to the other page would show up.
    BarePageList bare(2, 3, 4);
    LayoutInfoSlotLookup lookup(*bare.info);
    bare.slot(0, 1)->setImageIDSet(std::make_shared<ImageIDSet>(ImageID(7, 0), 2));
    bare.slot(1, 0)->setImageIDSet(std::make_shared<ImageIDSet>(ImageID(8, 0), 0));

    // Slot 1 covers 7000 to 12000 across and 1000 to 5000 down, so this point falls inside it; the
    // next one lies before the first slot.
    EXPECT_EQ(lookup.imageSlotAtPosition(Point(7500, 2000)), bare.slot(0, 1));
    EXPECT_EQ(lookup.imageSlotAtPosition(Point(500, 500)), nullptr);
    EXPECT_EQ(lookup.getImageSlotInfoAtIndex(2), bare.slot(0, 2));
    // With three slots, index 3 is one past the end and throws.
    EXPECT_THROW(lookup.getImageSlotInfoAtIndex(3), std::out_of_range);
    EXPECT_EQ(*lookup.getImageSlotRectAtIndex_100mm(1), Rect(7000, 1000, 5000, 4000));
    EXPECT_EQ(lookup.searchImageSlotInfo(ImageID(7, 0), 2), bare.slot(0, 1));
    EXPECT_EQ(lookup.searchImageSlotInfo(ImageID(8, 0), 0), nullptr);
    EXPECT_EQ(lookup.getEmptySlotCountOnCurrentPage(), 2u);
    EXPECT_EQ(lookup.getFirstEmptyImageSlotOnCurrentPage(), bare.slot(0, 0));
    // Four places less three slots leaves one, whether or not the slots hold images.
    EXPECT_EQ(lookup.getCanAddImageSlotCountOnCurrentPage(), 1u);
    EXPECT_TRUE(lookup.canAddImageSlotOnCurrentPage(1));
    EXPECT_FALSE(lookup.canAddImageSlotOnCurrentPage(2));

    bare.info->setCurrentLayoutPageInfo(bare.page(1));
    EXPECT_EQ(lookup.searchImageSlotInfo(ImageID(8, 0), 0), bare.slot(1, 0));
    EXPECT_EQ(lookup.searchImageSlotInfo(ImageID(7, 0), 2), nullptr);
}

TEST(LayoutInfoSlotLookup, WithoutACurrentPageFindsNothing) {
    BarePageList bare(0);
    LayoutInfoSlotLookup lookup(*bare.info);
    // Without a page an index gives null instead of throwing, and the rectangle query still
    // returns a rectangle to dereference, only an empty one.
    EXPECT_EQ(lookup.getImageSlotInfoAtIndex(0), nullptr);
    EXPECT_TRUE(lookup.getImageSlotRectAtIndex_100mm(0)->isEmpty());
    EXPECT_EQ(lookup.imageSlotAtPosition(Point(0, 0)), nullptr);
    EXPECT_FALSE(lookup.isExistEmptySlotOnCurrentPage());
    EXPECT_EQ(lookup.getEmptySlotCountOnCurrentPage(), 0u);
    EXPECT_EQ(lookup.getCanAddImageSlotCountOnCurrentPage(), 0u);
    EXPECT_FALSE(lookup.canAddImageSlotOnCurrentPage(1));
}

} // namespace
} // namespace qmk::model
