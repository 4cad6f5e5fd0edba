// The pattern print window's preview: the transforms that fit the paper into
// the view, the image and text items of the pattern page in points, and the
// rows of the pattern print settings' lists.
#include "qmk/common/RgbaColor.h"
#include "qmk/layoutgen/PatternPrintSettingsBase.h"
#include "qmk/presentation/color/PatternAffineTransformFactory.h"
#include "qmk/presentation/color/PatternImageDrawPresentationModel.h"
#include "qmk/presentation/color/PatternPrintColorBalanceTypePresentationModel.h"
#include "qmk/presentation/color/PatternPrintParameterSizePresentationModel.h"
#include "qmk/presentation/color/PatternPrintPatternSizePresentationModel.h"
#include "qmk/presentation/color/PatternTextDrawPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/printjob/ImageDraw.h"
#include "qmk/printjob/TextDraw.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

using Names = std::vector<std::string>;

// Checks that the pattern preview places paper, images and texts correctly and refreshes no more
// than a change requires. Paper and draw rectangles are in hundredths of a millimetre, so 2540 is
// one inch or 72 points. One transform turns draws into points, and two others fit the paper into
// the view, from hundredths of a millimetre or from points. The item tests bind an item to a draw,
// change the draw and compare the harness's callback log. Clearing the log before a step limits
// the comparison to that step.
class PatternPreview : public presentationtest::PresentationTest {};

// Where the transform puts the paper's corners, in view units.
struct Placed {
    double x;
    double y;
    double width;
    double height;
};

// Sends the whole paper, starting at (0, 0), through the transform, so the offset shows up in x
// and y and the scale in width and height.
Placed place(const AffineTransformPresentationModel& t, double width, double height) {
    const auto rect = t.convertRect(model::RectDouble(0.0, 0.0, width, height));
    return {rect.getLeft(), rect.getTop(), rect.getWidth(), rect.getHeight()};
}

TEST_F(PatternPreview, TheTransformsFitAndCentreThePaperInTheViewLessItsMargins) {
    struct Case {
        const char* name;
        int32_t paperWidth;
        int32_t paperHeight;
        double areaWidth;
        double areaHeight;
        // Taken off on both sides of each axis: 640 by 480 with a margin of 20 leaves 600 by 440.
        double margin;
        // Scale from points to view units. Upright A4 is 841.89 points high, so the height limits
        // the fit and the scale is 440 / 841.89 = 0.5226.
        double s0;
        // The limiting axis starts at the margin and the other is centred. Upright, x is 20 + (600
        // - 311.11) / 2 = 164.44; turned, the width limits and y is 20 + (440 - 424.24) / 2 =
        // 27.88.
        double x;
        double y;
        double width;
        double height;
    };
    const Case cases[] = {
        {"A4 upright", 21000, 29700, 640, 480, 20, 0.522633744855967, 164.44444444444446, 20,
         311.1111111111111, 440},
        {"A4 turned", 29700, 21000, 640, 480, 20, 0.712682379349046, 20, 27.878787878787875, 600,
         424.24242424242425},
        // The paper overflows the whole area: the limiting axis takes the
        // margin truncated toward zero.
        {"negative margins", 29700, 21000, 640, 480, -10.5, 0, -10, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Adds the case's name to failure messages, since the cases share the same expectation
        // lines.
        SCOPED_TRACE(c.name);
        const auto paper = RectPresentationModel::create(0, 0, c.paperWidth, c.paperHeight);
        const auto area = RectDoublePresentationModel::create(0, 0, c.areaWidth, c.areaHeight);
        const auto mm =
            PatternAffineTransformFactory::create100mmToGunit(*paper, *area, c.margin, c.margin);
        const auto points =
            PatternAffineTransformFactory::createModelToGunit(*paper, *area, c.margin, c.margin);
        // A margin of -10.5 enlarges the space to 661 by 501, where the width limits, so the x
        // offset is -10.5 cut to -10. The other columns of that row are not compared, and their
        // zeros mean nothing.
        if (c.margin < 0) {
            EXPECT_DOUBLE_EQ(mm->getOffsetX(), -10.0);
            EXPECT_DOUBLE_EQ(points->getOffsetX(), -10.0);
            continue;
        }
        EXPECT_NEAR(points->getM11(), c.s0, 1e-12);
        EXPECT_NEAR(points->getM22(), c.s0, 1e-12);
        EXPECT_DOUBLE_EQ(points->getM12(), 0.0);
        // A hundredth of a millimetre is 1 / 100 / 25.4 inch, and an inch has 72 points, so the
        // two transforms differ by just this factor.
        EXPECT_NEAR(mm->getM11(), c.s0 / 100.0 / 25.4 * 72.0, 1e-15);
        const Placed byMm = place(*mm, c.paperWidth, c.paperHeight);
        // The same paper measured in points, 595.28 by 841.89 for upright A4. Both routes must end
        // at the same rectangle.
        const Placed byPoints =
            place(*points, c.paperWidth / 2540.0 * 72.0, c.paperHeight / 2540.0 * 72.0);
        for (const Placed& p : {byMm, byPoints}) {
            EXPECT_NEAR(p.x, c.x, 1e-9);
            EXPECT_NEAR(p.y, c.y, 1e-9);
            EXPECT_NEAR(p.width, c.width, 1e-9);
            EXPECT_NEAR(p.height, c.height, 1e-9);
        }
    }
    const auto a4 = RectPresentationModel::create(0, 0, 21000, 29700);
    const auto area = RectDoublePresentationModel::create(0, 0, 640, 480);
    // The scale from hundredths of a millimetre is simply 440 / 29700, which checks it without
    // going through points.
    EXPECT_NEAR(PatternAffineTransformFactory::create100mmToGunit(*a4, *area, 20, 20)->getM11(),
                0.014814814814814815, 1e-15);
}

TEST_F(PatternPreview, AScaleOfZeroMapsEveryPointToTheOriginAndTheUnitConversionGivesPoints) {
    // An inner width of 0 with a positive inner height.
    const auto paper = RectPresentationModel::create(0, 0, 21000, 29700);
    // 40 less two margins of 20 leaves no width, while 440 remains in height. The smaller scale
    // wins, so it is 0.
    const auto area = RectDoublePresentationModel::create(0, 0, 40, 480);
    const auto t = PatternAffineTransformFactory::create100mmToGunit(*paper, *area, 20, 20);
    const auto p = t->convertPoint(common::PointValue<int32_t>{21000, 29700});
    // The offset is 0 too: the paper's corner does not land at the margin of 20.
    EXPECT_DOUBLE_EQ(p.x, 0.0);
    EXPECT_DOUBLE_EQ(p.y, 0.0);

    // This transform depends on neither paper nor view. It only scales by 72 / 2540 and adds no
    // offset.
    const auto unit = PatternAffineTransformFactory::create100mmToGunitConvertUnit();
    const auto inch = unit->convertPoint(common::PointValue<int32_t>{2540, 2540});
    EXPECT_DOUBLE_EQ(inch.x, 72.0);
    EXPECT_DOUBLE_EQ(inch.y, 72.0);
    EXPECT_DOUBLE_EQ(unit->getOffsetX(), 0.0);
}

TEST_F(PatternPreview, AnImageItemShowsItsDrawInPointsAndFollowsOnlyWhatChanged) {
    const auto unit = PatternAffineTransformFactory::create100mmToGunitConvertUnit();
    struct Case {
        // The rectangle holds left, top, width and height, not right and bottom. A left of 1270
        // gives 36, and a width of 25400 gives 720 whatever the left edge is.
        model::Rect dst;
        double left, top, width, height;
    };
    const Case cases[] = {{model::Rect(0, 0, 2540, 2540), 0, 0, 72, 72},
                          {model::Rect(1270, 0, 25400, 12700), 36, 0, 720, 360},
                          {model::Rect(0, 0, 0, 0), 0, 0, 0, 0}};
    for (const Case& c : cases) {
        const auto kept =
            model::ImageDraw::create(nullptr, model::Rect(), model::Rect(0, 0, 10, 10), c.dst, true,
                                     200, 1, 7, model::ImageID::create(0), nullptr, 3);
        const auto item = PatternImageDrawPresentationModel::create(
            ImageDrawPresentationModel::convert(kept), unit);
        // A draw with an all-zero rectangle still gives the item a rectangle, unlike an item
        // without a draw, which has none.
        ASSERT_TRUE(item->getDstRect());
        EXPECT_NEAR(item->getDstRect()->getLeft(), c.left, 1e-9);
        EXPECT_NEAR(item->getDstRect()->getTop(), c.top, 1e-9);
        EXPECT_NEAR(item->getDstRect()->getWidth(), c.width, 1e-9);
        EXPECT_NEAR(item->getDstRect()->getHeight(), c.height, 1e-9);
        // Alpha and z-index pass through as they are; the unit transform applies to the rectangle.
        EXPECT_EQ(item->getAlpha(), 200);
        EXPECT_EQ(item->getZIndex(), 7);
    }

    const auto kept = model::ImageDraw::create(nullptr, model::Rect(), model::Rect(0, 0, 10, 10),
                                               model::Rect(0, 0, 2540, 2540), true, 200, 1, 7,
                                               model::ImageID::create(0), nullptr, 3);
    const auto draw = ImageDrawPresentationModel::convert(kept);
    harness.clearCalls();
    const auto item = PatternImageDrawPresentationModel::create(draw, unit);
    // Construction is logged first, then one callback for each mirrored value. Comparing the full
    // list also catches a repeated callback or a changed order.
    EXPECT_EQ(harness.callsOf(*item),
              (Names{"Constructed", "ImageDataChanged", "DstRectChanged", "SrcRectChanged",
                     "AlphaChanged", "RotateChanged", "ZIndexChanged"}));
    // Kept for a comparison by identity: a rectangle computed again would be another object, even
    // with the same numbers.
    const auto rect = item->getDstRect();

    // A new preview image: only the image is read again.
    model::ImageDataSpec spec;
    spec.width = 100;
    spec.height = 100;
    // The image is compared by pointer and its pixels are not looked at, so the path need not lead
    // to a file.
    const auto pixels = std::make_shared<model::ImageData>(
        spec, "/nonexistent.jpg", model::ImageSize{10, 10}, model::ImageRect{});
    harness.clearCalls();
    kept->setImageData(pixels);
    EXPECT_EQ(item->getImageData(), pixels);
    EXPECT_EQ(harness.callsOf(*item), (Names{"ImageDataChanged"}));
    // Still the same object, so the new image did not cause the rectangle to be converted again.
    EXPECT_EQ(item->getDstRect(), rect);
    // The inscribed flag is not mirrored.
    harness.clearCalls();
    kept->setIsInscribed(false);
    EXPECT_TRUE(harness.callsOf(*item).empty());

    // Without a draw everything is empty and nothing is told.
    harness.clearCalls();
    // With no draw to read, the item keeps its initial values, and only its construction reaches
    // the log.
    const auto empty = PatternImageDrawPresentationModel::create(nullptr, unit);
    EXPECT_EQ(harness.callsOf(*empty), (Names{"Constructed"}));
    EXPECT_FALSE(empty->getDstRect());
    EXPECT_FALSE(empty->getImageData());
    EXPECT_EQ(empty->getAlpha(), 0);
}

TEST_F(PatternPreview, ATextItemMirrorsElevenValuesAndIgnoresTheLineLimit) {
    const auto unit = PatternAffineTransformFactory::create100mmToGunitConvertUnit();
    const auto kept = model::TextDraw::create();
    kept->setTextData("+10");
    kept->setFontSize(9.0);
    // Set before the item is made, so the item has to pick up text, font size and rectangle from
    // the first read rather than from a change.
    kept->setDstRect(std::make_shared<model::Rect>(1270, 0, 25400, 12700));
    const auto draw = TextDrawPresentationModel::convert(kept);
    harness.clearCalls();
    const auto item = PatternTextDrawPresentationModel::create(draw, unit);
    EXPECT_EQ(harness.callsOf(*item),
              (Names{"Constructed", "TextDataChanged", "ZIndexChanged", "DstRectChanged",
                     "FontNameChanged", "FontSizeChanged", "IsFontFamilyChanged", "IsBoldChanged",
                     "IsItalicChanged", "ColorChanged", "AlignmentChanged", "RotateChanged"}));
    EXPECT_EQ(item->getTextData(), "+10");
    // The font size stays 9 and is not converted, while the rectangle beside it goes from 1270 and
    // 25400 to 36 and 720.
    EXPECT_DOUBLE_EQ(item->getFontSize(), 9.0);
    ASSERT_TRUE(item->getDstRect());
    EXPECT_NEAR(item->getDstRect()->getLeft(), 36.0, 1e-9);
    EXPECT_NEAR(item->getDstRect()->getWidth(), 720.0, 1e-9);
    EXPECT_NEAR(item->getDstRect()->getHeight(), 360.0, 1e-9);

    harness.clearCalls();
    kept->setMaxLineCount(3);
    EXPECT_TRUE(harness.callsOf(*item).empty());
    kept->setTextData("-10");
    EXPECT_EQ(item->getTextData(), "-10");
    // The log was not cleared after the line limit was set, so this single entry covers both
    // changes.
    EXPECT_EQ(harness.callsOf(*item), (Names{"TextDataChanged"}));
}

TEST_F(PatternPreview, TheListRowsAreOnePerItemAndFollowTheItemsName) {
    const auto item = model::PatternPrintPatternSize::create();
    item->setId(model::PatternPrintPatternLarge);
    item->setName("Large");
    const auto row = PatternPrintPatternSizePresentationModel::convert(item);
    ASSERT_TRUE(row);
    EXPECT_EQ(PatternPrintPatternSizePresentationModel::convert(item), row);
    EXPECT_EQ(PatternPrintPatternSizePresentationModel::convert(row), item);
    EXPECT_EQ(row->getName(), "Large");
    // The empty pointer is typed because convert is overloaded for items and rows, and a bare
    // nullptr would not say which is meant.
    EXPECT_FALSE(PatternPrintPatternSizePresentationModel::convert(
        std::shared_ptr<model::PatternPrintPatternSize>()));

    // Elsewhere: read again and told once; the row's own name goes to the
    // item and does not come back.
    harness.clearCalls();
    item->setName("Big");
    EXPECT_EQ(row->getName(), "Big");
    EXPECT_EQ(harness.callsOf(*row), (Names{"NameChanged"}));
    harness.clearCalls();
    row->setName("Huge");
    EXPECT_EQ(item->getName(), "Huge");
    // The one entry comes from the row's own setter. A second would mean that the item's
    // notification had come back to the row.
    EXPECT_EQ(harness.callsOf(*row), (Names{"NameChanged"}));

    // Lists keep their length and order; a row outlives its item with no model.
    const auto a = model::PatternPrintColorBalanceType::create();
    // Not const, because it is reset later to let the item die while its row is held.
    auto b = model::PatternPrintColorBalanceType::create();
    a->setName("All");
    b->setName("Red");
    const auto rows = PatternPrintColorBalanceTypePresentationModel::convert(
        model::PatternPrintColorBalanceTypes{b, nullptr, a});
    // The null entry keeps its slot as a null row, so a row's index is also the index of its item.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->getName(), "Red");
    EXPECT_FALSE(rows[1]);
    EXPECT_EQ(rows[2]->getName(), "All");
    const auto held = rows[0];
    b.reset();
    EXPECT_FALSE(held->getModel());
    // Converting a row whose item has died gives null, so callers going from rows to items have to
    // expect it.
    EXPECT_FALSE(PatternPrintColorBalanceTypePresentationModel::convert(held));

    // Held in a local, so the item is still alive while the temporary row is asked for its name.
    const auto step = model::PatternPrintParameterSize::create();
    step->setName("Small");
    EXPECT_EQ(PatternPrintParameterSizePresentationModel::convert(step)->getName(), "Small");
}

} // namespace
} // namespace qmk::view_model
