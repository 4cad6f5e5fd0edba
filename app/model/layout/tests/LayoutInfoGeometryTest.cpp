// The slot geometry of the layout info on a bare page list: the applying
// modes and their limiter, fitting a slot that lies off the bounds, and
// scaling one page.
#include "LayoutInfoGeometry.h"

#include "BarePageListFixture.h"
#include "LayoutTestUtil.h"

#include "qmk/common/Size100mm.h"
#include "qmk/layout/LayoutCalcInfo.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qmk::model {
namespace {

// Moves, fits and scales slots through LayoutInfoGeometry and compares their rectangles with the
// starting ones. The first slot of a page starts at (1000, 1000) and the second at (7000, 1000),
// both 5000 x 4000. The constructor selects slot 0, because the applying modes work from the
// current slot to the others. The return value of an update tells whether a rectangle changed.
struct GeometryParts : BareSlotParts {
    LayoutInfoGeometry geometry{*bare.info, selection, texts, rotations};

    GeometryParts(size_t pages, size_t slots)
        : BareSlotParts(pages, slots) {
        selection.setCurrentImageSlotAtIndex(0, true);
    }
};

// Keeps a rectangle's right edge at 18000 or left of it.
Rect rightEdgeAt18000(const Rect& r) {
    // Only the left edge moves and the width is kept: left 14000 with width 6000 ends at 20000 and
    // is moved to 12000. A right edge at exactly 18000 stays.
    Rect out = r;
    if (out.getRight() > 18000) {
        out.setLeft(18000 - out.getWidth());
    }
    return out;
}

TEST(LayoutInfoGeometry, ModeTwoShiftsAndResizesTheOtherSlotsThroughTheLimiter) {
    GeometryParts p(2, 3);
    EXPECT_TRUE(p.geometry.updateCurrentImageSlotRect(Rect(2000, 2000, 6000, 5000),
                                                      ImageSlotApplyingAllImages, rightEdgeAt18000,
                                                      true, 0, false));
    EXPECT_EQ(*p.bare.slot(0, 0)->getRect_100mm(), Rect(2000, 2000, 6000, 5000));
    // The current slot moved by (1000, 1000) and grew to 6000 x 5000, and the others follow. This
    // one goes from 7000 to 8000 and ends at 14000, within the limit.
    EXPECT_EQ(*p.bare.slot(0, 1)->getRect_100mm(), Rect(8000, 2000, 6000, 5000));
    // The limiter holds this one back: its right edge would pass 18000, so its left becomes 18000
    // - 6000 = 12000.
    EXPECT_EQ(*p.bare.slot(0, 2)->getRect_100mm(), Rect(12000, 2000, 6000, 5000));
    // Other pages keep theirs.
    EXPECT_EQ(*p.bare.slot(1, 1)->getRect_100mm(), Rect(7000, 1000, 5000, 4000));
    // The same rectangle again changes nothing.
    EXPECT_FALSE(p.geometry.updateCurrentImageSlotRect(Rect(2000, 2000, 6000, 5000),
                                                       ImageSlotApplyingAllImages, rightEdgeAt18000,
                                                       true, 0, false));
}

TEST(LayoutInfoGeometry, ModeOneGivesEverySlotOfEveryPageTheCurrentSlotsRectangle) {
    GeometryParts p(2, 2);
    // The slot at index 1 is updated, and then the current slot's rectangle
    // is handed to every other slot, that one included.
    EXPECT_TRUE(p.geometry.updateCurrentImageSlotRect(
        Rect(0, 0, 3000, 3000), ImageSlotApplyingAllPages, nullptr, true, 1, true));
    // Slot 0 is current and was not updated, so its rectangle wins over the 3000 x 3000 given to
    // slot 1. The second slots, which began at 7000, now lie on top of the first ones.
    for (size_t page = 0; page < 2; ++page) {
        for (size_t slot = 0; slot < 2; ++slot) {
            EXPECT_EQ(*p.bare.slot(page, slot)->getRect_100mm(), Rect(1000, 1000, 5000, 4000))
                << page << "/" << slot;
        }
    }
    // With two slots, index 2 is one past the end and throws instead of being ignored.
    EXPECT_THROW(p.geometry.updateCurrentImageSlotRect(Rect(0, 0, 1, 1), ImageSlotApplyingCurrent,
                                                       nullptr, true, 2, true),
                 std::out_of_range);
}

TEST(LayoutInfoGeometry, ASlotFittedWhollyOffTheBoundsIsParkedAtTheirCorner) {
    GeometryParts p(1, 2);
    // Left 30000 lies beyond the right bound of 21000, while the top of 1000 is still within the
    // height.
    p.bare.slot(0, 1)->placeRect_100mm(Rect::create(30000, 1000, 5000, 4000), true);
    const LayoutCalcInfo info(0, false, LayoutOrientationPortrait, false, 1.0,
                              Rect(0, 0, 60000, 60000), Size(1800000, 1800000));
    EXPECT_TRUE(p.geometry.fitTargetImageSlotToImageSize(
        Size100mm(3000, 3000), info, ImageSlotApplyingCurrent, Rect(0, 0, 21000, 29700), 1));
    const Rect fitted = *p.bare.slot(0, 1)->getRect_100mm();
    // Both coordinates go to the bottom right corner, also the top, which was not outside by
    // itself.
    EXPECT_EQ(fitted.getLeft(), 21000);
    EXPECT_EQ(fitted.getTop(), 29700);
    EXPECT_THROW(p.geometry.fitTargetImageSlotToImageSize(Size100mm(3000, 3000), info,
                                                          ImageSlotApplyingCurrent,
                                                          Rect(0, 0, 21000, 29700), 2),
                 std::out_of_range);
}

TEST(LayoutInfoGeometry, ScalingOnePageLeavesTheOthersAndIgnoresAMissingPage) {
    GeometryParts p(2, 1);
    p.geometry.scaleAllSlotsOnPageBySimilarity(1, 2.0, 0.5, nullptr);
    // With two pages, 2 is one past the end and -1 is before the start. Both calls return without
    // throwing, and -1 does not fall back to page 0, which keeps its rectangle.
    p.geometry.scaleAllSlotsOnPageBySimilarity(2, 2.0, 0.5, nullptr);
    p.geometry.scaleAllSlotsOnPageBySimilarity(-1, 2.0, 0.5, nullptr);
    EXPECT_EQ(*p.bare.slot(0, 0)->getRect_100mm(), Rect(1000, 1000, 5000, 4000));
    EXPECT_NE(*p.bare.slot(1, 0)->getRect_100mm(), Rect(1000, 1000, 5000, 4000));
}

} // namespace
} // namespace qmk::model
