// The main window's print command on the started application: a real photo
// laid out, the checks, the confirmation and the progress window run from
// the window's own hooks, the print through the real print job manager to
// the emulator's roll printer, and "ShowConfirmPrintingWindow" kept from the
// confirmation's do-not-show box.
#include "JpegFixture.h"

#include "QtTestApplication.h"
#include "dp/print/PrintJobManagerLauncher.h"
#include "dp/testsupport/FileSystemWait.h"
#include "printeremu/PrinterEmulator.h"
#include "qmk/base/PrivateFolders.h"
#include "qmk/common/PlatformServices.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/image/ImageProcessorBase.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/platform/qt/QtPrintRenderFactory.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"
#include "qmk/service/Container.h"
#include "qmk/service/ImageSlotAddService.h"
#include "qmk/service/LayoutUpdateService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace qmk::presentationtest {
namespace {

using namespace std::chrono_literals;
namespace keys = common::preferences_keys;

class MainWindowPrintApp : public ApplicationPresentationTest {
protected:
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ::setenv(dp::print::PrintJobManagerLauncher::kProgramVariable, DP_JOB_MANAGER_PROGRAM, 1);
        // The print job manager's lock in a runtime folder of the test's own.
        if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
            savedRuntime = runtime;
        }
        const auto runtime = std::filesystem::path(harness.folder()) / "print-runtime";
        ASSERT_TRUE(base::makeFolders(runtime.string(), 0700));
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        model::ImageProcessorBase::initialize();
        ASSERT_NE(model::ImageProcessorBase::iplHandle(), nullptr) << "colour module not found";
        ASSERT_TRUE(startApplication());
        window = openMainWindow();
        ASSERT_NE(window, nullptr);
        auto services = common::platformServices();
        saved = services;
        services.printRenders = std::make_shared<platform::QtPrintRenderFactory>();
        common::installPlatformServices(services);
        layOutPhoto();
    }
    void TearDown() override {
        common::installPlatformServices(saved);
        window.reset();
        exitApplication();
        const std::filesystem::path lock = dp::print::PrintJobManagerLauncher::instanceLockPath();
        EXPECT_TRUE(
            dptest::waitForChange([] { return !dp::print::PrintJobManagerLauncher::isRunning(); },
                                  {lock.parent_path()}, 30s));
        ::unsetenv(dp::print::PrintJobManagerLauncher::kProgramVariable);
        if (savedRuntime) {
            ::setenv("XDG_RUNTIME_DIR", savedRuntime->c_str(), 1);
        } else {
            ::unsetenv("XDG_RUNTIME_DIR");
        }
        ApplicationPresentationTest::TearDown();
    }

    void layOutPhoto() {
        const auto model = window->getModel();
        ASSERT_NE(model, nullptr);
        const auto services = model->getMediator()->serviceContainer();
        services->layoutUpdateService()->setCurrentImageSlotInfoAtIndex(0);
        const auto path = files.writeFile("portrait.jpg", files.plainJpeg());
        ASSERT_EQ(services->imageSlotAddService()->importImageFileToCurrentSlot(
                      model::ImportFileData(std::vector<std::string>{path}, nullptr)),
                  MQTResultSuccess);
        platform::MainLoop::instance().runPending();
        ASSERT_TRUE(
            platform::MainLoop::instance().runUntil([&] { return !model->isBusy(); }, 120s));
        ASSERT_TRUE(window->getIsPrintEnable());
    }

    // The progress window waits for the print's end, which closes it.
    void answerProgress(int& shown) {
        harness.onWindow("PrintProgressWindowPresentationModel", [&shown](WindowRun& run) {
            ++shown;
            const auto progress = run.as<view_model::PrintProgressWindowPresentationModel>();
            EXPECT_TRUE(platform::MainLoop::instance().runUntil(
                [&] { return !progress->isWindowOpen(); }, 180s));
            EXPECT_EQ(progress->getResult(), MQTResultSuccess);
        });
    }

    bool completedJobs(size_t count) {
        return emulator()->waitFor(
            [&](const printeremu::Record& record) {
                return record.jobs.size() == count && record.jobs.back().stream.checked &&
                       record.jobs.back().state == printeremu::JobState::Completed;
            },
            90s);
    }

    platform::QtTestApplication application;
    common::PlatformServices saved;
    std::optional<std::string> savedRuntime;
    model::testing::JpegFixture files;
    std::shared_ptr<view_model::MainWindowPresentationModel> window;
};

TEST_F(MainWindowPrintApp, PrintsThroughTheConfirmationAndTheProgressWindowAndKeepsTheBox) {
    common::Preferences& store = *common::Preferences::getStandard();
    ASSERT_TRUE(store.getBoolValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW));
    int confirmations = 0;
    harness.onWindow("PrintConfirmWindowPresentationModel", [&](WindowRun& run) {
        ++confirmations;
        const auto confirm = run.as<view_model::PrintConfirmWindowPresentationModel>();
        EXPECT_FALSE(confirm->getPrintInfoItems().empty());
        confirm->setFromViewModelIsNotShowPrintConfirmWindow(true);
        confirm->ok();
    });
    int progresses = 0;
    answerProgress(progresses);
    analytics.clear();
    window->startPrint();
    EXPECT_EQ(confirmations, 1);
    EXPECT_EQ(progresses, 1);
    EXPECT_EQ(window->getPrintConfirmWindow(), nullptr);
    EXPECT_EQ(window->getPrintProgressWindow(), nullptr);
    ASSERT_FALSE(analytics.screens.empty());
    EXPECT_EQ(analytics.screens.back(), "Printing");
    ASSERT_TRUE(completedJobs(1));
    const auto job = emulator()->record().jobs.front();
    EXPECT_TRUE(job.stream.ok) << job.stream.failure;
    EXPECT_EQ(job.stream.pages.size(), 1u);
    EXPECT_TRUE(harness.messageBoxes().empty());
    EXPECT_FALSE(store.getBoolValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW));

    // Without the confirmation the print goes straight to the progress
    // window: a confirmation now would fail the script below.
    harness.onWindow("PrintConfirmWindowPresentationModel", [&](WindowRun& run) {
        ADD_FAILURE() << "no confirmation is asked";
        run.as<view_model::PrintConfirmWindowPresentationModel>()->cancel();
    });
    window->startPrint();
    EXPECT_EQ(progresses, 2);
    ASSERT_TRUE(completedJobs(2));
    EXPECT_EQ(emulator()->record().jobs.back().stream.pages.size(), 1u);
    EXPECT_TRUE(harness.messageBoxes().empty());
    // The do-not-show box reached the store's file when it was confirmed.
    EXPECT_FALSE(readStandardStore({}).getBoolValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW));
}

} // namespace
} // namespace qmk::presentationtest
