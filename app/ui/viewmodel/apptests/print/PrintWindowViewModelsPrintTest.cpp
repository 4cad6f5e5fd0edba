// A print of a real photo on the started application through the print
// confirmation and progress windows' view models: the confirmation's summary
// text from the main model's settings, OK from the view model, then the
// progress window running the main mediator's print through the real print
// job manager and the Qt band renderer to the emulator's printer, its page
// counter followed on the view model to the page count.
#include "JpegFixture.h"
#include "PrintDialogOwner.h"
#include "QtTestApplication.h"

#include "printeremu/PrinterEmulator.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/imagemodel/ImageErrorHandler.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/presentationapptest/PrintingApplicationTest.h"
#include "qmk/printjob/JobOutputSetting.h"
#include "qmk/ui/viewmodel/QMKPrintConfirmWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintProgressWindowViewModel.h"
#include "qmk/ui/viewmodel/ViewModelDelegate.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"
#include "qmk/ui/viewmodel/ViewModelObserver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qmk::ui::printwindowsapptest {
namespace {

using namespace std::chrono_literals;
using view_model::PrintConfirmWindowPresentationModel;
using view_model::PrintDialogOwner;
using view_model::PrintProgressWindowPresentationModel;

// The test's owner of the two windows with a view model, as the main window
// and the pattern print window have one.
class PrintDialogOwnerProbeViewModel : public QMKWindowViewModel {
    QMK_VM_CLASS(PrintDialogOwnerProbeViewModel, view_model::PrintDialogOwnerBase)
    QMK_VM_VIEW_MODEL(QMKPrintConfirmWindowViewModel, confirmWindow, ConfirmWindow, Both)
    QMK_VM_VIEW_MODEL(QMKPrintProgressWindowViewModel, progressWindow, ProgressWindow, Both)
};

QMK_VM_DEFINE_CALLBACKS(PrintDialogOwnerProbeViewModel, PrintDialogOwnerProbeViewModel)

// The window controllers: each window shown is loaded, shown and answered by
// the script for its key inside the key's change, as a modal window runs.
class PrintWindowControllers : public ViewModelDelegate {
public:
    using Script = std::function<void(const std::shared_ptr<QMKWindowViewModel>&)>;
    void windowKeyChanged(QMKObjectViewModel&, std::string_view key,
                          const std::shared_ptr<QMKWindowViewModel>& window) override {
        keys.emplace_back(std::string(key) + (window ? " shown" : " closed"));
        if (!window) {
            return;
        }
        window->windowLoaded();
        window->windowShowedFirstTime();
        if (const auto found = scripts.find(std::string(key)); found != scripts.end()) {
            found->second(window);
        }
        window->windowClosed();
    }
    std::map<std::string, Script> scripts;
    std::vector<std::string> keys;
};

// The page numbers the progress window's view model announced.
class PageCounter : public ViewModelObserver {
public:
    void valueDidChange(QMKObjectViewModel& viewModel, std::string_view) override {
        pages.push_back(
            static_cast<QMKPrintProgressWindowViewModel&>(viewModel).currentPageNumber());
    }
    std::vector<int32_t> pages;
};

class PrintWindowViewModelsPrint : public presentationtest::PrintingApplicationTest {
protected:
    void SetUp() override {
        PrintingApplicationTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        QMKPrintConfirmWindowViewModelBase::installCallbacks();
        QMKPrintProgressWindowViewModelBase::installCallbacks();
        PrintDialogOwnerProbeViewModel::installCallbacks();
        owner = PrintDialogOwner::create();
        ownerViewModel = QMKViewModelUtils::viewModelFrom<PrintDialogOwnerProbeViewModel>(owner);
        ASSERT_TRUE(ownerViewModel);
        ownerViewModel->setDelegate(controllers);
        importPhotoToFirstSlot(files.writeFile("portrait.jpg", files.plainJpeg()));
    }
    void TearDown() override {
        progressViewModel.reset();
        ownerViewModel.reset();
        owner.reset();
        PrintingApplicationTest::TearDown();
    }

    // The print as its owner runs it: the progress window made with the main
    // mediator's print mediator, the print started, the window shown through
    // the owner's view model until the print has ended and closed it, the
    // result handed to the messages.
    std::shared_ptr<PrintProgressWindowPresentationModel> runPrint(PageCounter& counter) {
        const auto mediator = model->getMediator()->createPrintMediator(model->getErrorHandler());
        EXPECT_NE(mediator, nullptr);
        auto progress =
            PrintProgressWindowPresentationModel::create(owner.get(), 1, mediator, false);
        progressViewModel =
            QMKViewModelUtils::viewModelFrom<QMKPrintProgressWindowViewModel>(progress);
        EXPECT_TRUE(progressViewModel);
        if (!progressViewModel) {
            return progress;
        }
        EXPECT_TRUE(progressViewModel->isCopiesHidden());
        progressViewModel->addObserver(counter, "currentPageNumber");
        progress->print(model->getImageCacheSystemID(), model::JobOutputSetting{});
        controllers->scripts["progressWindow"] = [&](const auto& window) {
            EXPECT_EQ(window, progressViewModel);
            EXPECT_TRUE(platform::MainLoop::instance().runUntil(
                [&] { return ownerViewModel->progressWindow() == nullptr; }, 180s));
        };
        owner->setProgressWindow(progress);
        progressViewModel->removeObserver(counter, "currentPageNumber");
        view_model::ResultMessageAction::showErrorMessageIfNecessary(owner.get(),
                                                                     progress->getResult());
        return progress;
    }

    platform::QtTestApplication application;
    model::testing::JpegFixture files;
    std::shared_ptr<PrintDialogOwner> owner;
    std::shared_ptr<PrintDialogOwnerProbeViewModel> ownerViewModel;
    std::shared_ptr<PrintWindowControllers> controllers =
        std::make_shared<PrintWindowControllers>();
    std::shared_ptr<QMKPrintProgressWindowViewModel> progressViewModel;
};

TEST_F(PrintWindowViewModelsPrint, APhotoPrintsThroughTheConfirmationAndProgressViewModels) {
    const auto confirm = PrintConfirmWindowPresentationModel::create(
        owner.get(), model->getColorManagementAccessor(), model->getPrintSettingAccessor(),
        model->getLayoutAccessor(), model->getCorrectionSettingsAccessor(), false, false);
    const auto confirmViewModel =
        QMKViewModelUtils::viewModelFrom<QMKPrintConfirmWindowViewModel>(confirm);
    ASSERT_TRUE(confirmViewModel);
    std::string expected;
    for (const auto& line : confirm->getPrintInfoItems()) {
        expected += line + "\n";
    }
    ASSERT_FALSE(confirm->getPrintInfoItems().empty());
    EXPECT_EQ(confirmViewModel->printInfoString(), expected);
    controllers->scripts["confirmWindow"] = [&](const auto& window) {
        EXPECT_EQ(window, confirmViewModel);
        confirmViewModel->setIsNotShowPrintConfirmWindow(true);
        confirmViewModel->ok();
    };
    owner->setConfirmWindow(confirm);
    EXPECT_TRUE(confirm->getIsSuccess());
    EXPECT_TRUE(confirm->getIsNotShowPrintConfirmWindow());

    PageCounter counter;
    const auto progress = runPrint(counter);
    ASSERT_TRUE(progressViewModel);
    EXPECT_EQ(progress->getResult(), MQTResult::Success);
    EXPECT_EQ(progressViewModel->maxPageNumber(), 1u);
    EXPECT_EQ(progressViewModel->currentPageNumber(),
              static_cast<int32_t>(progressViewModel->maxPageNumber()));
    ASSERT_FALSE(counter.pages.empty());
    EXPECT_EQ(counter.pages.back(), 1);
    ASSERT_TRUE(waitForCompletedJobs(1));
    const auto job = emulator()->record().jobs.front();
    EXPECT_TRUE(job.stream.ok) << job.stream.failure;
    EXPECT_EQ(job.stream.pages.size(), 1u);
    EXPECT_TRUE(harness.messageBoxes().empty());
    // Both keys of the owner are empty again.
    EXPECT_EQ(controllers->keys,
              (std::vector<std::string>{"confirmWindow shown", "confirmWindow closed",
                                        "progressWindow shown", "progressWindow closed"}));
    EXPECT_EQ(ownerViewModel->confirmWindow(), nullptr);
    EXPECT_EQ(ownerViewModel->progressWindow(), nullptr);
}

} // namespace
} // namespace qmk::ui::printwindowsapptest
