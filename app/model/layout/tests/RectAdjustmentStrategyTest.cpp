// The margin-alignment strategies and their factory.
#include "CenteringRectAdjustmentStrategy.h"
#include "RectAdjustmentStrategyFactory.h"

#include "LayoutTestUtil.h"

#include <gtest/gtest.h>

using namespace qmk::model;

namespace {
// Runs the margin-alignment strategies on small rectangles and compares position and size with
// numbers worked out by hand. The helper below builds a strategy through the factory from its
// number, the aspect ratio and the largest slot size, with portrait orientation and the smallest
// slot fixed. Resizing is checked for the order of ratio, limit and minimum, and then for which
// edge or centre stays in place.
const Size kSmallestSlot(254, 254);
const Size kLargestSlot(1800000, 1800000);
const Rect kLimit(21000, 29700, 1800000, 1800000);

std::shared_ptr<RectAdjustmentStrategy> strategy(MarginAlignmentID id, double ratio = 1.5,
                                                 Size max = kLargestSlot) {
    return RectAdjustmentStrategyFactory::createRectAdjustmentStrategy(
        id, LayoutOrientationPortrait, ratio, kSmallestSlot, max);
}
} // namespace

TEST(RectAdjustmentStrategyFactory, ChoosesTheStrategyOfEachMarginAlignment) {
    for (MarginAlignmentID id : {0, 1, 2, 3}) {
        EXPECT_NE(strategy(id), nullptr) << id;
    }
    EXPECT_NE(dynamic_cast<CenteringRectAdjustmentStrategy*>(strategy(1).get()), nullptr);
    // Numbers outside 0 to 3 give a null pointer, not a default strategy.
    EXPECT_EQ(strategy(4), nullptr);
    EXPECT_EQ(strategy(-1), nullptr);
}

TEST(RectAdjustmentStrategy, KeepAspectWithoutARatioChangesNothing) {
    auto rect = Rect::create(10, 20, 3000, 2000);
    // The cast value 5 is used to check a size type that is neither width nor height.
    for (RectSizeType type : {RectSizeWidth, RectSizeHeight, static_cast<RectSizeType>(5)}) {
        auto r = strategy(0, 0.0)->resizeRect(rect, 999, type, true, kLimit);
        EXPECT_EQ(*r, *rect);
        // This compares pointers: the result is a new rectangle even when its values are equal.
        EXPECT_NE(r, rect);
    }
}

TEST(RectAdjustmentStrategy, KeptAspectIsHeldToTheLimitAndTheMinimum) {
    auto rect = Rect::create(0, 0, 1000, 1000);
    // Width 3000 at ratio 1.5 wants height 2000; the limit is 1500 high.
    EXPECT_EQ(*strategy(0)->resizeRect(rect, 3000, RectSizeWidth, true, Rect(0, 0, 1800000, 1500)),
              Rect(0, 0, 2250, 1500));
    // Height 100 is raised to the smallest slot's 254, and ratio 1.0 takes the width along.
    EXPECT_EQ(*strategy(0, 1.0)->resizeRect(rect, 100, RectSizeHeight, true, kLimit),
              Rect(0, 0, 254, 254));
    EXPECT_EQ(
        *strategy(0, 2.0, Size(3000, 3000))->resizeRect(rect, 2000, RectSizeHeight, true, kLimit),
        Rect(0, 0, 3000, 1500));
    // With the aspect not kept, only the height changes and the ratio of 1.5 plays no part.
    EXPECT_EQ(*strategy(0)->resizeRect(rect, 777, RectSizeHeight, false, kLimit),
              Rect(0, 0, 1000, 777));
}

TEST(RectAdjustmentStrategy, CentringKeepsTheCentreAndRefusesMoves) {
    auto rect = Rect::create(1000, 1000, 4000, 2000);
    auto centring = strategy(1);
    // A refused move returns the very rectangle passed in, as the pointer comparison shows.
    EXPECT_EQ(centring->moveRect(rect, 50, RectOriginLeft), rect);
    EXPECT_EQ(centring->moveRect(rect, 50, RectOriginTop), rect);
    // The centre lies at 1000 + 4000 / 2 = 3000, so a width of 2000 starts at 2000.
    EXPECT_EQ(*centring->resizeRect(rect, 2000, RectSizeWidth, false, kLimit),
              Rect(2000, 1000, 2000, 2000));
    // A change of 1 shifts nothing in the first step; the final re-centring
    // still applies only when the centres differ.
    EXPECT_EQ(*centring->resizeRect(rect, 4001, RectSizeWidth, false, kLimit),
              Rect(1000, 1000, 4001, 2000));
    // Two more in width move the left edge by one, from 1000 to 999.
    EXPECT_EQ(*centring->resizeRect(rect, 4002, RectSizeWidth, false, kLimit),
              Rect(999, 1000, 4002, 2000));
}

TEST(RectAdjustmentStrategy, FixedAxisStrategiesMoveAlongOneAxisOnly) {
    auto rect = Rect::create(1000, 1000, 4000, 2000);
    auto vertical = strategy(2);
    auto horizontal = strategy(3);
    EXPECT_EQ(vertical->moveRect(rect, 50, RectOriginLeft), rect);
    EXPECT_EQ(*vertical->moveRect(rect, 50, RectOriginTop), Rect(1000, 50, 4000, 2000));
    EXPECT_EQ(horizontal->moveRect(rect, 50, RectOriginTop), rect);
    EXPECT_EQ(*horizontal->moveRect(rect, 50, RectOriginLeft), Rect(50, 1000, 4000, 2000));
    // Vertical-fixed stays centred horizontally, horizontal-fixed vertically.
    EXPECT_EQ(*vertical->resizeRect(rect, 3000, RectSizeHeight, true, kLimit),
              Rect(750, 1000, 4500, 3000));
    // Height 3000 gives width 3000 * 1.5 = 4500. The vertical centre at 2000 is kept, so the top
    // moves to 2000 - 1500 = 500 while the left edge stays. The strategy above does the reverse:
    // left is 3000 - 2250 = 750 and the top stays.
    EXPECT_EQ(*horizontal->resizeRect(rect, 3000, RectSizeHeight, true, kLimit),
              Rect(1000, 500, 4500, 3000));
}
