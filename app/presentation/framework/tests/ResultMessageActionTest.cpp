// Result codes turned into message boxes and suppressible confirm windows,
// over the real preference store; and the message-box and file-dialog front
// ends with and without their hooks.
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/platform/AtomicFile.h"
#include "qmk/presentation/framework/FileDialog.h"
#include "qmk/presentation/framework/MessageBox.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

using presentationtest::ConfirmAnswer;
using presentationtest::PresentationTest;
using Button = MessageBox::Button;
using Image = MessageBox::Image;
using Result = MessageBox::Result;

// Wraps a bare number so that the tests can list codes by value, including numbers such as 71 and
// -1 that have no message.
MQTResult code(int32_t value) {
    return MQTResult{value};
}

// Switch defaults for the questions, given as text although the tests read and write them as
// booleans. A test that reloads the store passes this table again, so a switch that then reads
// false must come from the saved preferences and not from here.
const common::Preferences::KeyValues questionSwitches = {
    {"ShowConfirmImportingFromRWLWindow", "true"},
    {"ShowConfirmFirststepWindow", "true"},
    {"ShowConfirmRegisteredLayoutApply", "true"},
};

using ResultMessages = PresentationTest;

// Every case queues one answer, shows the code and looks at the newest recorded box. No strings
// are set in the harness, so the text shown is the key itself. Several codes share a message: 14
// and 15 give the curves error, and 33, 36, 51 and 55 give the favourites name warning.
TEST_F(ResultMessages, CodesAreShownAsTheirOwnOrTheSubstitutedMessage) {
    struct Case {
        int32_t code;
        const char* key;
        Button buttons;
        Image image;
    };
    const Case cases[] = {
        {14, "IDS_MESSAGE_ERR_CURVES_FILE", Button::OK, Image::None},
        {15, "IDS_MESSAGE_ERR_CURVES_FILE", Button::OK, Image::None},
        {33, "IDS_MESSAGE_WARNING_FAVORITES_NAME", Button::OK, Image::None},
        {36, "IDS_MESSAGE_WARNING_FAVORITES_NAME", Button::OK, Image::None},
        {51, "IDS_MESSAGE_WARNING_FAVORITES_NAME", Button::OK, Image::None},
        {55, "IDS_MESSAGE_WARNING_FAVORITES_NAME", Button::OK, Image::None},
        {26, "IDS_MESSAGE_ERR_ERROR_OCCURRED", Button::OK, Image::None},
        {10, "IDS_MESSAGE_WARNING_TEMPLATE_NOT_SETTING", Button::YesNo, Image::Warning},
        {44, "IDS_MESSAGE_WARNING_CONFIRM_DELETE_MODIFIED_SETTINGS", Button::OKCancel,
         Image::Warning},
        {63, "IDS_MESSAGE_INFORMATION_ADD_PAGE_LIMITED", Button::OK, Image::None},
        {64, "IDS_MESSAGE_ERR_FILES_LEFT_OUT", Button::OK, Image::None},
        {65, "IDS_MESSAGE_WARNING_PRINTER_STOPPED", Button::OK, Image::None},
        {66, "IDS_MESSAGE_ERR_MANUAL_NOT_OPENED", Button::OK, Image::None},
        {67, "IDS_MESSAGE_ERR_PRINTER_PROFILE_MISSING", Button::OK, Image::None},
        {68, "IDS_MESSAGE_ERR_PRINT_PRINTER_PROFILE_UNREADABLE", Button::OK, Image::None},
        {69, "IDS_MESSAGE_ERR_CUSTOM_PAPER_SIZES_NOT_SAVED", Button::OK, Image::None},
        {70, "IDS_MESSAGE_ERR_PRINT_HISTORY_NOT_SAVED", Button::OK, Image::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Yes is queued even for boxes that offer OK alone. The action returns whatever the box
        // answered and does not check it against the buttons.
        harness.answerMessageBox(Result::Yes);
        EXPECT_EQ(ResultMessageAction::showErrorMessageIfNecessary(nullptr, code(c.code)),
                  Result::Yes);
        // An assertion that stops the test, because back() on an empty list is undefined.
        ASSERT_FALSE(harness.messageBoxes().empty());
        const auto& box = harness.messageBoxes().back();
        EXPECT_EQ(box.text, c.key);
        // The message box never gets a caption.
        EXPECT_EQ(box.caption, "");
        EXPECT_EQ(box.buttons, c.buttons);
        EXPECT_EQ(box.image, c.image);
        // No button is preselected, not even for the Yes and No or the OK and Cancel warnings.
        EXPECT_EQ(box.defaultResult, Result::None);
    }
}

// No answer is queued here, since neither a message box nor a confirm window may open for these
// codes.
TEST_F(ResultMessages, ACodeWithoutAMessageShowsNothing) {
    // 70 is the highest code in the table above, so 71 checks the number just past it and -1 a
    // negative one.
    for (int32_t value : {0, 1, 3, 71, -1}) {
        EXPECT_EQ(ResultMessageAction::showErrorMessageIfNecessary(nullptr, code(value)),
                  Result::None);
    }
    // Code 14 alone opens a box, but paired with a second code that has no message nothing is
    // shown and the result is None.
    EXPECT_EQ(ResultMessageAction::showErrorMessageIfNecessary(nullptr, code(14), code(0)),
              Result::None);
    EXPECT_TRUE(harness.messageBoxes().empty());
    EXPECT_TRUE(harness.confirmWindows().empty());
}

TEST_F(ResultMessages, TextsComeFromTheStringTableWithTheirArguments) {
    // The placeholder is positional: %1$@ takes the first entry of the argument list, so {"50"}
    // gives "At most 50 favourites."
    harness.setString("IDS_MESSAGE_WARNING_FAVORITES_COUNT", "At most %1$@ favourites.");
    harness.setString("IDS_MESSAGE_WARNING_TEMPLATE_COUNT", "At most %1$@ templates.");
    harness.answerMessageBox(Result::OK);
    EXPECT_EQ(ResultMessageAction::showErrorMessageIfNecessary(nullptr, code(32), {"50"}, nullptr),
              Result::OK);
    EXPECT_EQ(harness.messageBoxes().back().text, "At most 50 favourites.");

    // Two messages, two lines, both filled with the same arguments.
    harness.answerMessageBox(Result::OK);
    // The overload with two codes fills each text from the one list and joins them with a line
    // break, so "9" appears in both lines.
    ResultMessageAction::showErrorMessageIfNecessary(nullptr, code(32), code(35), {"9"}, nullptr);
    EXPECT_EQ(harness.messageBoxes().back().text, "At most 9 favourites.\nAt most 9 templates.");
}

// The disk's refusal names the save it refused and the system's reason, once:
// the next refusal told without a failed save is the plain message again.
TEST_F(ResultMessages, TheDiskWriteMessageNamesTheRefusedSaveAndWhy) {
    // The first text is the plain message. The second is the detail added after a refused save,
    // with the path as argument 1 and the system's reason as argument 2.
    harness.setString("IDS_MESSAGE_ERR_DISK_WRITE", "Not saved.");
    harness.setString("IDS_MESSAGE_ERR_DISK_WRITE_FILE", "%1$@: %2$@");
    // The run's scratch folder for this test, removed once it passed.
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // Falls back to the working directory when XDG_CACHE_HOME is not set. The process id keeps
    // runs that overlap from sharing a folder.
    const std::string folder = std::string(cache ? cache : ".") +
                               "/marquetta-tests/ResultMessages."
                               "TheDiskWriteMessageNamesTheRefusedSaveAndWhy." +
                               std::to_string(::getpid());
    // A directory is put where the file should go, so the write below fails whatever the user's
    // permissions are, and the system's reason is "Is a directory".
    std::filesystem::create_directories(folder + "/Favorite_2.xml");
    const std::string refused = folder + "/Favorite_2.xml";
    // The refused write has to come before the message: it leaves behind the path and the reason
    // that the next DiskWrite message picks up.
    ASSERT_FALSE(platform::AtomicFile::write(refused, "x", 1));
    harness.answerMessageBox(Result::OK);
    ResultMessageAction::showErrorMessageIfNecessary(nullptr, MQTResult::DiskWrite);
    // The plain text comes first, then an empty line, then the filled detail, which ends in
    // "/Favorite_2.xml: Is a directory".
    EXPECT_EQ(harness.messageBoxes().back().text, "Not saved.\n\n" + refused + ": Is a directory");
    harness.answerMessageBox(Result::OK);
    // No write has failed since the last message, which used up the remembered refusal, so the
    // detail is left out.
    ResultMessageAction::showErrorMessageIfNecessary(nullptr, MQTResult::DiskWrite);
    EXPECT_EQ(harness.messageBoxes().back().text, "Not saved.");
}

// A question that is switched off returns an answer fixed by its code, without opening a window.
// That answer depends on the question: code 48, a Yes and No question, gives No, while code 12, an
// OK and Cancel question, gives OK and lets the caller go on.
TEST_F(ResultMessages, ASwitchedOffQuestionAnswersWithoutBeingShown) {
    auto& store = harness.registerStandardPreferences(questionSwitches);
    store.setValue("ShowConfirmFirststepWindow", false);
    store.setValue("ShowConfirmImportingFromRWLWindow", false);
    EXPECT_EQ(ResultMessageAction::showErrorMessageIfNecessary(nullptr, code(48)), Result::No);
    EXPECT_EQ(ResultMessageAction::showErrorMessageIfNecessary(nullptr, code(12)), Result::OK);
    // A key the store does not hold reads false as well.
    EXPECT_EQ(ResultMessageAction::showErrorMessageIfNecessary(nullptr, code(58)), Result::OK);
    // No answers were queued, so with both lists empty the results above can only have come from
    // the action itself.
    EXPECT_TRUE(harness.confirmWindows().empty());
    EXPECT_TRUE(harness.messageBoxes().empty());
}

// Runs the same question three times: cancelled with the tick, accepted with the tick, and once
// more after the store was saved and reloaded.
TEST_F(ResultMessages, TheTickTurnsTheQuestionOffUnlessTheAnswerIsCancel) {
    harness.registerStandardPreferences(questionSwitches);

    // The answer holds the button pressed, the state of the checkbox and the radio button choice,
    // which stays empty for a question without radio buttons.
    harness.answerConfirmWindow({ConfirmAnswer::Press::SecondButton, true, {}});
    EXPECT_EQ(ResultMessageAction::showErrorMessageIfNecessary(nullptr, code(12)), Result::Cancel);
    // The tick is ignored on Cancel. If it were stored, the next call would answer OK by itself
    // for a user who had just refused.
    EXPECT_TRUE(
        common::Preferences::getStandard()->getBoolValue("ShowConfirmImportingFromRWLWindow"));

    harness.answerConfirmWindow({ConfirmAnswer::Press::FirstButton, true, {}});
    EXPECT_EQ(ResultMessageAction::showErrorMessageIfNecessary(nullptr, code(12)), Result::OK);
    // Two windows show that the cancelled tick did not silence the second call. The test stops
    // here on a mismatch, as the checks below read the last window.
    ASSERT_EQ(harness.confirmWindows().size(), 2u);
    const auto& shown = harness.confirmWindows().back();
    EXPECT_EQ(shown.text, "IDS_MESSAGE_CHECK_RWL_DOWNLOAD_IMAGE");
    EXPECT_EQ(shown.title, "IDS_MAIN_APPNAME");
    EXPECT_EQ(shown.firstButtonTitle, "IDS_ANY_OK");
    EXPECT_EQ(shown.secondButtonTitle, "IDS_ANY_CANCEL");
    EXPECT_EQ(shown.checkboxText, "IDS_GUIDEPAGENAVIGATION_MSG_HIDEDIALOG");
    EXPECT_TRUE(shown.checkboxVisible);
    // The box starts unticked although the user ticked it in the cancelled window before.
    EXPECT_FALSE(shown.checkboxChecked);
    EXPECT_TRUE(shown.secondButtonCancel);
    // Return answers OK, Escape Cancel.
    EXPECT_TRUE(shown.firstButtonDefault);
    EXPECT_FALSE(shown.secondButtonDefault);

    // Saving has to come before the reload, which must find the switched-off value in what was
    // written. The reload is given "true" for this key again, so reading false proves that the
    // saved value wins over the default.
    common::Preferences::saveAll();
    auto& back = harness.reloadStandardPreferences(questionSwitches);
    EXPECT_FALSE(back.getBoolValue("ShowConfirmImportingFromRWLWindow"));
    EXPECT_EQ(ResultMessageAction::showErrorMessageIfNecessary(nullptr, code(12)), Result::OK);
    // Still two windows: the call after the reload was answered from the stored switch.
    EXPECT_EQ(harness.confirmWindows().size(), 2u);
}

TEST_F(ResultMessages, ClosingAYesNoQuestionAnswersNoAndStoresTheTick) {
    harness.registerStandardPreferences(questionSwitches);
    // The window is closed with its close button and the checkbox left unticked. For a Yes and No
    // question this counts as No, not as None or Cancel.
    harness.answerConfirmWindow({ConfirmAnswer::Press::CloseButton, false, {}});
    EXPECT_EQ(ResultMessageAction::showErrorMessageIfNecessary(nullptr, code(48)), Result::No);
    const auto& shown = harness.confirmWindows().back();
    EXPECT_EQ(shown.firstButtonTitle, "IDS_ANY_YES");
    EXPECT_EQ(shown.secondButtonTitle, "IDS_ANY_NO");
    // Return answers Yes; Escape answers nothing (No is no cancel).
    EXPECT_TRUE(shown.firstButtonDefault);
    EXPECT_FALSE(shown.secondButtonCancel);
    // The unticked box leaves the switch on, so the question will be asked again.
    EXPECT_TRUE(common::Preferences::getStandard()->getBoolValue("ShowConfirmFirststepWindow"));
}

// Escape takes a confirm window's second button only where that button is a
// Cancel: the questions of OK and Cancel; not a Yes and No question's No,
// nor a single OK, nor the larger paper question's Check.
TEST_F(ResultMessages, OnlyACancelSecondButtonTakesEscape) {
    // Registers its own set of switches. A key that the store does not hold reads false, and a
    // question switched off would open no window to inspect.
    harness.registerStandardPreferences({{"ShowConfirmImportingFromRWLWindow", "true"},
                                         {"ShowConfirmFirststepWindow", "true"},
                                         {"ShowConfirmLayoutModeChangeWindow", "true"}});
    const struct {
        int32_t code;
        // An empty title stands for a window with a single button, as for code 52.
        const char* secondTitle;
        bool cancel;
    } cases[] = {
        {12, "IDS_ANY_CANCEL", true},
        {48, "IDS_ANY_NO", false},
        {52, "", false},
        {59, "IDS_CHECK_BUTTON", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The first button is pressed in every case because even the window with a single OK has
        // one.
        harness.answerConfirmWindow({ConfirmAnswer::Press::FirstButton, false, {}});
        ResultMessageAction::showErrorMessageIfNecessary(nullptr, code(c.code));
        ASSERT_FALSE(harness.confirmWindows().empty());
        const auto& shown = harness.confirmWindows().back();
        EXPECT_EQ(shown.secondButtonTitle, c.secondTitle);
        EXPECT_EQ(shown.secondButtonCancel, c.cancel);
    }
}

// No preferences are registered in this test, so the question does not need a switch in the store
// to be shown.
TEST_F(ResultMessages, TheLargerPaperQuestionAlwaysOpensTheConfirmWindow) {
    // One question, answered both ways: the first button returns OK and the second returns Check,
    // a result of its own and not Cancel or No.
    for (auto [press, expected] : {std::pair{ConfirmAnswer::Press::FirstButton, Result::OK},
                                   std::pair{ConfirmAnswer::Press::SecondButton, Result::Check}}) {
        harness.answerConfirmWindow({press, false, {}});
        EXPECT_EQ(ResultMessageAction::showErrorMessageIfNecessary(nullptr, code(59)), expected);
        const auto& shown = harness.confirmWindows().back();
        EXPECT_EQ(shown.firstButtonTitle, "IDS_ANY_OK");
        EXPECT_EQ(shown.secondButtonTitle, "IDS_CHECK_BUTTON");
        // Return takes the second button here, the reverse of the questions with codes 12 and 48,
        // where the first button is the default.
        EXPECT_TRUE(shown.secondButtonDefault);
        EXPECT_FALSE(shown.firstButtonDefault);
        // There is no checkbox, so the user has no way to turn this question off from the window.
        EXPECT_FALSE(shown.checkboxVisible);
    }
    EXPECT_TRUE(harness.messageBoxes().empty());
}

TEST_F(ResultMessages, TheRegisteredLayoutQuestionWritesTheFlagsBackOnlyOnOK) {
    auto& store = harness.registerStandardPreferences(questionSwitches);
    // Its caller reads the switch: it is shown even when switched off.
    store.setValue("ShowConfirmRegisteredLayoutApply", false);
    // The flags start at the opposite of what the accepted answer writes, so a missing write shows
    // in the second half and an unwanted one in the first.
    bool all = true;
    bool add = false;

    // The radio choice is false here as well, but the second button cancels, so neither flag may
    // change.
    harness.answerConfirmWindow({ConfirmAnswer::Press::SecondButton, false, false});
    EXPECT_EQ(ResultMessageAction::showConfirmToApplyRegisteredLayoutDialog(nullptr, code(62), true,
                                                                            true, &all, &add),
              Result::Cancel);
    EXPECT_TRUE(all);
    EXPECT_FALSE(add);
    EXPECT_TRUE(harness.confirmWindows().back().radioButtonsVisible);

    // With OK the same radio choice is written to both flags in opposite senses: false makes all
    // false and add true.
    harness.answerConfirmWindow({ConfirmAnswer::Press::FirstButton, true, false});
    EXPECT_EQ(ResultMessageAction::showConfirmToApplyRegisteredLayoutDialog(nullptr, code(62), true,
                                                                            true, &all, &add),
              Result::OK);
    EXPECT_FALSE(all);
    EXPECT_TRUE(add);
    // The switch was off before the question, and accepting with the tick leaves it off.
    EXPECT_FALSE(store.getBoolValue("ShowConfirmRegisteredLayoutApply"));
}

TEST_F(ResultMessages, WithoutAHandlerAQuestionShowsNothing) {
    harness.registerStandardPreferences(questionSwitches);
    // The preferences stay registered with their switches on, so what keeps the window away is the
    // released handler alone.
    harness.releaseConfirmWindowHandler();
    EXPECT_EQ(ConfirmWindowHandlerPresentationModel::getInstance(), nullptr);
    // None is distinct from the No that this question gives when it is switched off, so a question
    // that could not be shown does not pass for an answered one.
    EXPECT_EQ(ResultMessageAction::showErrorMessageIfNecessary(nullptr, code(48)), Result::None);
    EXPECT_EQ(ResultMessageAction::showErrorMessageIfNecessary(nullptr, code(59)), Result::None);
    // A question that was never shown leaves its switch on.
    EXPECT_TRUE(common::Preferences::getStandard()->getBoolValue("ShowConfirmFirststepWindow"));
}

using DialogFrontEnds = PresentationTest;

TEST_F(DialogFrontEnds, WithoutHooksNothingIsShown) {
    // Works on a copy of the installed services and clears two hooks in it, so the other services
    // stay as the harness set them up.
    auto services = common::platformServices();
    services.messageBox = nullptr;
    services.fileDialog = nullptr;
    common::installPlatformServices(services);

    // The default result passed in is OK, yet None comes back: a box that cannot be shown must not
    // look as if it had been accepted.
    EXPECT_EQ(
        MessageBox::show(nullptr, "text", "caption", Button::OKCancel, Image::None, Result::OK),
        Result::None);
    EXPECT_EQ(ResultMessageAction::showErrorMessageIfNecessary(nullptr, code(14)), Result::None);
    // A marker text: both the open and the save dialog take this string by reference and must
    // leave it alone when they fail.
    std::string path = "kept";
    std::vector<std::string> files;
    EXPECT_FALSE(FileDialog::showOpenFileDialog(nullptr, path, "jpg", 0, "/"));
    EXPECT_FALSE(FileDialog::showOpenFileDialog(nullptr, files, "jpg", 0, "/"));
    EXPECT_FALSE(FileDialog::showSaveFileDialog(nullptr, path, "", 0, "/", "pcv"));
    EXPECT_EQ(path, "kept");
}

// The caption, icon and default result are all set here, which the result messages above never do
// together, so an argument dropped on the way to the hook would show.
TEST_F(DialogFrontEnds, TheMessageBoxGetsEveryArgumentUnchanged) {
    harness.answerMessageBox(Result::Cancel);
    EXPECT_EQ(MessageBox::show(nullptr, std::string("Delete?"), std::string("Marquetta"),
                               Button::YesNoCancel, Image::Information, Result::Cancel),
              Result::Cancel);
    const auto& box = harness.messageBoxes().back();
    EXPECT_EQ(box.text, "Delete?");
    EXPECT_EQ(box.caption, "Marquetta");
    EXPECT_EQ(box.buttons, Button::YesNoCancel);
    EXPECT_EQ(box.image, Image::Information);
    EXPECT_EQ(box.defaultResult, Result::Cancel);
}

TEST_F(DialogFrontEnds, TheSingleFileOpenKeepsThePathWhenNoFileCameBack) {
    std::string path = "/photos/old.jpg";
    // The dialog is accepted but returns an empty list. The call still reports true, so true alone
    // does not mean that the path is new.
    harness.answerOpenFileDialog(true, {});
    EXPECT_TRUE(FileDialog::showOpenFileDialog(nullptr, path, "jpg,jpeg", 2, "/photos"));
    EXPECT_EQ(path, "/photos/old.jpg");

    // When the hook returns more files than were asked for, the single-file overload takes the
    // first and drops the rest.
    harness.answerOpenFileDialog(true, {"/photos/a.jpg", "/photos/b.jpg"});
    EXPECT_TRUE(FileDialog::showOpenFileDialog(nullptr, path, "jpg,jpeg", 2, "/photos"));
    EXPECT_EQ(path, "/photos/a.jpg");

    // A file listed by a dismissed dialog is ignored, and the path keeps the value of the call
    // before.
    harness.answerOpenFileDialog(false, {"/photos/c.jpg"});
    EXPECT_FALSE(FileDialog::showOpenFileDialog(nullptr, path, "jpg,jpeg", 2, "/photos"));
    EXPECT_EQ(path, "/photos/a.jpg");

    ASSERT_EQ(harness.fileDialogs().size(), 3u);
    // Checks the first of the three requests; all of them were made with the same filter, index
    // and folder.
    const auto& dialog = harness.fileDialogs().front();
    EXPECT_FALSE(dialog.save);
    EXPECT_FALSE(dialog.allowsMultiple);
    EXPECT_EQ(dialog.filter, "jpg,jpeg");
    EXPECT_EQ(dialog.filterIndex, 2);
    EXPECT_EQ(dialog.folder, "/photos");
}

TEST_F(DialogFrontEnds, SeveralFilesAndTheSaveDialog) {
    std::vector<std::string> files;
    harness.answerOpenFileDialog(true, {"/a.icc", "/b.icm"});
    // Passing a vector selects the overload for several files, which sets allowsMultiple and
    // returns the whole list in order.
    EXPECT_TRUE(FileDialog::showOpenFileDialog(nullptr, files, "icc,icm", 0, "/"));
    EXPECT_EQ(files, (std::vector<std::string>{"/a.icc", "/b.icm"}));
    EXPECT_TRUE(harness.fileDialogs().back().allowsMultiple);

    std::string path = "curve";
    // A dismissed save dialog leaves the suggested name "curve" as it was; the accepted one below
    // replaces it with the full path.
    harness.answerSaveFileDialog(false);
    EXPECT_FALSE(FileDialog::showSaveFileDialog(nullptr, path, "", 0, "/curves", "pcv"));
    EXPECT_EQ(path, "curve");
    harness.answerSaveFileDialog(true, "/curves/soft.pcv");
    EXPECT_TRUE(FileDialog::showSaveFileDialog(nullptr, path, "", 0, "/curves", "pcv"));
    EXPECT_EQ(path, "/curves/soft.pcv");
    EXPECT_EQ(harness.fileDialogs().back().defaultType, "pcv");
}

} // namespace
} // namespace qmk::view_model
