// The print settings model as a whole: start-up, the clone, the forwarding of
// change requests to the manager and the announcements of its commands.
#include "PrintSettingFixture.h"

#include "qmk/printsettings/ClearCoatInfo.h"

#include <gtest/gtest.h>

namespace qmk::model::testing {
namespace {

// This drives the model without the fixture, because the fixture re-reads the printer and then
// clears the recorded calls.
TEST(PrintSetting, StartsUpInTheManagersOrder) {
    fakes::FakeCategory category;
    auto model = PrintSetting::create();
    auto owned = std::make_unique<RecordingPrintSettingManager>();
    auto* manager = owned.get();
    model->initializeAtStartup(std::move(owned), true, true, MarginBorderlessLevel::Level3, "de",
                               nullptr, nullptr, &category);
    // Comparing the whole list fixes the order and also rules out extra calls. The language comes
    // first, ahead of reading the custom sizes.
    EXPECT_EQ(manager->calls,
              (std::vector<std::string>{
                  "initializeLanguage de", "fetchCustomPaperSizes", "changeCurrentFitRollMode 1",
                  "changeCurrentMarginBorderlessLevel 3", "changeUseFinestPrintQuality 1"}));
    // CRP is available here and so Enabled at once, while DRP stays Disabled until CRP is in use.
    EXPECT_EQ(model->getCrpStatus(), StateID::Enabled);
    EXPECT_EQ(model->getDrpStatus(), StateID::Disabled);
    // The slot sizes are there straight after start-up, before fetchAll has been called.
    EXPECT_EQ(model->getAllSlotPaperSizes().size(), 150u);
}

// A clone takes over the current values and the manager, but not the histories or the gallery wrap
// state.
TEST(PrintSetting, ACloneSharesTheManagerButStartsWithEmptyHistories) {
    PrintSettingFixture f;
    f.model->addSelectHistoryPaperSizeIdsAtIndex(1);
    f.model->addSelectHistorySlotSizeIds("SlotSizeMenu_OriginalSize");
    f.model->setIsGalleryWrap(true);
    // Without a history in the original, the empty histories of the clone would prove nothing.
    ASSERT_FALSE(f.model->getSaveSelectHistoryIds(true).empty());

    auto clone = f.model->clone();
    EXPECT_TRUE(clone->getSaveSelectHistoryIds(true).empty());
    EXPECT_TRUE(clone->getSaveSelectHistoryIds(false).empty());
    EXPECT_FALSE(clone->context().isGalleryWrap);
    EXPECT_EQ(clone->getInputBins(), f.model->getInputBins());
    EXPECT_EQ(clone->getCurrentPaperSize(), f.model->getCurrentPaperSize());
    // Both models hold the same manager object, so a change requested on the clone reaches the
    // manager the original uses too. A clone is not a sandbox for trying settings.
    EXPECT_EQ(clone->context().manager, f.model->context().manager);

    f.manager->calls.clear();
    EXPECT_TRUE(clone->changeCurrentClearCoatIndex(2));
    EXPECT_EQ(f.manager->calls, std::vector<std::string>{"changeCurrentClearCoatIndex 2"});
}

// Availability is fixed at start-up. When it is false, both states stay Hidden whatever is
// requested; when it is true, DRP follows the CRP choice: On gives Enabled and Off gives Disabled.
TEST(PrintSetting, CrpStatusChangesOnlyWhenCrpIsAvailable) {
    for (bool available : {false, true}) {
        PrintSettingFixture f(available);
        // Disabled goes first so that the following Enabled is a real change in the available
        // case.
        f.model->setCrpStatus(StateID::Disabled);
        f.model->setCrpStatus(StateID::Enabled);
        EXPECT_EQ(f.model->getCrpStatus(), available ? StateID::Enabled : StateID::Hidden);
        f.model->changeUsingCrpState(SelectionStateID::On);
        EXPECT_EQ(f.model->getDrpStatus(), available ? StateID::Enabled : StateID::Hidden);
        EXPECT_EQ(f.model->isDRPAvairable(), available);
        f.model->changeUsingCrpState(SelectionStateID::Off);
        EXPECT_EQ(f.model->getDrpStatus(), available ? StateID::Disabled : StateID::Hidden);
    }
}

// These two setters announce even when the value stays the same, so an observer cannot take the
// announcement as proof of a change.
TEST(PrintSetting, TheCrpChoiceIsAnnouncedEvenUnchanged) {
    PrintSettingFixture f;
    RecordingObserver observer;
    f.model->addObserver(&observer);
    f.model->changeUsingCrpState(SelectionStateID::Off);
    f.model->changeUsingDrpState(SelectionStateID::Off);
    EXPECT_EQ(observer.count(pid::PrintSetting_UsingCRPState), 1u);
    EXPECT_EQ(observer.count(pid::PrintSetting_UsingDRPState), 1u);
    f.model->removeObserver(&observer);
}

// Without a manager, requests that return bool answer false, but those that return MQTResult
// answer Success. A caller cannot tell from Success that anything was done.
TEST(PrintSetting, BeforeStartUpEveryRequestIsANoOpButTheHeadWayIsKept) {
    auto model = PrintSetting::create();
    RecordingObserver observer;
    model->addObserver(&observer);
    EXPECT_FALSE(model->changeCurrentMediaType(nullptr));
    EXPECT_FALSE(model->changeCurrentInputBinIndex(1));
    EXPECT_FALSE(model->fetchAll());
    EXPECT_FALSE(model->initializeToDefault());
    EXPECT_FALSE(model->changeMarginBorderlessLevel(MarginBorderlessLevel::Level2));
    EXPECT_EQ(model->changeCurrentPaperSizeIndex(0, nullptr), MQTResult::Success);
    EXPECT_EQ(model->currentPaperSizeToDefault(), MQTResult::Success);
    EXPECT_EQ(model->applyNestingRollPaperSize(Size100mm(32900, 50000)), MQTResult::Success);
    EXPECT_EQ(model->currentMediaProfileFileName(), "");
    // Checked before the head way is set, so it covers just the requests above: none of them may
    // announce anything.
    EXPECT_TRUE(observer.ids.empty());
    EXPECT_EQ(model->changePrintHeadWay(true), MQTResult::Success);
    EXPECT_TRUE(model->context().printHeadWay);
    EXPECT_EQ(model->getCrpStatus(), StateID::Hidden);
    // Indexes read -1 before start-up, meaning nothing is selected. The roll paper option, by
    // contrast, already exists and is not null.
    EXPECT_EQ(model->getCurrentPrintQualityIndex(), -1);
    EXPECT_EQ(model->getCurrentClearCoatIndex(), -1);
    EXPECT_NE(model->getRollPaperOption(), nullptr);
    model->removeObserver(&observer);
}

// Announcements are held back until the whole command has run, so an observer that reads the model
// never sees it half way into nesting. Each property is then announced once, however many steps
// touched it.
TEST(PrintSetting, ACommandAnnouncesEachChangedPropertyOnceAfterItIsDone) {
    PrintSettingFixture f;
    // Rotation must be on beforehand, or entering nesting would have no rotation to turn off and
    // the check in the observer below would lose its marker.
    f.model->setIsRotate90Angle(true);
    RecordingObserver observer;
    struct Ended : Observer {
        RecordingPrintSettingManager* manager = nullptr;
        std::vector<bool> done;
        void recievePropertyChanged(PropertyId, Observable*, Observer*) override {
            // The last step of entering nesting has already run.
            done.push_back(manager->count("changeCurrentRotate90Angle 0") == 1);
        }
    } ended;
    // Set before registration, since the observer reads the manager at every announcement.
    ended.manager = f.manager;
    f.model->addObserver(&observer);
    f.model->addObserver(&ended);

    f.model->setIsNesting(true);

    EXPECT_EQ(observer.count(pid::PrintSetting_InputBins), 1u);
    EXPECT_EQ(observer.count(pid::PrintSetting_CurrentInputBinIndex), 1u);
    EXPECT_EQ(observer.count(pid::PrintSetting_CurrentInputBin), 1u);
    EXPECT_EQ(observer.count(pid::PrintSetting_MarginBorderlessLevel), 1u);
    EXPECT_EQ(observer.count(pid::PrintSetting_IsRotate90Angle), 1u);
    // The loop below would pass on an empty list, so at least one announcement is required first.
    ASSERT_FALSE(ended.done.empty());
    for (bool done : ended.done) {
        EXPECT_TRUE(done);
    }
    f.model->removeObserver(&ended);
    f.model->removeObserver(&observer);
}

// Both answers are derived from the roll paper property: with it the type is 1 and nesting is
// available, without it the type is 0 and nesting is not. Going from true to false shows that
// neither is remembered.
TEST(PrintSetting, TheProductTypeAndNestingFollowRollPaper) {
    PrintSettingFixture f;
    for (bool roll : {true, false}) {
        f.model->setHasRollPaper(roll);
        EXPECT_EQ(f.model->getProductType(), roll ? 1 : 0);
        EXPECT_EQ(f.model->isAvailableNesting(), roll);
    }
}

// Everything up to the last slash is cut off, and with no profile path set the answer is an empty
// string, not an error.
TEST(PrintSetting, TheMediaProfileIsOnlyItsFileName) {
    PrintSettingFixture f;
    EXPECT_EQ(f.model->currentMediaProfileFileName(), "");
    f.manager->iccProfilePath = "/usr/share/marquetta/profiles/Glossy.icc";
    EXPECT_EQ(f.model->currentMediaProfileFileName(), "Glossy.icc");
}

TEST(PrintSetting, AnswersTheColourModelsClearCoatQuestion) {
    PrintSettingFixture f;
    auto coat = ClearCoatInfo::create();
    coat->setId(static_cast<dp::ClearCoat>(3));
    f.model->setClearCoats({coat});
    // The index points into the list, so the list has to be filled first.
    f.model->setCurrentClearCoatIndex(0);
    // The model serves two interfaces that ask the same question. Calling through each reference
    // checks that both lead to the same answer.
    const IClearCoatInfoProvider& provider = *f.model;
    EXPECT_TRUE(provider.isCurrentClearCoatExceptionWhite());
    const IPrintSettingAccessor& accessor = *f.model;
    EXPECT_TRUE(accessor.isCurrentClearCoatExceptionWhite());
    EXPECT_FALSE(accessor.useClearCoat());
}

// The current bin is looked up from the index and the list of bins. Index 1 gives the roll bin,
// while 2 is past the end and gives null, so callers must allow for null.
TEST(PrintSetting, TheCurrentBinFollowsItsIndex) {
    PrintSettingFixture f;
    f.model->setCurrentInputBinIndex(1);
    EXPECT_EQ(f.model->getCurrentInputBin(), f.manager->roll_);
    // The qualified call bypasses the model's own version, so the base class is checked
    // separately.
    EXPECT_EQ(f.model->PrintSettingBase::getCurrentInputBin(), f.manager->roll_);
    f.model->setCurrentInputBinIndex(2);
    EXPECT_EQ(f.model->PrintSettingBase::getCurrentInputBin(), nullptr);
}

} // namespace
} // namespace qmk::model::testing
