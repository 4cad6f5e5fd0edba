// The custom paper size list run modally over the print settings of the
// started application's printer (the emulator's): Add and Edit through the
// edit window, Remove, the questions before unsaved changes go, and Commit
// through the print-setting operation service into the print settings and
// their store.
#include "DialogOpener.h"

#include "qmk/common/Size100mm.h"
#include "qmk/modeltest/FakeCategory.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"
#include "qmk/printsettings/CustomPaperUserData.h"
#include "qmk/printsettings/PaperSizeInfo.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/userdata/OperationHistory.h"
#include "qmk/userdata/UserDataPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

namespace fs = std::filesystem;
using presentationtest::WindowRun;
using testing::DialogOpener;
using SizeNames = std::vector<std::string>;

// The harness keeps window scripts under these names. A script has to be registered before the
// step that opens its window, because the window runs modally inside that step and the script is
// what closes it.
constexpr const char* SETTING_WINDOW = "PaperSizeSettingWindowPresentationModel";
constexpr const char* EDIT_WINDOW = "PaperSizeEditWindowPresentationModel";
// Message boxes are compared by this resource ID, since the tests that expect it give the harness
// no text for it through setString.
constexpr const char* CONFIRM_DISCARD = "IDS_MESSAGE_WARNING_CONFIRM_DELETE_MODIFIED_SETTINGS";

// Keeps the order of the list, so comparing the result checks count and order along with the
// names. It reads the model's sizes; rowNames does the same for the window's rows, and a test can
// hold the two against each other while the window is open.
SizeNames namesOf(const std::vector<std::shared_ptr<model::PaperSizeData>>& sizes) {
    SizeNames names;
    for (const auto& size : sizes) {
        names.push_back(size->getName());
    }
    return names;
}

SizeNames rowNames(const PaperSizeRows& rows) {
    SizeNames names;
    for (const auto& row : rows) {
        names.push_back(row->getName());
    }
    return names;
}

// Starts the application for each test and offers the two ways to change the custom sizes:
// storeSizes goes straight to the printer and sets up a starting list, while open runs the list
// window with a script standing in for the user. Results are read back from printSetting(), from
// the stored file, or from a second printer made by startPrinter.
class PaperSizeSettingWindow : public presentationtest::ApplicationPresentationTest {
protected:
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so the failure has
        // to be looked up here; otherwise the steps below would run without a prepared
        // application.
        if (HasFatalFailure()) {
            return;
        }
        // Has to come before startApplication: a derived fixture puts its own file in place here,
        // and the started application must find it on its first read.
        prepareStore();
        ASSERT_TRUE(startApplication());
        printer_ = app->getMainModel()->getPrinter();
        ASSERT_NE(printSetting(), nullptr);
    }
    // Lets go of the printer before the base class takes the application down, so the fixture's
    // reference does not keep the model alive beyond it.
    void TearDown() override {
        printer_.reset();
        ApplicationPresentationTest::TearDown();
    }
    // Before the application first reads the store.
    virtual void prepareStore() {}

    std::shared_ptr<model::MainMediator> mediator() const {
        return app->getMainModel()->getMediator();
    }
    std::shared_ptr<model::PrintSetting> printSetting() const {
        return printer_->getPrintSetting();
    }
    // A new printer model on the registered printer, made current: what the
    // store and the printer library give a later start.
    std::shared_ptr<model::Printer> startPrinter() {
        // Leaves printer_ and the running application alone. Sizes found on the returned printer
        // therefore came through the store, not from the memory of the printer that wrote them.
        auto printer = model::Printer::create();
        printer->initializeAtStartup(false, true, false, model::MarginBorderlessLevel::Level1, "en",
                                     nullptr, nullptr, &category_);
        printer->updatePrinters();
        bool changed = false;
        // EXPECT is used because an ASSERT can only return from a function without a result. A
        // failure here is reported, yet the printer is still handed back.
        EXPECT_EQ(printer->changeCurrentPrinter(0, &changed), MQTResult::Success);
        EXPECT_NE(printer->getPrintSetting(), nullptr);
        return printer;
    }
    // An entry on the undo history.
    void recordHistory() {
        // An entry of its own: the history is only told apart by being empty.
        app->getMainModel()->getOperationHistory()->pushUndoStack(nullptr);
        // Makes sure there is something to lose, so that a later canUndo() really shows the
        // history was kept. The ASSERT leaves only this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(app->getMainModel()->getOperationHistory()->isUndoStatus());
    }
    bool canUndo() const { return app->getMainModel()->getOperationHistory()->isUndoStatus(); }

    // Passed by address to printers made in startPrinter. As a fixture member it outlives whatever
    // printer a test body holds.
    model::fakes::FakeCategory category_;
    std::shared_ptr<model::Printer> printer_;

    // The list window as the print settings area opens it, run by the script.
    std::shared_ptr<PaperSizeSettingWindowPresentationModel>
    open(const std::function<void(PaperSizeSettingWindowPresentationModel&)>& script,
         PaperSizeSettingWidowType type = PaperSizeSettingWidowType::PaperSize) {
        const auto window = PaperSizeSettingWindowPresentationModel::create(opener_.get(), type);
        // Fills the rows from the print settings as they are now, so a second open() in one test
        // starts from what the first one committed.
        window->initPaperSizes(mediator(), printSetting());
        // The script is captured by reference, which holds because the modal run is over before
        // open() returns.
        harness.onWindow(SETTING_WINDOW, [&](WindowRun& run) {
            script(*run.as<PaperSizeSettingWindowPresentationModel>());
        });
        // Setting the window on the opener runs it: this call comes back once the script has
        // closed the window, and by then the opener has dropped it again.
        opener_->setPaperSizeSettingWindow(window);
        EXPECT_EQ(opener_->getPaperSizeSettingWindow(), nullptr);
        return window;
    }
    // The edit window's script: what the user enters before OK.
    void onEdit(const std::string& name, int32_t width, int32_t height) {
        // Captures by copy because the script runs later, when add() or edit() opens the window
        // and the arguments of onEdit are long gone.
        harness.onWindow(EDIT_WINDOW, [=](WindowRun& run) {
            const auto edit = run.as<PaperSizeEditWindowPresentationModel>();
            edit->setFromViewModelName(name);
            edit->setWidth_100mm(model::Length100mm::create(width, false));
            edit->setHeight_100mm(model::Length100mm::create(height, false));
            edit->ok();
        });
    }
    // A width and a height inside the printer's custom size ranges.
    int32_t widthIn(int32_t step) const {
        // Lengths are in hundredths of a millimetre, so one step is 1 mm: widthIn(10) lies 10 mm
        // above the smallest custom width. Tests use different steps to tell sizes apart, and the
        // upper limit is not checked here, so steps should stay small.
        return printSetting()->customPaperSizeRanges_100mm().first.getMin() + 100 * step;
    }
    int32_t heightIn(int32_t step) const {
        return printSetting()->customPaperSizeRanges_100mm().second.getMin() + 100 * step;
    }
    // Replaces the whole custom list, giving every entry a generated ID and the same size, 10 mm
    // above both minimums. Only the names tell the entries apart.
    void storeSizes(const SizeNames& names) {
        std::vector<std::shared_ptr<model::PaperSizeData>> sizes;
        for (const auto& name : names) {
            sizes.push_back(model::PaperSizeData::createCustom(
                printSetting()->generateCustomPaperSizeID(), name, {widthIn(10), heightIn(10)}));
        }
        bool changed = false;
        ASSERT_EQ(printer_->updateCustomPaperSizes(sizes, &changed), MQTResult::Success);
        // Reads the list back before the test goes on, so a wrong starting list fails here and is
        // not blamed on the window.
        ASSERT_EQ(namesOf(printSetting()->cloneAllCustomPaperSizes()), names);
    }

    const std::shared_ptr<DialogOpener> opener_ = DialogOpener::create();
};

TEST_F(PaperSizeSettingWindow, WithNoCustomSizesAddStartsAtA4WhateverTheRanges) {
    ASSERT_NO_FATAL_FAILURE(recordHistory());
    const auto ranges = printSetting()->customPaperSizeRanges_100mm();
    int32_t width = 0;
    int32_t height = 0;
    int32_t maxWidth = 0;
    // The values are copied out inside the script, because the edit window exists only while add()
    // runs. They are checked after the list window has closed.
    harness.onWindow(EDIT_WINDOW, [&](WindowRun& run) {
        const auto edit = run.as<PaperSizeEditWindowPresentationModel>();
        width = edit->widthValue_100mm();
        height = edit->heightValue_100mm();
        maxWidth = edit->maxWidthValue_100mm();
        edit->cancel();
    });
    open([](PaperSizeSettingWindowPresentationModel& window) {
        EXPECT_TRUE(window.getPaperSizes().empty());
        window.add();
        EXPECT_EQ(window.getPaperSizeEditWindow(), nullptr);
        // The edit window was cancelled, so the list counts as unchanged and the commit() that
        // follows has nothing to store.
        EXPECT_FALSE(window.getHasEdited());
        window.commit();
    });
    // A4 is 210 x 297 mm, which gives 21000 x 29700 in hundredths of a millimetre.
    EXPECT_EQ(width, 21000);
    EXPECT_EQ(height, 29700);
    EXPECT_GT(maxWidth, 0);
    // Allows the edit window a maximum below the printer's own, but not above it.
    EXPECT_LE(maxWidth, ranges.first.getMax());
    // Nothing was changed, so nothing was stored and the history stays.
    EXPECT_FALSE(fs::exists(model::CustomPaperUserData::getCustomPaperFilePath()));
    EXPECT_TRUE(canUndo());
}

// Tries both sides of the limit: with 49 rows one more still fits, with 50 the edit window must
// stay shut and a message appears instead. The rows are blank, since only their number matters.
TEST_F(PaperSizeSettingWindow, AddOpensTheEditWindowUpToFiftySizes) {
    for (const size_t count : {size_t{49}, size_t{50}}) {
        bool opened = false;
        harness.onWindow(EDIT_WINDOW, [&](WindowRun& run) {
            opened = true;
            run.as<PaperSizeEditWindowPresentationModel>()->cancel();
        });
        // An answer is queued only for the pass that expects a message box.
        if (count == 50) {
            harness.answerMessageBox(common::MessageBoxResult::OK);
        }
        // The harness collects message boxes over the whole test, so each pass counts only those
        // added since this point.
        const size_t before = harness.messageBoxes().size();
        open([&](PaperSizeSettingWindowPresentationModel& window) {
            PaperSizeRows rows;
            for (size_t i = 0; i < count; ++i) {
                rows.push_back(PaperSizeDataPresentationModel::create());
            }
            window.setFromViewModelPaperSizes(rows);
            window.add();
            // With 49 rows no message box may appear at all, which also shows that rows pushed in
            // from the view do not count as an edit: this cancel() closes without a question.
            window.cancel();
        });
        EXPECT_EQ(opened, count == 49) << count;
        ASSERT_EQ(harness.messageBoxes().size() - before, count == 50 ? 1u : 0u) << count;
        if (count == 50) {
            EXPECT_EQ(harness.messageBoxes().back().text,
                      "IDS_MESSAGE_WARNING_CUSTOMPAPERSETTING_LIMMIT");
        }
    }
}

TEST_F(PaperSizeSettingWindow, CancelAfterRemoveAsksAndItsCancelKeepsTheWindow) {
    ASSERT_NO_FATAL_FAILURE(storeSizes({"First", "Second"}));
    // Answers are used in the order queued. The first cancel() gets Cancel and the window stays
    // open with its rows; the second gets OK and closes it.
    harness.answerMessageBox(common::MessageBoxResult::Cancel);
    harness.answerMessageBox(common::MessageBoxResult::OK);
    open([](PaperSizeSettingWindowPresentationModel& window) {
        window.setFromViewModelSelectedIndex(0);
        window.remove();
        EXPECT_TRUE(window.getHasEdited());
        window.cancel();
        EXPECT_TRUE(window.isWindowOpen());
        EXPECT_EQ(rowNames(window.getPaperSizes()), SizeNames{"Second"});
        window.cancel();
    });
    // Fatal on a wrong count, because the next line indexes the list.
    ASSERT_EQ(harness.messageBoxes().size(), 2u);
    EXPECT_EQ(harness.messageBoxes()[0].text, CONFIRM_DISCARD);
    // The removal touched only the window's rows, so discarding them leaves both stored sizes. The
    // extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(namesOf(printSetting()->cloneAllCustomPaperSizes()), (SizeNames{"First", "Second"}));
}

TEST_F(PaperSizeSettingWindow, TheCloseBoxAsksOnlyAfterChanges) {
    ASSERT_NO_FATAL_FAILURE(storeSizes({"First"}));
    open([](PaperSizeSettingWindowPresentationModel& window) {
        // Without changes the closing check returns false and raises no question, and cancel()
        // then ends the run.
        EXPECT_TRUE(window.windowClosing() == false);
        window.cancel();
    });
    EXPECT_TRUE(harness.messageBoxes().empty());

    harness.answerMessageBox(common::MessageBoxResult::Cancel);
    harness.answerMessageBox(common::MessageBoxResult::OK);
    // Written out by hand instead of through open(), because pressing the close box needs the
    // WindowRun, and open() hands its script only the window.
    harness.onWindow(SETTING_WINDOW, [](WindowRun& run) {
        const auto window = run.as<PaperSizeSettingWindowPresentationModel>();
        // No index is set beforehand, so this takes the row selected when the window starts. With
        // a single stored size that is "First".
        window->remove();
        // The first press is answered with Cancel and leaves the window open, the second with OK
        // and closes it.
        EXPECT_FALSE(run.pressCloseButton());
        EXPECT_TRUE(run.pressCloseButton());
    });
    const auto window = PaperSizeSettingWindowPresentationModel::create(
        opener_.get(), PaperSizeSettingWidowType::PaperSize);
    window->initPaperSizes(mediator(), printSetting());
    opener_->setPaperSizeSettingWindow(window);
    EXPECT_EQ(harness.messageBoxes().size(), 2u);
    EXPECT_EQ(namesOf(printSetting()->cloneAllCustomPaperSizes()), SizeNames{"First"});
}

TEST_F(PaperSizeSettingWindow, AddedEditedAndRemovedSizesReachThePrintSettingsAndTheirStore) {
    ASSERT_NO_FATAL_FAILURE(storeSizes({"Keep", "Drop"}));
    ASSERT_NO_FATAL_FAILURE(recordHistory());
    open([&](PaperSizeSettingWindowPresentationModel& window) {
        ASSERT_EQ(rowNames(window.getPaperSizes()), (SizeNames{"Keep", "Drop"}));
        // Add from the selected row: its size, no name.
        harness.onWindow(EDIT_WINDOW, [&](WindowRun& run) {
            const auto edit = run.as<PaperSizeEditWindowPresentationModel>();
            EXPECT_EQ(edit->getName(), "");
            EXPECT_EQ(edit->widthValue_100mm(), widthIn(10));
            edit->setFromViewModelName("Added");
            edit->ok();
        });
        // Row 0 stays selected through add() and edit(). The rows go from Keep, Drop to Keep,
        // Drop, Added, then Kept and renamed, Drop, Added; index 1 is then "Drop", and its removal
        // leaves two.
        window.setFromViewModelSelectedIndex(0);
        window.add();
        // Registered only after add() has used the script above, so that edit() gets this one.
        onEdit("Kept and renamed", widthIn(20), heightIn(20));
        window.edit();
        window.setFromViewModelSelectedIndex(1);
        window.remove();
        EXPECT_EQ(rowNames(window.getPaperSizes()), (SizeNames{"Kept and renamed", "Added"}));
        // Nothing reached the print settings yet.
        EXPECT_EQ(namesOf(printSetting()->cloneAllCustomPaperSizes()), (SizeNames{"Keep", "Drop"}));
        window.commit();
    });

    // The sizes came through the operation service, which keeps the undo
    // history while the current paper size stays.
    EXPECT_TRUE(canUndo());
    const auto stored = printSetting()->cloneAllCustomPaperSizes();
    ASSERT_EQ(namesOf(stored), (SizeNames{"Kept and renamed", "Added"}));
    // The edited row carries the newly entered width, while the added row still has the width
    // taken over from the row it was started from.
    EXPECT_EQ(stored[0]->getFixedFormPaperSize_100mm()->getWidth()->getValue(), widthIn(20));
    EXPECT_EQ(stored[1]->getFixedFormPaperSize_100mm()->getWidth()->getValue(), widthIn(10));
    EXPECT_TRUE(stored[1]->getIsCustom());
    EXPECT_FALSE(stored[1]->getId().empty());
    // The file is searched as plain text, which keeps the check independent of its layout: the new
    // name must be somewhere in it and the removed one nowhere.
    std::ifstream file(model::CustomPaperUserData::getCustomPaperFilePath());
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Kept and renamed"), std::string::npos);
    EXPECT_EQ(text.find("Drop"), std::string::npos);

    // A second printer reads the file anew, so names, count and order are shown to survive a
    // restart.
    const auto again = startPrinter();
    EXPECT_EQ(namesOf(again->getPrintSetting()->cloneAllCustomPaperSizes()),
              (SizeNames{"Kept and renamed", "Added"}));
}

// Where the sizes' file cannot be written (a folder in its place) they are
// still in use, and OK says they will be gone at the next start; nothing is
// said when the file is written.
TEST_F(PaperSizeSettingWindow, SizesWhoseFileCannotBeWrittenAreInUseAndTheUserIsTold) {
    ASSERT_NO_FATAL_FAILURE(storeSizes({"Keep"}));
    const std::filesystem::path file = model::CustomPaperUserData::getCustomPaperFilePath();
    std::filesystem::remove(file);
    // The inner folder keeps the outer one from being empty, so a plain remove cannot clear it out
    // of the way of the write.
    std::filesystem::create_directories(file / "blocked");
    // Gives the message a readable form: the first argument becomes the path and the second the
    // reason, joined by a colon as in the text expected below.
    harness.setString("IDS_MESSAGE_ERR_DISK_WRITE_FILE", "%1$@: %2$@");
    harness.answerMessageBox(common::MessageBoxResult::OK);
    const size_t before = harness.messageBoxes().size();
    open([&](PaperSizeSettingWindowPresentationModel& window) {
        harness.onWindow(EDIT_WINDOW, [&](WindowRun& run) {
            const auto edit = run.as<PaperSizeEditWindowPresentationModel>();
            edit->setFromViewModelName("Unsaved");
            edit->ok();
        });
        window.add();
        window.commit();
    });
    // Fatal, because back() on an empty list is undefined. The reason in the expected text is the
    // system's own wording for writing to a directory, so the comparison depends on the platform's
    // error texts.
    ASSERT_EQ(harness.messageBoxes().size(), before + 1) << "the failed save was not told";
    // The message names the file and why.
    EXPECT_EQ(harness.messageBoxes().back().text,
              "IDS_MESSAGE_ERR_CUSTOM_PAPER_SIZES_NOT_SAVED\n\n" + file.string() +
                  ": Is a directory");
    EXPECT_EQ(namesOf(printSetting()->cloneAllCustomPaperSizes()), (SizeNames{"Keep", "Unsaved"}));

    // Needs remove_all since the folder has content. With the path free again, the next commit can
    // create the file.
    std::filesystem::remove_all(file);
    open([&](PaperSizeSettingWindowPresentationModel& window) {
        // Row 1 is "Unsaved". A real change is needed here, as commit() on an untouched list
        // writes nothing and would prove nothing about the file.
        window.setFromViewModelSelectedIndex(1);
        window.remove();
        window.commit();
    });
    EXPECT_EQ(harness.messageBoxes().size(), before + 1) << "a written file was told as failed";
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

TEST_F(PaperSizeSettingWindow, AnEditWindowClosedWithoutOKChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(storeSizes({"Only"}));
    harness.onWindow(EDIT_WINDOW, [](WindowRun& run) {
        // The typed name lives only in the edit window. Without ok() it never reaches the row, so
        // the list stays unedited.
        run.as<PaperSizeEditWindowPresentationModel>()->setFromViewModelName("Typed");
        EXPECT_TRUE(run.pressCloseButton());
    });
    open([](PaperSizeSettingWindowPresentationModel& window) {
        window.edit();
        EXPECT_FALSE(window.getHasEdited());
        EXPECT_EQ(rowNames(window.getPaperSizes()), SizeNames{"Only"});
        // Remove of no row does nothing.
        window.setFromViewModelSelectedIndex(5);
        window.remove();
        window.edit();
        EXPECT_FALSE(window.getHasEdited());
        window.cancel();
    });
}

TEST_F(PaperSizeSettingWindow, RowsShowTheirSizeAndEditStartsWithinTheRanges) {
    harness.setString("IDS_MAIN_LAYOUT_TEMPLATE_PATCHMODE", "%1$@ x %2$@");
    ASSERT_NO_FATAL_FAILURE(storeSizes({"Stored"}));
    const auto ranges = printSetting()->customPaperSizeRanges_100mm();
    int32_t width = 0;
    int32_t height = 0;
    std::string name;
    harness.onWindow(EDIT_WINDOW, [&](WindowRun& run) {
        const auto edit = run.as<PaperSizeEditWindowPresentationModel>();
        width = edit->widthValue_100mm();
        height = edit->heightValue_100mm();
        name = edit->getName();
        edit->cancel();
    });
    open([&](PaperSizeSettingWindowPresentationModel& window) {
        // at() throws on an empty list, so a missing row shows up as a failure of this test.
        const auto stored = window.getPaperSizes().at(0);
        EXPECT_EQ(stored->getDisplayName(),
                  model::Length100mm::create(widthIn(10), false)->getText() + " x " +
                      model::Length100mm::create(heightIn(10), false)->getText());
        // A row too wide and too short for the printer.
        auto rows = window.getPaperSizes();
        const auto wide = PaperSizeDataPresentationModel::create();
        // The width is 50 mm over the largest allowed and the height 1 mm under the smallest, so
        // each value breaks a different limit.
        wide->setModel(model::PaperSizeData::createCustom(
            "MQT_WIDE", "Wide", {ranges.first.getMax() + 5000, ranges.second.getMin() - 100}));
        rows.push_back(wide);
        window.setFromViewModelPaperSizes(rows);
        window.setFromViewModelSelectedIndex(1);
        window.edit();
        window.cancel();
    });
    EXPECT_EQ(name, "Wide");
    // Each value is moved to the limit it broke, the width down to the maximum and the height up
    // to the minimum. The name passes through unchanged.
    EXPECT_EQ(width, ranges.first.getMax());
    EXPECT_EQ(height, ranges.second.getMin());
}

TEST_F(PaperSizeSettingWindow, AnAddedSizeAcceptedAfterThePrintSettingsWentAddsNoRow) {
    // A link of its own to the live print settings, dropped while the edit window is open.
    auto link = std::shared_ptr<model::IPrintSettingAccessor>(std::make_shared<int>(),
                                                              printSetting().get());
    const auto window = PaperSizeSettingWindowPresentationModel::create(
        opener_.get(), PaperSizeSettingWidowType::PaperSize);
    // The link has a control block of its own but points at the live print settings. Resetting it
    // expires weak references made from it while the settings themselves live on, which is how the
    // test makes them vanish for this window alone.
    window->initPaperSizes(mediator(), link);
    harness.onWindow(EDIT_WINDOW, [&](WindowRun& run) {
        // Has to precede ok(), so that the accepted size finds no print settings when the list
        // window takes it over.
        link.reset();
        run.as<PaperSizeEditWindowPresentationModel>()->ok();
    });
    harness.onWindow(SETTING_WINDOW, [](WindowRun& run) {
        const auto list = run.as<PaperSizeSettingWindowPresentationModel>();
        list->add();
        EXPECT_TRUE(list->getPaperSizes().empty());
        EXPECT_FALSE(list->getHasEdited());
        // Without print settings no edit window opens.
        list->add();
        EXPECT_EQ(list->getPaperSizeEditWindow(), nullptr);
        list->cancel();
    });
    opener_->setPaperSizeSettingWindow(window);
}

TEST_F(PaperSizeSettingWindow, ASlotSizeListEditsWithinTheSlotRanges) {
    const auto slotRanges = printSetting()->slotCustomPaperSizeRanges_100mm();
    // Starts at a value no range would give, so a script that never ran shows as a failure.
    int32_t minWidth = -1;
    harness.onWindow(EDIT_WINDOW, [&](WindowRun& run) {
        const auto edit = run.as<PaperSizeEditWindowPresentationModel>();
        minWidth = edit->minWidthValue_100mm();
        edit->cancel();
    });
    open(
        [](PaperSizeSettingWindowPresentationModel& window) {
            window.add();
            window.cancel();
        },
        PaperSizeSettingWidowType::SlotSize);
    // The raw minimum goes through createForMin before the comparison, so the expected value
    // follows whatever that function does to a lower limit.
    EXPECT_EQ(minWidth,
              model::Length100mm::createForMin(slotRanges.first.getMin(), false)->getValue());
}

// The store is damaged before the print settings first read it.
class PaperSizeSettingWindowOnDamagedStore : public PaperSizeSettingWindow {
protected:
    // Runs from SetUp ahead of startApplication, when the store's folder may not exist yet; hence
    // the create_directories.
    void prepareStore() override {
        const fs::path path = model::CustomPaperUserData::getCustomPaperFilePath();
        fs::create_directories(path.parent_path());
        // The text breaks off inside a start tag, so no XML parser can accept it. The temporary
        // stream closes at the end of the statement, which puts the content on disk before the
        // application starts.
        std::ofstream(path) << "<custom_papersizes format=\"1\"><custom_papersize";
    }
};

TEST_F(PaperSizeSettingWindowOnDamagedStore, GivesAnEmptyListKeepsTheFileAsideAndAddStillWorks) {
    const fs::path path = model::CustomPaperUserData::getCustomPaperFilePath();
    onEdit("Fresh", widthIn(5), heightIn(5));
    open([](PaperSizeSettingWindowPresentationModel& window) {
        EXPECT_TRUE(window.getPaperSizes().empty());
        window.add();
        EXPECT_EQ(rowNames(window.getPaperSizes()), SizeNames{"Fresh"});
        window.commit();
    });
    EXPECT_EQ(namesOf(printSetting()->cloneAllCustomPaperSizes()), SizeNames{"Fresh"});
    size_t keptAside = 0;
    for (const auto& entry : fs::directory_iterator(path.parent_path())) {
        // rfind with position 0 matches only at the start of the name, making this a prefix test;
        // whatever follows the prefix is left open. Each match adds 1.
        keptAside += entry.path().filename().string().rfind("custom_paper.xml.unreadable-", 0) == 0;
    }
    EXPECT_EQ(keptAside, 1u);
    // The new start finds a readable file again, holding only the size added after the damage.
    EXPECT_EQ(namesOf(startPrinter()->getPrintSetting()->cloneAllCustomPaperSizes()),
              SizeNames{"Fresh"});
}

} // namespace
} // namespace qmk::view_model
