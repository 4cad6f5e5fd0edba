// The preferences window over a copy of the started application's real
// settings, with the emulator's roll printer: what Cancel, the close button
// and OK leave behind, the saved data name check, the pages' radio pairs and
// derived values, the monitor profile choice through the file dialog, the
// layout defaults, margins that are no length, and the default slot size
// list.
#include "PreferencesOwner.h"

#include "printeremu/PrinterEmulator.h"
#include "qmk/color/DisplayColorMatchingInfo.h"
#include "qmk/common/Margin100mm.h"
#include "qmk/common/Preferences.h"
#include "qmk/core/print/PrintDoor.h"
#include "qmk/layout/ISlotSizeSettingsAccessor.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/presentation/preferences/OtherSettingsInfoPresentationModel.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"

#include <gtest/gtest.h>
#include <lcms2.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

namespace qmk::view_model::preferencestest {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using presentationtest::WindowRun;

// The harness picks a script by the window's class name as text, so renaming the class means
// changing this string too.
constexpr const char* kWindow = "OtherSettingsWindowPresentationModel";

// Reads in binary, so two results compare byte for byte. A file that cannot be opened gives an
// empty string, which is why the Cancel test first requires its starting bytes to be non-empty.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Starts the application for each test and holds the main window, its model and the owner that
// opens the preferences window. Tests put the user's actions into a script for run, then inspect
// the window it returns and the stored settings.
class PreferencesWindow : public presentationtest::ApplicationPresentationTest {
protected:
    void SetUp() override {
        // The base has to be set up before the application can start. A fatal assertion further
        // down ends SetUp and skips the test body, but TearDown still runs and may then find some
        // of the pointers null.
        ApplicationPresentationTest::SetUp();
        ASSERT_TRUE(startApplication());
        mainWindow_ = openMainWindow();
        ASSERT_NE(mainWindow_, nullptr);
        model_ = mainWindow_->getModel();
        ASSERT_NE(model_, nullptr);
        // The stores as the application saves them at exit, so that a file
        // left alone can be told from one written.
        common::Preferences::saveAll();
        owner_ = PreferencesOwner::create();
    }
    void TearDown() override {
        // The owner, the main window and the model are let go before the base tears down what they
        // were built on.
        owner_.reset();
        mainWindow_.reset();
        model_.reset();
        ApplicationPresentationTest::TearDown();
    }

    // Runs the window modally with the script as the user, until it closed.
    std::shared_ptr<OtherSettingsWindowPresentationModel>
    run(const std::function<void(OtherSettingsWindowPresentationModel&)>& script) {
        // A fresh copy and window for each run, so edits left in a cancelled window cannot show up
        // in the next one.
        const auto window = owner_->prepare(model_);
        harness.onWindow(
            kWindow, [&](WindowRun& r) { script(*r.as<OtherSettingsWindowPresentationModel>()); });
        // Setting the property shows the window and returns only after it closed, so the script
        // has to be registered before. The property is empty again afterwards, while the returned
        // pointer keeps the window alive for its result and its copy. A fatal assertion inside a
        // script leaves only the script, not the test.
        owner_->setOtherSettingsWindow(window);
        EXPECT_EQ(owner_->getOtherSettingsWindow(), nullptr);
        return window;
    }

    // The stored configuration and other settings.
    std::shared_ptr<model::Configuration> stored() const {
        // Asked from the model at each call, not kept, so a check after a commit reads what the
        // model holds at that moment.
        return model_->getOtherSettingData()->getConfiguration();
    }
    std::shared_ptr<model::OtherSettings> storedOther() const {
        return model_->getOtherSettingData()->getOtherSettings();
    }

    // An ICC profile written with lcms2 into the test's folder.
    std::string writeProfile(const std::string& name) {
        // The full path is returned because the dialog answers and the copy use it, while the page
        // shows only the file name.
        const std::string path = harness.folder() + "/" + name;
        cmsHPROFILE profile = cmsCreate_sRGBProfile();
        EXPECT_TRUE(cmsSaveProfileToFile(profile, path.c_str()));
        // The handle from lcms2 belongs to the caller and has to be closed even after the profile
        // is saved.
        cmsCloseProfile(profile);
        return path;
    }

    std::shared_ptr<MainWindowPresentationModel> mainWindow_;
    std::shared_ptr<model::MainModel> model_;
    std::shared_ptr<PreferencesOwner> owner_;
};

// The index of the host's monitor-profile entry in its list.
int32_t monitorProfileIndex(const model::DisplayColorMatchings& matchings) {
    // The position is looked up because it depends on the list the settings offer; PS and MQT have
    // separate lists. A list without the entry gives -1.
    for (size_t i = 0; i < matchings.size(); ++i) {
        if (matchings[i]->getId() == model::DisplayColorMatchingType::MonitorProfile) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// Edits all three pages and leaves without OK, once by each way out. The edits must show in the
// copy, to prove that they were made, and must be missing from the stored settings and from the
// saved file.
TEST_F(PreferencesWindow, CancelAndTheCloseButtonLeaveTheStoredSettingsAndTheirFileAlone) {
    const std::string fileBefore = readBytes(standardStoreFile());
    ASSERT_FALSE(fileBefore.empty());
    // The edits below use the opposites of these values, so they are real changes whatever the
    // settings start with.
    const bool saveInBox = stored()->getSaveInJobBox();
    const bool printable = storedOther()->getIsShowPrintableArea();
    const std::string languageBefore =
        common::Preferences::getStandard()->getStringValue("Language");
    // Both rounds compare with the values read above: the first must leave nothing behind, or the
    // second would fail as well.
    for (const bool closeButton : {false, true}) {
        SCOPED_TRACE(closeButton ? "close button" : "Cancel");
        const auto window = run([&](OtherSettingsWindowPresentationModel& w) {
            const auto configuration = w.getConfigurationInfo();
            configuration->setFromViewModelUseSaveBox(!saveInBox);
            configuration->setFromViewModelSavedDataName("Proofs");
            configuration->setFromViewModelUseInch(true);
            w.getOtherSettingsInfo()->setFromViewModelIsShowPrintableArea(!printable);
            w.getLayoutSettingsInfo()->setFromViewModelUseSlotSizeSettingLaunchOtherApp(true);
            // Every edit is in the copy at once.
            EXPECT_EQ(w.getCopyConfiguration()->getSaveInJobBox(), !saveInBox);
            EXPECT_EQ(w.getCopyOtherSettings()->getIsShowPrintableArea(), !printable);
            EXPECT_TRUE(w.getCopyOtherSettings()->getUseSlotSizeSettingsLaunchOtherApp());
            if (closeButton) {
                // The close button takes two steps: the window is asked first and answers false,
                // then it is told that it closed. Cancel does the same work in one call.
                EXPECT_FALSE(w.windowClosing());
                w.windowClosed();
            } else {
                w.cancel();
            }
        });
        EXPECT_FALSE(window->getIsSettingSuccess());
        EXPECT_FALSE(window->paperInfoUpdated());
        EXPECT_EQ(stored()->getSaveInJobBox(), saveInBox);
        EXPECT_EQ(storedOther()->getIsShowPrintableArea(), printable);
        EXPECT_FALSE(storedOther()->getUseSlotSizeSettingsLaunchOtherApp());
        // Saving once more would bring any edit that had slipped into the stores out to disk,
        // where the byte comparison finds it.
        common::Preferences::saveAll();
        EXPECT_EQ(readBytes(standardStoreFile()), fileBefore);
    }
}

TEST_F(PreferencesWindow, OkChecksTheSavedDataNameOnlyWhenSavingToTheBox) {
    harness.setString("IDS_MESSAGE_WARNING_FAVORITES_NAME", "Enter a name.");
    struct Case {
        const char* name;
        bool saveInBox;
        bool accepted;
        std::string stored;
    };
    // An empty name and one made only of blanks, the ideographic space included, are refused. "
    // Proofs " passes and keeps its blanks, because the check does not write its trimmed text
    // back. "Proofs" with the box off is accepted but ends up empty.
    const Case cases[] = {
        {"", true, false, ""},
        {" \t\u3000 ", true, false, ""},
        {" Proofs ", true, true, " Proofs "},
        {"Proofs", false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t boxesBefore = harness.messageBoxes().size();
        const auto window = run([&](OtherSettingsWindowPresentationModel& w) {
            const auto configuration = w.getConfigurationInfo();
            // The box is switched on first so that the name is typed in the same state in every
            // case. For the last case printing is chosen afterwards, so a name is in the copy when
            // OK comes and its clearing can be seen.
            configuration->setFromViewModelUseSaveBox(true);
            configuration->setFromViewModelSavedDataName(c.name);
            if (!c.saveInBox) {
                configuration->setFromViewModelUsePrint(true);
            }
            if (!c.accepted) {
                // The answer has to be waiting before OK is pressed, since the message appears
                // during that call.
                harness.answerMessageBox(common::MessageBoxResult::OK);
            }
            w.oK();
            if (!c.accepted) {
                // The window stays with every edit in place.
                EXPECT_TRUE(w.isWindowOpen());
                EXPECT_EQ(w.getCopyConfiguration()->getSavedDataName(), c.name);
                // A refused OK leaves the window open, so the script has to close it, or run would
                // not return. Cancel also gives the false result that the check after the run
                // expects.
                w.cancel();
            }
        });
        EXPECT_EQ(window->getIsSettingSuccess(), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(window->getCopyConfiguration()->getSavedDataName(), c.stored);
            // An accepted name must raise no message at all, and a refused one exactly one more
            // than before.
            EXPECT_EQ(harness.messageBoxes().size(), boxesBefore);
        } else {
            ASSERT_EQ(harness.messageBoxes().size(), boxesBefore + 1);
            EXPECT_EQ(harness.messageBoxes().back().text, "Enter a name.");
        }
    }
}

// Works on one window from top to bottom, so each block starts from the state the block before it
// left. The checks read both the page and the copy, since the page could show a choice that the
// copy does not hold.
TEST_F(PreferencesWindow, TheConfigurationPageKeepsItsPairsAndDerivedChoicesInStep) {
    run([&](OtherSettingsWindowPresentationModel& w) {
        const auto page = w.getConfigurationInfo();
        const auto copy = w.getCopyConfiguration();
        // Saving to the box turns printing after complete reception off and
        // disables it; printing directly enables it again, still off.
        page->setFromViewModelUsePrint(true);
        // Printing was chosen first because this option is disabled while saving to the box. It is
        // switched on here so that the switch to the box has something to turn off.
        page->setFromViewModelPrintAfterCompleteReception(true);
        EXPECT_TRUE(copy->getPrintAfterCompleteReception());
        page->setFromViewModelUseSaveBox(true);
        EXPECT_FALSE(page->getUsePrint());
        EXPECT_TRUE(copy->getSaveInJobBox());
        EXPECT_FALSE(page->getPrintAfterCompleteReception());
        EXPECT_FALSE(page->getIsPrintAfterCompleteReceptionEnabled());
        page->setFromViewModelUsePrint(true);
        EXPECT_FALSE(page->getUseSaveBox());
        EXPECT_FALSE(copy->getSaveInJobBox());
        EXPECT_TRUE(page->getIsPrintAfterCompleteReceptionEnabled());
        EXPECT_FALSE(page->getPrintAfterCompleteReception());

        // Page-by-page off disables collation and keeps its value.
        page->setFromViewModelIsPrintPageByPage(true);
        page->setFromViewModelIsPrintUnits(true);
        EXPECT_TRUE(page->getIsPrintUnitsEnabled());
        page->setFromViewModelIsPrintPageByPage(false);
        EXPECT_FALSE(page->getIsPrintUnitsEnabled());
        EXPECT_TRUE(page->getIsPrintUnits());
        EXPECT_TRUE(copy->getIsPrintUnits());

        // The units: one chosen button, the copy's type following.
        page->setFromViewModelUseInch(true);
        EXPECT_EQ(copy->getCurrentUnitType(), model::UnitType::Inch);
        // Only one button is set each time; the other has to go off by itself, or the view would
        // show two units chosen.
        EXPECT_FALSE(page->getUseMilimeter());
        page->setFromViewModelUseMilimeter(true);
        EXPECT_EQ(copy->getCurrentUnitType(), model::UnitType::Metric);
        EXPECT_FALSE(page->getUseInch());

        // The box list and its range text.
        const auto boxes = page->getBoxNumbers();
        ASSERT_EQ(boxes.size(), 29u);
        EXPECT_EQ(boxes.front(), 1);
        EXPECT_EQ(boxes.back(), 29);
        EXPECT_EQ(page->getMaxLengthOfSaveDataName(), 255);
        EXPECT_EQ(page->getMarginBorderlessLevels().size(),
                  copy->getMarginBorderlessLevels().size());

        // Set default goes to the copy and comes back to the page.
        page->setFromViewModelUseSaveBox(true);
        // The state is moved away from the defaults first, or restoring them would prove nothing:
        // the box goes from 7 back to 1, saving to the box gives way to printing, and the confirm
        // dialogs come on again.
        page->setFromViewModelCurrentBoxNumber(7);
        page->setShowAllConfirmDialogs(false);
        page->setDefaultConfiguration();
        EXPECT_FALSE(copy->getSaveInJobBox());
        EXPECT_TRUE(page->getUsePrint());
        EXPECT_EQ(page->getCurrentBoxNumber(), 1);
        EXPECT_TRUE(page->getShowAllConfirmDialogs());
        w.cancel();
    });
}

// Goes through the life of one choice: cancelled, chosen, left and chosen again, then reset. The
// harness counts the dialogs, which tells a path that was remembered from one that was asked for
// anew.
TEST_F(PreferencesWindow, TheMonitorProfileMethodAsksForAFileOnceAndARefusalIsPutBack) {
    const std::string profile = writeProfile("display.icc");
    run([&](OtherSettingsWindowPresentationModel& w) {
        const auto page = w.getOtherSettingsInfo();
        const auto copy = w.getCopyOtherSettings();
        const int32_t monitor = monitorProfileIndex(copy->getPSColorMatchings());
        ASSERT_GE(monitor, 0);
        const int32_t before = page->getCurrentMatchingTypeIndexPS();
        // The method must start as another one; choosing the entry already selected would be no
        // change and would open no dialog.
        ASSERT_NE(before, monitor);

        // Cancelled: nothing changes, and the view's next action hears the
        // old index again.
        harness.answerOpenFileDialog(false);
        page->setFromViewModelCurrentMatchingTypeIndexPS(monitor);
        ASSERT_EQ(harness.fileDialogs().size(), 1u);
        EXPECT_EQ(harness.fileDialogs().back().filter, "icc,icm");
        EXPECT_EQ(harness.fileDialogs().back().folder, copy->getProfileDirectoryPath());
        EXPECT_EQ(copy->getCurrentMatchingTypeIndexPS(), before);
        EXPECT_TRUE(copy->getSelectedPSMonitorProfilePath().empty());
        // Counts the index notifications the harness recorded for the page; each matching name
        // adds one.
        const auto told = [&] {
            size_t n = 0;
            for (const auto& name : harness.callsOf(*page)) {
                n += name == "CurrentMatchingTypeIndexPSChanged";
            }
            return n;
        };
        // Counted against a starting number, because the page may have announced the index
        // earlier. The first call after the refusal must add one, and the second must add none,
        // since the old index has then been put back.
        const size_t toldBefore = told();
        page->colorMatchingChanged();
        EXPECT_EQ(told(), toldBefore + 1);
        page->colorMatchingChanged();
        EXPECT_EQ(told(), toldBefore + 1);

        // Chosen: the full path in the copy, its name shown, the button on.
        harness.answerOpenFileDialog(true, {profile});
        page->setFromViewModelCurrentMatchingTypeIndexPS(monitor);
        EXPECT_EQ(copy->getCurrentMatchingTypeIndexPS(), monitor);
        EXPECT_EQ(copy->getSelectedPSMonitorProfilePath(), profile);
        EXPECT_EQ(page->getSelectedPSMonitorProfileName(), "display.icc");
        EXPECT_TRUE(page->getIsPSReferenceButtonEnabled());

        // Away and back: the path goes, then comes back without a dialog.
        page->setFromViewModelCurrentMatchingTypeIndexPS(before);
        // The copy holds a path only while the monitor profile method is chosen, so leaving the
        // method empties it, and the name and the button follow.
        EXPECT_TRUE(copy->getSelectedPSMonitorProfilePath().empty());
        EXPECT_EQ(page->getSelectedPSMonitorProfileName(), "");
        EXPECT_FALSE(page->getIsPSReferenceButtonEnabled());
        page->setFromViewModelCurrentMatchingTypeIndexPS(monitor);
        // Two dialogs so far: the cancelled one and the one that took the profile. Coming back to
        // the method must not add a third.
        EXPECT_EQ(harness.fileDialogs().size(), 2u);
        EXPECT_EQ(copy->getSelectedPSMonitorProfilePath(), profile);

        // The preview pair is always opposite and changes the copy once.
        page->setFromViewModelUseApplyPreviewThumbnail(true);
        EXPECT_FALSE(page->getUseOnlyApplyPreview());
        EXPECT_FALSE(copy->getUseOnlyApplyPreview());
        page->setFromViewModelUseOnlyApplyPreview(true);
        EXPECT_FALSE(page->getUseApplyPreviewThumbnail());
        EXPECT_TRUE(copy->getUseOnlyApplyPreview());

        // Restoring defaults comes back through the copy; the layout page
        // hears of the launch flag too.
        w.getLayoutSettingsInfo()->setFromViewModelUseSlotSizeSettingLaunchOtherApp(true);
        page->setDefaultOtherSetting();
        EXPECT_TRUE(copy->getSelectedPSMonitorProfilePath().empty());
        EXPECT_FALSE(page->getIsPSReferenceButtonEnabled());
        EXPECT_TRUE(page->getUseOnlyApplyPreview());
        EXPECT_FALSE(page->getUseApplyPreviewThumbnail());
        // Nothing was called on the layout page. It changes because both pages hold the same
        // settings copy, and its launch pair flips from the value set just above.
        EXPECT_FALSE(w.getLayoutSettingsInfo()->getUseSlotSizeSettingLaunchOtherApp());
        EXPECT_TRUE(w.getLayoutSettingsInfo()->getUseLastLaunchSettingLaunchOtherApp());
        w.cancel();
    });
}

// A file of the dialog's types that holds no RGB profile is refused, chosen
// from the method's pop-up or from the Choose... button: the user is told
// its name, and the method and the profile stay as they were.
TEST_F(PreferencesWindow, AMonitorProfileFileThatHoldsNoRGBProfileIsRefusedAndSaidSo) {
    // The placeholder in the text is replaced by the file's name, so for the first file the
    // message must read "bad.icc is no monitor profile."
    harness.setString("IDS_MESSAGE_ERR_MONITOR_PROFILE_UNUSABLE", "%1$@ is no monitor profile.");
    const std::string good = writeProfile("display.icc");
    const std::string text = harness.folder() + "/bad.icc";
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the dialog offers it.
    std::ofstream(text) << "not a profile\n";
    const std::string gray = harness.folder() + "/gray.icm";
    // This file is a real ICC profile that lcms2 can read, but for gray. It shows that the colour
    // space is checked, and not only whether the file can be read.
    cmsToneCurve* gamma = cmsBuildGamma(nullptr, 2.2);
    cmsHPROFILE profile = cmsCreateGrayProfile(cmsD50_xyY(), gamma);
    EXPECT_TRUE(cmsSaveProfileToFile(profile, gray.c_str()));
    cmsCloseProfile(profile);
    // The curve was built separately from the profile and has to be freed on its own.
    cmsFreeToneCurve(gamma);
    run([&](OtherSettingsWindowPresentationModel& w) {
        const auto page = w.getOtherSettingsInfo();
        const auto copy = w.getCopyOtherSettings();
        const int32_t monitor = monitorProfileIndex(copy->getMQTColorMatchings());
        ASSERT_GE(monitor, 0);
        const int32_t before = page->getCurrentMatchingTypeIndexMQT();
        ASSERT_NE(before, monitor);
        // The first refusal leaves the old method in the copy, so choosing the monitor entry is a
        // change again in the second round and asks again.
        for (const auto& [file, name] : {std::pair{text, "bad.icc"}, std::pair{gray, "gray.icm"}}) {
            SCOPED_TRACE(name);
            const size_t told = harness.messageBoxes().size();
            // Two answers are queued for one choice: the dialog returns the file, then the message
            // about it is confirmed.
            harness.answerOpenFileDialog(true, {file});
            harness.answerMessageBox(common::MessageBoxResult::OK);
            page->setFromViewModelCurrentMatchingTypeIndexMQT(monitor);
            ASSERT_EQ(harness.messageBoxes().size(), told + 1);
            EXPECT_EQ(harness.messageBoxes().back().text,
                      std::string(name) + " is no monitor profile.");
            EXPECT_EQ(harness.messageBoxes().back().image, common::MessageBoxImage::None);
            EXPECT_EQ(copy->getCurrentMatchingTypeIndexMQT(), before);
            EXPECT_TRUE(copy->getSelectedMQTMonitorProfilePath().empty());
            EXPECT_EQ(page->getSelectedMQTMonitorProfileName(), "");
        }
        // The refused choice is put back like a cancelled one; the next
        // choice asks again and takes a profile.
        page->colorMatchingChanged();
        harness.answerOpenFileDialog(true, {good});
        // The dialog has to appear again here, which shows that neither refused file was
        // remembered for the method.
        page->setFromViewModelCurrentMatchingTypeIndexMQT(monitor);
        EXPECT_EQ(copy->getCurrentMatchingTypeIndexMQT(), monitor);
        EXPECT_EQ(copy->getSelectedMQTMonitorProfilePath(), good);

        // Choose...: the profile chosen before stays.
        const size_t told = harness.messageBoxes().size();
        harness.answerOpenFileDialog(true, {text});
        harness.answerMessageBox(common::MessageBoxResult::OK);
        // The method is already chosen here, so only the file is at stake: the refusal must keep
        // the earlier path and not empty it.
        page->showReferenceDialog(ApplicationType::MQT);
        EXPECT_EQ(harness.messageBoxes().size(), told + 1);
        EXPECT_EQ(copy->getSelectedMQTMonitorProfilePath(), good);
        EXPECT_EQ(page->getSelectedMQTMonitorProfileName(), "display.icc");
        // Away and back brings the profile back, not the refused file.
        page->setFromViewModelCurrentMatchingTypeIndexMQT(before);
        page->setFromViewModelCurrentMatchingTypeIndexMQT(monitor);
        // No dialog answer is queued for this way back, so the path can only come from what the
        // page remembered.
        EXPECT_EQ(copy->getSelectedMQTMonitorProfilePath(), good);
        w.cancel();
    });
}

// The file chosen in the dialog is remembered: after the defaults, choosing
// the method again brings it back without asking.
TEST_F(PreferencesWindow, TheMonitorProfileChosenInTheDialogComesBackAfterTheDefaults) {
    const std::string profile = writeProfile("display.icc");
    // A second valid profile, so that the end of the test can tell which of two chosen files was
    // remembered last.
    const std::string other = writeProfile("other.icc");
    run([&](OtherSettingsWindowPresentationModel& w) {
        const auto page = w.getOtherSettingsInfo();
        const auto copy = w.getCopyOtherSettings();
        const int32_t monitor = monitorProfileIndex(copy->getPSColorMatchings());
        ASSERT_GE(monitor, 0);
        harness.answerOpenFileDialog(true, {profile});
        page->setFromViewModelCurrentMatchingTypeIndexPS(monitor);
        ASSERT_EQ(harness.fileDialogs().size(), 1u);
        ASSERT_EQ(copy->getSelectedPSMonitorProfilePath(), profile);

        // No dialog is scripted: one shown would fail the test and, as a
        // cancel, refuse the choice.
        page->setDefaultOtherSetting();
        // The defaults must have moved the method away, or choosing it again would be no change
        // and would prove nothing about remembering.
        ASSERT_NE(copy->getCurrentMatchingTypeIndexPS(), monitor);
        page->setFromViewModelCurrentMatchingTypeIndexPS(monitor);
        EXPECT_EQ(harness.fileDialogs().size(), 1u);
        EXPECT_EQ(copy->getCurrentMatchingTypeIndexPS(), monitor);
        EXPECT_EQ(copy->getSelectedPSMonitorProfilePath(), profile);
        EXPECT_EQ(page->getSelectedPSMonitorProfileName(), "display.icc");

        // A file chosen with the reference button is the one remembered.
        harness.answerOpenFileDialog(true, {other});
        page->showReferenceDialog(ApplicationType::PS);
        ASSERT_EQ(copy->getSelectedPSMonitorProfilePath(), other);
        page->setDefaultOtherSetting();
        // Again no dialog is scripted. The path that returns must be the one from the reference
        // button, not the first one, and the count stays at two: one dialog for the method and one
        // for the button.
        page->setFromViewModelCurrentMatchingTypeIndexPS(monitor);
        EXPECT_EQ(copy->getSelectedPSMonitorProfilePath(), other);
        EXPECT_EQ(harness.fileDialogs().size(), 2u);
        w.cancel();
    });
}

TEST_F(PreferencesWindow, TheRegisteredLayoutOptionsShowWhatTheStoreHolds) {
    struct Case {
        const char* applyAll;
        const char* addNew;
        bool applyAllShown;
        bool addNewShown;
    };
    // Both start off and the setters ignore equal values, so two stored
    // falses show neither, and two trues only the second.
    const Case cases[] = {{"false", "false", false, false},
                          {"true", "true", false, true},
                          {"true", "false", true, false},
                          {"false", "true", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.applyAll) + "/" + c.addNew);
        auto* store = common::Preferences::getStandard();
        // Both keys are written as text before the window is prepared, because the page takes them
        // over at that time. Each round writes both, so nothing remains from the round before.
        store->setValue("RegisteredLayoutApplyAllPages", c.applyAll);
        store->setValue("RegisteredLayoutAddNewPages", c.addNew);
        run([&](OtherSettingsWindowPresentationModel& w) {
            const auto page = w.getLayoutSettingsInfo();
            // With two trues the first option goes on, then the second goes on and turns the first
            // off. With "true" and "false" the second value equals what the option already is, so
            // it is ignored and the first stays on.
            EXPECT_EQ(page->getIsRegisteredLayoutApplyAllPages(), c.applyAllShown);
            EXPECT_EQ(page->getIsRegisteredLayoutAddNewPages(), c.addNewShown);
            w.cancel();
        });
    }
}

// Covers the way from the page to the stored slot settings: how the unit sets the number format,
// which rows the list has, what the defaults are, and that only updateLayoutSettings stores the
// result.
TEST_F(PreferencesWindow, TheLayoutDefaultsFollowTheUnitAndCommitThroughTheService) {
    const auto window = run([&](OtherSettingsWindowPresentationModel& w) {
        const auto page = w.getLayoutSettingsInfo();
        // The first check follows whatever unit the host uses. The page is then initialized again
        // with inches, so that the typed lengths further down have one fixed meaning.
        const bool inch = model::Environment::unitType() == model::UnitType::Inch;
        EXPECT_EQ(page->getNumberOfDecimals(), inch ? 3 : 2);
        EXPECT_EQ(page->getIncrementConstant(), inch ? "0.001" : "0.01");
        page->initializeAtShowWindow(model_, model::UnitType::Inch);
        EXPECT_EQ(page->getNumberOfDecimals(), 3);
        EXPECT_EQ(page->getIncrementConstant(), "0.001");

        // The list: the printer's selectable slot sizes, then the image
        // size, fit paper and, on the roll printer, fit roll.
        const auto items = page->getPaperSizeItems();
        // Four is the least with roll paper: one slot size and the three special rows.
        ASSERT_GE(items.size(), 4u);
        EXPECT_EQ(items.front()->getItemType(), PaperSizeItemType::PaperSize);
        EXPECT_FALSE(items.front()->getIsSeparator());
        const auto printSetting = page->getPrintSetting();
        ASSERT_NE(printSetting, nullptr);
        EXPECT_EQ(items.back()->getItemType(), printSetting->hasRollPaper()
                                                   ? PaperSizeItemType::FitRollPaperWidth
                                                   : PaperSizeItemType::FitPaperSize);

        // A stored type outside 0 to 3 selects A4; 1 the image size row.
        const model::SlotSizeItemType odd = 7;
        // Handed over by pointer, so the value is a local that lives through the call. With 7,
        // outside the known types, the page must fall back to a row that exists and not be left
        // without a selection.
        page->updateSelectedPaperSize(&odd);
        ASSERT_NE(page->getSelectedPaperSize(), nullptr);
        EXPECT_EQ(page->getSelectedPaperSize()->getId(), "slot_papersize_iso_a4");
        const model::SlotSizeItemType image = 1;
        page->updateSelectedPaperSize(&image);
        EXPECT_EQ(page->getSelectedPaperSize()->getItemType(), PaperSizeItemType::OriginalSize);

        // Restoring the defaults reads the registered values.
        page->setFromViewModelIsInscribe(false);
        EXPECT_TRUE(page->getIsCircumscribe());
        page->setDefaultLayoutSettings();
        EXPECT_TRUE(page->getIsInscribe());
        EXPECT_FALSE(page->getIsCircumscribe());
        // Margins are kept in hundredths of a millimetre: 1270 is 12.70 mm, or half an inch.
        EXPECT_EQ(page->getSlotMargin_100mm()->getValue(), 1270);
        EXPECT_EQ(page->getSelectedPaperSize()->getItemType(), PaperSizeItemType::OriginalSize);

        // A margin typed into the field and the fit-paper row, committed.
        page->setFromViewModelUseSettingSlotSize(true);
        page->setFromViewModelSlotMargin("0.250");
        // 0.250 inch is 6.35 mm, which is kept as 635. Read as millimetres the same text would
        // give 25.
        EXPECT_EQ(page->getSlotMargin_100mm()->getValue(), 635);
        // The row is searched by type because its position depends on how many slot sizes the
        // printer offers and on whether there is a roll row.
        for (const auto& row : page->getPaperSizeItems()) {
            if (row->getItemType() == PaperSizeItemType::FitPaperSize) {
                page->setFromViewModelSelectedPaperSize(row);
            }
        }
        w.oK();
    });
    ASSERT_TRUE(window->getIsSettingSuccess());
    // Nothing of the page is stored until the opener commits it.
    const auto settings = stored()->getSlotSizeSettings();
    ASSERT_NE(settings, nullptr);
    // The margin was typed and OK pressed, yet the stored value must still differ from 635;
    // otherwise the check after the commit would not show that the commit stored it.
    EXPECT_NE(settings->getSlotMargin().getLeft()->getValue(), 635);
    window->getLayoutSettingsInfo()->updateLayoutSettings();
    // 2 is the stored type of the fit-paper row. The settings object was taken before the commit,
    // so these checks also show that the commit writes into that same object.
    EXPECT_EQ(settings->getSlotSizeItemType(), 2);
    EXPECT_EQ(settings->getSlotMargin().getLeft()->getValue(), 635);
    EXPECT_EQ(settings->getDefaultSlotSizeType(), model::DefaultSlotSizeFromSetting);
    EXPECT_TRUE(settings->isInscribed());
}

// A slot paper size chosen and committed is the row the page selects when the
// window opens again, and OK there without a change keeps it stored.
TEST_F(PreferencesWindow, TheCommittedSlotPaperSizeIsSelectedWhenTheWindowOpensAgain) {
    std::string chosen;
    const auto first = run([&](OtherSettingsWindowPresentationModel& w) {
        const auto page = w.getLayoutSettingsInfo();
        // The loop does not stop at a match: each one is selected in turn and its id noted, so the
        // last matching row is the one both chosen and committed. A4 is left out because the page
        // falls back to it for an unknown type, and finding it selected again would prove nothing.
        for (const auto& row : page->getPaperSizeItems()) {
            if (row && !row->getIsSeparator() &&
                row->getItemType() == PaperSizeItemType::PaperSize &&
                row->getId() != "slot_papersize_iso_a4") {
                chosen = row->getId();
                page->setFromViewModelSelectedPaperSize(row);
            }
        }
        page->setFromViewModelUseSettingSlotSize(true);
        w.oK();
    });
    ASSERT_FALSE(chosen.empty()) << "the list offers no slot paper size but A4";
    ASSERT_TRUE(first->getIsSettingSuccess());
    first->getLayoutSettingsInfo()->updateLayoutSettings();
    const auto settings = stored()->getSlotSizeSettings();
    ASSERT_NE(settings, nullptr);
    // Reads the four stored parts at once and hands back only the id. It asks the settings at each
    // call, so it can be used before and after the second commit.
    const auto storedId = [&] {
        std::string id;
        std::string name;
        bool isCustom = false;
        model::Size100mm size;
        settings->getPaperSizeData(&id, &name, &isCustom, &size);
        return id;
    };
    // Type 0 stands for a named paper size; the id has a meaning for this check only with that
    // type.
    ASSERT_EQ(settings->getSlotSizeItemType(), 0);
    ASSERT_EQ(storedId(), chosen);

    // A new window over a new copy, so the selection can only come from what the first commit
    // stored.
    const auto second = run([&](OtherSettingsWindowPresentationModel& w) {
        const auto selected = w.getLayoutSettingsInfo()->getSelectedPaperSize();
        ASSERT_NE(selected, nullptr);
        EXPECT_EQ(selected->getId(), chosen);
        w.oK();
    });
    ASSERT_TRUE(second->getIsSettingSuccess());
    // The commit writes the page's selection whether it was touched or not. A page that had opened
    // on another row would therefore replace the stored size here.
    second->getLayoutSettingsInfo()->updateLayoutSettings();
    EXPECT_EQ(settings->getSlotSizeItemType(), 0);
    EXPECT_EQ(storedId(), chosen);
}

// The layout page hears its margin length and the print setting: a new
// margin value shows as the margin's text (the limits' texts stay), and the
// printer's slot sizes changed on the print setting are listed anew.
TEST_F(PreferencesWindow, TheLayoutPageFollowsItsMarginLengthAndThePrintersSlotSizes) {
    run([&](OtherSettingsWindowPresentationModel& w) {
        const auto page = w.getLayoutSettingsInfo();
        const auto margin = page->getSlotMargin_100mm();
        ASSERT_NE(margin, nullptr);
        // All three texts are kept from before, so that the change can be seen in the margin and
        // ruled out for its limits.
        const std::string text = page->getSlotMargin();
        const std::string minText = page->getMinSlotMargin();
        const std::string maxText = page->getMaxSlotMargin();
        // 100 is one millimetre, about 0.039 inch, which is enough to change the text with either
        // unit's number of decimals.
        margin->setValue(margin->getValue() + 100);
        EXPECT_NE(page->getSlotMargin(), text);
        EXPECT_EQ(page->getSlotMargin(), margin->getText());
        EXPECT_EQ(page->getMinSlotMargin(), minText);
        EXPECT_EQ(page->getMaxSlotMargin(), maxText);

        const auto printSetting = page->getPrintSetting();
        ASSERT_NE(printSetting, nullptr);
        // The list must hold something first, or emptying it would show nothing.
        ASSERT_FALSE(page->getSlotPaperSizes().empty());
        // Changed on the print setting and not on the page, so the page can only know of it by
        // observing the print setting.
        printSetting->setSlotPaperSizes({});
        EXPECT_TRUE(page->getSlotPaperSizes().empty());
        w.cancel();
    });
}

// A margin text that is no length, typed and confirmed with OK, leaves the
// margin as it was on all four sides.
TEST_F(PreferencesWindow, AMarginTextThatIsNoLengthLeavesTheMarginAsItWas) {
    const auto settings = stored()->getSlotSizeSettings();
    ASSERT_NE(settings, nullptr);
    // One whole visit: open, type the margin, press OK, commit. A fatal assertion in here leaves
    // only this lambda, and the test goes on with its next check.
    const auto commit = [&](const std::string& text, bool restoreDefaults) {
        const auto window = run([&](OtherSettingsWindowPresentationModel& w) {
            const auto page = w.getLayoutSettingsInfo();
            // The unit is set to inches in each visit, so that "0.250" gives 635 whatever the
            // host's unit is.
            page->initializeAtShowWindow(model_, model::UnitType::Inch);
            if (restoreDefaults) {
                // The defaults come before the typing, so the bad text meets a margin of 1270 that
                // is in the page but not yet stored.
                page->setDefaultLayoutSettings();
            }
            page->setFromViewModelUseSettingSlotSize(true);
            page->setFromViewModelSlotMargin(text);
            w.oK();
        });
        ASSERT_TRUE(window->getIsSettingSuccess());
        window->getLayoutSettingsInfo()->updateLayoutSettings();
    };
    commit("0.250", false);
    ASSERT_EQ(settings->getSlotMargin().left(), 635);
    // No text, letters, a negative number and a number far too large, then two of them again after
    // the defaults, where the value to be kept comes from the page and not from the store.
    const std::pair<const char*, bool> cases[] = {
        {"", false}, {"abc", false}, {"-1", false}, {"99999999", false}, {"", true}, {"abc", true}};
    for (const auto& [text, restoreDefaults] : cases) {
        SCOPED_TRACE(std::string(text) + (restoreDefaults ? " after the defaults" : ""));
        // Stores 635 again before each case, since a case with the defaults leaves 1270 behind.
        commit("0.250", false);
        commit(text, restoreDefaults);
        const model::Margin100mm margin = settings->getSlotMargin();
        // With the defaults restored the page held 1270 when the bad text came, and that is
        // committed. Without them it still held the stored 635.
        const int32_t expected = restoreDefaults ? 1270 : 635;
        // One field sets all four sides, so each side is checked; a text taken over in part would
        // show as sides that differ.
        EXPECT_EQ(margin.left(), expected);
        EXPECT_EQ(margin.top(), expected);
        EXPECT_EQ(margin.right(), expected);
        EXPECT_EQ(margin.bottom(), expected);
    }
}

// Follows edits from OK to the commit in three stages: the copy has them, the stored settings and
// the file do not, and after the commit both do.
TEST_F(PreferencesWindow, OkHandsBackEveryEditAndOnlyTheCommitStoresThem) {
    const std::string profile = writeProfile("proofing.icc");
    const std::string fileBefore = readBytes(standardStoreFile());
    const auto window = run([&](OtherSettingsWindowPresentationModel& w) {
        const auto configuration = w.getConfigurationInfo();
        configuration->setFromViewModelUseInch(true);
        configuration->setFromViewModelUseSaveBox(true);
        configuration->setFromViewModelCurrentBoxNumber(7);
        configuration->setFromViewModelSavedDataName("Proofs");
        configuration->setFromViewModelIsPrintPageByPage(false);
        const auto other = w.getOtherSettingsInfo();
        // The profile is queued before the method is chosen, because choosing it opens the dialog
        // within that call.
        harness.answerOpenFileDialog(true, {profile});
        other->setFromViewModelCurrentMatchingTypeIndexMQT(
            monitorProfileIndex(w.getCopyOtherSettings()->getMQTColorMatchings()));
        w.oK();
    });
    ASSERT_TRUE(window->getIsSettingSuccess());
    // The window is closed by now, but the returned pointer still keeps it and its copy, which is
    // what an opener works with.
    const auto copy = window->getCopyOtherSettingData();
    EXPECT_EQ(copy->getConfiguration()->getCurrentUnitType(), model::UnitType::Inch);
    EXPECT_TRUE(copy->getConfiguration()->getSaveInJobBox());
    EXPECT_EQ(copy->getConfiguration()->getCurrentBoxNumber(), 7);
    EXPECT_EQ(copy->getConfiguration()->getSavedDataName(), "Proofs");
    EXPECT_FALSE(copy->getConfiguration()->getIsPrintPageByPage());
    EXPECT_EQ(copy->getOtherSettings()->getSelectedMQTMonitorProfilePath(), profile);
    // Until the commit the stored settings and their file are as they were.
    EXPECT_FALSE(stored()->getSaveInJobBox());
    EXPECT_TRUE(storedOther()->getSelectedMQTMonitorProfilePath().empty());
    // No store is saved between the two readings, so equal bytes mean that neither the edits nor
    // OK wrote the file.
    EXPECT_EQ(readBytes(standardStoreFile()), fileBefore);

    // The commit takes the copy and the model. The file differs right after it although the test
    // saves nothing, so this call also writes the store.
    door::updateOtherSetting(*model_->getMediator(), *copy, {}, *model_);
    EXPECT_TRUE(stored()->getSaveInJobBox());
    EXPECT_EQ(stored()->getCurrentBoxNumber(), 7);
    EXPECT_EQ(storedOther()->getSelectedMQTMonitorProfilePath(), profile);
    EXPECT_NE(readBytes(standardStoreFile()), fileBefore);
}

TEST_F(PreferencesWindow, APaperInformationCheckOfACurrentPrinterShowsItsProgressAndAsksNothing) {
    int progressRuns = 0;
    std::string message;
    harness.onWindow("ProgressWindowPresentationModel", [&](WindowRun& r) {
        // Counts the progress windows and reads the text while the window is still open.
        ++progressRuns;
        message = r.as<ProgressWindowPresentationModel>()->getMessage();
        // The script has nothing to press: it keeps the main loop running until the check closes
        // its own window. The limit of 120 seconds turns a check that hangs into a failure.
        ASSERT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return !r.window()->isWindowOpen(); }, 120s));
    });
    harness.setString("IDS_PROGRESS_MESSAGE_CHECK", "Checking the paper information...");
    const size_t boxesBefore = harness.messageBoxes().size();
    const auto window = run([&](OtherSettingsWindowPresentationModel& w) {
        w.getConfigurationInfo()->updatePaperInfo();
        // The progress window is gone when the call returns, so the whole check runs inside it and
        // the results can be read at once.
        EXPECT_EQ(w.getConfigurationInfo()->getProgressWindow(), nullptr);
        w.cancel();
    });
    EXPECT_EQ(progressRuns, 1);
    EXPECT_EQ(message, "Checking the paper information...");
    EXPECT_EQ(harness.messageBoxes().size(), boxesBefore);
    EXPECT_TRUE(harness.confirmWindows().empty());
    // A check that finds nothing new must not claim an update, since the opener is told of one
    // through this value.
    EXPECT_FALSE(window->paperInfoUpdated());
}

TEST_F(PreferencesWindow, ChangedPaperTypesOnThePrinterAreUpdatedAfterTheQuestion) {
    // The printer now lists its paper types in another order: the first one
    // last.
    std::string popHeader = emulator()->profile().documents.at("popheader");
    const std::string open = "<ravo:papertype_info ";
    const std::string close = "</ravo:papertype_info>";
    const size_t first = popHeader.find(open);
    ASSERT_NE(first, std::string::npos);
    // The closing tag's length is added so that the moved piece is a complete element.
    const size_t firstEnd = popHeader.find(close, first) + close.size();
    const size_t last = popHeader.rfind(close) + close.size();
    // With only one element both ends are the same and moving it would change nothing, so the
    // printer would have no difference to report.
    ASSERT_GT(last, firstEnd) << "the profile lists one paper type only";
    const std::string moved = popHeader.substr(first, firstEnd - first);
    // The insertion comes first because it lies behind the first element and leaves that one's
    // position valid; erasing first would shift the place to insert. From A B C this makes A B C
    // A, then B C A.
    popHeader.insert(last, moved);
    popHeader.erase(first, firstEnd - first);
    emulator()->setDocument("popheader", popHeader);

    int progressRuns = 0;
    harness.onWindow("ProgressWindowPresentationModel", [&](WindowRun& r) {
        ++progressRuns;
        ASSERT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return !r.window()->isWindowOpen(); }, 120s));
    });
    harness.setString("IDS_MESSAGE_QUESTION_UPDATE_PAPER_INFO", "Update the paper information?");
    // No comes first: it leaves the old information in place, so the second round finds the same
    // difference and asks again. After a Yes there would be nothing left to ask about.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        // The window script is shared by both rounds and adds to one counter, so it starts from
        // zero each time.
        progressRuns = 0;
        const size_t boxesBefore = harness.messageBoxes().size();
        const auto window = run([&](OtherSettingsWindowPresentationModel& w) {
            harness.answerMessageBox(yes ? common::MessageBoxResult::Yes
                                         : common::MessageBoxResult::No);
            w.getConfigurationInfo()->updatePaperInfo();
            w.cancel();
        });
        ASSERT_EQ(harness.messageBoxes().size(), boxesBefore + 1);
        EXPECT_EQ(harness.messageBoxes().back().text, "Update the paper information?");
        // The check, and with Yes the update, each behind the progress window;
        // the update holds even though the window was cancelled.
        EXPECT_EQ(progressRuns, yes ? 2 : 1);
        EXPECT_EQ(window->paperInfoUpdated(), yes);
    }
}

TEST_F(PreferencesWindow, APrinterThatDoesNotAnswerTheCheckShowsTheCommunicationFailureOnce) {
    harness.onWindow("ProgressWindowPresentationModel", [&](WindowRun& r) {
        // The progress window has to close by itself also when the printer stays silent; otherwise
        // this wait ends at its limit and the test fails.
        ASSERT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return !r.window()->isWindowOpen(); }, 120s));
    });
    harness.setString("IDS_MESSAGE_WARNING_PRINTER_COMN", "The printer does not answer.");
    // Stopped only now, after the application started with a printer that answered, so the failure
    // belongs to the check alone.
    stopEmulator();
    const size_t boxesBefore = harness.messageBoxes().size();
    const auto window = run([&](OtherSettingsWindowPresentationModel& w) {
        // One answer is scripted and one message expected: the failure must not be reported a
        // second time when the call ends.
        harness.answerMessageBox(common::MessageBoxResult::OK);
        w.getConfigurationInfo()->updatePaperInfo();
        w.cancel();
    });
    ASSERT_EQ(harness.messageBoxes().size(), boxesBefore + 1);
    EXPECT_EQ(harness.messageBoxes().back().text, "The printer does not answer.");
    // A failed check must look to the opener like no update.
    EXPECT_FALSE(window->paperInfoUpdated());
}

// Needs no application or printer, since each row is made on its own and the mapping is called
// without a page.
TEST(PreferencesSlotSizeList, RowTypesMapToTheStoredItemTypes) {
    struct Case {
        PaperSizeItemType row;
        model::SlotSizeItemType stored;
    };
    // Three row types have a number of their own: 0 for a paper size, 1 for the image size and 3
    // for the roll width. The others here share 2 with the fit-paper row, even the title.
    const Case cases[] = {{PaperSizeItemType::PaperSize, 0},
                          {PaperSizeItemType::EditSize, 2},
                          {PaperSizeItemType::OriginalSize, 1},
                          {PaperSizeItemType::FitPaperSize, 2},
                          {PaperSizeItemType::FitRollPaperWidth, 3},
                          {PaperSizeItemType::AspectRatio, 2},
                          {PaperSizeItemType::Title, 2}};
    for (const Case& c : cases) {
        const auto row = PaperSizeDataPresentationModel::createOperationItem(c.row);
        // The row's number is printed on failure, because the loop alone would not tell which case
        // it was.
        EXPECT_EQ(LayoutSettingsInfoPresentationModel::findSlotSizeItemType(row), c.stored)
            << static_cast<int>(c.row);
    }
}

} // namespace
} // namespace qmk::view_model::preferencestest
