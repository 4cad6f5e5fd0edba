// The page preview's cursor list and the cursor model, over a layout of plain
// answers and the identity transform.
#include "LayoutAccessorStub.h"

#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/preview/MouseCursorEventHandlerFactory.h"
#include "qmk/presentation/preview/MouseCursorPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace qmk::view_model::cursortest {
namespace {

using model::PointDouble;
using model::Rect;

class CursorPageLayout : public model::LayoutAccessorStub {
public:
    // The selected rectangles are a separate answer, so a test has to list a selected slot in both
    // vectors.
    std::vector<Rect> currentLayoutPageImageSlotRects_100mm() const override { return slots; }
    std::vector<Rect> currentImageSlotRects_100mm() const override { return selected; }
    bool isAvailableSlotOperation() const override { return available; }

    std::vector<Rect> slots;
    std::vector<Rect> selected;
    bool available = true;
};

class CursorCounter : public model::Observer {
public:
    void recievePropertyChanged(model::PropertyId id, model::Observable*,
                                model::Observer*) override {
        // Other properties are ignored, so the count stands for cursor changes only.
        if (id == model::pid::MouseCursorPresentationModel_MouseCursorType) {
            ++count;
        }
    }
    int count = 0;
};

class MouseCursorTest : public presentationtest::PresentationTest {
protected:
    // Moves over the list as the processor does: the first handler that
    // accepts the point sets its cursor.
    MouseCursorTypeID moveTo(PointDouble at) {
        // The list is built anew for each move, so it follows whatever the test has just put into
        // the layout.
        const auto list = MouseCursorEventHandlerFactory().createMouseCursorEventHandlerAll(
            cursor, *drawArea, *transform, layout);
        for (const auto& handler : list) {
            // The order of the list decides where areas overlap. If no handler accepts the point,
            // the cursor keeps the type it had.
            if (handler->isEnableMouseMove(at)) {
                handler->doMouseMove(at);
                break;
            }
        }
        return cursor->getMouseCursorType();
    }

    CursorPageLayout layout;
    std::shared_ptr<AffineTransformPresentationModel> transform =
        AffineTransformPresentationModel::create();
    std::shared_ptr<RectDoublePresentationModel> drawArea =
        RectDoublePresentationModel::create(0.0, 0.0, 10000.0, 10000.0);
    std::shared_ptr<MouseCursorPresentationModel> cursor = MouseCursorPresentationModel::create();
};

TEST_F(MouseCursorTest, OneSelectedSlotShowsResizeMoveAndArrowCursors) {
    layout.slots = {Rect(1000, 1000, 2000, 1000), Rect(5000, 5000, 1000, 1000)};
    layout.selected = {layout.slots[0]};
    struct Case {
        const char* name;
        PointDouble at;
        MouseCursorTypeID cursor;
    };
    // The selected slot spans 1000 to 3000 across and 1000 to 2000 down. Its corner (3000, 2000)
    // lies on two edges as well, and the corner wins; (3005, 995) is 5 outside and still counts.
    // The second slot ends at 6000, so 6005 is just beside it, but being unselected it offers
    // moving and not resizing.
    const Case cases[] = {
        {"bottom-right corner", {3000, 2000}, MouseCursorTypeID::SizeNWSE},
        {"top-right corner", {3005, 995}, MouseCursorTypeID::SizeNESW},
        {"right edge on the border", {3000, 1500}, MouseCursorTypeID::SizeWE},
        {"top edge", {2000, 1000}, MouseCursorTypeID::SizeNS},
        {"inside", {2000, 1500}, MouseCursorTypeID::SizeAll},
        {"unselected slot's knob area", {6005, 5500}, MouseCursorTypeID::SizeAll},
        {"elsewhere", {8000, 8000}, MouseCursorTypeID::Arrow},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(moveTo(c.at), c.cursor) << c.name;
    }
}

TEST_F(MouseCursorTest, ABorderlessLayoutShowsTheArrowEverywhere) {
    layout.slots = {Rect(1000, 1000, 2000, 1000)};
    layout.selected = {layout.slots[0]};
    // Slot and selection stay in place, so this flag alone turns what would be a resize and a move
    // cursor into the arrow.
    layout.available = false;
    for (const PointDouble& at : {PointDouble(3000, 2000), PointDouble(2000, 1500)}) {
        EXPECT_EQ(moveTo(at), MouseCursorTypeID::Arrow);
    }
}

TEST_F(MouseCursorTest, TheModelAnnouncesOnlyChangesAndLeavingSetsNone) {
    layout.slots = {Rect(1000, 1000, 2000, 1000)};
    CursorCounter counter;
    cursor->addObserver(&counter);
    // The first move changes the type to SizeAll and is announced; the next two set the same type
    // again and must stay silent.
    moveTo(PointDouble(2000, 1500));
    moveTo(PointDouble(2100, 1600));
    moveTo(PointDouble(2200, 1700));
    EXPECT_EQ(counter.count, 1) << "moving within one handler's rectangle";
    // No handler takes this point, so no notice is sent either; the second one counted below comes
    // from setting None.
    moveTo(PointDouble(20000, 20000));
    EXPECT_EQ(cursor->getMouseCursorType(), MouseCursorTypeID::SizeAll)
        << "outside the drawing area nothing changes";
    cursor->updateMouseCursorType(MouseCursorTypeID::None);
    EXPECT_EQ(cursor->getMouseCursorType(), MouseCursorTypeID::None);
    EXPECT_EQ(counter.count, 2);
    // The counter is a local while the cursor belongs to the fixture, so it is taken off before it
    // goes out of scope.
    cursor->removeObserver(&counter);
}

} // namespace
} // namespace qmk::view_model::cursortest
