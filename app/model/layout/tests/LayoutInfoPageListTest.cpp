// The page list of the layout info on a bare page list: page counters and
// enablement, adding next to the current page, and the queries over pages.
#include "LayoutInfoPageList.h"

#include "BandCalc.h"
#include "BarePageListFixture.h"
#include "LayoutTestUtil.h"
#include "qmk/image/ImageID.h"
#include "qmk/image/ImageIDSet.h"
#include "qmk/layout/RegisteredPageSetting.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

// Exercises LayoutInfoPageList on a page list without the rest of the layout: the counters and
// enable flags, adding pages, and searches and copies over all pages. The page list writes its
// results to the shared LayoutInfo, where the tests read them back. It takes references to the
// info, the text slots and the rotations, so it is declared after them. New pages get room for 4
// image slots, however many the starting pages have.
struct PageListParts {
    BarePageList bare;
    LayoutInfoTextSlots texts;
    LayoutInfoRotations rotations{*bare.info, nullptr};
    LayoutInfoPageList pages;

    explicit PageListParts(size_t pageCount, size_t slotsPerPage = 1,
                           LayoutInfoTextSlots::TextInputCalcs calcs = {})
        : bare(pageCount, slotsPerPage)
        , texts(*bare.info, std::move(calcs), nullptr)
        , pages(*bare.info, 4, texts, rotations) {}
};

TEST(LayoutInfoPageList, CountersAndEnablementFollowThePagesAndTheCurrentPage) {
    struct Case {
        size_t pages;
        int current; // -1: a page that is not in the list
        bool add, remove, previous, next;
        uint32_t number;
    };
    // The page number counts from 1, so index 50 gives 51. A single page cannot be deleted, and at
    // 100 pages none can be added. A current page outside the list turns both directions off and
    // gives number 1, yet deleting stays enabled because the list has 3 pages.
    for (const Case c :
         {Case{1, 0, true, false, false, false, 1}, Case{3, 0, true, true, false, true, 1},
          Case{3, 2, true, true, true, false, 3}, Case{100, 50, false, true, true, true, 51},
          Case{3, -1, true, true, false, false, 1}}) {
        PageListParts p(c.pages);
        p.bare.info->setCurrentLayoutPageInfo(c.current < 0 ? LayoutPageInfo::create(4, {}, {})
                                                            : p.bare.page(size_t(c.current)));
        // Computes the counters from the list and the current page, so it comes after both are
        // set.
        p.pages.onLayoutPagesChanged();
        const auto& info = *p.bare.info;
        EXPECT_EQ(info.getIsPageAddEnable(), c.add) << c.pages << "/" << c.current;
        EXPECT_EQ(info.getIsPageDeleteEnable(), c.remove) << c.pages << "/" << c.current;
        EXPECT_EQ(info.getIsGotoPreviousPageEnable(), c.previous) << c.pages << "/" << c.current;
        EXPECT_EQ(info.getIsGotoNextPageEnable(), c.next) << c.pages << "/" << c.current;
        EXPECT_EQ(info.getCurrentPageNum(), c.number) << c.pages << "/" << c.current;
        EXPECT_EQ(info.getTotalPageCount(), c.pages);
    }
}

TEST(LayoutInfoPageList, NewPagesGoRightAfterTheCurrentPageOnlyWhileItIsInTheList) {
    PageListParts p(3);
    // A copy of the list, which keeps the old order to compare with once pages are added.
    const auto before = p.bare.info->getLayoutPages();
    p.bare.info->setCurrentLayoutPageInfo(before[1]);
    p.pages.addEmptyPage();
    // The added page has become the current one, which is how the test gets hold of it.
    auto added = p.bare.info->getCurrentLayoutPageInfo();
    EXPECT_EQ(p.bare.info->getLayoutPages(),
              (LayoutInfoBase::Pages{before[0], before[1], added, before[2]}));
    EXPECT_EQ(added->numOfImageSlots(), 0u);

    // A current page outside the list: nothing is inserted and it stays current.
    auto stray = LayoutPageInfo::create(4, {}, {});
    p.bare.info->setCurrentLayoutPageInfo(stray);
    EXPECT_FALSE(p.pages.addPageWithOneSlot(Rect(0, 0, 100, 100)));
    EXPECT_FALSE(p.pages.insertPageAtCurrentPage(LayoutPageInfo::create(4, {}, {})));
    // Three pages plus the empty one: neither refused call has added anything.
    EXPECT_EQ(p.bare.info->getLayoutPages().size(), 4u);
    EXPECT_EQ(p.bare.info->getCurrentLayoutPageInfo(), stray);
    // Without a current page the one-slot page is appended.
    p.bare.info->setCurrentLayoutPageInfo(nullptr);
    // No current page is a different case from a current page outside the list: here the page is
    // added at the end and made current.
    EXPECT_TRUE(p.pages.addPageWithOneSlot(Rect(0, 0, 100, 100)));
    EXPECT_EQ(p.bare.info->getLayoutPages().back(), p.bare.info->getCurrentLayoutPageInfo());
}

TEST(LayoutInfoPageList, NewPagesTakeTheHeaderAndFooterTheCalculatorsPlace) {
    PageListParts p(1, 1,
                    {std::make_shared<BandCalc>(kLayoutPositionFooter),
                     std::make_shared<BandCalc>(kLayoutPositionHeader)});
    // The footer calculator was passed first, so the order of the slots can't come from the order
    // of the calculators.
    auto page = p.pages.createNewPage({}, {});
    const auto slots = page->getTextSlots();
    ASSERT_EQ(slots.size(), 2u);
    // Header first, whatever the calculators' order.
    EXPECT_EQ(slots[0]->getTextSlotType(), kTextSlotHeader);
    EXPECT_EQ(slots[1]->getTextSlotType(), kTextSlotFooter);
    // The header and footer take none of the room for image slots: all 4 are still free.
    EXPECT_EQ(page->getCanAddImageSlotCount(), 4u);
}

TEST(LayoutInfoPageList, EmptySlotSearchMovesThePageIndexOnlyWhenItFindsOne) {
    PageListParts p(3, 1);
    p.bare.slot(0, 0)->setImageIDSet(std::make_shared<ImageIDSet>(ImageID(1, 0), 0));
    p.bare.slot(2, 0)->setImageIDSet(std::make_shared<ImageIDSet>(ImageID(2, 0), 0));
    const auto pages = p.bare.info->getLayoutPages();
    // The index is both start and result. From page 0 the search passes the filled slot and stops
    // at page 1.
    int index = 0;
    EXPECT_EQ(LayoutInfoPageList::findFirstEmptyImageSlot(pages, index), p.bare.slot(1, 0));
    EXPECT_EQ(index, 1);
    index = 2;
    // Page 1 still has an empty slot, but the search runs only forward from page 2 and does not
    // wrap around.
    EXPECT_EQ(LayoutInfoPageList::findFirstEmptyImageSlot(pages, index), nullptr);
    EXPECT_EQ(index, 2);
}

TEST(LayoutInfoPageList, ImageSetsAreCopiesOfTheFilledSlotsInPageOrder) {
    PageListParts p(2, 2);
    auto set = std::make_shared<ImageIDSet>(ImageID(7, 0), 3);
    // The later page is filled first, so that the order 5, 7 below must come from the pages and
    // not from the order of filling.
    p.bare.slot(1, 1)->setImageIDSet(set);
    p.bare.slot(0, 0)->setImageIDSet(std::make_shared<ImageIDSet>(ImageID(5, 0), 0));
    const auto sets = p.pages.getAllImageIDSets();
    // Four slots but two sets, as empty slots are skipped.
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0]->getImageID().getId(), 5);
    EXPECT_EQ(sets[1]->getImageID().getId(), 7);
    // Compares pointers: the caller gets a set of its own, not the one the slot holds.
    EXPECT_NE(sets[1], set);
    EXPECT_EQ(p.pages.getFirstImageIDOfAllPages()->getId(), 5);

    const auto registered = p.pages.createRegisteredPageSetting();
    ASSERT_EQ(registered.size(), 2u);
    // Unlike the image sets, the registered pages include empty slots: the first slot of this page
    // has no image and is still counted.
    ASSERT_EQ(registered[1]->getImageSlots().size(), 2u);
    EXPECT_EQ(*registered[1]->getImageSlots()[1]->getRect(), Rect(7000, 1000, 5000, 4000));
}

} // namespace
} // namespace qmk::model
