// The selection geometry: select, resize, move, the squeezing drag and the
// minimum trimming size, on a 3000 × 2000 image.
#include "qmk/color/SelectedAreaCalculator.h"
#include "qmk/color/TrimInternalLogic.h"

#include <gtest/gtest.h>

namespace qmk::common {
namespace {

using model::ContactEdge;
using model::CornerEdge;
using model::PointDouble;
using model::RectDouble;
using model::SizeDouble;

// Runs the selection calculator and the trim check on fixed rectangles and compares the results
// with values worked out by hand. Most tests walk a table of named cases and hand each result to
// expectRect, whose non-fatal checks let the remaining cases run after a failure. The drag test
// differs: each step starts from the rectangle and contact edge the previous step left, so its
// rows depend on their order. Rectangles are written as left, top, width, height.
SizeDouble areaSize(double width, double height) {
    SizeDouble size;
    size.setWidth(width);
    size.setHeight(height);
    return size;
}

// The tolerance is needed because some expected sides, such as 200.0 / 3, have no exact double
// value.
void expectRect(const RectDouble& actual, const RectDouble& expected, const std::string& what) {
    EXPECT_NEAR(actual.getLeft(), expected.getLeft(), 1e-6) << what;
    EXPECT_NEAR(actual.getTop(), expected.getTop(), 1e-6) << what;
    EXPECT_NEAR(actual.getWidth(), expected.getWidth(), 1e-6) << what;
    EXPECT_NEAR(actual.getHeight(), expected.getHeight(), 1e-6) << what;
}

const SizeDouble kImage = areaSize(3000, 2000);

TEST(SelectedAreaCalculator, SelectKeepsTheAnchorCornerAndFitsTheImage) {
    struct Case {
        const char* what;
        RectDouble drawn;
        CornerEdge anchor;
        bool keep;
        RectDouble expected;
    };
    // With ratio 1.5 a drawn width of 300 gives a height of 200. Anchored bottom-right at (400,
    // 200), the top therefore moves from 100 to 0. The top edge keeps the height instead: 100 *
    // 1.5 = 150 wide, centred on x = 250, so left is 175. Drawn from 2900, only 100 fits before
    // 3000, which gives 100 / 1.5 of height. A side that is zero or negative yields the all-zero
    // rectangle, with or without the ratio.
    const Case cases[] = {
        {"bottom-right", {100, 100, 300, 100}, CornerEdge::BottomRight, true, {100, 0, 300, 200}},
        {"top-left", {100, 100, 300, 100}, CornerEdge::TopLeft, true, {100, 100, 300, 200}},
        {"top edge", {100, 100, 300, 100}, CornerEdge::Top, true, {175, 100, 150, 100}},
        {"clipped width limits",
         {2900, 100, 300, 100},
         CornerEdge::TopLeft,
         true,
         {2900, 100, 100, 200.0 / 3}},
        {"free ratio is clipped only",
         {2900, -50, 300, 100},
         CornerEdge::TopLeft,
         false,
         {2900, 0, 100, 50}},
        {"empty", {0, 0, 0, 0}, CornerEdge::TopLeft, true, {0, 0, 0, 0}},
        {"no height", {10, 10, 50, 0}, CornerEdge::TopLeft, false, {0, 0, 0, 0}},
        {"negative width", {10, 10, -5, 20}, CornerEdge::TopLeft, false, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        expectRect(SelectedAreaCalculator::select(c.drawn, c.anchor, kImage, 1.5, c.keep),
                   c.expected, c.what);
    }
}

TEST(SelectedAreaCalculator, ResizeKeepsTheOppositeHandleTheMinimumAndTheRatio) {
    struct Case {
        const char* what;
        CornerEdge handle;
        PointDouble point;
        RectDouble expected;
    };
    // The start spans (100, 100) to (400, 300). Dragging its corner to (500, 250) asks for 400 x
    // 150, and the width decides: 400 / 1.5 = 266.67. An edge handle grows the other side evenly
    // about the middle, y = 200, so a width of 600 gives a height of 400 and a top of 0. The left
    // handle stops at x = 0 even though the point is at -900.
    const Case cases[] = {
        {"corner grows", CornerEdge::BottomRight, {500, 250}, {100, 100, 400, 800.0 / 3}},
        {"corner below the minimum", CornerEdge::BottomRight, {150, 150}, {100, 100, 300, 200}},
        {"edge grows about the middle", CornerEdge::Right, {700, 250}, {100, 0, 600, 400}},
        {"past the image's edge", CornerEdge::Left, {-900, 250}, {0, 200.0 / 3, 400, 800.0 / 3}},
    };
    const RectDouble start(100, 100, 300, 200);
    for (const auto& c : cases) {
        expectRect(SelectedAreaCalculator::resize(start, c.handle, c.point, kImage,
                                                  areaSize(300, 200), 1.5, true),
                   c.expected, c.what);
    }
}

TEST(SelectedAreaCalculator, MoveStaysInsideTheBoundAndPinsWideRectanglesLeft) {
    const RectDouble bound(0, 0, 3000, 2000);
    // The requested bottom would be 1900 + 200 = 2100, so the top is held at 2000 - 200 = 1800.
    expectRect(SelectedAreaCalculator::move({100, 100, 300, 200}, {-50, 1900}, bound),
               {0, 1800, 300, 200}, "corner");
    // No position fits 3500 into 3000, so the left side is pinned at 0 and the right side
    // overhangs.
    expectRect(SelectedAreaCalculator::move({0, 0, 3500, 200}, {-100, 100}, bound),
               {0, 100, 3500, 200}, "wider than the bound");
    ContactEdge contact = ContactEdge::None;
    // Touching is enough for a contact: 2700 + 300 lands exactly on 3000 without crossing it.
    SelectedAreaCalculator::createMoveRect({0, 0, 300, 200}, {2700, 500}, contact, bound, true);
    EXPECT_EQ(contact, ContactEdge::Right);
}

TEST(SelectedAreaCalculator, DragAgainstTheBorderSqueezesAndGrowsBack) {
    struct Step {
        PointDouble point;
        RectDouble expected;
        ContactEdge contact;
    };
    // At x = 300 a full-size area would start at -200, so it is squeezed to 2 * 300 = 600 wide and
    // 600 / 1.25 = 480 high around the pointer. At x = 100 the width would be 200, and the minimum
    // of 300 x 240 takes over. At x = 1000 the full size is back but the area still touches the
    // left border, and only at 1500 does it return to the start.
    const Step steps[] = {
        {{600, 900}, {100, 500, 1000, 800}, ContactEdge::None},
        {{300, 900}, {0, 660, 600, 480}, ContactEdge::Left},
        {{100, 900}, {0, 780, 300, 240}, ContactEdge::Left},
        {{1000, 900}, {0, 100, 1000, 800}, ContactEdge::Left},
        {{1500, 900}, {1000, 500, 1000, 800}, ContactEdge::None},
    };
    const RectDouble start(1000, 500, 1000, 800);
    // The grip is the centre of the start rectangle: 1000 + 500 and 500 + 400.
    const PointDouble grip(1500, 900);
    RectDouble current = start;
    ContactEdge contact = ContactEdge::None;
    for (const auto& step : steps) {
        // Both the rectangle and the contact edge carry over to the next step, while start and
        // grip stay those of the beginning of the drag.
        current =
            SelectedAreaCalculator::moveAndResize(current, contact, kImage, areaSize(300, 200),
                                                  1.25, true, start, grip, step.point, grip);
        expectRect(current, step.expected, std::to_string(step.point.getX()));
        EXPECT_EQ(contact, step.contact) << step.point.getX();
    }
}

TEST(TrimInternalLogic, MinimumSizeIsComparedInWholePixels) {
    const SizeDouble minimum = areaSize(100, 100);
    // 99.6 rounds to 100 and passes, while 99.4 rounds to 99 and fails, for the width and the
    // height alike.
    EXPECT_TRUE(TrimInternalLogic::checkAvailableTrimRect({0, 0, 99.6, 100}, minimum));
    EXPECT_FALSE(TrimInternalLogic::checkAvailableTrimRect({0, 0, 99.4, 100}, minimum));
    EXPECT_FALSE(TrimInternalLogic::checkAvailableTrimRect({0, 0, 200, 99.4}, minimum));
}

} // namespace
} // namespace qmk::common
