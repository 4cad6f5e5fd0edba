// Favourite records and undo snapshots of the layout info on a bare page list.
#include "LayoutInfoFavorites.h"

#include "BarePageListFixture.h"
#include "FakeImageRoot.h"
#include "FakeImageRootModifier.h"
#include "LayoutTestUtil.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>

namespace qmk::model {
namespace {

// Takes favourite records and undo snapshots of a small page list, changes the list, restores it
// and compares the result with the state before. A snapshot is a pair: LayoutInfoData holds the
// record, and LayoutInfoMemento adds the current page, the selected slots and the selection mode.
// Both are filled by serializeFavorite and handed back together to deserializeFavorite. The
// favorites member takes a reference to pages, so pages must stay declared before it.
struct FavoriteParts : BareSlotParts {
    LayoutInfoPageList pages{*bare.info, 2, texts, rotations};
    LayoutInfoFavorites favorites{*bare.info, pages, selection, texts, rotations};

    FavoriteParts(size_t pageCount, size_t slots)
        : BareSlotParts(pageCount, slots, 2) {}
};

TEST(LayoutInfoFavorites, ASnapshotOfASingleSelectionRestoresThatSlot) {
    FavoriteParts p(2, 2);
    p.bare.info->setCurrentLayoutPageInfo(p.bare.page(1));
    p.selection.setCurrentImageSlotAtIndex(1, true);
    favorite::LayoutInfoData data;
    LayoutInfoMemento memento;
    p.favorites.serializeFavorite(data, &memento);
    EXPECT_EQ(memento.currentPageIndex, 1);
    EXPECT_EQ(memento.currentSlotIndexes, (std::vector<size_t>{1}));
    EXPECT_FALSE(memento.isMultiImageSlotSelectMode);

    // Rectangle, current page and selected slot are all moved away from the snapshot, so that each
    // check below needs the restore to have worked.
    p.bare.slot(0, 0)->placeRect_100mm(Rect::create(0, 0, 10, 10), true);
    p.bare.info->setCurrentLayoutPageInfo(p.bare.page(0));
    p.selection.setCurrentImageSlotAtIndex(0, true);
    EXPECT_TRUE(p.favorites.deserializeFavorite(data, memento));
    EXPECT_EQ(*p.bare.slot(0, 0)->getRect_100mm(), Rect(1000, 1000, 5000, 4000));
    EXPECT_EQ(p.bare.info->getCurrentLayoutPageInfo(), p.bare.page(1));
    EXPECT_EQ(p.bare.info->getCurrentImageSlotInfo(), p.bare.slot(1, 1));

    // A slot index beyond the page's slots selects its first slot.
    memento.currentSlotIndexes = {5};
    // The same record is restored a second time, so a restore must not use it up. The page has
    // slots 0 and 1, so index 5 falls back to slot 0, still on page 1.
    EXPECT_TRUE(p.favorites.deserializeFavorite(data, memento));
    EXPECT_EQ(p.bare.info->getCurrentImageSlotInfo(), p.bare.slot(1, 0));
}

using Trims = std::map<std::pair<int32_t, int>, Rect>;

// What an undo snapshot gives back of one slot: each edit made after the
// snapshot is undone by restoring it, also the state that the rectangle
// alone does not tell (the ratio a resize keeps after a quarter turn, the
// flags, the image's trim).
TEST(LayoutInfoFavorites, ASnapshotGivesBackEverySlotStateAnEditChanged) {
    // An edit gets both the slot and the trims, because a trim is kept by the image root and not
    // in the slot.
    struct Edit {
        const char* what;
        std::function<void(ImageSlotInfo&, Trims&)> apply;
    };
    // Key of a trim: the image's id and the second value of its ImageIDSet. The first slot is
    // given the same pair below, so this is the trim of its image.
    const std::pair<int32_t, int> first{3, 1};
    const Edit edits[] = {
        {"a quarter turn, which turns the kept ratio",
         [](ImageSlotInfo& slot, Trims&) {
             // 5000 x 4000 becomes 4000 x 5000, so width over height goes from 1.25 to 0.8.
             slot.placeRect_100mm(Rect::create(1000, 1000, 4000, 5000), true);
         }},
        {"a resize without a kept ratio",
         [](ImageSlotInfo& slot, Trims&) {
             // The ratio is released before the resize, so the restore has to bring back the fixed
             // flag as well as the rectangle.
             slot.changeIsAspectRatioFixed(false);
             slot.placeRect_100mm(Rect::create(1000, 1000, 2000, 3000), false);
         }},
        {"the ordered flag", [](ImageSlotInfo& slot, Trims&) { slot.setIsOrdered(); }},
        {"the print-target flag", [](ImageSlotInfo& slot, Trims&) { slot.setIsPrintTarget(true); }},
        {"a changed trim",
         [&](ImageSlotInfo&, Trims& trims) { trims[first] = Rect(10, 20, 300, 200); }},
        {"a first trim of an untrimmed item",
         [](ImageSlotInfo&, Trims& trims) {
             // The image of the second slot, whose trim starts as an empty Rect. The restore must
             // write that empty value back.
             trims[{4, 0}] = Rect(5, 5, 50, 50);
         }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        // New parts for each edit, so that no edit builds on an earlier one.
        FavoriteParts p(1, 2);
        auto& slot = *p.bare.slot(0, 0);
        slot.setImageIDSet(std::make_shared<ImageIDSet>(ImageID(first.first, 0), first.second));
        p.bare.slot(0, 1)->setImageIDSet(std::make_shared<ImageIDSet>(ImageID(4, 0), 0));
        // Left out of the print: an edit of the rectangle makes it a print
        // target again.
        slot.setIsPrintTarget(false);
        FakeImageRootModifier writer;
        writer.trims = {{first, Rect(0, 0, 100, 100)}, {{4, 0}, Rect()}};
        FakeImageRoot reader;
        // Reader and writer share one map: the snapshot reads the trims from it, the edit changes
        // it and the restore writes to it.
        reader.trims = &writer.trims;
        Trims& trims = writer.trims;
        // A copy, since trims is a reference to the map that the edit changes.
        const Trims trimsBefore = trims;
        favorite::LayoutInfoData data;
        LayoutInfoMemento memento;
        p.favorites.serializeFavorite(data, &memento, &reader);
        // Taken by value before the edit, as the slot itself is changed in place.
        const Rect rect = *slot.getRect_100mm();
        const double ratio = slot.getAspectRatio();
        const bool fixed = slot.getIsAspectRatioFixed();
        const bool ordered = slot.isOrdered();
        const bool printed = slot.isPrintTarget();

        edit.apply(slot, trims);
        EXPECT_TRUE(p.favorites.deserializeFavorite(data, memento, &writer));
        EXPECT_EQ(*slot.getRect_100mm(), rect);
        EXPECT_DOUBLE_EQ(slot.getAspectRatio(), ratio);
        EXPECT_EQ(slot.getIsAspectRatioFixed(), fixed);
        EXPECT_EQ(slot.isOrdered(), ordered);
        EXPECT_EQ(slot.isPrintTarget(), printed);
        // The whole map is compared, so a restore that adds, drops or alters an entry of either
        // image fails.
        EXPECT_EQ(trims, trimsBefore);
    }
}

TEST(LayoutInfoFavorites, ACurrentPageOutsideTheListIsRecordedAsNoPage) {
    FavoriteParts p(2, 1);
    p.bare.info->setCurrentLayoutPageInfo(LayoutPageInfo::create(2, {}, {}));
    favorite::LayoutInfoData data;
    // Set to a value other than 0, so that the 0 below proves that the field was written.
    data.currentLayoutPageIndex = 7;
    LayoutInfoMemento memento;
    p.favorites.serializeFavorite(data, &memento);
    EXPECT_EQ(data.currentLayoutPageIndex, 0u);
    // The two records differ here: the data falls back to index 0, while the memento keeps -1 for
    // no page. All pages are still recorded.
    EXPECT_EQ(memento.currentPageIndex, -1);
    EXPECT_TRUE(memento.currentSlotIndexes.empty());
    EXPECT_EQ(data.pages.size(), 2u);
    EXPECT_EQ(memento.numOfPages(), 2u);
}

TEST(LayoutInfoFavorites, HandedOverImagesAddPagesOnlyUpToTheLimit) {
    FavoriteParts p(99, 2);
    // Every slot is filled first, so that the images handed over can only go on a new page.
    for (size_t i = 0; i < 99; ++i) {
        for (size_t s = 0; s < 2; ++s) {
            p.bare.slot(i, s)->setImageIDSet(std::make_shared<ImageIDSet>(ImageID(1, 0), 0));
        }
    }
    FakeImageRootModifier root;
    std::vector<std::shared_ptr<ImageIDSet>> sets;
    for (int32_t id = 10; id < 15; ++id) {
        sets.push_back(std::make_shared<ImageIDSet>(ImageID(id, 0), -1));
    }
    // Of the images 10 to 14, the one page that still fits takes 10 and 11. The other three are
    // left out, and the call still returns true.
    EXPECT_TRUE(p.favorites.deserializeFavoriteImages(root, sets, false));
    const auto pages = p.bare.info->getLayoutPages();
    ASSERT_EQ(pages.size(), LayoutInfo::kMaxPageCount);
    EXPECT_EQ(pages.back()->getEmptySlotCount(), 0u);
    EXPECT_EQ(pages.back()->getImageSlot(1)->getImageIDSet()->getImageID().getId(), 11);
    // Only the images that found a slot are counted.
    EXPECT_EQ(root.counted, 2);
}

} // namespace
} // namespace qmk::model
