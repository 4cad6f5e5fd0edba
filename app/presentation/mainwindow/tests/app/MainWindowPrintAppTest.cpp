// The main window's print command on the started application: a real photo
// laid out, the checks, the confirmation and the progress window run from
// the window's own hooks, the print through the real print job manager to
// the emulator's roll printer, and "ShowConfirmPrintingWindow" kept from the
// confirmation's do-not-show box; a print stopped as its first page starts.
#include "JpegFixture.h"

#include "QtTestApplication.h"
#include "printeremu/PrinterEmulator.h"
#include "qmk/common/IPrintRenderFactory.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/platform/qt/QtPrintRenderFactory.h"
#include "qmk/presentationapptest/GatedPrintRenders.h"
#include "qmk/presentationapptest/PrintingApplicationTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

namespace qmk::presentationtest {
namespace {

using namespace std::chrono_literals;
namespace keys = common::preferences_keys;

class MainWindowPrintApp : public PrintingApplicationTest {
protected:
    void SetUp() override {
        PrintingApplicationTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        importPhotoToFirstSlot(files.writeFile("portrait.jpg", files.plainJpeg()));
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

    platform::QtTestApplication application;
    model::testing::JpegFixture files;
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
    ASSERT_TRUE(waitForCompletedJobs(1));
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
    ASSERT_TRUE(waitForCompletedJobs(2));
    EXPECT_EQ(emulator()->record().jobs.back().stream.pages.size(), 1u);
    EXPECT_TRUE(harness.messageBoxes().empty());
    // The do-not-show box reached the store's file when it was confirmed.
    EXPECT_FALSE(readStandardStore({}).getBoolValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW));
}

using GatedRenders = presentationtest::GatedPrintRenders;

class MainWindowPrintStopApp : public MainWindowPrintApp {
protected:
    std::shared_ptr<common::IPrintRenderFactory> makePrintRenders() override { return renders; }

    // The first band waits until the test lets it go.
    std::shared_ptr<GatedRenders> renders = [] {
        auto gated = std::make_shared<GatedRenders>();
        gated->gate();
        return gated;
    }();
};

TEST_F(MainWindowPrintStopApp, StopAsTheFirstPageStartsEndsCancelledWithoutAMessage) {
    common::Preferences::getStandard()->setValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW, false);
    const auto slot = model->getLayout()->getCurrentImageSlot();
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(slot->getImageIDSet(), nullptr);
    const auto image = slot->getImageIDSet()->getImageID();
    const auto rect = *slot->getRect_100mm();
    int shown = 0;
    harness.onWindow("PrintProgressWindowPresentationModel", [&](WindowRun& run) {
        ++shown;
        const auto progress = run.as<view_model::PrintProgressWindowPresentationModel>();
        ASSERT_TRUE(renders->waitReached());
        progress->stopPrint();
        renders->open();
        EXPECT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return !progress->isWindowOpen(); }, 180s));
        EXPECT_EQ(progress->getResult(), static_cast<MQTResult>(16));
    });
    window->startPrint();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(window->getPrintProgressWindow(), nullptr);
    EXPECT_TRUE(harness.messageBoxes().empty());
    for (const auto& job : emulator()->record().jobs) {
        EXPECT_NE(job.state, printeremu::JobState::Completed);
    }
    // The layout is as it was.
    const auto after = model->getLayout()->getCurrentImageSlot();
    ASSERT_EQ(after, slot);
    ASSERT_NE(after->getImageIDSet(), nullptr);
    EXPECT_EQ(after->getImageIDSet()->getImageID(), image);
    EXPECT_EQ(*after->getRect_100mm(), rect);
}

} // namespace
} // namespace qmk::presentationtest
