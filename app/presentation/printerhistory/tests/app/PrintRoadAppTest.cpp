// A print of a real photo in the started application: the confirmation
// window over the main model's accessors, the progress window running the
// main mediator's print mediator through the real print job manager to the
// emulator's printer, and the history and favourites window listing that
// print and adding it as a favourite.
#include "JpegFixture.h"
#include "PrintDialogOwner.h"
#include "QtTestApplication.h"

#include "printeremu/PrinterEmulator.h"
#include "qmk/common/IPrintRenderFactory.h"
#include "qmk/core/favorite/FavoriteDoor.h"
#include "qmk/core/print/PrintDoor.h"
#include "qmk/imagemodel/IImageErrorHandler.h"
#include "qmk/imagemodel/ImageErrorHandler.h"
#include "qmk/layout/Layout.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/platform/qt/QtPrintRenderFactory.h"
#include "qmk/presentation/framework/ItemContentPresentationModel.h"
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/presentation/printerhistory/AddFavoriteSettingWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/FavoriteInfoPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintHistoryInfoPresentationModel.h"
#include "qmk/presentationapptest/GatedPrintRenders.h"
#include "qmk/presentationapptest/PrintingApplicationTest.h"
#include "qmk/printjob/JobOutputSetting.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/MediaTypeData.h"
#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/printsettings/PrinterInfo.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/IPrintHistoryAccessor.h"
#include "qmk/userdata/PrintHistoryWindowManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

using namespace std::chrono_literals;
using presentationtest::WindowRun;

using GatedRenders = presentationtest::GatedPrintRenders;

// Runs each test in an application with a photo already placed, and supplies print renders that a
// test can hold at the first page.
class PrintRoadApp : public presentationtest::PrintingApplicationTest {
protected:
    void SetUp() override {
        PrintingApplicationTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function. Without this check
        // the import would go on with an application that did not start properly.
        if (HasFatalFailure()) {
            return;
        }
        importPhotoToFirstSlot(files.writeFile("portrait.jpg", files.plainJpeg()));
        const auto slot = model->getLayout()->getCurrentImageSlot();
        // The slot must hold an image before a test begins; a failure here keeps the test body
        // from running.
        ASSERT_NE(slot, nullptr);
        ASSERT_NE(slot->getImageIDSet(), nullptr);
    }
    // Hands the application the same object the test keeps, so that a test can gate the drawing
    // from outside.
    std::shared_ptr<common::IPrintRenderFactory> makePrintRenders() override { return renders; }

    // The print as the main window runs it: the progress window made with
    // the main mediator's print mediator, the print started, the window
    // shown until the print has ended, the result handed to the messages.
    std::shared_ptr<PrintProgressWindowPresentationModel>
    runPrint(const std::function<void(PrintProgressWindowPresentationModel&, WindowRun&)>& script) {
        const auto mediator =
            door::createPrintMediator(*model->getMediator(), model->getErrorHandler());
        EXPECT_NE(mediator, nullptr);
        auto progress =
            PrintProgressWindowPresentationModel::create(owner.get(), 1, mediator, false);
        // The print is started before the window is shown, because setProgressWindow returns only
        // after the window has closed.
        progress->print(model->getImageCacheSystemID(), model::JobOutputSetting{});
        harness.onWindow("PrintProgressWindowPresentationModel", [&](WindowRun& run) {
            script(*run.as<PrintProgressWindowPresentationModel>(), run);
            // Keeps the window's script going until the print closes the window, so a test's own
            // script may return early. The limit of 180 s turns a print that hangs into a failure.
            EXPECT_TRUE(platform::MainLoop::instance().runUntil(
                [&] { return !progress->isWindowOpen(); }, 180s));
        });
        owner->setProgressWindow(progress);
        ResultMessageAction::showErrorMessageIfNecessary(owner.get(), progress->getResult());
        return progress;
    }

    // Declared first, so it is destroyed after the other members of this class.
    platform::QtTestApplication application;
    std::shared_ptr<GatedRenders> renders = std::make_shared<GatedRenders>();
    model::testing::JpegFixture files;
    std::shared_ptr<PrintDialogOwner> owner = PrintDialogOwner::create();
};

TEST_F(PrintRoadApp, ConfirmsPrintsAndListsThePrintInTheHistoryWindow) {
    const auto printSetting = model->getPrintSettingAccessor();
    ASSERT_NE(printSetting, nullptr);
    const auto confirm = PrintConfirmWindowPresentationModel::create(
        owner.get(), model->getColorManagementAccessor(), printSetting, model->getLayoutAccessor(),
        model->getCorrectionSettingsAccessor(), false, false);
    const auto items = confirm->getPrintInfoItems();
    ASSERT_GE(items.size(), 3u);
    // Longer than the label with its space means that a paper name follows it; the next line
    // checks that the label comes first.
    EXPECT_GT(items[0].size(), std::string("IDS_MAIN_PRINTSETTINGS_PAPERSIZE ").size());
    EXPECT_EQ(items[0].rfind("IDS_MAIN_PRINTSETTINGS_PAPERSIZE ", 0), 0u);
    ASSERT_NE(printSetting->currentMediaTypeData(), nullptr);
    EXPECT_EQ(items[1], "IDS_MAIN_PRINTSETTINGS_MEDIATYPE " +
                            printSetting->currentMediaTypeData()->getName());
    // Which row comes third depends on the current settings, so either the colour mode or the tone
    // correction is accepted.
    EXPECT_TRUE(items[2].rfind("IDS_MAIN_COLORMANAGEMENT_COLORMODE ", 0) == 0 ||
                items[2].rfind("IDS_MAIN_CORRECTION_TONE ", 0) == 0)
        << items[2];
    harness.onWindow("PrintConfirmWindowPresentationModel", [&](WindowRun&) {
        confirm->setFromViewModelIsNotShowPrintConfirmWindow(true);
        confirm->ok();
    });
    // The handler above must be registered by now: it ticks the box and confirms while this call
    // is running.
    owner->setConfirmWindow(confirm);
    EXPECT_TRUE(confirm->getIsSuccess());
    EXPECT_TRUE(confirm->getIsNotShowPrintConfirmWindow());

    std::vector<int32_t> pages;
    const auto progress = runPrint([&](PrintProgressWindowPresentationModel& w, WindowRun&) {
        // A quick print may close the window before page 1 is seen here, so the wait also ends on
        // a closed window and does not run into its limit.
        EXPECT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return !w.isWindowOpen() || w.getCurrentPageNumber() >= 1; }, 180s));
        pages.push_back(w.getCurrentPageNumber());
    });
    EXPECT_EQ(progress->getResult(), MQTResult::Success);
    EXPECT_EQ(progress->getCurrentPageNumber(), 1);
    EXPECT_EQ(progress->getMaxPageNumber(), 1u);
    // The printer finishes its job independently of the progress window, so the completed job is
    // waited for before its record is read.
    ASSERT_TRUE(waitForCompletedJobs(1));
    const auto job = emulator()->record().jobs.front();
    // The emulator's reading of the received data is checked too, so success means that one whole
    // page arrived and not only that the application reported no error.
    EXPECT_TRUE(job.stream.ok) << job.stream.failure;
    EXPECT_EQ(job.stream.pages.size(), 1u);
    EXPECT_TRUE(harness.messageBoxes().empty());

    // The print heads the history; its details name the printer and paper.
    const auto histories = model->getPrintHistoryAccessor()->clonePrintHistories();
    ASSERT_FALSE(histories.empty());
    const auto favorites = door::cloneFavorites(*model->getMediator(), true);
    const auto history = PrintHistoryWindowPresentationModel::create(
        owner.get(), *model->getFavorite(), favorites, histories);
    ASSERT_FALSE(history->getPrintHistories().empty());
    // The newest print is expected at the front, both in the accessor's list and in the window's,
    // and the window starts with that entry selected.
    EXPECT_EQ(history->getPrintHistories().front()->getName(), histories.front()->getName());
    EXPECT_EQ(history->getPrintHistories().front()->getResult(), 0);
    EXPECT_EQ(history->getPrintHistories().front()->getImageFileName(), "portrait.jpg");
    EXPECT_EQ(history->getCurrentPrintHistoryIndex(), 0);
    std::string printerRow;
    std::string paperRow;
    // The rows are found by their label and not by position. A missing row leaves its text empty,
    // and the comparisons below then fail.
    for (const auto& item : history->getCurrentBasicSettingsItems()) {
        if (item->getItem() == "IDS_MYSETTINGS_PRINTER") {
            printerRow = item->getContent();
        } else if (item->getItem() == "IDS_MYSETTINGS_PAPERSIZE") {
            paperRow = item->getContent();
        }
    }
    ASSERT_NE(model->getPrinter()->getCurrentPrinter(), nullptr);
    // The printer row may hold more than the name, so it is searched for the name, while the paper
    // row has to match exactly.
    EXPECT_NE(printerRow.find(model->getPrinter()->getCurrentPrinter()->getName()),
              std::string::npos)
        << printerRow;
    ASSERT_NE(printSetting->currentPaperSizeData(), nullptr);
    EXPECT_EQ(paperRow, printSetting->currentPaperSizeData()->getName());

    // Remembered because adding a favourite treats the selection in two ways, depending on whether
    // something was selected before.
    const int selectedBefore = history->getCurrentFavoriteIndex();
    harness.onWindow("PrintHistoryWindowPresentationModel", [&](WindowRun&) {
        // The child's handler is registered before the child is opened, since
        // openAddFavoriteSettingWindow runs the child window until it closes.
        harness.onWindow("AddFavoriteSettingWindowPresentationModel", [&](WindowRun& r) {
            const auto child = r.as<AddFavoriteSettingWindowPresentationModel>();
            // The spaces around the name are there to be trimmed: the favourite is expected as
            // Portrait.
            child->setFromViewModelName("  Portrait  ");
            child->oK();
        });
        history->openAddFavoriteSettingWindow();
        const auto shown = history->getFavorites();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back()->getName(), "Portrait");
        // An existing selection stays where it was. With none, the new entry at the end is
        // selected: an index below 0 and three favourites shown give 2.
        EXPECT_EQ(history->getCurrentFavoriteIndex(),
                  selectedBefore >= 0 ? selectedBefore : static_cast<int>(shown.size()) - 1);
        history->oK();
    });
    owner->setHistoryWindow(history);
    EXPECT_TRUE(history->getIsSuccess());
    // After the window was confirmed, the manager's list is checked as well, since that is where
    // the added favourite has to remain, last and of the registered type.
    const auto kept = history->getPrintHistoryWindowManager()->getFavorites();
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.back()->getName(), "Portrait");
    EXPECT_EQ(kept.back()->getTypeId(), model::FavoriteTypeRegistered);
}

// Stop, or the window's close button (refused), when the first page starts
// drawing: the print ends cancelled and nothing is printed or shown.
class PrintRoadAppStop : public PrintRoadApp, public ::testing::WithParamInterface<bool> {};

TEST_P(PrintRoadAppStop, CancelsWhenTheFirstPageStartsWithoutAMessage) {
    const bool closeButton = GetParam();
    // Closed before the print starts, so that the first page cannot be drawn before the script has
    // stopped the print.
    renders->gate();
    const auto progress = runPrint([&](PrintProgressWindowPresentationModel& w, WindowRun& run) {
        ASSERT_TRUE(renders->waitReached());
        if (closeButton) {
            // The close button is refused and the window stays open, but the press still asks the
            // print to stop: the result below is Cancel in this case too.
            EXPECT_FALSE(run.pressCloseButton());
            EXPECT_TRUE(w.isWindowOpen());
        } else {
            w.stopPrint();
        }
        // Lets the held page go on, so that the print can notice the stop and end. The window
        // closes only after that, and runPrint waits for it.
        renders->open();
    });
    EXPECT_EQ(progress->getResult(), MQTResult::Cancel);
    EXPECT_TRUE(harness.messageBoxes().empty());
    // A job may have reached the printer before the stop, so jobs are allowed here as long as none
    // completed. An empty list passes as well.
    for (const auto& job : emulator()->record().jobs) {
        EXPECT_NE(job.state, printeremu::JobState::Completed);
    }
}

// Runs the test twice: false uses the stop command, true the close button.
INSTANTIATE_TEST_SUITE_P(StopOrClose, PrintRoadAppStop, ::testing::Bool());

} // namespace
} // namespace qmk::view_model
