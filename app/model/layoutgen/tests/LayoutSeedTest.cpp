#include "LayoutGenFakes.h"
#include "PhotoInfoRectLayoutSeed.h"
#include "PhotoInfoRectLayoutSeedAngle270.h"
#include "PhotoInfoRectOneInOneLayoutSeed.h"
#include "PresetLayoutSeed.h"
#include "PrintSettingsRectLayoutSeed.h"
#include "PrintSettingsRectLayoutSeedAngle270.h"
#include "PrintableRectLayoutSeed.h"
#include "TextRectLayoutSeedFactory.h"
#include "qmk/printsettings/PaperSizeInfo.h"

#include <gtest/gtest.h>

#include <vector>

namespace qmk::model {
namespace {

using layoutgen_test::Box;
using layoutgen_test::box;
using layoutgen_test::Environment;

std::vector<Box> boxes(const std::vector<std::shared_ptr<Rect>>& rects) {
    std::vector<Box> out;
    for (const auto& r : rects) {
        out.push_back(box(r));
    }
    return out;
}

TEST(PresetLayoutSeed, BorderedGridsOnA4GiveTheTableSlots) {
    PresetLayoutSeed two(PresetLayoutTwo, false, nullptr);
    EXPECT_EQ(boxes(two.createSlotInfos(nullptr)),
              (std::vector<Box>{{950, 1000, 19100, 13375}, {950, 15325, 19100, 13375}}));

    PresetLayoutSeed six(PresetLayoutSix, false, nullptr);
    const auto slots = six.createSlotInfos(nullptr);
    ASSERT_EQ(slots.size(), 6u);
    EXPECT_EQ(box(slots[0]), (Box{950, 1000, 9350, 8966}));
    EXPECT_EQ(box(slots[1]), (Box{10700, 1000, 9350, 8966}));
}

TEST(PresetLayoutSeed, BorderlessGridRunsOffThePaperByTheOverSize) {
    PresetLayoutSeed four(PresetLayoutFour, true, nullptr);
    const LayoutMargin over{300, 300, 300, 300};
    const auto slots = four.createSlotInfos(&over);
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_EQ(box(slots[0]), (Box{-300, -300, 10800, 15150}));
    EXPECT_EQ(box(slots[3]), (Box{10500, 14850, 10800, 15150}));
}

TEST(PresetLayoutSeed, ScalingTruncatesTheScaledMargins) {
    PresetLayoutSeed one(PresetLayoutOne, false, nullptr);
    auto scaled = one.scaled(Size(10160, 15240));
    EXPECT_EQ(box(scaled->margin()), (Box{870, 974, 870, 974}));
    EXPECT_EQ(scaled->paperSize().getWidth(), 10160);
    EXPECT_EQ(scaled->orientation(), LayoutOrientationLandscape);
}

TEST(PresetLayoutSeed, RotatedPageTurnsTheGridSidewaysAndOrdersSlotsByColumnFromTheBottom) {
    Environment env;
    env.print->rotate90 = true;
    PresetLayoutSeed two(PresetLayoutTwo, false, &env.rotate90);
    EXPECT_TRUE(two.isRotate90Angle());
    EXPECT_EQ(two.paperSize().getWidth(), 29700);
    EXPECT_EQ(two.row(), 1u);
    EXPECT_EQ(two.col(), 2u);
    EXPECT_EQ(box(two.margin()), (Box{1000, 950, 1000, 950}));
    EXPECT_EQ(boxes(two.createSlotInfos(nullptr)),
              (std::vector<Box>{{1000, 950, 13375, 19100}, {15325, 950, 13375, 19100}}));

    // 2 rows by 3 columns on a turned page: column 0 bottom, column 0 top, ...
    PresetLayoutSeed grid(PresetLayoutSix, false, nullptr, Size(30000, 20000), 2, 3,
                          LayoutMargin{0, 0, 0, 0}, 0, 0, LayoutOrientationPortrait);
    PrintableRectLayoutSeed turned(std::make_shared<PresetLayoutSeed>(grid), true,
                                   Rect(0, 0, 30000, 20000), true, false);
    EXPECT_EQ(boxes(turned.createSlotInfos(nullptr)),
              (std::vector<Box>{{0, 10000, 10000, 10000},
                                {0, 0, 10000, 10000},
                                {10000, 10000, 10000, 10000},
                                {10000, 0, 10000, 10000},
                                {20000, 10000, 10000, 10000},
                                {20000, 0, 10000, 10000}}));
}

TEST(PresetLayoutSeed, MarginsBeyondThePaperGiveEmptySlotsAndOrientationsFollowTheType) {
    PresetLayoutSeed seed(PresetLayoutOne, false, nullptr, Size(1000, 1000), 1, 1,
                          LayoutMargin{800, 800, 800, 800}, 0, 0, LayoutOrientationPortrait);
    const auto slots = seed.createSlotInfos(nullptr);
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0]->getWidth(), 0);
    EXPECT_EQ(slots[0]->getHeight(), 0);

    EXPECT_EQ(PresetLayoutSeed::getOrientation(PresetLayoutIndex), LayoutOrientationNone);
    EXPECT_EQ(PresetLayoutSeed(PresetLayoutIndex, false, nullptr).orientation(),
              LayoutOrientationLandscape);
    EXPECT_EQ(PresetLayoutSeed::getOrientation(PresetLayoutTwo), LayoutOrientationPortrait);
    EXPECT_TRUE(
        PresetLayoutSeed(PresetLayoutNone, false, nullptr).createSlotInfos(nullptr).empty());
}

TEST(PrintableRectLayoutSeed, KeepsLargerTableMarginsAndReportsTheFreePrintablePart) {
    auto seed = std::make_shared<PresetLayoutSeed>(PresetLayoutFour, false, nullptr);
    const Rect printable(340, 300, 20320, 29100);
    PrintableRectLayoutSeed bordered(seed, false, printable, false, false);
    EXPECT_EQ(box(bordered.margin()), (Box{800, 1050, 800, 1050}));
    EXPECT_EQ(box(bordered.whiteSpace()), (Box{460, 750, 460, 750}));

    PrintableRectLayoutSeed borderless(
        std::make_shared<PresetLayoutSeed>(PresetLayoutFour, true, nullptr), false,
        Rect(-300, -300, 21600, 30300), true, false);
    EXPECT_EQ(box(borderless.margin()), (Box{0, 0, 0, 0}));

    // Roll fit: printable top 300, bottom margin 1000 on the roll.
    PrintableRectLayoutSeed roll(seed, false, Rect(300, 300, 20400, 28400), false, true);
    EXPECT_FALSE(roll.useSameVerticalMargin());
    EXPECT_EQ(box(roll.margin()), (Box{800, 1050, 800, 1050}));
}

TEST(PrintSettingsRectLayoutSeed, HeaderPushesTheTopAndTheSameVerticalMarginFollows) {
    auto seed = std::make_shared<PresetLayoutSeed>(PresetLayoutTwo, false, nullptr);
    PrintSettingsRectLayoutSeed header(seed, false, Rect(950, 500, 19100, 600),
                                       kLayoutPositionHeader, false, true);
    EXPECT_EQ(box(header.margin()), (Box{950, 1100, 950, 1100}));
    EXPECT_EQ(header.whiteSpace().top, 0);
    EXPECT_EQ(header.whiteSpace().left, 950);
}

TEST(PrintSettingsRectLayoutSeed, LandscapeFooterGrowsLeftAndRightAlikeAndTurnedPageUsesTheRight) {
    auto seed = std::make_shared<PresetLayoutSeed>(PresetLayoutFour, false, nullptr);
    // A vertical footer band 480 wide at the paper's left edge + 300.
    PrintSettingsRectLayoutSeed footer(seed, false, Rect(300, 300, 480, 29100),
                                       kLayoutPositionFooter, false, false);
    EXPECT_EQ(box(footer.margin()), (Box{800, 1050, 800, 1050}));
    PrintSettingsRectLayoutSeed thick(seed, false, Rect(300, 300, 900, 29100),
                                      kLayoutPositionFooter, false, false);
    EXPECT_EQ(box(thick.margin()), (Box{1200, 1050, 1200, 1050}));

    auto portrait = std::make_shared<PresetLayoutSeed>(PresetLayoutTwo, false, nullptr);
    PrintSettingsRectLayoutSeedAngle270 turned(portrait, true, Rect(19800, 300, 900, 29100),
                                               kLayoutPositionFooter, false);
    EXPECT_EQ(box(turned.margin()), (Box{1200, 1000, 1200, 1000}));

    PresetLayoutSeed none(PresetLayoutTwo, false, nullptr);
    none.setOrientation(LayoutOrientationNone);
    PrintSettingsRectLayoutSeed noOrientation(std::make_shared<PresetLayoutSeed>(none), false,
                                              Rect(300, 300, 900, 29100), kLayoutPositionFooter,
                                              false, false);
    EXPECT_EQ(box(noOrientation.margin()), (Box{0, 0, 0, 0}));
}

TEST(PhotoInfoRectLayoutSeed, BlockBelowSlotsWidensTheGapAndTheBottomMargin) {
    auto six = std::make_shared<PresetLayoutSeed>(PresetLayoutSix, false, nullptr);
    const Rect block(0, 0, 9000, 500);
    PhotoInfoRectLayoutSeed seed(six, false, block, false, false, false);
    EXPECT_EQ(seed.verticalGap(), 500);
    EXPECT_EQ(seed.horizontalGap(), 400);
    EXPECT_EQ(box(seed.margin()), (Box{950, 1500, 950, 1500}));
    EXPECT_EQ(seed.whiteSpace().bottom, 0);

    // A wrapped vertical gap of 800 is already wide enough.
    PresetLayoutSeed wide(PresetLayoutSix, false, nullptr, Size(21000, 29700), 3, 2,
                          LayoutMargin{950, 1000, 950, 1000}, 400, 800, LayoutOrientationPortrait);
    PhotoInfoRectLayoutSeed wideSeed(std::make_shared<PresetLayoutSeed>(wide), false, block, false,
                                     false, false);
    EXPECT_EQ(wideSeed.verticalGap(), 800);

    // Without the same vertical margin (roll fit) only the bottom grows.
    PrintableRectLayoutSeed roll(six, false, Rect(300, 300, 20400, 28400), false, true);
    PhotoInfoRectLayoutSeed rollSeed(std::make_shared<PrintableRectLayoutSeed>(roll), false, block,
                                     true, false, false);
    EXPECT_EQ(box(rollSeed.margin()), (Box{950, 1000, 950, 1500}));
}

TEST(PhotoInfoRectLayoutSeed, LandscapeBlockGrowsTheLeftAndTurnedPageTheRight) {
    auto four = std::make_shared<PresetLayoutSeed>(PresetLayoutFour, false, nullptr);
    // Upright block of a landscape page: 500 thick.
    PhotoInfoRectLayoutSeed seed(four, false, Rect(0, 0, 9000, 500), false, false, false);
    EXPECT_EQ(box(seed.margin()), (Box{1300, 1050, 1300, 1050}));
    EXPECT_EQ(seed.horizontalGap(), 800);

    auto two = std::make_shared<PresetLayoutSeed>(PresetLayoutTwo, false, nullptr);
    PhotoInfoRectLayoutSeedAngle270 turned(two, true, Rect(0, 0, 9000, 500), false, false);
    EXPECT_EQ(box(turned.margin()), (Box{1450, 1000, 1450, 1000}));
    EXPECT_EQ(turned.whiteSpace().right, 0);

    PresetLayoutSeed none(PresetLayoutTwo, false, nullptr);
    none.setOrientation(LayoutOrientationNone);
    PhotoInfoRectLayoutSeed noOrientation(std::make_shared<PresetLayoutSeed>(none), false,
                                          Rect(0, 0, 9000, 500), false, false, false);
    EXPECT_EQ(noOrientation.horizontalGap(), 0);
    EXPECT_EQ(noOrientation.verticalGap(), 0);
}

TEST(PhotoInfoRectOneInOneLayoutSeed, UsesTheFreeWhiteSpaceBeforeGrowingTheMargin) {
    PresetLayoutSeed one(PresetLayoutOne, false, nullptr);
    one.setOrientation(LayoutOrientationPortrait);
    // Printable bottom margin 300: 1600 of the 1900 bottom margin stay free.
    auto printable = std::make_shared<PrintableRectLayoutSeed>(
        std::make_shared<PresetLayoutSeed>(one), false, Rect(300, 300, 20400, 29100), false, false);
    ASSERT_EQ(printable->margin().bottom, 1900);
    ASSERT_EQ(printable->whiteSpace().bottom, 1600);

    PhotoInfoRectOneInOneLayoutSeed small(printable, false, Rect(0, 0, 9000, 500), false, false,
                                          false);
    EXPECT_EQ(small.margin().bottom, 1900);
    PhotoInfoRectOneInOneLayoutSeed large(printable, false, Rect(0, 0, 9000, 2000), false, false,
                                          false);
    EXPECT_EQ(large.margin().bottom, 2300);
    EXPECT_EQ(large.margin().top, 2300);
}

TEST(TextRectLayoutSeedFactory, ChoosesOneImageSeedsOnlyForPresetOne) {
    auto seed = std::make_shared<PresetLayoutSeed>(PresetLayoutOne, false, nullptr);
    const Rect r(0, 0, 100, 100);
    EXPECT_NE(dynamic_cast<PhotoInfoRectOneInOneLayoutSeed*>(
                  TextRectLayoutSeedFactory::createPhotoInfoRectLayoutSeed(
                      PresetLayoutOne, seed, false, r, false, false, false)
                      .get()),
              nullptr);
    auto six = TextRectLayoutSeedFactory::createPhotoInfoRectLayoutSeed(
        PresetLayoutSix, seed, false, r, false, false, false);
    EXPECT_EQ(dynamic_cast<PhotoInfoRectOneInOneLayoutSeed*>(six.get()), nullptr);
    EXPECT_NE(dynamic_cast<PhotoInfoRectLayoutSeed*>(six.get()), nullptr);
    auto turned = TextRectLayoutSeedFactory::createPrintSettingsRectLayoutSeed(
        seed, true, r, kLayoutPositionHeader, false, false);
    EXPECT_NE(dynamic_cast<PrintSettingsRectLayoutSeedAngle270*>(turned.get()), nullptr);
    EXPECT_TRUE(turned->isRotate90Angle());
}

} // namespace
} // namespace qmk::model
