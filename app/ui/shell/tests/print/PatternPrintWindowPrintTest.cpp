// The pattern print window's real controllers on the started application
// with a real JPEG, offscreen: the main window's colour panel's pattern
// print button opens the window modally; with the print confirmation asked
// for, Print opens the confirmation on top of it, whose Cancel returns to
// the window, which stays open; confirmed, the progress dialog prints the
// pattern sheet through the real print job manager to the emulator's
// printer (one job). OK hands the window's corrections to the main window's
// images, Cancel leaves them as they were.
#include "JpegFixture.h"
#include "QtTestApplication.h"

#include "printeremu/PrinterEmulator.h"
#include "qmk/color/CorrectionSettings.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/color/ColorSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/presentationapptest/PrintingApplicationTest.h"

#include "ProgramViewModelClasses.h"
#include "qmk/ui/shell/ChildWindowSlot.h"
#include "qmk/ui/shell/ModalRunner.h"
#include "qmk/ui/shell/QMKColorSettingsPanelUserControlViewController.h"
#include "qmk/ui/shell/QMKPatternPrintWindowController.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKColorSettingsPanelUserControlViewModel.h"
#include "qmk/ui/viewmodel/QMKExcludeAreaInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKMainWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKRectViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"
#include "qmk/ui/viewmodel/QMKSize100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKToneCurveViewModel.h"
#include "qmk/ui/viewmodel/QMKViewModelUtils.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

namespace qmk::ui::patternprintapptest {
namespace {

using namespace std::chrono_literals;
namespace keys = common::preferences_keys;

constexpr int kPatternWindowPatience = 10000;

class PatternPrintWindowPrint : public presentationtest::PrintingApplicationTest {
protected:
    void beforeApplicationStarts() override {
        // The program's view-model classes: the main window's, which the
        // dialogs' windows find their parent through, and those its keys hold.
        apptest::installProgramViewModelClasses();
    }
    void SetUp() override {
        PrintingApplicationTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        QObject::connect(&notifier, &QSocketNotifier::activated,
                         [] { platform::MainLoop::instance().runPending(); });
        importPhotoToFirstSlot(files.writeFile("portrait.jpg", files.plainJpeg()));
        const auto panel =
            QMKViewModelUtils::viewModelFrom<QMKColorSettingsPanelUserControlViewModel>(
                window->getColorSettingsPanelUserControlViewModel());
        ASSERT_TRUE(panel);
        host = std::make_unique<QWidget>();
        host->resize(400, 900);
        controller = QMKColorSettingsPanelUserControlViewController::create(host.get(), panel);
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get(), kPatternWindowPatience));
    }
    void TearDown() override {
        controller.reset();
        host.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PrintingApplicationTest::TearDown();
    }

    // The pattern print window while it is open.
    QMKPatternPrintWindowController* patternWindow() const {
        ChildWindowSlot* slot = controller->dialog("patternPrintWindow");
        return slot ? dynamic_cast<QMKPatternPrintWindowController*>(slot->controller().get())
                    : nullptr;
    }
    // Presses the pattern print button; the script runs inside the window's
    // modal run, and the call returns once the window has closed.
    void runPatternWindow(const std::function<void(QMKPatternPrintWindowController&)>& script) {
        auto* open =
            UiFactory::outlet<QPushButton>(controller->view(), "openPatternPrintWindowButton");
        ASSERT_NE(open, nullptr);
        ASSERT_TRUE(open->isEnabled()) << "a photo is in the current slot";
        bool ran = false;
        QTimer::singleShot(0, [&] {
            QMKPatternPrintWindowController* shown = patternWindow();
            ASSERT_NE(shown, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(shown->window(), kPatternWindowPatience));
            EXPECT_EQ(ModalRunner::depth(), 1);
            ran = true;
            script(*shown);
        });
        open->click();
        EXPECT_TRUE(ran);
        EXPECT_EQ(patternWindow(), nullptr);
        EXPECT_EQ(ModalRunner::depth(), 0);
    }
    // The brightness typed into the pattern window's own colour panel.
    static void typeBrightness(QMKPatternPrintWindowController& shown, int value) {
        ASSERT_TRUE(shown.colorSettingsPanelViewController());
        auto* field = UiFactory::outlet<QLineEdit>(shown.colorSettingsPanelViewController()->view(),
                                                   "brightnessTextField");
        ASSERT_NE(field, nullptr);
        field->setText(QString::number(value));
        Q_EMIT field->editingFinished();
    }
    static QPushButton* button(QMKWindowController& shown, const char* name) {
        return UiFactory::outlet<QPushButton>(shown.window(), name);
    }

    platform::QtTestApplication application;
    QSocketNotifier notifier{platform::MainLoop::instance().wakeFd(), QSocketNotifier::Read};
    model::testing::JpegFixture files;
    std::unique_ptr<QWidget> host;
    std::shared_ptr<QMKColorSettingsPanelUserControlViewController> controller;
};

TEST_F(PatternPrintWindowPrint, TheSheetPrintsAfterTheConfirmationAndOKAppliesTheCorrections) {
    common::Preferences* store = common::Preferences::getStandard();
    ASSERT_NE(store, nullptr);
    store->setValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW, true);
    const auto corrections = model->getCorrectionSettings();
    ASSERT_EQ(corrections->getBrightness(), 0);

    runPatternWindow([&](QMKPatternPrintWindowController& shown) {
        QPushButton* print = button(shown, "startPrintButton");
        ASSERT_NE(print, nullptr);

        // The confirmation on top of the window, cancelled: back to the window.
        bool asked = false;
        QTimer::singleShot(0, [&] {
            ChildWindowSlot* slot = shown.childWindow("printConfirmWindow");
            ASSERT_TRUE(slot && slot->controller());
            QMKWindowController& confirm = *slot->controller();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(confirm.window(), kPatternWindowPatience));
            asked = true;
            EXPECT_EQ(ModalRunner::depth(), 2);
            button(confirm, "cancelButton")->click();
        });
        print->click();
        EXPECT_TRUE(asked);
        EXPECT_EQ(ModalRunner::depth(), 1);
        EXPECT_EQ(patternWindow(), &shown) << "the pattern window stays open";
        EXPECT_TRUE(shown.window()->isVisible());
        EXPECT_TRUE(emulator()->record().jobs.empty());

        // Confirmed: the progress dialog prints the sheet and closes itself.
        asked = false;
        QTimer::singleShot(0, [&] {
            ChildWindowSlot* slot = shown.childWindow("printConfirmWindow");
            ASSERT_TRUE(slot && slot->controller());
            asked = true;
            button(*slot->controller(), "okButton")->click();
        });
        print->click();
        EXPECT_TRUE(asked);
        EXPECT_EQ(ModalRunner::depth(), 1);
        EXPECT_TRUE(waitForCompletedJobs(1));

        // The window's own panel changes the pattern model, not the main one.
        typeBrightness(shown, 10);
        EXPECT_EQ(corrections->getBrightness(), 0);
        button(shown, "okButton")->click();
    });
    EXPECT_EQ(model->getCorrectionSettings()->getBrightness(), 10);
    ASSERT_EQ(emulator()->record().jobs.size(), 1u);
    const auto job = emulator()->record().jobs.front();
    EXPECT_TRUE(job.stream.ok) << job.stream.failure;
    EXPECT_EQ(job.stream.pages.size(), 1u);
    EXPECT_TRUE(harness.messageBoxes().empty());
}

TEST_F(PatternPrintWindowPrint, CancelLeavesTheMainWindowsCorrectionsAsTheyWere) {
    runPatternWindow([&](QMKPatternPrintWindowController& shown) {
        typeBrightness(shown, 12);
        button(shown, "cancelButton")->click();
    });
    EXPECT_EQ(model->getCorrectionSettings()->getBrightness(), 0);
    EXPECT_TRUE(emulator()->record().jobs.empty());
    EXPECT_TRUE(harness.messageBoxes().empty());
}

} // namespace
} // namespace qmk::ui::patternprintapptest
