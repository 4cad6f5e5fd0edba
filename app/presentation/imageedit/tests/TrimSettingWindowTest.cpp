// The trim window run modally in the harness over image items of the started
// application, made from JPEG files of chosen sizes.
#include "ImageEditAppTest.h"

#include "qmk/color/TrimSetting.h"
#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/image/ImageDoor.h"
#include "qmk/core/image/ImageRootImageUpdateService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace qmk::view_model::imageedittest {
namespace {

using model::GuidePosition;

// Scripts run inside the modal window, while it is open. An ASSERT in a script leaves that script
// alone, not the test, so tests check the returned window and its answer again afterwards.
class TrimSettingWindowTest : public ImageEditAppTest {
protected:
    // Opens a window over the current slot, runs the script and answers the
    // window afterwards.
    std::shared_ptr<TrimSettingWindowPresentationModel>
    runTrim(std::function<void(TrimSettingWindowPresentationModel&)> script) {
        // If no window could be made, the failure is recorded and null is returned, which is why
        // callers check the result before they read from it. The scripts passed in end with ok()
        // or cancel(), since the call comes back once the window has closed.
        auto window = createTrimWindow();
        EXPECT_NE(window, nullptr);
        if (window) {
            runTrimWindow(window, std::move(script));
        }
        return window;
    }
    // Null becomes an empty vector and stays distinct from {0, 0, 0, 0}. The tests depend on this:
    // null means that the window gives no trim, four zeros that the trim was cleared.
    static std::vector<int> valuesOf(const std::shared_ptr<model::Rect>& rect) {
        if (!rect) {
            return {};
        }
        return {rect->getLeft(), rect->getTop(), rect->getWidth(), rect->getHeight()};
    }
    // Keeps the list's own order, so a test checks the order of the items as well as which ones
    // are there.
    static std::vector<int> zOrdersOf(const TrimRectDrawList& draws) {
        std::vector<int> z;
        for (const auto& draw : draws) {
            z.push_back(draw->getZIndex());
        }
        return z;
    }
};

// The choices outlive a window but not a test: the harness puts process-wide values back when it
// starts, so the first row can count on both being true.
TEST_F(TrimSettingWindowTest, TheGuideAndAspectChoicesConfirmedWithOkStartTheNextWindow) {
    placeImage(120, 80);
    // The AtStart values are what a new window must show, the Set values what the script then
    // picks; the way of closing decides whether the next window sees the picks.
    struct Step {
        const char* what;
        bool guideAtStart;
        bool fixedAtStart;
        bool guideSet;
        bool fixedSet;
        const char* close;
    };
    // Row one turns the guide off and confirms, so row two starts with false and true. Rows two
    // and three pick true and false but leave by cancel and the close button, so row four still
    // starts with false and true. Its OK stores true and true for the last row.
    const Step steps[] = {
        {"the first window of the process", true, true, false, true, "ok"},
        {"after OK with the guide off", false, true, true, false, "cancel"},
        {"cancel changed nothing", false, true, true, false, "close button"},
        {"nor did the close button", false, true, true, true, "ok"},
        {"back on", true, true, true, true, "ok"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        std::string close = step.close;
        // Made inside the loop, after the previous window has closed, so that it starts from the
        // choices that window left behind.
        const auto window = createTrimWindow();
        ASSERT_NE(window, nullptr);
        // The script is registered before the window is set on the opener, because setting it runs
        // the window to its end. The harness is used directly here since pressing the close button
        // needs the WindowRun. Capturing by reference works because the run ends within this pass
        // of the loop.
        harness.onWindow(
            "TrimSettingWindowPresentationModel", [&](presentationtest::WindowRun& run) {
                auto& w = *run.as<TrimSettingWindowPresentationModel>();
                EXPECT_EQ(w.getIsGuide(), step.guideAtStart);
                EXPECT_EQ(w.getIsFixedAspectRatio(), step.fixedAtStart);
                // The trim setting carries its own copy of the aspect choice; it has to agree with
                // the window at the start and after each change.
                EXPECT_EQ(w.getTrimSetting()->getIsFixedAspectRatio(), step.fixedAtStart);
                w.setFromViewModelIsGuide(step.guideSet);
                w.setFromViewModelIsFixedAspectRatio(step.fixedSet);
                EXPECT_EQ(w.getTrimSetting()->getIsFixedAspectRatio(), step.fixedSet);
                if (close == "ok") {
                    w.ok();
                } else if (close == "cancel") {
                    w.cancel();
                } else {
                    EXPECT_TRUE(run.pressCloseButton());
                }
            });
        opener->setTrimSettingWindow(window);
        // The opener's property is empty again once the window has closed, whichever way that
        // happened.
        EXPECT_EQ(opener->getTrimSettingWindow(), nullptr);
    }
    EXPECT_EQ(opener->closedTrimWindows, 5) << "every window reported itself closed";
}

TEST_F(TrimSettingWindowTest, NoWindowOpensWithoutAnImageInTheCurrentSlot) {
    EXPECT_EQ(createTrimWindow(), nullptr) << "nothing placed yet";
    auto model = mainModel();
    EXPECT_EQ(TrimSettingWindowPresentationModel::create(
                  opener.get(), model->getImageCacheSystemID(), nullptr,
                  model->getImageRootAccessor(), model->getImageDataCreator(),
                  common::AffineTransformRotateType::Rotate0),
              nullptr)
        << "no layout";
    // The same call that gave null above now gives a window, as placeImage also makes the image's
    // slot the current one.
    placeImage(120, 80);
    EXPECT_NE(createTrimWindow(), nullptr);
}

// At 10 pixels wide the image still gets a window, but one in which nothing can be drawn.
TEST_F(TrimSettingWindowTest, AnImageTooNarrowToTrimDisablesTheWindowAndGivesNoResult) {
    placeImage(10, 500);
    const auto window = runTrim([&](TrimSettingWindowPresentationModel& w) {
        EXPECT_FALSE(w.getIsEnableGuide());
        EXPECT_FALSE(w.getIsEnableFixedAspectRatio());
        EXPECT_FALSE(w.getIsEnableClear());
        sizeArea(w.getDrawArea_gunit(), 300, 300);
        // The press must not begin, so the drag and the release that follow have nothing to work
        // on and no rectangle appears.
        w.mouseDown(mouseAt(150, 150));
        EXPECT_FALSE(w.isPressInProgress());
        w.mouseDrag(mouseAt(155, 200));
        w.mouseUp(mouseAt(155, 200));
        EXPECT_EQ(w.getTrimSetting()->getCurrentTrimRect_px(), nullptr);
        w.ok();
    });
    ASSERT_NE(window, nullptr);
    // OK was pressed, yet the answer is null and not a zero rectangle: nothing was trimmed and
    // nothing was cleared.
    EXPECT_EQ(window->getTrimData(), nullptr);
}

TEST_F(TrimSettingWindowTest, OkAnswersTheRectangleRoundedClearAnswersZeroAndATinyOneNothing) {
    placeImage(400, 300);
    // Each edit runs before OK; an empty result stands for a null answer.
    struct Case {
        const char* what;
        std::function<void(TrimSettingWindowPresentationModel&)> edit;
        std::vector<int> result;
    };
    const Case cases[] = {
        {"no rectangle drawn", [](TrimSettingWindowPresentationModel&) {}, {}},
        {"halves away from zero",
         [](TrimSettingWindowPresentationModel& w) {
             // The four values are rounded one by one: 10.5 gives 11, 20.4 gives 20, 100.5 gives
             // 101 and 200.6 gives 201. The edges are not rounded, so the right edge moves from
             // 111 to 11 + 101 = 112.
             w.getTrimSetting()->setCurrentTrimRect_px(
                 model::RectDouble::create(10.5, 20.4, 100.5, 200.6));
         },
         {11, 20, 101, 201}},
        {"cleared",
         [](TrimSettingWindowPresentationModel& w) {
             // A rectangle is set first so that clearing has something to remove. The answer is
             // then a zero rectangle, which sets this case apart from the one where nothing was
             // ever drawn.
             w.getTrimSetting()->setCurrentTrimRect_px(model::RectDouble::create(10, 20, 100, 90));
             w.clear();
             EXPECT_TRUE(w.getTrimRectDraws_gunit().empty());
         },
         {0, 0, 0, 0}},
        {"drawn below the minimum size",
         [](TrimSettingWindowPresentationModel& w) {
             // One view point per pixel: the minimum is 40 × 30.
             w.mouseDown(mouseAt(100, 100));
             w.mouseDrag(mouseAt(110, 110));
             // While the button is down, a rectangle under the minimum still counts as being
             // drawn; it is dropped on release.
             EXPECT_TRUE(w.isRectDrawing());
             w.mouseUp(mouseAt(110, 110));
             EXPECT_FALSE(w.isRectDrawing());
             EXPECT_TRUE(w.getTrimRectDraws_gunit().empty()) << "it vanished";
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto window = runTrim([&](TrimSettingWindowPresentationModel& w) {
            EXPECT_TRUE(w.getIsEnableClear());
            // An area of the image's own size makes one view point equal one pixel. It is set
            // before the edit, because mouse positions are turned into pixels through it.
            sizeArea(w.getDrawArea_gunit(), 400, 300);
            c.edit(w);
            w.ok();
        });
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(valuesOf(window->getTrimData()), c.result);
    }
}

TEST_F(TrimSettingWindowTest, TheOverlayFollowsTheRectangleTheGuideAndTheHoveredHandle) {
    placeImage(300, 400);
    runTrim([&](TrimSettingWindowPresentationModel& w) {
        sizeArea(w.getDrawArea_gunit(), 300, 400);
        const auto transform = w.getAffineTransform();
        ASSERT_NE(transform, nullptr);
        EXPECT_TRUE(w.getTrimRectDraws_gunit().empty());
        // The press and the first drag leave the rectangle unfinished; the release further down,
        // at another point, completes it.
        w.mouseDown(mouseAt(60, 80));
        w.mouseDrag(mouseAt(150, 200));
        EXPECT_EQ(zOrdersOf(w.getTrimRectDraws_gunit()), (std::vector<int>{1, 7, 8, 10, 9}))
            << "no knobs while drawing; the handles in the order of their positions";
        w.mouseUp(mouseAt(200, 260));
        EXPECT_FALSE(w.isPressInProgress());
        const auto released = w.getCurrentTrimRect_px();
        ASSERT_NE(released, nullptr);
        // A drag end after the release must change nothing. The pointers are compared, so even a
        // new rectangle with equal values would fail.
        w.mouseDragEnd(mouseAt(250, 350));
        EXPECT_EQ(w.getCurrentTrimRect_px(), released) << "the press ended once";
        // The list now has 13 items: the outline at 0, the knobs at 1 to 8 and the handles at 9 to
        // 12. The lower-left handle, z-order 9, is the last one.
        EXPECT_EQ(zOrdersOf(w.getTrimRectDraws_gunit()),
                  (std::vector<int>{1, 11, 12, 13, 14, 15, 16, 17, 18, 7, 8, 10, 9}));
        EXPECT_EQ(w.getTrimRectLines_gunit().size(), 4u);
        EXPECT_EQ(w.mouseCursorEventHandlers().size(), 14u);

        // Hovering the lower-left crossing highlights its handle; leaving resets.
        const model::RectDouble v = transform->convertRect(*released->toRectDouble());
        // The lower-left crossing is one third across and two thirds down. It is worked out from
        // the converted rectangle, because the mouse works in view points while the trim is held
        // in pixels.
        const double lowerLeftX = v.getLeft() + v.getWidth() / 3;
        const double lowerLeftY = v.getTop() + 2 * v.getHeight() / 3;
        const double insideX = v.getLeft() + v.getWidth() / 2;
        const double insideY = v.getTop() + v.getHeight() / 2;
        // Reads the list again on every call, so that it sees the handle as it is after the latest
        // mouse event and not one kept from before.
        const auto lowerLeftHandle = [&w] { return w.getTrimRectDraws_gunit().at(12); };
        // With no press in progress, a drag event acts as a hover.
        w.mouseDrag(mouseAt(lowerLeftX, lowerLeftY));
        EXPECT_EQ(w.getMouseCursorType(), MouseCursorTypeID::Hand);
        EXPECT_EQ(w.getCurrentGuideType(), GuidePosition::LowerLeft);
        // Red alone tells the colours apart: the green stroke has 0 there, the white one 255.
        EXPECT_EQ(lowerLeftHandle()->getStroke()->getRed(), 0) << "green";
        w.mouseDrag(mouseAt(insideX, insideY));
        EXPECT_EQ(w.getMouseCursorType(), MouseCursorTypeID::SizeAll);
        EXPECT_EQ(w.getCurrentGuideType(), GuidePosition::None);
        EXPECT_EQ(lowerLeftHandle()->getStroke()->getRed(), 255);
        // The handle is highlighted once more so that leaving has something to reset. Leaving
        // gives the cursor type None, not the arrow.
        w.mouseDrag(mouseAt(lowerLeftX, lowerLeftY));
        w.mouseLeave(mouseAt(500, 500));
        EXPECT_EQ(w.getMouseCursorType(), MouseCursorTypeID::None);
        EXPECT_EQ(w.getCurrentGuideType(), GuidePosition::None);
        EXPECT_EQ(lowerLeftHandle()->getStroke()->getRed(), 255);
        // Outside the drawing area the cursor keeps its type.
        w.mouseDrag(mouseAt(insideX, insideY));
        // The area is 300 wide, so 301 is one point past it. The move before this one sets a known
        // cursor type that has to survive.
        w.mouseDrag(mouseAt(301, insideY));
        EXPECT_EQ(w.getMouseCursorType(), MouseCursorTypeID::SizeAll);

        // Turning the guide off removes the four lines and the four handle handlers, so 14 becomes
        // 10.
        w.setFromViewModelIsGuide(false);
        EXPECT_TRUE(w.getTrimRectLines_gunit().empty());
        EXPECT_EQ(w.mouseCursorEventHandlers().size(), 10u);
        w.cancel();
    });
}

// The expected values are taken from the window's own transform and not written out, so the test
// does not depend on where the picture lies within the square area.
TEST_F(TrimSettingWindowTest, ARectangleDraggedOverThePictureComesBackInImagePixels) {
    placeImage(640, 480);
    std::vector<int> expected;
    const auto window = runTrim([&](TrimSettingWindowPresentationModel& w) {
        // With a fixed aspect ratio the rectangle would not have to follow the mouse to both
        // corners, and the comparison with the dragged area would not hold.
        w.setFromViewModelIsFixedAspectRatio(false);
        sizeArea(w.getDrawArea_gunit(), 320, 320);
        // Runs the main loop until the picture is there, for at most 60 seconds. On failure the
        // script ends here.
        ASSERT_TRUE(waitForPicture(w.getImageDraw_px())) << "the picture arrives";
        EXPECT_NE(w.getImageDraw_px()->getImageData(), nullptr);

        // Across the middle of the shown picture.
        const auto transform = w.getAffineTransform();
        const model::RectDouble shown = transform->convertRect(model::RectDouble(0, 0, 640, 480));
        // From 20 to 70 percent across and 25 to 80 percent down; on 640 × 480 that is about 128,
        // 120, 320 and 264 in pixels.
        const double x0 = shown.getLeft() + shown.getWidth() * 0.2;
        const double y0 = shown.getTop() + shown.getHeight() * 0.25;
        const double x1 = shown.getLeft() + shown.getWidth() * 0.7;
        const double y1 = shown.getTop() + shown.getHeight() * 0.8;
        w.mouseDown(mouseAt(x0, y0));
        // A stop halfway shows that the result depends on where the drag ends and not on the
        // points it passes.
        w.mouseDrag(mouseAt((x0 + x1) / 2, (y0 + y1) / 2));
        w.mouseDrag(mouseAt(x1, y1));
        w.mouseUp(mouseAt(x1, y1));
        model::Rect back;
        // Taking the smaller corner and the absolute size gives a proper rectangle whichever
        // corner the drag starts from. The output is a Rect of whole pixels, like the window's
        // answer.
        transform->invertRect(model::RectDouble(std::min(x0, x1), std::min(y0, y1),
                                                std::fabs(x1 - x0), std::fabs(y1 - y0)),
                              back);
        expected = {back.getLeft(), back.getTop(), back.getWidth(), back.getHeight()};
        w.ok();
    });
    ASSERT_NE(window, nullptr);
    // The script has filled the expected values by now, since runTrim returns after the window has
    // closed.
    EXPECT_EQ(valuesOf(window->getTrimData()), expected);
    EXPECT_EQ(opener->getTrimSettingWindow(), nullptr);
    EXPECT_EQ(opener->closedTrimWindows, 1);
}

TEST_F(TrimSettingWindowTest,
       ASlotTheBorderlessLayoutFixesOpensWithTheSlotsShapeAndItsPrintablePart) {
    placeImage(400, 300);
    // The setting is changed as a model operation and before the window is made, so that the
    // window opens on the changed layout.
    door::operateModel(*mainModel()->getMediator(), [&] {
        layout().getSetting()->setIsBorderlessLayout(true);
        return MQTResult::Success;
    });
    // Everything below rests on this: if the slot could still be edited, the window would be an
    // ordinary one.
    ASSERT_FALSE(mainModel()->getLayoutAccessor()->isAvailableSlotOperation());
    runTrim([&](TrimSettingWindowPresentationModel& w) {
        // The trim cannot be cleared here, though the guide can still be switched.
        EXPECT_FALSE(w.getIsEnableClear());
        EXPECT_TRUE(w.getIsEnableGuide());
        // The rectangle is there from the start, without any mouse event.
        const auto rect = w.getCurrentTrimRect_px();
        ASSERT_NE(rect, nullptr);
        // The slot is measured in another unit than the image, so just its proportions count. A
        // square slot, for example, would give 300 × 300 at left 50 in the 400 × 300 image.
        const model::Rect slot = w.getTrimSetting()->getImageSlotRect_100mm();
        // The largest rectangle of the slot's shape, centred in the image (to
        // the model's whole-pixel rounding).
        const model::RectDouble expected =
            model::RectDouble(0, 0, 400, 300)
                .getInscribed(model::RectDouble(0, 0, slot.getWidth(), slot.getHeight()));
        EXPECT_NEAR(rect->getLeft(), expected.getLeft(), 0.5);
        EXPECT_NEAR(rect->getTop(), expected.getTop(), 0.5);
        EXPECT_NEAR(rect->getWidth(), expected.getWidth(), 0.5);
        EXPECT_NEAR(rect->getHeight(), expected.getHeight(), 0.5);
        sizeArea(w.getDrawArea_gunit(), 300, 300);
        // Z-order 2 belongs to the printable part. It is searched for, as its place in the list
        // depends on which other items are shown.
        const auto z = zOrdersOf(w.getTrimRectDraws_gunit());
        EXPECT_NE(std::find(z.begin(), z.end(), 2), z.end()) << "the printable part";
        w.ok();
    });
}

TEST_F(TrimSettingWindowTest, ATrimAppliedAsTheOpenerDoesOpensTheNextWindowWithIt) {
    const model::ImageID id = placeImage(400, 300);
    const auto slot = layout().getCurrentImageSlot();
    ASSERT_NE(slot, nullptr);
    const auto first = runTrim([](TrimSettingWindowPresentationModel& w) {
        // Whole numbers pass the rounding on OK unchanged, so the second window can be compared
        // exactly.
        w.getTrimSetting()->setCurrentTrimRect_px(model::RectDouble::create(20, 30, 200, 150));
        w.ok();
    });
    ASSERT_NE(first, nullptr);
    const auto trim = first->getTrimData();
    ASSERT_NE(trim, nullptr);
    // As the floating menu applies the answer once the window has closed.
    const auto service = door::imageRootImageUpdateService(*mainModel()->getMediator());
    bool changed = false;
    door::operateModel(*mainModel()->getMediator(), [&] {
        // The change runs inside a model operation, whose function has to return an MQTResult; the
        // service's own answer therefore leaves through the captured variable.
        changed = service->changeTrimRect(id, slot->getImageItemID(), *trim);
        return MQTResult::Success;
    });
    EXPECT_TRUE(changed);
    // This window is given no rectangle by the script, so the one it shows must come from the trim
    // stored for the slot's image item.
    runTrim([](TrimSettingWindowPresentationModel& w) {
        const auto rect = w.getCurrentTrimRect_px();
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ((std::vector<double>{rect->getLeft(), rect->getTop(), rect->getWidth(),
                                       rect->getHeight()}),
                  (std::vector<double>{20, 30, 200, 150}));
        w.cancel();
    });
}

} // namespace
} // namespace qmk::view_model::imageedittest
