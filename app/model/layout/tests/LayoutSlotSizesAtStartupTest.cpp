// Start-up slot sizes: every slot holding an image takes the size the slot
// size settings choose, centred on the paper, turned first where its image
// lies across it.
#include "qmk/layout/Layout.h"

#include "AnnouncementTap.h"
#include "LayoutTestUtil.h"
#include "OwnPageFixture.h"

#include "qmk/layout/LayoutPropertyIds.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace qmk::model {
namespace {

// The image id that has a size in the fake image root; a slot created without it counts as empty.
constexpr uint32_t kImage = 4;
constexpr TypeID kStandard = kCategoryStandard;
constexpr TypeID kNesting = kCategoryNesting;

// On the 21000 x 29700 paper, centred.
Rect centred(const Size& s) {
    // Works for the fixed sheet size written here, so the fixture's paper must have the same size.
    // For 6000 x 4000 it gives (7500, 12850), and for the full sheet (0, 0).
    return Rect((21000 - s.getWidth()) / 2, (29700 - s.getHeight()) / 2, s.getWidth(),
                s.getHeight());
}

// Gives each possible source its own size: image 6000 x 4000, printer default paper 10000 x 15000,
// named paper 10200 x 15200 and last slot 12000 x 8000. The size a slot ends with therefore names
// the source it came from.
struct SlotSizes : Fixture {
    SlotSizes() {
        imageRoot.sizes[kImage] = Size(6000, 4000);
        printSetting->defaultPaper = Size100mm::create(10000, 15000);
        slotSizes.setDefaultPaperSizeData("L", "L", false, Size100mm(10200, 15200));
        // The settings ask for inscribed images, the last slot size for none.
        lastSlot.setSlotSizeSetting(false, Size100mm(12000, 8000));
    }
    // With the last-size type the item does not matter: the cases below pass 0 and 2 and both get
    // the last slot size. With the settings type, 0 is the named paper, 1 the image size, 2 the
    // paper size and 3 the roll width.
    void use(DefaultSlotSizeType type, SlotSizeItemType item) {
        slotSizes.setDefaultSlotSizeType(type);
        slotSizes.setDefaultSlotSizeSetting(item, true);
    }
    // Changing the fake category alone is not enough: the layout setting keeps its own category
    // and has to be synchronized to pick up the new one.
    void useCategory(TypeID c) {
        category->category = c;
        layout->layoutSetting()->synchronizeLayoutCategory();
    }
};

TEST(LayoutSlotSizesAtStartup, GivesEachKindOfSizeCentredOnThePaper) {
    // The first fields set up a run, and size and rotateAfter are the expected result. Rotations
    // count quarter turns clockwise, so 1 is clockwise, 2 a half turn and 3 counter-clockwise.
    struct Case {
        const char* name;
        DefaultSlotSizeType type;
        SlotSizeItemType item;
        bool turned;
        TypeID category;
        ImageRotate imageRotate;
        Size size;
        ImageRotate rotateAfter;
    };
    // A turned page swaps the sides of a named paper or last slot size and leaves the image's
    // rotation alone. With the image size it turns the image too: upright on a turned page ends at
    // rotation 3 in a 4000 x 6000 slot. A half-turned image already lies along its slot and keeps
    // its rotation of 2. The paper size is the whole sheet in the standard category, but the
    // printer's default paper when nesting.
    const Case cases[] = {
        {"named paper size", DefaultSlotSizeFromSetting, 0, false, kStandard, 0, {10200, 15200}, 0},
        {"named paper size, turned page",
         DefaultSlotSizeFromSetting,
         0,
         true,
         kStandard,
         0,
         {15200, 10200},
         0},
        {"image size, upright image",
         DefaultSlotSizeFromSetting,
         1,
         false,
         kStandard,
         0,
         {6000, 4000},
         0},
        // The slot turns first; the image ends upright.
        {"image size, image turned clockwise",
         DefaultSlotSizeFromSetting,
         1,
         false,
         kStandard,
         1,
         {6000, 4000},
         0},
        {"image size, image turned counter-clockwise",
         DefaultSlotSizeFromSetting,
         1,
         false,
         kStandard,
         3,
         {6000, 4000},
         0},
        {"image size, upright image on a turned page",
         DefaultSlotSizeFromSetting,
         1,
         true,
         kStandard,
         0,
         {4000, 6000},
         3},
        {"image size, image half turned",
         DefaultSlotSizeFromSetting,
         1,
         false,
         kStandard,
         2,
         {6000, 4000},
         2},
        {"paper size", DefaultSlotSizeFromSetting, 2, false, kStandard, 0, {21000, 29700}, 0},
        {"paper size when nesting",
         DefaultSlotSizeFromSetting,
         2,
         false,
         kNesting,
         0,
         {10000, 15000},
         0},
        {"last slot size", DefaultSlotSizeLast, 0, false, kStandard, 0, {12000, 8000}, 0},
        {"last slot size, turned page",
         DefaultSlotSizeLast,
         2,
         true,
         kStandard,
         0,
         {8000, 12000},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, as the run changes the settings as well as the slot.
        SlotSizes f;
        f.use(c.type, c.item);
        f.useCategory(c.category);
        f.printSetting->rotate90 = c.turned;
        // The slot starts at 5000 x 4000 in all cases, a size none of them expects, so a slot left
        // unsized cannot pass.
        auto page =
            installPage(f, 2, {slotAt(Rect(1000, 1000, 5000, 4000), kImage, c.imageRotate)});
        auto slot = page->getImageSlot(0);

        f.layout->updateAllImageSlotWithSlotSizeSettingsAtStartup();
        EXPECT_EQ(slotRect(slot), centred(c.size));
        EXPECT_EQ(slot->getRotate(), c.rotateAfter);
        // The inscribed flag comes with the size.
        EXPECT_EQ(slot->getIsInscribed(), c.type == DefaultSlotSizeFromSetting);
    }
}

TEST(LayoutSlotSizesAtStartup, RollWidthKeepsTheSlotRatioWithoutFixingIt) {
    SlotSizes f;
    f.use(DefaultSlotSizeFromSetting, 3);
    // The roll gives a width but no height, so the height has to come from the slot's own ratio:
    // 10000 x 4000 / 5000 = 8000.
    f.printSetting->rollPaper = true;
    f.printSetting->rollWidth = 10000;
    // The last argument creates the slot without a fixed ratio, which is the state it must still
    // be in afterwards.
    auto page = installPage(f, 2, {slotAt(Rect(1000, 1000, 5000, 4000), kImage, 0, false)});
    auto slot = page->getImageSlot(0);

    f.layout->updateAllImageSlotWithSlotSizeSettingsAtStartup();
    EXPECT_EQ(slotRect(slot), Rect(5500, 10850, 10000, 8000));
    // The ratio is used for this one resize and not left behind: the slot stays free and its
    // stored ratio stays 0, so later edits are not bound by it.
    EXPECT_FALSE(slot->getIsAspectRatioFixed());
    EXPECT_EQ(slot->getAspectRatio(), 0.0);
    EXPECT_TRUE(slot->getIsInscribed());
}

TEST(LayoutSlotSizesAtStartup, EmptyLastSlotSizeFallsBackToTheDefaultSlotSize) {
    SlotSizes f;
    f.use(DefaultSlotSizeLast, 0);
    // Inscribed is set to true here, against the fixture's false, so the flag checked at the end
    // is true as well.
    f.lastSlot.setSlotSizeSetting(true, Size100mm(0, 0));
    auto page = installPage(f, 2, {slotAt(Rect(1000, 1000, 5000, 4000), kImage)});
    // Asks the settings for their default directly, with the same inputs, so the test does not
    // repeat how that size is chosen. The checks below stop the test if the answer is missing or
    // empty, since comparing with it would then prove nothing.
    auto fallback = f.slotSizes.defaultSlotSize(kStandard, *f.layout, *f.printSetting, &f.rotate90);
    ASSERT_TRUE(fallback);
    ASSERT_FALSE(fallback->isEmpty());

    f.layout->updateAllImageSlotWithSlotSizeSettingsAtStartup();
    EXPECT_EQ(slotRect(page->getImageSlot(0)), centred(fallback->toSize()));
    EXPECT_TRUE(page->getImageSlot(0)->getIsInscribed());
}

TEST(LayoutSlotSizesAtStartup, AnUnknownImageSizeKeepsTheSizeButStillTurnsAndSetsInscribed) {
    SlotSizes f;
    f.use(DefaultSlotSizeFromSetting, 1);
    // Without an entry the image root has no size for kImage, so there is nothing to resize the
    // slot to.
    f.imageRoot.sizes.clear();
    // The slot is 4000 x 6000 and its image a quarter turn clockwise. Turning both back gives 6000
    // x 4000 about the same centre, so the corner moves to (3000 - 3000, 4000 - 2000) = (0, 2000).
    // As no resize follows, the slot is not centred on the paper either.
    auto page = installPage(f, 2, {slotAt(Rect(1000, 1000, 4000, 6000), kImage, 1)});
    auto slot = page->getImageSlot(0);

    f.layout->updateAllImageSlotWithSlotSizeSettingsAtStartup();
    // Turned about its centre (3000, 4000), not resized.
    EXPECT_EQ(slotRect(slot), Rect(0, 2000, 6000, 4000));
    EXPECT_EQ(slot->getRotate(), 0);
    EXPECT_TRUE(slot->getIsInscribed());
}

TEST(LayoutSlotSizesAtStartup, WalksEveryPageAndLeavesSlotsWithoutImagesAlone) {
    struct Case {
        const char* name;
        TypeID category;
    };
    for (const Case& c : {Case{"standard", kStandard}, Case{"nesting", kNesting}}) {
        SCOPED_TRACE(c.name);
        SlotSizes f;
        f.use(DefaultSlotSizeFromSetting, 1);
        f.useCategory(c.category);
        auto setting = f.layout->layoutSetting();
        // Both flags start switched on, so the checks at the end can tell which one was cleared
        // and that the other was left alone.
        setting->setIsApplyingAllPages(true);
        setting->setIsApplyingAllImages(true);
        // The page with the empty slot is installed first, and the one with the image is added
        // after it, so a walk that stopped at the first page would miss the slot to be sized.
        auto first = installPage(f, 2, {slotAt(Rect(1000, 1000, 5000, 4000))});
        auto second = LayoutPageInfo::create(2, {slotAt(Rect(1000, 1000, 5000, 4000), kImage)}, {});
        f.info()->addPage(second);

        f.layout->updateAllImageSlotWithSlotSizeSettingsAtStartup();
        EXPECT_EQ(slotRect(first->getImageSlot(0)), Rect(1000, 1000, 5000, 4000));
        EXPECT_FALSE(first->getImageSlot(0)->getIsInscribed());
        // Sized in both categories, so the walk reaches later pages when nesting too.
        EXPECT_EQ(slotRect(second->getImageSlot(0)), centred(Size(6000, 4000)));
        // Applying to all is switched off: all images when nesting, else all pages.
        EXPECT_EQ(setting->getIsApplyingAllImages(), c.category != kNesting);
        EXPECT_EQ(setting->getIsApplyingAllPages(), c.category == kNesting);
        EXPECT_TRUE(f.layout->isCurrentLayoutCustomizing());
    }
}

TEST(LayoutSlotSizesAtStartup, TurnsTheLayoutCustomEvenWhenNoSlotChanged) {
    SlotSizes f;
    installPage(f, 2, {slotAt(Rect(1000, 1000, 5000, 4000))});
    // Makes sure the layout starts out fixed; otherwise the check after the call could pass
    // without the call having done anything.
    ASSERT_TRUE(f.layout->isCurrentLayoutFixed());
    f.layout->updateAllImageSlotWithSlotSizeSettingsAtStartup();
    EXPECT_TRUE(f.layout->isCurrentLayoutCustomizing());
}

TEST(LayoutSlotSizesAtStartup, PublishesTheCurrentSlotsLimitsOnceWhenEverySlotIsSized) {
    SlotSizes f;
    f.use(DefaultSlotSizeFromSetting, 1);
    // Both slots hold an image and so both are resized, which would show up as repeated limits if
    // they were published per slot.
    installPage(f, 2,
                {slotAt(Rect(1000, 1000, 5000, 4000), kImage),
                 slotAt(Rect(8000, 3000, 2000, 2000), kImage)});
    const std::vector<PropertyId> limitIds{
        pid::Layout_MinImageRect_100mm,           pid::Layout_MaxImageRect_100mm,
        pid::Layout_MinImageMargin_100mm,         pid::Layout_MaxImageMargin_100mm,
        pid::Layout_MinImageMarginPosition_100mm, pid::Layout_MaxImageMarginPosition_100mm,
        pid::Layout_CurrentImageMargin_100mm};
    // Created after the page is installed, so the announcements of the setup are not mixed with
    // those of the sizing.
    AnnouncementTap tap;
    f.layout->updateAllImageSlotWithSlotSizeSettingsAtStartup();
    size_t lastEdit = 0;
    std::vector<PropertyId> limits;
    for (size_t i = 0; i < tap.ids().size(); ++i) {
        const PropertyId id = tap.ids()[i];
        if (id == pid::ImageSlotInfo_Rect_100mm || id == pid::Layout_CurrentLayoutTypeInfo) {
            lastEdit = i;
        }
        if (std::find(limitIds.begin(), limitIds.end(), id) != limitIds.end()) {
            EXPECT_GT(i, lastEdit);
            EXPECT_EQ(tap.depths()[i], 0);
            limits.push_back(id);
        }
    }
    // Comparing the whole list fixes the order as well as the count: a limit announced twice, left
    // out or sent out of turn makes it differ.
    EXPECT_EQ(limits, limitIds);
    // The current slot ends at 6000 x 4000, centred, so opposite margins are equal: (21000 - 6000)
    // / 2 = 7500 left and right, and (29700 - 4000) / 2 = 12850 above and below.
    EXPECT_EQ(values(*f.layout->getCurrentImageMargin_100mm()),
              (MarginValues{7500, 12850, 7500, 12850}));
}

TEST(LayoutSlotSizesAtStartup, RotationNeedAnswersOnlyForSlotsWithValidImages) {
    SlotSizes f;
    // Both start at -1, which stays in place if the refused calls below leave the out-values
    // untouched.
    ImageRotate target = -1;
    RotateOperation operation = -1;
    // The slot is turned by 1, so its rotation alone would call for a turn; the unset image id is
    // what makes the answer no.
    EXPECT_FALSE(f.layout->needImageRotateWithSlotSizeSettingsAtStartup(
        slotAt(Rect(0, 0, 100, 100), ImageID::kUnset, 1), &target, &operation));
    EXPECT_FALSE(
        f.layout->needImageRotateWithSlotSizeSettingsAtStartup(nullptr, &target, &operation));
    EXPECT_EQ(target, -1);
    EXPECT_EQ(operation, -1);
    // Either out-pointer may be left out.
    EXPECT_TRUE(f.layout->needImageRotateWithSlotSizeSettingsAtStartup(
        slotAt(Rect(0, 0, 100, 100), kImage, 3), nullptr, &operation));
    // An image at three quarter turns needs one more clockwise to come upright, as 3 + 1 makes a
    // full turn.
    EXPECT_EQ(operation, kRotateClockwise);

    // Without all four out-pointers the size query writes nothing.
    Size size(1, 1);
    // Size and flag start with values that are checked again after the call, so a partial write
    // before the null pointer is noticed would show.
    bool rotate = true;
    f.layout->getImageSlotSizeWithSlotSizeSettings(slotAt(Rect(0, 0, 100, 100), kImage), &size,
                                                   nullptr, &rotate, &operation);
    EXPECT_EQ(size, Size(1, 1));
    EXPECT_TRUE(rotate);
}

} // namespace
} // namespace qmk::model
