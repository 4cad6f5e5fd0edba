// The application view model on the headless harness: what init installs
// and publishes, the main-window key and its delegate, the environment
// following its model, and the presentation model released with it.
#include "qmk/ui/viewmodel/QMKApplicationViewModel.h"

#include "AnnouncedKeys.h"
#include "WindowKeyDelegate.h"
#include "qmk/common/Environment.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/viewmodel/QMKAddFavoriteSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKAffineTransformViewModel.h"
#include "qmk/ui/viewmodel/QMKBasicSettingsPanelUserControlViewModel.h"
#include "qmk/ui/viewmodel/QMKCRPSettingDataViewModel.h"
#include "qmk/ui/viewmodel/QMKCRPSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKCenterAlignmentViewModel.h"
#include "qmk/ui/viewmodel/QMKClearCoatInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKClipAreaInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKColorSettingsPanelUserControlViewModel.h"
#include "qmk/ui/viewmodel/QMKConfigurationInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKConfirmWindowHandlerViewModel.h"
#include "qmk/ui/viewmodel/QMKConfirmWindowViewModel.h"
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
#include "qmk/ui/viewmodel/QMKGWFrameSizeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameThicknessInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWImageEditWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKGWImageSplitInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKIconDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKImageIDViewModel.h"
#include "qmk/ui/viewmodel/QMKInputBinViewModel.h"
#include "qmk/ui/viewmodel/QMKItemContentViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaVisibilityViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutTypeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKLineDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKMainWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKMarginAlignmentViewModel.h"
#include "qmk/ui/viewmodel/QMKMarginLength100mmViewModel.h"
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
#include "qmk/ui/viewmodel/QMKProgressImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKProgressWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKRectViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"
#include "qmk/ui/viewmodel/QMKRightClickMenuViewModel.h"
#include "qmk/ui/viewmodel/QMKRollPaperOptionWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKSearchTypeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKSelectMediaTypeWindowItemViewModel.h"
#include "qmk/ui/viewmodel/QMKSelectMediaTypeWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKSizeViewModel.h"
#include "qmk/ui/viewmodel/QMKTextSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKThumbnailAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKThumbnailItemViewModel.h"
#include "qmk/ui/viewmodel/QMKToneCurveChannelViewModel.h"
#include "qmk/ui/viewmodel/QMKToolBarAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKTrimSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKTypeInfoViewModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qmk::ui {
namespace {

// The view-model classes of the whole program, in the order the user
// interface installs their callbacks.
const std::vector<std::string_view>& programViewModelClasses() {
    // Sorted by name with the ViewModel suffix left out, which is the registry's order:
    // QMKConfirmWindowViewModel stands before QMKConfirmWindowHandlerViewModel, while a sort of
    // the full names would swap them. The comparison goes byte by byte, so digits come before
    // capitals and capitals before small letters, and QMKPrinterIPInputWindowViewModel precedes
    // QMKPrinterInfoViewModel. A new class needs its entry at its sorted place, and the count in
    // the order test has to rise with it.
    static const std::vector<std::string_view> names = {"QMKAddFavoriteSettingWindowViewModel",
                                                        "QMKAffineTransformViewModel",
                                                        "QMKApplicationViewModel",
                                                        "QMKBasicSettingsPanelUserControlViewModel",
                                                        "QMKCRPSettingDataViewModel",
                                                        "QMKCRPSettingWindowViewModel",
                                                        "QMKCenterAlignmentViewModel",
                                                        "QMKClearCoatInfoViewModel",
                                                        "QMKClipAreaInfoViewModel",
                                                        "QMKColorManagementSettingsAreaViewModel",
                                                        "QMKColorModeViewModel",
                                                        "QMKColorSettingsPanelUserControlViewModel",
                                                        "QMKConfigurationInfoViewModel",
                                                        "QMKConfirmWindowViewModel",
                                                        "QMKConfirmWindowHandlerViewModel",
                                                        "QMKCorrectionImageDataViewModel",
                                                        "QMKCorrectionSettingWindowViewModel",
                                                        "QMKCustomPrintQualityWindowViewModel",
                                                        "QMKDateTimeViewModel",
                                                        "QMKDisplayPrintQualityInfoViewModel",
                                                        "QMKDragEventDataViewModel",
                                                        "QMKDrawFilterInfoViewModel",
                                                        "QMKEnvironmentViewModel",
                                                        "QMKExcludeAreaInfoViewModel",
                                                        "QMKFavoriteInfoViewModel",
                                                        "QMKFavoriteRegisterWindowViewModel",
                                                        "QMKGWFrameSettingsAreaViewModel",
                                                        "QMKGWFrameSideEffectInfoViewModel",
                                                        "QMKGWFrameSizeEditWindowViewModel",
                                                        "QMKGWFrameSizeInfoViewModel",
                                                        "QMKGWFrameSizeSettingWindowViewModel",
                                                        "QMKGWFrameThicknessInfoViewModel",
                                                        "QMKGWImageEditWindowViewModel",
                                                        "QMKGWImageSplitInfoViewModel",
                                                        "QMKHrpPreviewWindowViewModel",
                                                        "QMKIconDrawViewModel",
                                                        "QMKImageDrawViewModel",
                                                        "QMKImageIDViewModel",
                                                        "QMKIndexLayoutSettingsWindowViewModel",
                                                        "QMKInputBinViewModel",
                                                        "QMKItemContentViewModel",
                                                        "QMKLayoutRegisterWindowViewModel",
                                                        "QMKLayoutSettingsAreaViewModel",
                                                        "QMKLayoutSettingsAreaVisibilityViewModel",
                                                        "QMKLayoutSettingsInfoViewModel",
                                                        "QMKLayoutTypeInfoViewModel",
                                                        "QMKLength100mmViewModel",
                                                        "QMKLineDrawViewModel",
                                                        "QMKLineDrawDoubleViewModel",
                                                        "QMKLrpPreviewWindowViewModel",
                                                        "QMKMainWindowViewModel",
                                                        "QMKMarginViewModel",
                                                        "QMKMargin100mmViewModel",
                                                        "QMKMarginAlignmentViewModel",
                                                        "QMKMarginLength100mmViewModel",
                                                        "QMKMediaTypeDataViewModel",
                                                        "QMKMenuControllerViewModel",
                                                        "QMKMenuItemViewModel",
                                                        "QMKMonochroToneDataViewModel",
                                                        "QMKMonochromeContrastyDataViewModel",
                                                        "QMKOtherSettingsInfoViewModel",
                                                        "QMKOtherSettingsWindowViewModel",
                                                        "QMKPaperSizeDataViewModel",
                                                        "QMKPaperSizeEditWindowViewModel",
                                                        "QMKPaperSizeSettingWindowViewModel",
                                                        "QMKPatternImageDrawViewModel",
                                                        "QMKPatternPrintColorBalanceTypeViewModel",
                                                        "QMKPatternPrintParameterSizeViewModel",
                                                        "QMKPatternPrintPatternSizeViewModel",
                                                        "QMKPatternPrintSettingsPanelViewModel",
                                                        "QMKPatternPrintWindowViewModel",
                                                        "QMKPatternTextDrawViewModel",
                                                        "QMKPointViewModel",
                                                        "QMKPointDoubleViewModel",
                                                        "QMKPositionTypeViewModel",
                                                        "QMKPreviewAreaViewModel",
                                                        "QMKPreviewFloatingMenuViewModel",
                                                        "QMKPreviewImageDrawViewModel",
                                                        "QMKPreviewInformationAreaViewModel",
                                                        "QMKPreviewInformationItemViewModel",
                                                        "QMKPreviewLineDrawViewModel",
                                                        "QMKPreviewRectDrawViewModel",
                                                        "QMKPreviewTextDrawViewModel",
                                                        "QMKPrintConfirmWindowViewModel",
                                                        "QMKPrintHistoryInfoViewModel",
                                                        "QMKPrintHistoryWindowViewModel",
                                                        "QMKPrintProgressWindowViewModel",
                                                        "QMKPrintPurposeSettingViewModel",
                                                        "QMKPrintQualityInfoViewModel",
                                                        "QMKPrintSettingsAreaViewModel",
                                                        "QMKPrinterIPInputWindowViewModel",
                                                        "QMKPrinterInfoViewModel",
                                                        "QMKPrinterRemoveWindowViewModel",
                                                        "QMKPrinterSearchWindowViewModel",
                                                        "QMKPrinterStatusWindowViewModel",
                                                        "QMKPrivacyPolicyWindowViewModel",
                                                        "QMKProfileDataViewModel",
                                                        "QMKProgressImageDrawViewModel",
                                                        "QMKProgressWindowViewModel",
                                                        "QMKRectViewModel",
                                                        "QMKRectDoubleViewModel",
                                                        "QMKRectDrawViewModel",
                                                        "QMKRectDrawDoubleViewModel",
                                                        "QMKRectLength100mmViewModel",
                                                        "QMKRegistrationMarksWindowViewModel",
                                                        "QMKRgbaColorViewModel",
                                                        "QMKRightClickMenuViewModel",
                                                        "QMKRollPaperOptionWindowViewModel",
                                                        "QMKSearchTypeInfoViewModel",
                                                        "QMKSelectMediaTypeWindowViewModel",
                                                        "QMKSelectMediaTypeWindowItemViewModel",
                                                        "QMKSizeViewModel",
                                                        "QMKSize100mmViewModel",
                                                        "QMKTextDrawViewModel",
                                                        "QMKTextSettingsAreaViewModel",
                                                        "QMKThumbnailAreaViewModel",
                                                        "QMKThumbnailItemViewModel",
                                                        "QMKToneCurveViewModel",
                                                        "QMKToneCurveChannelViewModel",
                                                        "QMKToolBarAreaViewModel",
                                                        "QMKTrimSettingWindowViewModel",
                                                        "QMKTypeInfoViewModel"};
    // The views point at string literals and the vector is static, so the reference stays valid
    // for the rest of the run.
    return names;
}

// Fixture for the tests below. Those that need an application view model get it from made(), which
// first clears the way in the harness that the base class provides.
class ApplicationViewModel : public presentationtest::PresentationTest {
protected:
    // Returns a view model on which init has already run. The harness has to give up its handler
    // before that, since init brings up the application's own. A test may call this more than
    // once, as the last one does after dropping its first view model.
    std::shared_ptr<QMKApplicationViewModel> made() {
        // The harness's own handler was made with its recorder's view; the
        // application's callbacks replace the recorder.
        harness.releaseConfirmWindowHandler();
        // Made by make_shared and not on the stack: AnnouncedKeys takes a weak pointer from the
        // view model, and that is empty unless a shared pointer owns the object.
        auto viewModel = std::make_shared<QMKApplicationViewModel>();
        // A separate step after construction. The tests look at the environment, the handler and
        // the start values only once it has run.
        viewModel->init();
        return viewModel;
    }
};

// Checks the state right after init. The environment and the handler must exist and be tied to
// their counterparts in the presentation model, while the main window, the task state and the
// window type still have their start values.
TEST_F(ApplicationViewModel, InitSetsTheEnvironmentAndTheHandlerAndLeavesTheRestAtTheirStart) {
    const auto viewModel = made();
    const auto& pm = viewModel->applicationPresentationModel();
    // An ASSERT, because the lines below dereference pm. On null it ends this test alone, where
    // going on would bring down the whole test program.
    ASSERT_TRUE(pm);
    // The typed getter and the general one must give the same object, or callers of the two would
    // act on different models.
    EXPECT_EQ(viewModel->presentationModel(), pm);
    ASSERT_TRUE(viewModel->environment());
    // Compares identity, not content: the child has to wrap the very environment object that the
    // application's presentation model holds. One that wrapped an equal but separate object would
    // miss the changes made to the real one.
    EXPECT_EQ(viewModel->environment()->presentationModel(), pm->getEnvironment());
    // The handler follows the same pattern: first it must exist, then it must wrap the object its
    // parent presentation model holds.
    ASSERT_TRUE(viewModel->confirmWindowHandler());
    EXPECT_EQ(viewModel->confirmWindowHandler()->presentationModel(),
              pm->getConfirmWindowHandler());
    // Running init must not bring a main window with it, so the key is still null here.
    EXPECT_FALSE(viewModel->mainWindow());
    EXPECT_FALSE(viewModel->taskState());
    // The start value has to differ from 1, the value that showSplashWindow sets in a later test.
    // Starting at 1 would make that call an equal write, with no change to announce.
    EXPECT_EQ(viewModel->showWindowType(), -1);
    // Read by name as the bindings read them.
    EXPECT_EQ(std::any_cast<int32_t>(viewModel->valueForKey("showWindowType")), -1);
}

// Compares the installed classes with the handwritten list in two ways. The loop walks along both
// and names the class that is unknown, repeated or out of place; the full comparison after it also
// catches a class that never registered. No view model is needed, since the functions called are
// static.
TEST_F(ApplicationViewModel, InstallsEveryClassOnceAmongTheProgramsClassesInTheirOrder) {
    const auto& installed = QMKApplicationViewModel::installedClasses();
    const auto& program = programViewModelClasses();
    // Checks the handwritten list before it serves as the measure, so an entry lost or doubled in
    // an edit shows up as a wrong count and not as a puzzling mismatch further down.
    ASSERT_EQ(program.size(), 122u);
    // Marks where the next search may begin. With A, B, C in the program and A, C, B installed, A
    // moves it to B, C moves it to the end, and B is then not found.
    auto next = program.begin();
    for (const auto name : installed) {
        // Adds the class name to the message of a failure inside this turn of the loop, since the
        // comparison of iterators below does not show it.
        SCOPED_TRACE(std::string(name));
        // Searching from next and not from the beginning is what checks the order. It also rejects
        // duplicates, because a name already matched lies behind the starting point.
        const auto found = std::find(next, program.end(), name);
        // Has to be an ASSERT: after a failed search found equals end(), and the following line
        // would step beyond it.
        ASSERT_NE(found, program.end()) << "not a program class, or out of order";
        next = found + 1;
    }
    // A failure here names the one class that is absent, where the comparison further down prints
    // two whole lists.
    for (const auto name :
         {"QMKApplicationViewModel", "QMKEnvironmentViewModel", "QMKConfirmWindowViewModel",
          "QMKConfirmWindowHandlerViewModel", "QMKMainWindowViewModel"}) {
        // With EXPECT the loop goes on after a failure, so one run reports each absent name among
        // these.
        EXPECT_NE(std::find(installed.begin(), installed.end(), name), installed.end()) << name;
    }
    // Each class adds itself from its own source file: one whose object the
    // linker left out, or whose source lost its registration, is missing.
    EXPECT_EQ(installed, program);
    // Lookup takes the full class name and answers whether it is known. The same name without its
    // suffix is refused on the next line, although sorting leaves that suffix out.
    EXPECT_TRUE(QMKApplicationViewModel::installCallbacksOf("QMKRectDoubleViewModel"));
    EXPECT_FALSE(QMKApplicationViewModel::installCallbacksOf("QMKRectDouble"));
}

// Follows two properties in opposite directions: the window type starts in the presentation model
// and reaches the view model, the task state starts in the view model and reaches the presentation
// model. The recorder shows that repeated values are not announced.
TEST_F(ApplicationViewModel, ShowWindowTypeAndTaskStateGoBothWaysAndAnEqualWriteDoesNothing) {
    const auto viewModel = made();
    // A shared pointer of the test's own, so the presentation model stays alive for the whole
    // test.
    const auto pm = viewModel->applicationPresentationModel();
    // Made after init, so announcements from the setup are not in the record. As the later local
    // it is destroyed before viewModel, and its destructor can still remove its observers.
    viewmodeltest::AnnouncedKeys heard(*viewModel, {"showWindowType", "taskState"});
    // The change is made in the presentation model, so it depends on the installed callbacks to
    // reach the view model.
    pm->showSplashWindow();
    EXPECT_EQ(viewModel->showWindowType(), 1);
    // The type is 1 already. If this write were announced, the record would hold showWindowType
    // twice.
    viewModel->setShowWindowType(1);
    // Now the other direction: written in the view model and read back from the presentation model
    // on the next line.
    viewModel->setTaskState(true);
    EXPECT_TRUE(pm->getTaskState());
    // Repeats the value just set, and so must leave the record as it is.
    viewModel->setTaskState(true);
    // Without a main model nothing is busy.
    viewModel->checkTaskState();
    // The check has turned the true written above back into false, which is a real change and
    // therefore the last entry in the record.
    EXPECT_FALSE(viewModel->taskState());
    // Five steps leave three entries: the splash window gives showWindowType, the first true gives
    // taskState, and the fall back to false gives taskState again. The two equal writes add
    // nothing. Comparing whole vectors checks the order as well as the count.
    EXPECT_EQ(heard.heard, (std::vector<std::string>{"showWindowType", "taskState", "taskState"}));
}

// Sets values on a model and reads them from the view model, with the environment's presentation
// model in between. Both links have to work for the values to arrive. The last check tries the
// opposite way by name and expects a refusal.
TEST_F(ApplicationViewModel, TheEnvironmentFollowsItsModelsUnitAndLanguage) {
    const auto viewModel = made();
    const auto environment = viewModel->environment();
    // Stops the test here if there is no environment, since the recorder below binds a reference
    // to it.
    ASSERT_TRUE(environment);
    // A new model, so both start values are its defaults. The test counts on these not being inch
    // and de already, because an equal write need not be announced.
    const auto model = model::Environment::create();
    // Joins the new model to the environment presentation model that the view model already
    // follows. Replacing that presentation model instead would leave the view model tied to the
    // old one.
    viewModel->applicationPresentationModel()->getEnvironment()->setModel(model);
    // Starts after setModel, since taking on a model may announce values by itself. Only the two
    // changes that follow should be in the record.
    viewmodeltest::AnnouncedKeys heard(*environment, {"currentUnitType", "currentLanguageID"});
    // The unit goes first and the language second; the expected record below depends on this
    // order.
    model->setCurrentUnitType(model::UnitType::Inch);
    model->setCurrentLanguageID("de");
    // The view model holds the unit as a plain int32_t, so the enum value is cast before the two
    // are compared.
    EXPECT_EQ(environment->currentUnitType(), static_cast<int32_t>(model::UnitType::Inch));
    // Comparing with a filled optional makes an empty one fail too, so a language that never
    // arrived cannot pass.
    EXPECT_EQ(environment->currentLanguageID(), std::optional<std::string>("de"));
    // One entry for each change, in the order they were made. An announcement sent twice, or one
    // sent for a value that did not change, would lengthen the record.
    EXPECT_EQ(heard.heard, (std::vector<std::string>{"currentUnitType", "currentLanguageID"}));
    // The user interface only reads the environment.
    EXPECT_FALSE(environment->setValueForKey("currentUnitType", int32_t{1}));
}

// Covers the end of life in two rounds. In the first nobody else holds the presentation model, so
// dropping the view model must free it and the environment. In the second the test holds it on
// purpose, and it must no longer lead back to the view model that has gone.
TEST_F(ApplicationViewModel, ThePresentationModelGoesWithTheViewModelAndOutlivingHoldersFindNone) {
    // Not const as in the other tests, because the pointer is reset and then filled again for the
    // second round.
    auto viewModel = made();
    // Watches without owning. A shared pointer kept here would hold the presentation model alive
    // and make the check after the reset fail.
    std::weak_ptr<view_model::ApplicationPresentationModel> weak =
        viewModel->applicationPresentationModel();
    // The child is watched weakly for the same reason, so its parent's references alone decide how
    // long it lives.
    const std::weak_ptr<QMKEnvironmentViewModel> environment = viewModel->environment();
    // Drops the test's only shared pointer to the view model. If a callback or a child held the
    // view model strongly, the two would keep each other alive and the checks below would fail.
    viewModel.reset();
    // True only when the last shared pointer has gone, which means the presentation model has been
    // destroyed and not merely detached.
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(environment.expired());

    // A second view model from the same fixture. The harness is asked to release its handler once
    // more, so that call has to bear being repeated.
    viewModel = made();
    // A shared pointer this time: it makes the presentation model outlive its view model.
    const auto held = viewModel->applicationPresentationModel();
    viewModel.reset();
    // The callback data is how a callback finds its view model. It has to be null by now, since an
    // address left there would lead the next change to a destroyed object. For null, viewModelFrom
    // answers with no view model.
    EXPECT_EQ(held->getCallbackData(), nullptr);
    // A change after the view model has gone reaches nobody.
    held->showSplashWindow();
    // The presentation model goes on working by itself: the request still sets its type to 1, as
    // it did with a view model attached, and the call returns normally with nobody to tell.
    EXPECT_EQ(held->getShowWindowType(), 1);
}

} // namespace
} // namespace qmk::ui
