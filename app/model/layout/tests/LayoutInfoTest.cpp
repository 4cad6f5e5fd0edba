/*
 * Exercises a whole LayoutInfo through its public calls, with small in-memory pages and fake image
 * roots in place of real images. The helpers build a layout whose first page and first slot are
 * current, and the tests then add, delete, visit, select, restack or restore and compare the
 * resulting lists. Slots and pages are mostly compared as shared pointers, so many checks are
 * about identity and order rather than equal content. The favourite tests rebuild pages from plain
 * records and fill them with images, while the snapshot tests put saved state back into the pages
 * that are already there.
 */
#include "qmk/layout/LayoutInfo.h"

#include "BandCalc.h"
#include "FakeImageRootModifier.h"
#include "LayoutTestUtil.h"
#include "qmk/layout/LayoutInfoMemento.h"
#include "qmk/userdata/LayoutFavoriteData.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

// An empty slot, 5000 x 4000 unless told otherwise. Several tests rely on this default size in the
// rectangles they expect.
std::shared_ptr<ImageSlotInfo> infoSlotAt(int32_t left, int32_t top, int32_t w = 5000,
                                          int32_t h = 4000) {
    return ImageSlotInfo::create(Rect::create(left, top, w, h), true, 0, true, nullptr, nullptr);
}

// A layout info of n pages, each with the given number of empty slots; the
// first page is current.
std::shared_ptr<LayoutInfo> layoutWithPages(size_t n, size_t slotsPerPage = 1,
                                            size_t maxSlots = 4) {
    auto info = LayoutInfo::create(maxSlots, nullptr, {}, nullptr, nullptr);
    LayoutInfo::Pages pages;
    for (size_t i = 0; i < n; ++i) {
        LayoutPageInfo::ImageSlots slots;
        for (size_t s = 0; s < slotsPerPage; ++s) {
            // Slots are 5000 wide and start 6000 apart, so they do not overlap: the left edges are
            // 1000, 7000, 13000 and so on.
            slots.push_back(infoSlotAt(1000 + 6000 * static_cast<int32_t>(s), 1000));
        }
        pages.push_back(LayoutPageInfo::create(maxSlots, slots, {}));
    }
    // The list goes in before one of its pages is made current. With n of 0 the current page is
    // null.
    info->setLayoutPages(pages);
    info->setCurrentLayoutPageInfo(pages.empty() ? nullptr : pages.front());
    return info;
}

// Keeps the order of the ids, which matters because the favourite tests expect images to fill the
// slots in this order.
std::vector<std::shared_ptr<ImageIDSet>> imageSets(std::initializer_list<int32_t> ids) {
    std::vector<std::shared_ptr<ImageIDSet>> sets;
    for (int32_t id : ids) {
        sets.push_back(std::make_shared<ImageIDSet>(ImageID(id, 0), -1));
    }
    return sets;
}

TEST(LayoutInfoPages, LimitsTheLayoutToOneHundredPages) {
    // One page below the limit, so a single page still fits and two do not. Adding that page
    // reaches 100 and switches adding off.
    auto info = layoutWithPages(99);
    EXPECT_TRUE(info->canAddPage(1));
    EXPECT_FALSE(info->canAddPage(2));
    EXPECT_TRUE(info->getIsPageAddEnable());

    info->addPage(Rect(0, 0, 100, 100));
    EXPECT_EQ(info->getTotalPageCount(), 100u);
    EXPECT_FALSE(info->getIsPageAddEnable());
    EXPECT_FALSE(info->canAddPage(1));
}

TEST(LayoutInfoPages, CountsThePagesNeededForSlots) {
    auto info = layoutWithPages(98, 1, 4);
    // Five slots at four to a page need two pages: 98 + 2 is exactly 100 and fits. With one page
    // more the same request would need 101.
    EXPECT_TRUE(info->canAddPageAtSlotCount(5));
    info->addPage(LayoutPageInfo::create(4, {}, {}));
    EXPECT_FALSE(info->canAddPageAtSlotCount(5));
    // A layout whose pages hold no slots cannot take even one, however many pages are free.
    EXPECT_FALSE(LayoutInfo::create(0, nullptr, {}, nullptr, nullptr)->canAddPageAtSlotCount(1));
}

TEST(LayoutInfoPages, InsertsOnlyAsManyPagesAsTheLimitLeavesRoomFor) {
    auto info = layoutWithPages(95);
    // A page in the middle is made current, so that inserting after it can be told from appending
    // at the end.
    auto current = info->getLayoutPages()[10];
    info->setCurrentLayoutPageInfo(current);
    LayoutInfo::Pages extra;
    for (int i = 0; i < 10; ++i) {
        extra.push_back(LayoutPageInfo::create(4, {}, {}));
    }
    // Ten pages are offered but only 100 - 95 = 5 fit. The answer is still true, so callers cannot
    // tell from it that pages were left out.
    EXPECT_TRUE(info->insertPagesAtCurrentPage(extra, false, 0, Rect::create(0, 0, 21000, 29700),
                                               false, false, Size(1800000, 1800000)));
    const auto pages = info->getLayoutPages();
    ASSERT_EQ(pages.size(), 100u);
    for (size_t i = 0; i < 5; ++i) {
        // The first five extras follow the current page at index 10 directly and in their given
        // order, taking indexes 11 to 15.
        EXPECT_EQ(pages[11 + i], extra[i]) << i;
    }
    EXPECT_EQ(info->getCurrentLayoutPageInfo(), current);
    EXPECT_EQ(info->getTotalPageCount(), 100u);
}

TEST(LayoutInfoPages, InsertsNothingIntoAnOverfullLayout) {
    auto info = layoutWithPages(100);
    // This overload takes a finished page and does not stop at the limit, which is how the layout
    // gets to 101 pages.
    info->addPage(LayoutPageInfo::create(4, {}, {}));
    ASSERT_EQ(info->getLayoutPages().size(), 101u);
    // The room left is now 100 - 101, below zero. It must count as no room and not wrap round to a
    // huge unsigned number; the call still answers true.
    EXPECT_TRUE(info->insertPagesAtCurrentPage({LayoutPageInfo::create(4, {}, {})}, false, 0,
                                               nullptr, false, false, Size(1800000, 1800000)));
    EXPECT_EQ(info->getLayoutPages().size(), 101u);
}

TEST(LayoutInfoPages, DeletingMovesToTheNextOrPreviousPage) {
    auto info = layoutWithPages(3);
    auto pages = info->getLayoutPages();
    // The last page has no successor, so deleting it makes the page before it current, which is
    // number 2 of the remaining two.
    info->setCurrentLayoutPageInfo(pages[2]);
    info->deletePage();
    EXPECT_EQ(info->getCurrentLayoutPageInfo(), pages[1]);
    EXPECT_EQ(info->getLayoutPages().size(), 2u);
    EXPECT_EQ(info->getCurrentPageNum(), 2u);

    // Deleting the only page is allowed. It leaves no current page, and the current slot has to go
    // with it rather than point into the deleted page.
    auto single = layoutWithPages(1);
    single->deletePage();
    EXPECT_EQ(single->getCurrentLayoutPageInfo(), nullptr);
    EXPECT_TRUE(single->getLayoutPages().empty());
    EXPECT_EQ(single->getCurrentImageSlotInfo(), nullptr);
}

TEST(LayoutInfoPages, NavigatesAndNumbersPages) {
    auto info = layoutWithPages(3);
    EXPECT_FALSE(info->gotoPreviousPage());
    EXPECT_FALSE(info->getIsGotoPreviousPageEnable());
    EXPECT_TRUE(info->getIsGotoNextPageEnable());
    // Page numbers start at one, so with three pages both 0 and 4 are refused.
    EXPECT_FALSE(info->gotoPageAt(0));
    EXPECT_FALSE(info->gotoPageAt(4));
    EXPECT_TRUE(info->gotoPageAt(3));
    EXPECT_EQ(info->getCurrentPageNum(), 3u);
    EXPECT_FALSE(info->gotoNextPage());
    EXPECT_FALSE(info->getIsGotoNextPageEnable());
    EXPECT_TRUE(info->gotoPreviousPage());
    // The index starts at zero while the page number starts at one: going back from page 3 gives
    // page 2, which is index 1.
    EXPECT_EQ(info->getCurrentPageIndex(), 1u);
    // The current slot follows the page.
    EXPECT_EQ(info->getCurrentImageSlotInfo(), info->getLayoutPages()[1]->getImageSlot(0));
}

TEST(LayoutInfoPages, ShowsPageOneWhenTheCurrentPageLeftTheList) {
    auto info = layoutWithPages(3);
    info->gotoPageAt(3);
    auto pages = info->getLayoutPages();
    // Page 3 was current and is not in the new list. The page number then falls back to 1 instead
    // of reporting a position that no longer exists.
    info->setLayoutPages({pages[0], pages[1]});
    EXPECT_EQ(info->getCurrentPageNum(), 1u);
    EXPECT_EQ(info->getTotalPageCount(), 2u);
}

TEST(LayoutInfoPages, AddsCopiesOfTheFirstPageOrOneDefaultSlot) {
    auto info = layoutWithPages(1, 3);
    // An image on the first page shows that a new page copies only the slots: all three slots of
    // the added page are empty.
    info->getLayoutPages()[0]->getImageSlot(1)->setImageIDSet(
        std::make_shared<ImageIDSet>(ImageID(1, 0), 0));
    // The first page has slots to copy, so the rectangle given here is not used; slot 1 of the new
    // page keeps 7000, 1000, 5000, 4000.
    EXPECT_TRUE(info->addPage(Rect(0, 0, 100, 100)));
    auto added = info->getCurrentLayoutPageInfo();
    ASSERT_EQ(added->numOfImageSlots(), 3u);
    EXPECT_EQ(added->getEmptySlotCount(), 3u);
    EXPECT_EQ(*added->getImageSlot(1)->getRect_100mm(), Rect(7000, 1000, 5000, 4000));

    auto empty = layoutWithPages(1, 0);
    // With no slots to copy, the given rectangle becomes the single slot of the new page,
    // inscribed and with a fixed aspect ratio.
    EXPECT_TRUE(empty->addPage(Rect(100, 200, 3000, 4000)));
    auto page = empty->getCurrentLayoutPageInfo();
    ASSERT_EQ(page->numOfImageSlots(), 1u);
    EXPECT_EQ(*page->getImageSlot(0)->getRect_100mm(), Rect(100, 200, 3000, 4000));
    EXPECT_TRUE(page->getImageSlot(0)->getIsInscribed());
    EXPECT_TRUE(page->getImageSlot(0)->getIsAspectRatioFixed());
    EXPECT_EQ(empty->getLayoutPages().size(), 2u);
}

TEST(LayoutInfoTextSlots, NewPagesGetTheHeaderAndFooterOfTheirCalculators) {
    auto info = LayoutInfo::create(4, nullptr, {std::make_shared<BandCalc>(kLayoutPositionFooter)},
                                   nullptr, nullptr);
    info->addLastPage(Rect(1000, 3000, 5000, 4000));
    auto slots = info->getTextSlots();
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0]->getTextSlotType(), kTextSlotFooter);
    EXPECT_EQ(slots[0]->getRotate(), 1);
    // The footer band takes 2000 off the bottom, so 29700 leaves 27700 for slots.
    EXPECT_EQ(info->calcSlotLayoutRect_100mm(Rect(0, 0, 21000, 29700)), Rect(0, 0, 21000, 27700));

    // New calculators also apply to the page that already exists. Header and footer each take
    // 2000, so the slot area starts at 2000 and is 29700 - 4000 = 25700 high.
    info->setTextInputCalcs({std::make_shared<BandCalc>(kLayoutPositionHeader),
                             std::make_shared<BandCalc>(kLayoutPositionFooter)});
    slots = info->getTextSlots();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(info->calcSlotLayoutRect_100mm(Rect(0, 0, 21000, 29700)),
              Rect(0, 2000, 21000, 25700));
    // Without calculators the text slots disappear from the existing page as well.
    info->setTextInputCalcs({});
    EXPECT_TRUE(info->getTextSlots().empty());
}

// ---- selection --------------------------------------------------------------------------------

TEST(LayoutInfoSlots, MultiSelectionRestackingKeepsTheSelectedSlotsInOrder) {
    for (ZOrderOperation op : {ZOrderBringToFront, ZOrderSendToBack}) {
        auto info = layoutWithPages(1, 5, 5);
        auto page = info->getCurrentLayoutPageInfo();
        // Copied before restacking, because the expected lists below name slots by their former
        // positions.
        const auto before = page->getImageSlots();
        info->setIsMultiImageSlotSelectMode(true);
        info->removeImageSlotInfoAll();
        // Slot 3 is selected before slot 1, yet both operations leave 1 before 3. The page order
        // decides, not the order of selection.
        info->setCurrentImageSlotAtIndex(3, false);
        info->setCurrentImageSlotAtIndex(1, true);
        ASSERT_EQ(info->getCurrentImageSlotInfos().size(), 2u);

        info->changeCurrentImageSlotZOrder(op);
        const auto after = page->getImageSlots();
        if (op == ZOrderBringToFront) {
            EXPECT_EQ(after, (LayoutPageInfo::ImageSlots{before[0], before[2], before[4], before[1],
                                                         before[3]}));
        } else {
            EXPECT_EQ(after, (LayoutPageInfo::ImageSlots{before[1], before[3], before[0], before[2],
                                                         before[4]}));
        }
    }
}

TEST(LayoutInfoSlots, SingleSelectionRestacksTheCurrentSlot) {
    auto info = layoutWithPages(1, 3, 3);
    auto page = info->getCurrentLayoutPageInfo();
    const auto before = page->getImageSlots();
    info->setCurrentImageSlotAtIndex(0, true);
    info->changeCurrentImageSlotZOrder(ZOrderBringToFront);
    EXPECT_EQ(page->getImageSlots().back(), before[0]);
    // The current slot is tracked as an object and not by index: the slot moved from index 0 to 2
    // and is still the current one.
    EXPECT_EQ(info->getCurrentSlotIndex(), 2u);
}

TEST(LayoutInfoSlots, DeletingInMultiSelectionDeletesEverySelectedSlotAndEndsTheMode) {
    auto info = layoutWithPages(1, 4, 4);
    auto page = info->getCurrentLayoutPageInfo();
    const auto before = page->getImageSlots();
    info->setIsMultiImageSlotSelectMode(true);
    info->removeImageSlotInfoAll();
    info->setCurrentImageSlotAtIndex(0, true);
    info->setCurrentImageSlotAtIndex(2, true);
    // Deletes slots 0 and 2 together and returns to single selection. Both were selected, so the
    // current slot has to move to one that remains, here the first.
    info->deleteCurrentImageSlot();
    EXPECT_FALSE(info->getIsMultiImageSlotSelectMode());
    EXPECT_EQ(page->getImageSlots(), (LayoutPageInfo::ImageSlots{before[1], before[3]}));
    // The current slot stays valid.
    EXPECT_EQ(info->getCurrentImageSlotInfo(), before[1]);
}

TEST(LayoutInfoSlots, IndexQueriesAnswerForMissingSlots) {
    auto info = layoutWithPages(1, 2);
    EXPECT_EQ(info->getCurrentSlotIndex(), 0u);
    // A slot that is not on the page gives -1, not an exception.
    EXPECT_EQ(info->getTargetSlotIndex(infoSlotAt(0, 0)), -1);
    EXPECT_THROW(info->getImageSlotInfoAtIndex(2), std::out_of_range);
    // The kind of failure depends on the page: an index beyond an existing page throws, while the
    // same query without any page gives null, an empty rectangle or an empty list.
    auto none = LayoutInfo::create(4, nullptr, {}, nullptr, nullptr);
    EXPECT_EQ(none->getImageSlotInfoAtIndex(3), nullptr);
    EXPECT_TRUE(none->getImageSlotRectAtIndex_100mm(3)->isEmpty());
    EXPECT_TRUE(none->getCurrentSlotIndexes().empty());
}

TEST(LayoutInfoSlots, SearchesTheCurrentPageByImageAndItem) {
    auto info = layoutWithPages(1, 2);
    auto slot = info->getCurrentLayoutPageInfo()->getImageSlot(1);
    slot->setImageIDSet(std::make_shared<ImageIDSet>(ImageID(7, 0), 2));
    // Image id and item number must both match; the same image with item 3 finds nothing.
    EXPECT_EQ(info->searchImageSlotInfo(ImageID(7, 0), 2), slot);
    EXPECT_EQ(info->searchImageSlotInfo(ImageID(7, 0), 3), nullptr);
}

TEST(LayoutInfoSlots, InitialRotationWithoutCalculatorTurnsCrossingShapes) {
    auto info = layoutWithPages(1);
    // The first of the returned pair is the rotation. One size is tall and the other wide, which
    // gives 1, while two wide sizes give 0.
    EXPECT_EQ(info->getInitialISlotImageRotates(Size(100, 150), Size(150, 100), nullptr).first, 1);
    EXPECT_EQ(info->getInitialISlotImageRotates(Size(150, 100), Size(150, 100), nullptr).first, 0);
    const ImageRotate fixed = 2;
    // A given fixed rotation wins over the shapes: these crossing sizes would otherwise give 1.
    EXPECT_EQ(info->getInitialISlotImageRotates(Size(100, 150), Size(150, 100), &fixed).first, 2);
}

// ---- geometry ---------------------------------------------------------------------------------

TEST(LayoutInfoGeometry, ModeTwoWithTheSameSizeChangesOnlyTheCurrentSlot) {
    auto info = layoutWithPages(1, 3);
    auto page = info->getCurrentLayoutPageInfo();
    // Returns the rectangle unchanged, so the expected values come from the update itself and not
    // from clamping.
    auto limit = [](const Rect& r) { return r; };
    // Only the position changes here, as 5000 x 4000 is the size the slot already had. The other
    // slots therefore stay put even in the mode for all images.
    EXPECT_TRUE(info->updateCurrentImageSlotRect(Rect(2000, 2000, 5000, 4000),
                                                 ImageSlotApplyingAllImages, limit, true));
    EXPECT_EQ(*page->getImageSlot(0)->getRect_100mm(), Rect(2000, 2000, 5000, 4000));
    EXPECT_EQ(*page->getImageSlot(1)->getRect_100mm(), Rect(7000, 1000, 5000, 4000));

    // Now the size differs, so the other slots take 3000 x 2000 as well.
    EXPECT_TRUE(info->updateCurrentImageSlotRect(Rect(2000, 2000, 3000, 2000),
                                                 ImageSlotApplyingAllImages, limit, true));
    EXPECT_EQ(page->getImageSlot(2)->getRect_100mm()->getSize(), Size(3000, 2000));
    // The page has three slots, so index 5 must throw rather than be ignored.
    EXPECT_THROW(info->updateCurrentImageSlotRect(Rect(0, 0, 300, 300), ImageSlotApplyingCurrent,
                                                  limit, true, 5, true),
                 std::out_of_range);
}

TEST(LayoutInfoGeometry, AGivenSlotOfAGivenPageTakesTheRectangleAsGiven) {
    auto info = layoutWithPages(2, 2);
    auto second = info->getLayoutPages().at(1);
    auto slot = second->getImageSlot(1);
    // Beyond the paper and not the current page: stored unclamped, no other slot follows.
    EXPECT_TRUE(info->updateImageSlotRect(Rect(-500, 90000, 5000, 4000), true, second, slot));
    EXPECT_EQ(*slot->getRect_100mm(), Rect(-500, 90000, 5000, 4000));
    EXPECT_EQ(*second->getImageSlot(0)->getRect_100mm(), Rect(1000, 1000, 5000, 4000));
    // Repeating the same rectangle answers false: the result tells whether something changed.
    EXPECT_FALSE(info->updateImageSlotRect(Rect(-500, 90000, 5000, 4000), true, second, slot));
    // A slot of another page.
    EXPECT_FALSE(
        info->updateImageSlotRect(Rect(0, 0, 100, 100), true, info->getLayoutPages().at(0), slot));
    // A null page is refused with false, like a page that does not hold the slot.
    EXPECT_FALSE(info->updateImageSlotRect(Rect(0, 0, 100, 100), true, nullptr, slot));
}

TEST(LayoutInfoGeometry, OneSlotPagesWithSquareOrNoImageNeedTurningWithScaling) {
    auto info = layoutWithPages(1, 1);
    // An empty slot counts as needing the turn, but only when it is alone on its page; the
    // two-slot page below answers false.
    EXPECT_TRUE(info->needRotate90AnglePagesWithScaleAllSlots(nullptr));
    auto two = layoutWithPages(1, 2);
    EXPECT_FALSE(two->needRotate90AnglePagesWithScaleAllSlots(nullptr));
}

// ---- favourites -------------------------------------------------------------------------------

favorite::LayoutInfoData favouriteOfPages(size_t n, size_t slots = 1) {
    favorite::LayoutInfoData data;
    data.orientation = 0;
    for (size_t i = 0; i < n; ++i) {
        favorite::LayoutPageInfoData page;
        for (size_t s = 0; s < slots; ++s) {
            favorite::ImageSlotInfoData slot;
            // Records of 8000 x 6000 stacked 9000 apart: the tops are 1000, 10000 and so on. Later
            // tests expect these numbers.
            slot.rect = {1000, 1000 + 9000 * static_cast<int32_t>(s), 8000, 6000};
            page.imageSlots.push_back(slot);
        }
        data.pages.push_back(page);
    }
    return data;
}

TEST(LayoutInfoFavorite, RestoresAtMostOneHundredPages) {
    struct Case {
        size_t pages;
        size_t expected;
        bool result;
    };
    // With 101 pages the first 100 are restored and the answer is false, so false does not mean
    // that the layout was left alone. Exactly 100 pages still answer true.
    for (const Case c : {Case{101, 100, false}, Case{100, 100, true}, Case{3, 3, true}}) {
        auto info = layoutWithPages(1);
        FakeImageRootModifier root;
        bool changed = false;
        EXPECT_EQ(
            info->deserializeFavorite(root, favouriteOfPages(c.pages), {}, false, false, &changed),
            c.result)
            << c.pages;
        EXPECT_EQ(info->getLayoutPages().size(), c.expected);
        EXPECT_EQ(info->getCurrentLayoutPageInfo(), info->getLayoutPages().front());
        // The change is reported and the images are cleared exactly once in each case, including
        // the one that answers false.
        EXPECT_TRUE(changed);
        EXPECT_EQ(root.clears, 1);
    }
}

TEST(LayoutInfoFavorite, RejectsAnOrientationBeyondLandscapeBeforeChangingAnything) {
    auto info = layoutWithPages(2);
    auto pages = info->getLayoutPages();
    FakeImageRootModifier root;
    auto data = favouriteOfPages(1);
    // One above the highest accepted value. The check has to come before images are cleared or
    // pages replaced, since the layout could not be put back afterwards.
    data.orientation = 2;
    EXPECT_FALSE(info->canDeserializeFavorite(data));
    EXPECT_FALSE(info->deserializeFavorite(root, data, {}, false, false, nullptr));
    EXPECT_EQ(info->getLayoutPages(), pages);
    EXPECT_EQ(root.clears, 0);
}

TEST(LayoutInfoFavorite, WithoutPagesKeepsTheFirstPageEmptiedAndAnswersFalse) {
    auto info = layoutWithPages(2, 2);
    auto first = info->getLayoutPages()[0];
    first->getImageSlot(0)->setImageIDSet(std::make_shared<ImageIDSet>(ImageID(1, 0), 0));
    FakeImageRootModifier root;
    // A favourite without pages still empties the layout down to its first page. That page stays
    // the same object and keeps its two slots, but loses its image.
    EXPECT_FALSE(info->deserializeFavorite(root, favouriteOfPages(0), {}, false, false, nullptr));
    ASSERT_EQ(info->getLayoutPages().size(), 1u);
    EXPECT_EQ(info->getLayoutPages()[0], first);
    EXPECT_EQ(first->getEmptySlotCount(), 2u);
}

TEST(LayoutInfoFavorite, FiveImagesOnATwoSlotPageGiveThreePages) {
    auto info = layoutWithPages(1, 0, 2);
    FakeImageRootModifier root;
    // Two slots a page for five images give 2 + 2 + 1, so two pages are added to the restored one
    // and the last keeps one free slot.
    EXPECT_TRUE(info->deserializeFavorite(root, favouriteOfPages(1, 2), imageSets({1, 2, 3, 4, 5}),
                                          false, false, nullptr));
    const auto pages = info->getLayoutPages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0]->getEmptySlotCount(), 0u);
    EXPECT_EQ(pages[1]->getEmptySlotCount(), 0u);
    ASSERT_EQ(pages[2]->numOfImageSlots(), 2u);
    EXPECT_EQ(pages[2]->getEmptySlotCount(), 1u);
    // Added pages copy the slots of the first page, so the free slot is there too, with the second
    // record's top of 1000 + 9000 = 10000.
    EXPECT_EQ(*pages[2]->getImageSlot(1)->getRect_100mm(), Rect(1000, 10000, 8000, 6000));
    EXPECT_EQ(pages[2]->getImageSlot(0)->getImageIDSet()->getImageID().getId(), 5);
    // The first slot of the first page is current.
    EXPECT_EQ(info->getCurrentImageSlotInfo(), pages[0]->getImageSlot(0));
}

TEST(LayoutInfoFavorite, SkipsImagesOutsideTheMainImagesAndStopsWhenCountingFails) {
    auto info = layoutWithPages(1, 0, 4);
    FakeImageRootModifier root;
    // An image that is not a main image is passed over without using up a slot, so image 3 lands
    // directly after image 1.
    root.notMain = {2};
    // A refused image ends the filling altogether: image 5 is not placed although the third slot
    // is still free.
    root.refuse = {4};
    EXPECT_TRUE(info->deserializeFavorite(root, favouriteOfPages(1, 3), imageSets({1, 2, 3, 4, 5}),
                                          false, false, nullptr));
    auto page = info->getLayoutPages()[0];
    EXPECT_EQ(page->getImageSlot(0)->getImageIDSet()->getImageID().getId(), 1);
    EXPECT_EQ(page->getImageSlot(1)->getImageIDSet()->getImageID().getId(), 3);
    EXPECT_FALSE(page->getImageSlot(2)->hasImage());
}

TEST(LayoutInfoFavorite, DropsImagesBeyondTheFreeSlotsWhenTheFirstPageHasNoSlots) {
    auto info = layoutWithPages(1, 0, 4);
    FakeImageRootModifier root;
    // The page has no slots, so there is nothing to fill and nothing to copy to a further page.
    // The images are dropped, no page is added, and the answer is still true.
    EXPECT_TRUE(info->deserializeFavoriteImages(root, imageSets({1, 2}), false));
    EXPECT_EQ(info->getLayoutPages().size(), 1u);
}

TEST(LayoutInfoFavorite, WideSlotRecordsGetAQuarterTurn) {
    auto info = layoutWithPages(1, 0, 4);
    struct Case {
        int32_t w, h;
        ImageRotate rotate;
    };
    // Only a record wider than it is high gets the turn; a square one stays at 0.
    for (const Case c : {Case{200, 100, 1}, Case{100, 200, 0}, Case{100, 100, 0}}) {
        favorite::ImageSlotInfoData record;
        record.rect = {0, 0, c.w, c.h};
        auto page = info->createPageByFavorite({record});
        EXPECT_EQ(page->getImageSlot(0)->getRotate(), c.rotate) << c.w << " x " << c.h;
    }
}

TEST(LayoutInfoSnapshot, RestoresSlotsAndSelectionOfTheSamePages) {
    auto info = layoutWithPages(2, 3, 3);
    auto pages = info->getLayoutPages();
    info->gotoPageAt(2);
    info->setIsMultiImageSlotSelectMode(true);
    info->removeImageSlotInfoAll();
    // Slot 2 is selected before slot 0, so the snapshot has to keep the order of selection and not
    // just the set of slots.
    info->setCurrentImageSlotAtIndex(2, true);
    info->setCurrentImageSlotAtIndex(0, true);
    favorite::LayoutInfoData data;
    LayoutInfoMemento memento;
    // The saved state is split: the page index and slot rectangles go into the data, the selected
    // indexes into the memento. The restore below needs both.
    info->serializeFavorite(data, &memento, nullptr);
    EXPECT_EQ(data.currentLayoutPageIndex, 1u);
    ASSERT_EQ(data.pages.size(), 2u);
    EXPECT_EQ(data.pages[1].imageSlots[1].rect,
              (common::RectValue<int32_t>{7000, 1000, 5000, 4000}));
    EXPECT_EQ(memento.currentSlotIndexes, (std::vector<size_t>{2, 0}));

    // Changes a rectangle, the current page and the selection mode, so that each of them has to be
    // brought back by the restore.
    pages[1]->getImageSlot(1)->placeRect_100mm(Rect::create(0, 0, 300, 300), true);
    info->gotoPageAt(1);
    info->setIsMultiImageSlotSelectMode(false);

    EXPECT_TRUE(info->deserializeFavorite(data, memento, nullptr));
    // The restore works in place: the layout keeps the same page objects, so pointers held from
    // before stay valid.
    EXPECT_EQ(info->getLayoutPages(), pages);
    EXPECT_EQ(*pages[1]->getImageSlot(1)->getRect_100mm(), Rect(7000, 1000, 5000, 4000));
    EXPECT_EQ(info->getCurrentLayoutPageInfo(), pages[1]);
    EXPECT_TRUE(info->getIsMultiImageSlotSelectMode());
    EXPECT_EQ(info->getCurrentImageSlotInfos(),
              (LayoutPageInfo::ImageSlots{pages[1]->getImageSlot(2), pages[1]->getImageSlot(0)}));
}

TEST(LayoutInfoSnapshot, WithoutACurrentPageSelectsTheFirstSlotOfPageOne) {
    auto info = layoutWithPages(2, 2, 2);
    favorite::LayoutInfoData data;
    LayoutInfoMemento memento;
    // One record for each of the two pages, so that the page counts agree.
    memento.addPageMemento();
    memento.addPageMemento();
    // Stands for a snapshot taken without a current page. The layout is moved to page 2 first, so
    // the return to page 1 can only come from the restore.
    memento.currentPageIndex = -1;
    info->gotoPageAt(2);
    // The snapshot's pages hold no slots, so the restore answers false but
    // still leaves a valid selection.
    EXPECT_FALSE(info->deserializeFavorite(data, memento, nullptr));
    EXPECT_EQ(info->getCurrentLayoutPageInfo(), info->getLayoutPages()[0]);
    EXPECT_EQ(info->getCurrentImageSlotInfo(), info->getLayoutPages()[0]->getImageSlot(0));

    LayoutInfoMemento other;
    other.addPageMemento();
    // One page record against two pages does not match and answers false as well.
    EXPECT_FALSE(info->deserializeFavorite(data, other, nullptr));
}

TEST(LayoutInfoSnapshot, CurrentPageRecordWithoutAPageHoldsNoPages) {
    auto info = LayoutInfo::create(4, nullptr, {}, nullptr, nullptr);
    favorite::LayoutInfoData data;
    // A leftover value, so that the check for 0 proves the index is reset and not merely left at
    // its default.
    data.currentLayoutPageIndex = 5;
    info->serializeFavoriteOnCurrentPage(false, data);
    EXPECT_EQ(data.currentLayoutPageIndex, 0u);
    EXPECT_TRUE(data.pages.empty());
}

} // namespace
} // namespace qmk::model
