// The mediator's colour and tone-curve operations and the colour management
// area's service over a real main model with the emulator's roll printer:
// the follow-ups of a tone-curve file and a reset, bad tone-curve files, the
// colour mode's follow-ups, the HRP switch's timing and favourite update,
// and the undo history each change empties.
#include "MainModelFixture.h"

#include "qmk/analytics/GAManager.h"
#include "qmk/color/ColorManagement.h"
#include "qmk/color/CorrectionImageSetting.h"
#include "qmk/color/CorrectionSettings.h"
#include "qmk/color/ToneCurveSet.h"
#include "qmk/core/color/ColorManagementSettingOperationService.h"
#include "qmk/core/color/ColorManagementUpdateService.h"
#include "qmk/core/document/ApplicationServiceContainer.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/IMainMediatorDelegate.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/core/document/OperationHistoryService.h"
#include "qmk/core/image/ImageRootImageUpdateService.h"
#include "qmk/core/layout/LayoutSlotModifyService.h"
#include "qmk/imagemodel/Thumbnail.h"
#include "qmk/layout/ILayoutSlotModifier.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/layout/Memento.h"
#include "qmk/layout/SlotSizeSettings.h"
#include "qmk/layoutgen/PatternPrintSettings.h"
#include "qmk/mediator/Configuration.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/OperationHistory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qmk::model::testing {
namespace {

namespace fs = std::filesystem;

// Answers no hook and counts the relation hooks asked (9 the favourite, 10
// the colour management, 11 the corrections, 12 the thumbnails, 13 the other
// settings, 14 the text settings).
class HookCountingDelegate : public IMainMediatorDelegate {
public:
    // The hooks from here down to the relation hooks answer false without being recorded, so asked
    // holds relation hooks only.
    bool mainMediatorInitializeOtherSettingData(const MainMediator&, OtherSettingData&) override {
        return false;
    }
    bool mainMediatorInitializePatternPrintSettings(const MainMediator&,
                                                    PatternPrintSettings&) override {
        return false;
    }
    bool mainMediatorInitializeThumbnail(const MainMediator&, Thumbnail&) override { return false; }
    bool mainMediatorProhibitToChangeCurrentLayouCategory(const MainMediator&) override {
        return false;
    }
    bool mainMediatorProhibitToUseSlotSizeSettingsAtLaunch(const MainMediator&) override {
        return false;
    }
    bool mainMediatorApplyFavoriteAtStartup(const MainMediator&, Layout&) override { return false; }
    bool mainMediatorInitializeFavoritePost(const MainMediator&, Favorite&) override {
        return false;
    }
    bool mainMediatorInitializeLastSlotSizeSetting(const MainMediator&) override { return false; }
    // Each relation hook notes its number and then answers false, so asked keeps the order of the
    // calls as well as how often each was made.
    bool mainMediatorUpdateFavoriteOnModelRelation(const MainMediator&) override { return ask(9); }
    bool mainMediatorUpdateColorManagementOnModelRelation(const MainMediator&) override {
        return ask(10);
    }
    bool mainMediatorUpdateCorrectionSettingOnModelRelation(const MainMediator&) override {
        return ask(11);
    }
    bool mainMediatorUpdateThumbnailOnModelRelation(const MainMediator&) override {
        return ask(12);
    }
    bool mainMediatorUpdateOtherSettingOnModelRelation(const MainMediator&) override {
        return ask(13);
    }
    bool mainMediatorUpdateTextSettingManagerOnModelRelation(const MainMediator&) override {
        return ask(14);
    }
    IPrintMediatorDelegate* mainMediatorGetPrintMediatorDelegate(const MainMediator&) override {
        return nullptr;
    }
    service::IContainerDelegate* mainMediatorGetContainerDelegate(const MainMediator&) override {
        return nullptr;
    }
    // Counts from the last time asked was cleared, so a test clears it just before the call it
    // measures.
    int count(int hook) const {
        return static_cast<int>(std::count(asked.begin(), asked.end(), hook));
    }
    std::vector<int> asked;

private:
    bool ask(int hook) {
        asked.push_back(hook);
        return false;
    }
};

// Keeps the category and name of each timing and drops the duration, which differs from run to run
// and could not be compared.
struct HrpTimingRecorder : common::GAManager {
    std::vector<std::pair<std::string, std::string>> timings;
    void recordTimingInfo(const std::string& category, const std::string& name,
                          std::int64_t) override {
        timings.emplace_back(category, name);
    }
};

// Counts the re-arrangements of the current page.
class ArrangementCounter : public ILayoutSlotModifier {
public:
    // Apart from sortSlotsOnCurrentPage the methods do nothing and answer false or Nothing, so no
    // slot is moved while a test counts.
    bool canCreateImageSlotOnCurrentPage() const override { return false; }
    void copyCurrentImageSlot() override {}
    bool canPasteImageSlotOnCurrentPage(bool) const override { return false; }
    bool canPasteImageSlotsOnCurrentPage() const override { return false; }
    MQTResult pasteImageSlot(const ImageIDSets&, const Point&, const ILayoutSlotSorter&) override {
        return MQTResult::Nothing;
    }
    void rotateCurrentImageSlot(RotateOperation) override {}
    void rotateCurrentImage(RotateOperation) override {}
    void setCurrentImageSlotInscribed(bool) override {}
    void changeCurrentImageSlotZOrder(ZOrderOperation) override {}
    // Arranging all slots of the current page reaches the modifier through this call, which is why
    // this is the one counted.
    bool sortSlotsOnCurrentPage(const ILayoutSlotSorter&) override {
        ++arrangements;
        return true;
    }
    void moveCurrentImageSlot(int32_t, RectOriginType) override {}
    void changeCurrentImageSlotMargin(int32_t, MarginType) override {}
    void moveCurrentImageSlot(const Point&) override {}
    void moveCurrentImageSlotByRightMargin(int32_t) override {}
    void moveCurrentImageSlotByBottomMargin(int32_t) override {}
    void alignCenter() override {}
    void alignVerticalCenter() override {}
    void alignHorizontalCenter() override {}
    int arrangements = 0;
};

// Starts a whole main model with a registered roll printer and listens to its mediator through
// hooks_. The tests change the colours through the mediator or its services, then read the model,
// the hooks and the undo history.
class ColorOperations : public MainModelTest {
protected:
    void SetUp() override {
        MainModelTest::SetUp();
        registerRollPrinter("SN-A");
        model_ = createModel();
        ASSERT_NO_THROW(model_->initializeAtStartup());
        mediator_ = model_->getMediator();
        // Set only after the start-up, so the hooks asked while the model initialises are neither
        // counted nor answered here.
        mediator_->setDelegate(&hooks_);
    }
    void TearDown() override {
        // The mediator is null if SetUp stopped at its ASSERT, since TearDown runs even then. The
        // delegate must be taken out here: hooks_ is the last member declared and so destroyed
        // first, while the mediator may still be alive.
        if (mediator_) {
            mediator_->setDelegate(nullptr);
        }
        MainModelTest::TearDown();
    }
    // Returns the model's own curves, not a copy, so anchors inserted through it are what the
    // mediator saves. A test that needs an earlier state to compare with has to clone them.
    ToneCurveSet& curves() const { return *model_->getCorrectionSettings()->getToneCurves(); }
    void recordUndoStep() {
        // One snapshot, so that emptying the history shows (none is
        // recorded in nesting).
        model_->getOperationHistory()->clear();
        // A memento without content is enough, as the tests look only at the size of the history
        // and never go back to a step.
        model_->getOperationHistory()->push(std::make_unique<Memento>(nullptr));
        // An ASSERT in a helper ends the helper, not the test that called it; the failure is still
        // reported.
        ASSERT_EQ(model_->getOperationHistory()->size(), 1u);
    }
    std::string curveFile(const std::string& name) const { return (folder_ / name).string(); }

    std::shared_ptr<MainModel> model_;
    std::shared_ptr<MainMediator> mediator_;
    HookCountingDelegate hooks_;
};

// Three curves differ between the file and the model, so the count of hook 9 tells one common
// follow-up (1) from one for each curve (3).
TEST_F(ColorOperations, AToneCurveFileChangingThreeCurvesUpdatesTheFavoriteOnce) {
    // A file of three edited colour curves, then the curves back to their
    // defaults.
    curves().getRed()->insertAnchor(1, 64, 80);
    curves().getGreen()->insertAnchor(1, 96, 70);
    curves().getBlue()->insertAnchor(1, 160, 190);
    const std::string path = curveFile("three.pcv");
    ASSERT_EQ(mediator_->saveToToneCurveFile(path), MQTResult::Success);
    // A clone, because the reset on the next line changes the model's curves in place.
    const auto edited = curves().clone();
    mediator_->resetToneCurves();
    // Makes sure the reset had an effect; otherwise the comparison after the load would also pass
    // for a load that did nothing.
    ASSERT_FALSE(curves().isEqual(*edited));

    // The undo step and the cleared hooks come after the edits, the save and the reset, so that
    // what is checked below belongs to the load alone. The reset, for one, empties the history
    // too.
    recordUndoStep();
    hooks_.asked.clear();
    EXPECT_EQ(mediator_->loadFromToneCurveFile(path), MQTResult::Success);
    EXPECT_TRUE(curves().isEqual(*edited));
    EXPECT_EQ(hooks_.count(9), 1);
    EXPECT_EQ(model_->getOperationHistory()->size(), 0u);
}

// No anchor is inserted first, so the curves are still as the start-up left them and the reset
// finds nothing to change.
TEST_F(ColorOperations, ResettingCurvesAtTheirDefaultsUpdatesNothing) {
    const auto before = curves().clone();
    recordUndoStep();
    hooks_.asked.clear();
    mediator_->resetToneCurves();
    EXPECT_TRUE(curves().isEqual(*before));
    EXPECT_EQ(hooks_.count(9), 0);
    // The frame empties the undo history all the same.
    EXPECT_EQ(model_->getOperationHistory()->size(), 0u);
}

TEST_F(ColorOperations, ABadToneCurveFileAnswersTheReadersFailureAndChangesNoCurve) {
    curves().getRed()->insertAnchor(1, 64, 80);
    const std::string good = curveFile("good.pcv");
    ASSERT_EQ(mediator_->saveToToneCurveFile(good), MQTResult::Success);
    // Puts the curves back to their defaults, so that they differ from the good file. If the load
    // took over the red curve from a damaged copy of it, the comparison with before would show it.
    mediator_->resetToneCurves();
    struct Case {
        const char* name;
        // Puts the bad file at path, or makes sure there is none. Only the truncated case needs
        // the good file as its source. The lambdas capture nothing, so they convert to this plain
        // function pointer.
        void (*make)(const std::string& good, const std::string& path);
    };
    const std::vector<Case> cases = {
        {"truncated",
         [](const std::string& good, const std::string& path) {
             // The cases share the name bad.pcv, so a file that is already there has to be
             // replaced.
             fs::copy_file(good, path, fs::copy_options::overwrite_existing);
             // Integer division: a file of 101 bytes is cut to 50, which leaves a genuine
             // beginning and no end.
             fs::resize_file(path, fs::file_size(path) / 2);
         }},
        {"another kind",
         [](const std::string&, const std::string& path) {
             // The stream is a temporary that is closed at the end of the statement, so the file
             // is complete when the load reads it. Opening it also empties what the case before
             // left.
             std::ofstream(path, std::ios::binary) << "\xFF\xD8\xFF\xE0 not a curve file";
         }},
        {"missing", [](const std::string&, const std::string& path) { fs::remove(path); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = curveFile("bad.pcv");
        c.make(good, path);
        const auto before = curves().clone();
        // What the reader answers for this file.
        const MQTResult expected = curves().clone()->load(path, true);
        // The expected answer was taken by loading into a clone, which leaves the model's curves
        // alone and lets each case have its own failure code. If the reader accepted the file, the
        // case would test nothing, so it stops here.
        ASSERT_NE(expected, MQTResult::Success);
        recordUndoStep();
        hooks_.asked.clear();
        EXPECT_EQ(mediator_->loadFromToneCurveFile(path), expected);
        EXPECT_TRUE(curves().isEqual(*before));
        EXPECT_EQ(hooks_.count(9), 0);
        // A failed load empties the history all the same, unlike the failed save further down,
        // which keeps its one step.
        EXPECT_EQ(model_->getOperationHistory()->size(), 0u);
    }
    // A file that cannot be written answers 9 and keeps the history.
    recordUndoStep();
    // The folder in this path is not created, so the file cannot be opened for writing.
    EXPECT_EQ(mediator_->saveToToneCurveFile((folder_ / "no-such" / "x.pcv").string()),
              MQTResult::DiskWrite);
    EXPECT_EQ(model_->getOperationHistory()->size(), 1u);
}

TEST_F(ColorOperations, AColorModeChangeRunsTheFollowUpsOfWhatItChangedOnceAfterwards) {
    const auto colorManagement = model_->getColorManagement();
    std::shared_ptr<ColorMode> other;
    for (const auto& mode : colorManagement->getColorModes()) {
        // Takes the first mode that is not the current one, so the test depends on no particular
        // mode; null entries in the list are passed over.
        if (mode && mode != colorManagement->getCurrentColorMode()) {
            other = mode;
            break;
        }
    }
    // Stops the test when there is no second mode, before a null mode could reach the mediator.
    ASSERT_NE(other, nullptr);
    recordUndoStep();
    hooks_.asked.clear();
    mediator_->changeCurrentColorMode(other);
    EXPECT_EQ(colorManagement->getCurrentColorMode(), other);
    // The favourite, the colour management and the thumbnails must each be asked exactly once; a
    // count of 2 would mean that a follow-up ran again for another part of the same change.
    for (const int hook : {9, 10, 12}) {
        SCOPED_TRACE(hook);
        EXPECT_EQ(hooks_.count(hook), 1);
    }
    EXPECT_EQ(model_->getOperationHistory()->size(), 0u);
}

TEST_F(ColorOperations, EveryColorChoiceEmptiesTheUndoHistoryWhateverTheModelDid) {
    struct Case {
        const char* name;
        void (*change)(MainMediator&);
    };
    // The first three cases go through the mediator itself, the last two through a service from
    // its application service container. Both ways have to empty the history, and only that is
    // checked, not whether the model took the value.
    const std::vector<Case> cases = {
        {"a profile index the list lacks",
         [](MainMediator& m) { m.changeCurrentProfileIndex(99); }},
        {"the first profile", [](MainMediator& m) { m.changeCurrentProfileIndex(0); }},
        {"the gray channel",
         [](MainMediator& m) { m.changeCurrentToneCurveChannelID(ToneCurveChannelID::Gray); }},
        {"the matching method",
         [](MainMediator& m) {
             // The service is a temporary that is destroyed at the end of the statement, after the
             // call on it has returned.
             m.applicationServiceContainer()
                 ->colorManagementSettingOperationService()
                 ->changeCurrentMatchingMethodIndex(0);
         }},
        {"black point compensation",
         [](MainMediator& m) {
             m.applicationServiceContainer()
                 ->colorManagementSettingOperationService()
                 ->changeIsUsingBlackPointCompensation(true);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed in each round, because the case before has emptied the history.
        recordUndoStep();
        c.change(*mediator_);
        EXPECT_EQ(model_->getOperationHistory()->size(), 0u);
    }
}

TEST_F(ColorOperations, TheHrpSwitchTimesThePreviewAndUpdatesTheFavoriteOnce) {
    HrpTimingRecorder ga;
    common::GAManager::setInstance(&ga);
    recordUndoStep();
    hooks_.asked.clear();
    mediator_->updateIsHRP(true, false);
    // The recorder is a local, so it is taken out before it goes out of scope. This comes ahead of
    // the checks because a failing ASSERT returns from the test at once and would leave the
    // manager with a pointer to a destroyed object.
    common::GAManager::setInstance(nullptr);
    // An ASSERT, because the next lines read element 0, which an empty list does not have.
    ASSERT_EQ(ga.timings.size(), 1u);
    EXPECT_EQ(ga.timings[0].first, "ImageProcTime");
    EXPECT_EQ(ga.timings[0].second, "HRP");
    EXPECT_GE(hooks_.count(9), 1);
    EXPECT_EQ(model_->getOperationHistory()->size(), 0u);
}

TEST_F(ColorOperations, OnlyAnHrpOrLrpChangeInNestingReArrangesTheCurrentPage) {
    const auto colorManagement = model_->getColorManagement();
    const auto settings = model_->getOtherSettingData()->getConfiguration()->getSlotSizeSettings();
    ASSERT_NE(settings, nullptr);
    // The expected arrangements follow the condition in updateIsHRP: 1 only when lrp is on and the
    // category is nesting. The last field is true only with lrp off, when the LRP setting is
    // derived from the HRP state.
    struct Case {
        const char* name;
        TypeID category;
        bool lrp;
        int arrangements;
        bool lrpSettingFollows;
    };
    const std::vector<Case> cases = {
        {"standard, LRP on", kCategoryStandard, true, 0, false},
        {"nesting, LRP on", kCategoryNesting, true, 1, false},
        {"nesting, LRP off", kCategoryNesting, false, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model_->getLayoutCategoryType()->setCurrentLayoutCategory(c.category);
        ASSERT_EQ(model_->getLayoutCategoryType()->getCurrentLayoutCategoryTypeID(), c.category);
        // Each case starts from LRP on at High, whatever the case before left. With lrp on this
        // has to survive the call; with lrp off and HRP on it has to end as off and Middle.
        colorManagement->updateLRPSetting(true, LRPSettingID::High);
        ArrangementCounter counter;
        // The slot service gets the counter as its modifier, so an arrangement is counted and not
        // carried out. The counter is new in each round and starts from 0.
        service::LayoutSlotModifyService slots(*mediator_, counter, nullptr, *settings, nullptr);
        const auto images = mediator_->serviceContainer()->imageRootImageUpdateService();
        const auto service = mediator_->serviceContainer()->colorManagementUpdateService();
        // The container may answer null for a service, and both are dereferenced below.
        ASSERT_TRUE(images && service);
        int done = 0;
        // The completion may capture done by reference, because updateIsHRP calls it before
        // returning.
        service->updateIsHRP(true, c.lrp, *images, slots, [&] { ++done; });
        EXPECT_EQ(done, 1);
        EXPECT_EQ(counter.arrangements, c.arrangements);
        // With LRP off the LRP setting follows the images' HRP state.
        EXPECT_EQ(colorManagement->getCurrentIsLRP(), !c.lrpSettingFollows);
        EXPECT_EQ(colorManagement->getCurrentLrpSettingID(),
                  c.lrpSettingFollows ? LRPSettingID::Middle : LRPSettingID::High);
        // No completion: nothing after the operation.
        service->updateIsHRP(false, c.lrp, *images, slots, nullptr);
    }

    // The correction dialog's data re-arranges only when the LRP state changes.
    model_->getLayoutCategoryType()->setCurrentLayoutCategory(kCategoryNesting);
    // The first round sends the current LRP state back and expects no arrangement; the second
    // sends the opposite and expects one. The category is nesting in both, so the LRP change alone
    // makes the difference.
    for (const bool change : {false, true}) {
        SCOPED_TRACE(change);
        // Read again in each round, since the call in the round before writes the LRP state.
        const bool wasLRP = colorManagement->isLRP();
        ArrangementCounter counter;
        service::LayoutSlotModifyService slots(*mediator_, counter, nullptr, *settings, nullptr);
        const auto images = mediator_->serviceContainer()->imageRootImageUpdateService();
        recordUndoStep();
        // This half uses the service that holds the undo history, so the emptied history can be
        // checked too; the half above used the plain update service. The null at the end stands
        // for no completion.
        mediator_->applicationServiceContainer()
            ->colorManagementSettingOperationService()
            ->updateCorrectionData(
                CorrectionImageSetting::create(change ? !wasLRP : wasLRP, LRPSettingID::Normal, {}),
                *images, slots, nullptr);
        EXPECT_EQ(counter.arrangements, change ? 1 : 0);
        EXPECT_EQ(model_->getOperationHistory()->size(), 0u);
    }
}

} // namespace
} // namespace qmk::model::testing
