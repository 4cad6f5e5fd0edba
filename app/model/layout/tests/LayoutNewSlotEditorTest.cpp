// The new-slot editor on a context of its own: where new slots go and what
// the document hears of them, the choices that reach the selection only when
// the document says so, the stacking order, and an empty context.
#include "qmk/layout/LayoutNewSlotEditor.h"

#include "PageEditorsFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace qmk::model {
namespace {

// Makes a new set on each call, so tests recognise the image by its id and not by the pointer.
std::shared_ptr<ImageIDSet> newSlotImage(int32_t id) {
    return std::make_shared<ImageIDSet>(ImageID(id, 0), -1);
}

TEST(LayoutNewSlotEditor, ANewSlotIsLimitedMadeCurrentArrangedAndTurnsTheLayoutCustom) {
    // The page holds up to three slots and has one, so the new slot fits without another page.
    PageEditorsFixture f(3, {slotAt(Rect(1000, 1000, 5000, 4000))});
    NoSorter sorter;
    // Wider than the largest slot: shrunk around the requested centre.
    EXPECT_EQ(f.newSlots.assignImageToNewSlot(newSlotImage(7), nullptr, Point(10000, 10000),
                                              Size(40000, 8000), false, sorter, {}),
              MQTResult::Success);
    ASSERT_EQ(f.slotCount(), 2u);
    auto slot = f.info->getCurrentImageSlotInfo();
    // The new slot is appended behind the existing one and selected.
    EXPECT_EQ(slot, f.page()->getImageSlot(1));
    // The width is cut from 40000 to 32900 and halved around the centre: 10000 - 16450 = -6450.
    // The height fits, so the top is 10000 - 4000 = 6000.
    EXPECT_EQ(slotRect(slot), Rect(-6450, 6000, 32900, 8000));
    EXPECT_EQ(slot->getImageIDSet()->getImageID().getId(), 7);
    // One command asks the host for one arrangement and announces one change, although it limits,
    // adds and selects the slot.
    EXPECT_EQ(f.host.sorts, 1);
    EXPECT_EQ(f.host.pagesChanged, 1);
}

TEST(LayoutNewSlotEditor, AFullPageGrowsByAnEmptyPageOnlyOutsideFreeLayouts) {
    // The pages and changes are the state expected after the call: the total number of pages and
    // how often the host heard of a change.
    struct Case {
        std::string name;
        TypeID category;
        MQTResult result;
        size_t pages;
        int changes;
    };
    const Case cases[] = {
        {"standard", kCategoryStandard, MQTResult::Success, 2, 1},
        {"arrange", kCategoryArrange, MQTResult::NoPageAdded, 1, 0},
        {"nesting", kCategoryNesting, MQTResult::NoPageAdded, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Room for one slot and one slot on it, so the page is full from the start.
        PageEditorsFixture f(1, {slotAt(Rect(1000, 1000, 5000, 4000))});
        f.setting->setLayoutCategoryType(c.category);
        NoSorter sorter;
        // This overload takes no point, which leaves the place of the slot to the editor.
        EXPECT_EQ(f.newSlots.assignImageToNewSlot(newSlotImage(7), nullptr, Size(5000, 4000), false,
                                                  sorter, {}),
                  c.result);
        // A refusal must leave both the page list and the host's counter as they were.
        EXPECT_EQ(f.info->getLayoutPages().size(), c.pages);
        EXPECT_EQ(f.host.pagesChanged, c.changes);
        // The current page is now the added one, so it holds just the new slot while the old page
        // keeps its own.
        if (c.pages == 2) {
            // The slot went onto the new page, centred on the paper.
            ASSERT_EQ(f.slotCount(), 1u);
            // Left is 21000 / 2 - 5000 / 2 = 8000 and top is 29700 / 2 - 4000 / 2 = 12850.
            EXPECT_EQ(slotRect(f.page()->getImageSlot(0)), Rect(8000, 12850, 5000, 4000));
        }
    }
}

TEST(LayoutNewSlotEditor, InscribingReachesTheSelectionOnlyWhenTheDocumentAppliesChoicesToAll) {
    PageEditorsFixture f(4, {slotAt(Rect(1000, 1000, 5000, 4000)),
                             slotAt(Rect(7000, 1000, 5000, 4000)),
                             slotAt(Rect(13000, 1000, 5000, 4000))});
    // Both slots are selected, and the second is the current one, as the first check below shows.
    // The third stays outside the selection throughout.
    f.selectSlots({0, 1});
    // Reads the flags afresh on each call, in page order.
    auto inscribed = [&] {
        std::vector<bool> flags;
        for (const auto& slot : f.page()->getImageSlots()) {
            flags.push_back(slot->getIsInscribed());
        }
        return flags;
    };
    f.newSlots.setCurrentImageSlotInscribed(true);
    EXPECT_EQ(inscribed(), (std::vector<bool>{false, true, false}));
    // The getter answers for the current slot, not for the whole selection.
    EXPECT_TRUE(f.newSlots.getCurrentImageSlotIsInscribed());
    EXPECT_EQ(f.host.pagesChanged, 1);

    f.host.appliesToAll = true;
    // The current slot already has this value, yet the call must still reach the other selected
    // slot and be announced.
    f.newSlots.setCurrentImageSlotInscribed(true);
    EXPECT_EQ(inscribed(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(f.host.pagesChanged, 2);
}

TEST(LayoutNewSlotEditor, TheStackingOrderChangesOnlyInFreeLayouts) {
    PageEditorsFixture f(3, {slotAt(Rect(1000, 1000, 5000, 4000)),
                             slotAt(Rect(7000, 1000, 5000, 4000)),
                             slotAt(Rect(13000, 1000, 5000, 4000))});
    // A copy of the slot pointers in their first order, which the reordering below does not
    // change.
    const auto slots = f.page()->getImageSlots();
    // The fixture starts outside the free categories, so the order is locked until the category
    // changes.
    EXPECT_FALSE(f.newSlots.canFrontBackCurrentImageSlot());
    f.setting->setLayoutCategoryType(kCategoryArrange);
    ASSERT_TRUE(f.newSlots.canFrontBackCurrentImageSlot());
    // The front is the end of the list, since later slots lie on top: slots 0, 1, 2 become 1, 2,
    // 0.
    f.newSlots.changeCurrentImageSlotZOrder(ZOrderBringToFront);
    EXPECT_EQ(f.page()->getImageSlots(),
              (LayoutPageInfo::ImageSlots{slots[1], slots[2], slots[0]}));
    EXPECT_EQ(f.host.pagesChanged, 1);
}

TEST(LayoutNewSlotEditor, WithoutAPageListNothingIsMadeAndTheDocumentHearsNothing) {
    PageEditorsFixture f(1);
    // The list is dropped after the editor was built, so each call below has to cope with finding
    // none.
    f.info = nullptr;
    NoSorter sorter;
    EXPECT_EQ(f.newSlots.prepareForAssignImageToNewSlot(), MQTResult::Nothing);
    EXPECT_FALSE(
        f.newSlots.addImageSlot(nullptr, Point(100, 100), nullptr, Size(1000, 1000), false));
    EXPECT_FALSE(f.newSlots.addEmptyImageSlot(Point(100, 100), Size(1000, 1000), false));
    // These three return nothing, so the test for them is that they come back without touching the
    // host.
    f.newSlots.changeCurrentImageSlotZOrder(ZOrderBringToFront);
    f.newSlots.setCurrentImageSlotInscribed(true);
    f.newSlots.rotateCurrentImage(kRotateClockwise);
    EXPECT_EQ(f.newSlots.assignThumbnailCountupImage(newSlotImage(1), nullptr, {}, Size(1000, 1000),
                                                     false, sorter),
              MQTResult::Nothing);
    EXPECT_EQ(f.newSlots.assignOutsideImages({newSlotImage(1)}, {}, Point(0, 0), {}, {}, false,
                                             sorter, nullptr),
              MQTResult::Nothing);
    EXPECT_FALSE(f.newSlots.canAssignThumbnailCountupImages(1, true));
    EXPECT_FALSE(f.newSlots.canAssignThumbnailDropImage(Point(100, 100)));
    // Checked once at the end, so it covers each of the calls above, including those without a
    // result.
    EXPECT_EQ(f.host.pagesChanged, 0);
    EXPECT_EQ(f.host.sorts, 0);
}

} // namespace
} // namespace qmk::model
