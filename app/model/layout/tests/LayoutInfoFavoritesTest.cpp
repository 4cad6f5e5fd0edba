// Favourite records and undo snapshots of the layout info on a bare page list.
#include "LayoutInfoFavorites.h"

#include "BarePageListFixture.h"
#include "FakeImageRootModifier.h"
#include "LayoutTestUtil.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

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

    p.bare.slot(0, 0)->placeRect_100mm(Rect::create(0, 0, 10, 10), true);
    p.bare.info->setCurrentLayoutPageInfo(p.bare.page(0));
    p.selection.setCurrentImageSlotAtIndex(0, true);
    EXPECT_TRUE(p.favorites.deserializeFavorite(data, memento));
    EXPECT_EQ(*p.bare.slot(0, 0)->getRect_100mm(), Rect(1000, 1000, 5000, 4000));
    EXPECT_EQ(p.bare.info->getCurrentLayoutPageInfo(), p.bare.page(1));
    EXPECT_EQ(p.bare.info->getCurrentImageSlotInfo(), p.bare.slot(1, 1));

    // A slot index beyond the page's slots selects its first slot.
    memento.currentSlotIndexes = {5};
    EXPECT_TRUE(p.favorites.deserializeFavorite(data, memento));
    EXPECT_EQ(p.bare.info->getCurrentImageSlotInfo(), p.bare.slot(1, 0));
}

TEST(LayoutInfoFavorites, ACurrentPageOutsideTheListIsRecordedAsNoPage) {
    FavoriteParts p(2, 1);
    p.bare.info->setCurrentLayoutPageInfo(LayoutPageInfo::create(2, {}, {}));
    favorite::LayoutInfoData data;
    data.currentLayoutPageIndex = 7;
    LayoutInfoMemento memento;
    p.favorites.serializeFavorite(data, &memento);
    EXPECT_EQ(data.currentLayoutPageIndex, 0u);
    EXPECT_EQ(memento.currentPageIndex, -1);
    EXPECT_TRUE(memento.currentSlotIndexes.empty());
    EXPECT_EQ(data.pages.size(), 2u);
    EXPECT_EQ(memento.numOfPages(), 2u);
}

TEST(LayoutInfoFavorites, HandedOverImagesAddPagesOnlyUpToTheLimit) {
    FavoriteParts p(99, 2);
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
    EXPECT_TRUE(p.favorites.deserializeFavoriteImages(root, sets, false));
    const auto pages = p.bare.info->getLayoutPages();
    ASSERT_EQ(pages.size(), LayoutInfo::kMaxPageCount);
    EXPECT_EQ(pages.back()->getEmptySlotCount(), 0u);
    EXPECT_EQ(pages.back()->getImageSlot(1)->getImageIDSet()->getImageID().getId(), 11);
    EXPECT_EQ(root.counted, 2);
}

} // namespace
} // namespace qmk::model
