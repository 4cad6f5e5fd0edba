// The trim window's and the gallery-wrap image edit window's previews on real
// widgets, offscreen: the drawing area announced and the busy indicator
// centred, the items drawn in z order inside the margin, the shared image
// drawing's fitting, turning and alpha, the mouse sequence the window view
// models receive, the indicator following the image's request and every drop
// refused.
#include "ManualTimerScheduler.h"
#include "PreviewItemFixtures.h"
#include "ViewsTestApplication.h"

#include "qmk/common/InputEventData.h"
#include "qmk/presentation/imageedit/GWImageEditWindowPresentationModelBase.h"
#include "qmk/presentation/imageedit/TrimSettingWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/QMKExcludeAreaInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWImageEditWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKLineDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKPointDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectViewModel.h"
#include "qmk/ui/viewmodel/QMKTrimSettingWindowViewModel.h"
#include "qmk/ui/views/GWImageEditPreviewView.h"
#include "qmk/ui/views/MQTProgressAnimationImageView.h"
#include "qmk/ui/views/MQTTrimSettingPreviewView.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using Objects = std::vector<std::shared_ptr<QMKObjectViewModel>>;
using Names = std::vector<std::string>;

// One recorded mouse command; x and y are both -1 when the event carried no position.
struct ReceivedCall {
    std::string name;
    double x;
    double y;
};

// A window's presentation model recording the mouse commands it receives.
template <class Base> class RecordingEditWindow : public Base {
public:
    using Base::Base;
    using PresentationBase = Base;
    std::vector<ReceivedCall> calls;
    // Only the names, in order of arrival, so that a whole sequence compares with one expected
    // list.
    Names names() const {
        Names n;
        for (const auto& c : calls) {
            n.push_back(c.name);
        }
        return n;
    }

protected:
    // Stores the position's numbers at once, so a later look at the record does not depend on the
    // event object.
    void keep(const char* name, const std::shared_ptr<model::MouseEventData>& e) {
        const auto position = e->getPosition();
        calls.push_back(
            {name, position ? position->getValue().x : -1, position ? position->getValue().y : -1});
    }
    void onMouseDown(const std::shared_ptr<model::MouseEventData>& e) override {
        keep("mouseDown:", e);
    }
    void onMouseDrag(const std::shared_ptr<model::MouseEventData>& e) override {
        keep("mouseDrag:", e);
    }
    void onMouseUp(const std::shared_ptr<model::MouseEventData>& e) override {
        keep("mouseUp:", e);
    }
    void onMouseDragEnd(const std::shared_ptr<model::MouseEventData>& e) override {
        keep("mouseDragEnd:", e);
    }
    void onMouseLeave(const std::shared_ptr<model::MouseEventData>& e) override {
        keep("mouseLeave:", e);
    }
};

using RecordingTrim = RecordingEditWindow<view_model::TrimSettingWindowPresentationModelBase>;
using RecordingImageEdit = RecordingEditWindow<view_model::GWImageEditWindowPresentationModelBase>;

// Delivers a mouse event synchronously, so the caller can check its effect on the next line. The
// button is the one that caused the event and the buttons are those down after it, which is why a
// move names no button and a release leaves none down.
void send(QWidget& view, QEvent::Type type, QPointF at, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, view.mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &event);
}
void press(QWidget& view, QPointF at) {
    send(view, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}
// Differs from hover only in the held left button, and that is what tells a drag from a plain
// move.
void drag(QWidget& view, QPointF at) {
    send(view, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
}
void hover(QWidget& view, QPointF at) {
    send(view, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}
void release(QWidget& view, QPointF at) {
    send(view, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}
// Sent by hand, since no real pointer moves in these tests; the view may get it while a button is
// still down.
void leave(QWidget& view) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&view, &event);
}

// Makes an image item that is opaque and upright. A null picture leaves the image data unset,
// which lets a test have an item whose image has not arrived. The destination is cut to whole
// numbers, because its rectangle takes 32-bit integers.
std::shared_ptr<QMKImageDrawViewModel> imageDraw(const QImage& picture, double l, double t,
                                                 double w, double h, int z, int status = 2) {
    auto item = std::make_shared<QMKImageDrawViewModel>();
    if (!picture.isNull()) {
        item->imageDataChanged(test::osImage(picture));
    }
    auto dst = std::make_shared<QMKRectViewModel>();
    dst->leftChanged(static_cast<int32_t>(l));
    dst->topChanged(static_cast<int32_t>(t));
    dst->widthChanged(static_cast<int32_t>(w));
    dst->heightChanged(static_cast<int32_t>(h));
    item->dstRectChanged(dst);
    item->alphaChanged(255);
    item->rotateChanged(0);
    item->zIndexChanged(z);
    item->requestStatusChanged(status);
    return item;
}

// Takes only red, green and blue from the fill, so an alpha in the colour given here has no
// effect.
std::shared_ptr<QMKRectDrawDoubleViewModel> rectDraw(double l, double t, double w, double h,
                                                     QColor fill, int z) {
    auto item = std::make_shared<QMKRectDrawDoubleViewModel>();
    item->dstRect_gunitChanged(test::rectDouble(l, t, w, h));
    item->fillChanged(test::colour(fill.red(), fill.green(), fill.blue()));
    item->zIndexChanged(z);
    return item;
}

std::shared_ptr<QMKPointDoubleViewModel> point(double x, double y) {
    auto p = std::make_shared<QMKPointDoubleViewModel>();
    p->xChanged(x);
    p->yChanged(y);
    return p;
}

std::shared_ptr<QMKLineDrawDoubleViewModel> lineDraw(double x0, double y0, double x1, double y1,
                                                     QColor stroke, int z) {
    auto item = std::make_shared<QMKLineDrawDoubleViewModel>();
    item->startPoint_gunitChanged(point(x0, y0));
    item->endPoint_gunitChanged(point(x1, y1));
    item->strokeChanged(test::colour(stroke.red(), stroke.green(), stroke.blue()));
    // Thick enough to hit with a single pixel: a horizontal line at y 40 covers about 38 to 42.
    item->strokeThicknessChanged(4);
    item->zIndexChanged(z);
    return item;
}

QImage solid(int w, int h, QColor colour) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// The smallest rectangle holding every pixel that is not transparent.
QRect paintedBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                // Uniting with a null rectangle gives the other one, so the first painted pixel
                // starts the bounds, and an image with nothing painted gives QRect().
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

class EditPreviewViews : public ::testing::Test {
protected:
    // Runs before each test body, so the callbacks are in place when the body makes its view
    // models.
    EditPreviewViews() {
        QMKTrimSettingWindowViewModel::installCallbacks();
        QMKGWImageEditWindowViewModel::installCallbacks();
    }
    QApplication& application = test::viewsTestApplication();
    // The previews get its address; they are locals of the test bodies and so are gone before it
    // is.
    test::ManualTimerScheduler timers;
};

TEST_F(EditPreviewViews, TheTrimPreviewAnnouncesItsDrawAreaAndCentresTheIndicatorOnEveryResize) {
    const auto vm = std::make_shared<QMKTrimSettingWindowViewModel>();
    // A value no case expects, so a passing check means that the preview wrote the area itself.
    vm->drawArea_gunitChanged(test::rectDouble(7, 7, 7, 7));
    MQTTrimSettingPreviewView view(nullptr, &timers);
    view.resize(400, 300);
    view.setObjectController(vm);
    view.awakeFromNib();
    // Shown: Qt tells a hidden widget of a resize only once it is shown.
    view.show();
    // The area is the view less a margin of 5 on each side, 400 - 10 = 390 by 300 - 10 = 290, and
    // counts from its own corner. The indicator is 48 square and centred in the whole view: (400 -
    // 48)/2 = 176 and (300 - 48)/2 = 126.
    const struct {
        QSize size;
        QRectF area;
        QPoint indicator;
    } cases[] = {{{400, 300}, {0, 0, 390, 290}, {176, 126}},
                 {{600, 400}, {0, 0, 590, 390}, {276, 176}}};
    for (const auto& c : cases) {
        // The first case repeats the size the view already has, so it checks what the set-up
        // announced; the second one is a real resize.
        view.resize(c.size);
        const auto area = vm->drawArea_gunit();
        ASSERT_TRUE(area);
        EXPECT_EQ(QRectF(area->left(), area->top(), area->width(), area->height()), c.area);
        ASSERT_NE(view.progressView(), nullptr);
        EXPECT_EQ(view.progressView()->geometry(), QRect(c.indicator, QSize(48, 48)));
        // The widget for mouse events covers the same inset area, but is placed in the view's
        // coordinates and so starts at (5, 5).
        EXPECT_EQ(view.mouseEventRectView()->geometry(),
                  QRect(5, 5, c.size.width() - 10, c.size.height() - 10));
    }
}

TEST_F(EditPreviewViews, TrimItemsAreDrawnInZOrderInsideTheMargin) {
    const auto vm = std::make_shared<QMKTrimSettingWindowViewModel>();
    // All three overlap at (40, 40) of the drawing area.
    const auto image = imageDraw(solid(50, 50, Qt::green), 20, 20, 50, 50, 3);
    const auto rect = rectDraw(0, 0, 60, 60, Qt::red, 1);
    const auto line = lineDraw(10, 40, 100, 40, Qt::blue, 2);
    // The items are handed over in an order other than that of their z indexes, 3, 1 and 2, so the
    // list below comes out right only if it is sorted.
    vm->imageDraw_pxChanged(image);
    vm->trimRectDraws_gunitChanged(Objects{rect});
    vm->trimRectLines_gunitChanged(Objects{line});
    MQTTrimSettingPreviewView view(nullptr, &timers);
    view.resize(200, 150);
    view.setObjectController(vm);
    view.awakeFromNib();

    const auto contents = view.sortedDrawContents();
    ASSERT_TRUE(contents);
    ASSERT_EQ(contents->size(), 3u);
    EXPECT_EQ((*contents)[0].contentType, MQTTrimSettingPreviewView::RectContent);
    EXPECT_EQ((*contents)[1].contentType, MQTTrimSettingPreviewView::LineContent);
    EXPECT_EQ((*contents)[2].contentType, MQTTrimSettingPreviewView::ImageContent);

    const QImage shot = test::rendered(view);
    // Pixels of the shot include the margin: (45, 45) is (40, 40) of the drawing area, where the
    // three items meet and the highest z index wins.
    EXPECT_EQ(shot.pixelColor(45, 45), QColor(Qt::green)) << "the image is drawn last";
    // (10, 40) of the drawing area, where the line begins; the image starts only at x 20, so it
    // does not cover this point.
    EXPECT_EQ(shot.pixelColor(15, 45), QColor(Qt::blue)) << "the line over the rectangle";
    EXPECT_EQ(shot.pixelColor(15, 15), QColor(Qt::red));
    EXPECT_EQ(qAlpha(shot.pixel(2, 2)), 0) << "nothing in the margin";
    // The rectangle starts at the drawing area's origin, so the first painted pixel shows exactly
    // where the margin ends.
    EXPECT_EQ(paintedBounds(shot).topLeft(), QPoint(5, 5));
}

TEST_F(EditPreviewViews, TheImageDrawingFitsTurnsAndFadesTheImageIntoItsDestination) {
    // Left half red, right half blue.
    const QImage picture = test::halvesImage(300, 200);
    // The 300 by 200 picture shrinks to a third to fit the square, 100 by about 66.7, which leaves
    // (100 - 66.7)/2, about 17, free above and below. A quarter turn swaps the sides, so the free
    // strips are then at the left and right.
    const struct {
        const char* what;
        int rotate;
        uint32_t alpha;
        QRect bounds;
        QPoint redAt;
        QPoint blueAt;
    } cases[] = {
        {"upright, letterboxed", 0, 255, {0, 17, 100, 66}, {25, 50}, {75, 50}},
        {"a quarter turn clockwise: the left half on top",
         1,
         255,
         {17, 0, 66, 100},
         {50, 25},
         {50, 75}},
        {"a half turn", 2, 255, {0, 17, 100, 66}, {75, 50}, {25, 50}},
        {"three quarters: the left half at the bottom",
         3,
         255,
         {17, 0, 66, 100},
         {50, 75},
         {50, 25}},
        {"at alpha 128", 0, 128, {0, 17, 100, 66}, {25, 50}, {75, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QImage target(100, 100, QImage::Format_ARGB32);
        target.fill(Qt::transparent);
        {
            // The painter lives in its own block, so painting has ended before the pixels are
            // read.
            QPainter painter(&target);
            // The null source rectangle stands for the whole picture, as both halves turn up in
            // the result.
            MQTTrimSettingPreviewView::drawImagesWithImage(painter, picture, QRectF(),
                                                           QRectF(0, 0, 100, 100), c.rotate,
                                                           c.alpha, QTransform(), true);
        }
        const QRect bounds = paintedBounds(target);
        // The fitted edges fall on fractions of a pixel, so each bound may be off by one.
        EXPECT_LE(std::abs(bounds.left() - c.bounds.left()), 1);
        EXPECT_LE(std::abs(bounds.top() - c.bounds.top()), 1);
        EXPECT_LE(std::abs(bounds.width() - c.bounds.width()), 1);
        EXPECT_LE(std::abs(bounds.height() - c.bounds.height()), 1);
        const QColor red = target.pixelColor(c.redAt);
        const QColor blue = target.pixelColor(c.blueAt);
        // The target's format is not premultiplied, so at alpha 128 only the alpha drops while the
        // red and blue components stay full.
        EXPECT_NEAR(red.alpha(), static_cast<int>(c.alpha), 1);
        EXPECT_GT(red.red(), 250);
        EXPECT_EQ(red.blue(), 0);
        EXPECT_GT(blue.blue(), 250);
        EXPECT_EQ(blue.red(), 0);
    }
    // The given transform maps the destination; without an active painter or
    // a destination nothing is drawn.
    QImage target(100, 100, QImage::Format_ARGB32);
    target.fill(Qt::transparent);
    {
        QPainter painter(&target);
        // The destination has the picture's own proportions, so there are no free strips: 300 by
        // 200 at a tenth is 30 by 20.
        MQTTrimSettingPreviewView::drawImagesWithImage(painter, picture, QRectF(),
                                                       QRectF(0, 0, 300, 200), 0, 255,
                                                       QTransform::fromScale(0.1, 0.1), true);
        MQTTrimSettingPreviewView::drawImagesWithImage(
            painter, picture, QRectF(), QRectF(50, 50, 0, 0), 0, 255, QTransform(), true);
    }
    // Covers both calls above, since a pixel painted for the empty destination at (50, 50) would
    // have widened the bounds.
    EXPECT_EQ(paintedBounds(target), QRect(0, 0, 30, 20));
    // Not respecting the flipped view draws it upside down: the top half,
    // red, at the bottom.
    const QImage topRed = picture.transformed(QTransform().rotate(90));
    target.fill(Qt::transparent);
    {
        QPainter painter(&target);
        MQTTrimSettingPreviewView::drawImagesWithImage(
            painter, topRed, QRectF(), QRectF(0, 0, 100, 100), 0, 255, QTransform(), false);
    }
    EXPECT_GT(target.pixelColor(50, 75).red(), 250);
    EXPECT_GT(target.pixelColor(50, 25).blue(), 250);
    // Never begun on a device, so the call has to return without drawing; getting past it is the
    // whole check.
    QPainter idle;
    MQTTrimSettingPreviewView::drawImagesWithImage(idle, picture, QRectF(), QRectF(0, 0, 10, 10), 0,
                                                   255, QTransform(), true);
}

// Runs the same mouse sequences on either preview: a recording presentation model is wrapped in
// its view model and handed to the view, the events go to the view, and the record shows which
// commands came through. It returns void because ASSERT_TRUE leaves the function with a plain
// return.
template <class View, class Recording, class ViewModel> void checkMouseSequence() {
    const auto pm = createInstance<Recording, typename Recording::PresentationBase>(
        static_cast<view_model::VisualPresentationModel*>(nullptr));
    const auto vm = QMKViewModelUtils::viewModelFrom<ViewModel>(pm);
    ASSERT_TRUE(vm);
    View view;
    view.resize(200, 100);
    // Has to come before awakeFromNib, at least for the image edit preview, which fixes its view
    // model during that set-up.
    view.setObjectController(vm);
    view.awakeFromNib();

    const struct {
        const char* what;
        std::function<void()> steps;
        Names expected;
    } cases[] = {
        {"a release outside after a drag",
         [&] {
             press(view, {50, 50});
             drag(view, {60, 55});
             drag(view, {300, 300});
             release(view, {300, 300});
             leave(view);
         },
         {"mouseDown:", "mouseDrag:", "mouseDrag:", "mouseDragEnd:", "mouseUp:", "mouseLeave:"}},
        {"a hover and an exit during a drag",
         [&] {
             press(view, {50, 50});
             drag(view, {60, 55});
             hover(view, {70, 70});
             leave(view);
             release(view, {60, 55});
         },
         {"mouseDown:", "mouseDrag:", "mouseDragEnd:", "mouseUp:"}},
        {"hovers after the release, then an exit",
         [&] {
             hover(view, {20, 20});
             hover(view, {30, 30});
             leave(view);
         },
         {"mouseDrag:", "mouseDrag:", "mouseLeave:"}},
        {"a click inside",
         [&] {
             press(view, {10, 10});
             release(view, {10, 10});
         },
         {"mouseDown:", "mouseUp:"}},
    };
    // The cases share one view and run in turn, so each must leave it out of a drag, or the next
    // one would start in the wrong state.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pm->calls.clear();
        c.steps();
        EXPECT_EQ(pm->names(), c.expected);
        EXPECT_FALSE(view.isDragging());
    }
    // Positions count from the inset area's top-left corner.
    pm->calls.clear();
    press(view, {50, 50});
    release(view, {50, 50});
    ASSERT_EQ(pm->calls.size(), 2u);
    // The margin of 5 is taken off: 50 - 5 = 45.
    EXPECT_EQ(pm->calls[0].x, 45);
    EXPECT_EQ(pm->calls[0].y, 45);
}

TEST_F(EditPreviewViews, BothPreviewsSendTheMouseAsPressDragDragEndReleaseAndLeave) {
    {
        // The helper's failures name the same lines for both previews, so the trace tells which
        // one was running.
        SCOPED_TRACE("trim");
        checkMouseSequence<MQTTrimSettingPreviewView, RecordingTrim,
                           QMKTrimSettingWindowViewModel>();
    }
    {
        SCOPED_TRACE("gallery-wrap image edit");
        checkMouseSequence<GWImageEditPreviewView, RecordingImageEdit,
                           QMKGWImageEditWindowViewModel>();
    }
}

TEST_F(EditPreviewViews, EveryDropOnTheTrimPreviewIsRefused) {
    MQTTrimSettingPreviewView view(nullptr, &timers);
    view.resize(100, 100);
    view.awakeFromNib();
    QMimeData data;
    data.setText("photo.jpg");
    // Inside the view and with both copy and move allowed, so a refusal cannot come from the
    // position or from a lack of actions.
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    EXPECT_EQ(view.dropViewValidateDrop(view, enter), Qt::IgnoreAction);
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(view.dropViewAcceptDrop(view, drop), false);
    // The calls above ask the handlers directly; this one takes the event's usual way through the
    // widget.
    QCoreApplication::sendEvent(&view, &enter);
    EXPECT_FALSE(enter.isAccepted());
}

TEST_F(EditPreviewViews, WithoutContentNothingIsDrawnAndTheMouseGoesNowhere) {
    MQTTrimSettingPreviewView trim(nullptr, &timers);
    GWImageEditPreviewView edit(nullptr, &timers);
    // The casts give both entries one type, without which the list's type could not be deduced.
    for (QWidget* view : {static_cast<QWidget*>(&trim), static_cast<QWidget*>(&edit)}) {
        view->resize(100, 100);
    }
    trim.awakeFromNib();
    edit.awakeFromNib();
    // The two previews report no content differently: the trim one returns no list, the image edit
    // one an empty list.
    EXPECT_FALSE(trim.sortedDrawContents());
    EXPECT_TRUE(edit.sortedDrawContents().empty());
    // A view model handed over after the set-up is not the image edit
    // preview's: it was fixed then.
    const auto vm = std::make_shared<QMKGWImageEditWindowViewModel>();
    vm->displayArea_gunitChanged(test::rectDouble(1, 2, 3, 4));
    edit.setObjectController(vm);
    edit.resize(200, 200);
    // Still the width set above; an area announced for a 200 wide view would be 200 - 10 = 190
    // wide.
    EXPECT_EQ(vm->displayArea_gunit()->width(), 3);
    for (QWidget* view : {static_cast<QWidget*>(&trim), static_cast<QWidget*>(&edit)}) {
        press(*view, {10, 10});
        drag(*view, {20, 20});
        release(*view, {300, 300});
        // Rendering without items has to leave every pixel transparent, which gives the null
        // rectangle.
        EXPECT_EQ(paintedBounds(test::rendered(*view)), QRect());
    }
}

TEST_F(EditPreviewViews, TheImageEditPreviewAnnouncesItsAreaAndDrawsFramesOverTheImage) {
    const auto vm = std::make_shared<QMKGWImageEditWindowViewModel>();
    vm->displayArea_gunitChanged(test::rectDouble(0, 0, 0, 0));
    vm->imageDraw_pxChanged(imageDraw(solid(100, 100, Qt::green), 0, 0, 100, 100, 0));
    // With the image at z 0 these three put two items above it and one below. They are listed from
    // the highest z index down, the reverse of the drawing order.
    auto outer = rectDraw(0, 0, 60, 60, Qt::red, 2);
    auto inner = rectDraw(10, 10, 30, 30, Qt::blue, 1);
    auto under = rectDraw(80, 80, 40, 40, Qt::yellow, -1);
    // The outer frame leaves a hole around the inner one.
    auto holes = std::make_shared<QMKExcludeAreaInfoViewModel>();
    holes->excludeRectsChanged(
        std::vector<std::shared_ptr<QMKRectDoubleViewModel>>{test::rectDouble(5, 5, 40, 40)});
    outer->excludeArea_gunitChanged(holes);
    vm->auxiliaryDrawsChanged(Objects{outer, inner, under});
    GWImageEditPreviewView view(nullptr, &timers);
    view.resize(600, 400);
    view.setObjectController(vm);
    view.awakeFromNib();

    const auto area = vm->displayArea_gunit();
    EXPECT_EQ(QRectF(area->left(), area->top(), area->width(), area->height()),
              QRectF(0, 0, 590, 390));
    EXPECT_EQ(view.progressView()->geometry(), QRect(276, 176, 48, 48));
    const auto contents = view.sortedDrawContents();
    // Stops the test if the count is wrong, since the lines below index the list.
    ASSERT_EQ(contents.size(), 4u);
    EXPECT_EQ(contents[0].object, under);
    EXPECT_EQ(contents[1].contentType, GWImageEditPreviewView::ImageContent);
    EXPECT_EQ(contents[2].object, inner);
    EXPECT_EQ(contents[3].object, outer);

    const QImage shot = test::rendered(view);
    // The 5 is the margin and the rest is the place in the area: (2, 2) is on the outer frame,
    // whose hole runs from 5 to 45.
    EXPECT_EQ(shot.pixelColor(5 + 2, 5 + 2), QColor(Qt::red)) << "the frame over the image";
    // The inner frame is drawn before the outer one and shows only because the hole leaves its
    // place unpainted.
    EXPECT_EQ(shot.pixelColor(5 + 20, 5 + 20), QColor(Qt::blue)) << "seen through the hole";
    // x 7 is inside the hole but left of the inner frame, which starts at 10.
    EXPECT_EQ(shot.pixelColor(5 + 7, 5 + 30), QColor(Qt::green)) << "the hole shows the image";
    EXPECT_EQ(shot.pixelColor(5 + 90, 5 + 90), QColor(Qt::green)) << "the image over z -1";
    // The yellow square runs from 80 to 120 and the image ends at 100, so only its far corner
    // shows.
    EXPECT_EQ(shot.pixelColor(5 + 110, 5 + 110), QColor(Qt::yellow));
}

TEST_F(EditPreviewViews, TheIndicatorRunsExactlyWhileTheImageIsRequested) {
    const auto trimVm = std::make_shared<QMKTrimSettingWindowViewModel>();
    const auto editVm = std::make_shared<QMKGWImageEditWindowViewModel>();
    // One item shared by both view models, so a single status change has to reach both previews.
    // It has no image data, so the status alone drives the indicator.
    const auto image = imageDraw(QImage(), 0, 0, 10, 10, 0, 0);
    trimVm->imageDraw_pxChanged(image);
    editVm->imageDraw_pxChanged(image);
    MQTTrimSettingPreviewView trim(nullptr, &timers);
    GWImageEditPreviewView edit(nullptr, &timers);
    trim.setObjectController(trimVm);
    edit.setObjectController(editVm);
    trim.awakeFromNib();
    edit.awakeFromNib();
    // 2, 3 and 0 each come right after a 1, so each is seen to stop a running indicator.
    for (const int status : {0, 1, 2, 1, 3, 1, 0}) {
        SCOPED_TRACE(status);
        image->requestStatusChanged(status);
        EXPECT_EQ(trim.progressView()->isProcessing(), status == 1);
        EXPECT_EQ(edit.progressView()->isProcessing(), status == 1);
        // The previews are not shown, so isVisible() would be false at any status; isHidden()
        // tells whether the indicator itself is hidden.
        EXPECT_EQ(trim.progressView()->isHidden(), status != 1);
        EXPECT_EQ(edit.progressView()->isHidden(), status != 1);
    }
    // A new image item that is being requested starts it too.
    trimVm->imageDraw_pxChanged(imageDraw(QImage(), 0, 0, 10, 10, 0, 1));
    EXPECT_TRUE(trim.progressView()->isProcessing());
    // Taking the item away while it is being requested has to stop the indicator as well.
    trimVm->imageDraw_pxChanged(nullptr);
    EXPECT_FALSE(trim.progressView()->isProcessing());
}

} // namespace
} // namespace qmk::ui
