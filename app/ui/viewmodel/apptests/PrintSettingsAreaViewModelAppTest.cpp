// The print settings area's view model on the started application's settings
// panel with the emulator's printer: its lists are the entries of the area's
// presentation model, which come from the printer, and the custom quality
// dialog reaches the delegate and closes inside the command that opened it.
#include "ProgramViewModelClasses.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/printsettings/CustomPrintQualityWindowPresentationModel.h"
#include "qmk/presentation/printsettings/DisplayPrintQualityInfoPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"
#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModel.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"
#include "qmk/ui/viewmodel/QMKDisplayPrintQualityInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKInputBinViewModel.h"
#include "qmk/ui/viewmodel/QMKMediaTypeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/ViewModelDelegate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qmk::ui::printareaapptest {
namespace {

// Records the window keys; cancels each custom quality dialog it is shown.
class CancellingDelegate : public ViewModelDelegate {
public:
    // This runs twice for one dialog, and the second call is nested in the first: the call that
    // brings the window also closes it, and the closing comes back here with a null window before
    // the first call returns.
    void windowKeyChanged(QMKObjectViewModel&, std::string_view key,
                          const std::shared_ptr<QMKWindowViewModel>& window) override {
        // The entry is written before the cancel below. Written after it, the nested call would
        // add its "closed" first and the order the test compares would be reversed.
        keys.emplace_back(std::string(key) + (window ? " shown" : " closed"));
        if (!window) {
            return;
        }
        // The qualified call picks the base class's accessor, whose result is then cast down to
        // the dialog's type. A window of another kind gives null here and is recorded but left
        // open.
        if (const auto dialog =
                std::dynamic_pointer_cast<view_model::CustomPrintQualityWindowPresentationModel>(
                    window->QMKObjectViewModel::presentationModel())) {
            dialog->cancel();
        }
    }
    // One entry per call, the key followed by " shown" or " closed", in the order the calls began.
    std::vector<std::string> keys;
};

// The members follow the chain from the window through the settings panel to the area and its view
// model, and each test starts with all three set.
class PrintSettingsAreaViewModelApp : public presentationtest::ApplicationPresentationTest {
protected:
    // The classes have to be installed before the start, because a presentation model gets its
    // view model when it is made. A failed assertion here ends the set-up, and GoogleTest then
    // skips the test body but still runs TearDown.
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        apptest::installProgramViewModelClasses();
        ASSERT_TRUE(startApplication());
        window = openMainWindow();
        ASSERT_NE(window, nullptr);
        area = window->getBasicSettingsPanelUserControlViewModel()->getPrintSettingsAreaViewModel();
        ASSERT_NE(area, nullptr);
        vm = QMKViewModelUtils::viewModelFrom<QMKPrintSettingsAreaViewModel>(area);
        ASSERT_TRUE(vm);
    }
    // The fixture's own references go first, from the view model out to the window, so that the
    // base class tears the application down with none of them held here.
    void TearDown() override {
        vm.reset();
        area.reset();
        window.reset();
        ApplicationPresentationTest::TearDown();
    }

    std::shared_ptr<view_model::MainWindowPresentationModel> window;
    std::shared_ptr<view_model::PrintSettingsAreaPresentationModel> area;
    std::shared_ptr<QMKPrintSettingsAreaViewModel> vm;
};

TEST_F(PrintSettingsAreaViewModelApp, TheListsAreThePrintersEntriesInOrder) {
    // Two empty lists would pass the comparison below without showing anything, so these two must
    // have entries.
    ASSERT_FALSE(area->getMediaTypeItems().empty());
    ASSERT_FALSE(area->getPaperSizeItems().empty());
    // Entries are compared by identity, not by content, so a second object with equal values would
    // fail. An assertion inside the lambda leaves just the lambda, and the remaining lists are
    // still compared.
    const auto sameEntries = [](const auto& viewModels, const auto& presentationModels) {
        ASSERT_TRUE(viewModels);
        ASSERT_EQ(viewModels->size(), presentationModels.size());
        for (size_t i = 0; i < presentationModels.size(); ++i) {
            EXPECT_EQ((*viewModels)[i]->presentationModel(), presentationModels[i]);
        }
    };
    sameEntries(vm->mediaTypeItems(), area->getMediaTypeItems());
    sameEntries(vm->paperSizeItems(), area->getPaperSizeItems());
    sameEntries(vm->inputBins(), area->getInputBins());
    sameEntries(vm->printQualityItems(), area->getPrintQualityItems());
    ASSERT_TRUE(vm->currentMediaType());
    EXPECT_EQ(vm->currentMediaType()->presentationModel(), area->getCurrentMediaType());
    EXPECT_EQ(vm->currentInputBinIndex(), area->getCurrentInputBinIndex());
}

TEST_F(PrintSettingsAreaViewModelApp, TheCustomQualityDialogRunsInsideTheCommandThatOpenedIt) {
    const auto delegate = std::make_shared<CancellingDelegate>();
    vm->setDelegate(delegate);
    // The main loop is not run between this call and the checks, so both key changes must have
    // happened by the time it returns.
    vm->openCustomPrintQualityWindow();
    EXPECT_EQ(delegate->keys, (std::vector<std::string>{"customPrintQualityWindow shown",
                                                        "customPrintQualityWindow closed"}));
    // The key must be empty on both sides, in the view model and in the presentation model it
    // follows.
    EXPECT_EQ(vm->customPrintQualityWindow(), nullptr);
    EXPECT_EQ(area->getCustomPrintQualityWindow(), nullptr);
}

} // namespace
} // namespace qmk::ui::printareaapptest
