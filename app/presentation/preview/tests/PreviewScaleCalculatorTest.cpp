// The zoom presets, the fit rules and the shown percentage, for ordinary
// pages and the gallery-wrap whole view.
#include "FakeRollIconSource.h"

#include "qmk/presentation/preview/CommonPreviewScaleCalculator.h"
#include "qmk/presentation/preview/GWWholePreviewScaleCalculator.h"
#include "qmk/presentation/preview/PreviewScaleCalculator.h"
#include "qmk/printsettings/RollPaperInfo.h"

#include <gtest/gtest.h>

namespace qmk::view_model {
namespace {

using common::AffineTransformRotateType;

// A preset's scaling is its percentage times 25.4 / 72, so id 3 gives 2 × 0.35278 = 0.70556 and is
// shown as 200. Neither the paper nor the area plays a part, which is why the id is the sole
// argument.
TEST(CommonPreviewScaleCalculator, PresetsGiveTheirScalingAndShownPercentage) {
    struct Case {
        ZoomPresetID id;
        double scaling;
        double shown;
    };
    const Case cases[] = {
        {2, 1.411111111111111, 400.0},    {3, 0.7055555555555555, 200.0},
        {4, 0.35277777777777775, 100.0},  {5, 0.2645833333333333, 74.99999999999999},
        {6, 0.17638888888888887, 50.0},   {7, 0.08819444444444444, 25.0},
        {42, 0.35277777777777775, 100.0}, // outside the table: the 100 % scaling
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const double scaling = CommonPreviewScaleCalculator::calcPresetScaling(c.id);
        EXPECT_DOUBLE_EQ(scaling, c.scaling);
        // Compared exactly, while the scaling above may differ in its last few binary places. This
        // pins the rounding of the conversion: id 5 is shown as 74.99999999999999, not 75, so code
        // that compares shown percentages or cuts them to whole numbers has to allow for it.
        EXPECT_EQ(CommonPreviewScaleCalculator::convertScalingToDisplayScaling(scaling), c.shown);
    }
    EXPECT_EQ(CommonPreviewScaleCalculator::calcPresetScaling(4), 0.35277777777777775);
}

TEST(CommonPreviewScaleCalculator, OnlyTheFixedPercentagesCountAsPresets) {
    // Ids 0 and 1 are the fit rules, whose scaling depends on the page; 8 and -1 lie just outside
    // the table. An unknown id still gets the 100 % scaling from calcPresetScaling, so that result
    // cannot tell a preset from a stranger.
    for (ZoomPresetID id : {0, 1, 8, -1}) {
        EXPECT_FALSE(CommonPreviewScaleCalculator::isPresetZoomID(id)) << id;
    }
    for (ZoomPresetID id = 2; id <= 7; ++id) {
        EXPECT_TRUE(CommonPreviewScaleCalculator::isPresetZoomID(id)) << id;
    }
}

TEST(CommonPreviewScaleCalculator, FitRulesTakeTheWidthOrTheSmallerRatio) {
    struct Case {
        ZoomPresetID id;
        int32_t width;
        int32_t height;
        double areaWidth;
        double areaHeight;
        double expected;
    };
    // Paper sizes are in hundredths of a millimetre: 21000 / 100 is 210 mm, / 25.4 is 8.268
    // inches, * 72 is 595.28 points. The height comes to 841.89 points in the same way.
    const double a4Width = 21000 / 100.0 / 25.4 * 72;
    const double a4Height = 29700 / 100.0 / 25.4 * 72;
    const Case cases[] = {
        {1, 21000, 29700, 600, 300, 300 / a4Height}, // show all: the height ratio
        {0, 21000, 29700, 600, 300, 600 / a4Width},  // fit width
        {9, 21000, 29700, 600, 300, 600 / a4Width},  // any other id: fit width
        {1, 0, 29700, 600, 300, 0.0},                // no width: 0
        {0, 21000, 0, 600, 300, 0.0},                // no height: 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.id << " " << c.width << "x" << c.height);
        EXPECT_DOUBLE_EQ(CommonPreviewScaleCalculator::calcScaling(c.id, c.width, c.height,
                                                                   c.areaWidth, c.areaHeight),
                         c.expected);
    }
    // The two ratios as plain numbers. Show all takes the smaller, so the page fits both ways; fit
    // width takes 1.0079 although the page then stands about 849 high in an area of 300.
    EXPECT_NEAR(300 / a4Height, 0.3563, 1e-4);
    EXPECT_NEAR(600 / a4Width, 1.0079, 1e-4);
}

TEST(PreviewScaleCalculator, FitsThePaperAsTurnedAndLeavesPresetsAlone) {
    const common::RectValue<int32_t> paper{0, 0, 20000, 10000};
    const common::RectValue<double> area{0, 0, 400, 400};
    // The paper is 566.93 x 283.46 points, so the ratios are 0.70556 and 1.41111 and the width
    // decides.
    const double showAll = PreviewScaleCalculator::calcScaling(
        paper, area, 1, AffineTransformRotateType::Rotate0, 0, nullptr);
    EXPECT_NEAR(showAll, 0.70556, 1e-5);
    // The fitted scaling over the 100 % one, 0.70556 / 0.35278, is 2. A fit comes from a division
    // and not from the table, hence the tolerance.
    EXPECT_NEAR(PreviewScaleCalculator::calcDisplayScaling(
                    paper, area, 1, AffineTransformRotateType::Rotate0, 0, nullptr),
                200.0, 1e-9);
    // 100 % and 25 %, whatever the paper and the area.
    EXPECT_EQ(PreviewScaleCalculator::calcDisplayScaling(
                  {0, 0, 1, 1}, {0, 0, 5, 5}, 4, AffineTransformRotateType::Rotate90, 1, nullptr),
              100.0);
    EXPECT_EQ(PreviewScaleCalculator::calcDisplayScaling(
                  paper, area, 7, AffineTransformRotateType::Rotate0, 0, nullptr),
              25.0);
    // A quarter turn fits the paper's height to the area's width.
    const common::RectValue<double> wide{0, 0, 600, 1000};
    for (auto turn : {AffineTransformRotateType::Rotate90, AffineTransformRotateType::Rotate270}) {
        // Turned, the paper's 100 mm side lies along the width: 600 / 283.46 = 2.1167. The other
        // side then needs 1200 of the 1000 available, which fit width accepts.
        EXPECT_DOUBLE_EQ(PreviewScaleCalculator::calcScaling(paper, wide, 0, turn, 0, nullptr),
                         600 / (10000 / 100.0 / 25.4 * 72));
    }
    // A zoom above the table is fit width.
    EXPECT_DOUBLE_EQ(PreviewScaleCalculator::calcScaling(
                         paper, wide, 8, AffineTransformRotateType::Rotate0, 0, nullptr),
                     600 / (20000 / 100.0 / 25.4 * 72));
    // No paper: 0, never a division by zero.
    EXPECT_EQ(PreviewScaleCalculator::calcScaling({0, 0, 0, 10000}, area, 1,
                                                  AffineTransformRotateType::Rotate0, 0, nullptr),
              0.0);
}

TEST(PreviewScaleCalculator, RollPaperPreviewFitsTheWiderRollBesideItsIcons) {
    const previewtest::InstalledRollIcons icons;
    const common::RectValue<int32_t> paper{0, 0, 20000, 10000};
    const common::RectValue<double> area{0, 0, 430, 400};
    // The icons' width comes off the area before the fit, so both roll cases below divide this
    // smaller width.
    const double roomWidth = 430 - previewtest::FakeRollIconSource::kWidth;
    auto roll = model::RollPaperInfo::create();
    roll->setWidth_100mm(30000);
    EXPECT_DOUBLE_EQ(PreviewScaleCalculator::calcScaling(
                         paper, area, 0, AffineTransformRotateType::Rotate0, 1, roll.get()),
                     roomWidth / (30000 / 100.0 / 25.4 * 72));
    // The same roll object is changed between calls, so the width has to be read anew at each one.
    // The wider of roll and paper is fitted, here the paper's 20000 over the roll's 15000.
    roll->setWidth_100mm(15000); // narrower than the paper: the paper is fitted
    EXPECT_DOUBLE_EQ(PreviewScaleCalculator::calcScaling(
                         paper, area, 0, AffineTransformRotateType::Rotate0, 1, roll.get()),
                     roomWidth / (20000 / 100.0 / 25.4 * 72));
    // The paper preview takes no icon room and ignores the roll.
    roll->setWidth_100mm(30000);
    EXPECT_DOUBLE_EQ(PreviewScaleCalculator::calcScaling(
                         paper, area, 0, AffineTransformRotateType::Rotate0, 0, roll.get()),
                     430 / (20000 / 100.0 / 25.4 * 72));
}

// Only the size of the union counts for the scaling: 400 / 566.93 = 0.70556, as for a paper of
// that size at 0, 0.
TEST(GWWholePreviewScaleCalculator, AppliesPresetsAndFitRulesToTheFramesUnion) {
    const common::RectValue<int32_t> frames{500, 700, 20000, 10000};
    const common::RectValue<double> area{0, 0, 400, 400};
    EXPECT_NEAR(GWWholePreviewScaleCalculator::calcScaling(frames, area, 1), 0.70556, 1e-5);
    EXPECT_EQ(GWWholePreviewScaleCalculator::calcInternalUseScaling(frames, area, 1),
              GWWholePreviewScaleCalculator::calcScaling(frames, area, 1));
    EXPECT_EQ(GWWholePreviewScaleCalculator::calcDisplayScaling(frames, area, 3), 200.0);
    // Frames without size must give 0 under a fit rule, since their width would be the divisor.
    EXPECT_EQ(GWWholePreviewScaleCalculator::calcScaling({0, 0, 0, 0}, area, 0), 0.0);
}

} // namespace
} // namespace qmk::view_model
