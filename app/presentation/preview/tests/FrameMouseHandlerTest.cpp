// The frame handlers of the edit windows over a recording frame editor, and
// the gallery-wrap frame handler over a recording menu delegate.
#include "RecordingMenuDelegate.h"

#include "qmk/common/AffineTransformRotateType.h"
#include "qmk/common/InputEventData.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/RectPresentationModel.h"
#include "qmk/presentation/preview/DrawFrameMouseEventHandler.h"
#include "qmk/presentation/preview/GWFrameMouseEventHandler.h"
#include "qmk/presentation/preview/GWPrintMouseEventHandlerFactory.h"
#include "qmk/presentation/preview/GWWholeMouseEventHandlerFactory.h"
#include "qmk/presentation/preview/MoveAndResizeFrameMouseHandler.h"
#include "qmk/presentation/preview/MoveFrameMouseEventHandler.h"
#include "qmk/presentation/preview/ResizeFrameMouseEventHandler.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace qmk::view_model::frametest {
namespace {

using model::CornerEdge;
using model::PointDouble;
using model::RectDouble;

class RecordingAreaEditor : public model::ISelectedAreaEditor {
public:
    struct Select {
        RectDouble rect;
        CornerEdge corner;
        bool flag;
    };
    void select(const RectDouble& rect, CornerEdge anchor, bool allowSmall) override {
        selects.push_back({rect, anchor, allowSmall});
    }
    void resize(const RectDouble& rect, CornerEdge handle, const PointDouble& point) override {
        resized = {rect, handle, false};
        resizePoint = point.getValue();
    }
    void move(const PointDouble& origin) override { moves.push_back(origin.getValue()); }
    void moveAndResize(const RectDouble&, const PointDouble& startPoint, const PointDouble& point,
                       const PointDouble& referencePoint) override {
        guide = {startPoint.getValue(), point.getValue(), referencePoint.getValue()};
    }

    std::vector<Select> selects;
    Select resized{};
    common::PointValue<double> resizePoint{};
    std::vector<common::PointValue<double>> moves;
    std::vector<common::PointValue<double>> guide;
};

class FrameMouseHandlerTest : public presentationtest::PresentationTest {
protected:
    std::shared_ptr<AffineTransformPresentationModel> transform =
        AffineTransformPresentationModel::create();
    std::shared_ptr<RecordingAreaEditor> editor = std::make_shared<RecordingAreaEditor>();
    std::vector<bool> drawing;
    std::function<void(bool)> onDrawing = [this](bool on) { drawing.push_back(on); };
    const RectDouble view{0, 0, 1000, 1000};
};

TEST_F(FrameMouseHandlerTest, DrawingSpansTheRectangleFromThePressWithItsStartCorner) {
    struct Case {
        PointDouble to;
        RectDouble rect;
        CornerEdge corner;
    };
    const Case cases[] = {
        {{50, 150}, {50, 100, 50, 50}, CornerEdge::TopRight},
        {{150, 150}, {100, 100, 50, 50}, CornerEdge::TopLeft},
        {{150, 50}, {100, 50, 50, 50}, CornerEdge::BottomLeft},
        {{50, 50}, {50, 50, 50, 50}, CornerEdge::BottomRight},
    };
    for (const Case& c : cases) {
        editor->selects.clear();
        DrawFrameMouseEventHandler handler(onDrawing, transform, editor, RectDouble(0, 0, 0, 0),
                                           view, 0);
        ASSERT_TRUE(handler.isEnableMouseDown(PointDouble(100, 100)));
        handler.doMouseDown(PointDouble(100, 100));
        handler.doMouseDrag(c.to);
        ASSERT_EQ(editor->selects.size(), 1u);
        EXPECT_EQ(editor->selects[0].rect, c.rect);
        EXPECT_EQ(editor->selects[0].corner, c.corner);
        EXPECT_TRUE(editor->selects[0].flag);
    }
}

TEST_F(FrameMouseHandlerTest, APressAndReleaseSelectsAZeroRectangleAfterTheDrawingEnds) {
    DrawFrameMouseEventHandler handler(onDrawing, transform, editor, RectDouble(0, 0, 0, 0), view,
                                       0);
    handler.doMouseDown(PointDouble(300, 400));
    handler.doMouseUp(PointDouble(300, 400));
    EXPECT_EQ(drawing, (std::vector<bool>{true, false}));
    ASSERT_EQ(editor->selects.size(), 1u);
    EXPECT_EQ(editor->selects[0].rect, RectDouble(300, 400, 0, 0));
    EXPECT_EQ(editor->selects[0].corner, CornerEdge::BottomRight);
    EXPECT_FALSE(editor->selects[0].flag);

    const DrawFrameMouseEventHandler framed(onDrawing, transform, editor,
                                            RectDouble(10, 10, 100, 100), view, 0);
    EXPECT_FALSE(framed.isEnableMouseDown(PointDouble(500, 500))) << "a frame exists";
}

TEST_F(FrameMouseHandlerTest, UnderATurnedTransformAnEdgeReachesTheEditorAsThePagesEdge) {
    for (const auto turn :
         {common::AffineTransformRotateType::Rotate90, common::AffineTransformRotateType::Rotate180,
          common::AffineTransformRotateType::Rotate270}) {
        transform->setRotate(turn);
        ResizeFrameMouseEventHandler handler(transform, editor, RectDouble(10, 10, 100, 100), view,
                                             0, CornerEdge::Top);
        handler.doMouseDown(PointDouble(60, 10));
        handler.doMouseDrag(PointDouble(60, 5));
        EXPECT_EQ(editor->resized.corner, transform->invertCornerEdge(CornerEdge::Top));
    }
}

TEST_F(FrameMouseHandlerTest, MovingAndGuidesMeasureFromThePress) {
    MoveFrameMouseEventHandler move(transform, editor, RectDouble(10, 20, 100, 100), view, 0);
    move.doMouseDown(PointDouble(50, 50));
    move.doMouseDrag(PointDouble(50, 50));
    move.doMouseDrag(PointDouble(80, 40));
    EXPECT_EQ(editor->moves, (std::vector<common::PointValue<double>>{{10, 20}, {40, 10}}));

    MoveAndResizeFrameMouseHandler guide(transform, editor, RectDouble(10, 20, 100, 100),
                                         RectDouble(100, 0, 20, 400), 0);
    guide.doMouseDown(PointDouble(105, 30));
    guide.doMouseDrag(PointDouble(130, 30));
    EXPECT_EQ(editor->guide,
              (std::vector<common::PointValue<double>>{{105, 30}, {130, 30}, {110, 200}}))
        << "the anchor is the guide's centre, not the pointer";
}

TEST_F(FrameMouseHandlerTest, AGalleryWrapFrameOpensTheFloatingMenuOnAnyRelease) {
    const auto menu = std::make_shared<mousetest::RecordingMenuDelegate>();
    GWFrameMouseEventHandler handler(menu, RectDouble(0, 0, 100, 100), 0);
    handler.doMouseDown(PointDouble(50, 50));
    handler.doMouseDrag(PointDouble(500, 500));
    handler.doMouseUp(PointDouble(500, 500));
    EXPECT_EQ(menu->calls, std::vector<std::string>{"left"});
}

std::shared_ptr<model::MouseEventData> gwPress(bool left, int clicks, PointDouble at) {
    auto event = model::MouseEventData::create();
    event->setIsLeftButtonPressed(left);
    event->setIsRightButtonPressed(!left);
    event->setClickCount(clicks);
    event->setPosition(PointDouble::create(at));
    return event;
}

TEST_F(FrameMouseHandlerTest, GalleryWrapPressesPickTheLaterFrameAndIgnoreTheRightButton) {
    const auto menu = std::make_shared<mousetest::RecordingMenuDelegate>();
    const GWPrintMouseEventHandlerFactory::FrameList frames = {
        RectPresentationModel::create(0, 0, 100, 100),
        RectPresentationModel::create(50, 50, 100, 100)};
    int runs = 0;
    const auto action = [&runs] { ++runs; };
    const auto twice = GWPrintMouseEventHandlerFactory::createMouseEventHandler(
        *gwPress(true, 2, PointDouble(75, 75)), *transform, frames, menu, action);
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(twice->index(), 1u) << "the later frame";
    twice->doMouseDown(PointDouble(75, 75));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(GWPrintMouseEventHandlerFactory::createMouseEventHandler(
                  *gwPress(false, 1, PointDouble(75, 75)), *transform, frames, menu, action),
              nullptr);
    const auto once = GWPrintMouseEventHandlerFactory::createMouseEventHandler(
        *gwPress(true, 1, PointDouble(10, 10)), *transform, frames, menu, action);
    ASSERT_NE(once, nullptr);
    EXPECT_EQ(once->index(), 0u);

    const common::RectValue<int32_t> whole{0, 0, 100, 100};
    EXPECT_EQ(GWWholeMouseEventHandlerFactory::createMouseEventHandler(
                  *gwPress(false, 1, PointDouble(50, 50)), *transform, whole, menu, action),
              nullptr);
    EXPECT_EQ(GWWholeMouseEventHandlerFactory::createMouseEventHandler(
                  *gwPress(true, 1, PointDouble(101, 50)), *transform, whole, menu, action),
              nullptr);
    const auto frame = GWWholeMouseEventHandlerFactory::createMouseEventHandler(
        *gwPress(true, 1, PointDouble(100, 100)), *transform, whole, menu, action);
    ASSERT_NE(frame, nullptr) << "the frame's edge is inside";
    frame->doMouseDown(PointDouble(100, 100));
    frame->doMouseUp(PointDouble(300, 300));
    EXPECT_EQ(menu->calls, std::vector<std::string>{"left"});
}

} // namespace
} // namespace qmk::view_model::frametest
