// The view models of the gallery wrap's custom frame size list and its edit
// window on their real presentation models: the commit, edit and remove
// states and the list edited from the view.
#include "EntryProbes.h"
#include "PrintSettingsViewModelSupport.h"

#include "qmk/presentation/gallerywrap/GWFrameSizeInfoPresentationModel.h"
#include "qmk/presentation/gallerywrap/GWFrameSizeSettingWindowPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/viewmodel/QMKGWFrameSizeEditWindowViewModelBase.h"
#include "qmk/ui/viewmodel/QMKGWFrameSizeSettingWindowViewModel.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using namespace view_model;
using Keys = std::vector<std::string>;
using Rows = std::vector<std::shared_ptr<QMKObjectViewModel>>;
using printtest::AnnouncedKeys;

// Holds a real window, its view model and three rows. The list can be changed from either side:
// through window_ as the model does, or through vm_ as the view does, and only the second marks
// the window as edited.
class FrameSizeWindowViewModels : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        entryprobe::FrameSizeEntryProbe::installCallbacks();
        QMKGWFrameSizeEditWindowViewModelBase::installCallbacks();
        QMKGWFrameSizeSettingWindowViewModelBase::installCallbacks();
        // The three rows are made from the same empty data, so the tests tell them apart by object
        // identity and not by content.
        for (int i = 0; i < 3; ++i) {
            rows_.push_back(GWFrameSizeInfoPresentationModel::createDataItem({}));
        }
        window_ =
            GWFrameSizeSettingWindowPresentationModel::create(nullptr, model::UnitType::Metric);
        vm_ = QMKViewModelUtils::viewModelFrom<QMKGWFrameSizeSettingWindowViewModel>(window_);
        ASSERT_TRUE(vm_);
    }

    // Turns row numbers into the view models of those rows, in the order given. The numbers index
    // rows_ without a bounds check, so they must be 0 to 2.
    Rows rowViews(const std::vector<int>& order) {
        Rows views;
        for (const int i : order) {
            views.push_back(QMKViewModelUtils::viewModelFrom<QMKObjectViewModel>(
                rows_[static_cast<size_t>(i)]));
        }
        return views;
    }

    std::vector<std::shared_ptr<GWFrameSizeInfoPresentationModel>> rows_;
    std::shared_ptr<GWFrameSizeSettingWindowPresentationModel> window_;
    std::shared_ptr<QMKGWFrameSizeSettingWindowViewModel> vm_;
};

// Edit and remove need a list and an index from 0 to size - 1. With three rows, 2 is the last that
// works, while 3 and -1 do not.
TEST_F(FrameSizeWindowViewModels, EditAndRemoveNeedARowAtTheSelectedIndex) {
    struct Case {
        const char* name;
        std::optional<Rows> list;
        int32_t index;
        bool state;
    };
    for (const auto& c : std::vector<Case>{{"nil list", std::nullopt, 0, false},
                                           {"empty list", Rows{}, 0, false},
                                           {"no selection", rowViews({0, 1, 2}), -1, false},
                                           {"past the end", rowViews({0, 1, 2}), 3, false},
                                           {"first", rowViews({0, 1, 2}), 0, true},
                                           {"last", rowViews({0, 1, 2}), 2, true}}) {
        SCOPED_TRACE(c.name);
        // From the model, so that nothing counts as edited.
        vm_->frameSizesChanged(c.list);
        // The list and the index are both in place before the states are read. One view model
        // serves all the cases, so each case also has to undo the states left by the one before.
        vm_->selectedIndexChanged(c.index);
        EXPECT_EQ(vm_->canEdit(), c.state);
        EXPECT_EQ(vm_->canRemove(), c.state);
        EXPECT_FALSE(vm_->canCommit());
    }
}

// Initialising copies the list and the edited mark but does not work out the three states. They
// stay false although row 1 is selected and the window is already edited.
TEST_F(FrameSizeWindowViewModels, ANewViewModelReportsNothingPossibleUntilAKeyChanges) {
    window_->setFrameSizes(rows_);
    window_->setSelectedIndex(1);
    window_->setHasEdited(true);
    // Built by hand, because the fixture's view model has already heard the changes above and
    // would have its states worked out.
    const auto fresh = std::make_shared<QMKGWFrameSizeSettingWindowViewModel>();
    fresh->initWithPresentationModel(window_);
    ASSERT_TRUE(fresh->frameSizes());
    EXPECT_EQ(fresh->frameSizes()->size(), 3u);
    EXPECT_TRUE(fresh->hasEdited());
    EXPECT_FALSE(fresh->canCommit());
    EXPECT_FALSE(fresh->canEdit());
    EXPECT_FALSE(fresh->canRemove());
}

TEST_F(FrameSizeWindowViewModels, AListFromTheViewMarksTheWindowEditedOnceAndOnlyWhenItDiffers) {
    window_->setFrameSizes(rows_);
    window_->setSelectedIndex(0);
    // From the model: the states follow, nothing is edited.
    EXPECT_TRUE(vm_->canEdit());
    EXPECT_FALSE(vm_->hasEdited());

    AnnouncedKeys heard(*vm_, {"frameSizes", "hasEdited", "canCommit"});
    // Same rows in the same order, so this counts as equal: nothing is announced and the model is
    // not marked.
    vm_->setFrameSizes(rowViews({0, 1, 2}));
    EXPECT_TRUE(heard.heard.empty());
    EXPECT_FALSE(window_->getHasEdited());

    // The key path expects the optional list type inside the any, hence the explicit wrapping.
    // True means that the key accepted the value.
    EXPECT_TRUE(vm_->setValueForKey("frameSizes", std::any(std::optional(rowViews({2, 0, 1})))));
    // The order is part of the check: the edited mark and the commit state are announced before
    // the list itself.
    EXPECT_EQ(heard.heard, (Keys{"hasEdited", "canCommit", "frameSizes"}));
    EXPECT_TRUE(vm_->canCommit());
    EXPECT_TRUE(window_->getHasEdited());
    // The model receives the presentation models behind the row views, in the new order 2, 0, 1.
    EXPECT_EQ(window_->getFrameSizes(), (std::vector{rows_[2], rows_[0], rows_[1]}));

    // Already edited: only the list is announced.
    heard.heard.clear();
    // The edited mark and the commit state are already true, so neither is announced again, while
    // the shorter list still reaches the model.
    vm_->setFrameSizes(rowViews({1, 2}));
    EXPECT_EQ(heard.heard, Keys{"frameSizes"});
    EXPECT_EQ(window_->getFrameSizes(), (std::vector{rows_[1], rows_[2]}));
}

// Commit follows the edited mark in both directions, so clearing the mark in the model withdraws
// it.
TEST_F(FrameSizeWindowViewModels, TheModelsEditedMarkDrivesCommitAndTheAspectLockStaysOnTheView) {
    window_->setHasEdited(true);
    EXPECT_TRUE(vm_->canCommit());
    window_->setHasEdited(false);
    EXPECT_FALSE(vm_->canCommit());

    vm_->setCanBeAspectRatioFixed(true);
    EXPECT_TRUE(vm_->canBeAspectRatioFixed());
    // This value is not written back, so code that reads it from the presentation model does not
    // see the view's choice.
    EXPECT_FALSE(window_->getCanBeAspectRatioFixed());
}

TEST_F(FrameSizeWindowViewModels, AGoneWindowTakesNoCommandButStillMarksTheListEdited) {
    const auto held = vm_;
    const auto row = rowViews({0});
    // Drops the fixture's reference to the window; the view model lives on through its own
    // references. Commit and add then have nothing to reach and must return quietly.
    window_.reset();
    held->commit();
    held->add();
    held->setFrameSizes(row);
    EXPECT_TRUE(held->hasEdited());
    EXPECT_TRUE(held->canCommit());
    // No index was set in this test, so a true state means that the view model starts at index 0,
    // where the single row now sits.
    EXPECT_TRUE(held->canEdit());
}

} // namespace
} // namespace qmk::ui
