// The basic settings panel's controller on the started application with a
// real JPEG: its five areas over the real view models of the main window's
// panel, and the colour management area's correction setting window, which
// its presentation model closes from its own cancel command: the modal run
// ends and the command that opened it returns, and opening it again makes
// a new window controller.
#include "qmk/presentationapptest/ApplicationPresentationTest.h"

#include "AreaTestSupport.h"
#include "ProgramViewModelClasses.h"

#include "JpegFixture.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/ui/shell/ChildWindowSlot.h"
#include "qmk/ui/shell/QMKBasicSettingsPanelUserControlViewController.h"
#include "qmk/ui/shell/QMKColorManagementSettingsAreaViewController.h"
#include "qmk/ui/shell/QMKWindowController.h"
#include "qmk/ui/viewmodel/QMKAddFavoriteSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKAffineTransformViewModel.h"
#include "qmk/ui/viewmodel/QMKBasicSettingsPanelUserControlViewModel.h"
#include "qmk/ui/viewmodel/QMKCRPSettingDataViewModel.h"
#include "qmk/ui/viewmodel/QMKCRPSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKCenterAlignmentViewModel.h"
#include "qmk/ui/viewmodel/QMKClearCoatInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKClipAreaInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKColorManagementSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKColorModeViewModel.h"
#include "qmk/ui/viewmodel/QMKColorSettingsPanelUserControlViewModel.h"
#include "qmk/ui/viewmodel/QMKConfigurationInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKConfirmWindowHandlerViewModel.h"
#include "qmk/ui/viewmodel/QMKConfirmWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKCorrectionImageDataViewModel.h"
#include "qmk/ui/viewmodel/QMKCorrectionSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKCustomPrintQualityWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKDateTimeViewModel.h"
#include "qmk/ui/viewmodel/QMKDisplayPrintQualityInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKDragEventDataViewModel.h"
#include "qmk/ui/viewmodel/QMKDrawFilterInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKEnvironmentViewModel.h"
#include "qmk/ui/viewmodel/QMKExcludeAreaInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKFavoriteInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKFavoriteRegisterWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSideEffectInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSizeEditWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSizeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSizeSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameThicknessInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWImageEditWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKGWImageSplitInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKHrpPreviewWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKIconDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKImageIDViewModel.h"
#include "qmk/ui/viewmodel/QMKIndexLayoutSettingsWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKInputBinViewModel.h"
#include "qmk/ui/viewmodel/QMKItemContentViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutRegisterWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaVisibilityViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutTypeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKLineDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKLineDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKLrpPreviewWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKMainWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKMargin100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKMarginAlignmentViewModel.h"
#include "qmk/ui/viewmodel/QMKMarginLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKMarginViewModel.h"
#include "qmk/ui/viewmodel/QMKMediaTypeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKMenuControllerViewModel.h"
#include "qmk/ui/viewmodel/QMKMenuItemViewModel.h"
#include "qmk/ui/viewmodel/QMKMonochroToneDataViewModel.h"
#include "qmk/ui/viewmodel/QMKMonochromeContrastyDataViewModel.h"
#include "qmk/ui/viewmodel/QMKOtherSettingsInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKOtherSettingsWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeEditWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintColorBalanceTypeViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintParameterSizeViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintPatternSizeViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintSettingsPanelViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternTextDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPointDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKPointViewModel.h"
#include "qmk/ui/viewmodel/QMKPositionTypeViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewFloatingMenuViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewInformationAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewInformationItemViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewLineDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewRectDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewTextDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintConfirmWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintHistoryInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintHistoryWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintProgressWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintPurposeSettingViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintQualityInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterIPInputWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterRemoveWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterSearchWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterStatusWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrivacyPolicyWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKProfileDataViewModel.h"
#include "qmk/ui/viewmodel/QMKProgressImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKProgressWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKRectLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKRectViewModel.h"
#include "qmk/ui/viewmodel/QMKRegistrationMarksWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"
#include "qmk/ui/viewmodel/QMKRightClickMenuViewModel.h"
#include "qmk/ui/viewmodel/QMKRollPaperOptionWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKSearchTypeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKSelectMediaTypeWindowItemViewModel.h"
#include "qmk/ui/viewmodel/QMKSelectMediaTypeWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKSize100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKSizeViewModel.h"
#include "qmk/ui/viewmodel/QMKTextDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKTextSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKThumbnailAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKThumbnailItemViewModel.h"
#include "qmk/ui/viewmodel/QMKToneCurveChannelViewModel.h"
#include "qmk/ui/viewmodel/QMKToneCurveViewModel.h"
#include "qmk/ui/viewmodel/QMKToolBarAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKTrimSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKTypeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKViewModelUtils.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using namespace std::chrono_literals;
using Panel = QMKBasicSettingsPanelUserControlViewController;

// Each test gets a freshly started application with one imported JPEG and a panel controller built
// by the fixture itself. The controller sits in a plain host widget but works on the view model
// taken from the open main window, so a command sent through it runs against the application's own
// presentation models.
class SettingsPanelController : public presentationtest::ApplicationPresentationTest {
protected:
    // The steps depend on each other: the main window needs the started application, the panel's
    // view model comes out of that window, and the controller needs the view model. A failed
    // ASSERT leaves this method at once. GoogleTest then skips the test body but still calls
    // TearDown, with the later members still null.
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        areatest::application();
        // The view model classes are installed before startApplication, so they are in place by
        // the time the main window and its view models are made.
        apptest::installProgramViewModelClasses();
        // Created ahead of the import, which needs the file that this fixture writes.
        files_ = std::make_unique<model::testing::JpegFixture>();
        ASSERT_TRUE(startApplication());
        window_ = openMainWindow();
        ASSERT_NE(window_, nullptr);
        ASSERT_TRUE(areatest::importFiles(*app, {files_->writeFile("a.jpg", files_->plainJpeg())}));
        // The window hands out its panel view model in a general form, and viewModelFrom turns it
        // into the concrete type whose area getters the tests call. A null result stops the set-up
        // here, before the controller is given it.
        panelVm_ = QMKViewModelUtils::viewModelFrom<QMKBasicSettingsPanelUserControlViewModel>(
            window_->getBasicSettingsPanelUserControlViewModel());
        ASSERT_TRUE(panelVm_);
        // The host stands in for the main window's own widget tree, so the panel can be shown at a
        // fixed size without building the rest of the window.
        host_ = std::make_unique<QWidget>();
        host_->resize(360, 900);
        panel_ = std::make_shared<Panel>();
        // The view model is set before view() is first called here, so the controller already has
        // its data when its view is asked for.
        panel_->setRepresentedObject(panelVm_);
        QMKViewController::installView(panel_->view(), host_.get(), true, false);
        host_->show();
    }
    // Releases in the reverse order of use: the controller first, then the widget that hosted its
    // view, then the view model and the window model it came from, and only then the application.
    // Resetting a null pointer does nothing, so this also works after a SetUp that stopped half
    // way.
    void TearDown() override {
        panel_.reset();
        host_.reset();
        panelVm_.reset();
        window_.reset();
        ApplicationPresentationTest::TearDown();
        // Kept until the base class has finished its tear-down, so the fixture behind the imported
        // JPEG outlives the application that imported it.
        files_.reset();
    }

    std::unique_ptr<model::testing::JpegFixture> files_;
    std::shared_ptr<view_model::MainWindowPresentationModel> window_;
    std::shared_ptr<QMKBasicSettingsPanelUserControlViewModel> panelVm_;
    // A parentless widget, so nothing else deletes it. As a Qt parent it deletes the child widgets
    // it still has when it is reset.
    std::unique_ptr<QWidget> host_;
    std::shared_ptr<Panel> panel_;
};

TEST_F(SettingsPanelController, ShowsItsFiveAreasOverThePanelsViewModels) {
    // The order must match Panel::Area, because the loop below uses one index for both: index 0 is
    // the print settings area, 2 is colour management and 4 is text. The common base type lets the
    // five different view models share one list and be compared by pointer.
    const std::vector<std::shared_ptr<QMKObjectViewModel>> expected = {
        panelVm_->printSettingsAreaViewModel(),
        panelVm_->layoutSettingsAreaViewModel(),
        panelVm_->colorManagementSettingsAreaViewModel(),
        panelVm_->gwFrameSettingsAreaViewModel(),
        panelVm_->textSettingsArea(),
    };
    // This has to be an ASSERT: the loop runs to kAreaCount and would read past the end of a
    // shorter list.
    ASSERT_EQ(expected.size(), Panel::kAreaCount);
    for (size_t index = 0; index < Panel::kAreaCount; ++index) {
        // Adds the area's key path to a failure message, which would otherwise not tell which pass
        // of the loop failed.
        SCOPED_TRACE(Panel::areaEntries()[index].keyPath);
        const auto& area = panel_->areaController(static_cast<Panel::Area>(index));
        ASSERT_NE(area, nullptr);
        // Checked before the comparison, since two null pointers would compare equal and pass, and
        // since delegate() is called on it below.
        ASSERT_NE(expected[index], nullptr);
        EXPECT_EQ(area->representedObject(), expected[index]);
        // The area's view model has the area as its delegate.
        EXPECT_EQ(expected[index]->delegate().get(), area.get());
        ASSERT_NE(area->view(), nullptr);
        // Being non-null only shows that the view was made. This shows that it was also placed
        // somewhere inside the panel's widget tree, at any depth.
        EXPECT_TRUE(panel_->view()->isAncestorOf(area->view()));
    }
    // Reaches the colour area through its typed getters instead of the index. The next test starts
    // from this same path.
    EXPECT_NE(
        panel_->colorManagementSettingsAreaViewModelViewController()->colorManagementSettingsArea(),
        nullptr);
}

TEST_F(SettingsPanelController, TheCorrectionWindowClosedByItsCancelEndsItsRunAndOpensAnewAgain) {
    const auto colorArea = panel_->colorManagementSettingsAreaViewModelViewController();
    ASSERT_NE(colorArea, nullptr);
    const auto colorVm = colorArea->colorManagementSettingsArea();
    ASSERT_NE(colorVm, nullptr);
    // The slot is looked up once and used in both rounds, while colorArea is held for the whole
    // test.
    ChildWindowSlot* slot = colorArea->dialog("correctionSettingWindow");
    ASSERT_NE(slot, nullptr);

    // Weak pointers, so that the list does not keep a controller alive. With shared ones,
    // expired() could never become true.
    std::vector<std::weak_ptr<QMKWindowController>> shown;
    // Round 0 finds the list empty, skips the expiry check and adds its controller. Round 1 checks
    // that entry 0 has expired and then adds entry 1, so two complete rounds leave two entries.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        bool cancelled = false;
        // Inside the modal run: the window is up, and its own cancel closes it.
        QTimer::singleShot(0, [&] {
            const auto controller = slot->controller();
            const auto window = colorVm->correctionSettingWindow();
            // Leaving early keeps cancelled false and adds no entry, so the checks after the run
            // report it.
            if (!controller || !window) {
                return;
            }
            // The first run's controller is gone before the second is made.
            if (!shown.empty()) {
                EXPECT_TRUE(shown.front().expired());
            }
            shown.push_back(controller);
            // Set just before the command, so it records that the window and its controller were
            // both found during the run.
            cancelled = true;
            // The command goes to the window's view model and not to a widget, so the closing has
            // to travel from the presentation model to the window.
            window->cancelCorrectionSetting();
        });
        // Returns only when the modal run has ended, so reaching the next line is itself part of
        // the test.
        colorVm->openCorrectionSettingWindow();
        EXPECT_TRUE(cancelled);
        // Both sides must let go of the closed window: the slot drops its controller and the
        // colour area's view model drops the window's view model.
        EXPECT_EQ(slot->controller(), nullptr);
        EXPECT_EQ(colorVm->correctionSettingWindow(), nullptr);
    }
    // An ASSERT, because shown[1] is read next and would be out of range if a round had added
    // nothing.
    ASSERT_EQ(shown.size(), 2U);
    // The loop tests the first controller from inside the second round. No third round follows, so
    // the second one is tested here.
    EXPECT_TRUE(shown[1].expired());
}

} // namespace
} // namespace qmk::ui
