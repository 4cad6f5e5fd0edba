// The layout's clipboard: one item for a single copied slot, a list for a
// copied selection, and forgetting copies whose images went away.
#include "qmk/layout/LayoutPasteboard.h"

#include "ImagesWithIDs.h"
#include "LayoutTestUtil.h"

#include "qmk/image/ImageIDSet.h"
#include "qmk/layout/ImageSlotInfo.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace qmk::model {
namespace {

// Fills a LayoutPasteboard with slots from slotWithImage, then clears it against changing sets of
// remaining images. The board holds a single item and a list side by side: write and clearIfNeeds
// act on the item, writeItems and clearIfNeedsForMultiple on the list. The tests therefore fill
// both and check that a call for one leaves the other as it was. An id of ImageID::kUnset gives a
// slot with a null image set, the case of a copied slot that shows no image.
std::shared_ptr<ImageSlotInfo> slotWithImage(int32_t id) {
    auto set = id == ImageID::kUnset ? nullptr : std::make_shared<ImageIDSet>(ImageID(id, 0), 2);
    return ImageSlotInfo::create(Rect::create(1000, 1000, 5000, 4000), true, 0, true, set, nullptr);
}

TEST(LayoutPasteboard, StartsEmptyInTheSingleState) {
    LayoutPasteboard board;
    EXPECT_EQ(board.getPasteboardState(), LayoutPasteboardStateSingle);
    EXPECT_FALSE(board.getItem());
    EXPECT_TRUE(board.getItems().empty());
    EXPECT_EQ(board.getItemType(), 0);
    EXPECT_EQ(board.getItemsType(), 0);
    // An empty list has no image that could be missing, so the answer is true even when there are
    // no images to compare with.
    EXPECT_TRUE(board.hasSameImage({}));
}

TEST(LayoutPasteboard, WritesAnImagelessCopyBesideTheImageID) {
    LayoutPasteboard board;
    auto slot = slotWithImage(7);
    board.write(true, Rect(0, 0, 21000, 29700), slot);
    auto item = board.getItem();
    ASSERT_TRUE(item);
    EXPECT_EQ(board.getItemType(), 1);
    EXPECT_TRUE(item->isRotate90Angle());
    EXPECT_EQ(item->getPaperSizeRect(), Rect(0, 0, 21000, 29700));
    EXPECT_EQ(item->getImageSlotIndex(), LayoutPasteboardItem::kSingleSlot);
    ASSERT_TRUE(item->getImageID());
    EXPECT_EQ(item->getImageID()->getId(), 7);
    ASSERT_TRUE(item->getImageSlot());
    // The item holds a new slot with the same rectangle but no image. The image is remembered only
    // as an ID, which is what the later clearing compares.
    EXPECT_NE(item->getImageSlot(), slot);
    EXPECT_FALSE(item->getImageSlot()->hasImage());
    EXPECT_EQ(*item->getImageSlot()->getRect_100mm(), Rect(1000, 1000, 5000, 4000));
    // The list is not touched by a single copy.
    EXPECT_TRUE(board.getItems().empty());
}

TEST(LayoutPasteboard, WritingItemsReplacesTheListButAnEmptyCopyKeepsIt) {
    LayoutPasteboard board;
    board.write(false, Rect(), slotWithImage(1));
    // Slots and indices pair up by position: the slot of image 2 gets index 3, the imageless one
    // index 5 and a null image ID.
    board.writeItems(false, Rect(), {slotWithImage(2), slotWithImage(ImageID::kUnset)}, {3, 5});
    ASSERT_EQ(board.getItems().size(), 2u);
    EXPECT_EQ(board.getItems()[0]->getImageSlotIndex(), 3u);
    EXPECT_EQ(board.getItems()[1]->getImageSlotIndex(), 5u);
    EXPECT_FALSE(board.getItems()[1]->getImageID());
    EXPECT_EQ(board.getItemsType(), 1);

    // An empty selection leaves the two earlier items in place, while the one-slot copy after it
    // replaces them, so the size goes from 2 to 1 and not to 3.
    board.writeItems(false, Rect(), {}, {});
    EXPECT_EQ(board.getItems().size(), 2u);
    board.writeItems(false, Rect(), {slotWithImage(4)}, {0});
    ASSERT_EQ(board.getItems().size(), 1u);
    EXPECT_EQ(board.getItems()[0]->getImageID()->getId(), 4);
    // The single item stays as it was.
    EXPECT_EQ(board.getItem()->getImageID()->getId(), 1);
}

TEST(LayoutPasteboard, ForgetsTheSingleCopyOnlyWhenItsImageIsGone) {
    struct Case {
        const char* name;
        int32_t copied;
        std::initializer_list<int32_t> remaining;
        bool kept;
    };
    // The braces initialise the structs directly, so the arrays behind the remaining lists live as
    // long as cases. An initializer_list does not own its elements, so a Case returned from a
    // helper could point at a dead array.
    const Case cases[] = {
        {"image still there", 7, {3, 7}, true},
        {"image removed", 7, {3}, false},
        {"no images left", 7, {}, false},
        {"copy without image", ImageID::kUnset, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutPasteboard board;
        board.write(false, Rect(), slotWithImage(c.copied));
        // Image 9 is in none of the remaining lists, so a clearIfNeeds that also looked at the
        // list would empty it here.
        board.writeItems(false, Rect(), {slotWithImage(9)}, {0});
        board.clearIfNeeds(imagesWithIDs(c.remaining));
        EXPECT_EQ(static_cast<bool>(board.getItem()), c.kept);
        // The list has its own check.
        EXPECT_EQ(board.getItems().size(), 1u);
    }
}

TEST(LayoutPasteboard, ForgetsTheWholeListWhenAnyOfItsImagesIsGone) {
    struct Case {
        const char* name;
        std::initializer_list<int32_t> remaining;
        bool kept;
    };
    const Case cases[] = {
        {"all images there", {5, 6}, true},
        {"one image removed", {5}, false},
        {"the other removed", {6}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutPasteboard board;
        board.write(false, Rect(), slotWithImage(5));
        // A copy without an image does not hold the list back.
        board.writeItems(false, Rect(),
                         {slotWithImage(5), slotWithImage(ImageID::kUnset), slotWithImage(6)},
                         {0, 1, 2});
        // hasSameImage is asked before the clearing, while all three items are still there. With
        // {5} remaining, image 6 is missing, so it answers false and the list then drops from 3
        // items to 0, image 5 included.
        EXPECT_EQ(board.hasSameImage(imagesWithIDs(c.remaining)), c.kept);
        board.clearIfNeedsForMultiple(imagesWithIDs(c.remaining));
        EXPECT_EQ(board.getItems().size(), c.kept ? 3u : 0u);
        // In the {6} row image 5 of the single copy is gone too, yet the item stays: only
        // clearIfNeeds drops it.
        EXPECT_TRUE(board.getItem());
    }
}

} // namespace
} // namespace qmk::model
