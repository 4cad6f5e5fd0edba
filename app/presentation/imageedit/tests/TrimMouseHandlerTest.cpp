// The trim window's press and hover factories over a rectangle shown at one
// view point per pixel.
#include "qmk/presentation/imageedit/TrimMouseEventHandlerFactory.h"
#include "qmk/presentation/imageedit/TrimMouseMoveEventHandlerFactory.h"
#include "qmk/presentation/preview/DrawFrameMouseEventHandler.h"
#include "qmk/presentation/preview/MoveAndResizeFrameMouseHandler.h"
#include "qmk/presentation/preview/MoveFrameMouseEventHandler.h"
#include "qmk/presentation/preview/ResizeFrameMouseEventHandler.h"

#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmk::view_model::imageedittest {
namespace {

using model::GuidePosition;
using model::PointDouble;
using model::RectDouble;

// Remembers what the handlers asked of it.
class TrimRecordingEditor : public model::ISelectedAreaEditor {
public:
    void select(const RectDouble&, model::CornerEdge, bool) override { calls.push_back("select"); }
    // The handle's number goes into the entry, so a test can tell which knob was dragged; the
    // rectangle and the point are not recorded.
    void resize(const RectDouble&, model::CornerEdge handle, const PointDouble&) override {
        calls.push_back("resize " + std::to_string(static_cast<int>(handle)));
    }
    void move(const PointDouble&) override { calls.push_back("move"); }
    void moveAndResize(const RectDouble&, const PointDouble&, const PointDouble&,
                       const PointDouble&) override {
        calls.push_back("moveAndResize");
    }
    std::vector<std::string> calls;
};

// A single click with the left button held, at a position in view points.
std::shared_ptr<model::MouseEventData> trimPressAt(double x, double y) {
    auto event = model::MouseEventData::create();
    event->setIsLeftButtonPressed(true);
    event->setClickCount(1);
    event->setPosition(PointDouble::create(PointDouble(x, y)));
    return event;
}

// What kind of handler it is: "draw", "guide", "resize", "move" or "none".
std::string kindOf(const std::shared_ptr<MouseEventHandler>& handler) {
    if (!handler) {
        return "none";
    }
    // A dynamic cast also accepts derived classes, so the first matching check decides the name;
    // keep that in mind when adding a kind.
    if (std::dynamic_pointer_cast<DrawFrameMouseEventHandler>(handler)) {
        return "draw";
    }
    if (std::dynamic_pointer_cast<MoveAndResizeFrameMouseHandler>(handler)) {
        return "guide";
    }
    if (std::dynamic_pointer_cast<ResizeFrameMouseEventHandler>(handler)) {
        return "resize";
    }
    if (std::dynamic_pointer_cast<MoveFrameMouseEventHandler>(handler)) {
        return "move";
    }
    // A handler of some further kind shows up as a mismatch and is not mistaken for "none".
    return "other";
}

// The transform is left as created, one view point per pixel, so the same numbers serve as mouse
// positions and as image pixels.
class TrimMouseHandlerTest : public presentationtest::PresentationTest {
protected:
    // Reads the image member at the time of the call, so a test can change it between two presses.
    // A null trim stands for no rectangle drawn yet.
    std::shared_ptr<MouseEventHandler> press(double x, double y, bool guide,
                                             std::shared_ptr<RectDoublePresentationModel> trim) {
        return TrimMouseEventHandlerFactory().createMouseEventHandler(
            trimPressAt(x, y), image, trim, guide, transform, editor,
            [this](bool drawing) { drawingCalls.push_back(drawing); });
    }
    // The first hover handler that takes the point runs, as the window does.
    std::shared_ptr<MouseEventHandler> hover(const MouseEventHandlerList& handlers, double x,
                                             double y) {
        // List order is precedence: once a handler takes the point, the later ones are not asked.
        // If none does, the result is null and neither the cursor nor the reported positions are
        // touched by this loop.
        for (const auto& handler : handlers) {
            if (handler->isEnableMouseMove(PointDouble(x, y))) {
                handler->doMouseMove(PointDouble(x, y));
                return handler;
            }
        }
        return nullptr;
    }
    // The handlers write into the shared cursor and append to the reported positions, so a test
    // looks there for the effect of a hover.
    MouseEventHandlerList hoverList(bool guide, std::shared_ptr<RectDoublePresentationModel> trim) {
        return TrimMouseMoveEventHandlerFactory().createMouseEventHandler(
            cursor, trim, drawArea, guide, transform,
            [this](GuidePosition position) { reported.push_back(position); });
    }

    RectDouble image{0, 0, 400, 300};
    // 100 to 190 across, 100 to 160 down; thirds at 130, 160 and 120, 140.
    std::shared_ptr<RectDoublePresentationModel> trimRect =
        RectDoublePresentationModel::create(100, 100, 90, 60);
    std::shared_ptr<AffineTransformPresentationModel> transform =
        AffineTransformPresentationModel::create();
    std::shared_ptr<TrimRecordingEditor> editor = std::make_shared<TrimRecordingEditor>();
    std::shared_ptr<MouseCursorPresentationModel> cursor = MouseCursorPresentationModel::create();
    std::shared_ptr<RectDoublePresentationModel> drawArea =
        RectDoublePresentationModel::create(0, 0, 400, 300);
    // Filled by the callback given to the press factory: true when drawing a new rectangle begins,
    // false when it ends.
    std::vector<bool> drawingCalls;
    std::vector<GuidePosition> reported;
};

TEST_F(TrimMouseHandlerTest, APressPicksTheFirstCandidateInTheOrderOfPrecedence) {
    struct Case {
        const char* what;
        double x;
        double y;
        bool guide;
        bool withRect;
        std::string kind;
        unsigned long index;
    };
    // Index 0 is drawing, offered without a rectangle. With the guide off the knobs take 1 to 8
    // and moving takes 9. With it on, the four handles come first as 1 to 4 and push the knobs
    // back, so the left knob goes from 6 to 6 + 4 = 10. A knob reaches 10 points: from the edge at
    // 100, a press at 91 hits and one at 89 misses.
    const Case cases[] = {
        {"no rectangle: on the image's right edge", 400, 150, true, false, "draw", 0},
        {"no rectangle: one point outside the image", 401, 150, true, false, "none", 0},
        {"left knob, 9 points outside", 91, 130, false, true, "resize", 6},
        {"11 points outside the left edge", 89, 130, false, true, "none", 0},
        {"within 10 points of the top-left corner", 95, 95, false, true, "resize", 1},
        {"inside the corner square, also inside", 108, 108, false, true, "resize", 1},
        {"guide off: a thirds crossing moves", 130, 140, false, true, "move", 9},
        {"guide on: the lower-left crossing", 130, 140, true, true, "guide", 4},
        {"guide on: knobs come after the handles", 91, 130, true, true, "resize", 10},
        {"with a rectangle, outside it", 300, 250, true, true, "none", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto handler = press(c.x, c.y, c.guide, c.withRect ? trimRect : nullptr);
        EXPECT_EQ(kindOf(handler), c.kind);
        // The rows that expect no handler carry 0 as a filler index, which is not compared.
        if (handler) {
            EXPECT_EQ(handler->index(), c.index);
        }
    }
    // The same press is made before and after the image is emptied, so the second answer can come
    // only from the empty image.
    EXPECT_EQ(press(10, 10, true, nullptr) != nullptr, true);
    image = RectDouble();
    EXPECT_EQ(press(10, 10, true, nullptr), nullptr) << "an empty image";
}

// Both presses share one editor, so the entries also prove the order. The two calls on the knob
// leave one resize entry, with 5 as the left knob's number; the three calls on the drawing handler
// leave two select entries.
TEST_F(TrimMouseHandlerTest, TheChosenHandlersDriveTheEditor) {
    const auto knob = press(91, 130, false, trimRect);
    ASSERT_NE(knob, nullptr);
    knob->doMouseDown(PointDouble(91, 130));
    knob->doMouseDrag(PointDouble(80, 130));
    const auto draw = press(50, 50, false, nullptr);
    ASSERT_NE(draw, nullptr);
    draw->doMouseDown(PointDouble(50, 50));
    draw->doMouseDrag(PointDouble(70, 80));
    draw->doMouseUp(PointDouble(70, 80));
    EXPECT_EQ(editor->calls, (std::vector<std::string>{"resize 5", "select", "select"}));
    EXPECT_EQ(drawingCalls, (std::vector<bool>{true, false}));
}

TEST_F(TrimMouseHandlerTest, HoveringSetsTheAreasCursorAndReportsTheGuideHandle) {
    struct Case {
        const char* what;
        double x;
        double y;
        MouseCursorTypeID cursor;
        GuidePosition position;
    };
    // The rows run in sequence on one list and one cursor. The point (145, 130) is the middle of
    // the rectangle, between the handle squares that span 122 to 138 and 152 to 168 across, so the
    // hand gives way to the move cursor.
    const Case cases[] = {
        {"the bottom-right corner", 190, 160, MouseCursorTypeID::SizeNWSE, GuidePosition::None},
        {"the top edge", 150, 100, MouseCursorTypeID::SizeNS, GuidePosition::None},
        {"the left edge", 100, 130, MouseCursorTypeID::SizeWE, GuidePosition::None},
        {"the top-right corner", 190, 100, MouseCursorTypeID::SizeNESW, GuidePosition::None},
        {"the lower-left crossing", 130, 140, MouseCursorTypeID::Hand, GuidePosition::LowerLeft},
        {"on into the rectangle", 145, 130, MouseCursorTypeID::SizeAll, GuidePosition::None},
        {"elsewhere in the area", 300, 250, MouseCursorTypeID::Arrow, GuidePosition::None},
    };
    const auto handlers = hoverList(true, trimRect);
    // Four guide handles, eight knobs, the inside of the rectangle and the arrow for the rest of
    // the area make 14.
    ASSERT_EQ(handlers.size(), 14u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each row, because a hover must report exactly one position, None included;
        // that report is what lets a highlight be taken back.
        reported.clear();
        ASSERT_NE(hover(handlers, c.x, c.y), nullptr);
        EXPECT_EQ(cursor->getMouseCursorType(), c.cursor);
        EXPECT_EQ(reported, std::vector<GuidePosition>{c.position});
    }
    // Outside the drawing area nothing takes the move: the cursor stays.
    EXPECT_EQ(hover(handlers, 401, 150), nullptr);
    EXPECT_EQ(cursor->getMouseCursorType(), MouseCursorTypeID::Arrow);
}

TEST_F(TrimMouseHandlerTest, WithoutARectangleOnlyTheArrowRemainsAndWithoutTheGuideNoHandles) {
    EXPECT_EQ(hoverList(true, nullptr).size(), 1u);
    // A rectangle of zero width counts as no rectangle, even with a height of 60.
    EXPECT_EQ(hoverList(true, RectDoublePresentationModel::create(100, 100, 0, 60)).size(), 1u);
    const auto noGuide = hoverList(false, trimRect);
    ASSERT_EQ(noGuide.size(), 10u);
    // This point is the lower-left crossing. Without the guide's handles it is just a point inside
    // the rectangle, so it gives the move cursor.
    hover(noGuide, 130, 140);
    EXPECT_EQ(cursor->getMouseCursorType(), MouseCursorTypeID::SizeAll);
    // The point is the same, but this list was made without a rectangle, so the arrow handler
    // takes it.
    const auto arrow = hoverList(true, nullptr);
    hover(arrow, 130, 140);
    EXPECT_EQ(cursor->getMouseCursorType(), MouseCursorTypeID::Arrow);
}

} // namespace
} // namespace qmk::view_model::imageedittest
