// The paper rectangle of a page: the chosen paper, the nesting preview strip,
// and the roll length a nesting print needs.
#include "CommonPaperRectCalculator.h"
#include "ImageDraw.h"
#include "NestingPreviewPaperRectCalculator.h"
#include "NestingPrintPaperRectCalculator.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/printjob/PrinterMarks.h"
#include "qmk/printjob/RegistrationMarks.h"
#include "qmk/printsettings/PaperSizeInfo.h"

#include "LayoutTestUtil.h"
#include "qmk/image/ImageIDSet.h"
#include "qmk/modeltest/FakeTextSettings.h"

#include <gtest/gtest.h>

using namespace qmk::model;
using qmk::common::PaperRectCalculator;
using qmk::model::fakes::FakeTextSettings;

namespace {

// Builds a nesting layout on a long roll and checks the rectangle each calculator gives for it.
// Tests add slots to the one page, switch photo information or registration marks, and compare the
// resulting height. For the print calculator that height is the lowest point that counts plus the
// bottom margin of 500, so most expected numbers are a slot's bottom edge with 500 added. The
// width stays that of the roll, 61000.
struct PaperRectFixture {
    std::shared_ptr<LayoutSetting> setting = LayoutSetting::create();
    std::shared_ptr<PrinterMarks> marks = PrinterMarks::create();
    std::shared_ptr<RegistrationMarks> registration = RegistrationMarks::create();
    std::shared_ptr<LayoutInfo> info = LayoutInfo::create();
    std::shared_ptr<LayoutPageInfo> page = LayoutPageInfo::create(100, {}, {});
    FakeTextSettings text;

    PaperRectFixture() {
        auto paper = PaperSizeInfo::create();
        paper->setPaperRect(Rect::create(0, 0, 61000, 1800000));
        // The bottom margin is what the printable area leaves below: 1800000 - 300 - 1799200 =
        // 500.
        paper->setPrintableRect(Rect::create(300, 300, 60400, 1799200)); // bottom margin 500
        setting->setPaperSizeInfo(paper);
        setting->setLayoutCategoryType(kCategoryNesting);
        marks->setRegistrationMarks(registration);
        setting->setPrinterMarks(marks);
        info->setLayoutPages({page});
        info->setCurrentLayoutPageInfo(page);
    }

    // Adds a slot to the page and returns it, so that a test can still change it afterwards.
    // Without an image set the slot stands for an empty one.
    std::shared_ptr<ImageSlotInfo> addSlot(const Rect& r, bool withImage = true) {
        auto slot = ImageSlotInfo::create(
            Rect::create(r), true, 0, false,
            withImage ? std::make_shared<ImageIDSet>(ImageID(1, 0), 0) : nullptr, nullptr);
        page->addImageSlot(slot);
        return slot;
    }

    // Calculates anew at each call, so a test can change a slot or a setting and simply ask again.
    Rect print(int minLength = 0) const {
        return *qmk::common::NestingPrintPaperRectCalculator().calcPaperRect(
            *setting, text, *info, 61000, false, minLength, nullptr);
    }
};

} // namespace

TEST(PaperRectCalculator, ChoosesTheCalculatorByCategoryAndUse) {
    PaperRectFixture f;
    EXPECT_NE(dynamic_cast<qmk::common::NestingPreviewPaperRectCalculator*>(
                  PaperRectCalculator::create(*f.setting, true).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<qmk::common::NestingPrintPaperRectCalculator*>(
                  PaperRectCalculator::create(*f.setting, false).get()),
              nullptr);
    // Outside nesting the common calculator is chosen even with the preview flag set.
    f.setting->setLayoutCategoryType(kCategoryStandard);
    EXPECT_NE(dynamic_cast<qmk::common::CommonPaperRectCalculator*>(
                  PaperRectCalculator::create(*f.setting, true).get()),
              nullptr);
}

TEST(PaperRectCalculator, CommonCalculatorGivesThePaperOrAnEmptyRectangle) {
    PaperRectFixture f;
    qmk::common::CommonPaperRectCalculator common;
    EXPECT_EQ(common.calcPaperRect(*f.setting, f.text, *f.info, 0, false, 0, nullptr),
              f.setting->getPaperSizeInfo()->getPaperRect());
    auto bare = LayoutSetting::create();
    auto rect = common.calcPaperRect(*bare, f.text, *f.info, 0, false, 0, nullptr);
    // A setting without paper gives an empty rectangle and not a null pointer, so callers may
    // dereference the result.
    ASSERT_NE(rect, nullptr);
    EXPECT_TRUE(rect->isEmpty());
}

TEST(PaperRectCalculator, NestingPreviewShowsTheLongestRoll) {
    PaperRectFixture f;
    f.addSlot(Rect(0, 0, 1000, 5000));
    // The slot ends at 5000, yet the preview keeps the full paper length of 1800000.
    EXPECT_EQ(*qmk::common::NestingPreviewPaperRectCalculator().calcPaperRect(
                  *f.setting, f.text, *f.info, 61000, false, 0, nullptr),
              Rect(0, 0, 61000, 1800000));
}

TEST(PaperRectCalculator, NestingPrintUsesAsMuchRollAsTheLowestImageNeeds) {
    PaperRectFixture f;
    EXPECT_EQ(f.print(), Rect(0, 0, 61000, 500));      // bottom margin only
    EXPECT_EQ(f.print(8000), Rect(0, 0, 61000, 8000)); // or the minimum length
    f.addSlot(Rect(0, 0, 1000, 5000));
    f.addSlot(Rect(0, 0, 1000, 9000), false);                   // no image: not counted
    f.addSlot(Rect(0, 0, 1000, 7000))->setIsPrintTarget(false); // parked: not counted
    // Only the first slot counts: 5000 + 500. The empty one would have given 9500 and the parked
    // one 7500.
    EXPECT_EQ(f.print(), Rect(0, 0, 61000, 5500));
    auto withText = f.addSlot(Rect(0, 0, 1000, 4000));
    withText->attachPhotoInfoSlot(TextSlotInfo::create(Rect(0, 4000, 1000, 1500), 0, 0));
    // The attached text slot ends at 5500, but while photo information is off it is ignored and
    // the 5000 slot still decides.
    EXPECT_EQ(f.print().getHeight(), 5500);
    f.text.photoInfo = true;
    // Now the text slot is the lowest: 4000 + 1500 + 500 = 6000.
    EXPECT_EQ(f.print().getHeight(), 6000);
}

TEST(PaperRectCalculator, NestingPrintCapsTheSlotsAtTheLongestRoll) {
    PaperRectFixture f;
    f.addSlot(Rect(0, 1000000, 1000, 1000000));
    // The slot would end at 2000000 and is cut to the paper's 1800000. The margin is added after
    // the cut, so the result is longer than the paper by 500.
    EXPECT_EQ(f.print().getHeight(), 1800500);
}

TEST(PaperRectCalculator, NestingPrintMeasuresAnInscribedImageItself) {
    PaperRectFixture f;
    auto slot = f.addSlot(Rect(0, 0, 4000, 4000));
    slot->setIsInscribed(true);
    slot->setImageDraw(
        std::make_shared<ImageDraw>(std::make_shared<ImageID>(1, 0), 0, Rect(0, 0, 4000, 2000)));
    // A 2:1 image in a square slot occupies (0, 1000, 4000, 2000).
    EXPECT_EQ(f.print().getHeight(), 3500);
    // Without a prepared drawing or a known size the slot counts.
    slot->setImageDraw(nullptr);
    // The whole slot counts again: 4000 + 500.
    EXPECT_EQ(f.print().getHeight(), 4500);
}

TEST(PaperRectCalculator, RegistrationMarksAddTheirRoom) {
    // Each row gives the kinds of marks switched on, the corner mark type and the room expected
    // above and below. With corner and inner marks together the larger value wins on each side:
    // for type 0 that is 1600 over 320 above and 1000 over -280 below. A negative value below
    // means the marks end short of the slot's bottom edge by that much.
    const struct {
        bool corner, inner, center;
        int type;
        int above, below;
    } cases[] = {
        {false, false, false, 0, 0, 0},     {false, true, false, 0, 1600, -280},
        {false, true, false, 1, 1000, 20},  {true, true, false, 0, 1600, 1000},
        {false, true, false, 2, 0, 0}, // inner marks do not count with type 2
        {true, false, false, 0, 320, 1000}, {true, false, false, 1, 20, 1000},
        {false, false, true, 1, 0, 1000},
    };
    for (const auto& c : cases) {
        PaperRectFixture f;
        f.registration->setIsUsingCornerMarks(c.corner);
        f.registration->setIsUsingInnerCornerMarks(c.inner);
        f.registration->setIsUsingCenterMarks(c.center);
        f.registration->setCornerMarksTypes({c.type});
        // Starting at -1, a value no row expects, shows up a result that was never written.
        int above = -1, below = -1;
        qmk::common::NestingPrintPaperRectCalculator().calcRegistrationMarkOuterLength(
            *f.setting, &above, &below);
        EXPECT_EQ(above, c.above) << c.corner << c.inner << c.center << c.type;
        EXPECT_EQ(below, c.below) << c.corner << c.inner << c.center << c.type;
    }
}

TEST(PaperRectCalculator, InnerCornerMarksReachJustBelowTheSlot) {
    PaperRectFixture f;
    f.registration->setIsUsingInnerCornerMarks(true);
    f.registration->setCornerMarksTypes({0});
    f.registration->setOffsetPosition_100mm(300);
    // The marks as a whole have their own switch, apart from the switches for each kind.
    f.marks->setIsUsingRegistrationMarks(true);
    f.addSlot(Rect(0, 0, 1000, 5000));
    // 5000 - 280 + 300 = 5020 below, then the bottom margin.
    EXPECT_EQ(f.print().getHeight(), 5520);
    // Switched on with every kind off, the marks add nothing.
    f.registration->setIsUsingInnerCornerMarks(false);
    // Back to the slot and the margin alone: 5000 + 500.
    EXPECT_EQ(f.print().getHeight(), 5500);
}
