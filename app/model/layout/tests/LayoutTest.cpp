// The layout document: start-up with a test double of the layout creators,
// mirrored values, slot selection, the enablement of the slot commands and
// turning a layout custom.
#include "qmk/layout/Layout.h"
#include "qmk/layout/RegisterLayoutInfo.h"
#include "qmk/layout/RegisteredLayoutSetting.h"

#include "LayoutFixture.h"
#include "LayoutTestUtil.h"

#include "qmk/analytics/GAManager.h"
#include "qmk/layout/ILayoutSlotSorter.h"
#include "qmk/layout/RegisteredLayoutSettingList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace qmk::model {
namespace {

// Keeps each reported triple in call order, so that a test can check both how many there were and
// what they said.
struct RecordingGAManager : common::GAManager {
    std::vector<std::tuple<std::string, std::string, std::string>> events;
    void setParamString(const std::string& e, const std::string& k, const std::string& v) override {
        events.emplace_back(e, k, v);
    }
};

// Reports success without moving a slot, so whatever changes after a sort comes from the layout's
// own follow-up work.
struct Sorter : ILayoutSlotSorter {
    bool sortSlots(Slots&, const Rect&, const Point&) const override { return true; }
    bool sortAdditionalSlots(const Slots&, Slots&, const Rect&, const Point&) const override {
        return true;
    }
};

TEST(Layout, StartUpBuildsTheDefaultPresetLayout) {
    Fixture f;
    auto type = f.layout->getCurrentLayoutTypeInfo();
    ASSERT_TRUE(type);
    EXPECT_TRUE(type->getIsEqualPreset(PresetLayoutOne));
    // Start-up must ask the creator once only; a second call would mean that the pages were built
    // twice.
    ASSERT_EQ(f.factory.calls.size(), 1u);
    EXPECT_EQ(f.factory.calls[0].type, LayoutTypeFixed);
    EXPECT_EQ(f.factory.calls[0].preset, PresetLayoutOne);
    EXPECT_EQ(f.factory.calls[0].category, kCategoryStandard);
    ASSERT_TRUE(f.info());
    // This is a pointer comparison: the layout has to hold the very page list the creator built,
    // not a copy of it.
    EXPECT_EQ(f.info(), f.factory.last->built);
    EXPECT_TRUE(f.layout->isInitialized());
    EXPECT_TRUE(f.layout->isCurrentLayoutFixed());
    EXPECT_EQ(f.layout->getObservingCurrentImageSlotInfo(), f.info()->getCurrentImageSlotInfo());
    EXPECT_EQ(f.layout->paperRect_100mm(), Rect(0, 0, 21000, 29700));
}

TEST(Layout, WithoutACreatorKeepsNoPages) {
    auto layout = Layout::create();
    layout->toDefaultPresetLayout();
    EXPECT_FALSE(layout->getCurrentLayoutInfo());
    // With no page list, both index getters answer 0xFFFFFFFF, meaning no index. A caller has to
    // test for it before using the value on a list.
    EXPECT_EQ(layout->currentLayoutPageIndex(), 0xFFFFFFFFu);
    EXPECT_EQ(layout->currentLayoutImageSlotIndex(), 0xFFFFFFFFu);
    // The rectangle list is not empty here but holds one empty rectangle, so its size cannot be
    // used to tell whether a slot exists.
    EXPECT_EQ(layout->currentImageSlotRects_100mm(), std::vector<Rect>{Rect()});
    // The two paper getters differ without pages: this one answers null, while the one in
    // hundredths of a millimetre answers an empty rectangle by value.
    EXPECT_FALSE(layout->getPaperRect());
    EXPECT_TRUE(layout->paperRect_100mm().isEmpty());
}

TEST(Layout, MirroredCurrentSlotValuesFollowTheirSources) {
    Fixture f;
    f.usePreset(PresetLayoutTwo);
    auto info = f.info();
    auto page = info->getCurrentLayoutPageInfo();
    ASSERT_EQ(page->numOfImageSlots(), 2u);
    auto second = page->getImageSlot(1);

    // The change is made on the page list and not through the layout, so the mirrored slot and
    // rectangle can be right only if the layout follows its source.
    info->setCurrentImageSlotAtIndex(1, true);
    EXPECT_EQ(f.layout->getObservingCurrentImageSlotInfo(), second);
    EXPECT_EQ(*f.layout->getObservingCurrentImageSlotInfoRect(), Rect(7000, 1000, 5000, 4000));

    // Here the current slot stays the same and only its rectangle changes; the mirror has to
    // follow changes inside the slot as well as a change of slot.
    second->placeRect_100mm(Rect::create(2000, 3000, 4000, 4000), true);
    EXPECT_EQ(*f.layout->getObservingCurrentImageSlotInfoRect(), Rect(2000, 3000, 4000, 4000));
    second->setIsAspectRatioFixed(false);
    EXPECT_FALSE(f.layout->getObservingIsAspectRatioFix());
    EXPECT_EQ(f.layout->getObservingCurrentImageSlots(), page->getImageSlots());

    // A new page list brings its own current slot.
    f.usePreset(PresetLayoutOne);
    // The mirrors must have moved from the two-slot page to the new one: a mirror still tied to
    // the old list would show two slots.
    EXPECT_EQ(f.layout->getObservingCurrentImageSlotInfo(), f.info()->getCurrentImageSlotInfo());
    EXPECT_EQ(f.layout->getObservingCurrentImageSlots().size(), 1u);
}

TEST(Layout, MirroredSettingsFollowTheSettingAndResetWithoutOne) {
    Fixture f;
    auto setting = f.layout->getSetting();
    // All writes go to the setting and all reads come from the layout, which checks the forwarding
    // rather than a setter of the layout.
    setting->setIsBorderlessLayout(true);
    EXPECT_TRUE(f.layout->getObservingIsBorderlessLayout());
    setting->setLayoutCategoryType(kCategoryArrange);
    EXPECT_EQ(f.layout->getObservingLayoutCategoryType(), kCategoryArrange);
    EXPECT_EQ(f.layout->getObservingPaperSizeInfo(), setting->getPaperSizeInfo());
    EXPECT_EQ(f.layout->getObservingCurrentMarginAlignment(), setting->getCurrentMarginAlignment());

    // Both the borderless flag and the category were moved off their defaults above, so the values
    // read now prove a reset and not merely that nothing was ever set. The object mirrors become
    // null.
    f.layout->setSetting(nullptr);
    EXPECT_FALSE(f.layout->getObservingIsBorderlessLayout());
    EXPECT_EQ(f.layout->getObservingLayoutCategoryType(), kCategoryStandard);
    EXPECT_FALSE(f.layout->getObservingPaperSizeInfo());
    EXPECT_FALSE(f.layout->getObservingCurrentMarginAlignment());
    EXPECT_FALSE(f.layout->getObservingCurrentCenterAlignment());
}

// ---- enablement ----------------------------------------------------------------------------

struct EnablementCase {
    TypeID category;
    bool borderless;
    // In the standard rows, margin 0 leaves all three centring commands on, 1 turns them all off,
    // 2 leaves only the vertical one and 3 only the horizontal one.
    MarginAlignmentID margin;
    bool arrangeVisible, arrangeEnabled;
    bool center, vertical, horizontal;
    // One expectation serves both the centre and the vertical centre command, which are shown and
    // hidden together.
    bool centerVisible;
};

class LayoutEnablement : public ::testing::TestWithParam<EnablementCase> {};

TEST_P(LayoutEnablement, FollowsCategoryBorderlessAndMarginAlignment) {
    const EnablementCase c = GetParam();
    Fixture f;
    auto setting = f.layout->getSetting();
    // The category is written to the fixture's category object and to the setting, so that the two
    // agree whichever one a getter consults.
    f.category->category = c.category;
    setting->setLayoutCategoryType(c.category);
    setting->setIsBorderlessLayout(c.borderless);
    setting->setCurrentMarginAlignmentById(c.margin);
    EXPECT_EQ(f.layout->getIsAutoArrangeSlotVisibility(), c.arrangeVisible);
    EXPECT_EQ(f.layout->getIsAutoArrangeSlotEnable(), c.arrangeEnabled);
    EXPECT_EQ(f.layout->getIsAlignSlotCenterEnable(), c.center);
    EXPECT_EQ(f.layout->getIsAlignSlotVerticalCenterEnable(), c.vertical);
    EXPECT_EQ(f.layout->getIsAlignSlotHorizontalCenterEnable(), c.horizontal);
    EXPECT_EQ(f.layout->getIsAlignSlotCenterVisibility(), c.centerVisible);
    EXPECT_EQ(f.layout->getIsAlignSlotVerticalCenterVisibility(), c.centerVisible);
}

// Borderless turns off all centring in the standard and arrange categories, and in arrange also
// the auto-arrange command, which stays visible. Nesting is the exception: auto-arrange stays
// enabled when borderless, and of the centring commands only the horizontal one can be on, with
// margin 0 or 3 but not with 1 or 2. A new category needs rows of its own here.
INSTANTIATE_TEST_SUITE_P(
    Table, LayoutEnablement,
    ::testing::Values(
        // category, borderless, margin: arrange visible, enabled; centre, vertical, horizontal
        EnablementCase{kCategoryStandard, false, 0, false, false, true, true, true, true},
        EnablementCase{kCategoryStandard, false, 1, false, false, false, false, false, true},
        EnablementCase{kCategoryStandard, false, 2, false, false, false, true, false, true},
        EnablementCase{kCategoryStandard, false, 3, false, false, false, false, true, true},
        EnablementCase{kCategoryStandard, true, 0, false, false, false, false, false, true},
        EnablementCase{kCategoryArrange, false, 0, true, true, true, true, true, true},
        EnablementCase{kCategoryArrange, true, 0, true, false, false, false, false, true},
        EnablementCase{kCategoryNesting, true, 0, true, true, false, false, true, false},
        EnablementCase{kCategoryNesting, false, 2, true, true, false, false, false, false},
        EnablementCase{kCategoryNesting, false, 3, true, true, false, false, true, false},
        EnablementCase{kCategoryNesting, false, 1, true, true, false, false, false, false},
        EnablementCase{kCategoryGalleryWrap, false, 0, false, false, true, true, true, true}));

TEST(Layout, CentringCommandsAreOffOnAnEmptyPage) {
    Fixture f;
    // The page stays in place and only its slot list is emptied, so this covers a page without
    // slots and not a missing page.
    f.info()->getCurrentLayoutPageInfo()->setImageSlots({});
    EXPECT_FALSE(f.layout->getIsAlignSlotCenterEnable());
    EXPECT_FALSE(f.layout->getIsAlignSlotHorizontalCenterEnable());
    EXPECT_FALSE(f.layout->getIsAlignSlotVerticalCenterEnable());
}

TEST(Layout, VerticalCentreMakesTheMatchingMarginAlignmentCurrentOnlyInStandard) {
    Fixture f;
    auto setting = f.layout->getSetting();
    // The ids of the two alignments do not run in parallel: centre alignment 2 goes with margin
    // alignment 3.
    setting->setCurrentCenterAlignmentById(2);
    EXPECT_EQ(setting->getCurrentMarginAlignment()->getId(), 3);

    Fixture arrange;
    arrange.category->category = kCategoryArrange;
    auto s = arrange.layout->getSetting();
    s->setLayoutCategoryType(kCategoryArrange);
    // The rectangle is copied by value. Keeping the pointer would compare the slot with itself and
    // hide a move made in place.
    auto before = *arrange.info()->getCurrentImageSlotInfo()->getRect_100mm();
    s->setCurrentCenterAlignmentById(2);
    // In the arrange category the same step leaves the margin alignment at 0, and the slot does
    // not move either.
    EXPECT_EQ(s->getCurrentMarginAlignment()->getId(), 0);
    EXPECT_EQ(*arrange.info()->getCurrentImageSlotInfo()->getRect_100mm(), before);
}

TEST(Layout, TheCommandsThatChangeTheCentreAlignmentPlaceTheSlotsWhileTheHookOnlyDerives) {
    // Returns a copy, because the slot's own rectangle may be changed in place between two
    // readings.
    const auto slotRect = [](const Fixture& f) {
        return Rect(*f.info()->getCurrentImageSlotInfo()->getRect_100mm());
    };
    // Set on the settings directly, only the margin alignment follows.
    Fixture direct;
    const Rect before = slotRect(direct);
    // Centre alignment 1 brings margin alignment 1 with it, yet the slot stays put: the hook on
    // the settings derives a value and places nothing.
    direct.layout->getSetting()->setCurrentCenterAlignmentById(1);
    EXPECT_EQ(direct.layout->getSetting()->getCurrentMarginAlignment()->getId(), 1);
    EXPECT_EQ(slotRect(direct), before);

    // The command places the slots.
    Fixture f;
    auto setting = f.layout->getSetting();
    EXPECT_TRUE(f.layout->changeCurrentCenterAlignment(setting->getCenterAlignment(2)));
    EXPECT_EQ(setting->getCurrentMarginAlignment()->getId(), 3);
    // The reference rectangle was taken from the other fixture. That works because both start from
    // the same preset with the same placement.
    EXPECT_NE(slotRect(f), before);

    // Turning the print trades the one-axis centrings and places the slots
    // on the new one: centring them once more moves nothing.
    f.printSetting->rotate90 = true;
    // The turn exchanges the pair: centre alignment 2 with margin 3 becomes centre alignment 3
    // with margin 2.
    EXPECT_TRUE(f.layout->updateLayoutWithCurrentSetting());
    ASSERT_EQ(setting->getCurrentCenterAlignment()->getId(), 3);
    EXPECT_EQ(setting->getCurrentMarginAlignment()->getId(), 2);
    const Rect turned = slotRect(f);
    // Placing a second time must change nothing. If the update had switched the alignment without
    // moving the slots, this call would move them and the comparison would fail.
    f.layout->repositionImageOnCenteringMode(f.layout->getSwitchAlignment());
    EXPECT_EQ(slotRect(f), turned);
}

// ---- selection -----------------------------------------------------------------------------

struct SixSlots : Fixture {
    // In this fixture the preset gives a page of four slots, with indexes 0 to 3, whatever its
    // name suggests. The counts in the tests below rest on that.
    SixSlots() { usePreset(PresetLayoutSix); }
    // Looks the slot up in the current page on each call, so the answer follows a page list that
    // was rebuilt in between.
    std::shared_ptr<ImageSlotInfo> slot(size_t i) const {
        return info()->getCurrentLayoutPageInfo()->getImageSlot(i);
    }
};

TEST(LayoutSelection, SelectAllSelectsEverySlotAndMakesTheLastCurrent) {
    SixSlots f;
    ASSERT_EQ(f.info()->getCurrentLayoutPageInfo()->numOfImageSlots(), 4u);
    f.layout->selectAllImageSlotInCurrentPage();
    EXPECT_TRUE(f.layout->isSelectMultiCurrentImageSlot());
    EXPECT_EQ(f.layout->getCurrentImageSlotInfos().size(), 4u);
    // Slots are taken in page order, and the one selected last becomes the current one: index 3 of
    // 0 to 3.
    EXPECT_EQ(f.layout->getCurrentImageSlot(), f.slot(3));
    EXPECT_EQ(f.layout->currentLayoutImageSlotIndexes(), (std::vector<size_t>{0, 1, 2, 3}));
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(f.layout->isSelectedImageSlot(i));
    }
    // An index past the end of the page counts as not selected and needs no check by the caller.
    EXPECT_FALSE(f.layout->isSelectedImageSlot(9));
    EXPECT_EQ(f.layout->currentImageSlotRects_100mm().size(), 4u);
}

TEST(LayoutSelection, SelectAllOnOneSlotKeepsTheModeAndOnAnEmptyPageOnlyClears) {
    Fixture one;
    // A page with a single slot ends up with that slot selected and multi-selection still off,
    // since there is nothing to combine.
    one.layout->selectAllImageSlotInCurrentPage();
    EXPECT_FALSE(one.layout->isSelectMultiCurrentImageSlot());
    EXPECT_EQ(one.layout->getCurrentImageSlot(),
              one.info()->getCurrentLayoutPageInfo()->getImageSlot(0));

    Fixture empty;
    empty.info()->getCurrentLayoutPageInfo()->setImageSlots({});
    // There is no slot to select, but the old selection is dropped all the same, so no slot that
    // has left the page stays current.
    empty.layout->selectAllImageSlotInCurrentPage();
    EXPECT_FALSE(empty.layout->getCurrentImageSlot());
    EXPECT_TRUE(empty.layout->getCurrentImageSlotInfos().empty());
}

TEST(LayoutSelection, SelectAllAndDeselectAllRefuseInAreaSelectMode) {
    SixSlots f;
    f.layout->setIsAreaSelectMode(true);
    EXPECT_FALSE(f.layout->canSelectAllImageSlotInCurrentPage());
    EXPECT_FALSE(f.layout->canDeselectAllImageSlotInCurrentPage());
    // The command checks the mode itself and does not rely on callers asking first: the one slot
    // selected before the call is still the only one.
    f.layout->selectAllImageSlotInCurrentPage();
    EXPECT_FALSE(f.layout->isSelectMultiCurrentImageSlot());
    EXPECT_EQ(f.layout->getCurrentImageSlotInfos().size(), 1u);
}

TEST(LayoutSelection, DeselectAllKeepsTheLastSelectedSlotAlone) {
    SixSlots f;
    f.layout->setIsMultiImageSlotSelectMode(true);
    // A slot is already selected after start-up. Without clearing it first, the selection would
    // not consist of just the indexes given next.
    f.layout->removeImageSlotInfoAll();
    // The order is deliberate: the last index given is 2 while the highest is 3, which separates
    // "selected last" from "last on the page". Slot 2 becomes current and is the one that survives
    // deselecting.
    f.layout->setCurrentImageSlotInfoAtIndexes({3, 1, 2});
    ASSERT_EQ(f.layout->getCurrentImageSlotInfos().size(), 3u);
    EXPECT_EQ(f.layout->getCurrentImageSlot(), f.slot(2));
    f.layout->deselectAllImageSlotInCurrentPage();
    EXPECT_FALSE(f.layout->isSelectMultiCurrentImageSlot());
    EXPECT_EQ(f.layout->getCurrentImageSlotInfos(), LayoutBase::ImageSlots{f.slot(2)});
    EXPECT_EQ(f.layout->getCurrentImageSlot(), f.slot(2));
}

TEST(LayoutSelection, DeselectAllWithAnEmptyMultiSelectionLeavesNothingSelected) {
    SixSlots f;
    f.layout->setIsMultiImageSlotSelectMode(true);
    f.layout->removeImageSlotInfoAll();
    // With nothing selected there is no last slot to keep, so the mode goes off and the current
    // slot stays null.
    f.layout->deselectAllImageSlotInCurrentPage();
    EXPECT_FALSE(f.layout->isSelectMultiCurrentImageSlot());
    EXPECT_TRUE(f.layout->getCurrentImageSlotInfos().empty());
    EXPECT_FALSE(f.layout->getCurrentImageSlot());
}

TEST(LayoutSelection, ReselectingTheLastIndexTakesItOutUnlessSkipped) {
    for (bool skip : {false, true}) {
        SixSlots f;
        f.layout->setIsMultiImageSlotSelectMode(true);
        f.layout->removeImageSlotInfoAll();
        f.layout->setIsSkipRemoveSameSlotProcInMultiSelectedSlot(skip);
        // Traced with the skip off: 2 is added, 0 is added, then 2 is found again and taken out,
        // which leaves 0 alone and ends multi-selection. With the skip on, the second 2 is ignored
        // and the result is 2, 0 in the order of selection.
        f.layout->setCurrentImageSlotInfoAtIndexes({2, 0, 2});
        const auto selected = f.layout->getCurrentImageSlotInfos();
        if (skip) {
            EXPECT_EQ(selected, (LayoutBase::ImageSlots{f.slot(2), f.slot(0)}));
        } else {
            EXPECT_EQ(selected, LayoutBase::ImageSlots{f.slot(0)});
            EXPECT_FALSE(f.layout->isSelectMultiCurrentImageSlot());
        }
    }
}

TEST(LayoutSelection, RemovingIndexesLeavesMultiSelectionOn) {
    SixSlots f;
    f.layout->selectAllImageSlotInCurrentPage();
    // One slot is left here too, but the mode stays on, unlike when a repeated index takes a slot
    // out. Code that removes by index has to end the mode itself if it wants that.
    f.layout->removeImageSlotInfoAtIndexes({0, 1, 2});
    EXPECT_TRUE(f.layout->isSelectMultiCurrentImageSlot());
    EXPECT_EQ(f.layout->getCurrentImageSlotInfos(), LayoutBase::ImageSlots{f.slot(3)});
}

// ---- custom layouts and sorting ------------------------------------------------------------

TEST(Layout, DeletingASlotTurnsThePresetCustomAndKeepsThePages) {
    SixSlots f;
    // The page list is kept to show later that turning custom reuses the same object and does not
    // rebuild it.
    auto info = f.info();
    f.layout->deleteCurrentImageSlot();
    auto type = f.layout->getCurrentLayoutTypeInfo();
    EXPECT_TRUE(type->isCustomizingLayout());
    // The custom type still remembers the preset it came from, so the origin can be read after the
    // change.
    EXPECT_EQ(type->getPresetLayoutType(), PresetLayoutSix);
    // The current type and the stored custom type are one object, not two equal ones.
    EXPECT_EQ(f.layout->getCustomLayoutTypeInfo(), type);
    EXPECT_EQ(f.info(), info);
    EXPECT_EQ(info->getCurrentLayoutPageInfo()->numOfImageSlots(), 3u);
    ASSERT_TRUE(f.layout->getCustomLayoutSetting());
    EXPECT_EQ(f.layout->getCustomLayoutSetting()->getPaperSizeID(), "A4");
    EXPECT_EQ(f.layout->getCustomLayoutSetting()->getPages().size(), 1u);

    // A custom layout stays custom.
    f.layout->changeCurrentToCustom(nullptr);
    // Asking again must not wrap the custom type in another one; the pointer stays the same.
    EXPECT_EQ(f.layout->getCurrentLayoutTypeInfo(), type);
    // Choosing a preset again drops the custom type.
    f.usePreset(PresetLayoutOne);
    EXPECT_FALSE(f.layout->getCustomLayoutTypeInfo());
}

TEST(Layout, WithoutAPaperSizeTheLayoutDoesNotTurnCustom) {
    SixSlots f;
    // The id is cleared only after start-up, so the pages exist and the missing paper size alone
    // stops the change.
    f.printer.paperSizeID.clear();
    f.layout->changeCurrentToCustom(nullptr);
    EXPECT_TRUE(f.layout->getCurrentLayoutTypeInfo()->isFixedLayout());
}

TEST(Layout, ValidatesARegisteredLayoutAgainstThePrinterPaper) {
    Fixture f;
    auto list = f.layout->getRegisterLayoutInfo()->getRegisteredLayoutSettingList();
    ASSERT_TRUE(list);
    auto registered = RegisteredLayoutSetting::create("Letter", false, false, kCategoryStandard,
                                                      LayoutOrientationPortrait, {});
    registered->setLayoutID("id-1");
    list->setSettings({registered});
    std::string paper;
    // The call answers null but still fills in the paper of the registered layout, so a caller can
    // tell which paper it asks for. For an unknown id null outputs are accepted as well.
    EXPECT_FALSE(f.layout->validateLayout("id-1", &paper, nullptr));
    EXPECT_EQ(paper, "Letter");
    EXPECT_FALSE(f.layout->validateLayout("missing", nullptr, nullptr));
}

TEST(Layout, SuccessfulSortsRecordUsageAndTurnArrangeLayoutsCustom) {
    // The three outcomes differ: a standard sort records nothing and keeps the preset, an arrange
    // sort records one event and turns the layout custom, and a nesting sort records one event but
    // keeps its type.
    struct Case {
        TypeID category;
        size_t events;
        bool custom;
    };
    RecordingGAManager ga;
    common::GAManager::setInstance(&ga);
    for (const Case c : {Case{kCategoryStandard, 0, false}, Case{kCategoryArrange, 1, true},
                         Case{kCategoryNesting, 1, false}}) {
        // Cleared before the fixture is built, so an event recorded during start-up would show up
        // in the count too.
        ga.events.clear();
        Fixture f;
        f.category->category = c.category;
        f.layout->getSetting()->setLayoutCategoryType(c.category);
        EXPECT_TRUE(f.layout->sortSlotsOnCurrentPage(Sorter()));
        EXPECT_EQ(ga.events.size(), c.events) << c.category;
        EXPECT_EQ(f.layout->getCurrentLayoutTypeInfo()->isCustomizingLayout(), c.custom);
        if (c.category == kCategoryNesting) {
            EXPECT_EQ(ga.events[0],
                      std::make_tuple(std::string("PrintSetting"), std::string("Nesting"),
                                      std::string("FreeLayout")));
        }
    }
    // The global instance points at a local object, so it has to be reset before that object goes
    // out of scope, or later tests would report into a dead one.
    common::GAManager::setInstance(nullptr);
}

TEST(Layout, ArrangingAreaStartsFromThePaperWhenThePrintableAreaIsLarger) {
    Fixture f;
    // The printable area reaches 300 beyond the paper on every side: its right edge is 21600 - 300
    // = 21300 against 21000, and its bottom edge 30300 - 300 = 30000 against 29700.
    f.printSetting->printable = Rect(-300, -300, 21600, 30300);
    // The new area was written to the print setting alone; the layout setting takes it over in
    // this step.
    f.layout->getSetting()->synchronizePrintSetting();
    EXPECT_EQ(f.layout->slotLayoutRect_100mm(), Rect(0, 0, 21000, 29700));
    // The range point is the far corner of the arranging area, so it has to be limited to the
    // paper in the same way.
    EXPECT_EQ(f.layout->getSortOutRangePoint(), Point(21000, 29700));
}

// An image root of n images with one item each; counts the removals.
struct ItemsImageRoot : FakeImageRoot {
    uint32_t images = 0;
    mutable std::vector<std::pair<int32_t, int>> removed;
    // The images are numbered from 0 to one less than their count, so image 5 exists in both runs
    // below.
    std::vector<ImageID> getImageIDs() const override {
        std::vector<ImageID> ids;
        for (uint32_t i = 0; i < images; ++i) {
            ids.emplace_back(static_cast<int32_t>(i), 0);
        }
        return ids;
    }
    std::vector<int> getImageItemIDs(const ImageID&) const override { return {0}; }
    // Only notes the request. The image stays in the list of ids, so the answers of this root do
    // not change while the layout works through them.
    bool removeImageCount(const ImageID& id, int item) override {
        removed.emplace_back(id.getId(), item);
        return true;
    }
};

TEST(Layout, RemovesTheCountsOfUnplacedItemsBeyondTheCapacity) {
    // The two counts sit on either side of the limit for three slots. With 300 nothing is removed.
    // With 301 it is not just the one surplus item that goes but every item without a slot: 301
    // less the placed image 5 makes 300 removals.
    for (uint32_t images : {300u, 301u}) {
        Fixture f;
        ItemsImageRoot root;
        root.images = images;
        // Start-up is run again to replace the fixture's image root with the one that counts.
        f.layout->initializeAtStartup(f.context(root, f.modifier, f.printer));
        f.usePreset(PresetLayoutFour); // three slots
        ASSERT_EQ(f.layout->getCurrentImageSlots().size(), 3u);
        f.layout->getCurrentImageSlots()[0]->setImageIDSet(
            std::make_shared<ImageIDSet>(ImageID(5, 0), 0));
        // Forgets removals made while the layout was being set up, so only those of the call under
        // test are counted.
        root.removed.clear();
        f.layout->adjustImageItems();
        EXPECT_EQ(root.removed.size(), images == 300u ? 0u : 300u) << images;
        EXPECT_EQ(std::count(root.removed.begin(), root.removed.end(), std::make_pair(5, 0)), 0);
    }
}

TEST(Layout, LeavingTheNestingPresetInTheNestingCategoryKeepsThePages) {
    Fixture f;
    f.category->category = kCategoryNesting;
    f.layout->getSetting()->setLayoutCategoryType(kCategoryNesting);
    f.usePreset(PresetLayoutNesting);
    auto info = f.info();
    // Counted after the nesting preset is in place. The switch that follows must add no call, and
    // the page list must remain the same object.
    const size_t calls = f.factory.calls.size();
    f.usePreset(PresetLayoutOne);
    EXPECT_EQ(f.factory.calls.size(), calls);
    EXPECT_EQ(f.info(), info);
}

TEST(Layout, ADelegateThatDeclaresEveryLayoutFixedRebuildsCustomTypes) {
    // Offers no creator of its own and asks for no rebuild; the one thing it changes is the answer
    // to whether the layout is fixed.
    struct Delegate : ILayoutDelegate {
        std::shared_ptr<LayoutInfoCreator>
        layoutCreateLayoutInfoCreator(const Layout&, const ImageSizes&, const ImageIDSets&,
                                      const PaperSizeInfo&, const IRotate90AngleCalculator&,
                                      const ITextSettingAccessor&) override {
            return nullptr;
        }
        bool layoutShouldRebuildOnUpdateLayout(const Layout&, bool) override { return false; }
        // The answer travels through the pointer, so the delegate can override what the layout
        // would say of a custom type.
        void layoutIsCurrentLayoutFixed(const Layout&, bool* fixed) override { *fixed = true; }
    } delegate;
    Fixture f;
    f.layout->setDelegate(&delegate);
    const size_t calls = f.factory.calls.size();
    f.layout->setCurrentLayoutTypeInfo(
        LayoutTypeInfo::createCustomizingLayout("c", "Custom", PresetLayoutNone));
    EXPECT_TRUE(f.layout->isCurrentLayoutFixed());
    // The extra call shows two things: a type declared fixed is built anew although it is a custom
    // one, and a null creator from the delegate leads to the layout's usual factory.
    EXPECT_EQ(f.factory.calls.size(), calls + 1);
    f.layout->setDelegate(nullptr);
}

TEST(Layout, APageIsValidOnlyWithAnImageItemTheRootKnows) {
    Fixture f;
    EXPECT_FALSE(f.layout->isValidPage(0));
    // Neither a slot as start-up leaves it nor one with a default-built image set makes the page
    // valid; having the set object is not enough. Index 1 lies past the only page and gives false
    // as well.
    f.info()->getCurrentImageSlotInfo()->setImageIDSet(std::make_shared<ImageIDSet>());
    EXPECT_FALSE(f.layout->isValidPage(0));
    EXPECT_FALSE(f.layout->isValidPage(1));
}

} // namespace
} // namespace qmk::model
