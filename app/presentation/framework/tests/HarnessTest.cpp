// The headless harness at work: windows opened through an owner's
// property and run to their end by scripts, nested and modeless windows,
// the failures it reports instead of hanging, and the reset between tests.
#include "qmk/common/Environment.h"
#include "qmk/presentation/framework/FileDialog.h"
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/presentation/frameworktest/HarnessDialogBase.h"
#include "qmk/presentation/frameworktest/HarnessMainWindowBase.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

using presentationtest::ConfirmAnswer;
using presentationtest::PresentationHarness;
using presentationtest::PresentationTest;
using presentationtest::WindowRun;
using HarnessNames = std::vector<std::string>;

// A dialog that asks the first-step question and can refuse closing.
class HarnessDialog : public HarnessDialogBase {
public:
    using HarnessDialogBase::HarnessDialogBase;
    static std::shared_ptr<HarnessDialog> create(VisualPresentationModel* owner) {
        return qmk::createInstance<HarnessDialog, HarnessDialogBase>(owner);
    }
    bool refuse = false;

    void ask() {
        setAnswer(static_cast<int32_t>(ResultMessageAction::showErrorMessageIfNecessary(
            this, MQTResult::FirstStepsGuideQuestion)));
    }
    void ok() { close(); }

protected:
    bool onWindowClosing() override { return refuse; }
};

class HarnessMainWindow : public HarnessMainWindowBase {
public:
    HarnessMainWindow()
        : HarnessMainWindowBase(nullptr) {}
    static std::shared_ptr<HarnessMainWindow> create() {
        return qmk::createInstance<HarnessMainWindow, HarnessMainWindowBase>();
    }
    int settingsClosed = 0;

protected:
    void onCloseSettingsWindow() override {
        ++settingsClosed;
        HarnessMainWindowBase::onCloseSettingsWindow();
    }
};

const common::Preferences::KeyValues firstStepSwitch = {{"ShowConfirmFirststepWindow", "true"}};

using Harness = PresentationTest;

TEST_F(Harness, AWindowOpensThroughItsOwnersPropertyAndAnswersItsQuestion) {
    harness.registerStandardPreferences(firstStepSwitch);
    harness.setString("IDS_GUIDEPAGENAVIGATION_MSG_NEEDNAVIGATION", "Show the first steps?");
    harness.setString("IDS_ANY_YES", "Yes");
    const auto main = HarnessMainWindow::create();
    harness.onWindow("HarnessDialogPresentationModel", [](WindowRun& run) {
        const auto dialog = run.as<HarnessDialog>();
        EXPECT_TRUE(dialog->isWindowOpen());
        dialog->ask();
        dialog->ok();
    });
    harness.answerConfirmWindow({ConfirmAnswer::Press::FirstButton, true, {}});
    harness.clearCalls();

    main->setSettingsWindow(HarnessDialog::create(main.get()));

    EXPECT_EQ(main->getSettingsWindow(), nullptr);
    EXPECT_EQ(main->settingsClosed, 1);
    EXPECT_FALSE(common::Preferences::getStandard()->getBoolValue("ShowConfirmFirststepWindow"));
    ASSERT_EQ(harness.confirmWindows().size(), 1u);
    EXPECT_EQ(harness.confirmWindows()[0].text, "Show the first steps?");
    EXPECT_EQ(harness.confirmWindows()[0].firstButtonTitle, "Yes");
    EXPECT_EQ(harness.callNames(),
              (HarnessNames{
                  "HarnessDialogPresentationModel.Constructed",
                  "HarnessMainWindowPresentationModel.SettingsWindowChanged",
                  "ConfirmWindowPresentationModel.Constructed",
                  "ConfirmWindowPresentationModel.TitleChanged",
                  "ConfirmWindowPresentationModel.TextChanged",
                  "ConfirmWindowPresentationModel.CheckboxTextChanged",
                  "ConfirmWindowPresentationModel.CheckboxVisibilityChanged",
                  "ConfirmWindowPresentationModel.FirstButtonTitleChanged",
                  "ConfirmWindowPresentationModel.IsSecondButtonVisibilityChanged",
                  "ConfirmWindowPresentationModel.SecondButtonTitleChanged",
                  // Return answers Yes; No is no cancel button, so Escape
                  // answers nothing.
                  "ConfirmWindowPresentationModel.IsFirstButtonDefaultChanged",
                  "ConfirmWindowHandlerPresentationModel.ConfirmWindowChanged",
                  "ConfirmWindowHandlerPresentationModel.ConfirmWindowChanged",
                  "ConfirmWindowPresentationModel.Destructing",
                  "HarnessDialogPresentationModel.AnswerChanged",
                  "HarnessMainWindowPresentationModel.SettingsWindowChanged",
                  "HarnessDialogPresentationModel.Destructing",
              }));
}

TEST_F(Harness, WindowsNestAndEachRunsToItsEnd) {
    const auto main = HarnessMainWindow::create();
    std::vector<std::string> order;
    harness.onWindow("HarnessDialogPresentationModel", [&](WindowRun& run) {
        const auto dialog = run.as<HarnessDialog>();
        if (dialog == main->getSettingsWindow()) {
            order.push_back("settings");
            main->setProgressWindow(HarnessDialog::create(dialog.get()));
            order.push_back("settings again");
        } else {
            order.push_back("progress");
            // Opened from the settings window, it hangs from that window.
            EXPECT_EQ(dialog->getParentVisualModel(), main->getSettingsWindow().get());
        }
        EXPECT_TRUE(run.pressCloseButton());
    });
    main->setSettingsWindow(HarnessDialog::create(main.get()));
    EXPECT_EQ(order, (std::vector<std::string>{"settings", "progress", "settings again"}));
    EXPECT_EQ(main->getSettingsWindow(), nullptr);
    EXPECT_EQ(main->getProgressWindow(), nullptr);
}

TEST_F(Harness, AModelessWindowIsShownAndStays) {
    const auto main = HarnessMainWindow::create();
    harness.setModeless("HarnessDialogPresentationModel");
    const auto dialog = HarnessDialog::create(main.get());
    main->setProgressWindow(dialog);
    EXPECT_TRUE(dialog->isWindowOpen());
    EXPECT_EQ(harness.shownModelessWindows().size(), 1u);

    // Replacing it takes the old one away: it closes and loses its owner.
    const auto next = HarnessDialog::create(main.get());
    main->setProgressWindow(next);
    EXPECT_FALSE(dialog->isWindowOpen());
    EXPECT_EQ(dialog->getWindowPresentationModelDelegate(), nullptr);
    EXPECT_EQ(next->getWindowPresentationModelDelegate(), main.get());
    EXPECT_EQ(harness.shownModelessWindows(),
              (std::vector<std::shared_ptr<WindowPresentationModel>>{next}));

    next->ok();
    EXPECT_EQ(main->getProgressWindow(), nullptr);
    EXPECT_FALSE(next->isWindowOpen());
    EXPECT_TRUE(harness.shownModelessWindows().empty());
}

TEST_F(Harness, ARefusingWindowStaysOnTheCloseButton) {
    const auto main = HarnessMainWindow::create();
    harness.onWindow("HarnessDialogPresentationModel", [](WindowRun& run) {
        const auto dialog = run.as<HarnessDialog>();
        dialog->refuse = true;
        EXPECT_FALSE(run.pressCloseButton());
        EXPECT_TRUE(dialog->isWindowOpen());
        dialog->closeImmediately();
    });
    main->setSettingsWindow(HarnessDialog::create(main.get()));
    EXPECT_EQ(main->getSettingsWindow(), nullptr);
    EXPECT_EQ(main->settingsClosed, 1);
}

TEST_F(Harness, WorkPostedToTheMainLoopRunsWhileAWindowIsOpen) {
    const auto main = HarnessMainWindow::create();
    harness.onWindow("HarnessDialogPresentationModel", [](WindowRun& run) {
        const std::weak_ptr<HarnessDialog> dialog = run.as<HarnessDialog>();
        common::platformServices().mainThread->post([dialog] {
            if (auto d = dialog.lock()) {
                d->ok();
            }
        });
    });
    main->setSettingsWindow(HarnessDialog::create(main.get()));
    EXPECT_EQ(main->getSettingsWindow(), nullptr);
}

TEST_F(Harness, AWindowLeftOpenFailsTheTestWithItsClassAndIsClosed) {
    const auto main = HarnessMainWindow::create();
    harness.onWindow("HarnessDialogPresentationModel", [](WindowRun&) {});
    EXPECT_NONFATAL_FAILURE(main->setSettingsWindow(HarnessDialog::create(main.get())),
                            "HarnessDialogPresentationModel left its window open");
    EXPECT_EQ(main->getSettingsWindow(), nullptr);

    harness.onWindow("HarnessDialogPresentationModel", nullptr);
    EXPECT_NONFATAL_FAILURE(main->setSettingsWindow(HarnessDialog::create(main.get())),
                            "No script for the modal window HarnessDialogPresentationModel");
}

TEST_F(Harness, UnscriptedDialogsFailTheTestWithTheirKey) {
    EXPECT_NONFATAL_FAILURE(ResultMessageAction::showErrorMessageIfNecessary(
                                nullptr, MQTResult::ToneCurveFileUnreadable),
                            "Unscripted message box: IDS_MESSAGE_ERR_CURVES_FILE");
    harness.setString("IDS_MESSAGE_WARNING_PRINT_LARGER_PAPER", "Larger paper?");
    EXPECT_NONFATAL_FAILURE(
        ResultMessageAction::showErrorMessageIfNecessary(nullptr, MQTResult::PrintLargerPaper),
        "Unscripted confirm window: IDS_MESSAGE_WARNING_PRINT_LARGER_PAPER");
    std::string path;
    EXPECT_NONFATAL_FAILURE(FileDialog::showOpenFileDialog(nullptr, path, "jpg", 0, ""),
                            "Unscripted open-file dialog");
}

TEST_F(Harness, TheSurroundingsAreTheTestsOwn) {
    const auto& services = common::platformServices();
    harness.setNow(86400);
    EXPECT_EQ(services.clock->now(), 86400);
    EXPECT_EQ(services.folders->cacheFolder(), harness.folder() + "/cache");
    EXPECT_TRUE(services.display->mainDisplayProfile().empty());
    harness.setDisplayProfile({1, 2, 3});
    EXPECT_EQ(services.display->mainDisplayProfile(), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(services.folders->runtimeFolder().rfind(harness.folder(), 0), 0u);
}

TEST(HarnessReset, EverythingIsPutBackWhenTheHarnessGoes) {
    const auto before = common::platformServices();
    {
        PresentationHarness harness;
        model::Environment::storeProcessUnitType(model::UnitType::Inch);
        EXPECT_NE(ConfirmWindowHandlerPresentationModel::getInstance(), nullptr);
        EXPECT_NE(common::platformServices().messageBox, nullptr);
        EXPECT_EQ(PresentationHarness::current(), &harness);
    }
    EXPECT_EQ(PresentationHarness::current(), nullptr);
    EXPECT_EQ(ConfirmWindowHandlerPresentationModel::getInstance(), nullptr);
    EXPECT_EQ(common::platformServices().messageBox, before.messageBox);
    EXPECT_EQ(common::platformServices().clock, before.clock);
    EXPECT_EQ(model::Environment::unitType(), model::UnitType::Metric);
    for (const CallbackTable* table : CallbackTable::all()) {
        for (const CallbackSlot* slot : table->slots()) {
            EXPECT_FALSE(slot->isInstalled()) << table->className() << "." << slot->name();
        }
    }
    // A presentation model made now has no view.
    EXPECT_EQ(HarnessMainWindow::create()->getCallbackData(), nullptr);
}

} // namespace
} // namespace qmk::view_model
