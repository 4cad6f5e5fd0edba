// The copy and paste editor on a context of its own: where the copies land,
// what the document is asked to select and hears of, and pastes refused.
#include "qmk/layout/LayoutCopyPasteEditor.h"

#include "PageEditorsFixture.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

std::vector<Rect> pastedRects(const PageEditorsFixture& f) {
    std::vector<Rect> rects;
    for (const auto& slot : f.page()->getImageSlots()) {
        rects.push_back(slotRect(slot));
    }
    return rects;
}

TEST(LayoutCopyPasteEditor, ACopiedSelectionCascadesAndTheDocumentSelectsTheCopies) {
    PageEditorsFixture f(
        6, {slotAt(Rect(1000, 1000, 5000, 4000)), slotAt(Rect(7000, 1000, 5000, 4000))});
    NoSorter sorter;
    f.selectSlots({1, 0});
    f.copyPaste.copyCurrentImageSlot();
    ASSERT_EQ(f.copyPaste.pasteImageSlot({}, Point(0, 0), sorter), MQTResult::Success);
    ASSERT_EQ(f.slotCount(), 4u);
    EXPECT_EQ(pastedRects(f)[2], Rect(1500, 1400, 5000, 4000));
    EXPECT_EQ(pastedRects(f)[3], Rect(7500, 1400, 5000, 4000));
    EXPECT_EQ(f.host.selections, (std::vector<std::vector<size_t>>{{2, 3}}));
    // Each copy is arranged and turns the layout custom.
    EXPECT_EQ(f.host.sorts, 2);
    EXPECT_EQ(f.host.pagesChanged, 2);

    // The pasteboard holds the copies now: the next paste cascades from them.
    ASSERT_EQ(f.copyPaste.pasteImageSlot({}, Point(0, 0), sorter), MQTResult::Success);
    EXPECT_EQ(pastedRects(f)[4], Rect(2000, 1800, 5000, 4000));
    EXPECT_EQ(f.host.selections.back(), (std::vector<size_t>{4, 5}));
}

TEST(LayoutCopyPasteEditor, ASingleCopyIsCentredOnThePointAndLeavesMultipleSelection) {
    PageEditorsFixture f(
        4, {slotAt(Rect(1000, 1000, 5000, 4000), 3), slotAt(Rect(7000, 1000, 5000, 4000))});
    NoSorter sorter;
    f.copyPaste.copyCurrentImageSlot();
    ASSERT_EQ(f.copyPaste.getCopiedImageIDs().size(), 1u);
    EXPECT_EQ(f.copyPaste.getCopiedImageIDs()[0]->getId(), 3);
    f.selectSlots({0, 1});

    auto image = std::make_shared<ImageIDSet>(ImageID(8, 0), -1);
    ASSERT_EQ(f.copyPaste.pasteImageSlot({image}, Point(10000, 10000), sorter), MQTResult::Success);
    auto copy = f.page()->getImageSlot(2);
    EXPECT_EQ(slotRect(copy), Rect(7500, 8000, 5000, 4000));
    EXPECT_EQ(copy->getImageIDSet(), image);
    EXPECT_EQ(f.info->getCurrentImageSlotInfo(), copy);
    EXPECT_FALSE(f.info->getIsMultiImageSlotSelectMode());
    EXPECT_TRUE(f.host.selections.empty());
    EXPECT_EQ(f.host.pagesChanged, 1);
}

TEST(LayoutCopyPasteEditor, CopiesThatDoNotFitOrNoCopyAtAllPasteNothing) {
    PageEditorsFixture f(
        3, {slotAt(Rect(1000, 1000, 5000, 4000)), slotAt(Rect(7000, 1000, 5000, 4000))});
    NoSorter sorter;
    EXPECT_EQ(f.copyPaste.pasteImageSlot({}, Point(0, 0), sorter), MQTResult::Nothing);
    f.selectSlots({0, 1});
    f.copyPaste.copyCurrentImageSlot();
    EXPECT_TRUE(f.copyPaste.canPasteImageSlotOnCurrentPage(true));
    EXPECT_FALSE(f.copyPaste.canPasteImageSlotsOnCurrentPage());
    EXPECT_EQ(f.copyPaste.pasteImageSlot({}, Point(0, 0), sorter), MQTResult::PasteNotFit);
    EXPECT_EQ(f.slotCount(), 2u);
    EXPECT_EQ(f.host.pagesChanged, 0);
    EXPECT_TRUE(f.host.selections.empty());
}

TEST(LayoutCopyPasteEditor, WithoutAPageListNothingIsCopiedOrPasted) {
    PageEditorsFixture f(1);
    f.info = nullptr;
    NoSorter sorter;
    EXPECT_FALSE(f.copyPaste.canCopyCurrentImageSlot());
    f.copyPaste.copyCurrentImageSlot();
    EXPECT_TRUE(f.copyPaste.getCopiedImageIDs().empty());
    EXPECT_FALSE(f.copyPaste.canCreateImageSlotOnCurrentPage());
    EXPECT_EQ(f.copyPaste.pasteImageSlot({}, Point(0, 0), sorter), MQTResult::Nothing);
    EXPECT_FALSE(f.copyPaste.pasteImageSlot(nullptr, Point(0, 0), sorter, false, Rect(),
                                            slotAt(Rect(0, 0, 100, 100)), true));
    EXPECT_EQ(f.host.pagesChanged, 0);
}

} // namespace
} // namespace qmk::model
