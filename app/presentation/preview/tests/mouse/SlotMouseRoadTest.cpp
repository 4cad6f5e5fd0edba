// Presses, drags and releases through the page preview's factories on a real
// main model's layout, with the identity transform (one view point per
// hundredth of a millimetre) and a recording menu delegate.
#include "PreviewServicesFixture.h"
#include "RecordingMenuDelegate.h"

#include "qmk/common/InputEventData.h"
#include "qmk/core/image/ImageSlotAddService.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/preview/MouseEventHandlerFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qmk::model::testing {
namespace {

using view_model::AffineTransformPresentationModel;
using view_model::MouseEventHandler;
using view_model::MouseEventHandlerFactory;
using view_model::RectDoublePresentationModel;

// Fixture shared by the four tests. googletest builds a new one for each test, so the menu's
// recorded calls start empty and no selection or undo step carries over from another test. Each
// test calls start before its first press, since pressAt reads the model and the layout.
class SlotMouseRoadTest : public PreviewServicesTest {
protected:
    // Returned by value, so a list taken before a drag keeps the old rectangles for comparison.
    std::vector<Rect> rects() const { return layout().currentLayoutPageImageSlotRects_100mm(); }
    std::shared_ptr<MouseEventHandler> pressAt(PointDouble at, bool noEdge = false) {
        auto event = MouseEventData::create();
        event->setIsLeftButtonPressed(true);
        event->setClickCount(1);
        event->setPosition(PointDouble::create(at));
        return MouseEventHandlerFactory::createFactory(noEdge)->createMouseEventHandler(
            *event, model_->getMediator(), layout(), *model_->getLayoutCategoryType(), drawArea,
            transform, menu, CornerTopLeft, [] {});
    }
    // A plain press as the preview processor makes it: the page's slots
    // deselected, then the press.
    std::shared_ptr<MouseEventHandler> pressPlain(PointDouble at) {
        // The order matters: the handler is made while the old selection still stands, and only
        // then are the slots deselected. The corner test presses a knob of a selected slot, so
        // deselecting first would hide that selection from the factory.
        auto handler = pressAt(at);
        // A null handler is handed back untouched, so that the tests can assert on it.
        if (handler) {
            handler->deSelectAllSlot();
            handler->doMouseDown(at);
        }
        return handler;
    }

    std::shared_ptr<AffineTransformPresentationModel> transform =
        AffineTransformPresentationModel::create();
    // Wide enough to hold every point the tests use, from (500, 500) to (20050, 14375) and (951,
    // 29000).
    std::shared_ptr<RectDoublePresentationModel> drawArea =
        RectDoublePresentationModel::create(-1000.0, -1000.0, 100000.0, 100000.0);
    std::shared_ptr<view_model::mousetest::RecordingMenuDelegate> menu =
        std::make_shared<view_model::mousetest::RecordingMenuDelegate>();
};

// Slot 0 at (950, 1000, 19100, 13375), slot 1 at (950, 15325, 19100, 13375)
// on the 21000 x 29700 paper of the arrange preset.
TEST_F(SlotMouseRoadTest, ADragMovesTheSlotByTheDraggedDistanceInOneUndoStep) {
    start(kCategoryArrange);
    const auto before = rects();
    ASSERT_EQ(before.size(), 2u);
    // The undo count is compared with this starting value, so steps already in the history do not
    // matter.
    const size_t undo = history().size();
    // Inside slot 1, which spans 950 to 20050 across and 15325 to 28700 down.
    const PointDouble at(10500, 22000);
    const auto handler = pressPlain(at);
    ASSERT_NE(handler, nullptr);
    // The offsets are (100, 50), (200, 100) and (300, 150), each measured from the press. The slot
    // must end 300 and 150 away; adding the drags up would give 600 and 300.
    for (const double step : {1.0, 2.0, 3.0}) {
        handler->doMouseDrag(PointDouble(at.getX() + 100 * step, at.getY() + 50 * step));
    }
    handler->doMouseUp(PointDouble(10800, 22150));
    const Rect moved = rects().at(1);
    EXPECT_EQ(moved.getLeft(), before[1].getLeft() + 300);
    EXPECT_EQ(moved.getTop(), before[1].getTop() + 150);
    EXPECT_EQ(moved.getWidth(), before[1].getWidth());
    EXPECT_EQ(rects().at(0), before[0]);
    EXPECT_EQ(history().size(), undo + 1) << "one drag, one undo step";
    EXPECT_EQ(layout().currentLayoutImageSlotIndexes(), std::vector<size_t>{1});
    EXPECT_EQ(menu->calls, std::vector<std::string>{"left"});
}

TEST_F(SlotMouseRoadTest, APressAndReleaseWithoutMovementSelectsAndMovesNothing) {
    start(kCategoryArrange);
    const auto before = rects();
    const size_t undo = history().size();
    const auto handler = pressPlain(PointDouble(10500, 5000));
    ASSERT_NE(handler, nullptr);
    handler->doMouseDrag(PointDouble(10500.2, 5000.2)) /* the same 1/100 mm */;
    handler->doMouseUp(PointDouble(10500, 5000));
    EXPECT_EQ(rects(), before);
    EXPECT_EQ(history().size(), undo);
    EXPECT_EQ(layout().currentLayoutImageSlotIndexes(), std::vector<size_t>{0});
    EXPECT_EQ(menu->calls, std::vector<std::string>{"left"});
}

TEST_F(SlotMouseRoadTest, ARubberBandSelectsTheSlotsItOverlapsButNotThoseItTouches) {
    struct Case {
        const char* name;
        PointDouble to;
        // Empty means the band hits nothing, and the expected selection is then slot 1.
        std::vector<size_t> selected;
    };
    const Case cases[] = {
        {"touching the left edges", {950, 29000}, {}},
        {"a sliver over both", {951, 29000}, {0, 1}},
        {"over the first only", {5000, 5000}, {0}},
    };
    // Started once for all cases, so each round has to select slot 1 again; the second case, for
    // example, leaves both slots selected.
    start(kCategoryArrange);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The press selected slot 1 first, so a band that hits nothing gives it back.
        pressPlain(PointDouble(10500, 22000))->doMouseUp(PointDouble(10500, 22000));
        // Left of and above both slots, so the press starts a band. With its left side at 500, a
        // band ending at 950 shares only an edge with the slots, while 951 overlaps them by one
        // unit.
        const auto band = pressPlain(PointDouble(500, 500));
        ASSERT_NE(band, nullptr);
        // Still short of slot 0, whose corner is at (950, 1000).
        band->doMouseDrag(PointDouble(600, 600));
        band->doMouseDrag(c.to);
        band->doMouseUp(c.to);
        auto selected = layout().currentLayoutImageSlotIndexes();
        // Sorted because the test checks which slots are selected, not their order.
        std::sort(selected.begin(), selected.end());
        EXPECT_EQ(selected, c.selected.empty() ? std::vector<size_t>{1} : c.selected);
        EXPECT_FALSE(layout().getIsAreaSelectMode());
    }
}

TEST_F(SlotMouseRoadTest, DraggingASelectedSlotsCornerKnobResizesItFromThatCorner) {
    start(kCategoryArrange);
    // Selects slot 0 first, as the knob press below relies on it.
    pressPlain(PointDouble(10500, 5000))->doMouseUp(PointDouble(10500, 5000));
    const Rect before = rects().at(0);
    const size_t undo = history().size();
    // For slot 0 this is (950 + 19100, 1000 + 13375) = (20050, 14375).
    const PointDouble corner(before.getRight(), before.getBottom());
    const auto handler = pressPlain(corner);
    ASSERT_NE(handler, nullptr);
    handler->doMouseDrag(PointDouble(corner.getX() - 250, corner.getY() - 150));
    handler->doMouseDrag(PointDouble(corner.getX() - 500, corner.getY() - 300));
    handler->doMouseUp(PointDouble(corner.getX() - 500, corner.getY() - 300));
    const Rect after = rects().at(0);
    EXPECT_EQ(after.getLeft(), before.getLeft());
    EXPECT_EQ(after.getTop(), before.getTop());
    // The last drag counts from the press: 19100 - 500 = 18600, not a further 250 less.
    EXPECT_EQ(after.getWidth(), before.getWidth() - 500);
    EXPECT_LT(after.getHeight(), before.getHeight()) << "the layout keeps its own aspect rule";
    EXPECT_EQ(history().size(), undo + 1);
}

} // namespace
} // namespace qmk::model::testing
