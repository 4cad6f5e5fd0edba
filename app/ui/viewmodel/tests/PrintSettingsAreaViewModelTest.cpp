// The print settings area's view model on its real presentation model, not
// bound to a printer: the hidden keys pushed negated, the print purpose's
// view-only keys, the empty lists, the CRP state passed unchanged, a dialog
// key told to the delegate, and what is left once the presentation model is
// gone.
#include "LayoutDialogStandIns.h"

#include "qmk/presentation/framework/ProgressWindowPresentationModel.h"
#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/viewmodel/QMKCRPSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKClearCoatInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKCustomPrintQualityWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKDisplayPrintQualityInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKInputBinViewModel.h"
#include "qmk/ui/viewmodel/QMKMediaTypeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintPurposeSettingViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKProgressWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKRollPaperOptionWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKSelectMediaTypeWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKSizeViewModel.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using namespace view_model;
using layouttest::DialogDelegate;
using layouttest::HeardKeys;

// Drives one area model and its view model from both sides and compares them after each step.
// SetUp builds a new pair for each test, area being the model and vm the view model around it.
// Changes on area must be readable through vm, while edits on vm are checked for whether they
// reach area or stay in the view model. HeardKeys records announced keys in order, and
// DialogDelegate records what is told about child windows.
class PrintSettingsAreaViewModelTest : public presentationtest::PresentationTest {
protected:
    // The callbacks go in before the area is created, so the area and the child windows a test
    // adds later find them in place.
    void SetUp() override {
        QMKPrintSettingsAreaViewModel::installCallbacks();
        QMKMediaTypeDataViewModel::installCallbacks();
        QMKPaperSizeDataViewModel::installCallbacks();
        QMKSize100mmViewModel::installCallbacks();
        QMKSizeViewModel::installCallbacks();
        QMKInputBinViewModel::installCallbacks();
        QMKDisplayPrintQualityInfoViewModel::installCallbacks();
        QMKClearCoatInfoViewModel::installCallbacks();
        QMKPrintPurposeSettingViewModel::installCallbacks();
        QMKProgressWindowViewModel::installCallbacks();
        QMKPaperSizeSettingWindowViewModel::installCallbacks();
        QMKRollPaperOptionWindowViewModel::installCallbacks();
        QMKCustomPrintQualityWindowViewModel::installCallbacks();
        QMKCRPSettingWindowViewModel::installCallbacks();
        QMKSelectMediaTypeWindowViewModel::installCallbacks();
        area = PrintSettingsAreaPresentationModel::create(nullptr);
        vm = QMKViewModelUtils::viewModelFrom<QMKPrintSettingsAreaViewModel>(area);
        // A fatal failure here makes the framework skip the test body, so the tests may use vm
        // without checking it.
        ASSERT_TRUE(vm);
    }
    // The last test drops this pointer to end the model's life while it keeps the view model.
    std::shared_ptr<PrintSettingsAreaPresentationModel> area;
    std::shared_ptr<QMKPrintSettingsAreaViewModel> vm;
};

TEST_F(PrintSettingsAreaViewModelTest, EveryPushedHiddenKeyPushesItsVisibilityNegated) {
    // Ties a hidden key to the model's setter and getter of the opposite sense, so the loop can
    // check the negation in both directions.
    struct Case {
        const char* key;
        std::function<void(bool)> show;
        std::function<bool()> visible;
    };
    const std::vector<Case> cases = {
        {"isRollPaperOptionHidden", [this](bool v) { area->setRollPaperOptionVisibility(v); },
         [this] { return area->getRollPaperOptionVisibility(); }},
        {"isSupportPrintQualityHidden", [this](bool v) { area->setIsSupportPrintQuality(v); },
         [this] { return area->getIsSupportPrintQuality(); }},
        {"isClearCoatHidden", [this](bool v) { area->setClearCoatVisibility(v); },
         [this] { return area->getClearCoatVisibility(); }},
        {"isCrpHidden", [this](bool v) { area->setCrpVisibility(v); },
         [this] { return area->getCrpVisibility(); }},
        {"isCrpSettingHidden", [this](bool v) { area->setCrpSettingVisibility(v); },
         [this] { return area->getCrpSettingVisibility(); }},
        {"isDrpHidden", [this](bool v) { area->setDrpVisibility(v); },
         [this] { return area->getDrpVisibility(); }},
        {"isPaperSizeHidden", [this](bool v) { area->setIsPaperSizeVisibility(v); },
         [this] { return area->getIsPaperSizeVisibility(); }},
        {"isRollPaperWidthHidden", [this](bool v) { area->setIsRollPaperWidthVisibility(v); },
         [this] { return area->getIsRollPaperWidthVisibility(); }},
        {"isBorderlessPrintHidden", [this](bool v) { area->setIsBorderlessPrintVisibility(v); },
         [this] { return area->getIsBorderlessPrintVisibility(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const auto hidden = [&] { return std::any_cast<bool>(vm->valueForKey(c.key)); };
        // Starting from visible makes the write below a real change; a key that was already hidden
        // could pass without any push.
        c.show(true);
        ASSERT_TRUE(c.visible());
        EXPECT_FALSE(hidden());
        // Hidden is written as true and must arrive as visibility false: after isCrpHidden is set
        // to true, getCrpVisibility() gives false.
        EXPECT_TRUE(vm->setValueForKey(c.key, std::any(true)));
        EXPECT_TRUE(hidden());
        EXPECT_FALSE(c.visible());
    }
}

TEST_F(PrintSettingsAreaViewModelTest,
       ThePrintPurposeFlagsChangeOnlyTheViewModelUntilTheNextCallback) {
    HeardKeys heard(*vm, {"isPrintPurposeHidden", "isPrintPurposeEnabled"});
    // Read instead of assumed, so the flip below is a change whichever value the area starts with.
    const bool hidden = vm->isPrintPurposeHidden();
    vm->setIsPrintPurposeHidden(!hidden);
    vm->setIsPrintPurposeEnabled(true);
    EXPECT_EQ(vm->isPrintPurposeHidden(), !hidden);
    EXPECT_TRUE(vm->isPrintPurposeEnabled());
    // hidden is the value from before the flip, so !hidden is the visibility the model had at the
    // start. If hidden was false, the view model now says true while the model still reports
    // itself visible.
    EXPECT_EQ(area->getPrintPurposeVisibility(), !hidden);
    EXPECT_FALSE(area->getIsPrintPurposeEnabled());
    EXPECT_EQ(heard.heard,
              (std::vector<std::string>{"isPrintPurposeHidden", "isPrintPurposeEnabled"}));

    // The presentation model's next values overwrite the view's.
    area->setPrintPurposeVisibility(true);
    // The model has held false all along, so setting false directly might count as no change.
    // Going through true first makes the next call a real one.
    area->setIsPrintPurposeEnabled(true);
    area->setIsPrintPurposeEnabled(false);
    EXPECT_FALSE(vm->isPrintPurposeHidden());
    EXPECT_FALSE(vm->isPrintPurposeEnabled());
}

TEST_F(PrintSettingsAreaViewModelTest, EmptyListsAndTheMixedCrpState) {
    // Filled first so that emptying the list is a change the view model has to follow.
    area->setRollPaperOptions({"Roll 1"});
    area->setRollPaperOptions({});
    // Empty roll paper options read as no list, whereas empty input bins below read as a list that
    // is there but has no entries.
    EXPECT_EQ(vm->rollPaperOptions(), std::nullopt);
    area->setInputBins({});
    ASSERT_TRUE(vm->inputBins());
    EXPECT_TRUE(vm->inputBins()->empty());

    vm->setUsingCRPState(2);
    // The state is an enum on the model and a plain number in the view; 2 has to come through as 2
    // on both sides.
    EXPECT_EQ(static_cast<int32_t>(area->getUsingCRPState()), 2);
    EXPECT_EQ(vm->usingCRPState(), 2);
}

TEST_F(PrintSettingsAreaViewModelTest,
       AChildWindowKeyTellsTheDelegateAndTheUsersNilReachesTheModel) {
    const auto delegate = std::make_shared<DialogDelegate>();
    vm->setDelegate(delegate);
    const auto progress = ProgressWindowPresentationModel::create(area.get());
    area->setProgressWindow(progress);
    // Checked fatally because calls[0] is indexed next.
    ASSERT_EQ(delegate->calls.size(), 1u);
    EXPECT_EQ(delegate->calls[0].key, "progressWindow");
    // The delegate is handed the view model of the window, the same instance that viewModelFrom
    // gives, and not the presentation model.
    EXPECT_EQ(delegate->calls[0].window,
              QMKViewModelUtils::viewModelFrom<QMKProgressWindowViewModel>(progress));
    EXPECT_EQ(vm->progressWindow(), delegate->calls[0].window);

    // Clearing from the view side tells the delegate a second time, now with a null window, and
    // also clears the window on the model.
    vm->setProgressWindow(nullptr);
    ASSERT_EQ(delegate->calls.size(), 2u);
    EXPECT_EQ(delegate->calls[1].window, nullptr);
    EXPECT_EQ(area->getProgressWindow(), nullptr);
}

TEST_F(PrintSettingsAreaViewModelTest,
       WithThePresentationModelGoneCommandsDoNothingAndSettersOnlyPost) {
    // Holds the view model through the resets below.
    const auto kept = vm;
    vm.reset();
    area.reset();
    // Confirms that the view model does not keep its presentation model alive; otherwise the rest
    // would not test a lost model.
    ASSERT_EQ(kept->presentationModel(), nullptr);
    HeardKeys heard(*kept, {"isBorderlessPrint", "currentInputBinIndex"});
    // Negated so that the setter sees a change whatever value the view model was left with.
    kept->setIsBorderlessPrint(!kept->isBorderlessPrint());
    // With no model to push to, the index is simply kept and announced.
    kept->setCurrentInputBinIndex(3);
    EXPECT_EQ(kept->currentInputBinIndex(), 3);
    EXPECT_EQ(heard.heard, (std::vector<std::string>{"isBorderlessPrint", "currentInputBinIndex"}));
    // These commands have no model to act on, so they must return quietly.
    EXPECT_NO_THROW({
        kept->selectedPaperSize();
        kept->updateCRPSettings(true);
        kept->openCustomPrintQualityWindow();
        kept->selectMediaTypeByInputBin();
    });
}

} // namespace
} // namespace qmk::ui
