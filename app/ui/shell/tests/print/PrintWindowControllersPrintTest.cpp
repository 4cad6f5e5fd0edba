// A photo printed on the started application through the print confirmation
// and print progress dialogs' real controllers, offscreen: the confirmation
// opens modally with the summary of the main model's settings, its check
// box and OK button are clicked, then the progress dialog runs modally while
// the main mediator's print goes through the real print job manager and the
// Qt band renderer to the emulator's printer; its page label reads the page
// count, and the dialog closes itself when the print has ended. A stop
// signal during the print presses the progress dialog's close box, which
// cancels the print, and quits once the dialog has closed itself.
#include "JpegFixture.h"
#include "PrintDialogOwner.h"
#include "QtTestApplication.h"

#include "printeremu/PrinterEmulator.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/imagemodel/ImageErrorHandler.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentationapptest/PrintingApplicationTest.h"
#include "qmk/printjob/JobOutputSetting.h"
#include "qmk/ui/shell/ChildWindowSlot.h"
#include "qmk/ui/shell/ModalRunner.h"
#include "qmk/ui/shell/QMKDialogWindowControllers.h"
#include "qmk/ui/shell/QMKWindowController.h"
#include "qmk/ui/shell/StopSignalQuit.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKPrintConfirmWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintProgressWindowViewModel.h"
#include "qmk/ui/viewmodel/ViewModelDelegate.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"
#include "qmk/ui/viewmodel/ViewModelObserver.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qmk::ui::printcontrollersapptest {
namespace {

using namespace std::chrono_literals;
using view_model::PrintConfirmWindowPresentationModel;
using view_model::PrintDialogOwner;
using view_model::PrintProgressWindowPresentationModel;

constexpr int kPrintWindowPatience = 10000;

// The test's owner of the two windows with a view model, as the main window
// and the pattern print window have one.
class PrintDialogOwnerShellViewModel : public QMKWindowViewModel {
    QMK_VM_CLASS(PrintDialogOwnerShellViewModel, view_model::PrintDialogOwnerBase)
    QMK_VM_VIEW_MODEL(QMKPrintConfirmWindowViewModel, confirmWindow, ConfirmWindow, Both)
    QMK_VM_VIEW_MODEL(QMKPrintProgressWindowViewModel, progressWindow, ProgressWindow, Both)
};

QMK_VM_DEFINE_CALLBACKS(PrintDialogOwnerShellViewModel, PrintDialogOwnerShellViewModel)

// The owner's two keys open the family's dialogs modally, as an opening
// controller's child windows do.
class OwnerWindows : public ViewModelDelegate {
public:
    OwnerWindows() {
        for (const char* key : {"confirmWindow", "progressWindow"}) {
            const std::string interface = key == std::string_view("confirmWindow")
                                              ? "PrintCheckWindow"
                                              : "PrintProgressWindow";
            slots.emplace(key, std::make_unique<ChildWindowSlot>(
                                   key, QMKDialogWindowControllers::factory(interface)));
        }
    }
    void windowKeyChanged(QMKObjectViewModel&, std::string_view key,
                          const std::shared_ptr<QMKWindowViewModel>& window) override {
        keys.emplace_back(std::string(key) + (window ? " shown" : " closed"));
        if (const auto found = slots.find(std::string(key)); found != slots.end()) {
            found->second->changed(window);
        }
    }
    std::map<std::string, std::unique_ptr<ChildWindowSlot>> slots;
    std::vector<std::string> keys;
};

// The page label's text each time the page changes, read after the
// dialog's own binding wrote it.
class PageLabelLog : public ViewModelObserver {
public:
    void valueDidChange(QMKObjectViewModel&, std::string_view) override {
        if (label) {
            texts.push_back(label->text().toStdString());
        }
    }
    QPointer<QLabel> label;
    std::vector<std::string> texts;
};

class PrintWindowControllersPrint : public presentationtest::PrintingApplicationTest {
protected:
    void SetUp() override {
        PrintingApplicationTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        QObject::connect(&notifier, &QSocketNotifier::activated,
                         [] { platform::MainLoop::instance().runPending(); });
        QMKPrintConfirmWindowViewModelBase::installCallbacks();
        QMKPrintProgressWindowViewModelBase::installCallbacks();
        PrintDialogOwnerShellViewModel::installCallbacks();
        owner = PrintDialogOwner::create();
        ownerViewModel = QMKViewModelUtils::viewModelFrom<PrintDialogOwnerShellViewModel>(owner);
        ASSERT_TRUE(ownerViewModel);
        ownerViewModel->setDelegate(windows);
        importPhotoToFirstSlot(files.writeFile("portrait.jpg", files.plainJpeg()));
    }
    void TearDown() override {
        ownerViewModel.reset();
        owner.reset();
        windows.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PrintingApplicationTest::TearDown();
    }

    QMKWindowController* shown(const char* key) const {
        return windows->slots.at(key)->controller().get();
    }

    platform::QtTestApplication application;
    QSocketNotifier notifier{platform::MainLoop::instance().wakeFd(), QSocketNotifier::Read};
    model::testing::JpegFixture files;
    std::shared_ptr<PrintDialogOwner> owner;
    std::shared_ptr<PrintDialogOwnerShellViewModel> ownerViewModel;
    std::shared_ptr<OwnerWindows> windows = std::make_shared<OwnerWindows>();
};

TEST_F(PrintWindowControllersPrint, APhotoPrintsThroughTheConfirmationAndProgressDialogs) {
    const auto confirm = PrintConfirmWindowPresentationModel::create(
        owner.get(), model->getColorManagementAccessor(), model->getPrintSettingAccessor(),
        model->getLayoutAccessor(), model->getCorrectionSettingsAccessor(), false, false);
    ASSERT_FALSE(confirm->getPrintInfoItems().empty());
    std::string summary;
    for (const auto& line : confirm->getPrintInfoItems()) {
        summary += line + "\n";
    }
    bool confirmShown = false;
    QTimer::singleShot(0, [&] {
        QMKWindowController* dialog = shown("confirmWindow");
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog->window(), kPrintWindowPatience));
        confirmShown = true;
        EXPECT_EQ(ModalRunner::depth(), 1);
        auto* text = UiFactory::outlet<QPlainTextEdit>(dialog->window(), "printInfoTextView");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->toPlainText().toStdString(), summary);
        UiFactory::outlet<QCheckBox>(dialog->window(), "notShowCheckBox")->click();
        UiFactory::outlet<QPushButton>(dialog->window(), "okButton")->click();
    });
    // Returns once the dialog has closed.
    owner->setConfirmWindow(confirm);
    EXPECT_TRUE(confirmShown);
    EXPECT_TRUE(confirm->getIsSuccess());
    EXPECT_TRUE(confirm->getIsNotShowPrintConfirmWindow());

    const auto mediator = model->getMediator()->createPrintMediator(model->getErrorHandler());
    ASSERT_NE(mediator, nullptr);
    const auto progress =
        PrintProgressWindowPresentationModel::create(owner.get(), 1, mediator, false);
    const auto progressViewModel =
        QMKViewModelUtils::viewModelFrom<QMKPrintProgressWindowViewModel>(progress);
    ASSERT_TRUE(progressViewModel);
    progress->print(model->getImageCacheSystemID(), model::JobOutputSetting{});
    PageLabelLog log;
    bool progressShown = false;
    QTimer::singleShot(0, [&] {
        QMKWindowController* dialog = shown("progressWindow");
        ASSERT_NE(dialog, nullptr);
        progressShown = true;
        EXPECT_TRUE(UiFactory::outlet<QLabel>(dialog->window(), "copiesNumberLabel")->isHidden())
            << "one copy";
        log.label = UiFactory::outlet<QLabel>(dialog->window(), "pageLabel");
        ASSERT_TRUE(log.label);
        log.texts.push_back(log.label->text().toStdString());
        progressViewModel->addObserver(log, "currentPageNumber");
        progressViewModel->addObserver(log, "maxPageNumber");
    });
    // The dialog runs until the print has ended and its model has closed it.
    owner->setProgressWindow(progress);
    progressViewModel->removeObserver(log, "currentPageNumber");
    progressViewModel->removeObserver(log, "maxPageNumber");
    EXPECT_TRUE(progressShown);
    EXPECT_EQ(progress->getResult(), MQTResult::Success);
    EXPECT_NE(std::find(log.texts.begin(), log.texts.end(), "1/1"), log.texts.end());
    EXPECT_EQ(ModalRunner::depth(), 0);

    ASSERT_TRUE(waitForCompletedJobs(1));
    const auto job = emulator()->record().jobs.front();
    EXPECT_TRUE(job.stream.ok) << job.stream.failure;
    EXPECT_EQ(job.stream.pages.size(), 1u);
    EXPECT_TRUE(harness.messageBoxes().empty());
    EXPECT_EQ(windows->keys,
              (std::vector<std::string>{"confirmWindow shown", "confirmWindow closed",
                                        "progressWindow shown", "progressWindow closed"}));
    EXPECT_EQ(ownerViewModel->confirmWindow(), nullptr);
    EXPECT_EQ(ownerViewModel->progressWindow(), nullptr);
}

TEST_F(PrintWindowControllersPrint, AStopSignalDuringThePrintEndsItAndQuitsOnceItsDialogHasClosed) {
    const auto mediator = model->getMediator()->createPrintMediator(model->getErrorHandler());
    ASSERT_NE(mediator, nullptr);
    const auto progress =
        PrintProgressWindowPresentationModel::create(owner.get(), 1, mediator, false);
    ASSERT_TRUE(QMKViewModelUtils::viewModelFrom<QMKPrintProgressWindowViewModel>(progress));
    progress->print(model->getImageCacheSystemID(), model::JobOutputSetting{});
    int quits = 0;
    bool dialogOpenAtQuit = false;
    StopSignalQuit stop([] { return nullptr; },
                        [&] {
                            if (quits++ == 0) {
                                dialogOpenAtQuit = ownerViewModel->progressWindow() != nullptr;
                            }
                        });
    QTimer::singleShot(0, [&] {
        ASSERT_NE(shown("progressWindow"), nullptr);
        // The signal comes while the print runs, as a rule before the dialog
        // has been seen on screen: it is closed once it has been.
        stop.start();
        EXPECT_EQ(quits, 0) << "not while the print runs";
    });
    // Returns once the print has ended and its model has closed the dialog.
    owner->setProgressWindow(progress);
    EXPECT_TRUE(stop.started());
    EXPECT_TRUE(QTest::qWaitFor([&] { return quits > 0; }, kPrintWindowPatience));
    EXPECT_FALSE(dialogOpenAtQuit);
    // Cancelled as the close box cancels it, or, when the cancel came after
    // the last band, printed whole: never ended half way.
    const MQTResult result = progress->getResult();
    ASSERT_TRUE(result == MQTResult::Cancel || result == MQTResult::Success)
        << static_cast<int>(result);
    if (result == MQTResult::Success) {
        ASSERT_TRUE(waitForCompletedJobs(1));
        EXPECT_TRUE(emulator()->record().jobs.front().stream.ok);
    }
    EXPECT_TRUE(harness.messageBoxes().empty());
    EXPECT_EQ(windows->keys,
              (std::vector<std::string>{"progressWindow shown", "progressWindow closed"}));
    EXPECT_EQ(ModalRunner::depth(), 0);
}

} // namespace
} // namespace qmk::ui::printcontrollersapptest
