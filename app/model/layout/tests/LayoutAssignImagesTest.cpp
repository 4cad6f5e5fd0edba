// Images put into the layout: counted up, dropped, imported from outside and
// assigned to a known slot; the fit of a fixed slot to its image, the rule for
// the image's initial rotation, the inscribed flag and the image rotation.
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutPropertyIds.h"

#include "SlotAssignFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace qmk::model {
namespace {

// Keeps the order of the sets, so a comparison with a plain list checks the order as well as the
// numbers. The entries must not be null.
std::vector<int32_t> ids(const ImageIDSets& sets) {
    std::vector<int32_t> result;
    for (const auto& s : sets) {
        result.push_back(s->getImageID().getId());
    }
    return result;
}

// ---- counting up

TEST(LayoutAssignImages, CountingUpAnImageOnAFullFixedPageAddsAPageFromThePrototype) {
    SlotAssignFixture f;
    // Puts image 100 into the page's slot, which leaves no empty slot for the counted-up image.
    f.fillCurrentPage();
    int completions = 0;
    // The 6000 x 4000 passed here does not set the slot's size: the new page is made from the
    // prototype, whose slot is 5000 x 4000.
    const MQTResult result = f.layout->assignThumbnailCountupImage(
        f.image(7), nullptr, [&] { ++completions; }, Size(6000, 4000), false, f.sorter);
    EXPECT_EQ(result, MQTResult::Success);
    EXPECT_EQ(f.layout->getTotalPageCount(), 2u);
    EXPECT_EQ(f.layout->currentLayoutPageIndex(), 1u);
    ASSERT_EQ(f.page()->numOfImageSlots(), 1u);
    EXPECT_EQ(f.currentImageId(), 7);
    EXPECT_EQ(f.currentRect(), Rect(1000, 1000, 5000, 4000));
    // The first page keeps its image, the layout stays the preset.
    EXPECT_EQ(f.info()->getImageSlotsAtPageIndex(0)[0]->getImageIDSet()->getImageID().getId(), 100);
    EXPECT_TRUE(f.layout->isCurrentLayoutFixed());
    // Slots are not sized from their images, so the caller's hook is not run.
    EXPECT_EQ(completions, 0);
}

TEST(LayoutAssignImages, ACountedUpImageReshapesTheFixedSlotAndRecordsTheLastSlotSize) {
    SlotAssignFixture f;
    f.fillCurrentPage();
    // Has to be known before the count-up, which reads it to reshape the slot. This slot is not
    // inscribed, so its height of 4000 stays and the width becomes 4000 x 2 = 8000. The left edge
    // is then 3500 - 4000 = -500, outside the paper.
    f.imageRoot.sizes[7] = Size(8000, 4000);
    ASSERT_EQ(f.layout->assignThumbnailCountupImage(f.image(7), nullptr, nullptr, Size(), false,
                                                    f.sorter),
              MQTResult::Success);
    // The prototype's 5000 x 4000 slot takes the image's 2:1 proportions
    // around its centre (3500, 3000).
    EXPECT_EQ(f.currentRect(), Rect(-500, 1000, 8000, 4000));
    // Starts as the opposite of the expected value, so the check below shows that the call wrote
    // it. The recorded size is the reshaped one, not the prototype's 5000 x 4000.
    bool inscribed = true;
    Size100mm last;
    f.lastSlot.getSlotSizeSetting(&inscribed, &last);
    EXPECT_EQ(last.toSize(), Size(8000, 4000));
    EXPECT_FALSE(inscribed);
}

TEST(LayoutAssignImages, CountingUpFollowsTheLayoutTypeCategoryAndPageLimit) {
    struct Case {
        std::string name;
        Arrange setup;
        MQTResult result;
        // The total after the call, including pages that the setup made.
        uint32_t pages;
        // Of the current slot afterwards; (0, 0, 0, 0) skips the check.
        Rect rect;
        // Whether the current slot holds image 7 afterwards.
        bool assigned;
        // How many times the arranger was asked to place an additional slot.
        int sorted;
    };
    // usePages takes the slot limit of a page, the slots it starts with and the number of pages,
    // one unless given. The layout holds at most 100 pages. Which failure comes back depends on
    // the layout: a standard one with borders reports PageFull, a borderless or nesting one
    // NoPageAdded.
    const Case cases[] = {
        {"fixed page with an empty slot", [](SlotAssignFixture&) {}, MQTResult::Success, 1,
         Rect(1000, 1000, 5000, 4000), true, 0},
        {"full fixed page at the page limit",
         [](SlotAssignFixture& f) {
             f.usePages(1, 1, 100);
             f.fillCurrentPage();
         },
         MQTResult::PageFull, 100, Rect(), false, 0},
        {"full borderless page fills the empty slot of a new last page",
         [](SlotAssignFixture& f) {
             // A borderless layout cannot take another slot on its page, so the image goes to the
             // slot that comes with the new page.
             f.setBorderless(true);
             f.fillCurrentPage();
         },
         MQTResult::Success, 2, Rect(1000, 1000, 5000, 4000), true, 0},
        {"full borderless page at the page limit",
         [](SlotAssignFixture& f) {
             f.setBorderless(true);
             f.usePages(1, 1, 100);
             f.fillCurrentPage();
         },
         MQTResult::NoPageAdded, 100, Rect(), false, 0},
        {"custom standard page with room centres a new slot on the paper",
         [](SlotAssignFixture& f) {
             // One of two places is taken, so no page is added. On the 21000 x 29700 paper the
             // centred slot starts at (21000 - 6000) / 2 = 7500 and (29700 - 4000) / 2 = 12850.
             f.useCustomType();
             f.usePages(2, 1);
             f.fillCurrentPage();
         },
         MQTResult::Success, 1, Rect(7500, 12850, 6000, 4000), true, 0},
        {"full custom standard page moves the new slot to a new empty page",
         [](SlotAssignFixture& f) {
             // The only place is taken, so a page is added without the prototype's slot, and the
             // new slot is centred there with the size passed in.
             f.useCustomType();
             f.usePages(1, 1);
             f.fillCurrentPage();
         },
         MQTResult::Success, 2, Rect(7500, 12850, 6000, 4000), true, 0},
        {"fixed arrange page without an empty slot grows by a prototype page",
         [](SlotAssignFixture& f) {
             // Two of three places are free, yet a page is added: while the layout is still a
             // preset, its pages do not get extra slots from counting up.
             f.setCategory(kCategoryArrange);
             f.usePages(3, 1);
             f.fillCurrentPage();
         },
         MQTResult::Success, 2, Rect(1000, 1000, 5000, 4000), true, 0},
        {"custom arrange page starts the slot at the paper's corner",
         [](SlotAssignFixture& f) {
             // The same page as in the case before, but custom, so the slot is added to it and no
             // page is made.
             f.setCategory(kCategoryArrange);
             f.useCustomType();
             f.usePages(3, 1);
             f.fillCurrentPage();
         },
         MQTResult::Success, 1, Rect(0, 0, 6000, 4000), true, 0},
        {"nesting page with room hands the slot to the arranger",
         [](SlotAssignFixture& f) {
             // The page starts without slots. The size comes from the caller and the position
             // (100, 100) from the arranger, which is called once.
             f.setCategory(kCategoryNesting);
             f.usePages(3, 0);
         },
         MQTResult::Success, 1, Rect(100, 100, 6000, 4000), true, 1},
        {"full nesting page adds no page",
         [](SlotAssignFixture& f) {
             // With no room the arranger is not called, and unlike the standard layouts no page is
             // added.
             f.setCategory(kCategoryNesting);
             f.usePages(1, 1);
             f.fillCurrentPage();
         },
         MQTResult::NoPageAdded, 1, Rect(), false, 0},
    };
    // Each case gets a fixture of its own, so pages and arranger calls do not carry over from one
    // to the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SlotAssignFixture f;
        c.setup(f);
        // Read after the setup, because the setup itself may add pages.
        const uint32_t before = f.layout->getTotalPageCount();
        EXPECT_EQ(f.layout->assignThumbnailCountupImage(f.image(7), nullptr, nullptr,
                                                        Size(6000, 4000), false, f.sorter),
                  c.result);
        EXPECT_EQ(f.layout->getTotalPageCount(), c.pages);
        // Compares two truths, so a case that must not assign fails if image 7 turns up in the
        // current slot after all.
        EXPECT_EQ(f.currentImageId() == 7, c.assigned);
        if (c.rect != Rect()) {
            EXPECT_EQ(f.currentRect(), c.rect);
        }
        // A failed count-up may not leave behind a page it had already added.
        if (c.result != MQTResult::Success) {
            EXPECT_EQ(f.layout->getTotalPageCount(), before);
        }
        EXPECT_EQ(f.sorter.additionalCalls, c.sorted);
    }
}

TEST(LayoutAssignImages, CountingUpLeavesMultipleSelection) {
    SlotAssignFixture f;
    f.useCustomType();
    // Two of four places are used and both slots get filled, so the image needs a new slot on the
    // same page.
    f.usePages(4, 2);
    f.fillCurrentPage();
    f.layout->setIsMultiImageSlotSelectMode(true);
    // Empties the selection, not the page: slots 0 and 1 can still be selected by index right
    // after it.
    f.layout->removeImageSlotInfoAll();
    f.layout->setCurrentImageSlotInfoAtIndexes({0, 1});
    // Without this the later check that multiple selection has ended would pass even if it had
    // never begun.
    ASSERT_TRUE(f.layout->isSelectMultiCurrentImageSlot());
    ASSERT_EQ(f.layout->assignThumbnailCountupImage(f.image(7), nullptr, nullptr, Size(6000, 4000),
                                                    false, f.sorter),
              MQTResult::Success);
    EXPECT_FALSE(f.layout->isSelectMultiCurrentImageSlot());
    EXPECT_EQ(f.currentImageId(), 7);
}

TEST(LayoutAssignImages, CountUpChecksCountEmptySlotsRoomAndThePageLimit) {
    struct Case {
        std::string name;
        Arrange setup;
        size_t images;
        // Whether the empty slots on the page count as places, besides the room for new ones.
        bool useEmptySlots;
        bool expected;
    };
    // The returned function runs after this call has ended, so it holds copies of both values, not
    // references.
    auto pagesOfFour = [](size_t pages, bool fill) {
        return [pages, fill](SlotAssignFixture& f) {
            f.useCustomType();
            f.usePages(4, 2, pages);
            if (fill) {
                f.fillCurrentPage();
            }
        };
    };
    // A page here has a limit of 4 and starts with 2 slots. On a full 100-page layout, 2 empty
    // slots and room for 2 more take 4 images but not 5, so the other pages' empty slots do not
    // count. Without the empty slots just 2 places are left, too few for 3 images.
    const Case cases[] = {
        // 2 fit on the page, 8 need 2 more pages: 98 + 2 = 100 pages.
        {"ten images beside 98 pages", pagesOfFour(98, true), 10, false, true},
        {"ten images beside 99 pages", pagesOfFour(99, true), 10, false, false},
        {"empty slots and room of a full layout", pagesOfFour(100, false), 4, true, true},
        {"one image past the full layout", pagesOfFour(100, false), 5, true, false},
        {"empty slots are not counted unless asked", pagesOfFour(100, false), 3, false, false},
        {"a free layout gets no new pages",
         [](SlotAssignFixture& f) {
             // Room for 2 slots remains on the page, and the third image would need a page that
             // this layout does not add.
             f.setCategory(kCategoryArrange);
             f.useCustomType();
             f.usePages(4, 2);
             f.fillCurrentPage();
         },
         3, false, false},
        {"a borderless layout adds no slots but pages",
         [](SlotAssignFixture& f) {
             f.setBorderless(true);
             f.usePages(4, 2);
         },
         7, false, true},
        {"a borderless layout at the page limit takes only its empty slots",
         [](SlotAssignFixture& f) {
             // At 100 pages nothing can be added, and the page's 2 slots are too few for 3 images.
             f.setBorderless(true);
             f.usePages(4, 2, 100);
         },
         3, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SlotAssignFixture f;
        c.setup(f);
        EXPECT_EQ(f.layout->canAssignThumbnailCountupImages(c.images, c.useEmptySlots), c.expected);
        // The query for outside images has no such flag; it must agree with the form that leaves
        // empty slots out.
        if (!c.useEmptySlots) {
            EXPECT_EQ(f.layout->canAssignOutsideImages(c.images), c.expected);
        }
    }
}

// ---- dropping a thumbnail

TEST(LayoutAssignImages, ADropOntoASlotReplacesItsImageAndKeepsTheLayout) {
    SlotAssignFixture f;
    f.fillCurrentPage();
    // The slot covers (1000, 1000) to (6000, 5000), so the point is inside it. A full page still
    // accepts the drop, since replacing an image needs no room.
    EXPECT_TRUE(f.layout->canAssignThumbnailDropImage(Point(2000, 2000)));
    f.layout->assignThumbnailDropImage(f.image(5), nullptr, nullptr, Point(2000, 2000),
                                       Size(6000, 4000), false, f.sorter);
    EXPECT_EQ(f.layout->getTotalPageCount(), 1u);
    ASSERT_EQ(f.page()->numOfImageSlots(), 1u);
    EXPECT_EQ(f.currentImageId(), 5);
    EXPECT_TRUE(f.layout->isCurrentLayoutFixed());
    EXPECT_EQ(f.sorter.additionalCalls, 0);
}

TEST(LayoutAssignImages, ADropBesideAFullFixedStandardPageMakesAPageWithACentredSlot) {
    SlotAssignFixture f;
    f.fillCurrentPage();
    // The point lies outside the slot and only starts the new page. The slot's place comes from
    // centring on the paper, as the check of (7500, 12850) shows. Adding it also turns the preset
    // into a custom layout.
    f.layout->assignThumbnailDropImage(f.image(5), nullptr, nullptr, Point(15000, 20000),
                                       Size(6000, 4000), false, f.sorter);
    EXPECT_EQ(f.layout->getTotalPageCount(), 2u);
    EXPECT_EQ(f.layout->currentLayoutPageIndex(), 1u);
    ASSERT_EQ(f.page()->numOfImageSlots(), 1u);
    EXPECT_EQ(f.currentImageId(), 5);
    EXPECT_EQ(f.currentRect(), Rect(7500, 12850, 6000, 4000));
    EXPECT_TRUE(f.custom());
}

TEST(LayoutAssignImages, ADropBesideTheSlotsFollowsTheCategory) {
    struct Case {
        std::string name;
        Arrange setup;
        // The expected answer of the query, and also whether the drop changes the layout and turns
        // it custom.
        bool accepted;
        uint32_t slots;
        Rect rect;
        int sorted;
    };
    const Case cases[] = {
        {"arrange: centred on the drop point",
         [](SlotAssignFixture& f) {
             // Half the slot size is taken off the drop point: 15000 - 3000 = 12000 and 20000 -
             // 2000 = 18000.
             f.setCategory(kCategoryArrange);
             f.usePages(3, 1);
         },
         true, 2, Rect(12000, 18000, 6000, 4000), 0},
        {"nesting: placed by the arranger",
         [](SlotAssignFixture& f) {
             // The drop point has no say in the position here; the slot lands where the arranger
             // puts it.
             f.setCategory(kCategoryNesting);
             f.usePages(3, 1);
         },
         true, 2, Rect(100, 100, 6000, 4000), 1},
        {"nesting borderless still takes slots",
         [](SlotAssignFixture& f) {
             f.setCategory(kCategoryNesting);
             f.setBorderless(true);
             f.usePages(3, 1);
         },
         true, 2, Rect(100, 100, 6000, 4000), 1},
        {"full arrange page refuses",
         [](SlotAssignFixture& f) {
             // The only place is taken, and in this category a drop beside the slots does not add
             // a page as it does in a full standard layout.
             f.setCategory(kCategoryArrange);
             f.usePages(1, 1);
         },
         false, 1, Rect(), 0},
        {"borderless standard layout refuses", [](SlotAssignFixture& f) { f.setBorderless(true); },
         false, 1, Rect(), 0},
        {"borderless arrange layout refuses",
         [](SlotAssignFixture& f) {
             // The page has room for two more slots, so it is the borderless setting that causes
             // the refusal.
             f.setCategory(kCategoryArrange);
             f.setBorderless(true);
             f.usePages(3, 1);
         },
         false, 1, Rect(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SlotAssignFixture f;
        c.setup(f);
        const Point drop(15000, 20000);
        // The drop is carried out even after a refusal. In that case it has to leave the slot
        // count, the preset and the arranger untouched.
        EXPECT_EQ(f.layout->canAssignThumbnailDropImage(drop), c.accepted);
        f.layout->assignThumbnailDropImage(f.image(5), nullptr, nullptr, drop, Size(6000, 4000),
                                           false, f.sorter);
        EXPECT_EQ(f.layout->getTotalPageCount(), 1u);
        EXPECT_EQ(f.page()->numOfImageSlots(), c.slots);
        EXPECT_EQ(f.custom(), c.accepted);
        EXPECT_EQ(f.sorter.additionalCalls, c.sorted);
        if (c.accepted) {
            EXPECT_EQ(f.currentImageId(), 5);
            EXPECT_EQ(f.currentRect(), c.rect);
        }
    }
}

TEST(LayoutAssignImages, ExecutingADropReportsWhetherASlotWasAdded) {
    SlotAssignFixture f;
    f.setCategory(kCategoryArrange);
    f.usePages(3, 1);
    int assigned = 0;
    // Both flags start as true, so a false afterwards shows that the call really set them.
    bool addedPage = true;
    bool slotAdded = true;
    auto assign = [&] { ++assigned; };
    // Stands in for adding a slot: it notes whether an empty page was asked for and reports that a
    // slot was made.
    auto add = [&](bool emptyPage) {
        addedPage = emptyPage;
        return true;
    };
    // This point hits the slot, so the assign function runs and no slot is reported as added.
    EXPECT_TRUE(
        f.layout->executeAssignThumbnailDropImage(Point(2000, 2000), assign, add, &slotAdded));
    EXPECT_EQ(assigned, 1);
    EXPECT_FALSE(slotAdded);
    // This point hits no slot, so the add function is called; the false it receives means that the
    // slot goes on the current page.
    EXPECT_TRUE(
        f.layout->executeAssignThumbnailDropImage(Point(15000, 20000), assign, add, &slotAdded));
    EXPECT_TRUE(slotAdded);
    EXPECT_FALSE(addedPage);
    // An add-slot function that makes nothing leaves the flag clear.
    EXPECT_TRUE(f.layout->executeAssignThumbnailDropImage(
        Point(15000, 20000), nullptr, [](bool) { return false; }, &slotAdded));
    // The call before still returned true, so the flag is what tells a caller that no slot was
    // made.
    EXPECT_FALSE(slotAdded);
}

// ---- images from outside

TEST(LayoutAssignImages, OutsideImagesCascadeFromTheStartPointInAFreeLayout) {
    SlotAssignFixture f;
    f.setCategory(kCategoryArrange);
    f.usePages(5, 0);
    ImageIDSets left;
    // The first slot is centred on the start point: 5000 - 1000 = 4000. Each later one moves 1000
    // right and down, so three equal images stay visible. The last one placed becomes current.
    const MQTResult result = f.layout->assignOutsideImages(
        {f.image(1), f.image(2), f.image(3)}, {}, Point(5000, 5000), nullptr,
        {Size(2000, 2000), Size(2000, 2000), Size(2000, 2000)}, false, f.sorter, &left);
    EXPECT_EQ(result, MQTResult::Success);
    EXPECT_TRUE(left.empty());
    ASSERT_EQ(f.page()->numOfImageSlots(), 3u);
    EXPECT_EQ(f.slotRect(0), Rect(4000, 4000, 2000, 2000));
    EXPECT_EQ(f.slotRect(1), Rect(5000, 5000, 2000, 2000));
    EXPECT_EQ(f.slotRect(2), Rect(6000, 6000, 2000, 2000));
    EXPECT_EQ(f.currentImageId(), 3);
}

TEST(LayoutAssignImages, OutsideImagesTakeTheSlotSizeSettingsWhenSizedFromTheirImages) {
    SlotAssignFixture f;
    f.setCategory(kCategoryArrange);
    f.usePages(5, 0);
    f.printSetting->basedOnImage = true;
    // Must have the same numbers as the ImageSize given to the call below, or the two calculations
    // would start from different images.
    const Size100mm pixels(3000, 2000);
    auto expected = f.slotSizes.calcSlotSize(kCategoryArrange, *f.layout, *f.printSetting,
                                             &f.rotate90, &pixels);
    ASSERT_TRUE(expected);
    // If the calculated size equalled the 2000 x 2000 passed in, the last check could not tell
    // which of the two was used.
    ASSERT_NE(expected->toSize(), Size(2000, 2000));
    // The list of left-out images is optional; null is accepted here.
    EXPECT_EQ(f.layout->assignOutsideImages(
                  {f.image(1)}, {std::make_shared<ImageSize>(ImageSize{3000, 2000})},
                  Point(15000, 15000), nullptr, {Size(2000, 2000)}, false, f.sorter, nullptr),
              MQTResult::Success);
    EXPECT_EQ(f.currentRect().getSize(), expected->toSize());
}

TEST(LayoutAssignImages, OutsideImagesReportAFailureWhenAnyImageIsLeftOut) {
    struct Case {
        std::string name;
        Arrange setup;
        MQTResult result;
        // Ids of the images without a slot, in the order they were passed in.
        std::vector<int32_t> left;
        uint32_t pages;
    };
    const Case cases[] = {
        {"every image placed",
         [](SlotAssignFixture& f) {
             f.setCategory(kCategoryNesting);
             f.usePages(3, 0);
         },
         MQTResult::Success,
         {},
         1},
        {"a free page that fills up",
         [](SlotAssignFixture& f) {
             // Image 1 takes the only place and stays there, although the call reports a failure.
             // A failing result therefore does not mean that nothing changed.
             f.setCategory(kCategoryNesting);
             f.usePages(1, 0);
         },
         MQTResult::NoPageAdded,
         {2, 3},
         1},
        {"a standard layout at the page limit",
         [](SlotAssignFixture& f) {
             // Image 1 fits on the current page; image 2 would need page 101.
             f.useCustomType();
             f.usePages(1, 0, 100);
         },
         MQTResult::PageFull,
         {2, 3},
         100},
        {"a borderless layout one page short of the limit",
         [](SlotAssignFixture& f) {
             // The current page is full, so image 1 goes to page 100, the last one allowed, and
             // images 2 and 3 are left out.
             f.setBorderless(true);
             f.usePages(1, 1, 99);
             f.fillCurrentPage();
         },
         MQTResult::NoPageAdded,
         {2, 3},
         100},
        {"a borderless layout gives each image a page of its own",
         [](SlotAssignFixture& f) { f.setBorderless(true); },
         MQTResult::Success,
         {},
         4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SlotAssignFixture f;
        c.setup(f);
        ImageIDSets left;
        // The size lists may be empty although there are three images. In the borderless case the
        // starting page's own slot is passed over: 1 page + 3 images = 4 pages.
        EXPECT_EQ(f.layout->assignOutsideImages({f.image(1), f.image(2), f.image(3)}, {},
                                                Point(5000, 5000), nullptr, {}, false, f.sorter,
                                                &left),
                  c.result);
        EXPECT_EQ(ids(left), c.left);
        EXPECT_EQ(f.layout->getTotalPageCount(), c.pages);
    }
}

TEST(LayoutAssignImages, OutsideImagesNeedImagesAndPages) {
    SlotAssignFixture f;
    ImageIDSets left;
    // Pages exist at this point, so the empty image list alone gives Nothing.
    EXPECT_EQ(
        f.layout->assignOutsideImages({}, {}, Point(0, 0), nullptr, {}, false, f.sorter, &left),
        MQTResult::Nothing);
    // Takes the pages away, so it has to follow the check that needs them. From here on the calls
    // must answer Nothing or false without a layout to work on.
    f.layout->setCurrentLayoutInfo(nullptr);
    EXPECT_EQ(f.layout->assignOutsideImages({f.image(1)}, {}, Point(0, 0), nullptr, {}, false,
                                            f.sorter, nullptr),
              MQTResult::Nothing);
    EXPECT_EQ(f.layout->assignThumbnailCountupImage(f.image(1), nullptr, nullptr, Size(), false,
                                                    f.sorter),
              MQTResult::Nothing);
    EXPECT_FALSE(f.layout->canAssignThumbnailDropImage(Point(0, 0)));
    EXPECT_FALSE(f.layout->canAssignThumbnailCountupImages(1, true));
    EXPECT_TRUE(left.empty());
}

// ---- assigning to a known slot

TEST(LayoutAssignImages, AssigningToAKnownSlotMakesItCurrentAndFitsAFixedSlot) {
    SlotAssignFixture f;
    f.usePreset(PresetLayoutTwo);
    auto second = f.page()->getImageSlot(1);
    // Set before the assignment, which fits the slot to this size. An inscribed slot keeps its
    // width of 5000 and lowers its height to 2500, so it starts at 9500 - 2500 = 7000 and 3000 -
    // 1250 = 1750.
    f.imageRoot.sizes[9] = Size(8000, 4000);
    f.layout->assignImage(second, f.image(9));
    // Compares pointers: the slot is changed in place and not replaced by a new one.
    EXPECT_EQ(f.layout->getCurrentImageSlot(), second);
    EXPECT_EQ(f.currentImageId(), 9);
    // The inscribed 5000 x 4000 slot around (9500, 3000) takes the image's 2:1
    // proportions inside its width.
    EXPECT_EQ(f.currentRect(), Rect(7000, 1750, 5000, 2500));
}

TEST(LayoutAssignImages, OnlyAFixedStandardLayoutWithBordersFitsTheSlotToTheImage) {
    struct Case {
        std::string name;
        Arrange setup;
    };
    const Case cases[] = {
        {"custom layout", [](SlotAssignFixture& f) { f.useCustomType(); }},
        {"arrange category", [](SlotAssignFixture& f) { f.setCategory(kCategoryArrange); }},
        {"borderless", [](SlotAssignFixture& f) { f.setBorderless(true); }},
        {"roll fit",
         [](SlotAssignFixture& f) {
             // The flag is set on the print setting directly, so the layout's setting has to be
             // synchronized before it follows.
             f.printSetting->fitRoll = true;
             f.layout->getSetting()->synchronizePrintSetting();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SlotAssignFixture f;
        c.setup(f);
        // A size of 2:1 would reshape the 5000 x 4000 slot if the fit were applied, so an
        // unchanged rectangle shows that it was not.
        f.imageRoot.sizes[9] = Size(8000, 4000);
        auto slot = f.page()->getImageSlot(0);
        // A copy of the values, because a pointer to the slot's rectangle could follow a change
        // and hide it.
        const Rect before(*slot->getRect_100mm());
        f.layout->assignImage(slot, f.image(9));
        EXPECT_EQ(f.currentImageId(), 9);
        EXPECT_EQ(f.currentRect(), before);
    }
}

// ---- the initial rotation rule

TEST(LayoutAssignImages, TheImageSizeSetsTheInitialRotationOnlyForSquareImagesOnTurnedRollFit) {
    // The first case meets all the conditions; each later one breaks a single condition and must
    // turn the answer to false.
    struct Case {
        std::string name;
        bool rotate;
        bool rollFit;
        Size image;
        Rect printable;
        bool expected;
    };
    const Rect a4(300, 300, 20400, 29100);
    const Rect square(0, 0, 20000, 20000);
    // A size of 0 x 0 also has equal sides, so the empty image checks that being square is not
    // enough. The A4 area is 20400 x 29100, and it is the square area that makes the second case
    // false.
    const Case cases[] = {
        {"square image on an A4 printable area", true, true, Size(3000, 3000), a4, true},
        {"square image on a square printable area", true, true, Size(3000, 3000), square, false},
        {"landscape image", true, true, Size(4000, 3000), a4, false},
        {"empty image size", true, true, Size(0, 0), a4, false},
        {"paper not turned", false, true, Size(3000, 3000), a4, false},
        {"not based on the image size", true, false, Size(3000, 3000), a4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SlotAssignFixture f;
        f.printSetting->rotate90 = c.rotate;
        f.printSetting->fitRoll = c.rollFit;
        f.printSetting->printable = c.printable;
        // Comes after all three fields are set, so that the layout's setting takes in the whole
        // case.
        f.layout->getSetting()->synchronizePrintSetting();
        // The rule can be reached by two methods and by a function object handed to other code;
        // all three must give the same answer.
        EXPECT_EQ(f.layout->useImageSizeInsteadOfSlotSizeAtInitializeRotate(c.image), c.expected);
        EXPECT_EQ(f.layout->useImageSizeForInitializeRotateAtAssignImage(c.image), c.expected);
        EXPECT_EQ(f.layout->basedOnImageSizeAtInitializeRotateFunction()(c.image), c.expected);
    }
}

// ---- inscribed flag and image rotation

TEST(LayoutAssignImages, InscribingTheSelectionChangesOnlyDifferingSlotsAndRecordsTheLastSlot) {
    SlotAssignFixture f;
    f.usePages(4, 3);
    // The slots made by usePages start out not inscribed, so after this just slots 0 and 2 differ
    // from the value set below.
    f.page()->getImageSlot(1)->setIsInscribed(true);
    // Lets an edit reach the whole selection and not just the current slot.
    f.layout->setIsApplyAllSelectedImageSlot(true);
    f.layout->setIsMultiImageSlotSelectMode(true);
    f.layout->removeImageSlotInfoAll();
    f.layout->setCurrentImageSlotInfoAtIndexes({0, 1, 2});
    ASSERT_EQ(f.layout->currentLayoutImageSlotIndexes(), (std::vector<size_t>{0, 1, 2}));
    // A copy of the list, so that the observers come off the same slots they were put on.
    const LayoutPageInfo::ImageSlots slots = f.page()->getImageSlots();
    // Has its full size from the start, because the counters keep pointers to its elements and
    // growing it could move them.
    std::vector<int> changes(3, 0);
    struct Counter : Observer {
        int* count = nullptr;
        void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
            // Other properties that the edit may announce on a slot are not counted.
            if (id == pid::ImageSlotInfo_IsInscribed) {
                ++*count;
            }
        }
    } counters[3];
    for (size_t i = 0; i < 3; ++i) {
        counters[i].count = &changes[i];
        slots[i]->addObserver(&counters[i]);
    }
    f.layout->setCurrentImageSlotInscribed(true);
    EXPECT_EQ(changes, (std::vector<int>{1, 0, 1}));
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(slots[i]->getIsInscribed());
        // The counters are destroyed before the fixture, so they have to leave the slots while
        // they still exist.
        slots[i]->removeObserver(&counters[i]);
    }
    EXPECT_TRUE(f.layout->getCurrentImageSlotIsInscribed());
    EXPECT_TRUE(f.custom());
    // Starts as false, so the true below must come from the recorded last slot.
    bool inscribed = false;
    Size100mm last;
    f.lastSlot.getSlotSizeSetting(&inscribed, &last);
    EXPECT_TRUE(inscribed);
}

TEST(LayoutAssignImages, InscribingTheCurrentSlotTurnsCustomOnlyWhenItChanges) {
    SlotAssignFixture f;
    // The generated slot is inscribed already.
    f.layout->setCurrentImageSlotInscribed(true);
    // Setting the value that the slot already has is not an edit, so the preset stays a preset.
    EXPECT_TRUE(f.layout->isCurrentLayoutFixed());
    EXPECT_TRUE(f.layout->getCurrentImageSlotIsInscribed());
    f.layout->setCurrentImageSlotInscribed(false);
    EXPECT_FALSE(f.layout->getCurrentImageSlotIsInscribed());
    EXPECT_TRUE(f.custom());
}

TEST(LayoutAssignImages, RotatingTheCurrentImageTurnsTheImageNotTheSlot) {
    SlotAssignFixture f;
    f.fillCurrentPage();
    auto slot = f.layout->getCurrentImageSlot();
    // A copy of a slot that is not square (5000 x 4000), so turning the slot along with the image
    // would show as swapped sides.
    const Rect before = f.currentRect();
    const ImageRotate rotate = slot->getRotate();
    f.layout->rotateCurrentImage(kRotateClockwise);
    EXPECT_NE(slot->getRotate(), rotate);
    EXPECT_EQ(f.currentRect(), before);
    // The rectangle did not move, but turning an image still counts as an edit of the preset.
    EXPECT_TRUE(f.custom());
}

} // namespace
} // namespace qmk::model
