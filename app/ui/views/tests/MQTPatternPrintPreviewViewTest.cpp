// The pattern print window's preview on a real widget, offscreen, over a
// window view model set up on the user interface's side alone: the drawing
// pass in z order, the items it skips, the auxiliary rectangles filled and
// outlined, the display area it reports and the busy animation it centres
// and runs while the sheet's images load.
#include "qmk/ui/views/MQTPatternPrintPreviewView.h"
#include "ManualTimerScheduler.h"
#include "PreviewItemFixtures.h"
#include "ViewsTestApplication.h"
#include "qmk/ui/viewmodel/QMKPatternImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternTextDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"
#include "qmk/ui/views/MQTProgressAnimationImageView.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace qmk::ui {
namespace {

using ImageItems = std::vector<std::shared_ptr<QMKPatternImageDrawViewModel>>;
using TextItems = std::vector<std::shared_ptr<QMKPatternTextDrawViewModel>>;
using AuxiliaryItems = std::vector<std::shared_ptr<QMKRectDrawDoubleViewModel>>;

// Compares channel by channel, alpha included, so a transparent pixel does not pass for an opaque
// colour. The tolerance absorbs small rounding differences.
bool patternPixelNear(QRgb pixel, QColor expected, int tolerance = 8) {
    return std::abs(qRed(pixel) - expected.red()) <= tolerance &&
           std::abs(qGreen(pixel) - expected.green()) <= tolerance &&
           std::abs(qBlue(pixel) - expected.blue()) <= tolerance &&
           std::abs(qAlpha(pixel) - expected.alpha()) <= tolerance;
}

// A single colour, so stretching the picture to its target rectangle does not change what a
// sampled pixel shows.
QImage plainPicture(QColor colour) {
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

std::shared_ptr<QMKPatternImageDrawViewModel> patternImage(QColor colour, double l, double t,
                                                           double w, double h, int z) {
    auto item = std::make_shared<QMKPatternImageDrawViewModel>();
    item->imageDataChanged(test::osImage(plainPicture(colour)));
    item->dstRectChanged(test::rectDouble(l, t, w, h));
    item->alphaChanged(255);
    item->zIndexChanged(z);
    return item;
}

// A null text leaves the text data unset, which differs from an empty string. No rectangle is set
// here either, so a test that wants the text drawn has to give it one.
std::shared_ptr<QMKPatternTextDrawViewModel> patternText(const char* text, int z) {
    auto item = std::make_shared<QMKPatternTextDrawViewModel>();
    if (text) {
        item->textDataChanged(std::string(text));
    }
    item->fontSizeChanged(12);
    item->isFontFamilyChanged(true);
    item->zIndexChanged(z);
    return item;
}

// A null fill or stroke leaves that part out, and the rectangle is given in the sheet's
// coordinates, before the transform.
std::shared_ptr<QMKRectDrawDoubleViewModel>
patternAuxiliary(double l, double t, double w, double h, int z,
                 std::shared_ptr<QMKRgbaColorViewModel> fill,
                 std::shared_ptr<QMKRgbaColorViewModel> stroke, uint32_t thickness = 2) {
    auto item = std::make_shared<QMKRectDrawDoubleViewModel>();
    item->dstRect_gunitChanged(test::rectDouble(l, t, w, h));
    item->fillChanged(std::move(fill));
    item->strokeChanged(std::move(stroke));
    item->strokeThicknessChanged(thickness);
    item->zIndexChanged(z);
    return item;
}

class PatternPrintPreview : public ::testing::Test {
protected:
    PatternPrintPreview() {
        window.resize(600, 400);
        // Starts with no size, so the 300 by 200 read later must have been written by the view.
        windowViewModel->displayArea_gunitChanged(test::rectDouble(0, 0, 0, 0));
        windowViewModel->affine_MtoVChanged(test::scaling());
        // Loading is on from the start, so the busy animation sits in the middle of the view
        // unless a test turns it off.
        windowViewModel->isLoadingChanged(true);
        view = new MQTPatternPrintPreviewView(&window, &timers);
        view->setGeometry(0, 0, 300, 200);
        view->setObjectController(windowViewModel);
        view->awakeFromNib();
        window.show();
    }

    QApplication& application = test::viewsTestApplication();
    // The scheduler and the window view model are declared before the window, so they are
    // destroyed after it and the view inside it. No test here advances the scheduler.
    test::ManualTimerScheduler timers;
    std::shared_ptr<QMKPatternPrintWindowViewModel> windowViewModel =
        std::make_shared<QMKPatternPrintWindowViewModel>();
    QWidget window;
    MQTPatternPrintPreviewView* view = nullptr;
};

TEST_F(PatternPrintPreview, DrawsTextsImagesAndAuxiliariesInOnePassByTheirZIndex) {
    // The three items overlap, and their z values do not follow the order in which the lists are
    // set, so only one sort across the three kinds gives text 2, image 5, auxiliary 9.
    const auto image = patternImage(Qt::red, 10, 10, 100, 100, 5);
    const auto text = patternText("+10", 2);
    text->dstRectChanged(test::rectDouble(10, 10, 100, 20));
    const auto green = patternAuxiliary(50, 50, 100, 100, 9, test::colour(0, 255, 0), nullptr, 0);
    windowViewModel->patternImageDraws_mmChanged(ImageItems{image});
    windowViewModel->patternTextDraws_mmChanged(TextItems{text});
    windowViewModel->auxiliaryDraws_gunitChanged(AuxiliaryItems{green});

    const auto contents = view->sortedDrawContents();
    ASSERT_TRUE(contents);
    ASSERT_EQ(contents->size(), 3u);
    EXPECT_EQ((*contents)[0].type, PatternContentType::Text);
    EXPECT_EQ((*contents)[1].type, PatternContentType::Image);
    EXPECT_EQ((*contents)[2].type, PatternContentType::Auxiliary);
    EXPECT_EQ((*contents)[1].object, image);

    const QImage shown = test::rendered(*view);
    // The rectangle of z 9 lies over the image, the image alone beside it.
    EXPECT_TRUE(patternPixelNear(shown.pixel(80, 80), QColor(0, 255, 0)));
    EXPECT_TRUE(patternPixelNear(shown.pixel(30, 90), QColor(Qt::red)));
    EXPECT_EQ(qAlpha(shown.pixel(250, 180)), 0);

    // Through the sheet's transform: the image at twice its size.
    windowViewModel->auxiliaryDraws_gunitChanged(AuxiliaryItems{});
    windowViewModel->affine_MtoVChanged(test::scaling(2, 2));
    const QImage scaled = test::rendered(*view);
    // Doubled, the image runs from 20 to 220, so (200, 190) is now inside it and (15, 15), inside
    // before, is now outside.
    EXPECT_TRUE(patternPixelNear(scaled.pixel(200, 190), QColor(Qt::red)));
    EXPECT_EQ(qAlpha(scaled.pixel(15, 15)), 0);
}

TEST_F(PatternPrintPreview, TextsWithoutTextOrBoxAreSkippedAndAnImageFadesByItsAlpha) {
    const auto noText = patternText(nullptr, 1);
    // The box covers the whole view, so the missing text is the only reason left for drawing
    // nothing. The second item is the reverse, a text with no box.
    noText->dstRectChanged(test::rectDouble(0, 0, 300, 200));
    const auto noBox = patternText("+10", 1);
    windowViewModel->patternTextDraws_mmChanged(TextItems{noText, noBox});
    // The busy animation out of the way.
    windowViewModel->isLoadingChanged(false);
    const QImage empty = test::rendered(*view);
    for (int y = 0; y < empty.height(); y += 10) {
        for (int x = 0; x < empty.width(); x += 10) {
            ASSERT_EQ(qAlpha(empty.pixel(x, y)), 0) << x << ", " << y;
        }
    }
    ASSERT_TRUE(windowViewModel->patternTextDraws_mm());
    // Both items are still in the sorted list: they are skipped when drawn, not when sorted.
    EXPECT_EQ(view->sortedDrawContents()->size(), 2u);

    const auto faded = patternImage(Qt::blue, 0, 0, 100, 100, 0);
    faded->alphaChanged(128);
    windowViewModel->patternImageDraws_mmChanged(ImageItems{faded});
    const QImage shown = test::rendered(*view);
    // The view's background is transparent, so the item's alpha of 128 comes through in the
    // picture's own alpha, give or take the rounding.
    EXPECT_NEAR(qAlpha(shown.pixel(50, 50)), 128, 2);
}

TEST_F(PatternPrintPreview, AnAuxiliaryWithoutExclusionsIsFilledAndOutlinedAlongItsRectangle) {
    // The rectangle spans 20 to 120 across and 20 to 80 down, and the outline is 2 wide. The first
    // point checked is the middle, far from the outline and clear of the animation.
    const auto item =
        patternAuxiliary(20, 20, 100, 60, 0, test::colour(255, 255, 255), test::colour(0, 0, 0), 2);
    windowViewModel->auxiliaryDraws_gunitChanged(AuxiliaryItems{item});
    const QImage shown = test::rendered(*view);
    EXPECT_TRUE(patternPixelNear(shown.pixel(70, 50), QColor(Qt::white)));
    // The outline runs along the rectangle's own edges, with no inset.
    EXPECT_TRUE(patternPixelNear(shown.pixel(20, 50), QColor(Qt::black), 60));
    EXPECT_TRUE(patternPixelNear(shown.pixel(70, 20), QColor(Qt::black), 60));
    EXPECT_EQ(qAlpha(shown.pixel(10, 10)), 0);
}

TEST_F(PatternPrintPreview, ReportsItsBoundsAndCentresTheAnimationWhichRunsWhileLoading) {
    // Taken once and read again after the resize: the same reference has to show the new area.
    const auto& area = windowViewModel->displayArea_gunit();
    ASSERT_TRUE(area);
    EXPECT_DOUBLE_EQ(area->width(), 300.0);
    EXPECT_DOUBLE_EQ(area->height(), 200.0);
    ASSERT_NE(view->progressView(), nullptr);
    // The animation is 48 by 48 and centred: (300 - 48) / 2 = 126 and (200 - 48) / 2 = 76. After
    // the resize the same sum gives 276 and 176.
    EXPECT_EQ(view->progressView()->geometry(), QRect(126, 76, 48, 48));
    // isHidden reports the widget's own state, so the result does not depend on whether the parent
    // window is on screen.
    EXPECT_FALSE(view->progressView()->isHidden());

    view->resize(600, 400);
    EXPECT_DOUBLE_EQ(area->left(), 0.0);
    EXPECT_DOUBLE_EQ(area->top(), 0.0);
    EXPECT_DOUBLE_EQ(area->width(), 600.0);
    EXPECT_DOUBLE_EQ(area->height(), 400.0);
    EXPECT_EQ(view->progressView()->pos(), QPoint(276, 176));

    windowViewModel->isLoadingChanged(false);
    EXPECT_TRUE(view->progressView()->isHidden());
    // Hiding alone is not enough; the animation must also stop running while nothing loads.
    EXPECT_FALSE(view->progressView()->isProcessing());
    // Shown at once, without the animation's delay.
    windowViewModel->isLoadingChanged(true);
    EXPECT_FALSE(view->progressView()->isHidden());
    EXPECT_TRUE(view->progressView()->isProcessing());
}

} // namespace
} // namespace qmk::ui
