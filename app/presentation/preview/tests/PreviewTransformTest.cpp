// The page-to-view, gallery-wrap whole-view and pixel-to-view transforms and
// the quarter turns they are built from.
#include "FakeRollIconSource.h"

#include "qmk/common/IAffineTransform.h"
#include "qmk/common/Point.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/framework/RectPresentationModel.h"
#include "qmk/presentation/preview/GWWholePreviewAffineTransformFactory.h"
#include "qmk/presentation/preview/PixelToGunitAffineTransformFactory.h"
#include "qmk/presentation/preview/PreviewAffineTransformFactory.h"
#include "qmk/presentation/preview/PreviewScaleCalculator.h"
#include "qmk/printsettings/RollPaperInfo.h"

#include <gtest/gtest.h>

#include <utility>

namespace qmk::view_model {
namespace {

using common::AffineTransformRotateType;

// Rectangles are left, top, width and height in hundredths of a millimetre. The page's margins on
// the paper differ on all four sides (3 and 7 mm across, 5 and 12 mm down), so a transform that
// centred the paper instead of the page would miss the expected places.
const common::RectValue<int32_t> kA4{0, 0, 21000, 29700};
const common::RectValue<int32_t> kA4Page{300, 500, 20000, 28000};
const common::RectValue<double> kDisplay{0, 0, 800, 600};

// Builds the plain case that several tests share: portrait, unturned, paper preview, no roll,
// margins of 20. Only the zoom and the source unit vary: points when model is true, hundredths of
// a millimetre otherwise.
std::shared_ptr<AffineTransformPresentationModel> a4Transform(ZoomPresetID zoom, bool model) {
    // Both factories have the same signature, which lets one pointer stand for either. A call
    // through a pointer gets no default arguments, so each one is written out.
    const auto make = model ? &PreviewAffineTransformFactory::createModelToGunit
                            : &PreviewAffineTransformFactory::create100mmToGunit;
    return make(model::LayoutOrientationPortrait, false, 0, zoom, 0, kA4, kA4Page, kDisplay,
                nullptr, 20, 20);
}

// The table follows one rule. The base turn is 270 degrees for landscape with direction 0 and for
// portrait with direction 1, and none otherwise; rotate-90 then adds a quarter turn modulo four.
// So landscape, direction 0 and rotate-90 give 270 + 90 = 360, which is Rotate0.
TEST(PreviewAffineTransformFactory, QuarterTurnFollowsOrientationDirectionAndRotate90) {
    struct Case {
        model::LayoutOrientation orientation;
        model::PreviewOrientID direction;
        bool rotate90;
        PreviewTypeID type;
        AffineTransformRotateType expected;
    };
    const auto landscape = model::LayoutOrientationLandscape;
    const auto portrait = model::LayoutOrientationPortrait;
    const Case cases[] = {
        {landscape, 0, false, 0, AffineTransformRotateType::Rotate270},
        {landscape, 0, true, 0, AffineTransformRotateType::Rotate0},
        {landscape, 1, false, 0, AffineTransformRotateType::Rotate0},
        {landscape, 1, true, 0, AffineTransformRotateType::Rotate90},
        {portrait, 1, false, 0, AffineTransformRotateType::Rotate270},
        {portrait, 1, true, 0, AffineTransformRotateType::Rotate0},
        {portrait, 0, false, 0, AffineTransformRotateType::Rotate0},
        {portrait, 0, true, 0, AffineTransformRotateType::Rotate90},
        // The roll-paper preview is never turned.
        {landscape, 0, false, 1, AffineTransformRotateType::Rotate0},
        {portrait, 0, true, 1, AffineTransformRotateType::Rotate0},
        {portrait, 1, false, 1, AffineTransformRotateType::Rotate0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.orientation << " " << c.direction << " " << c.rotate90 << " " << c.type);
        // The call takes rotate-90 before the direction, the reverse of the order in Case. Both
        // convert silently from one to the other, so a swap would compile.
        EXPECT_EQ(PreviewAffineTransformFactory::createPreviewRotate(c.orientation, c.rotate90,
                                                                     c.direction, c.type),
                  c.expected);
    }
}

TEST(PreviewAffineTransformFactory, HundredPercentCentresTheA4PageInTheDisplay) {
    // At 100 % one millimetre becomes one view point: 0.35278 / 100 / 25.4 * 72 = 0.01 for each
    // hundredth of a millimetre. The page is then 200 x 280 and leaves (800 - 200) / 2 = 300 at
    // the left and (600 - 280) / 2 = 160 at the top.
    const auto t = a4Transform(4, false);
    EXPECT_DOUBLE_EQ(t->getM11(), 0.01);
    EXPECT_DOUBLE_EQ(t->getM22(), 0.01);
    const auto page = t->convertRect(kA4Page);
    EXPECT_NEAR(page.left, 300, 1e-9);
    EXPECT_NEAR(page.top, 160, 1e-9);
    EXPECT_NEAR(page.left + page.width, 500, 1e-9);
    EXPECT_NEAR(page.top + page.height, 440, 1e-9);
    // The model transform takes points at s = 25.4 / 72 to the same place.
    const auto m = a4Transform(4, true);
    EXPECT_DOUBLE_EQ(m->getM11(), 0.35277777777777775);
    const double leftPt = 300 / 100.0 / 25.4 * 72;
    const double topPt = 500 / 100.0 / 25.4 * 72;
    // The page's left edge is 8.504 points, which scales to 3, so the offset has to be 297 for the
    // edge to land on 300. The offset is added after scaling, and it takes the page's place on the
    // paper back out.
    EXPECT_NEAR(m->getM11() * leftPt + m->getOffsetX(), 300, 1e-9);
    EXPECT_NEAR(m->getM22() * topPt + m->getOffsetY(), 160, 1e-9);
}

TEST(PreviewAffineTransformFactory, FitWidthStartsAPageTallerThanTheDisplayAtTheMargins) {
    // 760 view points for the page's 566.93 points.
    EXPECT_DOUBLE_EQ(PreviewScaleCalculator::calcScaling(kA4Page, {20, 20, 760, 560}, 0,
                                                         AffineTransformRotateType::Rotate0, 0,
                                                         nullptr),
                     1.3405555555555555);
    // The factory takes the margins off both sides itself, 800 - 2 * 20 = 760, so it must arrive
    // at the scaling computed above from the reduced area.
    const auto t = a4Transform(0, false);
    EXPECT_NEAR(t->getM11(), 1.3405555555555555 / 100 / 25.4 * 72, 1e-15);
    // The same factor seen directly: 760 view points over 20000 hundredths of a millimetre.
    EXPECT_NEAR(t->getM11(), 0.038, 1e-12);
    const auto page = t->convertRect(kA4Page);
    EXPECT_NEAR(page.left, 20, 1e-9);
    // The page is 28000 * 0.038 = 1064 high, more than the display, so centring would push its top
    // above the view. It starts at the margin instead and runs out at the bottom.
    EXPECT_NEAR(page.top, 20, 1e-9);
    EXPECT_NEAR(page.width, 760, 1e-9);
    EXPECT_NEAR(page.height, 1064, 1e-9);
}

TEST(PreviewAffineTransformFactory, TurnedPagesLandInsideTheDisplay) {
    // 270 degrees (direction 1) and 90 degrees (direction 0 with rotate-90).
    for (const auto& [direction, rotate90] : {std::pair{1, false}, std::pair{0, true}}) {
        SCOPED_TRACE(direction);
        const auto t = PreviewAffineTransformFactory::create100mmToGunit(
            model::LayoutOrientationPortrait, rotate90, direction, 1, 0, kA4, kA4Page, kDisplay,
            nullptr, 20, 20);
        // Makes sure that both pairs really turn the page; otherwise the checks below would be
        // about an upright one.
        EXPECT_NE(t->getRotate(), AffineTransformRotateType::Rotate0);
        const auto page = t->convertRect(kA4Page);
        // Turned, the page is wider than high and shown whole.
        EXPECT_GT(page.width, page.height);
        // Shown whole and centred, whatever the page's place on the paper.
        const double scale = (800.0 - 40) / (28000 / 100.0 / 25.4 * 72) / 100 / 25.4 * 72;
        // The turned page is 793.70 x 566.93 points, and 760 / 793.70 is smaller than 560 /
        // 566.93, so the width decides. The page becomes 760 x 542.86 and starts at 20, 28.57.
        EXPECT_NEAR(page.width, 28000 * scale, 1e-9);
        EXPECT_NEAR(page.height, 20000 * scale, 1e-9);
        EXPECT_NEAR(page.left, 400 - page.width / 2, 1e-9);
        EXPECT_NEAR(page.top, 300 - page.height / 2, 1e-9);
    }
}

TEST(PreviewAffineTransformFactory, ARollWiderThanThePageIsCentredBesideItsIcons) {
    const previewtest::InstalledRollIcons icons;
    auto roll = model::RollPaperInfo::create();
    // Twice the page's width, so the roll and not the page has to be what is centred.
    roll->setWidth_100mm(40000);
    const auto t = PreviewAffineTransformFactory::create100mmToGunit(
        model::LayoutOrientationPortrait, false, 0, 4, 1, {0, 0, 20000, 28000},
        {0, 0, 20000, 28000}, kDisplay, roll.get(), 20, 20);
    const auto page = t->convertRect(common::RectValue<int32_t>{0, 0, 20000, 28000});
    // 400 view points of roll in 800 − 30, 280 of page in 600 − 12.
    EXPECT_NEAR(page.left, (800.0 - 30) / 2 - 200, 1e-9);
    // The page starts at the roll's left edge, 385 - 200 = 185, and not at its own centred place,
    // 385 - 100 = 285. Down the view the page itself is centred, at 294 - 140 = 154.
    EXPECT_NEAR(page.top, (600.0 - 12) / 2 - 140, 1e-9);
}

TEST(PreviewAffineTransformFactory, PlacementCentresWhatFitsAndStartsTheRestAtTheMargin) {
    // The two margins differ, so a mix-up of the axes would show. Across, 300 fits in 800 and
    // gives (800 - 300) / 2 = 250; down, 900 does not fit in 600 and gives the margin of 25.
    const auto place = PreviewAffineTransformFactory::createPreviewTranslate(
        {0, 0, 300, 900}, kDisplay, AffineTransformRotateType::Rotate0, 0, 0, 20, 25);
    EXPECT_DOUBLE_EQ(place.x, 250);
    EXPECT_DOUBLE_EQ(place.y, 25);
    // A quarter turn swaps the sides before each axis is judged: 900 is now too wide and starts at
    // 20, while 300 fits and gives (600 - 300) / 2 = 150.
    const auto turned = PreviewAffineTransformFactory::createPreviewTranslate(
        {0, 0, 300, 900}, kDisplay, AffineTransformRotateType::Rotate90, 0, 0, 20, 25);
    EXPECT_DOUBLE_EQ(turned.x, 20);
    EXPECT_DOUBLE_EQ(turned.y, 150);
}

TEST(PreviewAffineTransformFactory, AFitOnAPageWithoutSizeGivesScaleZeroAndNoPlacement) {
    // The page has a height but no width, so one missing side is enough. Plain centring would
    // still put something of no size in the middle of the display; the offsets must be 0 instead.
    const auto t = PreviewAffineTransformFactory::create100mmToGunit(
        model::LayoutOrientationPortrait, false, 0, 1, 0, {0, 0, 0, 0}, {0, 0, 0, 29700}, kDisplay,
        nullptr, 20, 20);
    EXPECT_EQ(t->getM11(), 0.0);
    EXPECT_EQ(t->getOffsetX(), 0.0);
    EXPECT_EQ(t->getOffsetY(), 0.0);
}

TEST(PreviewAffineTransformFactory, TheUnitConversionMapsAnInchToSeventyTwoPoints) {
    const auto unit = PreviewAffineTransformFactory::create100mmToGunitConvertUnit();
    const auto inch = unit->convertPoint(common::PointValue<int32_t>{2540, 2540});
    EXPECT_NEAR(inch.x, 72, 1e-9);
    EXPECT_NEAR(inch.y, 72, 1e-9);
    // The conversion is a pure scale, so the origin stays where it is.
    EXPECT_EQ(unit->getOffsetX(), 0.0);
}

TEST(GWWholePreviewAffineTransformFactory, PutsModelOriginNotTheUnionsCornerAtTheCentringOffset) {
    const common::RectValue<int32_t> frames{5000, 3000, 20000, 10000};
    const auto t =
        GWWholePreviewAffineTransformFactory::create100mmToGunit(4, frames, kDisplay, 20, 20);
    EXPECT_EQ(t->getRotate(), AffineTransformRotateType::Rotate0);
    // The model origin gets the offset itself. The union's corner at 5000, 3000 therefore lands 50
    // and 30 further on, at 350, 280, unlike a single page, whose own corner is put at the centred
    // place.
    const auto origin = t->convertPoint(common::PointValue<int32_t>{0, 0});
    // 200 × 100 view points centred in 800 × 600.
    EXPECT_NEAR(origin.x, 300, 1e-9);
    EXPECT_NEAR(origin.y, 250, 1e-9);
    const auto m =
        GWWholePreviewAffineTransformFactory::createModelToGunit(4, frames, kDisplay, 20, 20);
    EXPECT_DOUBLE_EQ(m->getM11(), 0.35277777777777775);
    // With the origin at 0, 0 the offset is the place of the origin, so both source units must
    // share it although their scales differ.
    EXPECT_NEAR(m->getOffsetX(), 300, 1e-9);
    // A fit on frames without size: scale 0, no placement.
    const auto none =
        GWWholePreviewAffineTransformFactory::create100mmToGunit(1, {0, 0, 0, 0}, kDisplay, 20, 20);
    EXPECT_EQ(none->getM11(), 0.0);
    EXPECT_EQ(none->getOffsetX(), 0.0);
}

// ---- pixels to view points ------------------------------------------------------------------

TEST(PixelToGunitAffineTransformFactory, FitsAndCentresTheTurnedImageInTheDrawArea) {
    // The resolutions below are in thousandths of a dot per inch. At 72000 one pixel is one point,
    // which keeps the unit conversion out of the fit.
    const auto image = RectPresentationModel::create(0, 0, 300, 150);
    const auto area = RectDoublePresentationModel::create(10, 10, 200, 200);
    const model::Point at72dpi(72000, 72000);
    // Unturned: 200 / 300 along the width; 100 points high, centred vertically.
    const auto t = PixelToGunitAffineTransformFactory::createTransform(
        *image, *area, at72dpi, AffineTransformRotateType::Rotate0);
    const auto shown = t->convertRect(common::RectValue<int32_t>{0, 0, 300, 150});
    // Places are relative to the draw area: its own corner at 10, 10 is not added, so the left
    // edge is 0. At the top, (200 - 100) / 2 = 50 is left over.
    EXPECT_NEAR(shown.left, 0, 1e-9);
    EXPECT_NEAR(shown.top, 50, 1e-9);
    EXPECT_NEAR(shown.width, 200, 1e-9);
    EXPECT_NEAR(shown.height, 100, 1e-9);
    // A quarter turn: 150 wide and 300 high, fitted by the height and centred
    // horizontally.
    const auto turned = PixelToGunitAffineTransformFactory::createTransform(
        *image, *area, at72dpi, AffineTransformRotateType::Rotate90);
    EXPECT_EQ(turned->getRotate(), AffineTransformRotateType::Rotate90);
    const auto corner = turned->convertPoint(common::PointValue<int32_t>{0, 0});
    // The height of the turned image decides, 200 / 300, and makes it 100 wide with 50 free on
    // either side. The turn carries pixel 0, 0 to the right edge, 50 + 100 = 150.
    const double s = 200.0 / 300;
    EXPECT_NEAR(corner.x, 50 + 150 * s, 1e-9); // the image's top-left goes to the right
    EXPECT_NEAR(corner.y, 0, 1e-9);
}

TEST(PixelToGunitAffineTransformFactory, EqualFitsUseTheVerticalResolution) {
    const auto image = RectPresentationModel::create(0, 0, 100, 100);
    const auto area = RectDoublePresentationModel::create(0, 0, 72, 72);
    // 100 pixels at 100 dpi are 72 points both ways: fit scale 1 on either
    // axis, then × 72000 / the y resolution.
    EXPECT_DOUBLE_EQ(
        PixelToGunitAffineTransformFactory::createPreviewScale(
            *image, *area, AffineTransformRotateType::Rotate0, model::Point(100000, 100000)),
        0.72);
    // The offset is counted in image pixels, before scaling. The image is 72 wide in an area of
    // 144, which leaves 36 on each side, and 36 / 0.72 = 50 pixels scale back to 36.
    const auto offset = PixelToGunitAffineTransformFactory::createPreviewTranslate(
        *image, *RectDoublePresentationModel::create(0, 0, 144, 72),
        AffineTransformRotateType::Rotate0, 0.72);
    EXPECT_NEAR(offset.x, 36 / 0.72, 1e-9);
    EXPECT_EQ(offset.y, 0.0);
}

// A zero in either resolution or either side would end up as a divisor, so each of the four gets
// its own case with the other values sound.
TEST(PixelToGunitAffineTransformFactory, BadInputGivesScaleZeroAndNoOffset) {
    const auto area = RectDoublePresentationModel::create(0, 0, 200, 200);
    struct Case {
        int32_t width;
        int32_t height;
        model::Point resolution;
    };
    const Case cases[] = {
        {300, 150, model::Point(0, 72000)},
        {300, 150, model::Point(72000, 0)},
        {0, 150, model::Point(72000, 72000)},
        {300, 0, model::Point(72000, 72000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        const auto image = RectPresentationModel::create(0, 0, c.width, c.height);
        EXPECT_EQ(PixelToGunitAffineTransformFactory::createPreviewScale(
                      *image, *area, AffineTransformRotateType::Rotate0, c.resolution),
                  0.0);
        // The offset divides by the scale, so a scale of 0 has to be caught before that step, or
        // the offsets would come out infinite or not a number.
        const auto t = PixelToGunitAffineTransformFactory::createTransform(
            *image, *area, c.resolution, AffineTransformRotateType::Rotate0);
        EXPECT_EQ(t->getM11(), 0.0);
        EXPECT_EQ(t->getOffsetX(), 0.0);
        EXPECT_EQ(t->getOffsetY(), 0.0);
    }
}

TEST(PixelToGunitAffineTransformFactory, RotationsAddUpModuloFourAndRejectOutOfRange) {
    struct Case {
        // A plain integer, so that the table can hold values the enumeration lacks; the call casts
        // it.
        int32_t base;
        model::ImageRotate image;
        AffineTransformRotateType expected;
    };
    const Case cases[] = {
        {0, 0, AffineTransformRotateType::Rotate0},   {0, 3, AffineTransformRotateType::Rotate270},
        {1, 2, AffineTransformRotateType::Rotate270}, {2, 3, AffineTransformRotateType::Rotate90},
        {3, 2, AffineTransformRotateType::Rotate90},  {3, 1, AffineTransformRotateType::Rotate0},
        {5, 1, AffineTransformRotateType::Rotate0},   {1, 4, AffineTransformRotateType::Rotate0},
        {-1, 1, AffineTransformRotateType::Rotate0},
    };
    // In range the sum wraps: 2 + 3 = 5 gives one quarter turn. The range is checked on each
    // operand before the sum, so 5 + 1 and 1 + 4 give no turn, where the modulo alone would give 2
    // and 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.base << " + " << c.image);
        EXPECT_EQ(PixelToGunitAffineTransformFactory::rotateToAffineTransformRotate(
                      static_cast<AffineTransformRotateType>(c.base), c.image),
                  c.expected);
    }
}

} // namespace
} // namespace qmk::view_model
