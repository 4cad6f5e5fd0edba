// The view models of the print settings dialogs and of the privacy-policy
// and progress windows on their real presentation models.
#include "PrintSettingsViewModelSupport.h"

#include "qmk/presentation/framework/ProgressWindowPresentationModel.h"
#include "qmk/presentation/mainwindow/PrivacyPolicyWindowPresentationModelBase.h"
#include "qmk/presentation/printsettings/CRPSettingWindowPresentationModel.h"
#include "qmk/presentation/printsettings/CustomPrintQualityWindowPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeEditWindowPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeSettingWindowPresentationModel.h"
#include "qmk/presentation/printsettings/PrintQualityInfoPresentationModel.h"
#include "qmk/presentation/printsettings/RollPaperOptionWindowPresentationModel.h"
#include "qmk/presentation/printsettings/SelectMediaTypeWindowPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/viewmodel/QMKCRPSettingDataViewModel.h"
#include "qmk/ui/viewmodel/QMKCRPSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKCustomPrintQualityWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeEditWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeEditWindowViewModelBase.h"
#include "qmk/ui/viewmodel/QMKPaperSizeSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintQualityInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKPrivacyPolicyWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKProgressWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKRollPaperOptionWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKSelectMediaTypeWindowItemViewModel.h"
#include "qmk/ui/viewmodel/QMKSelectMediaTypeWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKSize100mmViewModel.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using namespace view_model;
using Text = std::optional<std::string>;
using Keys = std::vector<std::string>;
using printtest::AnnouncedKeys;
using printtest::ClosingOwner;

// Tests window view models by issuing commands and edits on them and reading the outcome from the
// presentation model behind. Tests about closing register owner_ as the window's delegate; its
// closed list gains an entry each time a window closes. Announced keys are compared as sequences,
// so the order in which a view model announces its changes is part of what is checked. Two derived
// fixtures add shared data, one a list of paper sizes and the other helpers for quality levels.
class PrintSettingsDialogViewModels : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        QMKSize100mmViewModel::installCallbacks();
        QMKPaperSizeDataViewModel::installCallbacks();
        QMKPrintQualityInfoViewModel::installCallbacks();
        QMKCRPSettingDataViewModel::installCallbacks();
        QMKSelectMediaTypeWindowItemViewModel::installCallbacks();
        QMKSelectMediaTypeWindowViewModel::installCallbacks();
        QMKCRPSettingWindowViewModel::installCallbacks();
        // This and the next three install through the Base class, while the tests ask
        // viewModelFrom for the derived view model, so the base callbacks have to serve the
        // derived type.
        QMKPaperSizeEditWindowViewModelBase::installCallbacks();
        QMKPaperSizeSettingWindowViewModelBase::installCallbacks();
        QMKCustomPrintQualityWindowViewModelBase::installCallbacks();
        QMKRollPaperOptionWindowViewModelBase::installCallbacks();
        QMKPrivacyPolicyWindowViewModel::installCallbacks();
        QMKProgressWindowViewModel::installCallbacks();
    }

    template <class V, class T> static std::shared_ptr<V> viewOf(const std::shared_ptr<T>& pm) {
        return QMKViewModelUtils::viewModelFrom<V>(pm);
    }

    // Windows receive its plain address, so it lives in the fixture and outlasts the windows that
    // tests hold as locals. closed keeps growing during a test, across all windows that use it.
    ClosingOwner owner_;
};

// ---- the media type selection window ----

TEST_F(PrintSettingsDialogViewModels, MediaTypeOkWithoutAnEnabledRowClosesWithEmptyResults) {
    const auto window = SelectMediaTypeWindowPresentationModel::create(nullptr);
    window->setWindowPresentationModelDelegate(&owner_);
    // Never enabled explicitly: the test relies on a new row starting out disabled.
    const auto disabled = SelectMediaTypeWindowItemPresentationModel::create();
    disabled->setInputBinId("rear");
    const auto enabled = SelectMediaTypeWindowItemPresentationModel::create();
    enabled->setInputBinId("roll");
    enabled->setIsEnabled(true);
    window->setItems({disabled, enabled});
    const auto vm = viewOf<QMKSelectMediaTypeWindowViewModel>(window);
    ASSERT_TRUE(vm->items());
    ASSERT_EQ(vm->items()->size(), 2u);

    // Nothing is selected yet, so there is no id to take, but the window closes all the same.
    vm->ok();
    EXPECT_EQ(window->getResultInputBinId(), "");
    // A disabled row can be selected, and the selection reaches the model; only ok declines to
    // take its id, so "rear" never becomes the result.
    vm->setSelectedItem((*vm->items())[0]);
    EXPECT_EQ(window->getSelectedItem(), disabled);
    vm->ok();
    EXPECT_EQ(window->getResultInputBinId(), "");
    // Both calls of ok closed the window although neither produced a result.
    EXPECT_EQ(owner_.closed.size(), 2u);

    // The enabled row is taken; cancel clears it again.
    AnnouncedKeys heard(*vm, {"selectedItem"});
    vm->setSelectedItem((*vm->items())[1]);
    // Selecting the same row again is no change and is not announced.
    vm->setSelectedItem((*vm->items())[1]);
    EXPECT_EQ(heard.heard, Keys{"selectedItem"});
    vm->ok();
    EXPECT_EQ(window->getResultInputBinId(), "roll");
    // The id "roll" left by the previous ok must not survive a cancel.
    vm->cancel();
    EXPECT_EQ(window->getResultInputBinId(), "");
    // Three times ok and one cancel make four closings.
    EXPECT_EQ(owner_.closed.size(), 4u);
}

TEST_F(PrintSettingsDialogViewModels, TheRollPaperNameIsHiddenExactlyWhileItIsNotVisible) {
    const auto row = SelectMediaTypeWindowItemPresentationModel::create();
    const auto vm = viewOf<QMKSelectMediaTypeWindowItemViewModel>(row);
    // A new row does not show the roll paper name, so the negated key starts as true.
    EXPECT_TRUE(vm->isVisibleRollPaperNameHidden());
    row->setIsVisibleRollPaperName(true);
    EXPECT_FALSE(vm->isVisibleRollPaperNameHidden());
    // The negation also works backwards: hidden written as true reaches the row as visible false.
    EXPECT_TRUE(vm->setValueForKey("isVisibleRollPaperNameHidden", std::any(true)));
    EXPECT_FALSE(row->getIsVisibleRollPaperName());
}

// ---- the CRP setting window ----

TEST_F(PrintSettingsDialogViewModels, CRPOkWithoutAChangeClosesUnsuccessfulAsCancelDoes) {
    // Both commands run through the same expectations, since ok with nothing changed has to end
    // like a cancel.
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "ok" : "cancel");
        const auto window = CRPSettingWindowPresentationModel::create(
            nullptr, model::ImageCacheSystemID::Main, {}, nullptr);
        window->setWindowPresentationModelDelegate(&owner_);
        const auto vm = viewOf<QMKCRPSettingWindowViewModel>(window);
        // owner_ is shared by both passes and not emptied between them, so the closings are
        // counted from here.
        const auto closedBefore = owner_.closed.size();
        ok ? vm->setDRPSetting() : vm->cancelDRPSetting();
        // Closing through ok is not enough for success; without a change the window reports false.
        EXPECT_FALSE(window->getIsSuccess());
        EXPECT_EQ(owner_.closed.size(), closedBefore + 1);
    }
}

TEST_F(PrintSettingsDialogViewModels,
       CRPRowsThatAreEqualPostNothingAndCommandsOfAGoneWindowDoNothing) {
    auto window = CRPSettingWindowPresentationModel::create(
        nullptr, model::ImageCacheSystemID::Main, {}, nullptr);
    const auto vm = viewOf<QMKCRPSettingWindowViewModel>(window);
    AnnouncedKeys heard(*vm, {"crpSrttingDatas"});
    // Hands the view model its own list back, the simplest list that is sure to be equal.
    vm->setCrpSrttingDatas(vm->crpSrttingDatas());
    EXPECT_TRUE(heard.heard.empty());

    const std::weak_ptr<QMKCRPSettingWindowViewModel> kept = vm;
    const auto held = vm;
    // Releases the window while the view model lives on, so the calls below run with no model
    // behind them.
    window.reset();
    held->systemDidChangeMonitorProfile();
    held->setDRPSetting();
    // No list differs from the list held so far, so the view model still takes and announces it
    // even with no window to push to.
    held->setCrpSrttingDatas(std::nullopt);
    // The single entry belongs to the last setter; neither of the two commands before it announced
    // the rows.
    EXPECT_EQ(heard.heard, Keys{"crpSrttingDatas"});
}

// ---- the custom paper size list and its edit window ----

class PaperSizeWindow : public PrintSettingsDialogViewModels {
protected:
    void SetUp() override {
        // The base setup must come first, so the callbacks are installed before the rows and the
        // window exist.
        PrintSettingsDialogViewModels::SetUp();
        // Rows 0 and 2 are the user's own and row 1 is not; the tests below depend on this
        // pattern.
        for (const bool custom : {true, false, true}) {
            auto row = PaperSizeDataPresentationModel::create();
            row->setIsCustom(custom);
            rows_.push_back(row);
        }
        window_ = PaperSizeSettingWindowPresentationModel::create(
            nullptr, PaperSizeSettingWidowType::PaperSize);
        window_->setPaperSizes(rows_);
        vm_ = viewOf<QMKPaperSizeSettingWindowViewModel>(window_);
        ASSERT_TRUE(vm_);
    }

    // Gives the view models of the rows in the order asked for: {2, 0, 1} yields the views of the
    // third, first and second row. Each index has to be from 0 to 2.
    std::vector<std::shared_ptr<QMKPaperSizeDataViewModel>> rowViews(std::vector<int> order) {
        std::vector<std::shared_ptr<QMKPaperSizeDataViewModel>> views;
        for (const int i : order) {
            views.push_back(viewOf<QMKPaperSizeDataViewModel>(rows_[static_cast<size_t>(i)]));
        }
        return views;
    }

    // Stays in the original order while the window's list is rearranged, so the tests can use it
    // as the reference.
    std::vector<std::shared_ptr<PaperSizeDataPresentationModel>> rows_;
    std::shared_ptr<PaperSizeSettingWindowPresentationModel> window_;
    std::shared_ptr<QMKPaperSizeSettingWindowViewModel> vm_;
};

TEST_F(PaperSizeWindow, ReorderedRowsMarkTheListEditedBeforeTheRowsAreAnnounced) {
    EXPECT_FALSE(vm_->canCommit());
    EXPECT_FALSE(vm_->hasEdited());
    AnnouncedKeys heard(*vm_, {"paperSizes", "hasEdited", "canCommit"});

    // The same rows in the same order are no edit: nothing is announced and the list stays
    // unmarked.
    vm_->setPaperSizes(rowViews({0, 1, 2}));
    EXPECT_TRUE(heard.heard.empty());
    EXPECT_FALSE(window_->getHasEdited());

    // The key carries an optional list, so the rows are wrapped in std::optional before they go
    // into std::any.
    EXPECT_TRUE(vm_->setValueForKey("paperSizes", std::any(std::optional(rowViews({2, 0, 1})))));
    // The edited mark and canCommit come before the rows, so whoever reacts to paperSizes already
    // finds the list ready to commit. Left unedited, the list could not be committed at all.
    EXPECT_EQ(heard.heard, (Keys{"hasEdited", "canCommit", "paperSizes"}));
    EXPECT_TRUE(vm_->canCommit());
    EXPECT_TRUE(window_->getHasEdited());
    EXPECT_EQ(window_->getPaperSizes(), (std::vector{rows_[2], rows_[0], rows_[1]}));
}

TEST_F(PaperSizeWindow, RowsFromThePresentationModelLeaveTheEditedMarkAlone) {
    // The window's own code changes both the order and the length here, yet only a change from the
    // view counts as the user's edit.
    window_->setPaperSizes({rows_[1], rows_[0]});
    EXPECT_FALSE(vm_->hasEdited());
    EXPECT_FALSE(vm_->canCommit());
    // Index 0 is now the row that is not the user's own.
    EXPECT_FALSE(vm_->canEdit());
    // Position 1 now holds rows_[0], a custom row, so moving the selection alone turns editing on.
    window_->setSelectedIndex(1);
    EXPECT_TRUE(vm_->canEdit());
}

TEST_F(PaperSizeWindow, OnlyASelectedCustomRowInsideTheListCanBeEditedOrRemoved) {
    struct Case {
        int index;
        bool can;
    };
    // The first four cases alternate between allowed and refused, so an answer left over from the
    // step before would fail. -1 is before the list, 3 is one past its last row, and 1 is inside
    // but not custom.
    for (const Case c :
         {Case{2, true}, Case{-1, false}, Case{0, true}, Case{3, false}, Case{1, false}}) {
        SCOPED_TRACE(c.index);
        vm_->setSelectedIndex(c.index);
        // An index outside the list is passed on unchanged, not clamped; only the edit and remove
        // answers take the range into account.
        EXPECT_EQ(window_->getSelectedIndex(), c.index);
        EXPECT_EQ(vm_->canEdit(), c.can);
        EXPECT_EQ(vm_->canRemove(), c.can);
    }
    // With no rows left, even index 0 is outside the list.
    vm_->setPaperSizes(std::vector<std::shared_ptr<QMKPaperSizeDataViewModel>>{});
    vm_->setSelectedIndex(0);
    EXPECT_FALSE(vm_->canEdit());
}

TEST_F(PrintSettingsDialogViewModels, TheLengthStepFollowsTheUnit) {
    const auto window = PaperSizeEditWindowPresentationModel::create(nullptr);
    const auto vm = viewOf<QMKPaperSizeEditWindowViewModel>(window);
    window->setIsMetric(true);
    // Metric lengths step by 0.01 and others by 0.001, so the step has to be read again when the
    // unit changes.
    EXPECT_DOUBLE_EQ(vm->increment(), 0.01);
    window->setIsMetric(false);
    EXPECT_DOUBLE_EQ(vm->increment(), 0.001);
    window->setName("Postcard");
    EXPECT_EQ(vm->getDescription(), Text("Postcard"));
}

// ---- the custom print quality window ----

class CustomQualityWindow : public PrintSettingsDialogViewModels {
protected:
    // Makes one quality for each flag and numbers the names from 1, so the flag at index 2 belongs
    // to "Level 3". The names let a test tell which entry was picked.
    static std::vector<std::shared_ptr<PrintQualityInfoPresentationModel>>
    qualities(const std::vector<bool>& enabled) {
        std::vector<std::shared_ptr<PrintQualityInfoPresentationModel>> list;
        for (size_t i = 0; i < enabled.size(); ++i) {
            auto quality = PrintQualityInfoPresentationModel::create();
            quality->setName("Level " + std::to_string(i + 1));
            quality->setIsEnabled(enabled[i]);
            list.push_back(quality);
        }
        return list;
    }

    // Collects the five separate switches into one vector, level 1 first, so they can be compared
    // in one go.
    static std::vector<bool> levels(const QMKCustomPrintQualityWindowViewModel& vm) {
        return {vm.isPrintQualityLevel1Enable(), vm.isPrintQualityLevel2Enable(),
                vm.isPrintQualityLevel3Enable(), vm.isPrintQualityLevel4Enable(),
                vm.isPrintQualityLevel5Enable()};
    }

    // Same order as levels(): levelKeys[i] is the key of the switch at position i there.
    const Keys levelKeys{"isPrintQualityLevel1Enable", "isPrintQualityLevel2Enable",
                         "isPrintQualityLevel3Enable", "isPrintQualityLevel4Enable",
                         "isPrintQualityLevel5Enable"};
};

TEST_F(CustomQualityWindow, StartsWithEveryLevelOffNoNameAndPositionZero) {
    const auto window = CustomPrintQualityWindowPresentationModel::create(nullptr);
    const auto vm = viewOf<QMKCustomPrintQualityWindowViewModel>(window);
    ASSERT_TRUE(vm);
    EXPECT_EQ(levels(*vm), std::vector<bool>(5, false));
    EXPECT_EQ(vm->currentPrintQualityName(), std::nullopt);
    // -1 means that no quality is chosen. The position is one higher than the index, so it starts
    // at 0.
    EXPECT_EQ(vm->currentCustomPrintQualityIndex(), -1);
    EXPECT_EQ(vm->currentCustomPrintQualityIndexItem(), 0);
}

TEST_F(CustomQualityWindow, TheLevelSwitchesFollowTheFirstFiveEntries) {
    const auto window = CustomPrintQualityWindowPresentationModel::create(nullptr);
    const auto vm = viewOf<QMKCustomPrintQualityWindowViewModel>(window);
    Keys watched = levelKeys;
    // The list's key is watched too, to show that the list is announced before the switches that
    // depend on it.
    watched.insert(watched.begin(), "customPrintQualities");
    AnnouncedKeys heard(*vm, watched);

    // Seven entries for five switches: the last two have none. All switches start off, so level 3
    // stays as it was and its key is not announced.
    window->setCustomPrintQualities(qualities({true, true, false, true, true, false, false}));
    EXPECT_EQ(levels(*vm), (std::vector<bool>{true, true, false, true, true}));
    EXPECT_EQ(heard.heard, (Keys{"customPrintQualities", levelKeys[0], levelKeys[1], levelKeys[3],
                                 levelKeys[4]}));

    heard.heard.clear();
    // Only the first three switches have an entry now, and levels 4 and 5 keep the true they had.
    // Level 1 is unchanged, level 2 goes off and level 3 goes on, which leaves two switch keys to
    // announce.
    window->setCustomPrintQualities(qualities({true, false, true}));
    EXPECT_EQ(levels(*vm), (std::vector<bool>{true, false, true, true, true}));
    EXPECT_EQ(heard.heard, (Keys{"customPrintQualities", levelKeys[1], levelKeys[2]}));
}

TEST_F(CustomQualityWindow, ThePositionIsTheIndexPlusOneAndNamesTheChosenQuality) {
    const auto window = CustomPrintQualityWindowPresentationModel::create(nullptr);
    const auto vm = viewOf<QMKCustomPrintQualityWindowViewModel>(window);
    window->setCustomPrintQualities(qualities({true, true, true}));
    // Index 2 is the third entry, so the position is 3 and the name "Level 3".
    window->setCurrentCustomPrintQualityIndex(2);
    EXPECT_EQ(vm->currentCustomPrintQualityIndexItem(), 3);
    EXPECT_EQ(vm->currentPrintQualityName(), Text("Level 3"));

    AnnouncedKeys heard(*vm, {"currentCustomPrintQualityIndexItem",
                              "currentCustomPrintQualityIndex", "currentPrintQualityName"});
    // Position 1 means index 0. Setting the position announces itself, then the index, then the
    // name, and the window receives the index.
    vm->setCurrentCustomPrintQualityIndexItem(1);
    EXPECT_EQ(heard.heard, (Keys{"currentCustomPrintQualityIndexItem",
                                 "currentCustomPrintQualityIndex", "currentPrintQualityName"}));
    EXPECT_EQ(vm->currentCustomPrintQualityIndex(), 0);
    EXPECT_EQ(vm->currentPrintQualityName(), Text("Level 1"));
    EXPECT_EQ(window->getCurrentCustomPrintQualityIndex(), 0);

    // The same index again changes nothing; one that names no entry has no name.
    heard.heard.clear();
    // The index is already 0 from the position set above.
    vm->setCurrentCustomPrintQualityIndex(0);
    EXPECT_TRUE(heard.heard.empty());
    // The list has three entries, so 7 names none of them. The index is still taken over, and only
    // the name reads as absent.
    window->setCurrentCustomPrintQualityIndex(7);
    EXPECT_EQ(vm->currentPrintQualityName(), std::nullopt);
    // The position key is watched but not heard: an index coming from the window announces just
    // the index and the name.
    EXPECT_EQ(heard.heard, (Keys{"currentCustomPrintQualityIndex", "currentPrintQualityName"}));
}

// ---- the roll paper option window ----

TEST_F(PrintSettingsDialogViewModels, AnEmptyRollPaperListReadsAsNoList) {
    const auto window = RollPaperOptionWindowPresentationModel::create(nullptr);
    const auto vm = viewOf<QMKRollPaperOptionWindowViewModel>(window);
    ASSERT_TRUE(vm);
    window->setRollPaperOptions({});
    EXPECT_EQ(vm->rollPaperOptions(), std::nullopt);
    window->setRollPaperOptions({"Glossy", ""});
    // An empty name inside the list becomes an absent text but keeps its place, so the entries
    // still line up with the window's options.
    EXPECT_EQ(vm->rollPaperOptions(), (std::vector<Text>{Text("Glossy"), std::nullopt}));
    // The options come from the window alone; the view cannot write them back by key.
    EXPECT_FALSE(vm->setValueForKey("rollPaperOptions", std::any(vm->rollPaperOptions())));
}

// ---- the progress and privacy-policy windows ----

TEST_F(PrintSettingsDialogViewModels, ProgressCancelIsAnnouncedOnceAndNeverClosesTheWindow) {
    const auto window = ProgressWindowPresentationModel::create(nullptr);
    window->setWindowPresentationModelDelegate(&owner_);
    const auto vm = viewOf<QMKProgressWindowViewModel>(window);
    window->setMessage("");
    // An empty message reads as no message.
    EXPECT_EQ(vm->message(), std::nullopt);

    AnnouncedKeys heard(*vm, {"isCanceled"});
    vm->cancel();
    // The window is already canceled, so the second call changes nothing and stays silent.
    vm->cancel();
    EXPECT_EQ(heard.heard, Keys{"isCanceled"});
    EXPECT_TRUE(vm->isCanceled());

    // The first window is already canceled, so writing the key there would prove nothing; a new
    // one starts out not canceled.
    const auto fresh = ProgressWindowPresentationModel::create(nullptr);
    fresh->setWindowPresentationModelDelegate(&owner_);
    EXPECT_TRUE(
        viewOf<QMKProgressWindowViewModel>(fresh)->setValueForKey("isCanceled", std::any(true)));
    // Writing the key from the view reaches the presentation model just as an edit does.
    EXPECT_TRUE(fresh->getIsCanceled());
    // Both windows had owner_ as delegate, so an empty list means that neither the command nor the
    // key closed one.
    EXPECT_TRUE(owner_.closed.empty());
}

// The privacy-policy window of the application stores the answer with the
// usage reports, which need the started application; this one only closes.
class ClosingPrivacyPolicyWindow : public PrivacyPolicyWindowPresentationModelBase {
public:
    ClosingPrivacyPolicyWindow()
        : PrivacyPolicyWindowPresentationModelBase(nullptr) {}

protected:
    // The view model's ok and cancel end up in these two hooks, and close() is what reports the
    // window to its delegate.
    void onOk() override { close(); }
    void onCancel() override { close(); }
};

TEST_F(PrintSettingsDialogViewModels, PrivacyPolicyOkAndCancelBothCloseTheWindow) {
    const auto window =
        qmk::createInstance<ClosingPrivacyPolicyWindow, PrivacyPolicyWindowPresentationModelBase>();
    window->setWindowPresentationModelDelegate(&owner_);
    const auto vm = viewOf<QMKPrivacyPolicyWindowViewModel>(window);
    window->setTitle("Privacy");
    EXPECT_EQ(vm->title(), Text("Privacy"));
    vm->ok();
    vm->cancel();
    // The same window appears twice, once for ok and once for cancel, so having closed before does
    // not keep the second command from closing it again.
    EXPECT_EQ(owner_.closed, (std::vector<WindowPresentationModel*>{window.get(), window.get()}));
}

} // namespace
} // namespace qmk::ui
