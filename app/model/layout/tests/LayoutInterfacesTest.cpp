// The layout document driven only through the interfaces presentation models
// and services hold: edits through a modifier are seen through the reader.
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutPropertyIds.h"

#include "LayoutFixture.h"
#include "PropertyRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace qmk::model {
namespace {

// The references are bound once, to the layout that the base fixture has already built, because a
// base is initialised before the members. They keep naming that object even if the fixture's
// pointer is later changed.
struct Interfaces : Fixture {
    const ILayoutAccessor& reader = *layout;
    ILayoutSlotModifier& slots = *layout;
    ILayoutModifier& modifier = *layout;
    ILayoutSettingModifier& settings = *layout;
    ILayoutPageModifier& pages = *layout;
    ILayoutTypeModifier& types = *layout;
    const ILayoutPrintValidator& validator = *layout;
    IRegistrationMarksModifier& marksModifier = *layout;
};

TEST(LayoutInterfaces, ASlotMovedThroughTheSlotModifierIsReadBackThroughTheReader) {
    Interfaces f;
    // The later rectangles are worked out from this start, so the test stops here if the fixture's
    // slot lies elsewhere.
    ASSERT_EQ(f.reader.currentImageSlotRect_100mm(), Rect(1000, 1000, 5000, 4000));
    // A point moves the top left corner and leaves the size of 5000 x 4000 alone.
    f.slots.moveCurrentImageSlot(Point(2000, 3000));
    EXPECT_EQ(f.reader.currentImageSlotRect_100mm(), Rect(2000, 3000, 5000, 4000));
    // Naming one edge moves the slot along one axis: left goes from 2000 to 4000 while top stays
    // at 3000.
    f.slots.moveCurrentImageSlot(4000, RectOriginLeft);
    EXPECT_EQ(f.reader.currentImageSlotRect_100mm(), Rect(4000, 3000, 5000, 4000));
    // Moving a slot by hand turns the layout type custom.
    EXPECT_TRUE(f.reader.currentLayoutTypeInfo()->isCustomizingLayout());
    // The print validation reads the same slot.
    EXPECT_EQ(f.validator.getCurrentImageSlot(), f.reader.getCurrentImageSlot());
}

TEST(LayoutInterfaces, PagesAddedAndTurnedThroughThePageModifierAreCountedByTheReaders) {
    Interfaces f;
    // Made custom first, so that the page is added to a free layout and not to a preset.
    f.layout->changeCurrentToCustom(nullptr);
    f.pages.addPageAtNext(nullptr);
    EXPECT_EQ(f.reader.getTotalPageCount(), 2u);
    EXPECT_EQ(f.validator.getTotalPageCount(), 2u);
    // The added page becomes the current one, so the index goes from 0 to 1.
    EXPECT_EQ(f.reader.currentLayoutPageIndex(), 1u);
    // False turns back by one page, from index 1 to 0.
    f.pages.changePage(false, nullptr);
    EXPECT_EQ(f.validator.currentLayoutPageIndex(), 0u);
    f.pages.deletePage();
    EXPECT_EQ(f.reader.getTotalPageCount(), 1u);
}

TEST(LayoutInterfaces, SettingsAndMarksChangedThroughTheirModifiersReachTheReaders) {
    Interfaces f;
    f.settings.changeLayoutOrientation(LayoutOrientationLandscape);
    // The page list is fetched anew after the change, not held from before it.
    EXPECT_EQ(f.reader.currentLayoutInfo()->getPaperOrient(), LayoutOrientationLandscape);
    f.settings.updateIsBlackBlankArea(true);
    EXPECT_TRUE(f.reader.getIsBlackBlankArea());
    EXPECT_TRUE(f.validator.getIsBlackBlankArea());
    f.marksModifier.updateIsUsingRegistrationMarks(true);
    // Checks that the validator and the layout setting agree, whichever value the modifier arrived
    // at.
    EXPECT_EQ(f.validator.getIsUsingRegistrationMarks(),
              f.reader.layoutSetting()->getIsUsingRegistrationMarks());
}

TEST(LayoutInterfaces, TheAreaSelectModeSetThroughTheModifierIsStoredAndAnnounced) {
    Interfaces f;
    PropertyRecorder recorder;
    f.layout->addObserver(&recorder);
    f.modifier.setIsAreaSelectMode(true);
    EXPECT_TRUE(f.layout->getIsAreaSelectMode());
    // Counts this one id, so announcements of other properties do not disturb the test.
    EXPECT_EQ(std::count(recorder.ids.begin(), recorder.ids.end(), pid::Layout_IsAreaSelectMode),
              1);
    // An equal value is ignored.
    f.modifier.setIsAreaSelectMode(true);
    // The recorder keeps its earlier entries, so a total of 1 means that the second call announced
    // nothing.
    EXPECT_EQ(std::count(recorder.ids.begin(), recorder.ids.end(), pid::Layout_IsAreaSelectMode),
              1);
    // The recorder is declared after the fixture and destroyed before it, so it has to be detached
    // while both are alive.
    f.layout->removeObserver(&recorder);
}

TEST(LayoutInterfaces, ALayoutTypeChosenThroughTheTypeModifierRebuildsThePages) {
    Interfaces f;
    // The test factory gives the four-image preset three slots.
    EXPECT_TRUE(f.types.changeCurrentLayoutType(
        LayoutTypeInfo::createFixedLayout("p", PresetLayoutFour), true));
    EXPECT_EQ(f.reader.getCurrentImageSlots().size(), 3u);
    // The type keeps the preset that was asked for, even though the number of slots comes from the
    // factory.
    EXPECT_EQ(f.reader.currentLayoutTypeInfo()->getPresetLayoutType(), PresetLayoutFour);
}

} // namespace
} // namespace qmk::model
