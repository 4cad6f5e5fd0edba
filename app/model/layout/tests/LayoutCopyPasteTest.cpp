// Copying slots into the layout's pasteboard and pasting them on the current
// page: where the copies land, what ends selected, turning between copy and
// paste, the page's room, images at their use limit and images going away.
#include "qmk/layout/Layout.h"

#include "ImagesWithIDs.h"
#include "LayoutTestUtil.h"
#include "OwnPageFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace qmk::model {
namespace {

// Reports the images in `used` as used up.
struct UseCountModifier : FakeModifier {
    std::set<int32_t> used;
    bool isMaxCount(const ImageID& id, bool) const override { return used.count(id.getId()) > 0; }
};

struct CopyPaste : Fixture {
    UseCountModifier useCount;
    NoSorter sorter;

    CopyPaste() {
        // A layout started with the use-count double in place of the plain one.
        layout = Layout::create();
        layout->setLayoutInfoCreatorFactory(&factory);
        layout->setTextSetting(text);
        startUp(*layout, imageRoot, useCount, printer);
    }
    std::shared_ptr<LayoutPageInfo> page() const { return info()->getCurrentLayoutPageInfo(); }
    std::vector<Rect> rects() const {
        std::vector<Rect> result;
        for (const auto& slot : page()->getImageSlots()) {
            result.push_back(slotRect(slot));
        }
        return result;
    }
    void selectAll() {
        layout->setIsMultiImageSlotSelectMode(true);
        layout->removeImageSlotInfoAll();
        // Selected back to front: the copies still keep the page order.
        std::vector<size_t> indexes;
        for (size_t i = page()->numOfImageSlots(); i-- > 0;) {
            indexes.push_back(i);
        }
        layout->setCurrentImageSlotInfoAtIndexes(indexes);
    }
    std::vector<std::shared_ptr<ImageSlotInfo>> slotsFrom(size_t first) const {
        const auto all = page()->getImageSlots();
        return {all.begin() + static_cast<std::ptrdiff_t>(first), all.end()};
    }
};

TEST(LayoutCopyPaste, SingleCopyIsCentredOnThePastePoint) {
    CopyPaste f;
    installPage(f, 4, {slotAt(Rect(1000, 1000, 5000, 4000))});
    f.layout->copyCurrentImageSlot();

    ASSERT_EQ(f.layout->pasteImageSlot({}, Point(3000, 3000), f.sorter), MQTResult::Success);
    ASSERT_EQ(f.page()->numOfImageSlots(), 2u);
    auto copy = f.page()->getImageSlot(1);
    EXPECT_EQ(slotRect(copy), Rect(500, 1000, 5000, 4000));
    EXPECT_EQ(f.layout->getCurrentImageSlot(), copy);
    EXPECT_FALSE(copy->hasImage());
    EXPECT_TRUE(f.layout->isCurrentLayoutCustomizing());

    // The single copy is not rewritten: a second paste lands at the same place.
    ASSERT_EQ(f.layout->pasteImageSlot({}, Point(3000, 3000), f.sorter), MQTResult::Success);
    ASSERT_EQ(f.page()->numOfImageSlots(), 3u);
    EXPECT_EQ(slotRect(f.page()->getImageSlot(2)), Rect(500, 1000, 5000, 4000));
}

TEST(LayoutCopyPaste, SingleCopyNearTheEdgeStillTouchesThePaper) {
    CopyPaste f;
    installPage(f, 4, {slotAt(Rect(1000, 1000, 5000, 4000))});
    f.layout->copyCurrentImageSlot();
    ASSERT_EQ(f.layout->pasteImageSlot({}, Point(-90000, -90000), f.sorter), MQTResult::Success);
    const Rect r = slotRect(f.page()->getImageSlot(1));
    EXPECT_EQ(r.getSize(), Size(5000, 4000));
    EXPECT_TRUE(r.getIntersect(f.layout->paperRect_100mm())) << r.getLeft() << ", " << r.getTop();
}

TEST(LayoutCopyPaste, SingleCopyTakesTheFirstGivenImageAndLeavesMultipleSelection) {
    CopyPaste f;
    installPage(f, 4,
                {slotAt(Rect(1000, 1000, 5000, 4000), 3), slotAt(Rect(7000, 1000, 5000, 4000))});
    f.layout->copyCurrentImageSlot();
    f.selectAll();
    ASSERT_TRUE(f.layout->isSelectMultiCurrentImageSlot());

    auto image = std::make_shared<ImageIDSet>(ImageID(8, 0), -1);
    ASSERT_EQ(f.layout->pasteImageSlot({image}, Point(3500, 3000), f.sorter), MQTResult::Success);
    EXPECT_FALSE(f.layout->isSelectMultiCurrentImageSlot());
    auto copy = f.page()->getImageSlot(2);
    EXPECT_EQ(copy->getImageIDSet(), image);
    EXPECT_EQ(f.layout->getCurrentImageSlotInfos(), LayoutBase::ImageSlots{copy});
}

TEST(LayoutCopyPaste, CopiedSelectionCascadesByATenthAndEndsAsTheSelection) {
    CopyPaste f;
    installPage(f, 6, {slotAt(Rect(1000, 1000, 5000, 4000)), slotAt(Rect(7000, 1000, 5000, 4000))});
    f.selectAll();
    f.layout->copyCurrentImageSlot();

    ASSERT_EQ(f.layout->pasteImageSlot({}, Point(0, 0), f.sorter), MQTResult::Success);
    ASSERT_EQ(f.page()->numOfImageSlots(), 4u);
    EXPECT_EQ(f.rects()[2], Rect(1500, 1400, 5000, 4000));
    EXPECT_EQ(f.rects()[3], Rect(7500, 1400, 5000, 4000));
    EXPECT_TRUE(f.layout->isSelectMultiCurrentImageSlot());
    EXPECT_EQ(f.layout->getCurrentImageSlotInfos(), f.slotsFrom(2));

    ASSERT_EQ(f.layout->pasteImageSlot({}, Point(0, 0), f.sorter), MQTResult::Success);
    ASSERT_EQ(f.page()->numOfImageSlots(), 6u);
    EXPECT_EQ(f.rects()[4], Rect(2000, 1800, 5000, 4000));
    EXPECT_EQ(f.rects()[5], Rect(8000, 1800, 5000, 4000));
    EXPECT_EQ(f.layout->getCurrentImageSlotInfos(), f.slotsFrom(4));
    EXPECT_EQ(f.layout->getCurrentImageSlot(), f.page()->getImageSlot(5));
    // The originals did not move.
    EXPECT_EQ(f.rects()[0], Rect(1000, 1000, 5000, 4000));
}

TEST(LayoutCopyPaste, CopiesOfASelectionTakeTheGivenImagesInOrder) {
    CopyPaste f;
    installPage(f, 6,
                {slotAt(Rect(1000, 1000, 5000, 4000), 1), slotAt(Rect(7000, 1000, 5000, 4000), 2)});
    f.selectAll();
    f.layout->copyCurrentImageSlot();
    ASSERT_EQ(f.layout->getCopiedImageIDs().size(), 2u);
    EXPECT_EQ(f.layout->getCopiedImageIDs()[0]->getId(), 1);
    EXPECT_EQ(f.layout->getCopiedImageIDs()[1]->getId(), 2);

    // Fewer images than copies: the rest go without one.
    auto image = std::make_shared<ImageIDSet>(ImageID(9, 0), -1);
    ASSERT_EQ(f.layout->pasteImageSlot({image}, Point(0, 0), f.sorter), MQTResult::Success);
    EXPECT_EQ(f.page()->getImageSlot(2)->getImageIDSet(), image);
    EXPECT_FALSE(f.page()->getImageSlot(3)->hasImage());
    // The pasteboard now holds the new copies and their images.
    ASSERT_EQ(f.layout->getCopiedImageIDs().size(), 2u);
    EXPECT_EQ(f.layout->getCopiedImageIDs()[0]->getId(), 9);
    EXPECT_FALSE(f.layout->getCopiedImageIDs()[1]);
}

TEST(LayoutCopyPaste, CopiesThatDoNotFitAreNotPastedAtAll) {
    CopyPaste f;
    installPage(f, 5,
                {slotAt(Rect(1000, 1000, 5000, 4000)), slotAt(Rect(7000, 1000, 5000, 4000)),
                 slotAt(Rect(13000, 1000, 5000, 4000))});
    f.selectAll();
    f.layout->copyCurrentImageSlot();
    const auto selected = f.layout->getCurrentImageSlotInfos();

    EXPECT_TRUE(f.layout->canPasteImageSlotOnCurrentPage(true));
    EXPECT_FALSE(f.layout->canPasteImageSlotsOnCurrentPage());
    EXPECT_EQ(f.layout->pasteImageSlot({}, Point(0, 0), f.sorter), MQTResult::PasteNotFit);
    EXPECT_EQ(f.page()->numOfImageSlots(), 3u);
    EXPECT_EQ(f.layout->getCurrentImageSlotInfos(), selected);
    EXPECT_TRUE(f.layout->isCurrentLayoutFixed());
}

TEST(LayoutCopyPaste, CopyTurnsWhenThe90DegreeRotationChangedBeforeThePaste) {
    struct Case {
        const char* name;
        bool turnedAtCopy;
        bool turnedAtPaste;
        Rect pasted;
        RelativeImageRotate relative;
    };
    // Centred on (5000, 5000); the copied slot is 3000 x 1000.
    const Case cases[] = {
        {"unchanged", false, false, Rect(3500, 4500, 3000, 1000), 0},
        {"turned on since", false, true, Rect(4500, 3500, 1000, 3000), 3},
        {"turned off since", true, false, Rect(4500, 3500, 1000, 3000), 1},
        {"turned all along", true, true, Rect(3500, 4500, 3000, 1000), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CopyPaste f;
        installPage(f, 4, {slotAt(Rect(1000, 2000, 3000, 1000), 4)});
        f.printSetting->rotate90 = c.turnedAtCopy;
        f.layout->copyCurrentImageSlot();
        f.printSetting->rotate90 = c.turnedAtPaste;

        ASSERT_EQ(f.layout->pasteImageSlot({}, Point(5000, 5000), f.sorter), MQTResult::Success);
        auto copy = f.page()->getImageSlot(1);
        EXPECT_EQ(slotRect(copy), c.pasted);
        EXPECT_EQ(copy->getRelativeRotate(), c.relative);
        EXPECT_EQ(copy->getInitialRotate(), 0);
    }
}

TEST(LayoutCopyPaste, ACopiedImageAtItsUseLimitBlocksThePaste) {
    CopyPaste f;
    installPage(f, 4, {slotAt(Rect(1000, 1000, 5000, 4000), 6)});
    f.layout->copyCurrentImageSlot();
    EXPECT_TRUE(f.layout->canPasteImageSlotOnCurrentPage(false));

    f.useCount.used = {6};
    EXPECT_FALSE(f.layout->canPasteImageSlotOnCurrentPage(false));
    EXPECT_FALSE(f.layout->canPasteImageSlotOnCurrentPage(true));
    EXPECT_EQ(f.layout->pasteImageSlot({}, Point(3000, 3000), f.sorter), MQTResult::Nothing);
    EXPECT_EQ(f.page()->numOfImageSlots(), 1u);
}

TEST(LayoutCopyPaste, ImagesLeavingTheImageListEmptyThePasteboard) {
    CopyPaste f;
    installPage(f, 6,
                {slotAt(Rect(1000, 1000, 5000, 4000), 5), slotAt(Rect(7000, 1000, 5000, 4000), 6)});
    // One slot copied alone, then both together.
    f.layout->copyCurrentImageSlot();
    f.layout->clearPasteboardIfNeeds(imagesWithIDs({5, 6}));
    EXPECT_EQ(f.layout->getCopiedImageIDs().size(), 1u);
    f.layout->clearPasteboardIfNeeds(imagesWithIDs({6}));
    EXPECT_TRUE(f.layout->getCopiedImageIDs().empty());
    EXPECT_FALSE(f.layout->canPasteImageSlotOnCurrentPage(true));

    f.selectAll();
    f.layout->copyCurrentImageSlot();
    f.layout->clearPasteboardIfNeeds(imagesWithIDs({5, 6, 7}));
    EXPECT_EQ(f.layout->getCopiedImageIDs().size(), 2u);
    // Only one of the copies showed image 6; the whole list goes.
    f.layout->clearPasteboardIfNeeds(imagesWithIDs({5}));
    EXPECT_TRUE(f.layout->getCopiedImageIDs().empty());
    EXPECT_FALSE(f.layout->canPasteImageSlotsOnCurrentPage());
    EXPECT_EQ(f.layout->pasteImageSlot({}, Point(0, 0), f.sorter), MQTResult::Nothing);
}

TEST(LayoutCopyPaste, CommandsNeedACurrentSlotRoomAndSlotOperations) {
    CopyPaste f;
    auto page = installPage(f, 2, {slotAt(Rect(1000, 1000, 5000, 4000))});
    EXPECT_TRUE(f.layout->canCopyCurrentImageSlot());
    EXPECT_TRUE(f.layout->canCreateImageSlotOnCurrentPage());
    // Nothing copied yet.
    EXPECT_FALSE(f.layout->canPasteImageSlotOnCurrentPage(true));
    EXPECT_FALSE(f.layout->canPasteImageSlotsOnCurrentPage());
    EXPECT_TRUE(f.layout->getCopiedImageIDs().empty());
    EXPECT_EQ(f.layout->pasteImageSlot({}, Point(0, 0), f.sorter), MQTResult::Nothing);

    f.layout->copyCurrentImageSlot();
    EXPECT_TRUE(f.layout->canPasteImageSlotsOnCurrentPage());
    ASSERT_EQ(f.layout->pasteImageSlot({}, Point(3000, 3000), f.sorter), MQTResult::Success);
    // The page is full now.
    EXPECT_FALSE(f.layout->canCreateImageSlotOnCurrentPage());
    EXPECT_FALSE(f.layout->canPasteImageSlotOnCurrentPage(true));
    EXPECT_EQ(f.layout->pasteImageSlot({}, Point(3000, 3000), f.sorter), MQTResult::Nothing);
    EXPECT_EQ(page->numOfImageSlots(), 2u);

    // Borderless in the standard category allows no slot operations.
    installPage(f, 4, {slotAt(Rect(1000, 1000, 5000, 4000))});
    f.layout->layoutSetting()->setIsBorderlessLayout(true);
    EXPECT_FALSE(f.layout->canCopyCurrentImageSlot());
    EXPECT_FALSE(f.layout->canPasteImageSlotOnCurrentPage(true));
    EXPECT_FALSE(f.layout->canCreateImageSlotOnCurrentPage());

    f.info()->removeImageSlotInfoAll();
    EXPECT_FALSE(f.layout->canCopyCurrentImageSlot());
}

} // namespace
} // namespace qmk::model
