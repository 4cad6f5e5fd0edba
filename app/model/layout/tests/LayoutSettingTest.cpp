// The layout settings: choice lists, category defaults, slot limits, the
// borderless rules and the registration marks mirrored from the printer
// marks.
#include "qmk/layout/LayoutSetting.h"
#include "qmk/layout/CenterAlignment.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/layout/LayoutPropertyIds.h"
#include "qmk/layout/LayoutTypeInfo.h"
#include "qmk/layout/MarginAlignment.h"
#include "qmk/layout/PositionType.h"
#include "qmk/printjob/PrinterMarks.h"
#include "qmk/printjob/RegistrationMarks.h"

#include "LayoutTestUtil.h"
#include "PropertyRecorder.h"
#include "qmk/modeltest/FakeCategory.h"
#include "qmk/modeltest/FakePrintSetting.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace qmk::model;
using qmk::model::fakes::FakeCategory;
using qmk::model::fakes::FakePrintSetting;

namespace {

// Starting is a separate step so that a test can first prepare the print settings, category and
// marks that the start-up takes over. The fakes are passed by address and declared before the
// setting, so they outlive the fixture's reference to it.
struct LayoutSettingFixture {
    FakePrintSetting printSetting;
    FakeCategory category;
    std::shared_ptr<PrinterMarks> marks = PrinterMarks::create();
    std::shared_ptr<LayoutSetting> setting = LayoutSetting::create();
    void start() { setting->initializeAtStartup(nullptr, &printSetting, &category, marks); }
};

} // namespace

TEST(LayoutSetting, StartsWithTheFirstItemOfEachListCurrent) {
    // No start-up call is made: the lists and their first items have to be there as soon as the
    // setting is created.
    auto setting = LayoutSetting::create();
    EXPECT_EQ(setting->getCurrentMarginAlignment()->getId(), 0);
    EXPECT_EQ(setting->getCurrentCenterAlignment()->getId(), 0);
    EXPECT_EQ(setting->getCurrentImagePositionType()->getId(), 0);
    EXPECT_TRUE(setting->getIsApplyingAllPages());
    const auto margins = setting->getMarginAlignments();
    ASSERT_EQ(margins.size(), 4u);
    // Identifiers are not list positions: index 2 holds identifier 3 and index 3 holds identifier
    // 2. Code that looks up by index where an identifier is meant swaps the last two.
    const MarginAlignmentID order[] = {0, 1, 3, 2};
    // Read by position, identifier 0 lets both edges change, 1 neither, 3 the left edge and 2 the
    // top edge.
    const bool left[] = {true, false, true, false};
    const bool top[] = {true, false, false, true};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(margins[i]->getId(), order[i]);
        EXPECT_EQ(margins[i]->getIsEnableChangeImageRectLeft(), left[i]);
        EXPECT_EQ(margins[i]->getIsEnableChangeImageRectTop(), top[i]);
    }
    // The centring list has the same trap, with identifier 3 at index 2.
    EXPECT_EQ(setting->getCenterAlignments()[2]->getId(), 3);
    EXPECT_EQ(setting->getImagePositionTypes().size(), 2u);
    // A fresh item has no edge flags of its own.
    EXPECT_FALSE(MarginAlignment::create()->getIsEnableChangeImageRectLeft());
}

TEST(LayoutSetting, TakesOverThePrintSettings) {
    LayoutSettingFixture f;
    f.printSetting.fitRoll = true;
    f.printSetting.rollPaper = true;
    f.printSetting.borderless = true;
    f.printSetting.canBorderless = true;
    f.category.category = kCategoryNesting;
    f.start();
    EXPECT_FALSE(f.setting->getIsRollFit()); // never in nesting
    EXPECT_TRUE(f.setting->getHasRollType());
    EXPECT_TRUE(f.setting->getIsBorderlessLayout());
    EXPECT_EQ(f.setting->getLayoutCategoryType(), kCategoryNesting);
    // Lengths are in hundredths of a millimetre, so 21000 by 29700 is upright A4, 210 by 297 mm.
    EXPECT_EQ(*f.setting->getPaperSizeInfo()->getPaperRect(), Rect(0, 0, 21000, 29700));
    // 1800000 hundredths of a millimetre are 18 m in each direction.
    EXPECT_EQ(f.setting->getSlotSizeMax_100mm(), Size(1800000, 1800000));

    // Paper and custom maximum are new objects on every synchronisation.
    PropertyRecorder recorder;
    f.setting->addObserver(&recorder);
    // Nothing has changed since the start, yet observers hear of both objects once, because they
    // are replaced and not compared. Observers should not take this notification as a sign of new
    // values.
    f.setting->synchronizePrintSetting();
    EXPECT_EQ(recorder.count(pid::LayoutSetting_PaperSizeInfo), 1);
    EXPECT_EQ(recorder.count(pid::LayoutSetting_InnerCustomPaperSizeMax_100mm), 1);
    // The recorder is registered by address and is destroyed before the fixture, so it has to be
    // taken off the list first.
    f.setting->removeObserver(&recorder);
}

TEST(LayoutSetting, SlotLimitsFollowPaperAndBorderlessState) {
    LayoutSettingFixture f;
    f.printSetting.customMax = Size(32900, 60000);
    f.start();
    // With borderless off, the largest slot is the printer's largest custom paper.
    EXPECT_EQ(f.setting->getSlotSizeMax_100mm(), Size(32900, 60000));
    f.setting->setCanBorderlessLayout(true);
    f.setting->setIsBorderlessLayout(true);
    EXPECT_FALSE(f.setting->isAvailableSlotOperation());
    // The highest signed 32-bit value stands for "no limit" while borderless is on. Adding
    // anything to it overflows, so callers must not calculate with it as a real size.
    EXPECT_EQ(f.setting->getSlotSizeMax_100mm(), Size(2147483647, 2147483647));
    EXPECT_EQ(f.setting->getCustomPaperSizeMax_100mm(), Size(2147483647, 2147483647));
    // Borderless blocks slot operations in the standard category, but in nesting they are
    // available.
    f.setting->setLayoutCategoryType(kCategoryNesting);
    EXPECT_TRUE(f.setting->isAvailableSlotOperation());
}

TEST(LayoutSetting, LosingBorderlessPossibilitySwitchesBorderlessOff) {
    LayoutSettingFixture f;
    f.start();
    f.setting->setCanBorderlessLayout(true);
    f.setting->setIsBorderlessLayout(true);
    PropertyRecorder recorder;
    f.setting->addObserver(&recorder);
    f.setting->setCanBorderlessLayout(false);
    EXPECT_FALSE(f.setting->getIsBorderlessLayout());
    // Also keeps the next check from reading the front of an empty list.
    ASSERT_GE(recorder.ids.size(), 2u);
    // The lost ability is announced first and the switched-off state follows, exactly once.
    EXPECT_EQ(recorder.ids.front(), pid::LayoutSetting_CanBorderlessLayout);
    EXPECT_EQ(recorder.count(pid::LayoutSetting_IsBorderlessLayout), 1);
    f.setting->removeObserver(&recorder);
}

TEST(LayoutSetting, BorderlessHidesRegistrationMarksWithoutLosingTheChoice) {
    LayoutSettingFixture f;
    f.marks->setIsUsingRegistrationMarks(true);
    f.start();
    // Pulls the choice made on the printer marks before the start into the setting.
    f.setting->synchronizePrinterMarks();
    EXPECT_TRUE(f.setting->getIsUsingRegistrationMarks());
    f.setting->setCanBorderlessLayout(true);
    f.setting->setIsBorderlessLayout(true);
    // What the getter gives is the stored choice combined with the borderless state. The choice
    // itself and the printer marks stay on, so nothing has to be remembered elsewhere.
    EXPECT_FALSE(f.setting->getIsUsingRegistrationMarks());
    EXPECT_TRUE(f.setting->getRegistrationMarksChoice());
    EXPECT_TRUE(f.marks->getIsUsingRegistrationMarks());
    PropertyRecorder recorder;
    f.setting->addObserver(&recorder);
    // Leaving borderless brings the marks back without anyone choosing them again. Observers must
    // be told, since the visible value changes although the stored choice does not.
    f.setting->setIsBorderlessLayout(false);
    EXPECT_TRUE(f.setting->getIsUsingRegistrationMarks());
    EXPECT_EQ(recorder.count(pid::LayoutSetting_IsUsingRegistrationMarks), 1);
    f.setting->removeObserver(&recorder);
}

TEST(LayoutSetting, RegistrationMarksChoiceWritesThroughToThePrinterMarks) {
    LayoutSettingFixture f;
    f.start();
    f.setting->setIsUsingRegistrationMarks(true);
    EXPECT_TRUE(f.marks->getIsUsingRegistrationMarks());
    // A change made on the printer marks comes back into the setting.
    f.marks->setIsUsingRegistrationMarks(false);
    EXPECT_FALSE(f.setting->getIsUsingRegistrationMarks());
    auto rm = RegistrationMarks::create();
    f.marks->setRegistrationMarks(rm);
    EXPECT_EQ(f.setting->getRegistrationMarks(), rm);
    // Printer marks that are gone leave nothing behind.
    f.marks.reset();
    EXPECT_EQ(f.setting->getPrinterMarks(), nullptr);
}

TEST(LayoutSetting, ApplyingModeNeedsTheCategoryToOfferTheOption) {
    LayoutSettingFixture f;
    f.start();
    f.setting->toDefault();
    EXPECT_EQ(f.setting->getApplyingMode(), ImageSlotApplyingAllPages);
    // The default depends on the category: standard starts with applying to all pages, while
    // arrange falls back to the current slot.
    f.setting->setLayoutCategoryType(kCategoryArrange);
    f.setting->toDefault();
    EXPECT_EQ(f.setting->getApplyingMode(), ImageSlotApplyingCurrent);
    f.setting->setIsApplyingAllImages(true);
    EXPECT_EQ(f.setting->getApplyingMode(), ImageSlotApplyingAllImages);
    EXPECT_EQ(f.setting->getRegisteredPresetLayoutTypes().size(), 3u);
    EXPECT_EQ(f.setting->getDefaultPresetLayoutTypeInfo()->getPresetLayoutType(), PresetLayoutTwo);
    EXPECT_EQ(f.setting->getRegisteredPresetLayoutTypeInfo(PresetLayoutSix)->getPresetLayoutType(),
              PresetLayoutSix);
    // A preset that the category has not registered gives null, so the result needs a check before
    // use.
    EXPECT_EQ(f.setting->getRegisteredPresetLayoutTypeInfo(PresetLayoutOne), nullptr);
}

TEST(LayoutSetting, CentreAlignmentByIdRemembersCentringBetweenTheAxes) {
    auto setting = LayoutSetting::create();
    // From current 0 and previous 0 to 3: 3 both current and previous.
    setting->setCurrentCenterAlignmentById(3);
    EXPECT_EQ(setting->getCurrentCenterAlignment()->getId(), 3);
    EXPECT_EQ(setting->getPrevCenterAlignment()->getId(), 3);
    // Directly to 2 leaves 3 as previous; then by id to 3: 1 becomes previous.
    setting->setCurrentCenterAlignment(setting->getCenterAlignment(2));
    EXPECT_EQ(setting->getPrevCenterAlignment()->getId(), 3);
    // Going by identifier from one axis to the other, 2 to 3, records centring 1 as previous
    // instead of the 2 that was really current. The direct setter above does not do this, so the
    // two are not interchangeable.
    setting->setCurrentCenterAlignmentById(3);
    EXPECT_EQ(setting->getCurrentCenterAlignment()->getId(), 3);
    EXPECT_EQ(setting->getPrevCenterAlignment()->getId(), 1);
    // Going back to 0 leaves the remembered 1 alone.
    setting->setCurrentCenterAlignmentById(0);
    EXPECT_EQ(setting->getPrevCenterAlignment()->getId(), 1);
    // An unknown identifier clears the current margin alignment here, whereas restoring a
    // favourite falls back to the first item.
    setting->setCurrentMarginAlignmentById(9);
    EXPECT_EQ(setting->getCurrentMarginAlignment(), nullptr);
}
