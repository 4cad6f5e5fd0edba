// Slot geometry rules: limits, moves, resizes, drags, turns, margins and the
// slot size that follows an image.
#include "qmk/layout/LayoutCalc.h"

#include "LayoutTestUtil.h"

#include <gtest/gtest.h>

#include <climits>

using namespace qmk::model;

namespace {

// Lengths are in hundredths of a millimetre, so this paper is 210 by 297 mm. It starts at the
// origin, which lets the tests read its width and height as the coordinates of its right and
// bottom edges.
const Rect kPaper(0, 0, 21000, 29700);

// Alignment 0 without a kept aspect ratio leaves both axes free, so results under this info come
// from the request, the size limits and the paper alone.
LayoutCalcInfo freeInfo(const Rect& area = kPaper, Size max = LayoutCalc::getMaxSlotSize_100mm()) {
    return LayoutCalcInfo(0, false, LayoutOrientationPortrait, false, 1.0, area, max);
}

// Id 1 holds the slot centred on both axes. Id 2 holds it horizontally and lets it move
// vertically, and switchAlignment swaps those two axes. While keepAspect is false the ratio has no
// effect on a resize.
LayoutCalcInfo alignedInfo(MarginAlignmentID id, bool keepAspect = false, double ratio = 1.0,
                           bool switchAlignment = false) {
    return LayoutCalcInfo(id, switchAlignment, LayoutOrientationPortrait, keepAspect, ratio, kPaper,
                          LayoutCalc::getMaxSlotSize_100mm());
}

::testing::AssertionResult rectIs(const Rect& r, int32_t l, int32_t t, int32_t w, int32_t h) {
    // A failure prints the actual values only, so a caller that loops over cases has to stream its
    // own case value to show which one failed.
    if (r == Rect(l, t, w, h)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << r.getLeft() << ", " << r.getTop() << ", "
                                         << r.getWidth() << ", " << r.getHeight() << ")";
}

// The slot limits every edit must keep: at least 254 x 254, at most the
// maximum, and touching the paper.
void expectWithinLimits(const Rect& r, const Rect& paper, const Size& max) {
    EXPECT_GE(r.getWidth(), 254);
    EXPECT_GE(r.getHeight(), 254);
    EXPECT_LE(r.getWidth(), max.getWidth());
    EXPECT_LE(r.getHeight(), max.getHeight());
    // The comparisons include equality, because a slot whose right edge lies exactly at 0 still
    // counts as touching the paper. A slot may therefore hang over an edge completely, as long as
    // the two edges meet.
    EXPECT_GE(r.getRight(), 0);
    EXPECT_GE(r.getBottom(), 0);
    EXPECT_LE(r.getLeft(), paper.getWidth());
    EXPECT_LE(r.getTop(), paper.getHeight());
}

} // namespace

// A move changes the position and never the size here. The left edge is held between minus the
// slot width and the paper width, so a request for -6000 with a width of 5000 ends at -5000, where
// the right edge is 0. The top edge follows the same rule with the heights.
TEST(LayoutCalc, KeepsSlotLimitsForEveryMove) {
    const Rect slot(1000, 1000, 5000, 4000);
    const struct {
        Point to;
        Rect expected;
    } cases[] = {
        {Point(-6000, 1000), Rect(-5000, 1000, 5000, 4000)},   // right edge on the left edge
        {Point(25000, 1000), Rect(21000, 1000, 5000, 4000)},   // left edge on the right edge
        {Point(1000, -9000), Rect(1000, -4000, 5000, 4000)},   // bottom edge on the top edge
        {Point(1000, 40000), Rect(1000, 29700, 5000, 4000)},   // top edge on the bottom edge
        {Point(-6000, 40000), Rect(-5000, 29700, 5000, 4000)}, // both at once
        {Point(3000, 2000), Rect(3000, 2000, 5000, 4000)},     // inside: as asked
    };
    for (const auto& c : cases) {
        const Rect moved = LayoutCalc::moveRect(slot, c.to, freeInfo());
        EXPECT_EQ(moved, c.expected) << c.to.getX() << "," << c.to.getY();
        expectWithinLimits(moved, kPaper, LayoutCalc::getMaxSlotSize_100mm());
    }
}

// Only the size limits hold a resize, not the paper: a width of 30000 is accepted although the
// paper is 21000 wide. The extent that is not named by the type keeps its value, since the aspect
// ratio is free.
TEST(LayoutCalc, KeepsSlotLimitsForEveryResize) {
    const Rect slot(1000, 1000, 5000, 4000);
    const Size max(30000, 30000);
    const struct {
        int32_t value;
        RectSizeType type;
        int32_t width;
        int32_t height;
    } cases[] = {
        {100, RectSizeWidth, 254, 4000},   {2000000, RectSizeWidth, 30000, 4000},
        {100, RectSizeHeight, 5000, 254},  {40000, RectSizeHeight, 5000, 30000},
        {8000, RectSizeWidth, 8000, 4000},
    };
    for (const auto& c : cases) {
        // The top left corner is the fixed point, so left and top must stay at 1000 even when the
        // value is raised to 254 or cut to the maximum.
        const Rect r =
            LayoutCalc::resizeRect(slot, c.value, c.type, freeInfo(kPaper, max), CornerTopLeft);
        EXPECT_TRUE(rectIs(r, 1000, 1000, c.width, c.height)) << c.value;
        expectWithinLimits(r, kPaper, max);
    }
    // The default maximum slot size is 18 m.
    EXPECT_EQ(
        LayoutCalc::resizeRect(slot, 2000000, RectSizeWidth, freeInfo(), CornerTopLeft).getWidth(),
        1800000);
}

// A turn swaps width and height about the centre. For the first slot the centre is (5000, 2500),
// so the 5000 x 10000 result starts at 5000 - 2500 = 2500 and 2500 - 5000 = -2500.
TEST(LayoutCalc, KeepsSlotLimitsForEveryTurn) {
    const Size max(12000, 12000);
    const struct {
        Rect slot;
        Rect expected;
    } cases[] = {
        {Rect(0, 0, 10000, 5000), Rect(2500, -2500, 5000, 10000)},
        {Rect(1000, 1000, 3000, 3000), Rect(1000, 1000, 3000, 3000)}, // a square stays
        {Rect(20000, 0, 600, 20000), Rect(10300, 9700, 12000, 600)},  // held to the maximum
    };
    for (const auto& c : cases) {
        // The size is cut after the slot has been placed. The last case has its centre at (20300,
        // 10000) and turns to 20000 x 600 with left at 10300; cutting the width to 12000 then
        // keeps that left edge, so the result is no longer centred on the old point.
        const Rect turned = LayoutCalc::rotateRect(c.slot, kPaper, max);
        EXPECT_EQ(turned, c.expected);
        expectWithinLimits(turned, kPaper, max);
    }
}

// The lower bound is applied first and the upper bound last, which decides the result when they
// cross. Left 100 is raised to 500 and then cut to 300; the opposite order would give 500.
TEST(LayoutCalc, LimitRectValuePrefersTheLargestBoundWhenBoundsCross) {
    const Rect smallest(500, 0, 254, 254);
    const Rect largest(300, 0, 1000, 1000);
    EXPECT_EQ(LayoutCalc::limitRectValue(100, RectTypeLeft, smallest, largest), 300);
    EXPECT_EQ(LayoutCalc::limitRectValue(100, RectTypeWidth, smallest, largest), 254);
    EXPECT_EQ(LayoutCalc::limitRectValue(5000, RectTypeHeight, smallest, largest), 1000);
    // A type outside the enumeration has no bounds to look up, so the value comes back unchanged.
    EXPECT_EQ(LayoutCalc::limitRectValue(77, static_cast<RectType>(9), smallest, largest), 77);
}

// The margins are distances from the far paper edges to the slot, so the position follows by
// subtraction: 21000 - 1000 - 5000 = 15000 for the right margin and 29700 - 700 - 4000 = 25000 for
// the bottom one. Each call changes one axis, while centring sets both, for example (21000 - 5000)
// / 2 = 8000.
TEST(LayoutCalc, MovesByMarginsAndToTheCentre) {
    const Rect slot(1000, 1000, 5000, 4000);
    EXPECT_TRUE(
        rectIs(LayoutCalc::moveRectByRightMargin(slot, 1000, freeInfo()), 15000, 1000, 5000, 4000));
    EXPECT_TRUE(
        rectIs(LayoutCalc::moveRectByBottomMargin(slot, 700, freeInfo()), 1000, 25000, 5000, 4000));
    EXPECT_TRUE(rectIs(LayoutCalc::moveRectToCenter(slot, freeInfo()), 8000, 12850, 5000, 4000));
}

TEST(LayoutCalc, MoveWithCentringAlignmentLeavesTheSlotWhereItIs) {
    // This slot already lies at the centre of the paper, so an axis held by the alignment shows up
    // as an unchanged coordinate.
    const Rect slot(8000, 12850, 5000, 4000);
    EXPECT_EQ(LayoutCalc::moveRect(slot, Point(100, 100), alignedInfo(1)), slot);
    // Vertical-fixed moves only vertically; switched alignment reads it as horizontal-fixed.
    EXPECT_EQ(LayoutCalc::moveRect(slot, Point(100, 100), alignedInfo(2)),
              Rect(8000, 100, 5000, 4000));
    EXPECT_EQ(LayoutCalc::moveRect(slot, Point(100, 100), alignedInfo(2, false, 1.0, true)),
              Rect(100, 12850, 5000, 4000));
}

TEST(LayoutCalc, MoveLimitedToAreaOriginStopsAtTheAreaCorner) {
    // The last argument turns on the limit to the area origin. Left and top then may not go below
    // the area's own 500 and 600, whereas a free move could push the slot past the paper edge
    // until only the edges touch.
    const LayoutCalcInfo info(0, false, LayoutOrientationPortrait, false, 1.0,
                              Rect(500, 600, 21000, 29700), LayoutCalc::getMaxSlotSize_100mm(),
                              true);
    EXPECT_EQ(LayoutCalc::moveRect(Rect(1000, 1000, 5000, 4000), Point(0, 0), info),
              Rect(500, 600, 5000, 4000));
}

// The corner names the point that stays, unlike in moveAndResizeRect, where it names the one being
// dragged. With the top right corner fixed, the right edge remains at 6000 and left becomes 6000 -
// 3000 = 3000. With the bottom left corner fixed, the bottom remains at 5000 and top becomes 2000.
TEST(LayoutCalc, ResizeKeepsTheNamedCornerInPlace) {
    const Rect slot(1000, 1000, 5000, 4000);
    const struct {
        Corner corner;
        RectSizeType type;
        int32_t value;
        Rect expected;
    } cases[] = {
        {CornerTopLeft, RectSizeWidth, 3000, Rect(1000, 1000, 3000, 4000)},
        {CornerTopRight, RectSizeWidth, 3000, Rect(3000, 1000, 3000, 4000)},
        {CornerBottomLeft, RectSizeHeight, 3000, Rect(1000, 2000, 5000, 3000)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LayoutCalc::resizeRect(slot, c.value, c.type, freeInfo(), c.corner), c.expected);
    }
    // About a centre point.
    EXPECT_EQ(LayoutCalc::resizeRect(slot, 3000, RectSizeWidth, freeInfo(), slot.centerPoint()),
              Rect(2000, 1000, 3000, 4000));
}

// The size type names the extent that leads, and the ratio is width divided by height. A height of
// 2000 gives a width of 2000 x 1.25 = 2500, and the 9999 in the other extent is ignored. Without a
// kept ratio both extents are applied.
TEST(LayoutCalc, ResizeToSizeWithKeptAspectAppliesOnlyTheFirstExtent) {
    const Rect slot(1000, 1000, 5000, 4000);
    const LayoutCalcInfo info = alignedInfo(0, true, 1.25);
    EXPECT_EQ(LayoutCalc::resizeRect(slot, Size(9999, 2000), info, RectSizeHeight, CornerTopLeft),
              Rect(1000, 1000, 2500, 2000));
    EXPECT_EQ(LayoutCalc::resizeRect(slot, Size(2500, 9999), info, RectSizeWidth, CornerTopLeft),
              Rect(1000, 1000, 2500, 2000));
    EXPECT_EQ(
        LayoutCalc::resizeRect(slot, Size(2500, 3000), freeInfo(), RectSizeHeight, CornerTopLeft),
        Rect(1000, 1000, 2500, 3000));
}

// The requested rect supplies the size, and the position is worked out again from the edges
// opposite the dragged corner. The old right and bottom edges are 7000 and 6000, so dragging the
// top left corner gives left 7000 - 7000 = 0 and top 6000 - 5000 = 1000, not the requested top of
// 0.
TEST(LayoutCalc, CornerDragKeepsTheOppositeEdges) {
    const Rect old(2000, 2000, 5000, 4000);
    const Rect requested(0, 0, 7000, 5000);
    const struct {
        Corner dragged;
        Rect expected;
    } cases[] = {
        {CornerTopLeft, Rect(0, 1000, 7000, 5000)},     // right and bottom stay
        {CornerTopRight, Rect(2000, 1000, 7000, 5000)}, // left and bottom stay
        {CornerBottomRight, Rect(2000, 2000, 7000, 5000)},
        {CornerBottomLeft, Rect(0, 2000, 7000, 5000)}, // right and top stay
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LayoutCalc::moveAndResizeRect(old, requested, freeInfo(), c.dragged), c.expected)
            << c.dragged;
    }
}

// The edge opposite the dragged one is the fixed side. Dragging the left edge keeps right at 7000,
// so a width of 7000 starts at 0; dragging the right edge keeps left at 2000, although the same
// rect is requested. An unknown edge returns the old rect untouched.
TEST(LayoutCalc, EdgeDragRepinsByEdgeAndCorner) {
    const Rect old(2000, 2000, 5000, 4000);
    const Rect wider(0, 2000, 7000, 4000);
    const Rect taller(2000, 1000, 5000, 5000);
    const struct {
        Edge edge;
        Corner corner;
        Rect requested;
        Rect expected;
    } cases[] = {
        {EdgeLeft, CornerTopLeft, wider, Rect(0, 2000, 7000, 4000)},     // right edge stays
        {EdgeRight, CornerTopLeft, wider, Rect(2000, 2000, 7000, 4000)}, // left edge stays
        {EdgeTop, CornerTopLeft, taller, Rect(2000, 1000, 5000, 5000)},  // bottom edge stays
        {EdgeBottom, CornerTopLeft, taller, Rect(2000, 2000, 5000, 5000)},
        {EdgeTop, CornerTopRight, taller, Rect(2000, 1000, 5000, 5000)},
        {EdgeBottom, CornerTopRight, taller, Rect(2000, 2000, 5000, 5000)},
        {EdgeLeft, CornerBottomLeft, wider, Rect(0, 2000, 7000, 4000)},
        {EdgeRight, CornerBottomLeft, wider, Rect(2000, 2000, 7000, 4000)},
        {static_cast<Edge>(7), CornerTopLeft, wider, old},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LayoutCalc::moveAndResizeRect(old, c.requested, freeInfo(), c.edge, c.corner),
                  c.expected)
            << c.edge << "/" << c.corner;
    }
    // Growing past the paper's left edge stops with the right edge kept.
    EXPECT_EQ(LayoutCalc::moveAndResizeRect(old, Rect(-9000, 2000, 16000, 4000), freeInfo(),
                                            EdgeLeft, CornerTopLeft),
              Rect(-9000, 2000, 16000, 4000));
}

// The requested margin puts the bottom edge at 29700 - 28600 = 1100. The height is raised to 254,
// and the top edge gives way to 1100 - 254 = 846, so the margin that was entered stays exact.
TEST(LayoutCalc, BottomMarginThatLeavesTooLittleHeightKeepsTheRequestedBottomEdge) {
    const Rect slot(1000, 1000, 5000, 4000);
    // Bottom margin 28600 would make the slot 100 high.
    const Rect r =
        LayoutCalc::changeCurrentImageSlotMargin(slot, kPaper, 28600, MarginBottom, freeInfo());
    EXPECT_TRUE(rectIs(r, 1000, 846, 5000, 254));
    EXPECT_EQ(kPaper.getHeight() - r.getBottom(), 28600);
}

// Under centring both side margins become 7000, which leaves a width of 21000 - 14000 = 7000. With
// free alignment the opposite edge stays instead: right remains at 13000, so the width is 13000 -
// 7000 = 6000.
TEST(LayoutCalc, MarginChangesAreSymmetricUnderCentring) {
    const Rect slot(8000, 12850, 5000, 4000);
    EXPECT_EQ(
        LayoutCalc::changeCurrentImageSlotMargin(slot, kPaper, 7000, MarginLeft, alignedInfo(1)),
        Rect(7000, 12850, 7000, 4000));
    EXPECT_EQ(LayoutCalc::changeCurrentImageSlotMargin(slot, kPaper, 7000, MarginLeft, freeInfo()),
              Rect(7000, 12850, 6000, 4000));
    EXPECT_EQ(LayoutCalc::changeCurrentImageSlotMargin(slot, kPaper, 5000, MarginRight, freeInfo()),
              Rect(8000, 12850, 8000, 4000));
    EXPECT_EQ(LayoutCalc::changeCurrentImageSlotMargin(slot, kPaper, 12000, MarginTop, freeInfo()),
              Rect(8000, 12000, 5000, 4850));
}

// The plain margin limits belong to edits that stretch the slot from its opposite edge. The least
// left margin is the right edge minus the largest width, 6000 - 10000 = -4000, and the least right
// margin is 21000 - 1000 - 10000 = 10000. The position limits belong to moves, so they go down to
// minus the slot's own extents.
TEST(LayoutCalc, PublishesMarginLimits) {
    const Rect slot(1000, 2000, 5000, 4000);
    const Size paper(21000, 29700);
    const Size max(10000, 10000);
    EXPECT_EQ(values(LayoutCalc::getMinImageSlotMargin(slot, paper, max)),
              (MarginValues{-4000, -4000, 10000, 17700}));
    EXPECT_EQ(values(LayoutCalc::getMaxImageSlotMargin(paper)),
              (MarginValues{21000, 29700, 21000, 29700}));
    EXPECT_EQ(values(LayoutCalc::getMinImageSlotMarginPosition(slot, paper, max)),
              (MarginValues{-5000, -4000, -5000, -4000}));
    EXPECT_EQ(values(LayoutCalc::getMaxImageSlotMarginPosition(slot, paper, max)),
              (MarginValues{21000, 29700, 21000, 29700}));
}

TEST(LayoutCalc, RotationHelpers) {
    EXPECT_EQ(LayoutCalc::rotateRelativedAngle(0), 1);
    EXPECT_EQ(LayoutCalc::rotateRelativedAngle(1), 3);
    EXPECT_EQ(LayoutCalc::rotateRelativedAngle(7), 3);
    // An odd quarter turn such as 1 swaps the extents, while a half turn of 2 keeps them.
    EXPECT_EQ(LayoutCalc::rotatedImageSize(Size(3, 2), 1), Size(2, 3));
    EXPECT_EQ(LayoutCalc::rotatedImageSize(Size(3, 2), 2), Size(3, 2));
    // The default is a turn only when one size is wide and the other tall. A square size matches
    // either shape and stays at 0.
    EXPECT_EQ(LayoutCalc::getDefaultRotate(LayoutOrientationPortrait, Size(3, 2), Size(2, 3)), 1);
    EXPECT_EQ(LayoutCalc::getDefaultRotate(LayoutOrientationLandscape, Size(2, 2), Size(2, 3)), 0);
    EXPECT_EQ(LayoutCalc::getDefaultRotate(LayoutOrientationPortrait, Size(3, 2), Size(4, 2)), 0);
}

// Left and top carry the paper size as upper bounds for the position, so the result is a set of
// limits and not a placed slot. At ratio 1.5 a width of 30000 would need a height of 20000, so the
// height of 10000 decides and the width becomes 15000.
TEST(LayoutCalc, MaxSlotRectFollowsTheAspectRatio) {
    const Size paper(21000, 29700);
    EXPECT_EQ(LayoutCalc::getMaxImageSlotRectUseAspectRatio(paper, Size(30000, 10000), true, 1.5),
              Rect(21000, 29700, 15000, 10000));
    EXPECT_EQ(LayoutCalc::getMaxImageSlotRectUseAspectRatio(paper, Size(30000, 10000), false, 1.5),
              Rect(21000, 29700, 30000, 10000));
    // A ratio of 0 cannot be followed: the plain bounds.
    EXPECT_EQ(LayoutCalc::getMaxImageSlotRectUseAspectRatio(paper, Size(30000, 10000), true, 0.0),
              Rect(21000, 29700, 30000, 10000));
}

// With the flag set, the image proportions are fitted inside the slot: 10000 x 2000 / 3000 is
// rounded to 6667. Without it the slot is covered, so the height stays at 10000 and the width
// grows to 15000.
TEST(LayoutCalc, SlotSizeFollowsTheImageProportions) {
    const Rect slot(0, 0, 10000, 10000);
    const Size max(12000, 12000);
    EXPECT_EQ(LayoutCalc::calculateSlotSizeWithImageSize(Size(3000, 2000), slot, true, max),
              Size(10000, 6667));
    EXPECT_EQ(LayoutCalc::calculateSlotSizeWithImageSize(Size(3000, 2000), slot, false,
                                                         LayoutCalc::getMaxSlotSize_100mm()),
              Size(15000, 10000));
    // Growing is held to the maximum, each extent on its own.
    EXPECT_EQ(LayoutCalc::calculateSlotSizeWithImageSize(Size(3000, 2000), slot, false, max),
              Size(12000, 10000));
    EXPECT_EQ(LayoutCalc::calculateSlotSizeWithImageSize(Size(2000, 3000), slot, true, max),
              Size(6667, 10000));
}

TEST(LayoutCalc, SlotSizeOfAnImageWithoutWidthOrHeightIsTheSlotsOwn) {
    const Rect slot(100, 100, 5000, 4000);
    const Size max = LayoutCalc::getMaxSlotSize_100mm();
    // Zero and negative extents give no usable ratio, so both modes must fall back to the slot
    // size before any division.
    for (const Size& image : {Size(0, 0), Size(0, 3000), Size(3000, 0), Size(-5, 100)}) {
        for (bool inside : {true, false}) {
            EXPECT_EQ(LayoutCalc::calculateSlotSizeWithImageSize(image, slot, inside, max),
                      Size(5000, 4000))
                << image.getWidth() << "x" << image.getHeight() << " inside " << inside;
        }
    }
}

// Covering the slot at this ratio would need a height of 10000 x 1000000, which does not fit in 32
// bits. The limit must be applied before the value is narrowed to an integer of that size.
TEST(LayoutCalc, SlotSizeOfAVeryNarrowImageIsHeldToTheMaximum) {
    const Rect slot(0, 0, 10000, 10000);
    EXPECT_EQ(LayoutCalc::calculateSlotSizeWithImageSize(Size(1, 1000000), slot, false,
                                                         LayoutCalc::getMaxSlotSize_100mm()),
              Size(10000, 1800000));
}

TEST(LayoutCalc, MarginArithmeticSaturatesInsteadOfOverflowing) {
    const Size paper(21000, 29700);
    const Size max = LayoutCalc::getMaxSlotSize_100mm();
    // The right edge, 2147483000 + 2000, is already beyond INT32_MAX, while the limit derived from
    // it fits again after the maximum width is subtracted. Sums therefore need a wider type, with
    // saturation only on the final value.
    const Rect far(2147483000, INT32_MIN, 2000, INT32_MAX);
    const Margin least = LayoutCalc::getMinImageSlotMargin(far, paper, max);
    EXPECT_EQ(least.getLeft(), 2147483000LL + 2000 - max.getWidth());
    EXPECT_EQ(least.getTop(), -1 - max.getHeight());
    // 21000 - 2147483000 - 1800000 lies below the 32-bit range, so this limit ends at INT32_MIN.
    EXPECT_EQ(least.getRight(), INT32_MIN);
    EXPECT_EQ(least.getBottom(), 29700LL - INT32_MIN - max.getHeight());
    const Margin position =
        LayoutCalc::getMinImageSlotMarginPosition(Rect(0, 0, INT32_MIN, INT32_MIN), paper, max);
    // The limit is minus the slot width, and the negation of INT32_MIN is one more than INT32_MAX
    // can hold.
    EXPECT_EQ(position.getLeft(), INT32_MAX);

    // Margin edits of a slot on the paper with the farthest margins entered
    // compute without overflow (the sanitizer build stops at any) and keep
    // the slot within its limits.
    const Rect slot(1000, 1000, 5000, 4000);
    // Each extreme is tried with every margin side, both free and centred, because stretching from
    // one edge and stretching symmetrically use different arithmetic.
    for (const int32_t margin : {INT32_MIN, INT32_MAX}) {
        for (const MarginType type : {MarginTop, MarginBottom, MarginLeft, MarginRight}) {
            for (const MarginAlignmentID id : {0, 1}) {
                expectWithinLimits(LayoutCalc::changeCurrentImageSlotMargin(slot, kPaper, margin,
                                                                            type, alignedInfo(id)),
                                   kPaper, max);
            }
        }
        expectWithinLimits(LayoutCalc::moveRectByRightMargin(slot, margin, freeInfo()), kPaper,
                           max);
        expectWithinLimits(LayoutCalc::moveRectByBottomMargin(slot, margin, freeInfo()), kPaper,
                           max);
    }
}
