// The gallery-wrap image-edit window over an image of the started
// application's image root (JPEG files of chosen sizes), with a frame set, a
// frame setting and a gallery wrap of plain answers.
#include "FakeFrameSet.h"
#include "FakeFrameSetting.h"
#include "ImageEditAppTest.h"
#include "PlainGalleryWrap.h"

#include "qmk/gallerywrap/GWFrameSetCalc.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/image/GWImageInfo.h"
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/presentation/preview/IRotate90AnglePreviewCalculator.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace qmk::view_model::imageedittest {
namespace {

using model::PointDouble;
using model::RectDouble;

// Outer size with the sides, circumscribed size of the fronts, and the
// frames of the set itself.
class GWEditFrameSet : public testing::FakeFrameSet {
public:
    // Both members are in hundredths of a millimetre, so 25400 is 254 mm. They are plain values
    // that a test sets before it creates the window.
    model::Size circumscribed = model::Size(0, 0);
    std::vector<model::Rect> ownFrames;

    model::Size getFramesCircumscribedSize() const override { return circumscribed; }
    // Builds new shared rectangles on each call, so changing a returned one does not alter
    // ownFrames.
    std::vector<std::shared_ptr<model::Rect>> getFrameRects_100mm() const override {
        std::vector<std::shared_ptr<model::Rect>> rects;
        for (const auto& rect : ownFrames) {
            rects.push_back(model::Rect::create(rect));
        }
        return rects;
    }
};

// The image turns as the image information says.
class GWEditRotateCalculator : public IRotate90AnglePreviewCalculator {
public:
    bool isRotate90Angle() const override { return false; }
    model::ImageRotate
    getGWImageRotate(const std::shared_ptr<model::GWImageInfo>& image) const override {
        // Without image information the answer is no turn.
        return image ? image->rotate() : 0;
    }
    model::Rect mainFrameOuterRect_100mm(const model::IGWFrameSettingAccessor&) const override {
        return {};
    }
    model::Rect mainFrameRect_100mm(const model::IGWFrameSettingAccessor&) const override {
        return {};
    }
};

// Records the sizes the image is asked for and makes none.
class GWEditRecordingCreator : public model::IPreviewImageCreator {
public:
    std::shared_ptr<common::ITask>
    createPreviewAsync(model::ImageCacheSystemID, const model::ImageID&, int, uint32_t width,
                       uint32_t height, PreviewCallback, void*,
                       std::shared_ptr<model::GWImageDataParam>) override {
        // The callback is never run and the task is null, so no picture arrives; tests with this
        // creator check the sizes asked for and do not wait for an image.
        requests.push_back({width, height});
        return nullptr;
    }
    void cancel(const model::ImageID&, common::ITask*) override {}
    bool getIsZoomScale(const model::ImageID&, int, model::RenderingMode) override { return false; }
    std::vector<model::ImageSize> requests;
};

class GWImageEditWindowTest : public ImageEditAppTest {
protected:
    // An image of width × height pixels as the gallery wrap's image, its
    // stored position at scale and centre.
    void useImage(uint32_t width, uint32_t height, double scale, model::Point center,
                  model::ImageRotate rotate = 0) {
        const model::ImageID id = placeImage(width, height);
        // Each call makes a new information object and hands it to the frame set, so a window
        // created afterwards starts from this position and turn. The member info stays the same
        // object as the one in the frame set, which lets a test change the stored position later.
        info = std::make_shared<model::GWImageInfo>();
        info->initialize(id, "photo", rotate, model::ImageSize{width, height});
        info->changeFrameSetPosition(scale, center);
        frameSet.image = info;
    }
    // Returns null when the factory refuses to make a window, which some tests expect. Without
    // withSetting only the factory's own argument is null; the gallery wrap still points at the
    // frame setting. The fakes are fixture members passed by address or reference, so they outlive
    // the windows a test creates.
    std::shared_ptr<GWImageEditWindowPresentationModel> createWindow(bool withSetting = true) {
        galleryWrap.frameSet = &frameSet;
        galleryWrap.frameSetting = &frameSetting;
        return GWImageEditWindowPresentationModel::create(
            opener.get(), mainModel()->getImageCacheSystemID(), galleryWrap, frameSet,
            withSetting ? &frameSetting : nullptr, *mainModel()->getImageRootAccessor(), creator,
            calculator, common::AffineTransformRotateType::Rotate0);
    }
    void runWindow(const std::shared_ptr<GWImageEditWindowPresentationModel>& window,
                   const std::function<void(GWImageEditWindowPresentationModel&)>& script) {
        // The script has to be registered before the window is given to the opener, because that
        // assignment opens the window and runs the script. The run is over when runWindow returns,
        // so scripts may capture a test's locals by reference. Each script ends with ok or cancel,
        // which closes the window.
        harness.onWindow("GWImageEditWindowPresentationModel",
                         [script](presentationtest::WindowRun& run) {
                             script(*run.as<GWImageEditWindowPresentationModel>());
                         });
        opener->setGwImageEditWindow(window);
    }
    static std::vector<double> valuesOf(const RectDouble& r) {
        return {r.getLeft(), r.getTop(), r.getWidth(), r.getHeight()};
    }
    static std::vector<double> valuesOf(const std::shared_ptr<RectDoublePresentationModel>& r) {
        // A missing rectangle becomes an empty list, so a comparison fails with a readable message
        // instead of dereferencing null.
        return r ? valuesOf(*r->toRectDouble()) : std::vector<double>{};
    }
    // Where the frame set's origin and far corner land in image pixels.
    static std::vector<double> placed(const GWImageEditWindowPresentationModel& window) {
        // The base size is in points and the transform leads to image pixels: a base of 720 × 360
        // at scale 4 gives a rectangle of 180 × 90. The result shows position and scale together.
        const auto base = window.getBaseSize_px();
        return valuesOf(window.frameSetTransform()->convertRect(
            RectDouble(0, 0, base.getWidth(), base.getHeight())));
    }

    std::shared_ptr<model::GWImageInfo> info;
    GWEditFrameSet frameSet;
    testing::FakeFrameSetting frameSetting;
    previewtest::PlainGalleryWrap galleryWrap;
    GWEditRotateCalculator calculator;
    std::shared_ptr<GWEditRecordingCreator> creator = std::make_shared<GWEditRecordingCreator>();
};

TEST_F(GWImageEditWindowTest, TheSideEffectChoosesTheOuterSizeAndFramesAndTheTurnSwapsTheBase) {
    // 254 × 127 mm with the sides (720 × 360 points), 203.2 × 101.6 mm of
    // fronts (576 × 288 points).
    frameSet.outer = model::Size(25400, 12700);
    frameSet.circumscribed = model::Size(20320, 10160);
    // The set has two frames of its own and the gallery wrap below has three, so the number of
    // frames alone tells which source the window used.
    frameSet.ownFrames = {model::Rect(0, 0, 12700, 12700), model::Rect(12700, 0, 12700, 12700)};
    galleryWrap.frames = {model::Rect(0, 0, 10160, 10160), model::Rect(10160, 0, 10160, 10160),
                          model::Rect(0, 0, 2540, 2540)};
    struct Case {
        const char* what;
        bool withSetting;
        model::GWFrameSideEffectType effect;
        model::ImageRotate rotate;
        std::vector<double> base;
        size_t frames;
    };
    using Effect = model::GWFrameSideEffectType;
    // Image and blurred sides take the outer size and the set's own frames; the other effects, and
    // a missing setting, take the size of the fronts and the gallery wrap's frames. A quarter turn
    // swaps 720 × 360 into 360 × 720, while a half turn leaves it as it is.
    const Case cases[] = {
        {"image sides", true, Effect::Image, 0, {720, 360}, 2},
        {"blurred sides", true, Effect::BlurImage, 0, {720, 360}, 2},
        {"mirrored sides", true, Effect::MirrorImage, 0, {576, 288}, 3},
        {"white sides", true, Effect::White, 0, {576, 288}, 3},
        {"black sides", true, Effect::Black, 0, {576, 288}, 3},
        {"no frame setting", false, Effect::Image, 0, {576, 288}, 3},
        {"a quarter turn", true, Effect::Image, 1, {360, 720}, 2},
        {"a half turn", true, Effect::Image, 2, {720, 360}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frameSetting.effect = c.effect;
        useImage(400, 300, 1.0, model::Point(200, 150), c.rotate);
        const auto window = createWindow(c.withSetting);
        ASSERT_NE(window, nullptr);
        // A base width of 720, or 360 after the quarter turn, occurs in this table only with the
        // outer size; the fronts give 576. So the expected flag can be read from the base.
        EXPECT_EQ(window->isUseFrameSetOuterRect(), c.base[0] == 720 || c.base[0] == 360);
        const auto base = window->getBaseSize_px();
        EXPECT_EQ((std::vector<double>{base.getWidth(), base.getHeight()}), c.base);
        EXPECT_EQ(window->frameRects().size(), c.frames);
    }
    // The turned frames follow calcRotateFrameRect, in points.
    frameSetting.effect = Effect::Image;
    useImage(400, 300, 1.0, model::Point(200, 150), 1);
    const auto window = createWindow();
    model::Rect turned;
    // The expected place comes from the same calculation on the unturned second frame, with the
    // outer size before the turn. Multiplying by 72 / 2540 then turns hundredths of a millimetre
    // into points: 12700 becomes 360, on both sides because the frame is square.
    model::GWFrameSetCalc::calcRotateFrameRect(model::Rect(12700, 0, 12700, 12700),
                                               model::Size(25400, 12700), 1, &turned);
    EXPECT_EQ(valuesOf(window->frameRects().at(1)),
              (std::vector<double>{turned.getLeft() * 72 / 2540.0, turned.getTop() * 72 / 2540.0,
                                   360, 360}));
}

TEST_F(GWImageEditWindowTest, TheStoredCentreIsHeldSoTheFrameSetStaysOnTheImage) {
    // 720 × 360 points at scale 4 cover 180 × 90 pixels of a 400 × 300 image.
    frameSet.outer = model::Size(25400, 12700);
    // With both sizes equal, the choice between outer size and fronts cannot influence the
    // placement.
    frameSet.circumscribed = frameSet.outer;
    frameSetting.effect = model::GWFrameSideEffectType::Image;
    struct Case {
        const char* what;
        double scale;
        model::Point center;
        std::vector<double> placedRect;
    };
    // The unrestricted left is the centre minus half the width: 200 - 90 = 110. A centre at 50
    // would give -40 and is held at 0; one at 390 would end at 480, so the left goes back to 400 -
    // 180 = 220. At scale 1.5 the set is 480 wide and cannot fit; the right limit prevails, giving
    // 400 - 480 = -80 and not the centred -40. Its height of 240 still fits, so the top is 150 -
    // 120 = 30.
    const Case cases[] = {
        {"inside", 4.0, {200, 150}, {110, 105, 180, 90}},
        {"too near the left edge", 4.0, {50, 150}, {0, 105, 180, 90}},
        {"too near the right edge", 4.0, {390, 150}, {220, 105, 180, 90}},
        {"too near the top", 4.0, {200, 10}, {110, 0, 180, 90}},
        {"wider than the image", 1.5, {200, 150}, {-80, 30, 480, 240}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        useImage(400, 300, c.scale, c.center);
        const auto window = createWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(placed(*window), c.placedRect);
    }
}

TEST_F(GWImageEditWindowTest, NothingIsMadeWithoutImageInformationSizeOrPosition) {
    frameSet.outer = model::Size(25400, 12700);
    EXPECT_EQ(createWindow(), nullptr) << "no image information";
    // The information object exists now but was never initialized with the id of a placed image,
    // so this reaches a later condition than the null above.
    frameSet.image = std::make_shared<model::GWImageInfo>();
    EXPECT_EQ(createWindow(), nullptr) << "an image the image root does not know";
    useImage(400, 300, 4.0, model::Point(200, 150));
    // The counterpart: the frame set is unchanged, so the two nulls above were due to the image
    // information.
    EXPECT_NE(createWindow(), nullptr);
}

TEST_F(GWImageEditWindowTest, TheDisplayAreaDrawsOnlyOnceItHasASizeAndAsksForTheShownSize) {
    frameSet.outer = model::Size(25400, 12700);
    frameSet.circumscribed = frameSet.outer;
    // Four frames, to match the four z values from 2 to 5 expected below.
    frameSet.ownFrames = {model::Rect(0, 0, 12700, 12700), model::Rect(12700, 0, 12700, 12700),
                          model::Rect(0, 0, 6350, 6350), model::Rect(6350, 0, 6350, 6350)};
    frameSetting.effect = model::GWFrameSideEffectType::Image;
    useImage(400, 300, 4.0, model::Point(200, 150));
    runWindow(createWindow(), [&](GWImageEditWindowPresentationModel& w) {
        EXPECT_TRUE(w.getIsEnableClear());
        const auto area = w.getDisplayArea_gunit();
        // The sides arrive one at a time, as separate property changes. After the first one the
        // area is 200 × 0, and nothing may be drawn or requested from that half-set state.
        area->setFromViewModelWidth(200);
        EXPECT_TRUE(w.getAuxiliaryDraws().empty()) << "0 high";
        EXPECT_TRUE(creator->requests.empty());
        area->setFromViewModelHeight(150);
        // Exactly one request, made once the second side is known: the 400 × 300 image fits 200 ×
        // 150 at exactly half its size.
        ASSERT_EQ(creator->requests.size(), 1u);
        EXPECT_EQ(creator->requests[0], (model::ImageSize{200, 150}));
        std::vector<int> z;
        for (const auto& draw : w.getAuxiliaryDraws()) {
            z.push_back(draw->getZIndex());
        }
        EXPECT_EQ(z, (std::vector<int>{1, 2, 3, 4, 5, 12, 13, 14, 15, 16, 17, 18, 19}));
        EXPECT_EQ(w.mouseCursorEventHandlers().size(), 10u);
        w.cancel();
    });
    // Checked after the run: the cancel in the script closed the window once.
    EXPECT_EQ(opener->closedGwImageEditWindows, 1);
}

TEST_F(GWImageEditWindowTest, OkAnswersTheRoundedCentreAndTheScaleCancelAnswersNothing) {
    frameSet.outer = model::Size(25400, 12700);
    frameSet.circumscribed = frameSet.outer;
    frameSetting.effect = model::GWFrameSideEffectType::Image;
    useImage(400, 300, 4.0, model::Point(200, 150));
    // Each round gets a window of its own, because the answer stays on the window after it has
    // closed.
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "OK" : "Cancel");
        const auto window = createWindow();
        double scale = 0.0;
        runWindow(window, [&](GWImageEditWindowPresentationModel& w) {
            // An editable rectangle whose centre is (10.5, 20.4).
            w.getGwImageEdit()->updateEdittableRect_px(RectDouble(1.5, 15.9, 18, 9));
            // Read from the model after the rectangle was changed, and kept outside the script so
            // that the window's answer can be compared once it has closed.
            scale = w.getGwImageEdit()->getImageScale();
            confirm ? w.ok() : w.cancel();
        });
        EXPECT_EQ(window->isSuccess(), confirm);
        // After a cancel the result keeps its zeros although the model was edited, so a caller has
        // to look at isSuccess before using the scale or the centre.
        EXPECT_EQ(window->getResultImageScale(), confirm ? scale : 0.0);
        // The centre is 1.5 + 18 / 2 = 10.5 across and 15.9 + 9 / 2 = 20.4 down; rounding to the
        // nearest whole pixel gives 11 and 20, where cutting off would give 10 and 20.
        const model::Point center = window->getResultFrameSetCenter_px();
        EXPECT_EQ((std::vector<int>{center.getX(), center.getY()}),
                  confirm ? (std::vector<int>{11, 20}) : (std::vector<int>{0, 0}));
    }
}

TEST_F(GWImageEditWindowTest, TheMouseMovesAndResizesTheFrameSetAndClearPutsItBack) {
    frameSet.outer = model::Size(25400, 12700);
    frameSet.circumscribed = frameSet.outer;
    frameSetting.effect = model::GWFrameSideEffectType::Image;
    // The default place of this frame set on this image, as a fresh window shows it.
    useImage(400, 300, 1.0, model::Point(0, 0));
    double defaultScale = 1.0;
    model::Point defaultCenter(0, 0);
    // The calculation answers through its last two arguments. They are stored in the information
    // first, so that a window opened on them shows the rectangle that clear has to bring back.
    model::GWFrameSetCalc::calcDefaultFrameSetPosition(*info, model::Size100mm(25400, 12700), 0,
                                                       &defaultScale, &defaultCenter);
    info->changeFrameSetPosition(defaultScale, defaultCenter);
    // Taken before the stored position is changed again, since the next window uses the same
    // information object.
    const auto fresh = valuesOf(createWindow()->getEdittableRect_px());

    // The window under test opens away from the default place, so returning to fresh cannot be
    // mistaken for returning to the opening position.
    info->changeFrameSetPosition(4.0, model::Point(200, 150));
    runWindow(createWindow(), [&](GWImageEditWindowPresentationModel& w) {
        sizeArea(w.getDisplayArea_gunit(), 400, 300);
        const auto transform = w.getAffineTransform();
        ASSERT_NE(transform, nullptr);
        const RectDouble before = *w.getEdittableRect_px()->toRectDouble();
        // The mouse works in view coordinates and the rectangle is in image pixels, so positions
        // are converted before they are used as mouse positions.
        const RectDouble view = transform->convertRect(before);
        // A copy of the list, kept to show further down that the resize produced different draw
        // objects.
        const auto drawsBefore = w.getAuxiliaryDraws();

        // Hovering the bottom-right corner shows its cursor; pressing there resizes.
        w.mouseDrag(mouseAt(view.getRight(), view.getBottom()));
        // No button is down yet, so the drag call just before this is a plain hover: it changes
        // the cursor and starts no resize.
        EXPECT_EQ(w.getMouseCursorType(), MouseCursorTypeID::SizeNWSE);
        w.mouseDown(mouseAt(view.getRight(), view.getBottom()));
        EXPECT_TRUE(w.isPressInProgress());
        w.mouseDrag(mouseAt(view.getRight() + 30, view.getBottom() + 30));
        w.mouseUp(mouseAt(view.getRight() + 30, view.getBottom() + 30));
        EXPECT_FALSE(w.isPressInProgress());
        const RectDouble resized = *w.getEdittableRect_px()->toRectDouble();
        EXPECT_GT(resized.getWidth(), before.getWidth());
        // The base of 720 × 360 points has the ratio 2, which a resize must keep even though the
        // mouse moved by equal amounts both ways. The quotient is computed, hence a tolerance.
        EXPECT_NEAR(resized.getWidth() / resized.getHeight(), 2.0, 1e-9) << "proportions kept";
        EXPECT_NE(w.getAuxiliaryDraws(), drawsBefore) << "redrawn";

        // A press inside moves it.
        const RectDouble now = transform->convertRect(resized);
        // The centre is far from the corner and edge areas, which would otherwise take the press
        // before the inside does.
        const double cx = now.getLeft() + now.getWidth() / 2;
        const double cy = now.getTop() + now.getHeight() / 2;
        w.mouseDown(mouseAt(cx, cy));
        w.mouseDrag(mouseAt(cx - 20, cy - 10));
        // Ends the press through mouseDragEnd, where the resize above ended through mouseUp; both
        // ways of finishing are covered.
        w.mouseDragEnd(mouseAt(cx - 20, cy - 10));
        const RectDouble moved = *w.getEdittableRect_px()->toRectDouble();
        EXPECT_LT(moved.getLeft(), resized.getLeft());
        // Exact equality is meant: a move shifts the rectangle and must not recompute its size.
        EXPECT_EQ(moved.getWidth(), resized.getWidth());

        // The point lies outside the 400 × 300 area, and leaving takes the cursor type back to
        // None.
        w.mouseLeave(mouseAt(500, 500));
        EXPECT_EQ(w.getMouseCursorType(), MouseCursorTypeID::None);
        w.clear();
        // Clear goes to the calculated default place, not to the scale 4 position the window was
        // opened with, and it undoes the resize and the move together.
        EXPECT_EQ(valuesOf(w.getEdittableRect_px()), fresh);
        w.ok();
    });
}

TEST_F(GWImageEditWindowTest, AnImageTooSmallToEditDrawsNothingAndIgnoresPresses) {
    frameSet.outer = model::Size(25400, 12700);
    frameSet.circumscribed = frameSet.outer;
    // Only 10 pixels wide. The window is still created, unlike with missing image information; it
    // is editing that is switched off.
    useImage(10, 500, 1.0, model::Point(5, 250));
    const auto window = createWindow();
    ASSERT_NE(window, nullptr);
    runWindow(window, [&](GWImageEditWindowPresentationModel& w) {
        EXPECT_FALSE(w.getIsEnableClear());
        // The area gets a real size here, so the empty lists below are due to the image and not to
        // an area without height.
        sizeArea(w.getDisplayArea_gunit(), 300, 300);
        EXPECT_TRUE(w.getAuxiliaryDraws().empty());
        EXPECT_TRUE(w.mouseCursorEventHandlers().empty());
        w.mouseDown(mouseAt(150, 150));
        EXPECT_FALSE(w.isPressInProgress());
        // Even OK does not count as success when nothing could be edited, so the caller gets the
        // same zero scale as after a cancel.
        w.ok();
    });
    EXPECT_FALSE(window->isSuccess());
    EXPECT_EQ(window->getResultImageScale(), 0.0);
}

TEST_F(GWImageEditWindowTest, AChangeTheWindowCausedItselfIsNotDispatchedBackToIt) {
    frameSet.outer = model::Size(25400, 12700);
    frameSet.circumscribed = frameSet.outer;
    frameSetting.effect = model::GWFrameSideEffectType::Image;
    useImage(400, 300, 4.0, model::Point(200, 150));
    const auto window = createWindow();
    // Kept as a pointer: the first check below compares the object itself, so even a replacement
    // with equal numbers would be noticed.
    const auto shown = window->getEdittableRect_px();
    const auto model = window->getGwImageEdit();
    // The second argument names the observer that caused the change. The model takes the new
    // rectangle, but the window finds itself named as the cause and keeps what it shows.
    model->setFromObserverEdittableRect_px(model::RectDouble::create(0, 0, 90, 45), window.get());
    EXPECT_EQ(window->getEdittableRect_px(), shown) << "its own change";
    // A new rectangle object with the same numbers and no observer named as the cause, so this
    // time the window must follow.
    model->setFromObserverEdittableRect_px(model::RectDouble::create(0, 0, 90, 45), nullptr);
    EXPECT_EQ(valuesOf(window->getEdittableRect_px()), (std::vector<double>{0, 0, 90, 45}));
    // The 720 × 360 base now lies on 90 × 45 pixels, so the transform has to go from scale 4 to
    // scale 8 along with the new origin.
    EXPECT_EQ(placed(*window), (std::vector<double>{0, 0, 90, 45}))
        << "the frame-set transform follows";
}

TEST_F(GWImageEditWindowTest, OverARealPictureTheFrameSetIsMovedAndTheResultHandedBack) {
    frameSet.outer = model::Size(25400, 12700);
    frameSet.circumscribed = frameSet.outer;
    frameSetting.effect = model::GWFrameSideEffectType::Image;
    useImage(640, 480, 2.0, model::Point(320, 240));
    // createWindow is not used because it passes the recording creator; this window needs the
    // application's real image data creator, so the frame set is wired up by hand.
    galleryWrap.frameSet = &frameSet;
    const auto window = GWImageEditWindowPresentationModel::create(
        opener.get(), mainModel()->getImageCacheSystemID(), galleryWrap, frameSet, &frameSetting,
        *mainModel()->getImageRootAccessor(), mainModel()->getImageDataCreator(), calculator,
        common::AffineTransformRotateType::Rotate0);
    ASSERT_NE(window, nullptr);
    PointDouble centreBefore;
    runWindow(window, [&](GWImageEditWindowPresentationModel& w) {
        sizeArea(w.getDisplayArea_gunit(), 320, 240);
        // The picture is made asynchronously, so the script waits for it before it starts to use
        // the mouse.
        ASSERT_TRUE(waitForPicture(w.getImageDraw_px()));
        // Read just before the press and kept outside the script, because the expected result is
        // this centre plus the move.
        centreBefore = w.getGwImageEdit()->getFrameSetCenter_px();
        const auto view =
            w.getAffineTransform()->convertRect(*w.getEdittableRect_px()->toRectDouble());
        const double cx = view.getLeft() + view.getWidth() / 2;
        const double cy = view.getTop() + view.getHeight() / 2;
        w.mouseDown(mouseAt(cx, cy));
        w.mouseDrag(mouseAt(cx + 10, cy + 5));
        w.mouseUp(mouseAt(cx + 10, cy + 5));
        w.ok();
    });
    EXPECT_TRUE(window->isSuccess());
    // Moving leaves the scale as stored. At scale 2 the frame set covers 360 × 180 of the 640 ×
    // 480 pixels, from 140 to 500 across, so a move of 20 pixels stays clear of the image edge and
    // is not shortened.
    EXPECT_EQ(window->getResultImageScale(), 2.0);
    const model::Point centre = window->getResultFrameSetCenter_px();
    // Ten view points at half a point per pixel are twenty pixels.
    EXPECT_EQ((std::vector<int>{centre.getX(), centre.getY()}),
              (std::vector<int>{static_cast<int>(std::lround(centreBefore.getX() + 20)),
                                static_cast<int>(std::lround(centreBefore.getY() + 10))}));
    // Once the run has ended the opener no longer holds the window; the test's own pointer keeps
    // it alive for the result checks above.
    EXPECT_EQ(opener->getGwImageEditWindow(), nullptr);
}

} // namespace
} // namespace qmk::view_model::imageedittest
