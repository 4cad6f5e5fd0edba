// The on-screen drawings of the previews: selection frames and knobs, the
// rubber band, paper, roll paper and veil, and the gallery-wrap gaps and
// fold lines, with their stacking order and colours.
#include "FakeFrameSetting.h"
#include "PlainGalleryWrap.h"

#include "qmk/common/PointDouble.h"
#include "qmk/image/GWImageInfo.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/ExcludeAreaInfoPresentationModel.h"
#include "qmk/presentation/framework/LineDrawDoublePresentationModel.h"
#include "qmk/presentation/framework/RectDrawDoublePresentationModel.h"
#include "qmk/presentation/framework/RgbaColorPresentationModel.h"
#include "qmk/presentation/preview/AuxiliaryDrawFactory.h"
#include "qmk/presentation/preview/GWPrintAuxiliaryDrawFactory.h"
#include "qmk/presentation/preview/GWWholeAuxiliaryDrawFactory.h"
#include "qmk/presentation/preview/IRotate90AnglePreviewCalculator.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/printsettings/RollPaperInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace qmk::view_model {
namespace {

using Zs = std::vector<int32_t>;

// Keeps the order of the list, so comparing the result checks both the z values and the order in
// which the items were created.
Zs zsOf(const CommonAuxiliaryDrawCreator::RectDrawList& items) {
    Zs zs;
    for (const auto& item : items) {
        zs.push_back(item->getZIndex());
    }
    return zs;
}

// Red, green, blue, alpha.
std::vector<int> rgbaOf(const std::shared_ptr<RgbaColorPresentationModel>& color) {
    // A missing colour gives an empty vector, so a comparison fails with a readable message
    // instead of dereferencing null.
    if (!color) {
        return {};
    }
    return {color->getRed(), color->getGreen(), color->getBlue(), color->getAlpha()};
}

// A quarter turn that answers the gallery wrap's main frame.
class MainFrameOnly : public IRotate90AnglePreviewCalculator {
public:
    // Spans 1000 to 4000 across and 2000 to 6000 down; the fold line test derives its expected end
    // points from these edges.
    model::Rect frame = model::Rect(1000, 2000, 3000, 4000);
    bool isRotate90Angle() const override { return false; }
    model::ImageRotate getGWImageRotate(const std::shared_ptr<model::GWImageInfo>&) const override {
        return 0;
    }
    // Outer and inner frame are the same here, so the tests cannot tell which of the two the
    // factory asks for.
    model::Rect mainFrameOuterRect_100mm(const model::IGWFrameSettingAccessor&) const override {
        return frame;
    }
    model::Rect mainFrameRect_100mm(const model::IGWFrameSettingAccessor&) const override {
        return frame;
    }
};

// Holds the inputs shared by the tests. A test changes the members it cares about and then calls
// defaultList, which reads them at the time of the call.
class AuxiliaryDraws : public presentationtest::PresentationTest {
protected:
    // Equal start and end points, as in the defaults, mean that no rubber band is being dragged.
    CommonAuxiliaryDrawCreator::RectDrawList defaultList(const std::vector<model::Rect>& slots,
                                                         bool knobsHidden,
                                                         model::PointDouble start = {},
                                                         model::PointDouble end = {}) {
        return AuxiliaryDrawFactory::create(slots, paper, roll, identity, previewType, knobsHidden,
                                            veil, false, printable, true, start, end);
    }

    // A transform as created leaves coordinates unchanged, so expected preview rectangles can be
    // written in page units.
    std::shared_ptr<AffineTransformPresentationModel> identity =
        AffineTransformPresentationModel::create();
    common::RectValue<int32_t> paper{0, 0, 15000, 20000};
    // Leaves a margin of 500 on each side of the paper: 500 + 14000 = 14500 of 15000, and 500 +
    // 19000 = 19500 of 20000.
    common::RectValue<int32_t> printable{500, 500, 14000, 19000};
    // Stays null unless a test creates a roll.
    std::shared_ptr<model::RollPaperInfo> roll;
    PreviewTypeID previewType = 0;
    bool veil = false;
};

// The empty rectangle in the middle draws nothing but still uses up its list position, so the
// third slot starts at 4000 + 2 × 10 = 4020.
TEST_F(AuxiliaryDraws, SelectedSlotsTakeTenZValuesEachByListPosition) {
    const std::vector<model::Rect> slots{model::Rect(0, 0, 100, 100), model::Rect(),
                                         model::Rect(200, 0, 100, 100)};
    const auto items = defaultList(slots, false);
    // Each drawn slot gives one frame and eight knobs, nine of its ten z values. The sheet comes
    // last in the list with z 4, below them all.
    EXPECT_EQ(zsOf(items), (Zs{4000, 4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008, 4020, 4021,
                               4022, 4023, 4024, 4025, 4026, 4027, 4028, 4}));
    // The frame: red outline, transparent white fill; knobs 5 × 5, solid red.
    EXPECT_EQ(rgbaOf(items[0]->getStroke()), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(rgbaOf(items[0]->getFill()), (std::vector<int>{255, 255, 255, 0}));
    EXPECT_EQ(items[0]->getStrokeThickness(), 1u);
    EXPECT_EQ(rgbaOf(items[1]->getFill()), (std::vector<int>{255, 0, 0, 255}));
    // Items 0 to 8 belong to the first drawn slot and 9 to 17 to the second, so 17 is its last
    // knob. It is centred on the corner at (300, 100), and half of its size 5 is taken off each
    // coordinate: 297.5 and 97.5.
    const auto knob = items[17]->getDstRect_gunit()->getValue();
    EXPECT_EQ(knob, (common::RectValue<double>{297.5, 97.5, 5.0, 5.0}));

    // Without slot operations, one frame per slot and no knobs.
    EXPECT_EQ(zsOf(defaultList(slots, true)), (Zs{4000, 4020, 4}));
    // Without slot frames or slots: only the sheet.
    EXPECT_EQ(zsOf(defaultList({}, false)), (Zs{4}));
    // Without a transform nothing can be placed, so the list is empty even though slots are given
    // and the veil is on.
    EXPECT_TRUE(AuxiliaryDrawFactory::create(slots, paper, roll, nullptr, 0, false, true, false,
                                             printable, true, {}, {})
                    .empty());
}

TEST_F(AuxiliaryDraws, TheRubberBandSpansTheDragPointsInEitherOrder) {
    struct Case {
        model::PointDouble start;
        model::PointDouble end;
        bool band;
    };
    // The third case drags from bottom right to top left and must give the same rectangle as the
    // second, with positive width and height.
    const Case cases[] = {
        {{0, 0}, {0, 0}, false}, {{0, 0}, {10, 5}, true}, {{10, 5}, {0, 0}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start.getX() << "," << c.start.getY());
        const auto items = defaultList({}, false, c.start, c.end);
        // The sheet is always there, so a band makes two items and its absence leaves one.
        ASSERT_EQ(items.size(), c.band ? 2u : 1u);
        if (c.band) {
            // The band is stacked above slot frames, which start at 4000.
            EXPECT_EQ(items[0]->getZIndex(), 5000);
            EXPECT_EQ(items[0]->getDstRect_gunit()->getValue(),
                      (common::RectValue<double>{0, 0, 10, 5}));
            // Outline and fill share one colour and differ in alpha, so what lies under the band
            // stays visible.
            EXPECT_EQ(rgbaOf(items[0]->getStroke()), (std::vector<int>{232, 142, 37, 255}));
            EXPECT_EQ(rgbaOf(items[0]->getFill()), (std::vector<int>{232, 142, 37, 56}));
        }
    }
}

TEST_F(AuxiliaryDraws, ARollNarrowerThanThePaperNarrowsTheSheetAndTheVeil) {
    roll = model::RollPaperInfo::create();
    // Narrower than the paper's 15000, so the roll limits what can be printed.
    roll->setWidth_100mm(10000);
    previewType = 1;
    veil = true;
    const auto items = defaultList({}, false);
    // Items are listed in order of creation, not of stacking: by z the roll at 0 lies lowest, then
    // the sheet at 4, the paper-wide item at 6 and the veil at 3000.
    ASSERT_EQ(zsOf(items), (Zs{6, 0, 4, 3000}));
    EXPECT_EQ(items[0]->getDstRect_gunit()->getValue().width, 15000);
    // With a roll that is too narrow, the item at z 0 keeps the paper's width and is half
    // transparent.
    EXPECT_EQ(rgbaOf(items[1]->getFill()), (std::vector<int>{255, 255, 255, 128}));
    EXPECT_EQ(items[1]->getDstRect_gunit()->getValue().width, 15000);
    // The sheet takes the smaller of the two widths, here the roll's 10000.
    EXPECT_EQ(items[2]->getDstRect_gunit()->getValue().width, 10000);
    EXPECT_EQ(rgbaOf(items[3]->getFill()), (std::vector<int>{0, 0, 0, 160}));
    const auto excluded = items[3]->getExcludeArea_gunit()->getExcludeRects();
    ASSERT_EQ(excluded.size(), 1u);
    // The printable width shrinks by as much as the sheet does: 14000 - (15000 - 10000) = 9000.
    // The margin of 500 therefore remains on both sides, as 500 + 9000 + 500 = 10000.
    EXPECT_EQ(excluded[0]->getValue(), (common::RectValue<double>{500, 500, 9000, 19000}));

    // A roll at least as wide: an opaque white roll of its width, wider than the sheet.
    roll->setWidth_100mm(20000);
    // The list has the same items as before; just the widths and the fill of the roll change.
    const auto wide = defaultList({}, false);
    ASSERT_EQ(zsOf(wide), (Zs{6, 0, 4, 3000}));
    EXPECT_EQ(rgbaOf(wide[1]->getFill()), (std::vector<int>{255, 255, 255, 255}));
    EXPECT_EQ(wide[1]->getDstRect_gunit()->getValue().width, 20000);
    // A wider roll does not stretch the sheet, which stays at the paper's 15000.
    EXPECT_EQ(wide[2]->getDstRect_gunit()->getValue().width, 15000);

    // The paper preview draws no roll and keeps the full sheet; a borderless
    // printable area leaves the whole sheet out of the veil.
    previewType = 0;
    // The roll from above is still set, so this also shows that preview type 0 ignores it.
    printable = paper;
    const auto plain = defaultList({}, false);
    ASSERT_EQ(zsOf(plain), (Zs{4, 3000}));
    EXPECT_EQ(plain[1]->getExcludeArea_gunit()->getExcludeRects()[0]->getValue().width, 15000);
}

// Each gap is drawn as one band across the whole wrap, not as one piece per frame.
TEST_F(AuxiliaryDraws, GalleryWrapGapsAreBandsBetweenNeighbouringFrames) {
    qmk::testing::FakeFrameSetting frameSetting;
    frameSetting.rows = 2;
    frameSetting.columns = 3;
    frameSetting.thickness = 500;
    previewtest::PlainGalleryWrap galleryWrap;
    for (int32_t row = 0; row < 2; ++row) {
        for (int32_t column = 0; column < 3; ++column) {
            // Frames of 1000 placed every 1500 leave gaps of 500, the same as the thickness set
            // above. Both must agree for the bands to fill the gaps exactly.
            galleryWrap.frames.emplace_back(column * 1500, row * 1500, 1000, 1000);
        }
    }
    // Encloses all frames: the last column ends at 2 × 1500 + 1000 = 4000 and the last row at 1500
    // + 1000 = 2500.
    const common::RectValue<int32_t> all{0, 0, 4000, 2500};
    const auto bands = GWWholeAuxiliaryDrawFactory::createAuxiliaryDrawContents(
        galleryWrap, frameSetting, *identity, all);
    // Two rows have one gap and three columns have two, which makes three bands; the row band
    // comes first.
    ASSERT_EQ(zsOf(bands), (Zs{3010, 3011, 3012}));
    // The first row ends at 1000, so the band covers 1000 to 1500 over the full width of 4000.
    EXPECT_EQ(bands[0]->getDstRect_gunit()->getValue(),
              (common::RectValue<double>{0, 1000, 4000, 500}));
    EXPECT_EQ(bands[1]->getDstRect_gunit()->getValue(),
              (common::RectValue<double>{1000, 0, 500, 2500}));
    // The second column starts at 1500 and ends at 2500, where the second column gap begins.
    EXPECT_EQ(bands[2]->getDstRect_gunit()->getValue().left, 2500);
    EXPECT_EQ(rgbaOf(bands[0]->getFill()), (std::vector<int>{38, 38, 38, 255}));
    EXPECT_EQ(bands[0]->getStrokeThickness(), 0u);

    // Without thickness the gaps have no width, so no bands are made even though there are several
    // frames.
    frameSetting.thickness = 0;
    EXPECT_TRUE(GWWholeAuxiliaryDrawFactory::createAuxiliaryDrawContents(galleryWrap, frameSetting,
                                                                         *identity, all)
                    .empty());
    // The thickness is restored so that the single frame alone explains the empty result: one
    // frame has no neighbour.
    frameSetting.thickness = 500;
    frameSetting.rows = 1;
    frameSetting.columns = 1;
    EXPECT_TRUE(GWWholeAuxiliaryDrawFactory::createAuxiliaryDrawContents(galleryWrap, frameSetting,
                                                                         *identity, all)
                    .empty());
}

TEST_F(AuxiliaryDraws, FoldLinesRunAlongTheMainFrameAsSolidAndDashedPairs) {
    qmk::testing::FakeFrameSetting frameSetting;
    const MainFrameOnly calculator;
    // No distance and no fold line: no lines.
    frameSetting.thickness = 0;
    frameSetting.folding = 0;
    frameSetting.foldLine = false;
    EXPECT_TRUE(GWPrintAuxiliaryDrawFactory::createFrameLineDraws({}, frameSetting, nullptr,
                                                                  *identity, nullptr, calculator)
                    .empty());
    // A fold line without distance: four pairs along the edges, not extended.
    frameSetting.foldLine = true;
    const auto lines = GWPrintAuxiliaryDrawFactory::createFrameLineDraws(
        {}, frameSetting, nullptr, *identity, nullptr, calculator);
    // Four edges with a solid and a dashed line each make eight.
    ASSERT_EQ(lines.size(), 8u);
    for (size_t i = 0; i < lines.size(); ++i) {
        // The z values run from 4050 to 4057 in list order, so within a pair the dashed line lies
        // above the solid one.
        EXPECT_EQ(lines[i]->getZIndex(), 4050 + static_cast<int32_t>(i));
        // Even indexes are the solid lines, with dash length 0, and odd ones the dashed lines laid
        // over them.
        EXPECT_DOUBLE_EQ(lines[i]->getDashLength_gunit(), i % 2 ? 3.0 : 0.0);
    }
    EXPECT_EQ(rgbaOf(lines[0]->getStroke()), (std::vector<int>{255, 255, 255, 255}));
    EXPECT_EQ(rgbaOf(lines[1]->getStroke()), (std::vector<int>{115, 115, 115, 255}));
    // The first pair runs down a vertical edge, from the frame's top at 2000 to its bottom at 2000
    // + 4000 = 6000.
    EXPECT_DOUBLE_EQ(lines[0]->getStartPoint_gunit()->getY(), 2000);
    EXPECT_DOUBLE_EQ(lines[0]->getEndPoint_gunit()->getY(), 6000);
    // With thickness and folding the lines reach past the frame by both.
    frameSetting.thickness = 300;
    frameSetting.folding = 200;
    const auto longer = GWPrintAuxiliaryDrawFactory::createFrameLineDraws(
        {}, frameSetting, nullptr, *identity, nullptr, calculator);
    // Index 4 opens the third pair, which runs horizontally. Thickness and folding add up to 300 +
    // 200 = 500, so the line goes from 1000 - 500 = 500 to 4000 + 500 = 4500.
    EXPECT_DOUBLE_EQ(longer[4]->getStartPoint_gunit()->getX(), 500);
    EXPECT_DOUBLE_EQ(longer[4]->getEndPoint_gunit()->getX(), 4500);
}

} // namespace
} // namespace qmk::view_model
