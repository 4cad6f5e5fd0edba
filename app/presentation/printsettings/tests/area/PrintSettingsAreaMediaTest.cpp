// The media loaded in the paper sources, read from the emulator's printer
// by the print settings area of the started application: on a worker with a
// time limit (the answer delay makes an answer late), and under a progress
// window before the select media type window.
#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/framework/ProgressWindowPresentationModel.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModel.h"
#include "qmk/presentation/printsettings/SelectMediaTypeWindowPresentationModel.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/printsettings/PrinterInfo.h"

#include "printeremu/PrinterEmulator.h"
#include "printeremu/Profile.h"
#include "qmk/printsettings/PrintSetting.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace qmk::presentationtest {
namespace {

using view_model::PrintSettingsAreaPresentationModel;
using namespace std::chrono_literals;

// The loaded media reach the area in two ways. applyMediaTypeByInputBin starts a worker and takes
// its answer only within a limit that depends on the port type; selectMediaTypeByInputBin reads
// under a progress window and then opens the select window. The tests shape the answer through the
// emulator's status document and answer delay before they call the area, then look at the print
// setting and the message boxes. After apply the worker's busy flag is kept, and TearDown waits on
// it so that the worker has ended before the application goes.
constexpr const char* GLOSS = "custom-media-type-tenzo-00000000-0000-0000-0000-000000000101";
constexpr const char* MATTE = "custom-media-type-tenzo-00000000-0000-0000-0000-000000000102";
constexpr const char* PROGRESS_WINDOW = "ProgressWindowPresentationModel";
constexpr const char* SELECT_WINDOW = "SelectMediaTypeWindowPresentationModel";

// The emulator's status with the first roll (the current source) loading
// the given media.
std::string statusWithFirstRoll(const std::string& media) {
    std::string error;
    const auto profile = printeremu::Profile::load("lx-q4", &error);
    EXPECT_TRUE(profile) << error;
    // ASSERT cannot be used in a function that returns a value, so a failed load is reported above
    // and the status stays empty instead of being read through a null profile.
    std::string status = profile ? profile->documents.at("status") : std::string();
    // The bin id is part of the search text, so that another source loading the same media is not
    // taken for the first roll.
    const std::string loaded = std::string("physicalinputbin=\"inputbin_p2\">") + GLOSS;
    const auto at = status.find(loaded);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) {
        // The bin's text is written back and only the media id after it is exchanged; an empty
        // argument leaves the roll without media.
        status.replace(at, loaded.size(), "physicalinputbin=\"inputbin_p2\">" + media);
    }
    return status;
}

class PrintSettingsAreaMedia : public ApplicationPresentationTest {
protected:
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(startApplication());
        window = openMainWindow();
        ASSERT_NE(window, nullptr);
        panel = window->getBasicSettingsPanelUserControlViewModel();
        area = panel->getPrintSettingsAreaViewModel();
        printSetting = area->getPrintSetting();
        ASSERT_NE(printSetting, nullptr);
        // The tests rest on this start: with the first roll and GLOSS current, finding MATTE later
        // proves that an answer was applied, and finding GLOSS that none was.
        ASSERT_EQ(printSetting->getCurrentInputBin()->getId(), "ROLL_01");
        ASSERT_EQ(currentMedia(), GLOSS);
    }
    void TearDown() override {
        // No worker outlives the test.
        if (flag) {
            // Only apply sets the flag, so tests that read under the progress window have nothing
            // to wait for here.
            EXPECT_TRUE(workerEnded());
        }
        printSetting.reset();
        area.reset();
        panel.reset();
        window.reset();
        ApplicationPresentationTest::TearDown();
    }
    std::string currentMedia() const { return printSetting->getCurrentMediaType()->getId(); }
    // Applies the loaded media, keeping the worker's busy flag to wait on.
    void apply() {
        // Fetched before the worker starts. The area gives out a weak pointer, and the strong one
        // kept here can be watched even after the area is gone.
        flag = area->easyPrintSettingsFlag().lock();
        area->applyMediaTypeByInputBin();
    }
    // Needs the flag that apply sets. The main loop runs during the wait, so anything posted to it
    // meanwhile is handled too.
    bool workerEnded() {
        return platform::MainLoop::instance().runUntil(
            [this] { return !PrintSettingsAreaPresentationModel::isUsing(*flag); }, 60s);
    }
    // Changes only the port type in the printer model, and with it the limit the area uses; the
    // answers still come from the same emulator.
    void usePort(model::PortType port) {
        app->getMainModel()->getPrinter()->getCurrentPrinter()->setPortType(port);
    }

    std::shared_ptr<view_model::MainWindowPresentationModel> window;
    std::shared_ptr<view_model::BasicSettingsPanelUserControlPresentationModel> panel;
    std::shared_ptr<PrintSettingsAreaPresentationModel> area;
    std::shared_ptr<model::PrintSetting> printSetting;
    std::shared_ptr<PrintSettingsAreaPresentationModel::EasyPrintSettingsFlag> flag;
};

// With no answer delay, apply already returns with the new media current. The wait that follows is
// for the worker's end, not for the result.
TEST_F(PrintSettingsAreaMedia, AnAnswerWithinTheLimitMakesTheLoadedMediaCurrent) {
    emulator()->setDocument("status", statusWithFirstRoll(MATTE));
    EXPECT_FALSE(area->getIsUsingEasyPrintSettings());
    apply();
    EXPECT_EQ(currentMedia(), MATTE);
    EXPECT_TRUE(workerEnded());
    EXPECT_FALSE(area->getIsUsingEasyPrintSettings());
    EXPECT_TRUE(harness.messageBoxes().empty());
}

// Two exchanges of 700 ms take at least 1.4 s. That lies between the 1 s limit of IPv4 and the 3 s
// limit of Usb, so one delay gives a late answer on the first and a usable one on the second.
TEST_F(PrintSettingsAreaMedia, TheLimitIsLongerOnUsbSoALateAnswerCountsThereOnly) {
    EXPECT_EQ(PrintSettingsAreaPresentationModel::mediaAnswerLimit(model::PortType::Usb), 3s);
    EXPECT_EQ(PrintSettingsAreaPresentationModel::mediaAnswerLimit(model::PortType::IPv4), 1s);
    emulator()->setDocument("status", statusWithFirstRoll(MATTE));
    // The reading is two exchanges: the answer comes after about 1.5 seconds.
    emulator()->setAnswerDelay(700ms);

    // On the network the answer comes after the limit: nothing changes,
    // nothing is shown, and the late answer is dropped when it arrives.
    apply();
    EXPECT_EQ(currentMedia(), GLOSS);
    EXPECT_TRUE(workerEnded());
    // Checked a second time because the late answer has arrived by now and could have been
    // applied.
    EXPECT_EQ(currentMedia(), GLOSS);
    EXPECT_FALSE(area->getIsUsingEasyPrintSettings());
    EXPECT_TRUE(harness.messageBoxes().empty());

    // On USB the same answer is used.
    usePort(model::PortType::Usb);
    apply();
    EXPECT_EQ(currentMedia(), MATTE);
    EXPECT_TRUE(workerEnded());
}

TEST_F(PrintSettingsAreaMedia, TheAreaMayGoWhileALateWorkerStillRuns) {
    emulator()->setDocument("status", statusWithFirstRoll(MATTE));
    emulator()->setAnswerDelay(700ms);
    apply();
    // The panel takes a new area; the old one goes with the worker running.
    panel->setPrintSettingsAreaViewModel(PrintSettingsAreaPresentationModel::create(panel.get()));
    // Shows that the fixture held the last reference: neither the panel nor the running worker may
    // keep the old area alive.
    std::weak_ptr<PrintSettingsAreaPresentationModel> gone = area;
    area.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(workerEnded());
    printSetting = app->getMainModel()->getPrinter()->getPrintSetting();
    EXPECT_EQ(currentMedia(), GLOSS);
}

TEST_F(PrintSettingsAreaMedia, AnAnswerThatDoesNotFitChangesNothing) {
    struct Case {
        const char* what;
        std::string status;
        bool sheetCurrent;
    };
    const Case cases[] = {
        {"the current source is not in the answer", statusWithFirstRoll(MATTE), true},
        {"no media in the current source", statusWithFirstRoll(""), false},
        {"media the print setting does not know",
         statusWithFirstRoll("custom-media-type-tenzo-00000000-0000-0000-0000-000000000999"),
         false},
    };
    for (const Case& c : cases) {
        emulator()->setDocument("status", c.status);
        if (c.sheetCurrent) {
            printSetting->setFromObserverCurrentInputBinIndex(0, nullptr);
            ASSERT_EQ(printSetting->getCurrentInputBin()->getId(), "CUT_SHEET");
        }
        // Read after any change of source, since the media of the sheet source need not be the
        // roll's.
        const std::string before = currentMedia();
        apply();
        EXPECT_EQ(currentMedia(), before) << c.what;
        EXPECT_TRUE(workerEnded()) << c.what;
        // Goes back to source 1, so that the following cases do not inherit the sheet source from
        // the first.
        printSetting->setFromObserverCurrentInputBinIndex(1, nullptr);
    }
    EXPECT_TRUE(harness.messageBoxes().empty());
}

TEST_F(PrintSettingsAreaMedia, ChoosingFromTheSourcesOpensTheMediaWindowAfterTheProgressWindow) {
    emulator()->setDocument("status", statusWithFirstRoll(MATTE));
    int progressRuns = 0;
    harness.onWindow(PROGRESS_WINDOW, [&](WindowRun&) {
        ++progressRuns;
        EXPECT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return area->getProgressWindow() == nullptr; }, 60s));
    });
    std::string chosen;
    size_t sources = 0;
    // The window is confirmed just as it opens. The source of the item it preselected is noted, to
    // be compared with the print setting's current source afterwards.
    harness.onWindow(SELECT_WINDOW, [&](WindowRun& run) {
        const auto select = run.as<view_model::SelectMediaTypeWindowPresentationModel>();
        sources = select->getItems().size();
        ASSERT_NE(select->getSelectedItem(), nullptr);
        chosen = select->getSelectedItem()->getInputBinId();
        select->ok();
    });
    area->selectMediaTypeByInputBin();
    EXPECT_EQ(progressRuns, 1);
    EXPECT_GT(sources, 0u);
    EXPECT_EQ(area->getSelectMediaTypeWindow(), nullptr);
    EXPECT_TRUE(harness.messageBoxes().empty());
    EXPECT_EQ(printSetting->getCurrentInputBin()->getId(), chosen);
}

// The order of the two parts matters: the cancelled reading must leave the list of message boxes
// empty, so that the single box at the end belongs to the printer that does not answer.
TEST_F(PrintSettingsAreaMedia, AFailedOrCancelledReadingOpensNoMediaWindow) {
    harness.onWindow(SELECT_WINDOW, [](WindowRun&) { ADD_FAILURE() << "no media window"; });
    // Cancelled while the printer is slow: no message.
    emulator()->setAnswerDelay(3000ms);
    harness.onWindow(PROGRESS_WINDOW, [&](WindowRun& run) {
        // Cancelled at once, while the delay of 3 s still holds the answer back; the loop then
        // runs until the area has dropped the window.
        run.as<view_model::ProgressWindowPresentationModel>()->cancel();
        EXPECT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return area->getProgressWindow() == nullptr; }, 60s));
    });
    area->selectMediaTypeByInputBin();
    EXPECT_TRUE(harness.messageBoxes().empty());

    // A printer that does not answer: the communication message.
    stopEmulator();
    harness.onWindow(PROGRESS_WINDOW, [&](WindowRun&) {
        EXPECT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return area->getProgressWindow() == nullptr; }, 60s));
    });
    harness.answerMessageBox(common::MessageBoxResult::OK);
    area->selectMediaTypeByInputBin();
    ASSERT_EQ(harness.messageBoxes().size(), 1u);
    EXPECT_EQ(harness.messageBoxes()[0].text, "IDS_MESSAGE_WARNING_PRINTER_COMN");
}

} // namespace
} // namespace qmk::presentationtest
