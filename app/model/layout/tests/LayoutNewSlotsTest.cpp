// New image slots on the current page: the room made for them, where they lie
// and how big they may be, empty slots put by the user, the stacking order and
// the copy of the registration marks.
#include "qmk/layout/Layout.h"
#include "qmk/printjob/RegistrationMarks.h"

#include "SlotAssignFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace qmk::model {
namespace {

TEST(LayoutNewSlots, MakingRoomAppendsAnEmptyPageOnlyOutsideFreeLayouts) {
    // The capacity is the number of slots a page may hold, and slots is how many it has before the
    // call. A page is full when the two are equal.
    struct Case {
        std::string name;
        TypeID category;
        size_t capacity;
        size_t slots;
        size_t pages;
        MQTResult result;
        uint32_t pagesAfter;
        uint32_t currentPage;
    };
    // The page limit takes precedence over the rule for free layouts: a full nesting page gives
    // NoPageAdded with one page but PageFull with 100.
    const Case cases[] = {
        {"standard page with room", kCategoryStandard, 2, 1, 1, MQTResult::Success, 1, 0},
        {"full standard page", kCategoryStandard, 1, 1, 1, MQTResult::Success, 2, 1},
        {"full standard page at the limit", kCategoryStandard, 1, 1, 100, MQTResult::PageFull, 100,
         0},
        {"arrange page with room", kCategoryArrange, 2, 1, 1, MQTResult::Success, 1, 0},
        {"full arrange page", kCategoryArrange, 1, 1, 1, MQTResult::NoPageAdded, 1, 0},
        {"full nesting page", kCategoryNesting, 1, 1, 1, MQTResult::NoPageAdded, 1, 0},
        {"full nesting page at the limit", kCategoryNesting, 1, 1, 100, MQTResult::PageFull, 100,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SlotAssignFixture f;
        f.setCategory(c.category);
        f.usePages(c.capacity, c.slots, c.pages);
        // Making room only prepares the page; the slot itself is added by a later call.
        EXPECT_EQ(f.layout->prepareForAssignImageToNewSlot(), c.result);
        EXPECT_EQ(f.layout->getTotalPageCount(), c.pagesAfter);
        EXPECT_EQ(f.layout->currentLayoutPageIndex(), c.currentPage);
        // Where a page was appended it has also become current, so page() is the new one and must
        // be empty.
        if (c.pagesAfter > c.pages) {
            EXPECT_EQ(f.page()->numOfImageSlots(), 0u);
        }
    }
}

TEST(LayoutNewSlots, NothingIsMadeWithoutAPageList) {
    SlotAssignFixture f;
    // A list made from null and empty arguments has to give the same answer as having no list at
    // all, which is tried next.
    auto pages = LayoutInfo::create(1, nullptr, {}, nullptr, nullptr);
    f.layout->setCurrentLayoutInfo(pages);
    EXPECT_EQ(f.layout->prepareForAssignImageToNewSlot(), MQTResult::Nothing);
    // With the list gone, the calls below must refuse or return without effect.
    f.layout->setCurrentLayoutInfo(nullptr);
    EXPECT_EQ(f.layout->prepareForAssignImageToNewSlot(), MQTResult::Nothing);
    EXPECT_FALSE(
        f.layout->addImageSlot(nullptr, Point(100, 100), nullptr, Size(1000, 1000), false));
    EXPECT_FALSE(f.layout->addEmptyImageSlot(Point(100, 100), Size(1000, 1000), false));
    f.layout->changeCurrentImageSlotZOrder(ZOrderBringToFront);
    EXPECT_FALSE(f.layout->canFrontBackCurrentImageSlot());
}

TEST(LayoutNewSlots, ASlotAroundACentreStaysWithinTheSlotLimits) {
    // The expected rectangle is given as left, top, width and height, after the size limits and
    // the pull towards the paper.
    struct Case {
        std::string name;
        Point center;
        Size size;
        Rect expected;
    };
    // The paper is 21000 x 29700, the largest slot 32900 wide.
    const Case cases[] = {
        {"reaching out of the paper by up to its own size", Point(0, 0), Size(10000, 8000),
         Rect(-5000, -4000, 10000, 8000)},
        {"shrunk to the largest slot around the requested centre", Point(10000, 10000),
         Size(40000, 8000), Rect(-6450, 6000, 32900, 8000)},
        {"grown to the smallest slot around the requested centre", Point(5000, 5000),
         Size(100, 100), Rect(4873, 4873, 254, 254)},
        {"kept touching the paper's far corner", Point(50000, 50000), Size(5000, 4000),
         Rect(21000, 29700, 5000, 4000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SlotAssignFixture f;
        f.setCategory(kCategoryArrange);
        // An empty page with room for three, so the added slot is the only one on it.
        f.usePages(3, 0);
        auto slot = f.layout->addImageSlot(f.image(4), c.center, nullptr, c.size, true);
        ASSERT_TRUE(slot);
        // The size is limited first, around the centre: 40000 becomes 32900, so left is 10000 -
        // 16450 = -6450, and 100 becomes 254, so left is 5000 - 127 = 4873. The place is limited
        // next: around 50000, 50000 the slot would start at 47500, 48000, and it is pulled back
        // until its corner meets the paper's at 21000, 29700.
        EXPECT_EQ(Rect(*slot->getRect_100mm()), c.expected);
        EXPECT_EQ(f.layout->getCurrentImageSlot(), slot);
        // The last argument of addImageSlot sets the inscribed flag of the new slot.
        EXPECT_TRUE(slot->getIsInscribed());
        EXPECT_EQ(f.currentImageId(), 4);
    }
}

TEST(LayoutNewSlots, ARectangleIsLimitedWithoutRecentringUnlessAsked) {
    SlotAssignFixture f;
    f.setCategory(kCategoryArrange);
    // Room for both slots, as the first is still on the page when the second is added.
    f.usePages(3, 0);
    // The last argument decides whether a limited rectangle is centred again; without it the left
    // and top stay as given.
    auto kept = f.layout->addImageSlot(nullptr, Rect(0, 0, 40000, 8000), nullptr, false, false);
    EXPECT_EQ(Rect(*kept->getRect_100mm()), Rect(0, 0, 32900, 8000));
    auto centred = f.layout->addImageSlot(nullptr, Rect(0, 0, 40000, 8000), nullptr, false, true);
    // The centre of the requested rectangle is 20000, so the limited one starts at 20000 - 16450 =
    // 3550. The height was within the limit, so the top stays at 0.
    EXPECT_EQ(Rect(*centred->getRect_100mm()), Rect(3550, 0, 32900, 8000));
}

TEST(LayoutNewSlots, AnEmptySlotPutAtAPointIsOrderedAndOneAtTheOriginIsNot) {
    for (const Point& point : {Point(0, 0), Point(8000, 9000)}) {
        // The x coordinate alone is enough to tell the two points of this loop apart.
        const bool atOrigin = point.getX() == 0;
        SCOPED_TRACE(atOrigin ? "origin" : "point");
        SlotAssignFixture f;
        f.setCategory(kCategoryNesting);
        f.usePages(3, 1);
        // Switched on beforehand to show that adding a slot leaves a single slot selected.
        f.layout->setIsMultiImageSlotSelectMode(true);
        EXPECT_TRUE(f.layout->addEmptyImageSlot(point, Size(4000, 2000), false));
        EXPECT_FALSE(f.layout->isSelectMultiCurrentImageSlot());
        ASSERT_EQ(f.page()->numOfImageSlots(), 2u);
        auto slot = f.layout->getCurrentImageSlot();
        ASSERT_EQ(slot, f.page()->getImageSlot(1));
        EXPECT_FALSE(slot->hasImage());
        // The slot is placed around the point in both cases; only the ordered flag treats the
        // origin differently.
        EXPECT_EQ(slot->isOrdered(), !atOrigin);
        // The point is the centre, so 0, 0 gives a left and top of -2000, -1000, and 8000, 9000
        // gives 6000, 8000.
        EXPECT_EQ(f.currentRect(), Rect(point.getX() - 2000, point.getY() - 1000, 4000, 2000));
        EXPECT_TRUE(f.custom());
    }
}

TEST(LayoutNewSlots, AnEmptySlotNeedsRoomOnTheCurrentPage) {
    SlotAssignFixture f;
    // The page is full as the fixture makes it. Unlike an image assigned to a new slot, an empty
    // slot does not bring a new page with it, even in a standard layout.
    EXPECT_FALSE(f.layout->addEmptyImageSlot(Point(8000, 9000), Size(4000, 2000), false));
    EXPECT_EQ(f.page()->numOfImageSlots(), 1u);
    EXPECT_EQ(f.layout->getTotalPageCount(), 1u);
    // A refused slot must not turn the layout custom.
    EXPECT_TRUE(f.layout->isCurrentLayoutFixed());
}

TEST(LayoutNewSlots, ANewSlotAtTheDefaultPlaceFollowsTheCategory) {
    // The setup changes the default fixture for its row, and sorted is the number of times the
    // sorter must be asked to place the slot.
    struct Case {
        std::string name;
        Arrange setup;
        MQTResult result;
        uint32_t pages;
        // An empty rectangle stands for no fixed expectation: the row is either refused or has its
        // rectangle worked out in the loop.
        Rect rect;
        int sorted;
    };
    const Case cases[] = {
        {"standard: the paper's centre", [](SlotAssignFixture&) {}, MQTResult::Success, 1,
         Rect(7500, 12850, 6000, 4000), 0},
        {"standard, full page: the centre of a new last page",
         [](SlotAssignFixture& f) { f.usePages(1, 1); }, MQTResult::Success, 2,
         Rect(7500, 12850, 6000, 4000), 0},
        {"arrange: the paper's corner",
         [](SlotAssignFixture& f) { f.setCategory(kCategoryArrange); }, MQTResult::Success, 1,
         Rect(0, 0, 6000, 4000), 0},
        {"arrange on turned paper: the corner of the turned paper",
         [](SlotAssignFixture& f) {
             f.setCategory(kCategoryArrange);
             // Turns the paper, so the corner slot has to be carried over to the turned
             // coordinates.
             f.printSetting->rotate90 = true;
         },
         MQTResult::Success, 1, Rect(), 0},
        {"nesting: placed by the arranger",
         [](SlotAssignFixture& f) { f.setCategory(kCategoryNesting); }, MQTResult::Success, 1,
         Rect(100, 100, 6000, 4000), 1},
        {"nesting, full page: refused",
         [](SlotAssignFixture& f) {
             f.setCategory(kCategoryNesting);
             // Replaces the roomy pages set up by the loop with one full page.
             f.usePages(1, 1);
         },
         MQTResult::NoPageAdded, 1, Rect(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SlotAssignFixture f;
        // Has to come before the setup, since a row may replace these pages with its own.
        f.usePages(3, 1);
        c.setup(f);
        // Taken after the setup, because that may have changed the number of slots.
        const size_t before = f.page()->numOfImageSlots();
        EXPECT_EQ(f.layout->assignImageToNewSlot(f.image(6), nullptr, Size(6000, 4000), false,
                                                 f.sorter, nullptr),
                  c.result);
        // Only the full standard page grows, to two pages. Its slot lies where it does on the
        // first page: 10500 - 3000 = 7500 and 14850 - 2000 = 12850.
        EXPECT_EQ(f.layout->getTotalPageCount(), c.pages);
        EXPECT_EQ(f.sorter.additionalCalls, c.sorted);
        // There is no new slot to look at after a refusal, so the row ends once the page and the
        // type are seen to be unchanged.
        if (c.result != MQTResult::Success) {
            EXPECT_EQ(f.page()->numOfImageSlots(), before);
            EXPECT_FALSE(f.custom());
            continue;
        }
        EXPECT_EQ(f.currentImageId(), 6);
        EXPECT_TRUE(f.custom());
        if (c.rect != Rect()) {
            EXPECT_EQ(f.currentRect(), c.rect);
        } else {
            // The unturned corner slot, carried onto the turned paper.
            const Rect turned = f.rotate90.rotateRectOnCurrentPaper(true, Rect(0, 0, 6000, 4000));
            // Makes sure that turning really moves the rectangle; otherwise the next check would
            // also pass for a slot that was never turned.
            EXPECT_NE(turned, Rect(0, 0, 6000, 4000));
            EXPECT_EQ(f.currentRect(), turned);
        }
    }
}

TEST(LayoutNewSlots, ANewSlotAtAPointIsCentredThereAndArrangedInNesting) {
    for (const TypeID category : {kCategoryStandard, kCategoryArrange, kCategoryNesting}) {
        SCOPED_TRACE(category);
        SlotAssignFixture f;
        f.setCategory(category);
        f.usePages(3, 1);
        // The hook is passed in but must not run here; the roll-fit test below is the one where it
        // does.
        int completions = 0;
        EXPECT_EQ(f.layout->assignImageToNewSlot(f.image(6), nullptr, Point(9000, 9000),
                                                 Size(6000, 4000), false, f.sorter,
                                                 [&] { ++completions; }),
                  MQTResult::Success);
        const bool nesting = category == kCategoryNesting;
        // Centred on the point, the slot starts at 9000 - 3000 = 6000 and 9000 - 2000 = 7000. In
        // nesting the sorter's place at 100, 100 replaces the requested one.
        EXPECT_EQ(f.currentRect(),
                  nesting ? Rect(100, 100, 6000, 4000) : Rect(6000, 7000, 6000, 4000));
        EXPECT_EQ(f.sorter.additionalCalls, nesting ? 1 : 0);
        EXPECT_EQ(completions, 0);
        EXPECT_TRUE(f.custom());
    }
}

TEST(LayoutNewSlots, ANewSlotOnRollFitPaperRunsTheCallersHookAndFillsThePrintableArea) {
    SlotAssignFixture f;
    f.useCustomType();
    f.usePages(3, 0);
    // The flag is set on the print setting, and the synchronizing call then carries it into the
    // layout's own setting.
    f.printSetting->fitRoll = true;
    f.layout->getSetting()->synchronizePrintSetting();
    // The hook and the size checked below depend on this mode, so the test stops if it was not
    // reached.
    ASSERT_TRUE(f.layout->isBasedOnImageSize());
    int completions = 0;
    EXPECT_EQ(f.layout->assignImageToNewSlot(f.image(6), nullptr, Size(6000, 4000), false, f.sorter,
                                             [&] { ++completions; }),
              MQTResult::Success);
    EXPECT_EQ(completions, 1);
    // The requested 6000 x 4000 gives way to the whole printable area.
    EXPECT_EQ(f.currentRect(), Rect(300, 300, 20400, 29100));
}

// ---- stacking order

TEST(LayoutNewSlots, OnlyFreeLayoutsWithSlotOperationsChangeTheStackingOrder) {
    // The current field tells whether a slot is selected before the question is asked.
    struct Case {
        std::string name;
        TypeID category;
        bool borderless;
        bool current;
        bool expected;
    };
    // Borderless printing locks the order in arrange but not in nesting, while standard is locked
    // in either case.
    const Case cases[] = {
        {"standard", kCategoryStandard, false, true, false},
        {"arrange", kCategoryArrange, false, true, true},
        {"nesting", kCategoryNesting, false, true, true},
        {"borderless arrange", kCategoryArrange, true, true, false},
        {"borderless nesting", kCategoryNesting, true, true, true},
        {"arrange without a current slot", kCategoryArrange, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SlotAssignFixture f;
        f.setCategory(c.category);
        f.setBorderless(c.borderless);
        f.usePages(3, 2);
        if (c.current) {
            f.layout->setCurrentImageSlotInfoAtIndex(0);
        } else {
            // Clears the selection, since the order can only be changed for a current slot.
            f.layout->removeImageSlotInfoAll();
        }
        EXPECT_EQ(f.layout->canFrontBackCurrentImageSlot(), c.expected);
    }
}

TEST(LayoutNewSlots, TheCurrentSlotMovesToTheFrontOrBackAndTheLayoutTurnsCustom) {
    SlotAssignFixture f;
    f.setCategory(kCategoryArrange);
    f.usePages(3, 3);
    // A copy of the first order, to compare with after each move.
    const LayoutPageInfo::ImageSlots slots = f.page()->getImageSlots();
    f.layout->setCurrentImageSlotInfoAtIndex(0);
    // The front is the end of the list, so the first slot goes behind the other two.
    f.layout->changeCurrentImageSlotZOrder(ZOrderBringToFront);
    EXPECT_EQ(f.page()->getImageSlots(),
              (LayoutPageInfo::ImageSlots{slots[1], slots[2], slots[0]}));
    EXPECT_TRUE(f.custom());
    // The moved slot is still current although its index is now 2, so sending it back restores the
    // first order.
    f.layout->changeCurrentImageSlotZOrder(ZOrderSendToBack);
    EXPECT_EQ(f.page()->getImageSlots(), slots);
    // The selection follows the slot itself and not its index.
    EXPECT_EQ(f.layout->getCurrentImageSlot(), slots[0]);
}

// ---- registration marks

TEST(LayoutNewSlots, ClonedRegistrationMarksCanBeEditedWithoutTouchingTheLayout) {
    SlotAssignFixture f;
    // The printer marks own empty marks from their creation.
    ASSERT_TRUE(f.layout->cloneRegistrationMarks());
    // Each call makes its own clone, so this one is independent of the one asserted above.
    EXPECT_FALSE(f.layout->cloneRegistrationMarks()->isUsingRegistrationMarks());
    // The marks get values that differ from those of empty marks, so that a field left out of the
    // clone shows up below.
    auto marks = RegistrationMarks::create();
    marks->setIsUsingCornerMarks(true);
    marks->setCornerMarksTypes({1, 2});
    // The index counts from 0, so 1 picks the second of the two types and is within the list.
    marks->setCurrentCornerMarksTypeIndex(1);
    marks->setOffsetPosition_100mm(300);
    f.layout->updateRegistrationMarks(marks);
    auto copy = f.layout->cloneRegistrationMarks();
    ASSERT_TRUE(copy);
    // Compares pointers: equal contents are expected, but in another object.
    EXPECT_NE(copy, marks);
    EXPECT_TRUE(copy->isUsingCornerMarks());
    EXPECT_FALSE(copy->isUsingCenterMarks());
    EXPECT_EQ(copy->getCornerMarksTypes(), (std::vector<int>{1, 2}));
    EXPECT_EQ(copy->getCurrentCornerMarksTypeIndex(), 1);
    EXPECT_EQ(copy->getOffsetPosition_100mm(), 300);
    // Both edits go to the clone only. Shared state would make the layout report false and 0 below
    // in place of true and 300.
    copy->setIsUsingCornerMarks(false);
    copy->setOffsetPosition_100mm(0);
    EXPECT_TRUE(f.layout->getRegistrationMarks()->isUsingCornerMarks());
    EXPECT_EQ(f.layout->getRegistrationMarks()->getOffsetPosition_100mm(), 300);
}

} // namespace
} // namespace qmk::model
