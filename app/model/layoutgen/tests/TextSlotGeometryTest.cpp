/*
 * Checks where the text slot calculators put header, footer and photo text, with expected boxes
 * worked out by hand from fixed paper sizes. A fake settings object supplies the switches, the
 * edge and the line heights; the calculators turn these, with the paper and the printable area,
 * into rectangles of left, top, width and height. The band tests then pass the calculators on to
 * calcAvailableArea, which gives the area left for images. The photo text tests change the
 * settings after construction and expect the next call to follow, so the calculators must not keep
 * a copy taken when they were built.
 */
#include "LayoutGenFakes.h"
#include "qmk/layoutgen/HeaderFooterTextSlotCalculator.h"
#include "qmk/layoutgen/ImageTextSlotSizeCalculator.h"
#include "qmk/layoutgen/PhotoInfoTextSlotRectCalculator.h"
#include "qmk/printsettings/PaperSizeInfo.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

using layoutgen_test::box;
using layoutgen_test::Environment;
using layoutgen_test::FakeTextSettings;

// Lengths are hundredths of a millimetre, so 21000 by 29700 is an A4 sheet of 210 by 297 mm.
const Rect kA4(0, 0, 21000, 29700);
// Left, top, width and height, not right and bottom. It has to agree with kMargin300: 300 + 20400
// + 300 = 21000 across and 300 + 29100 + 300 = 29700 down.
const Rect kPrintable(300, 300, 20400, 29100);
const LayoutMargin kMargin300{300, 300, 300, 300};

std::shared_ptr<HeaderFooterTextSlotCalculator>
band(const FakeTextSettings& text, const IRotate90AngleCalculator* rotate90,
     LayoutPosition position, LayoutOrientation orientation = LayoutOrientationPortrait) {
    // Returned as a shared pointer because calcAvailableArea takes a list of shared calculators.
    return std::make_shared<HeaderFooterTextSlotCalculator>(text, rotate90, orientation, kA4,
                                                            kPrintable, position, kMargin300);
}

TEST(HeaderFooterTextSlotCalculator, PlacesVerticalBandsOnPortraitLongEdgeAtLineHeight400) {
    FakeTextSettings text;
    text.header = text.footer = true;
    auto footer = band(text, nullptr, kLayoutPositionFooter);
    auto header = band(text, nullptr, kLayoutPositionHeader);

    // A band is 1.2 lines thick: 400 * 1.2 = 480. The 29100 passed in is the length of the band.
    EXPECT_EQ(footer->calcSlotHeight(29100), 480);
    EXPECT_FALSE(footer->isHeaderFooterPositionHorizontal());
    EXPECT_EQ(footer->getSlotContentRotate(), 1);
    Rect f;
    Rect h;
    ASSERT_TRUE(footer->calculateIfNeeded(f));
    ASSERT_TRUE(header->calculateIfNeeded(h));
    EXPECT_EQ(box(f), (layoutgen_test::Box{300, 300, 480, 29100}));
    // The header lies against the right edge of the printable area: 300 + 20400 - 480 = 20220. The
    // footer starts at the left edge, 300.
    EXPECT_EQ(box(h), (layoutgen_test::Box{20220, 300, 480, 29100}));

    const std::vector<std::shared_ptr<FixedLayoutTextSlotCalculator>> calcs{header, footer};
    // Both bands take their thickness off the width: the left edge moves to 300 + 480 = 780 and
    // 20400 - 2 * 480 = 19440 remains. The height is untouched because the bands run vertically.
    EXPECT_EQ(box(HeaderFooterTextSlotCalculator::calcAvailableArea(calcs, kPrintable)),
              (layoutgen_test::Box{780, 300, 19440, 29100}));
}

TEST(HeaderFooterTextSlotCalculator, HorizontalHeaderLeavesTheAreaBelowItDownToThePrintableBottom) {
    FakeTextSettings text;
    text.header = true;
    text.position = HeaderFooterPositionShortEdge;
    auto header = band(text, nullptr, kLayoutPositionHeader);
    Rect h;
    ASSERT_TRUE(header->calculateIfNeeded(h));
    EXPECT_EQ(box(h), (layoutgen_test::Box{300, 300, 20400, 480}));
    EXPECT_EQ(header->getSlotContentRotate(), 0);
    const std::vector<std::shared_ptr<FixedLayoutTextSlotCalculator>> calcs{header};
    // With a header alone the top moves down to 300 + 480 = 780 and the height shrinks by the same
    // 480 to 28620, so the bottom edge stays at 29400.
    EXPECT_EQ(box(HeaderFooterTextSlotCalculator::calcAvailableArea(calcs, kPrintable)),
              (layoutgen_test::Box{300, 780, 20400, 28620}));
}

TEST(HeaderFooterTextSlotCalculator, TurnedPagePutsTheHeaderLeftAndTurnsTheTextTheOtherWay) {
    Environment env;
    // Turning the page swaps the two sides: the header now gets the left box and the footer the
    // right one, and the text rotation goes from 1 to 3. The area between them comes out the same
    // as on the unturned page.
    env.print->rotate90 = true;
    env.text.header = env.text.footer = true;
    auto header = band(env.text, &env.rotate90, kLayoutPositionHeader);
    auto footer = band(env.text, &env.rotate90, kLayoutPositionFooter);
    Rect h;
    Rect f;
    ASSERT_TRUE(header->calculateIfNeeded(h));
    ASSERT_TRUE(footer->calculateIfNeeded(f));
    EXPECT_EQ(box(h), (layoutgen_test::Box{300, 300, 480, 29100}));
    EXPECT_EQ(box(f), (layoutgen_test::Box{20220, 300, 480, 29100}));
    EXPECT_EQ(header->getSlotContentRotate(), 3);
    const std::vector<std::shared_ptr<FixedLayoutTextSlotCalculator>> calcs{header, footer};
    EXPECT_EQ(box(HeaderFooterTextSlotCalculator::calcAvailableArea(calcs, kPrintable)),
              (layoutgen_test::Box{780, 300, 19440, 29100}));
}

TEST(HeaderFooterTextSlotCalculator, HiddenBandIsNotStoredAndEdgeCasesGiveEmptyRects) {
    FakeTextSettings text;
    auto footer = band(text, nullptr, kLayoutPositionFooter);
    // Filled with distinct values so that any write to the rectangle would show. A hidden band
    // answers false and leaves the caller's rectangle alone, so callers must look at the result
    // before using it.
    Rect out(1, 2, 3, 4);
    EXPECT_FALSE(footer->calculateIfNeeded(out));
    EXPECT_EQ(box(out), (layoutgen_test::Box{1, 2, 3, 4}));
    // calculate does not ask whether the band is shown; it gives the box the footer would have.
    // The check for visibility belongs to calculateIfNeeded.
    EXPECT_EQ(box(footer->calculate()), (layoutgen_test::Box{300, 300, 480, 29100}));

    // A printable area without width gives an all-zero rectangle, not a negative width after the
    // 480 of the footer is taken off.
    EXPECT_EQ(box(HeaderFooterTextSlotCalculator::calcAvailableArea({footer}, Rect(0, 0, 0, 500))),
              (layoutgen_test::Box{0, 0, 0, 0}));
    // Without any bands the printable area comes back unchanged.
    EXPECT_EQ(box(HeaderFooterTextSlotCalculator::calcAvailableArea({}, kPrintable)),
              box(kPrintable));

    auto none = band(text, nullptr, kLayoutPositionFooter, LayoutOrientationNone);
    EXPECT_EQ(box(none->calculate()), (layoutgen_test::Box{0, 0, 0, 0}));

    // Two opposite margins of 20000 add up to 40000, more than the 29700 of the paper. The height
    // must stop at 0 and not turn negative.
    HeaderFooterTextSlotCalculator wide(text, nullptr, LayoutOrientationPortrait, kA4, kPrintable,
                                        kLayoutPositionFooter, LayoutMargin{0, 20000, 0, 20000});
    EXPECT_EQ(wide.calculate().getHeight(), 0);
}

// A layout made before the printer was known (printable area = paper) and
// then handed the printer's paper, or one whose paper changes, keeps its
// calculators: their bands must follow the new printable area, not the
// margins of the old one.
TEST(HeaderFooterTextSlotCalculator, BandsFollowANewPaperAndPrintableArea) {
    struct Case {
        const char* name;
        Rect paperBefore;
        Rect printableBefore;
        LayoutMargin marginBefore;
        HeaderFooterPositionID position;
        Rect paper;
        Rect printable;
        layoutgen_test::Box header;
        layoutgen_test::Box footer;
    };
    const Rect letter(0, 0, 21590, 27940);
    const Rect letterPrintable(300, 300, 20990, 27340);
    // The last case reaches 300 past the paper on all sides and is cut back to the sheet, so the
    // header lies at 21000 - 480 = 20520 and is 29700 long. In the Letter case the header moves to
    // 300 + 20990 - 480 = 20810, and the short edge footer lies at 300 + 29100 - 480 = 28920.
    const Case cases[] = {
        {"printer arrives, long edge",
         kA4,
         kA4,
         LayoutMargin{0, 0, 0, 0},
         HeaderFooterPositionLongEdge,
         kA4,
         kPrintable,
         {20220, 300, 480, 29100},
         {300, 300, 480, 29100}},
        {"printer arrives, short edge",
         kA4,
         kA4,
         LayoutMargin{0, 0, 0, 0},
         HeaderFooterPositionShortEdge,
         kA4,
         kPrintable,
         {300, 300, 20400, 480},
         {300, 28920, 20400, 480}},
        {"A4 becomes Letter",
         kA4,
         kPrintable,
         kMargin300,
         HeaderFooterPositionLongEdge,
         letter,
         letterPrintable,
         {20810, 300, 480, 27340},
         {300, 300, 480, 27340}},
        {"printable area beyond the paper",
         kA4,
         kPrintable,
         kMargin300,
         HeaderFooterPositionLongEdge,
         kA4,
         Rect(-300, -300, 21600, 30300),
         {20520, 0, 480, 29700},
         {0, 0, 480, 29700}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTextSettings text;
        text.header = text.footer = true;
        text.position = c.position;
        for (const auto position : {kLayoutPositionHeader, kLayoutPositionFooter}) {
            // Built with the old geometry and then handed the new one. If the margins given here
            // still counted, the bands of the first two cases would start at 0 instead of 300.
            HeaderFooterTextSlotCalculator calc(text, nullptr, LayoutOrientationPortrait,
                                                c.paperBefore, c.printableBefore, position,
                                                c.marginBefore);
            calc.setPaperSize(c.paper);
            calc.setPrintableRect(c.printable);
            Rect out;
            ASSERT_TRUE(calc.calculateIfNeeded(out));
            EXPECT_EQ(box(out), position == kLayoutPositionHeader ? c.header : c.footer);
        }
    }
}

TEST(ImageTextSlotSizeCalculator, ThicknessIsOneAndAFifthLinesRoundedAndTurnFollowsTheSettings) {
    FakeTextSettings text;
    text.photoInfo = true;
    text.photoLineHeight = 500;
    // Portrait paper, long edge: header and footer run vertically.
    ImageTextSlotSizeCalculator calc(text, nullptr, LayoutOrientationPortrait, kA4);
    EXPECT_FALSE(calc.isHeaderFooterPositionHorizontal());
    EXPECT_EQ(calc.getSlotContentRotate(false), 0);
    Size size;
    ASSERT_TRUE(calc.calculateIfNeeded(9000, size));
    EXPECT_EQ(size.getWidth(), 9000);
    // The slot is as wide as the image and 1.2 lines high: 500 * 1.2 = 600.
    EXPECT_EQ(size.getHeight(), 600);

    // With alignment on, the photo text follows the vertical header and footer. The text is
    // turned, so width and height change places: 600 wide and 9000 high. The argument of
    // getSlotContentRotate stands for a turned page and picks 3 instead of 1.
    text.align = true;
    EXPECT_EQ(calc.getSlotContentRotate(false), 1);
    EXPECT_EQ(calc.getSlotContentRotate(true), 3);
    ASSERT_TRUE(calc.calculateIfNeeded(9000, size));
    EXPECT_EQ(size.getWidth(), 600);
    EXPECT_EQ(size.getHeight(), 9000);

    // Landscape paper, long edge, alignment off: turned text.
    text.align = false;
    ImageTextSlotSizeCalculator landscape(text, nullptr, LayoutOrientationPortrait,
                                          Rect(0, 0, 29700, 21000));
    EXPECT_TRUE(landscape.isHeaderFooterPositionHorizontal());
    // Here the bands are horizontal and alignment is off, so the photo text runs across them and
    // is turned. On the portrait sheet the same setting gave 0.
    EXPECT_EQ(landscape.getSlotContentRotate(false), 1);
}

TEST(ImageTextSlotSizeCalculator, WithoutPhotoInfoOrAccessorGivesNoSlot) {
    FakeTextSettings text;
    ImageTextSlotSizeCalculator calc(text, nullptr, LayoutOrientationPortrait, kA4);
    // Starts at 7 by 7 to show that a refused size is reset to zero, unlike the band and photo
    // text rectangles, which keep the caller's values.
    Size size(7, 7);
    EXPECT_FALSE(calc.calculateIfNeeded(9000, size));
    EXPECT_EQ(size.getWidth(), 0);
    EXPECT_EQ(size.getHeight(), 0);

    // A missing settings accessor is allowed and gives a slot of no height and unturned text.
    ImageTextSlotSizeCalculator none(nullptr, nullptr, LayoutOrientationPortrait, kA4);
    EXPECT_EQ(none.calcSize(false, 9000, ImageID(), 0).getHeight(), 0);
    EXPECT_EQ(none.getSlotContentRotate(false), 0);
}

TEST(PhotoInfoTextSlotRectCalculator, PlacesTheSlotBelowLeftOrRightOfTheImage) {
    FakeTextSettings text;
    text.photoInfo = true;
    auto size = std::make_shared<ImageTextSlotSizeCalculator>(text, nullptr,
                                                              LayoutOrientationPortrait, kA4);
    PhotoInfoTextSlotRectCalculator calc(size);
    const Rect slot(1000, 2000, 8000, 6000);
    Rect out;
    ASSERT_TRUE(calc.calculateIfNeeded(slot, out));
    // Below the image: the top is 2000 + 6000 = 8000, the width is the image's, and the height is
    // 1.2 * 400 = 480.
    EXPECT_EQ(box(out), (layoutgen_test::Box{1000, 8000, 8000, 480}));

    text.align = true;
    ASSERT_TRUE(calc.calculateIfNeeded(slot, out));
    // Aligned text stands left of the image, at 1000 - 480 = 520, and takes the image's height. On
    // a turned page it moves to the right edge, at 1000 + 8000 = 9000.
    EXPECT_EQ(box(out), (layoutgen_test::Box{520, 2000, 480, 6000}));
    ASSERT_TRUE(calc.calculateIfNeededWithRotate90Angle(true, slot, ImageID(), 0, out));
    EXPECT_EQ(box(out), (layoutgen_test::Box{9000, 2000, 480, 6000}));

    text.photoInfo = false;
    Rect untouched(5, 5, 5, 5);
    EXPECT_FALSE(calc.calculateIfNeeded(slot, untouched));
    EXPECT_EQ(box(untouched), (layoutgen_test::Box{5, 5, 5, 5}));
    // As with the bands, calculate ignores the switch for photo information and still gives the
    // aligned box.
    EXPECT_EQ(box(calc.calculate(slot)), (layoutgen_test::Box{520, 2000, 480, 6000}));
}

} // namespace
} // namespace qmk::model
