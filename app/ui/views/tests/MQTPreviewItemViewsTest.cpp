// The canvas's item views drawn on real widgets, offscreen, and probed pixel
// by pixel: images fitted, filled, turned and faded; the placeholders; the
// busy animation's delay and the image's arrival; texts laid out turned;
// rectangles, lines, icons and the editing aids with their holes and dashes.
#include "ManualTimerScheduler.h"
#include "PreviewItemFixtures.h"
#include "ViewsTestApplication.h"
#include "qmk/ui/viewmodel/QMKExcludeAreaInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKIconDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKLineDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKPointDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewLineDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewRectDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewTextDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDrawDoubleViewModel.h"
#include "qmk/ui/views/MQTColors.h"
#include "qmk/ui/views/MQTPreviewAuxiliariesLineView.h"
#include "qmk/ui/views/MQTPreviewAuxiliariesView.h"
#include "qmk/ui/views/MQTPreviewIconView.h"
#include "qmk/ui/views/MQTPreviewImageView.h"
#include "qmk/ui/views/MQTPreviewImageViewDelegate.h"
#include "qmk/ui/views/MQTPreviewLineView.h"
#include "qmk/ui/views/MQTPreviewRectView.h"
#include "qmk/ui/views/MQTPreviewTextView.h"
#include "qmk/ui/views/MQTProgressAnimationImageView.h"

#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace qmk::ui {
namespace {

using namespace std::chrono_literals;

// Stands in for the owner of an image view and counts how often it is told of an arrival, so a
// missing call and a doubled one both show.
class CountingImageDelegate : public MQTPreviewImageViewDelegate {
public:
    void imageDidLoad(MQTPreviewImageView& view) override {
        static_cast<void>(view);
        ++loads;
    }
    int loads = 0;
};

// Each channel may differ by up to the tolerance on its own: for an expected 255, 247 passes and
// 246 does not. Alpha is compared too, so a faded red does not pass for Qt::red.
bool near(QRgb pixel, QColor expected, int tolerance = 8) {
    return std::abs(qRed(pixel) - expected.red()) <= tolerance &&
           std::abs(qGreen(pixel) - expected.green()) <= tolerance &&
           std::abs(qBlue(pixel) - expected.blue()) <= tolerance &&
           std::abs(qAlpha(pixel) - expected.alpha()) <= tolerance;
}

class PreviewItemViews : public ::testing::Test {
protected:
    // The window is shown before it has any children. Qt does not show children that are added
    // later, which is why both helpers call show() themselves.
    PreviewItemViews() {
        window.resize(600, 600);
        window.show();
    }
    // A view of the class as a shown child of the window at the frame.
    template <class View> View* child(const QRect& frame) {
        auto* view = new View(&window);
        view->setGeometry(frame);
        view->show();
        return view;
    }
    // Separate from child() because this view takes its frame and the timer scheduler in its
    // constructor. The window owns the view in both cases.
    MQTPreviewImageView* imageView(const QRect& frame) {
        auto* view = new MQTPreviewImageView(frame, &window, &timers);
        view->show();
        return view;
    }

    QApplication& application = test::viewsTestApplication();
    test::ManualTimerScheduler timers;
    // Declared after timers, so it is destroyed first, together with the views that were given a
    // pointer to them.
    QWidget window;
};

TEST_F(PreviewItemViews, ImagesAreFittedFilledTurnedAndCutToTheImage) {
    const QSizeF image(400, 300);
    // The image is 400 by 300. Inscribed in 200 by 200 it is halved to 200 by 150 and starts at y
    // = 25. Filled, the middle 300 by 300 is used, starting at x = 50. Turned a quarter it counts
    // as 300 by 400, so it fits 150 by 200 exactly.
    const struct {
        const char* name;
        QRectF source;
        QRectF destination;
        int rotate;
        bool inscribed;
        // Empty where no source was given and nothing is cropped. A given source is limited to the
        // image, 500 to 400 wide, yet still fills the whole destination. The part at y = 20 stays
        // at 20 and is not counted from the bottom.
        QRectF expectedSource;
        QRectF expectedDrawn;
    } cases[] = {
        {"inscribed", {}, {0, 0, 200, 200}, 0, true, {}, {0, 25, 200, 150}},
        {"filled", {}, {0, 0, 200, 200}, 0, false, {50, 0, 300, 300}, {0, 0, 200, 200}},
        {"turned a quarter", {}, {0, 0, 150, 200}, 1, true, {}, {0, 0, 150, 200}},
        {"source cut to the image",
         {0, 0, 500, 300},
         {0, 0, 500, 300},
         0,
         true,
         {0, 0, 400, 300},
         {0, 0, 500, 300}},
        {"a part kept top-down",
         {10, 20, 100, 50},
         {0, 0, 200, 100},
         0,
         true,
         {10, 20, 100, 50},
         {0, 0, 200, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto geometry = MQTPreviewImageView::drawGeometry(image, c.source, c.destination,
                                                                c.rotate, c.inscribed);
        ASSERT_TRUE(geometry);
        EXPECT_EQ(geometry->source, c.expectedSource);
        EXPECT_EQ(geometry->drawn, c.expectedDrawn);
    }
    // A destination without width leaves no scale to compute, and the result is empty. The loop
    // above asserts the result before it reads from it.
    EXPECT_FALSE(MQTPreviewImageView::drawGeometry(image, {}, {0, 0, 0, 100}, 0, true));
}

TEST_F(PreviewItemViews, AnInscribedImageShowsWholeAndATurnedOneFillsItsSlot) {
    const auto image = test::osImage(test::halvesImage());
    const auto affine = test::scaling();
    auto* upright = imageView(QRect(0, 0, 200, 200));
    upright->setupWithViewModel(test::imageItem(image, 0, 0, 200, 200), affine);
    // The picture is taken in the view's own coordinates, so the pixels below are counted from the
    // view's corner, also for the turned view placed at x = 300.
    const QImage straight = test::rendered(*upright);
    EXPECT_EQ(qAlpha(straight.pixel(100, 10)), 0) << "above the fitted image";
    EXPECT_TRUE(near(straight.pixel(50, 100), Qt::red));
    EXPECT_TRUE(near(straight.pixel(150, 100), Qt::blue));
    EXPECT_EQ(qAlpha(straight.pixel(100, 190)), 0) << "below the fitted image";

    // Turned clockwise, the left half goes to the top.
    auto* turned = imageView(QRect(300, 0, 150, 200));
    turned->setupWithViewModel(test::imageItem(image, 300, 0, 150, 200, true, 1), affine);
    const QImage quarter = test::rendered(*turned);
    EXPECT_TRUE(near(quarter.pixel(75, 50), Qt::red));
    EXPECT_TRUE(near(quarter.pixel(75, 150), Qt::blue));
    // The slot of 150 by 200 has just the proportions of the turned image, so no margin may
    // remain, not even in the corner.
    EXPECT_TRUE(near(quarter.pixel(2, 2), Qt::red)) << "the corner is covered";
}

TEST_F(PreviewItemViews, TheImageIsOpaqueInsideItsDrawAreaAndFadedOutside) {
    // The image is as square as its slot, so fitting leaves no margin and the alpha values come
    // from the draw filter alone. The draw area covers the left 100 columns: x = 50 is inside it
    // and x = 150 outside.
    const auto item = test::imageItem(test::osImage(test::halvesImage(200, 200)), 0, 0, 200, 200);
    item->alphaChanged(255);
    item->drawFilter()->outsideAlphaChanged(128);
    item->drawFilter()->drawAreaRectChanged(test::rectDouble(0, 0, 100, 200));
    auto* view = imageView(QRect(0, 0, 200, 200));
    view->setupWithViewModel(item, test::scaling());
    const QImage pixels = test::rendered(*view);
    EXPECT_EQ(qAlpha(pixels.pixel(50, 100)), 255);
    EXPECT_NEAR(qAlpha(pixels.pixel(150, 100)), 128, 2);

    // Without an image nothing of it shows but the placeholder.
    const auto empty = test::imageItem(nullptr, 0, 0, 200, 200);
    const struct {
        int status;
        int grey;
    } tiles[] = {{1, 107}, {0, 214}, {2, 214}};
    for (const auto& t : tiles) {
        SCOPED_TRACE(t.status);
        empty->requestStatusChanged(t.status);
        // The same view that has just shown an image is set up again with an item that has none,
        // so nothing may remain of the earlier picture.
        view->setupWithViewModel(empty, test::scaling());
        const QImage tile = test::rendered(*view);
        EXPECT_NEAR(qRed(tile.pixel(3, 3)), t.grey, 2) << "the dark square";
        EXPECT_EQ(qAlpha(tile.pixel(3, 3)), 255);
    }
}

TEST_F(PreviewItemViews, TheArrivalIsToldOnceAndTheBusyAnimationWaitsHalfASecond) {
    CountingImageDelegate delegate;
    const auto first = test::imageItem(nullptr, 0, 0, 100, 100);
    auto* view = imageView(QRect(0, 0, 100, 100));
    view->setDelegate(&delegate);
    view->setupWithViewModel(first, test::scaling());
    ASSERT_NE(view->progressView(), nullptr);
    // The animation keeps its size of 48 and is centred: (100 - 48) / 2 = 26.
    EXPECT_EQ(view->progressView()->geometry(), QRect(26, 26, 48, 48));

    first->requestStatusChanged(1);
    // Status 1 is not yet an arrival; only the change to 2 reaches the delegate.
    EXPECT_EQ(delegate.loads, 0);
    first->requestStatusChanged(2);
    EXPECT_EQ(delegate.loads, 1);

    // The animation is stopped after 300 ms, but the clock runs on to 600 ms. A start that had not
    // been cancelled would have fired by then. The restart below gets the full delay anew, and 600
    // ms is enough for it.
    first->isProgressingChanged(true);
    timers.advance(300ms);
    first->isProgressingChanged(false);
    timers.advance(300ms);
    EXPECT_FALSE(view->progressView()->isVisible()) << "stopped before the delay ended";
    first->isProgressingChanged(true);
    timers.advance(600ms);
    EXPECT_TRUE(view->progressView()->isVisible());

    // A second item: the first one's changes no longer reach the view.
    const auto second = test::imageItem(nullptr, 0, 0, 100, 100);
    // The animation was visible for the first item. The second is not in progress, so the new
    // binding must hide it at once, without waiting for a change.
    view->setupWithViewModel(second, test::scaling());
    EXPECT_FALSE(view->progressView()->isVisible());
    first->requestStatusChanged(2);
    EXPECT_EQ(delegate.loads, 1);
    second->requestStatusChanged(2);
    EXPECT_EQ(delegate.loads, 2);
}

TEST_F(PreviewItemViews, ATurnedTextIsLaidOutInItsSlotAndAlignmentSevenIsLeft) {
    const auto text = [](int rotate, int alignment) {
        auto item = std::make_shared<QMKPreviewTextDrawViewModel>();
        item->textDataChanged(std::string("Marquetta preview text"));
        item->dstRectChanged(test::rectDouble(100, 200, 300, 50));
        item->fontNameChanged(std::string("DejaVu Sans"));
        item->fontSizeChanged(18);
        item->isFontFamilyChanged(true);
        item->colorChanged(test::colour(0, 0, 0));
        item->rotateChanged(rotate);
        item->alignmentChanged(alignment);
        return item;
    };
    // The slot is 300 by 50 at 100, 200. For the quarter turn the origin moves to its right edge,
    // 100 + 300 = 400, and width and height change places, so that text laid out in this rectangle
    // lands in the slot once turned.
    EXPECT_EQ(text(1, 0)->dstRectForGUnit(), (common::RectValue<double>{400, 200, 50, 300}));

    const auto inkOf = [&](int rotate, int alignment) {
        // As large as the window, so that ink outside the slot is seen and not cut off. Each call
        // uses a fresh view and deletes it, which also removes it from the window.
        auto* view = child<MQTPreviewTextView>(QRect(0, 0, 600, 600));
        view->setViewModel(text(rotate, alignment));
        view->setAffine(test::scaling());
        const QImage image = test::rendered(*view);
        delete view;
        return image;
    };
    const QImage turned = inkOf(1, 0);
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < turned.height(); ++y) {
        for (int x = 0; x < turned.width(); ++x) {
            // Counts each inked pixel by whether it lies in the unturned slot, x from 100 to 399
            // and y from 200 to 249.
            if (qAlpha(turned.pixel(x, y)) > 0) {
                (x >= 100 && x < 400 && y >= 200 && y < 250 ? inside : outside) += 1;
            }
        }
    }
    // An empty picture would also have no ink outside, so some ink inside is demanded first.
    EXPECT_GT(inside, 50) << "the turned text stands in its slot";
    EXPECT_EQ(outside, 0);

    EXPECT_EQ(inkOf(0, 7), inkOf(0, 0));
    // Alignment 2 must look different, which shows that the comparison above can tell alignments
    // apart at all.
    EXPECT_NE(inkOf(0, 2), inkOf(0, 0));
}

TEST_F(PreviewItemViews, RectanglesShowTheInnerHalfOfTheirOutlineAndNothingWithoutColours) {
    auto item = std::make_shared<QMKPreviewRectDrawViewModel>();
    item->strokeChanged(test::colour(0, 128, 0));
    // The outline is centred on the edge, so 2 of its 4 points fall outside the view and are cut
    // off. Columns 0 and 1 are inked, and column 2 is already clear.
    item->strokeThicknessChanged(4);
    auto* view = child<MQTPreviewRectView>(QRect(10, 10, 40, 30));
    view->setViewModel(item);
    const QImage outline = test::rendered(*view);
    EXPECT_TRUE(near(outline.pixel(0, 15), QColor(0, 128, 0)));
    EXPECT_TRUE(near(outline.pixel(1, 15), QColor(0, 128, 0)));
    EXPECT_EQ(qAlpha(outline.pixel(2, 15)), 0) << "only 2 points of the outline are inside";

    // No fill was ever set, so without the stroke there is nothing left to paint.
    item->strokeChanged(nullptr);
    view->update();
    const QImage nothing = test::rendered(*view);
    for (int y = 0; y < nothing.height(); ++y) {
        for (int x = 0; x < nothing.width(); ++x) {
            // An assertion, so the test ends at the first stray pixel and does not report up to
            // 1200 of them.
            ASSERT_EQ(qAlpha(nothing.pixel(x, y)), 0);
        }
    }
}

TEST_F(PreviewItemViews, AuxiliaryRectanglesLeaveHolesWhereTheirExclusionsLie) {
    auto item = std::make_shared<QMKRectDrawDoubleViewModel>();
    item->fillChanged(test::colour(255, 0, 0));
    auto exclude = std::make_shared<QMKExcludeAreaInfoViewModel>();
    exclude->excludeRectsChanged(
        std::vector<std::shared_ptr<QMKRectDoubleViewModel>>{test::rectDouble(10, 10, 5, 5)});
    item->excludeArea_gunitChanged(exclude);
    auto* view = child<MQTPreviewAuxiliariesView>(QRect(8, 8, 30, 30));
    view->setViewModel(item);
    // Exclusions come in the canvas's coordinates and are moved into the view's: 10 less the
    // view's position of 8 gives 2. The hole then covers 2 to 7 in both directions, and pixel 4, 4
    // lies in it.
    EXPECT_EQ(view->convertExcludeRects(exclude->excludeRects()),
              (std::vector<QRectF>{QRectF(2, 2, 5, 5)}));
    const QImage pixels = test::rendered(*view);
    EXPECT_EQ(qAlpha(pixels.pixel(4, 4)), 0) << "inside the hole";
    EXPECT_TRUE(near(pixels.pixel(15, 15), Qt::red));
    EXPECT_EQ(qAlpha(pixels.pixel(0, 15)), 0) << "the item's rectangle is 1 point inside";
}

TEST_F(PreviewItemViews, DashedLinesStartWithADashAndBreakInsideTheirExclusions) {
    QImage image(80, 20, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined content, so it is cleared before its alpha can be used as a sign
    // of ink.
    image.fill(Qt::transparent);
    {
        // The block ends the painter before the image is read.
        QPainter painter(&image);
        MQTPreviewAuxiliariesLineView::drawDashedLine(
            painter, QRectF(0, 0, 80, 20), {0, 5}, {80, 5}, 2, Qt::black, 4, 2,
            std::vector<QRectF>{QRectF(40, 0, 12, 20)}, false);
    }
    const auto inked = [&](int x) { return qAlpha(image.pixel(x, 5)) > 0; };
    // Dashes of 4 and gaps of 2 repeat every 6 points: ink at 0 to 3, 6 to 9 and from 12 on, none
    // at 4, 5, 10 and 11.
    for (int x : {0, 3, 6, 9, 12}) {
        EXPECT_TRUE(inked(x)) << x;
    }
    for (int x : {4, 5, 10, 11}) {
        EXPECT_FALSE(inked(x)) << x;
    }
    // Without the exclusion there would be ink here at 42 to 45 and 48 to 51, so the clear pixels
    // are owed to the exclusion and not to the gaps.
    for (int x = 40; x < 52; ++x) {
        EXPECT_FALSE(inked(x)) << "inside the exclusion at " << x;
    }

    // A line item whose end point is gone draws nothing.
    auto line = std::make_shared<QMKPreviewLineDrawViewModel>();
    auto start = std::make_shared<QMKPointDoubleViewModel>();
    line->startPointChanged(start);
    line->strokeChanged(test::colour(0, 0, 0));
    auto* view = child<MQTPreviewLineView>(QRect(0, 0, 100, 20));
    view->setViewModel(line);
    // The view has both of its own points and a width, and still draws nothing while the item
    // lacks its end point. Once the item gets one, even without coordinates set, the line appears
    // between the view's points.
    view->setStartPoint({0, 10});
    view->setEndPoint({100, 10});
    view->setLineWidth(3);
    const QImage none = test::rendered(*view);
    EXPECT_EQ(qAlpha(none.pixel(50, 10)), 0);
    line->endPointChanged(std::make_shared<QMKPointDoubleViewModel>());
    const QImage drawn = test::rendered(*view);
    EXPECT_EQ(qAlpha(drawn.pixel(50, 10)), 255);
}

TEST_F(PreviewItemViews, AnIconAtHalfAlphaReplacesWhatLiesBeneath) {
    QImage green(10, 10, QImage::Format_ARGB32);
    green.fill(Qt::green);
    auto item = std::make_shared<QMKIconDrawViewModel>();
    item->imageDataChanged(test::osImage(green));
    item->alphaChanged(128);
    auto* view = child<MQTPreviewIconView>(QRect(0, 0, 20, 20));
    view->setViewModel(item);
    QImage pixels(20, 20, QImage::Format_ARGB32_Premultiplied);
    // The ground is opaque red. Ordinary blending would leave alpha at 255 and about half the red;
    // replacing gives alpha 128 and no red.
    pixels.fill(Qt::red);
    view->render(&pixels);
    // For this format pixel() returns the stored, premultiplied value, in which green is only
    // about 128. It is converted back before being compared with 200.
    const QColor seen = QColor::fromRgba(qUnpremultiply(pixels.pixel(10, 10)));
    EXPECT_NEAR(seen.alpha(), 128, 2);
    EXPECT_EQ(seen.red(), 0) << "nothing of the red beneath";
    EXPECT_GT(seen.green(), 200);
}

} // namespace
} // namespace qmk::ui
