// The slot edits of the layout info on a bare page list: what the selection
// reaches and the stacking order of several selected slots.
#include "LayoutInfoSlotEdits.h"

#include "BarePageListFixture.h"
#include "LayoutTestUtil.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

// Adds the slot edits to the shared parts. The base is built first, so the page list, selection,
// texts and rotations exist by the time edits receives them.
struct SlotEditParts : BareSlotParts {
    LayoutInfoSlotEdits edits{*bare.info, selection, texts, rotations};

    SlotEditParts(size_t pages, size_t slots)
        : BareSlotParts(pages, slots, 5) {}

    // Selects the given slots in the given order. Each index must appear once, because naming a
    // selected slot again in multi-selection deselects it; for the same reason the old selection
    // is cleared first.
    void selectMany(std::initializer_list<size_t> indexes) {
        bare.info->setIsMultiImageSlotSelectMode(true);
        selection.removeImageSlotInfoAll();
        for (size_t index : indexes) {
            selection.setCurrentImageSlotAtIndex(index, true);
        }
    }
};

TEST(LayoutInfoSlotEdits, SeveralSelectedSlotsKeepTheirOrderWhenRestacked) {
    struct Case {
        ZOrderOperation operation;
        std::initializer_list<size_t> selected;
        std::vector<size_t> expected; // former indexes in the new drawing order
    };
    // Selecting 4, 0, 2 and bringing them to the front gives 1, 3, 0, 2, 4: the moved slots keep
    // their page order, not the order of selection. The last two rows select slots that already
    // lie at the target end, so nothing moves.
    for (const Case& c : {Case{ZOrderBringToFront, {4, 0, 2}, {1, 3, 0, 2, 4}},
                          Case{ZOrderSendToBack, {4, 0, 2}, {0, 2, 4, 1, 3}},
                          Case{ZOrderBringToFront, {3, 4}, {0, 1, 2, 3, 4}},
                          Case{ZOrderSendToBack, {0, 1}, {0, 1, 2, 3, 4}}}) {
        SlotEditParts p(1, 5);
        // A copy of the list taken before the edit, so that the former indexes in the table still
        // name the right slots afterwards.
        const auto before = p.bare.page(0)->getImageSlots();
        p.selectMany(c.selected);
        p.edits.changeCurrentImageSlotZOrder(c.operation);
        LayoutInfoBase::ImageSlots expected;
        for (size_t index : c.expected) {
            expected.push_back(before[index]);
        }
        EXPECT_EQ(p.bare.page(0)->getImageSlots(), expected) << c.operation;
    }
}

TEST(LayoutInfoSlotEdits, TurningAndTheAspectSwitchReachEverySelectedSlotOnly) {
    SlotEditParts p(1, 3);
    p.selectMany({0, 2});
    p.edits.rotateCurrentImage(kRotateClockwise);
    EXPECT_NE(p.bare.slot(0, 0)->getRotate(), 0);
    EXPECT_EQ(p.bare.slot(0, 1)->getRotate(), 0);
    EXPECT_EQ(p.bare.slot(0, 2)->getRotate(), p.bare.slot(0, 0)->getRotate());

    // Slot 0 already has the new value, so the call below answers true only because slot 2 still
    // changes. The repeated call finds nothing left to change and answers false.
    p.bare.slot(0, 0)->changeIsAspectRatioFixed(false);
    EXPECT_TRUE(p.edits.changeIsAspectRatioFixedOfCurrentImageSlot(false));
    EXPECT_FALSE(p.bare.slot(0, 2)->getIsAspectRatioFixed());
    EXPECT_TRUE(p.bare.slot(0, 1)->getIsAspectRatioFixed());
    EXPECT_FALSE(p.edits.changeIsAspectRatioFixedOfCurrentImageSlot(false));
}

TEST(LayoutInfoSlotEdits, ANewSlotJoinsTheSelectionAndBecomesCurrentOnlyWhenAsked) {
    SlotEditParts p(1, 1);
    p.selection.setCurrentImageSlotAtIndex(0, true);
    // The last argument is false, so slot 0 stays current, yet the list of selected slots is
    // replaced by the new slot alone. Current slot and selection can therefore differ.
    auto quiet = p.edits.addImageSlot(Rect(0, 0, 100, 100), true, 0, 0, true, nullptr, false);
    ASSERT_NE(quiet, nullptr);
    EXPECT_EQ(p.bare.page(0)->numOfImageSlots(), 2u);
    EXPECT_EQ(p.bare.info->getCurrentImageSlotInfo(), p.bare.slot(0, 0));
    EXPECT_EQ(p.bare.info->getCurrentImageSlotInfos(), LayoutInfoBase::ImageSlots{quiet});
    auto made = p.edits.addImageSlot(Rect(0, 0, 100, 150), Size(150, 100), nullptr, true);
    EXPECT_EQ(p.bare.info->getCurrentImageSlotInfo(), made);
    // A wide image in a tall slot is turned.
    EXPECT_EQ(made->getRotate(), 1);

    // A maker that makes nothing leaves the selection alone.
    EXPECT_EQ(p.edits.addImageSlot([](std::shared_ptr<ImageSlotInfo>*) {}, true), nullptr);
    EXPECT_EQ(p.bare.info->getCurrentImageSlotInfo(), made);

    p.bare.info->setCurrentLayoutPageInfo(nullptr);
    bool asked = false;
    // Without a current page the maker is not even called, so it cannot create a slot that has
    // nowhere to go.
    EXPECT_EQ(p.edits.addImageSlot([&](std::shared_ptr<ImageSlotInfo>*) { asked = true; }, true),
              nullptr);
    EXPECT_FALSE(asked);
}

} // namespace
} // namespace qmk::model
