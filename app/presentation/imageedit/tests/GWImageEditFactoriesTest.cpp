// The gallery-wrap image-edit window's press and cursor factories and its
// overlay, over a frame set shown at one view point per pixel.
#include "qmk/presentation/imageedit/GWImageEditAuxiliaryDrawFactory.h"
#include "qmk/presentation/imageedit/GWImageEditMouseEventHandlerFactory.h"
#include "qmk/presentation/imageedit/GWImageEditMouseMoveEventHandlerFactory.h"
#include "qmk/presentation/imageedit/ShownImageRequestSize.h"
#include "qmk/presentation/preview/MoveFrameMouseEventHandler.h"
#include "qmk/presentation/preview/ResizeFrameMouseEventHandler.h"

#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmk::view_model::imageedittest {
namespace {

using model::PointDouble;
using model::RectDouble;

// Fills the editor parameter of the press factory. Its methods do nothing because these tests look
// at which handler is chosen, not at what the handler does to the frame set.
class GWEditNullEditor : public model::ISelectedAreaEditor {
public:
    void select(const RectDouble&, model::CornerEdge, bool) override {}
    void resize(const RectDouble&, model::CornerEdge, const PointDouble&) override {}
    void move(const PointDouble&) override {}
    void moveAndResize(const RectDouble&, const PointDouble&, const PointDouble&,
                       const PointDouble&) override {}
};

std::shared_ptr<model::MouseEventData> gwEditPressAt(double x, double y) {
    auto event = model::MouseEventData::create();
    event->setIsLeftButtonPressed(true);
    event->setPosition(PointDouble::create(PointDouble(x, y)));
    return event;
}

class GWImageEditFactoriesTest : public presentationtest::PresentationTest {
protected:
    // Reads the members at the moment of the call, so a test can replace image or editable between
    // two presses and the next press sees the new value.
    std::shared_ptr<MouseEventHandler> press(double x, double y) {
        return GWImageEditMouseEventHandlerFactory::createMouseEventHandler(
            gwEditPressAt(x, y), image, editable, transform, editor);
    }

    RectDouble image{0, 0, 400, 300};
    // 100 to 300 across, 100 to 200 down.
    std::shared_ptr<RectDoublePresentationModel> editable =
        RectDoublePresentationModel::create(100, 100, 200, 100);
    // Left as created, it changes no coordinates, so the press positions below can be read
    // directly against the pixel rectangle.
    std::shared_ptr<AffineTransformPresentationModel> transform =
        AffineTransformPresentationModel::create();
    std::shared_ptr<GWEditNullEditor> editor = std::make_shared<GWEditNullEditor>();
    std::shared_ptr<MouseCursorPresentationModel> cursor = MouseCursorPresentationModel::create();
};

TEST_F(GWImageEditFactoriesTest, APressTakesCornersThenEdgesThenTheInside) {
    struct Case {
        const char* what;
        double x;
        double y;
        int index; // -1: nothing
    };
    // The rectangle spans 100 to 300 and 100 to 200, and the reach is 10 points, limit included: x
    // = 90 is exactly 10 away and hits, 89.5 misses. (108, 108) lies inside as well as 8 points
    // from the top-left corner, and index 0 shows that the corner is asked before the inside.
    const Case cases[] = {
        {"10 points left of the left edge, level with its centre", 90, 150, 5},
        {"10.5 points left", 89.5, 150, -1},
        {"farther than 10 points inside", 200, 150, 8},
        {"near a corner, also inside", 108, 108, 0},
        {"the bottom-right corner", 305, 205, 2},
        {"the bottom edge", 200, 209, 7},
        {"outside everything", 350, 280, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto handler = press(c.x, c.y);
        // A miss is a null handler, which has no index or type to check.
        if (c.index < 0) {
            EXPECT_EQ(handler, nullptr);
            continue;
        }
        ASSERT_NE(handler, nullptr);
        EXPECT_EQ(handler->index(), static_cast<unsigned long>(c.index));
        const bool isMove =
            std::dynamic_pointer_cast<MoveFrameMouseEventHandler>(handler) != nullptr;
        // Index 8 is the one handler that moves; the other expected indexes belong to handlers
        // that resize.
        EXPECT_EQ(isMove, c.index == 8);
        if (!isMove) {
            EXPECT_NE(std::dynamic_pointer_cast<ResizeFrameMouseEventHandler>(handler), nullptr);
        }
    }
    // The same point gave the move handler in the table above, so the null here comes from the
    // empty image rectangle alone.
    image = RectDouble();
    EXPECT_EQ(press(200, 150), nullptr) << "an image rectangle of zeros";
}

TEST_F(GWImageEditFactoriesTest, AFrameSetLowerThanTwentyPointsLosesOnlyItsSideKnobs) {
    // The rectangle now runs from 100 to 115 down, with its middle at 107.5. A press at (91,
    // 107.5) is 9 points left of and 7.5 below the top-left corner, within that corner's 10 points
    // both ways, so it still resizes from index 0.
    editable = RectDoublePresentationModel::create(100, 100, 200, 15);
    const auto corner = press(95, 95);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->index(), 0u);
    EXPECT_EQ(press(91, 107.5)->index(), 0u) << "the corner square still reaches";
    EXPECT_EQ(press(200, 107)->index(), 4u) << "the top edge band";
    EXPECT_EQ(press(85, 107.5), nullptr) << "no left edge knob";
}

TEST_F(GWImageEditFactoriesTest, PointerMovesSetTheCursorOfTheFirstAreaThatTakesThem) {
    // These handlers carry a numbering of their own: the bottom-right corner is 0 here but 2 among
    // the press handlers, and the top edge is 6 here but 4 there. Indexes must not be carried over
    // from one factory to the other.
    const auto handlers = GWImageEditMouseMoveEventHandlerFactory::createMouseEventHandler(
        cursor, editable, RectDoublePresentationModel::create(0, 0, 400, 300), transform);
    ASSERT_EQ(handlers.size(), 10u);
    struct Case {
        const char* what;
        double x;
        double y;
        MouseCursorTypeID type;
        unsigned long index;
    };
    const Case cases[] = {
        {"bottom-right corner", 300, 200, MouseCursorTypeID::SizeNWSE, 0},
        {"top edge", 200, 100, MouseCursorTypeID::SizeNS, 6},
        {"left edge", 100, 150, MouseCursorTypeID::SizeWE, 5},
        {"inside", 200, 150, MouseCursorTypeID::SizeAll, 8},
        {"elsewhere", 20, 20, MouseCursorTypeID::Arrow, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<MouseEventHandler> taken;
        // The areas overlap, so the order of the list is the precedence: the search stops at the
        // first handler that accepts the point, and the arrow at index 9 is the fallback.
        for (const auto& handler : handlers) {
            if (handler->isEnableMouseMove(PointDouble(c.x, c.y))) {
                taken = handler;
                break;
            }
        }
        ASSERT_NE(taken, nullptr);
        taken->doMouseMove(PointDouble(c.x, c.y));
        // The cursor object is shared by all cases, but neighbouring cases expect different types,
        // so a handler that left it untouched would fail.
        EXPECT_EQ(cursor->getMouseCursorType(), c.type);
        EXPECT_EQ(taken->index(), c.index);
    }
}

TEST_F(GWImageEditFactoriesTest, TheOverlayStacksTheFrameSetItsFramesAndItsKnobs) {
    // Frame-set points to pixels at scale 2 from (10, 20); pixels to view halved.
    const auto frameSet = AffineTransformPresentationModel::create();
    // The translation counts in units that are already scaled, so (20, 40) ends up as (10, 20)
    // pixels. Point 0 becomes 0 × 0.5 + 10 = 10 pixels across, then 5 in the view; with the two
    // calls swapped the origin would land elsewhere.
    frameSet->scale(0.5, 0.5);
    frameSet->translate(20, 40);
    const auto pixelToView = AffineTransformPresentationModel::create();
    pixelToView->scale(0.5, 0.5);
    const std::vector<RectDouble> frames{
        {0, 0, 100, 100}, {100, 0, 100, 100}, {0, 100, 100, 100}, {100, 100, 100, 100}};
    const auto draws = GWImageEditAuxiliaryDrawFactory::createAuxiliaryDraws(
        *frameSet, *pixelToView, RectDouble(0, 0, 200, 200), frames);
    std::vector<int> z;
    for (const auto& draw : draws) {
        z.push_back(draw->getZIndex());
    }
    // One outline at 1, four frames at 2 to 5 and eight knobs at 12 to 19. The checks below pick
    // draws by position in this list: 0 is the outline, 1 to 4 the frames, 5 to 12 the knobs.
    EXPECT_EQ(z, (std::vector<int>{1, 2, 3, 4, 5, 12, 13, 14, 15, 16, 17, 18, 19}));
    const auto outline = draws[0]->getDstRect_gunit();
    EXPECT_EQ((std::vector<double>{outline->getLeft(), outline->getTop(), outline->getWidth(),
                                   outline->getHeight()}),
              (std::vector<double>{5, 10, 50, 50}));
    // The frame at (100, 100): 100 × 0.5 + 10 = 60 pixels across and 100 × 0.5 + 20 = 70 down,
    // halved to (30, 35).
    const auto last = draws[4]->getDstRect_gunit();
    EXPECT_EQ((std::vector<double>{last->getLeft(), last->getTop()}),
              (std::vector<double>{30, 35}));
    // The outline ends at (5 + 50, 10 + 50) = (55, 60); a knob 5 wide centred there starts at
    // (52.5, 57.5).
    const auto knob = draws[12]->getDstRect_gunit();
    EXPECT_EQ((std::vector<double>{knob->getLeft(), knob->getTop(), knob->getWidth()}),
              (std::vector<double>{52.5, 57.5, 5}))
        << "the bottom-right knob comes last";
    EXPECT_EQ(draws[12]->getStroke()->getRed(), 0);
    EXPECT_EQ(draws[12]->getFill()->getRed(), 255);
    // A frame's fill is fully transparent, so the picture shows through it.
    EXPECT_EQ(draws[1]->getFill()->getAlpha(), 0);
}

TEST(ShownImageRequestSize, TheImageIsAskedForAtTheSizeItIsShown) {
    struct Case {
        double width;
        double height;
        model::ImageSize expected;
    };
    // The 400 × 300 image is fitted into the area with its proportions kept and fractions cut off:
    // 150 × 150 gives 150 × 112.5, so 112, and 300 × 100 gives 133.3 × 100, so 133. A tiny but
    // real area is raised to 1 × 1, while an area with a zero side asks for nothing.
    const Case cases[] = {
        {200, 150, {200, 150}}, {150, 150, {150, 112}}, {300, 100, {133, 100}},
        {0.5, 0.2, {1, 1}},     {200, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_EQ(ShownImageRequestSize::of({400, 300}, c.width, c.height), c.expected);
    }
    // An image without width has no proportions to fit, so the answer is zero instead of a
    // division by zero.
    EXPECT_EQ(ShownImageRequestSize::of({0, 300}, 200, 150), (model::ImageSize{0, 0}));
}

} // namespace
} // namespace qmk::view_model::imageedittest
