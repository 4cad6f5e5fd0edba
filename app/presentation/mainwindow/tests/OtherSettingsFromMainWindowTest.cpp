// The preferences window opened from the main window over the started
// application: OK commits the edited copy into the stores on disk, Cancel
// leaves them, the show-all box turns every question on again, and paper
// information read while the window was open empties the undo history.
#include "qmk/presentationapptest/ApplicationPresentationTest.h"

#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/layout/Memento.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/mediator/PreferencesSetup.h"
#include "qmk/presentation/preferences/ConfigurationInfoPresentationModel.h"
#include "qmk/presentation/preferences/OtherSettingsWindowPresentationModel.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/OperationHistory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace qmk::presentationtest {
namespace {

namespace keys = common::preferences_keys;
using view_model::OtherSettingsWindowPresentationModel;

// Each test works through three routes: openWith runs the dialog from start to finish, window
// gives the settings held in memory, and store() gives the stored values. A test compares the last
// two before and after an opening, so both must be read outside the script.
class OtherSettingsFromMainWindow : public ApplicationPresentationTest {
protected:
    void SetUp() override {
        // A failed assertion in this SetUp keeps the test body from running, so the tests use
        // window without checking it again.
        ApplicationPresentationTest::SetUp();
        ASSERT_TRUE(startApplication());
        window = openMainWindow();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        // The fixture's reference goes first, so that this pointer does not keep the window alive
        // while the base class tears the application down.
        window.reset();
        ApplicationPresentationTest::TearDown();
    }
    // Opens the window from the main window; the script answers it.
    void openWith(const std::function<void(OtherSettingsWindowPresentationModel&)>& script) {
        // Counts the runs of the script. Without the count, a dialog that never opened would pass,
        // because the expectations inside the script would not be evaluated.
        int shown = 0;
        // The handler has to be in place before the window opens. It holds shown and script by
        // reference, so it is meant to run within this call of openWith.
        harness.onWindow("OtherSettingsWindowPresentationModel", [&](WindowRun& run) {
            ++shown;
            script(*run.as<OtherSettingsWindowPresentationModel>());
        });
        // Cleared so that the "OtherSetting" entry looked for below can come from this opening and
        // not from an earlier one.
        analytics.clear();
        window->openOtherSettingsWindow();
        // Read straight after the call returns, so the dialog must have been shown, answered and
        // closed inside openOtherSettingsWindow. The null getter below shows that the main window
        // has let go of it.
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(window->getOtherSettingsWindow(), nullptr);
        EXPECT_NE(std::find(analytics.screens.begin(), analytics.screens.end(), "OtherSetting"),
                  analytics.screens.end());
    }
    // Looks the standard store up on each call instead of keeping a reference, so a test reads the
    // object that is current at that moment.
    common::Preferences& store() { return *common::Preferences::getStandard(); }
    void makeUndoable() {
        const auto model = window->getModel();
        // A snapshot of the present favourite is enough to make undo available; no real edit is
        // needed. A failed assertion in this helper ends the helper, not the test that called it.
        model->getOperationHistory()->push(model->getFavorite()->createMemento());
        ASSERT_TRUE(window->getCanUndoAction());
    }

    std::shared_ptr<view_model::MainWindowPresentationModel> window;
};

TEST_F(OtherSettingsFromMainWindow, OkCommitsTheCopySoTheStoreReadBackHoldsItsEdits) {
    const int before = store().getInt32Value(keys::KEY_UNIT_TYPE);
    // A function and not a saved pointer: the configuration is fetched from the model again for
    // each comparison, so the check still holds if a commit puts another object in its place.
    const auto configuration = [this] {
        return window->getModel()->getOtherSettingData()->getConfiguration();
    };
    const auto unitBefore = configuration()->getCurrentUnitType();
    const auto switchUnit = [](OtherSettingsWindowPresentationModel& w) {
        const auto page = w.getConfigurationInfo();
        // Inverts whatever the page shows, so the edit is a real change whichever unit the store
        // starts with.
        page->setFromViewModelUseInch(!page->getUseInch());
    };
    // Cancel: neither the settings nor the store change.
    openWith([&](OtherSettingsWindowPresentationModel& w) {
        // The edit comes before the cancel. The unchanged values below therefore show that the
        // page works on a copy.
        switchUnit(w);
        w.cancel();
    });
    EXPECT_EQ(configuration()->getCurrentUnitType(), unitBefore);
    EXPECT_EQ(store().getInt32Value(keys::KEY_UNIT_TYPE), before);

    // Fetched before the dialog opens and read again after OK through the same pointer, so the
    // commit has to reach this existing object.
    const auto printSetting = window->getModel()->getPrinter()->getPrintSetting();
    ASSERT_NE(printSetting, nullptr);
    const bool easyBefore = printSetting->getIsUseEasyPrintSettings();
    openWith([&](OtherSettingsWindowPresentationModel& w) {
        switchUnit(w);
        const auto page = w.getConfigurationInfo();
        page->setFromViewModelIsUseEasyPrintSettings(!easyBefore);
        w.oK();
    });
    EXPECT_NE(configuration()->getCurrentUnitType(), unitBefore);
    // The committed print preferences reach the printer's print setting.
    EXPECT_EQ(printSetting->getIsUseEasyPrintSettings(), !easyBefore);
    // The commit saved the stores: the file read back holds the edit.
    common::Preferences& read = readStandardStore({});
    // The cancelled opening was shown to leave the stored unit at this value, so a difference here
    // can only come from the OK.
    EXPECT_NE(read.getInt32Value(keys::KEY_UNIT_TYPE), before);
}

TEST_F(OtherSettingsFromMainWindow, TheShowAllBoxAsksEveryQuestionAgain) {
    // Two questions switched off directly in the store are enough to make showsAllConfirmDialogs
    // false, which is the state the first opening needs.
    store().setValue(keys::KEY_SHOW_CONFIRM_LAYOUT_MODE_CHANGE_WINDOW, false);
    store().setValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW, false);
    ASSERT_FALSE(model::PreferencesSetup::showsAllConfirmDialogs());
    openWith([](OtherSettingsWindowPresentationModel& w) {
        const auto configuration = w.getConfigurationInfo();
        EXPECT_FALSE(configuration->getShowAllConfirmDialogs());
        EXPECT_TRUE(configuration->getCanChangeShowAllConfirmDialogs());
        configuration->setFromViewModelShowAllConfirmDialogs(true);
        w.oK();
    });
    EXPECT_TRUE(model::PreferencesSetup::showsAllConfirmDialogs());
    // The two keys are read one by one as well, so the combined answer above is backed by the
    // values actually stored.
    EXPECT_TRUE(store().getBoolValue(keys::KEY_SHOW_CONFIRM_LAYOUT_MODE_CHANGE_WINDOW));
    EXPECT_TRUE(store().getBoolValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW));

    // Every question on: the box shows ticked and cannot be changed.
    openWith([](OtherSettingsWindowPresentationModel& w) {
        EXPECT_TRUE(w.getConfigurationInfo()->getShowAllConfirmDialogs());
        EXPECT_FALSE(w.getConfigurationInfo()->getCanChangeShowAllConfirmDialogs());
        w.cancel();
    });
}

TEST_F(OtherSettingsFromMainWindow, PaperInformationReadThenCancelEmptiesTheUndoHistory) {
    // The first opening is the control: a plain cancel keeps the history. The second differs from
    // it just by onPaperInfoUpdated, so the emptied history is due to that call, and cancelling
    // does not bring it back.
    makeUndoable();
    openWith([](OtherSettingsWindowPresentationModel& w) { w.cancel(); });
    EXPECT_TRUE(window->getCanUndoAction());

    openWith([](OtherSettingsWindowPresentationModel& w) {
        w.onPaperInfoUpdated();
        w.cancel();
    });
    EXPECT_FALSE(window->getCanUndoAction());
}

} // namespace
} // namespace qmk::presentationtest
