// The page list's properties: single and multi-slot selection, the mirrored
// slots of the current page and the observers handed down to pages.
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutPropertyIds.h"

#include "PropertyRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace qmk::model;

namespace {

// Drives a LayoutInfo through its setters and checks three things: which slots count as selected,
// how the slots of the current page are mirrored, and which observers hear of a change. Slots from
// newSlot are built alike, so the tests tell them apart by pointer. PropertyRecorder collects the
// announced ids in order. Observers are registered by address, and a recorder declared after the
// info is destroyed before it, so each test removes its observer at the end.
std::shared_ptr<ImageSlotInfo> newSlot() {
    return ImageSlotInfo::create(Rect::create(0, 0, 100, 100), true, 0, false, nullptr, nullptr);
}

using Slots = LayoutInfoBase::ImageSlots;

} // namespace

TEST(LayoutInfoBase, SingleSelectionHoldsExactlyTheSelectedSlot) {
    auto info = LayoutInfo::create();
    auto a = newSlot();
    info->setCurrentImageSlotInfo(a, true);
    EXPECT_EQ(info->getCurrentImageSlotInfo(), a);
    EXPECT_EQ(info->getCurrentImageSlotInfos(), Slots{a});
    // Selecting null must leave an empty list, not a list that holds one null.
    info->setCurrentImageSlotInfo(nullptr, true);
    EXPECT_EQ(info->getCurrentImageSlotInfo(), nullptr);
    EXPECT_TRUE(info->getCurrentImageSlotInfos().empty());
}

TEST(LayoutInfoBase, MultiSelectionTogglesSlots) {
    auto info = LayoutInfo::create();
    auto a = newSlot();
    auto b = newSlot();
    auto c = newSlot();
    // Selected while still in single mode: switching the mode on keeps a, as the first entry of
    // the list.
    info->setCurrentImageSlotInfo(a, true);
    info->setIsMultiImageSlotSelectMode(true);
    info->setCurrentImageSlotInfo(b, true);
    info->setCurrentImageSlotInfo(c, true);
    EXPECT_EQ(info->getCurrentImageSlotInfos(), (Slots{a, b, c}));
    // Selecting a selected slot again deselects it; the last one becomes current.
    info->setCurrentImageSlotInfo(c, false);
    // The list keeps the order of selection, so taking c out of {a, b, c} leaves b as the last
    // entry.
    EXPECT_EQ(info->getCurrentImageSlotInfos(), (Slots{a, b}));
    EXPECT_EQ(info->getCurrentImageSlotInfo(), b);
    // With the skip flag it stays selected.
    info->setIsSkipRemoveSameSlotProcInMultiSelectedSlot(true);
    // Without the flag this call would take a out of {a, b}.
    info->setCurrentImageSlotInfo(a, false);
    EXPECT_EQ(info->getCurrentImageSlotInfos(), (Slots{a, b}));
    info->setIsSkipRemoveSameSlotProcInMultiSelectedSlot(false);
    // Deselecting the second-to-last switches multi-selection off.
    info->setCurrentImageSlotInfo(a, false);
    // Taking a out of {a, b} leaves one slot, which ends the mode while b stays both listed and
    // current.
    EXPECT_FALSE(info->getIsMultiImageSlotSelectMode());
    EXPECT_EQ(info->getCurrentImageSlotInfos(), Slots{b});
    EXPECT_EQ(info->getCurrentImageSlotInfo(), b);
}

TEST(LayoutInfoBase, SwitchingMultiSelectionOffKeepsTheLastSelectedSlot) {
    auto info = LayoutInfo::create();
    auto a = newSlot();
    auto b = newSlot();
    auto c = newSlot();
    info->setIsMultiImageSlotSelectMode(true);
    info->setCurrentImageSlotInfo(a, true);
    info->setCurrentImageSlotInfo(b, false);
    info->setCurrentImageSlotInfo(c, false);
    // The order of selection decides: c was selected last, so a and b are dropped from the list.
    info->setIsMultiImageSlotSelectMode(false);
    EXPECT_EQ(info->getCurrentImageSlotInfo(), c);
    EXPECT_EQ(info->getCurrentImageSlotInfos(), Slots{c});
}

TEST(LayoutInfoBase, MirrorsTheSlotsOfTheCurrentPageOnly) {
    auto info = LayoutInfo::create();
    auto current = LayoutPageInfo::create(10, {newSlot()}, {});
    auto other = LayoutPageInfo::create(10, {}, {});
    info->setLayoutPages({current, other});
    PropertyRecorder recorder;
    // Added after the pages are set, so that the first recorded id comes from the change of the
    // current page.
    info->addObserver(&recorder);
    info->setCurrentLayoutPageInfo(current);
    // The mirror is announced before the page; the page list's hooks then
    // re-validate the current slot and the page number.
    auto position = [&](PropertyId id) {
        // An id that was not recorded gets the position ids.size(). The assertion below rules this
        // out for the page id, as a missing page notice would otherwise pass the order check.
        return std::find(recorder.ids.begin(), recorder.ids.end(), id) - recorder.ids.begin();
    };
    ASSERT_LT(position(pid::LayoutInfo_CurrentLayoutPageInfo),
              static_cast<std::ptrdiff_t>(recorder.ids.size()));
    EXPECT_EQ(recorder.ids[0], pid::LayoutInfo_ObservingCurrentImageSlots);
    EXPECT_LT(position(pid::LayoutInfo_ObservingCurrentImageSlots),
              position(pid::LayoutInfo_CurrentLayoutPageInfo));
    EXPECT_EQ(info->getObservingCurrentImageSlots().size(), 1u);
    // The mirror follows the current page without a new call to set it: one slot becomes two, and
    // a slot added to the other page leaves it at two.
    current->addImageSlot(newSlot());
    EXPECT_EQ(info->getObservingCurrentImageSlots().size(), 2u);
    other->addImageSlot(newSlot());
    EXPECT_EQ(info->getObservingCurrentImageSlots().size(), 2u);
    info->removeObserver(&recorder);
}

TEST(LayoutInfoBase, SamePageListIsNotAnnouncedAndChildObserversSeeNewPages) {
    auto info = LayoutInfo::create();
    auto page = LayoutPageInfo::create(10, {newSlot()}, {});
    info->setLayoutPages({page});
    PropertyRecorder recorder;
    info->addObserver(&recorder);
    // A new list holding the same page pointer counts as equal, so there is no notice.
    info->setLayoutPages({page});
    EXPECT_TRUE(recorder.ids.empty());
    info->removeObserver(&recorder);

    PropertyRecorder child;
    info->addObserverForChildrenRecursive(&child);
    auto slot = newSlot();
    auto fresh = LayoutPageInfo::create(10, {slot}, {});
    // Replacing the page must move the child observer from the slots of the old page to those of
    // the new one.
    info->setLayoutPages({fresh});
    slot->setIsInscribed(true);
    page->getImageSlot(0)->setIsInscribed(true);
    // Both slots were changed. Two notices would mean that the old page is still observed, none
    // that the new page never was.
    ASSERT_EQ(child.ids.size(), 1u);
    EXPECT_EQ(child.ids[0], pid::ImageSlotInfo_IsInscribed);
    info->removeObserverForChildrenRecursive(&child);
}
