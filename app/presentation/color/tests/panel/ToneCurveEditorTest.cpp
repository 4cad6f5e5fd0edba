// The tone-curve editor through the harness, over the display area
// (5, 5, 256, 256), where one display unit is one logical step.
#include "qmk/presentation/color/ToneCurvePresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace qmk::presentationtest {
namespace {

using view_model::ToneCurvePresentationModel;
using Cursor = view_model::ToneCurve::Cursor;

// Drives a tone-curve presentation model with made-up mouse and key events and reads the result
// back from the curve behind it. Tests put anchors straight into the curve, aim events through the
// editor's own logical-to-display conversion, then compare anchors, selection, cursor and the
// input and output values. The display area has to be set before an event is built, because the
// conversion uses the current area. With this area a logical point (x, y) lands at (5 + x, 260 -
// y), so the vertical axis is flipped.
class ToneCurveEditor : public PresentationTest {
protected:
    void SetUp() override {
        editor = ToneCurvePresentationModel::create();
        editor->setFromViewModelMovableDisplayArea(
            view_model::RectDoublePresentationModel::create(5, 5, 256, 256));
    }

    // Writes to the curve itself, past the editor's mouse and key handling, so a test starts from
    // exact anchors without the grab and insert rules taking part.
    void setAnchors(const std::vector<std::pair<int, int>>& values) {
        model::Anchors anchors;
        for (const auto& [x, y] : values) {
            anchors.push_back(model::Point::create(x, y));
        }
        editor->getModel()->setAnchors(anchors);
    }
    // Copies the coordinates into plain pairs, so a whole curve compares with == and a later drag
    // cannot alter a list already taken.
    std::vector<std::pair<int, int>> anchors() const {
        std::vector<std::pair<int, int>> values;
        for (const auto& anchor : editor->getModel()->getAnchors()) {
            values.emplace_back(anchor->getX(), anchor->getY());
        }
        return values;
    }
    // The display position of a logical point.
    std::shared_ptr<model::MouseEventData> at(int x, int y,
                                              model::ModifierKeys modifiers = 0) const {
        // Points outside the logical square work too: at(-50, 100) gives the display position
        // (-45, 160), left of the area.
        const auto position = editor->logicalPointToDisplayPoint(x, y);
        auto event = model::MouseEventData::create();
        event->setPosition(model::PointDouble::create(position.getX(), position.getY()));
        event->setIsLeftButtonPressed(true);
        event->setModifiers(modifiers);
        return event;
    }
    bool press(model::Key key, model::ModifierKeys modifiers = 0) {
        auto event = model::KeyEventData::create();
        event->setKey(key);
        event->setModifiers(modifiers);
        editor->keyDown(event);
        return editor->getEventHandled();
    }

    std::shared_ptr<ToneCurvePresentationModel> editor;
};

TEST_F(ToneCurveEditor, MapsTheLogicalSquareOntoTheDisplayArea) {
    struct Case {
        int x, y;
        double displayX, displayY;
    };
    // Y grows upward in the curve and downward on the display. (128, 127) gives 5 + 128 = 133 and
    // 5 + (255 - 127) = 133.
    for (const Case& c : {Case{0, 0, 5, 260}, Case{255, 255, 260, 5}, Case{128, 127, 133, 133}}) {
        const auto display = editor->logicalPointToDisplayPoint(c.x, c.y);
        EXPECT_DOUBLE_EQ(display.getX(), c.displayX) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(display.getY(), c.displayY) << c.x << "," << c.y;
    }
    const auto logical = editor->displayPointToLogicalPoint(133, 133);
    EXPECT_EQ(logical.getX(), 128);
    EXPECT_EQ(logical.getY(), 127);
    // The 256 curve points follow the area, and the default curve is the diagonal.
    const auto curve = editor->getDisplayCurve();
    // A wrong size has to stop the test here, because index 255 would otherwise read past the end.
    ASSERT_EQ(curve.size(), 256u);
    EXPECT_DOUBLE_EQ(curve[0]->getY(), 260);
    EXPECT_DOUBLE_EQ(curve[255]->getY(), 5);
}

TEST_F(ToneCurveEditor, GrabsWithinSixUnitsAndTheLowerIndexOnATie) {
    setAnchors({{0, 0}, {100, 100}, {112, 100}, {255, 255}});
    struct Case {
        int x, y;
        int expected;
    };
    // Squared distances 36 and 37 from (100, 100); (106, 100) is 6 from both.
    for (const Case& c : {Case{94, 100, 1}, Case{94, 101, -1}, Case{106, 100, 1}, Case{118, 100, 2},
                          Case{119, 100, -1}}) {
        // The search takes a display position, hence the conversion. (118, 100) is 6 from anchor 2
        // and still grabs it; (119, 100) is 7 away, squared 49, and finds nothing.
        const auto position = editor->logicalPointToDisplayPoint(c.x, c.y);
        EXPECT_EQ(editor->findNearestAnchor(position), c.expected) << c.x << "," << c.y;
    }
}

TEST_F(ToneCurveEditor, APressBeyondAnEndAnchorGrabsItAndDrags) {
    // The first anchor stands at x = 50, so a press at (10, 250) is far beyond the six-unit reach.
    // Only the rule for presses beyond an end anchor can grab it.
    setAnchors({{50, 0}, {200, 255}});
    editor->mouseEnter(at(10, 250));
    editor->mouseLeftButtonDown(at(10, 250));
    EXPECT_EQ(editor->getSelectedAnchorIndex(), 0);
    EXPECT_EQ(editor->getCursor(), Cursor::Insert);
    editor->mouseMove(at(0, 240));
    // The pointer went from (10, 250) to (0, 240), an offset of (-10, -10). Added to (50, 0) this
    // gives (40, -10), and y is held at 0.
    EXPECT_EQ(anchors().front(), std::make_pair(40, 0)) << "moved by the pointer's offset";
    editor->mouseLeftButtonUp(at(0, 240));
    EXPECT_EQ(editor->getCursor(), Cursor::Move);
}

TEST_F(ToneCurveEditor, APressOnTheCurveInsertsUntilSixteenAnchors) {
    std::vector<std::pair<int, int>> fifteen;
    // Anchors at 0, 17, 34 and so on up to 221, with 255 added below, make fifteen, one short of
    // the limit.
    for (int i = 0; i < 14; ++i) {
        fifteen.emplace_back(i * 17, i * 17);
    }
    fifteen.emplace_back(255, 255);
    setAnchors(fifteen);
    // The squared distance is 128 to (0, 0) and 162 to (17, 17), both above 36, so this press
    // inserts instead of grabbing.
    editor->mouseLeftButtonDown(at(8, 8));
    editor->mouseLeftButtonUp(at(8, 8));
    ASSERT_EQ(anchors().size(), 16u);
    EXPECT_EQ(anchors()[1], std::make_pair(8, 8));
    EXPECT_EQ(editor->getSelectedAnchorIndex(), 1);

    // (25, 25) is again out of reach of both neighbours, so it could only insert. With sixteen
    // anchors present, the press leaves the list and the selection as they were.
    editor->mouseLeftButtonDown(at(25, 25));
    editor->mouseLeftButtonUp(at(25, 25));
    EXPECT_EQ(anchors().size(), 16u);
    EXPECT_EQ(editor->getSelectedAnchorIndex(), 1);
}

TEST_F(ToneCurveEditor, ADraggedAnchorStopsOneUnitBeforeItsNeighbour) {
    setAnchors({{0, 0}, {100, 100}, {150, 150}, {255, 255}});
    editor->mouseLeftButtonDown(at(100, 100));
    // The next anchor at 150 limits x to 149. Since neighbours cannot be passed, the anchors keep
    // their order and their indexes during a drag.
    editor->mouseMove(at(200, 100));
    EXPECT_EQ(anchors()[1], std::make_pair(149, 100));
    editor->mouseMove(at(-50, 100));
    EXPECT_EQ(anchors()[1], std::make_pair(1, 100));
    editor->mouseLeftButtonUp(at(-50, 100));
    EXPECT_EQ(editor->getCursor(), Cursor::Outside) << "released outside the view";
}

TEST_F(ToneCurveEditor, TabWrapsAroundTheAnchors) {
    setAnchors({{0, 0}, {100, 100}, {255, 255}});
    // 2 is the last index of three anchors, so Tab continues at 0 and Shift with Tab goes from 0
    // back to 2.
    editor->setFromViewModelSelectedAnchorIndex(2);
    EXPECT_TRUE(press(ToneCurvePresentationModel::kKeyTab));
    EXPECT_EQ(editor->getSelectedAnchorIndex(), 0);
    EXPECT_TRUE(
        press(ToneCurvePresentationModel::kKeyTab, ToneCurvePresentationModel::kShiftModifier));
    EXPECT_EQ(editor->getSelectedAnchorIndex(), 2);
    EXPECT_TRUE(
        press(ToneCurvePresentationModel::kKeyTab, ToneCurvePresentationModel::kShiftModifier));
    EXPECT_EQ(editor->getSelectedAnchorIndex(), 1);
    EXPECT_EQ(editor->getInput(), 100);
}

TEST_F(ToneCurveEditor, TypedInputKeepsItsValueUntilCorrected) {
    setAnchors({{0, 0}, {100, 100}, {150, 150}, {255, 255}});
    editor->setFromViewModelSelectedAnchorIndex(1);
    // 300 lies past the neighbour at 150, so the anchor stops at 149 while the input still reads
    // 300. The two differ until the correction copies the anchor's position back.
    editor->setFromViewModelInput(300);
    EXPECT_EQ(anchors()[1], std::make_pair(149, 100));
    EXPECT_EQ(editor->getInput(), 300);
    editor->correctInputAndOutputValues();
    EXPECT_EQ(editor->getInput(), 149);
    EXPECT_EQ(editor->getOutput(), 100);
}

TEST_F(ToneCurveEditor, KeysOutsideTheSixAreNotConsumedAndArrowsNeedASelection) {
    setAnchors({{0, 0}, {100, 100}, {255, 255}});
    editor->setFromViewModelSelectedAnchorIndex(1);
    EXPECT_TRUE(press(ToneCurvePresentationModel::kKeyUp));
    EXPECT_EQ(anchors()[1], std::make_pair(100, 101));
    EXPECT_FALSE(press(0)) << "the A key";
    EXPECT_FALSE(press(36)) << "Return";

    // Three anchors have no index 7, so the arrows have nothing to move. They are still consumed,
    // and the last comparison shows the curve unchanged.
    editor->setFromViewModelSelectedAnchorIndex(7);
    for (const model::Key key :
         {ToneCurvePresentationModel::kKeyLeft, ToneCurvePresentationModel::kKeyRight,
          ToneCurvePresentationModel::kKeyDown, ToneCurvePresentationModel::kKeyUp}) {
        EXPECT_TRUE(press(key)) << key;
    }
    EXPECT_EQ(anchors(), (std::vector<std::pair<int, int>>{{0, 0}, {100, 101}, {255, 255}}));
}

TEST_F(ToneCurveEditor, BeforeTheViewHandsOverItsAreaNothingIsGrabbed) {
    // A second editor is needed, because SetUp has already given the fixture's editor its area.
    const auto fresh = ToneCurvePresentationModel::create();
    const auto display = fresh->logicalPointToDisplayPoint(255, 255);
    EXPECT_EQ(display.getX(), 0);
    EXPECT_EQ(display.getY(), 0);
    const auto logical = fresh->displayPointToLogicalPoint(133, 133);
    EXPECT_EQ(logical.getX(), 0);
    EXPECT_EQ(logical.getY(), 0);

    // Built by hand, since at() converts through the other editor. The press is at (0, 0), the
    // very position this editor reports for (255, 255), so a plain distance check could grab an
    // anchor there and the move would drag it.
    auto event = model::MouseEventData::create();
    event->setPosition(model::PointDouble::create(0, 0));
    fresh->mouseLeftButtonDown(event);
    event->setPosition(model::PointDouble::create(40, -40));
    fresh->mouseMove(event);
    fresh->mouseLeftButtonUp(event);
    const auto after = fresh->getModel()->getAnchors();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0]->getX(), 0);
    EXPECT_EQ(after[0]->getY(), 0);
    EXPECT_EQ(fresh->getSelectedAnchorIndex(), 0);

    // An area of zero width or height counts as none; a negative one is used as given.
    for (const auto& [width, height] : {std::pair{0.0, 256.0}, std::pair{256.0, 0.0}}) {
        fresh->setFromViewModelMovableDisplayArea(
            view_model::RectDoublePresentationModel::create(5, 5, width, height));
        const auto none = fresh->displayPointToLogicalPoint(133, 133);
        EXPECT_EQ(none.getX(), 0);
        EXPECT_EQ(none.getY(), 0);
        EXPECT_EQ(fresh->logicalPointToDisplayPoint(255, 255).getX(), 0);
    }
    fresh->setFromViewModelMovableDisplayArea(
        view_model::RectDoublePresentationModel::create(5, 5, -256, 256));
    // The scale is -256 / 256 = -1, so x becomes 5 - 128 = -123.
    EXPECT_DOUBLE_EQ(fresh->logicalPointToDisplayPoint(128, 0).getX(), -123);
}

TEST_F(ToneCurveEditor, CommandClickRemovesAnInteriorAnchorBelowTheSelection) {
    setAnchors({{0, 0}, {60, 80}, {120, 150}, {255, 255}});
    editor->setFromViewModelSelectedAnchorIndex(2);
    editor->mouseLeftButtonDown(at(0, 0, ToneCurvePresentationModel::kCommandModifier));
    EXPECT_EQ(anchors().size(), 4u) << "an end anchor stays";
    editor->mouseLeftButtonDown(at(60, 80, ToneCurvePresentationModel::kCommandModifier));
    EXPECT_EQ(anchors(), (std::vector<std::pair<int, int>>{{0, 0}, {120, 150}, {255, 255}}));
    // The selected anchor (120, 150) was at index 2 and moved down when index 1 was removed. The
    // index has to drop with it, or the selection would jump to the end anchor.
    EXPECT_EQ(editor->getSelectedAnchorIndex(), 1);
    EXPECT_EQ(editor->getInput(), 120);
}

} // namespace
} // namespace qmk::presentationtest
