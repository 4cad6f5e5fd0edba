// The mouse handlers' hit areas, the knob geometry and which candidate the
// page preview's factories pick for a press, over a layout of plain answers
// and the identity transform (one view point per hundredth of a millimetre).
#include "LayoutAccessorStub.h"
#include "RecordingMenuDelegate.h"

#include "qmk/common/AffineTransformRotateType.h"
#include "qmk/common/InputEventData.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/preview/DelegateExecuteMouseEventHandler.h"
#include "qmk/presentation/preview/EdgeMouseEventHandlerFactory.h"
#include "qmk/presentation/preview/MouseEventHandlerCalculator.h"
#include "qmk/presentation/preview/MoveFocusSlotMouseEventHandler.h"
#include "qmk/presentation/preview/MoveImageSlotMouseEventHandler.h"
#include "qmk/presentation/preview/NoEdgeMouseEventHandlerFactory.h"
#include "qmk/presentation/preview/PreviewAreaMouseEventHandler.h"
#include "qmk/presentation/preview/ResizeImageSlotMouseEventHandler.h"
#include "qmk/presentation/preview/RightClickMouseEventHandler.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace qmk::view_model::mousetest {
namespace {

using model::CornerEdge;
using model::PointDouble;
using model::Rect;
using model::RectDouble;

class PlainPageLayout : public model::LayoutAccessorStub {
public:
    uint32_t currentLayoutPageIndex() const override { return 0; }
    // These are positions in the slot list, in no required order; one test includes a position
    // that has no slot.
    std::vector<size_t> currentLayoutImageSlotIndexes() const override { return selected; }
    std::vector<Rect> currentLayoutPageImageSlotRects_100mm() const override { return slots; }
    Rect paperRect_100mm() const override { return paper; }

    std::vector<Rect> slots;
    std::vector<size_t> selected;
    // The paper is 10000 on each side, so 100 × 100 mm, and slots are free to lie partly or wholly
    // beyond it.
    Rect paper{0, 0, 10000, 10000};
};

class PlainCategory : public model::ILayoutCategoryAccessor {
public:
    explicit PlainCategory(model::TypeID type)
        : type_(type) {}
    model::TypeID getCurrentLayoutCategoryTypeID() const override { return type_; }

private:
    model::TypeID type_;
};

class MouseEventHandlerTest : public presentationtest::PresentationTest {
protected:
    enum class Press { Left, Double, Right };

    // Asks a factory for the one handler that wins this press and returns it, or null. Nothing is
    // executed yet: a test that wants the effect calls the handler's mouse methods itself.
    std::shared_ptr<MouseEventHandler> press(bool noEdge, Press kind, PointDouble at,
                                             model::TypeID category = model::kCategoryArrange) {
        auto event = model::MouseEventData::create();
        // A double click is a left press with a click count of 2, so Left and Double differ in
        // that count only.
        event->setIsLeftButtonPressed(kind != Press::Right);
        event->setIsRightButtonPressed(kind == Press::Right);
        event->setClickCount(kind == Press::Double ? 2 : 1);
        event->setPosition(PointDouble::create(at));
        // Lives only until this method returns, as does the event, while the handler goes on. A
        // handler must not keep a reference to either.
        const PlainCategory categoryAccessor(category);
        return MouseEventHandlerFactory::createFactory(noEdge)->createMouseEventHandler(
            *event, nullptr, layout, categoryAccessor, drawArea, transform, menu,
            model::CornerTopLeft, [this] { ++doubleClicks; });
    }

    PlainPageLayout layout;
    // A test may replace this pointer; press hands over whichever transform is current.
    std::shared_ptr<AffineTransformPresentationModel> transform =
        AffineTransformPresentationModel::create();
    // Reaches from -500 to 10500 on both axes, 500 beyond the paper on each side. A press at 10001
    // is thus off the paper but still in the drawing area.
    std::shared_ptr<RectDoublePresentationModel> drawArea =
        RectDoublePresentationModel::create(-500.0, -500.0, 11000.0, 11000.0);
    std::shared_ptr<RecordingMenuDelegate> menu = std::make_shared<RecordingMenuDelegate>();
    int doubleClicks = 0;
};

// The slot a chosen handler stands for, or -1 for any other handler.
long slotOf(const std::shared_ptr<MouseEventHandler>& handler) {
    // Each cast gives null for another kind of handler and also for a null handler, so "no
    // handler" ends at -1 like the paper's handlers do.
    if (const auto move = std::dynamic_pointer_cast<MoveImageSlotMouseEventHandler>(handler)) {
        return static_cast<long>(move->slotIndex());
    }
    if (const auto focus = std::dynamic_pointer_cast<MoveFocusSlotMouseEventHandler>(handler)) {
        return static_cast<long>(focus->slotIndex());
    }
    if (const auto resize = std::dynamic_pointer_cast<ResizeImageSlotMouseEventHandler>(handler)) {
        return static_cast<long>(resize->slotIndex());
    }
    return -1;
}

TEST(MouseEventHandlerHitArea, IncludesAllFourEdgesAndNothingOutside) {
    const DelegateExecuteMouseEventHandler handler([] {}, RectDouble(10, 20, 30, 40), 0);
    struct Case {
        double x, y;
        bool hit;
    };
    // The area has its left at 10, its top at 20 and a size of 30 by 40, so it ends at 40 and 60.
    // Points on those borders are hits, and a hundredth beyond is a miss.
    const Case cases[] = {{10, 20, true},     {40, 60, true},     {40, 20, true},
                          {10, 60, true},     {25, 40, true},     {9.99, 40, false},
                          {40.01, 40, false}, {25, 19.99, false}, {25, 60.01, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(handler.isEnableMouseDown(PointDouble(c.x, c.y)), c.hit) << c.x << ", " << c.y;
    }
}

TEST(MouseEventHandlerKnobs, CornersAndEdgesOfARectangle) {
    const RectDouble r(100, 200, 300, 400);
    struct Case {
        CornerEdge id;
        RectDouble knob;
    };
    // The rectangle ends at 400 and 600. A corner knob is 20 by 20 and centred on its corner: top
    // right is (400, 200), so the knob starts at (390, 190). An edge knob fills the space between
    // two corner knobs: the top one starts at 110 and is 300 - 20 = 280 wide.
    const Case cases[] = {
        {CornerEdge::TopLeft, {90, 190, 20, 20}},      {CornerEdge::TopRight, {390, 190, 20, 20}},
        {CornerEdge::BottomRight, {390, 590, 20, 20}}, {CornerEdge::BottomLeft, {90, 590, 20, 20}},
        {CornerEdge::Top, {110, 190, 280, 20}},        {CornerEdge::Left, {90, 210, 20, 380}},
        {CornerEdge::Right, {390, 210, 20, 380}},      {CornerEdge::Bottom, {110, 590, 280, 20}},
    };
    const auto transform = AffineTransformPresentationModel::create();
    for (const Case& c : cases) {
        RectDouble knob;
        // Preset to the first case's answer, so it is the other seven cases that show the value
        // really being written.
        CornerEdge page = CornerEdge::TopLeft;
        MouseEventHandlerCalculator::getCornerEdgeKnobRect(c.id, r, *transform, knob, page);
        EXPECT_EQ(knob, c.knob) << static_cast<int>(c.id);
        EXPECT_EQ(page, c.id);
    }
}

TEST(MouseEventHandlerKnobs, BadIdentifiersAndNarrowRectanglesAcceptNothingUnexpected) {
    const RectDouble r(100, 200, 300, 400);
    // An unknown corner gives a knob centred on the origin. The edge function below answers a
    // corner or an unknown number with a zero rectangle instead.
    EXPECT_EQ(MouseEventHandlerCalculator::getCornerKnobRectOnlyView(r, static_cast<CornerEdge>(9)),
              RectDouble(-10, -10, 20, 20));
    EXPECT_EQ(MouseEventHandlerCalculator::getEdgeKnobRectOnlyView(r, CornerEdge::BottomRight),
              RectDouble(0, 0, 0, 0));
    EXPECT_EQ(MouseEventHandlerCalculator::getEdgeKnobRectOnlyView(r, static_cast<CornerEdge>(8)),
              RectDouble(0, 0, 0, 0));

    // The rectangle is 10 wide, but the corner knobs take 10 from each end, so the width of the
    // top and bottom knobs becomes 10 - 20 = -10.
    const RectDouble narrow(100, 200, 10, 400);
    for (const auto edge : {CornerEdge::Top, CornerEdge::Bottom}) {
        const RectDouble knob = MouseEventHandlerCalculator::getEdgeKnobRectOnlyView(narrow, edge);
        EXPECT_EQ(knob.getWidth(), -10.0);
        const DelegateExecuteMouseEventHandler handler([] {}, knob, 0);
        // The knob starts at 110 and ends at 100, and no x lies both right of 110 and left of 100.
        // The sweep covers the whole rectangle and 5 on either side; a hit test that put the two
        // ends in order would accept some of these points.
        for (double x = 95; x <= 115; x += 1) {
            EXPECT_FALSE(handler.isEnableMouseDown(PointDouble(x, knob.getTop() + 10)));
        }
    }
}

TEST(MouseEventHandlerKnobs, ATurnedTransformGivesThePagesCornerOrEdge) {
    const auto transform = AffineTransformPresentationModel::create();
    transform->setRotate(common::AffineTransformRotateType::Rotate90);
    // The numbers 0 to 7 cover the four corners and the four edges.
    for (int id = 0; id < 8; ++id) {
        RectDouble knob;
        CornerEdge page = CornerEdge::TopLeft;
        MouseEventHandlerCalculator::getCornerEdgeKnobRect(
            static_cast<CornerEdge>(id), RectDouble(0, 0, 100, 100), *transform, knob, page);
        // The expected value is taken from the transform itself, so this checks that the
        // calculator agrees with its mapping, not what the mapping is.
        EXPECT_EQ(page, transform->invertCornerEdge(static_cast<CornerEdge>(id))) << id;
    }
}

TEST_F(MouseEventHandlerTest, TheLaterOfTwoOverlappingSlotsWinsEveryKindOfPress) {
    layout.slots = {Rect(1000, 1000, 3000, 3000), Rect(2000, 2000, 3000, 3000)};
    struct Case {
        const char* name;
        PointDouble at;
        long slot;
    };
    // The first slot ends at 4000 and the second starts at 2000. The point (2000, 2000) is the
    // second one's own corner, and since borders count, the later slot takes it. The last point is
    // 5 left of the first slot, where only a knob can reach.
    const Case cases[] = {
        {"overlap", {2500, 2500}, 1},
        {"shared border", {2000, 2000}, 1},
        {"first only", {1500, 1500}, 0},
        {"outer half of an unselected slot's knob", {995, 2500}, 0},
    };
    for (const bool noEdge : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (noEdge ? " no-edge" : " edge"));
            // Without edge handling there is no knob around a slot, so the point beside it finds
            // no slot handler at all.
            if (noEdge && c.at.getX() < 1000) {
                EXPECT_EQ(slotOf(press(noEdge, Press::Left, c.at)), -1)
                    << "only the slot itself reacts";
                continue;
            }
            const auto left = press(noEdge, Press::Left, c.at);
            EXPECT_EQ(slotOf(left), c.slot);
            if (!noEdge) {
                // No slot is selected here, so even the point on a knob moves the slot and does
                // not resize it.
                EXPECT_NE(std::dynamic_pointer_cast<MoveImageSlotMouseEventHandler>(left), nullptr);
            }
            // Right presses and double clicks are checked on the slots themselves only, so the
            // point beside the slot ends here.
            if (c.at.getX() < 1000) {
                continue;
            }
            const auto right = press(noEdge, Press::Right, c.at);
            ASSERT_NE(right, nullptr);
            // The index is the handler's place in the candidate list. Slots are asked from the
            // last to the first, so slot 1 has place 0 and slot 0 has place 1.
            EXPECT_EQ(right->index(), c.slot == 1 ? 0u : 1u) << "asked from the last slot";
            const auto twice = press(noEdge, Press::Double, c.at);
            ASSERT_NE(twice, nullptr);
            EXPECT_EQ(twice->index(), c.slot == 1 ? 0u : 1u);
        }
    }
}

// A press builds only its winner; it must be the very handler the whole
// candidate list gives: the same kind on the same hit area with the same
// place in the list, for points on and just beside every hit area of a page
// with overlapping, selected, tiny, turned and off-paper slots.
TEST_F(MouseEventHandlerTest, APressGetsTheCandidateListsFirstTakerWithItsPlace) {
    // The second slot overlaps the first one's corner by 5. The third is only 10 by 10, the fourth
    // has no width, the fifth lies wholly off the paper and the last one sticks out from 9500 to
    // 10500.
    layout.slots = {Rect(1000, 1000, 3000, 3000),   Rect(3995, 3995, 3000, 3000),
                    Rect(2000, 6000, 10, 10),       Rect(8000, 1000, 0, 2000),
                    Rect(20000, 20000, 1000, 1000), Rect(9500, 9500, 1000, 1000)};
    // Deliberately out of order, and 7 has no slot, since the list ends at 5. Press and candidate
    // list must treat both alike.
    layout.selected = {1, 7, 2, 0};
    struct View {
        const char* name;
        std::function<void(AffineTransformPresentationModel&)> set;
    };
    const View views[] = {
        {"identity", [](AffineTransformPresentationModel&) {}},
        {"scaled and moved",
         [](AffineTransformPresentationModel& t) {
             // At this scale a side of 3000 becomes 120 view points and the tiny slot's side only
             // 0.4, so the half-point steps below jump right across it.
             t.scale(0.04, 0.04);
             t.translate(12.5, -3.0);
         }},
        {"turned",
         [](AffineTransformPresentationModel& t) {
             // The turn of the coordinates and the turn type are set by separate calls; the type
             // alone already decides how corners are mapped, so both have to describe the same
             // turn.
             t.rotate(90.0);
             t.setRotate(common::AffineTransformRotateType::Rotate90);
             t.translate(11000.0, 0.0);
         }},
    };
    const auto same = [](const std::shared_ptr<MouseEventHandler>& got,
                         const std::shared_ptr<MouseEventHandler>& want) {
        // If one side is null the other must be too. The early return keeps the code below from
        // dereferencing either.
        if (!want || !got) {
            EXPECT_EQ(got, nullptr);
            EXPECT_EQ(want, nullptr);
            return;
        }
        // Applied to a reference to the object, typeid gives the handler's actual class; applied
        // to the pointers it would compare the same pointer type twice and always agree.
        const MouseEventHandler& gotHandler = *got;
        const MouseEventHandler& wantHandler = *want;
        EXPECT_EQ(typeid(gotHandler), typeid(wantHandler));
        EXPECT_EQ(got->index(), want->index());
        EXPECT_EQ(got->rect(), want->rect());
        EXPECT_EQ(slotOf(got), slotOf(want));
        const auto gotResize = std::dynamic_pointer_cast<ResizeImageSlotMouseEventHandler>(got);
        const auto wantResize = std::dynamic_pointer_cast<ResizeImageSlotMouseEventHandler>(want);
        if (gotResize && wantResize) {
            // Compared only when both are resize handlers; a difference in kind has already been
            // reported by the type check.
            EXPECT_EQ(gotResize->cornerEdge(), wantResize->cornerEdge());
        }
    };
    std::size_t pressed = 0;
    for (const View& view : views) {
        // Each view starts from a fresh transform, so the steps of one do not add to the next. It
        // goes into the fixture's member because press reads it from there.
        transform = AffineTransformPresentationModel::create();
        view.set(*transform);
        for (const bool noEdge : {false, true}) {
            for (const model::TypeID category :
                 {model::kCategoryArrange, model::kCategoryStandard}) {
                SCOPED_TRACE(std::string(view.name) + (noEdge ? " no-edge" : " edge") +
                             " category " + std::to_string(category));
                const PlainCategory categoryAccessor(category);
                const auto factory = MouseEventHandlerFactory::createFactory(noEdge);
                // Takes the same layout, category, areas and menu as press does, so any difference
                // between the two comes from the way the winner is found.
                const MouseEventHandlerList candidates = factory->createLeftMouseEventHandler(
                    nullptr, layout, categoryAccessor, drawArea, transform, menu,
                    model::CornerTopLeft);
                for (const auto& candidate : candidates) {
                    const RectDouble& r = candidate->rect();
                    // Just before, on and just after each edge, and the middle.
                    const auto offsets = [](double size) {
                        // Five offsets for each axis give 25 points for each candidate. For a size
                        // of 100 they are -0.5, 0, 50, 100 and 100.5: two outside, two on the
                        // borders and one in the middle.
                        return std::vector<double>{-0.5, 0.0, size / 2, size, size + 0.5};
                    };
                    for (const double dx : offsets(r.getWidth())) {
                        for (const double dy : offsets(r.getHeight())) {
                            const PointDouble at(r.getLeft() + dx, r.getTop() + dy);
                            // Stays null when no candidate accepts the point, and then the press
                            // has to give no handler either.
                            std::shared_ptr<MouseEventHandler> want;
                            for (const auto& c : candidates) {
                                // The first taker in list order is the reference answer; stopping
                                // at a later one would lose the priority that the order expresses.
                                if (c->isEnableMouseDown(at)) {
                                    want = c;
                                    break;
                                }
                            }
                            SCOPED_TRACE(std::to_string(at.getX()) + ", " +
                                         std::to_string(at.getY()));
                            same(press(noEdge, Press::Left, at, category), want);
                            ++pressed;
                        }
                    }
                }
            }
        }
    }
    // Guards against empty candidate lists, with which the loops would pass without comparing
    // anything. With 25 points each, it takes at least 41 candidates over the 12 combinations of
    // view, edge mode and category.
    EXPECT_GT(pressed, 1000u);
}

TEST_F(MouseEventHandlerTest, AKnobOfASelectedSlotBeatsALaterSlot) {
    // The first slot's bottom-right corner is (4000, 4000), and the second slot, starting at 3995,
    // covers that point too. Without a selection the later slot would win; the selected slot's
    // knob goes ahead of it.
    layout.slots = {Rect(1000, 1000, 3000, 3000), Rect(3995, 3995, 3000, 3000)};
    layout.selected = {0};
    const auto handler = press(false, Press::Left, PointDouble(4000, 4000));
    const auto resize = std::dynamic_pointer_cast<ResizeImageSlotMouseEventHandler>(handler);
    ASSERT_NE(resize, nullptr);
    EXPECT_EQ(resize->slotIndex(), 0u);
    EXPECT_EQ(resize->cornerEdge(), CornerEdge::BottomRight);
}

TEST_F(MouseEventHandlerTest, ATinySelectedSlotIsResizedFromItsBottomRightWhereverPressed) {
    layout.slots = {Rect(1000, 1000, 10, 10)};
    layout.selected = {0};
    // Three corners and the middle of a slot 10 wide. The bottom-right knob reaches 10 around
    // (1010, 1010), so from 1000 to 1020, and takes in all four points. The other corners' knobs
    // overlap there as well, so the result depends on the bottom right being preferred.
    for (const PointDouble& at : {PointDouble(1000, 1000), PointDouble(1005, 1005),
                                  PointDouble(1010, 1000), PointDouble(1000, 1010)}) {
        const auto resize = std::dynamic_pointer_cast<ResizeImageSlotMouseEventHandler>(
            press(false, Press::Left, at));
        ASSERT_NE(resize, nullptr);
        EXPECT_EQ(resize->cornerEdge(), CornerEdge::BottomRight);
    }
}

TEST_F(MouseEventHandlerTest, OnlyArrangeAndNestingStartARubberBandOffTheSlots) {
    // The band needs a page with at least one slot: on an empty page even the arrange category
    // gives no handler for a left press, as the next test shows.
    layout.slots = {Rect(1000, 1000, 1000, 1000)};
    struct Case {
        model::TypeID category;
        bool band;
    };
    const Case cases[] = {{model::kCategoryStandard, false},
                          {model::kCategoryArrange, true},
                          {model::kCategoryNesting, true},
                          {model::kCategoryGalleryWrap, false}};
    for (const bool noEdge : {false, true}) {
        for (const Case& c : cases) {
            const auto handler = press(noEdge, Press::Left, PointDouble(5000, 5000), c.category);
            EXPECT_EQ(std::dynamic_pointer_cast<PreviewAreaMouseEventHandler>(handler) != nullptr,
                      c.band)
                << c.category << (noEdge ? " no-edge" : " edge");
            if (!c.band) {
                // In the other categories the press finds nothing at all, not merely some other
                // kind of handler.
                EXPECT_EQ(handler, nullptr);
            }
        }
    }
}

TEST_F(MouseEventHandlerTest, APageWithoutSlotsAnswersOnlyTheRightPressOnThePaper) {
    for (const bool noEdge : {false, true}) {
        EXPECT_EQ(press(noEdge, Press::Left, PointDouble(5000, 5000)), nullptr);
        EXPECT_EQ(press(noEdge, Press::Double, PointDouble(5000, 5000)), nullptr);
        const auto right = press(noEdge, Press::Right, PointDouble(5000, 5000));
        ASSERT_NE(right, nullptr);
        // With no slots ahead of it, the paper's own handler has the first place.
        EXPECT_EQ(right->index(), 0u);
        right->doMouseDown(PointDouble(5000, 5000));
        // Released somewhere else on purpose, so that the recorded point can tell press and
        // release apart.
        right->doMouseUp(PointDouble(6000, 6000));
        // One unit past the paper's right edge and still inside the drawing area, so it is the
        // paper that sets the limit.
        EXPECT_EQ(press(noEdge, Press::Right, PointDouble(10001, 5000)), nullptr)
            << "off the paper";
    }
    // One entry for each of the two edge modes, so press and release together call the menu once.
    EXPECT_EQ(menu->calls, (std::vector<std::string>{"right paper", "right paper"}));
    EXPECT_EQ(menu->rightPoint.getValue(), PointDouble(5000, 5000).getValue())
        << "the press point, not the release";
}

TEST_F(MouseEventHandlerTest, ASlotWhollyOffThePaperIsNeverPickedWhereTouchingStillCounts) {
    // A borderless layout's slot beyond the paper: its clipped rectangle would
    // be (0, 0, 0, 0) and so take a press in the view's corner.
    layout.slots = {Rect(20000, 20000, 1000, 1000), Rect(10000, 3000, 1000, 1000)};
    EXPECT_EQ(slotOf(press(true, Press::Left, PointDouble(0, 0), model::kCategoryStandard)), -1);
    // The corner (0, 0) belongs to the paper, so a right press there must still be answered, but
    // by the paper and not by a slot.
    const auto right = press(true, Press::Right, PointDouble(0, 0));
    ASSERT_NE(right, nullptr);
    // The touching slot has place 0 and the paper follows with 1. The slot off the paper adds no
    // candidate, or the paper would be at 2.
    EXPECT_EQ(std::dynamic_pointer_cast<RightClickMouseEventHandler>(right)->index(), 1u)
        << "the paper's menu, after the one touching slot";
    // Clipped to the paper, the slot runs from 10000 to 10000. As borders count as hits, a press
    // at exactly x = 10000 is accepted, and 3500 lies within its height of 3000 to 4000.
    EXPECT_EQ(slotOf(press(true, Press::Left, PointDouble(10000, 3500))), 1)
        << "a slot touching the paper's edge keeps its zero-width strip";
}

TEST_F(MouseEventHandlerTest, ADoubleClickOnASlotRunsTheActionOnce) {
    layout.slots = {Rect(1000, 1000, 1000, 1000)};
    const auto handler = press(false, Press::Double, PointDouble(1500, 1500));
    ASSERT_NE(handler, nullptr);
    // Press and release are both delivered, as in real use, and the action may run in only one of
    // them.
    handler->doMouseDown(PointDouble(1500, 1500));
    handler->doMouseUp(PointDouble(1500, 1500));
    EXPECT_EQ(doubleClicks, 1);
}

TEST_F(MouseEventHandlerTest, ARightPressHandlerIgnoresDrags) {
    layout.slots = {Rect(1000, 1000, 1000, 1000)};
    const auto right = press(false, Press::Right, PointDouble(1500, 1500));
    ASSERT_NE(right, nullptr);
    // The handler refuses drags when asked; the drag is delivered below all the same and must
    // leave no trace.
    EXPECT_FALSE(right->isEnableMouseDrag(PointDouble(1600, 1600)));
    EXPECT_FALSE(right->isRunDeselectProcWithSpecificKey());
    right->doMouseDown(PointDouble(1500, 1500));
    right->doMouseDrag(PointDouble(1600, 1600));
    right->doMouseUp(PointDouble(1600, 1600));
    // A single entry for the whole press, drag and release, and the point recorded with it is that
    // of the press, not (1600, 1600).
    EXPECT_EQ(menu->calls, (std::vector<std::string>{"right slot"}));
    EXPECT_EQ(menu->rightPoint.getValue(), PointDouble(1500, 1500).getValue());
}

} // namespace
} // namespace qmk::view_model::mousetest
