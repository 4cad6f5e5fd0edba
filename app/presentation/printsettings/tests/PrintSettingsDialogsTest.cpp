// The custom print quality, select media type, roll paper option and CRP
// setting windows run modally over the print settings of the emulator's
// printer, each handing its outcome back to its opener.
#include "DialogOpener.h"
#include "EmulatorPrintSettings.h"

#include "qmk/image/ImageID.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

using presentationtest::WindowRun;
using testing::DialogOpener;
using DialogCalls = std::vector<std::string>;

// Each test registers the user's actions with harness.onWindow first and then opens the window
// through opener_. The open call returns after the window has closed, so the checks that follow
// read its final state. printSetting() and harness come from the base fixture.
class PrintSettingsDialogs : public testing::EmulatorPrintSettings {
protected:
    // Windows receive this opener as a raw pointer from get(). The fixture holds the shared
    // pointer until the test body has ended, so the opener outlives the windows created there.
    // GoogleTest builds a new fixture for each test, so no opener is shared between tests.
    const std::shared_ptr<DialogOpener> opener_ = DialogOpener::create();
};

// ---- the custom print quality window

TEST_F(PrintSettingsDialogs, TheCustomQualityWindowReportsSuccessOnlyThroughOK) {
    const auto qualities =
        PrintQualityInfoPresentationModel::convert(printSetting()->getPrintQualities());
    // Picking needs an index that differs from the current one, so two qualities are the minimum.
    // This is an ASSERT because the cases below would otherwise pick an entry that does not exist.
    ASSERT_GE(qualities.size(), 2u);
    const int32_t current = printSetting()->getCurrentPrintQualityIndex();
    // Gives an index that is in range and differs from current: with current 0 it is 1, with
    // current 3 it is 0.
    const int32_t other = current == 0 ? 1 : 0;
    struct Case {
        const char* what;
        bool pick;
        bool closeBox;
        bool success;
        int32_t index;
    };
    // The last case keeps the picked index although success is false. An opener therefore has to
    // look at getIsSuccess() before it uses the index, because the index alone does not tell a
    // confirmed pick from an abandoned one.
    const Case cases[] = {
        {"OK without a change", false, false, true, current},
        {"OK after a pick", true, false, true, other},
        {"the close box after a pick", true, true, false, other},
    };
    for (const Case& c : cases) {
        // A new window per case keeps the success flag and index of one case out of the next.
        // Before anything is set the index is -1, which matches no quality.
        const auto window = CustomPrintQualityWindowPresentationModel::create(opener_.get());
        EXPECT_EQ(window->getCurrentCustomPrintQualityIndex(), -1);
        window->setCustomPrintQualities(qualities);
        window->setCurrentCustomPrintQualityIndex(current);
        // The callback has to be registered before setCustomPrintQualityWindow, which runs it
        // while the window is open. Capturing by reference works because that call finishes within
        // the same loop pass, while c and window still exist.
        harness.onWindow("CustomPrintQualityWindowPresentationModel", [&](WindowRun& run) {
            const auto dialog = run.as<CustomPrintQualityWindowPresentationModel>();
            if (c.pick) {
                // Uses the setter for edits coming from the view, unlike the plain setter above,
                // with which the opener preloads the selection.
                dialog->setFromViewModelCurrentCustomPrintQualityIndex(other);
            }
            if (c.closeBox) {
                EXPECT_TRUE(run.pressCloseButton());
            } else {
                dialog->oK();
            }
        });
        opener_->setCustomPrintQualityWindow(window);
        EXPECT_EQ(window->getIsSuccess(), c.success) << c.what;
        EXPECT_EQ(window->getCurrentCustomPrintQualityIndex(), c.index) << c.what;
    }
    // The window applies nothing itself.
    EXPECT_EQ(printSetting()->getCurrentPrintQualityIndex(), current);
}

// ---- the select media type window

std::shared_ptr<model::InputBin> sourceBin(const std::string& id, const std::string& media,
                                           int32_t rollId) {
    // Builds a source from two optional parts: an empty media string installs no media type, and a
    // rollId of -2 installs no roll. A null media type or roll is thus the default state of a new
    // bin in these tests.
    auto bin = model::InputBin::create();
    bin->setId(id);
    bin->setName(id + " name");
    if (!media.empty()) {
        auto type = model::MediaTypeData::create();
        type->setId(media);
        type->setName(media + " paper");
        bin->setInstalledMediaType(type);
    }
    // The literal must stay equal to NO_ROLL, which is declared after this function. Note that -1
    // is a different case: it does install a roll, with a name but with -1 as its width id.
    if (rollId != -2) {
        auto roll = model::RollPaperInfo::create();
        roll->setId(static_cast<dp::RollMediaWidth>(rollId));
        // Each roll gets the same name whatever its id, so the expected roll texts show that a
        // roll is present but not which one it is.
        roll->setName("329 mm");
        bin->setInstalledRollPaperInfo(roll);
    }
    return bin;
}

// Passed as rollId to leave a source without a roll record; it differs from -1, which stands for a
// roll whose width is unknown.
constexpr int32_t NO_ROLL = -2;

TEST_F(PrintSettingsDialogs, TheMediaWindowSelectsTheFirstSourceHoldingMedia) {
    // The placeholder takes the media name, or the "None" text if the source holds no media. For
    // media "gloss" the helper names the type "gloss paper", so the line reads "Type: gloss
    // paper".
    harness.setString("IDS_PAPERINFO_PAPERTYPE", "Type: %1$@");
    harness.setString("IDS_MEDIASETTING_NONE", "None");
    // This text is a plain prefix with the roll name appended. Without a roll the prefix stays
    // alone as "Roll: ", and the row hides it through its visibility flag.
    harness.setString("IDS_MAIN_PRINTSETTINGS_ROLLPAPERWIDTH", "Roll: ");
    // A row is enabled when its source holds media. The roll line is visible when a roll is
    // installed, and enabled when there is media and the roll, if there is one, has a known width.
    // Media without a roll therefore gives an enabled but invisible roll line.
    struct Row {
        std::string mediaLine;
        bool enabled;
        std::string rollLine;
        bool rollVisible;
        bool rollEnabled;
    };
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<model::InputBin>> bins;
        size_t selected;
        std::vector<Row> rows;
    };
    // The selection falls on the first source with media, here index 1 in the first case, and on
    // index 0 if none has any. In the last case the unknown roll width does not make the window
    // skip the first source, since media alone decides.
    const Case cases[] = {
        {"the second of three holds media first",
         {sourceBin("a", "", NO_ROLL), sourceBin("b", "gloss", NO_ROLL),
          sourceBin("c", "matte", NO_ROLL)},
         1,
         {{"Type: None", false, "Roll: ", false, false},
          {"Type: gloss paper", true, "Roll: ", false, true},
          {"Type: matte paper", true, "Roll: ", false, true}}},
        {"no source holds media",
         {sourceBin("a", "", NO_ROLL), sourceBin("b", "", 3)},
         0,
         {{"Type: None", false, "Roll: ", false, false},
          {"Type: None", false, "Roll: 329 mm", true, false}}},
        {"a roll of unknown width",
         {sourceBin("roll", "gloss", -1), sourceBin("r2", "gloss", 3)},
         0,
         {{"Type: gloss paper", true, "Roll: 329 mm", true, false},
          {"Type: gloss paper", true, "Roll: 329 mm", true, true}}},
    };
    for (const Case& c : cases) {
        // No window is opened in this test: create() already builds the rows and picks the
        // selection, so both can be checked directly.
        const auto window = SelectMediaTypeWindowPresentationModel::create(opener_.get(), c.bins);
        const auto items = window->getItems();
        // The loop below indexes c.rows by item number, so a differing count has to end the test
        // here before it reads past the end.
        ASSERT_EQ(items.size(), c.rows.size()) << c.what;
        // Compares pointers: the selected item is one of the row objects in getItems(), not an
        // equal copy.
        EXPECT_EQ(window->getSelectedItem(), items[c.selected]) << c.what;
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i]->getInputBinId(), c.bins[i]->getId());
            EXPECT_EQ(items[i]->getMediaTypeName(), c.rows[i].mediaLine) << c.what << i;
            EXPECT_EQ(items[i]->getIsEnabled(), c.rows[i].enabled) << c.what << i;
            EXPECT_EQ(items[i]->getRollPaperName(), c.rows[i].rollLine) << c.what << i;
            EXPECT_EQ(items[i]->getIsVisibleRollPaperName(), c.rows[i].rollVisible) << c.what << i;
            EXPECT_EQ(items[i]->getIsEnabledRollPaperName(), c.rows[i].rollEnabled) << c.what << i;
        }
    }
}

TEST_F(PrintSettingsDialogs, TheMediaWindowHandsBackTheChosenSourceOnlyOnOK) {
    // The same three sources serve all cases, which lets the results be compared by pointer
    // further down. Only "b" has both media and a roll, so it is the one case where both results
    // are set.
    const auto bins = std::vector{sourceBin("a", "", NO_ROLL), sourceBin("b", "gloss", 3),
                                  sourceBin("c", "matte", NO_ROLL)};
    struct Case {
        const char* what;
        int choose; // -1: keep the selection
        bool ok;
        std::string id;
        bool hasMedia;
        bool hasRoll;
    };
    // Confirming a source without media gives the same empty results as Cancel, including the id,
    // even though a row was chosen. An opener that finds an empty id cannot tell the two apart,
    // and needs no further check for a source without media.
    const Case cases[] = {
        {"OK on the selection", -1, true, "b", true, true},
        {"OK on another source", 2, true, "c", true, false},
        {"OK on a source without media", 0, true, "", false, false},
        {"Cancel", 2, false, "", false, false},
    };
    for (const Case& c : cases) {
        const auto window = SelectMediaTypeWindowPresentationModel::create(opener_.get(), bins);
        harness.onWindow("SelectMediaTypeWindowPresentationModel", [&](WindowRun& run) {
            const auto dialog = run.as<SelectMediaTypeWindowPresentationModel>();
            if (c.choose >= 0) {
                // Items stand in the order of the bins, so choose 2 is source "c".
                dialog->setFromViewModelSelectedItem(dialog->getItems()[c.choose]);
            }
            c.ok ? dialog->ok() : dialog->cancel();
        });
        opener_->setSelectMediaTypeWindow(window);
        EXPECT_EQ(window->getResultInputBinId(), c.id) << c.what;
        EXPECT_EQ(window->getResultMediaType() != nullptr, c.hasMedia) << c.what;
        EXPECT_EQ(window->getResultRollPaperInfo() != nullptr, c.hasRoll) << c.what;
        if (c.hasMedia) {
            // Maps the id back to its position in bins: "b" is 1, anything else is taken as "c" at
            // 2. That holds because the cases with media return just these two ids; a new case
            // with media from another source needs its own mapping.
            EXPECT_EQ(window->getResultMediaType(),
                      bins[c.id == "b" ? 1 : 2]->getInstalledMediaType());
        }
    }

    // With no sources the fallback to the first row has nothing to select, so the selection is
    // null and a caller must expect that.
    const auto empty = SelectMediaTypeWindowPresentationModel::create(opener_.get(), {});
    EXPECT_TRUE(empty->getItems().empty());
    EXPECT_EQ(empty->getSelectedItem(), nullptr);
}

TEST_F(PrintSettingsDialogs, AMediaTypeThatVanishedBeforeOKGivesNone) {
    // The test keeps its own pointer to the bin so that the callback can change the source while
    // the window shows it.
    auto bin = sourceBin("b", "gloss", NO_ROLL);
    const auto window = SelectMediaTypeWindowPresentationModel::create(opener_.get(), {bin});
    harness.onWindow("SelectMediaTypeWindowPresentationModel", [&](WindowRun& run) {
        // The removal comes after the window was created with "gloss" selected and before ok().
        // The null result shows that the window reads the media at the moment of confirmation and
        // does not keep what it saw when it was built.
        bin->setInstalledMediaType(nullptr);
        run.as<SelectMediaTypeWindowPresentationModel>()->ok();
    });
    opener_->setSelectMediaTypeWindow(window);
    EXPECT_EQ(window->getResultMediaType(), nullptr);
}

TEST_F(PrintSettingsDialogs, TheMediaWindowListsThePrintersSources) {
    const auto bins = printSetting()->getInputBins();
    // Without this check an empty source list would let the loop below pass without comparing
    // anything.
    ASSERT_FALSE(bins.empty());
    const auto window = SelectMediaTypeWindowPresentationModel::create(opener_.get(), bins);
    ASSERT_EQ(window->getItems().size(), bins.size());
    for (size_t i = 0; i < bins.size(); ++i) {
        EXPECT_EQ(window->getItems()[i]->getInputBinName(), bins[i]->getName());
    }
    // The close control leaves the result id empty, just as Cancel does, although the window
    // opened with a row selected.
    harness.onWindow("SelectMediaTypeWindowPresentationModel",
                     [](WindowRun& run) { EXPECT_TRUE(run.pressCloseButton()); });
    opener_->setSelectMediaTypeWindow(window);
    EXPECT_EQ(window->getResultInputBinId(), "");
}

// ---- the roll paper option window

TEST_F(PrintSettingsDialogs, TheRollPaperWindowEditsOnlyTheCopy) {
    const auto current = printSetting()->getRollPaperOption();
    ASSERT_NE(current, nullptr);
    ASSERT_FALSE(current->getRollPaperOptions().empty());
    // The copy constructor gives the window an option object of its own, so edits can be dropped
    // or applied by the opener later.
    const auto copy = std::make_shared<model::RollPaperOption>(*current);
    // Puts the copy in a known state whatever the printer has set: paper save 0 is what the
    // no-spaces flag shows as true. Switching the flag off later is then a real change, from 0 to
    // 1.
    copy->setCurrentPaperSave(static_cast<dp::PaperSave>(0));
    const auto window = RollPaperOptionWindowPresentationModel::create(opener_.get());
    window->setCopyRollPaperOption(copy);
    window->setPrintSetting(printSetting());
    EXPECT_TRUE(window->getIsNoSpacesTopButton());
    ASSERT_EQ(window->getRollPaperOptions().size(), copy->getRollPaperOptions().size());
    EXPECT_EQ(window->getRollPaperOptions()[0], copy->getRollPaperOptions()[0]->getName());
    EXPECT_EQ(window->getAutoCuttings().size(), copy->getAutoCuttings().size());
    const auto bin = printSetting()->getCurrentInputBin();
    // Both the current source and its roll may be absent; in either case the window is expected to
    // show an empty name.
    const auto installed = bin ? bin->getInstalledRollPaperInfo() : nullptr;
    EXPECT_EQ(window->getInstalledRollPaperName(), installed ? installed->getName() : "");

    // The printer's value is not known beforehand, so it is saved here to prove after the window
    // closes that the edit did not reach it.
    const dp::PaperSave before = current->getCurrentPaperSave();
    harness.onWindow("RollPaperOptionWindowPresentationModel", [&](WindowRun& run) {
        const auto dialog = run.as<RollPaperOptionWindowPresentationModel>();
        // Drops the notifications recorded up to now, so the next check sees just those caused by
        // the edit. An edit made from the view is not reported back to that view.
        harness.clearCalls();
        dialog->setFromViewModelIsNoSpacesTopButton(false);
        EXPECT_TRUE(harness.callsOf(*dialog).empty());
        // This is the confirming action; it marks the window as successful and leaves applying the
        // copy to the opener.
        dialog->setRollPaperOption();
    });
    opener_->setRollPaperOptionWindow(window);
    EXPECT_TRUE(window->getIsSettingSuccess());
    EXPECT_EQ(static_cast<int32_t>(copy->getCurrentPaperSave()), 1);
    EXPECT_EQ(current->getCurrentPaperSave(), before);
    // The window returns the object it was given, not a new one, so the opener finds the edited
    // values in the copy it already holds.
    EXPECT_EQ(window->getCopyRollPaperOption(), copy);
}

TEST_F(PrintSettingsDialogs, TheRollPaperWindowClosedByItsCloseControlReportsNoSuccess) {
    const auto copy =
        std::make_shared<model::RollPaperOption>(*printSetting()->getRollPaperOption());
    const auto window = RollPaperOptionWindowPresentationModel::create(opener_.get());
    window->setCopyRollPaperOption(copy);
    harness.onWindow("RollPaperOptionWindowPresentationModel", [&](WindowRun& run) {
        const auto dialog = run.as<RollPaperOptionWindowPresentationModel>();
        // Chooses a cutting index other than the current one, 1 if it is 0 and otherwise 0, so the
        // window closes with a pending change. Success must still be false.
        dialog->setFromViewModelCurrentAutoCuttingIndex(
            copy->getCurrentAutoCuttingIndex() == 0 ? 1 : 0);
        EXPECT_TRUE(run.pressCloseButton());
    });
    opener_->setRollPaperOptionWindow(window);
    EXPECT_FALSE(window->getIsSettingSuccess());
}

TEST_F(PrintSettingsDialogs, TheRollPaperWindowFollowsTheCopyAndTheLoadedRoll) {
    auto copy = model::RollPaperOption::create();
    const auto window = RollPaperOptionWindowPresentationModel::create(opener_.get());
    // Removes the notifications from creating the window, so the exact list below covers setting
    // the copy and nothing earlier.
    harness.clearCalls();
    window->setCopyRollPaperOption(copy);
    EXPECT_TRUE(window->getRollPaperOptions().empty());
    EXPECT_TRUE(window->getAutoCuttings().empty());
    EXPECT_FALSE(window->getIsNoSpacesTopButton());
    // The comparison is exact in content and order, so an added, missing or reordered notification
    // fails here. The selections and the flag are announced even though this copy has empty menus.
    EXPECT_EQ(harness.callsOf(*window),
              (DialogCalls{"CurrentRollPaperIndexChanged", "CurrentAutoCuttingIndexChanged",
                           "IsNoSpacesTopButtonChanged"}));

    // Another copy replaces the menus; a change of the copy made elsewhere shows.
    const auto second =
        std::make_shared<model::RollPaperOption>(*printSetting()->getRollPaperOption());
    window->setCopyRollPaperOption(second);
    EXPECT_EQ(window->getRollPaperOptions().size(), second->getRollPaperOptions().size());
    harness.clearCalls();
    // Handing the window the lists it already has must be silent, otherwise a view that writes its
    // lists back would cause needless updates.
    window->setRollPaperOptions(window->getRollPaperOptions());
    window->setAutoCuttings(window->getAutoCuttings());
    EXPECT_TRUE(harness.callsOf(*window).empty());
    // The change is made on the copy and not through the window, so the flag and its single
    // notification show that the window listens to the copy it holds.
    second->setCurrentPaperSave(static_cast<dp::PaperSave>(0));
    EXPECT_TRUE(window->getIsNoSpacesTopButton());
    EXPECT_EQ(harness.callsOf(*window), DialogCalls{"IsNoSpacesTopButtonChanged"});
    // Besides testing the way back, this leaves paper save at 1, so that restoring the default of
    // 0 below has something to change.
    second->setCurrentPaperSave(static_cast<dp::PaperSave>(1));
    EXPECT_FALSE(window->getIsNoSpacesTopButton());

    // Restore defaults moves the selections to the copy's defaults.
    second->setDefaultPaperSave(static_cast<dp::PaperSave>(0));
    // Takes the default from the copy: paper save goes from 1 to the default 0, and the flag
    // becomes true again.
    window->setDefaultSetting();
    EXPECT_TRUE(window->getIsNoSpacesTopButton());

    // Loading another roll in the current source shows; without a print
    // setting the name is empty, and the view is told either way.
    window->setPrintSetting(printSetting());
    const auto current = printSetting()->getCurrentInputBin();
    ASSERT_NE(current, nullptr);
    auto roll = model::RollPaperInfo::create();
    roll->setName("Loaded roll");
    // The window follows two levels: the roll installed in the current source, and the name of
    // that roll. Replacing the roll tests the first, renaming it below tests the second.
    current->setInstalledRollPaperInfo(roll);
    EXPECT_EQ(window->getInstalledRollPaperName(), "Loaded roll");
    roll->setName("Renamed roll");
    EXPECT_EQ(window->getInstalledRollPaperName(), "Renamed roll");
    // Another current paper source brings its own roll.
    const auto bins = printSetting()->getInputBins();
    ASSERT_GT(bins.size(), 1u);
    // Picks a source other than the current one, 1 if the current index is 0 and otherwise 0; the
    // size check above makes both valid.
    const int32_t other = printSetting()->getCurrentInputBinIndex() == 0 ? 1 : 0;
    auto otherRoll = model::RollPaperInfo::create();
    otherRoll->setName("Other roll");
    bins[other]->setInstalledRollPaperInfo(otherRoll);
    printSetting()->setCurrentInputBinIndex(other);
    // Confirms that the switch took effect, so that a wrong name below points to the window and
    // not to the print setting.
    ASSERT_EQ(printSetting()->getCurrentInputBin(), bins[other]);
    EXPECT_EQ(window->getInstalledRollPaperName(), "Other roll");
    // The first roll is still installed in the former source. Renaming it must not change the
    // shown name, which would happen if the window went on following the old source.
    roll->setName("Not shown");
    EXPECT_EQ(window->getInstalledRollPaperName(), "Other roll");
    harness.clearCalls();
    window->setPrintSetting(nullptr);
    EXPECT_EQ(window->getInstalledRollPaperName(), "");
    EXPECT_EQ(harness.callsOf(*window), DialogCalls{"InstalledRollPaperNameChanged"});
}

// ---- the CRP setting window

model::CRPSettingDataList crpRows(const std::vector<std::pair<bool, bool>>& switches) {
    model::CRPSettingDataList rows;
    // Image ids count up from 1 in list order. The increment sits in setId, so create and setId
    // receive the same number: three switches give ids 1, 2 and 3.
    int32_t id = 1;
    for (const auto& [crp, drp] : switches) {
        auto image = model::ImageID::create(static_cast<uint32_t>(id));
        image->setId(id++);
        rows.push_back(model::CRPSettingData::create(image, crp, drp, true, false, nullptr));
    }
    return rows;
}

TEST_F(PrintSettingsDialogs, TheCRPWindowReportsSuccessOnlyForARealChange) {
    struct Case {
        const char* what;
        std::vector<std::pair<bool, bool>> switches;
        std::function<void(const CRPSettingRows&)> edit;
        bool ok;
        bool success;
    };
    // Success depends on the state at OK compared with the state at opening. In the first case CRP
    // ends where it began, so nothing changed. In the second, switching CRP off also clears DRP,
    // and switching it on again does not restore DRP, so {true, true} ends as {true, false}.
    const Case cases[] = {
        {"CRP switched and back, DRP off",
         {{true, false}},
         [](const CRPSettingRows& rows) {
             rows[0]->setFromViewModelIsCRP(false);
             rows[0]->setFromViewModelIsCRP(true);
         },
         true,
         false},
        {"CRP switched and back, DRP on (turned off with CRP)",
         {{true, true}},
         [](const CRPSettingRows& rows) {
             rows[0]->setFromViewModelIsCRP(false);
             rows[0]->setFromViewModelIsCRP(true);
         },
         true,
         true},
        {"DRP on for one image of three",
         {{true, false}, {true, false}, {true, false}},
         [](const CRPSettingRows& rows) { rows[1]->setFromViewModelIsDRP(true); },
         true,
         true},
        {"DRP on, then Cancel",
         {{true, false}},
         [](const CRPSettingRows& rows) { rows[0]->setFromViewModelIsDRP(true); },
         false,
         false},
        {"no images", {}, [](const CRPSettingRows&) {}, true, false},
    };
    for (const Case& c : cases) {
        const auto datas = crpRows(c.switches);
        const auto window = CRPSettingWindowPresentationModel::create(
            opener_.get(), model::ImageCacheSystemID::Main, datas, nullptr);
        EXPECT_EQ(window->getCrpSrttingDatas().size(), datas.size()) << c.what;
        harness.onWindow("CRPSettingWindowPresentationModel", [&](WindowRun& run) {
            const auto dialog = run.as<CRPSettingWindowPresentationModel>();
            // The edits index rows directly, so each case has to list at least as many switches as
            // its edit reaches; the case without images therefore leaves its rows alone.
            c.edit(dialog->getCrpSrttingDatas());
            c.ok ? dialog->setDRPSetting() : dialog->cancelDRPSetting();
        });
        opener_->setCRPSettingWindow(window);
        EXPECT_EQ(window->getIsSuccess(), c.success) << c.what;
        // The same records come back in the same order after Cancel too. This compares the record
        // pointers and says nothing about their values, so success has to be checked separately.
        EXPECT_EQ(window->getSettingDatas(), datas) << c.what;
    }
}

TEST_F(PrintSettingsDialogs, TheCRPWindowHandsBackAllImagesWithTheEdit) {
    // The third image starts with CRP off, which shows that records the user did not touch come
    // back with their own values and are not left out of the list.
    const auto datas = crpRows({{true, false}, {true, false}, {false, false}});
    const auto window = CRPSettingWindowPresentationModel::create(
        opener_.get(), model::ImageCacheSystemID::Main, datas, nullptr);
    harness.onWindow("CRPSettingWindowPresentationModel", [&](WindowRun& run) {
        const auto dialog = run.as<CRPSettingWindowPresentationModel>();
        dialog->getCrpSrttingDatas()[0]->setFromViewModelIsDRP(true);
        // Without an image data creator a monitor profile change does nothing.
        dialog->systemDidChangeMonitorProfile();
        dialog->setDRPSetting();
    });
    opener_->setCRPSettingWindow(window);
    ASSERT_TRUE(window->getIsSuccess());
    const auto back = window->getSettingDatas();
    // Stops before the indexing below if an image is missing; the list holds all three although
    // one was edited.
    ASSERT_EQ(back.size(), 3u);
    EXPECT_TRUE(back[0]->getIsDRP());
    EXPECT_FALSE(back[1]->getIsDRP());
    EXPECT_FALSE(back[2]->getIsCRP());

    // The close control after edits reports no success; the records keep the edit.
    const auto again = CRPSettingWindowPresentationModel::create(
        opener_.get(), model::ImageCacheSystemID::Main, datas, nullptr);
    harness.onWindow("CRPSettingWindowPresentationModel", [&](WindowRun& run) {
        // Edits the second image, whose DRP is still off from the first round; the first already
        // has it on. The row writes to the record at once and not at confirmation, which is why
        // closing does not undo it.
        run.as<CRPSettingWindowPresentationModel>()->getCrpSrttingDatas()[1]->setFromViewModelIsDRP(
            true);
        EXPECT_TRUE(run.pressCloseButton());
    });
    opener_->setCRPSettingWindow(again);
    EXPECT_FALSE(again->getIsSuccess());
    EXPECT_TRUE(datas[1]->getIsDRP());
}

} // namespace
} // namespace qmk::view_model
