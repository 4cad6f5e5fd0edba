// The view models on the real started application: with every built class's
// callbacks installed as the user interface installs them at start-up, each
// presentation model of such a class that the application makes gets a view
// model of its class at creation, its keys follow it, an edit reaches it
// once, and after exit none is left (three real TIFF files handed off).
#include "qmk/presentationapptest/ApplicationPresentationTest.h"

#include "ImageFileFixture.h"
#include "ProgramViewModelClasses.h"
#include "qmk/common/Length100mm.h"
#include "qmk/presentation/framework/Length100mmPresentationModel.h"
#include "qmk/presentation/preview/PreviewInformationAreaPresentationModel.h"
#include "qmk/presentation/preview/PreviewInformationItemPresentationModel.h"
#include "qmk/ui/viewmodel/QMKAffineTransformViewModel.h"
#include "qmk/ui/viewmodel/QMKClipAreaInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKConfigurationInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKDateTimeViewModel.h"
#include "qmk/ui/viewmodel/QMKDrawFilterInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKExcludeAreaInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSizeEditWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSizeSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKGWImageEditWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKIndexLayoutSettingsWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKItemContentViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutRegisterWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKLineDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKMainWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKMargin100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKMarginLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKMarginViewModel.h"
#include "qmk/ui/viewmodel/QMKMenuItemViewModel.h"
#include "qmk/ui/viewmodel/QMKOtherSettingsInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKOtherSettingsWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPointDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKPointViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewInformationAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewInformationItemViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterIPInputWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterRemoveWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterSearchWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterStatusWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKRectLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKRectViewModel.h"
#include "qmk/ui/viewmodel/QMKRegistrationMarksWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"
#include "qmk/ui/viewmodel/QMKRightClickMenuViewModel.h"
#include "qmk/ui/viewmodel/QMKSearchTypeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKSize100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKSizeViewModel.h"
#include "qmk/ui/viewmodel/QMKTextDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKTrimSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/ViewModelObserver.h"
// The layout, gallery-wrap and text settings areas and the layout-defaults page.
#include "qmk/ui/viewmodel/QMKCRPSettingDataViewModel.h"
#include "qmk/ui/viewmodel/QMKCenterAlignmentViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeEditWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintQualityInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKSelectMediaTypeWindowItemViewModel.h"
#include "qmk/ui/viewmodel/QMKTextSettingsAreaViewModel.h"
// The print windows and the colour management area.
#include "qmk/ui/viewmodel/QMKColorManagementSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintConfirmWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintProgressWindowViewModel.h"
// The favourite and history entries and windows, the settings and colour panels.
#include "qmk/ui/viewmodel/QMKAddFavoriteSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKBasicSettingsPanelUserControlViewModel.h"
#include "qmk/ui/viewmodel/QMKCRPSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKClearCoatInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKColorModeViewModel.h"
#include "qmk/ui/viewmodel/QMKColorSettingsPanelUserControlViewModel.h"
#include "qmk/ui/viewmodel/QMKCorrectionImageDataViewModel.h"
#include "qmk/ui/viewmodel/QMKCorrectionSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKCustomPrintQualityWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKDisplayPrintQualityInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKFavoriteInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKFavoriteRegisterWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSideEffectInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSizeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameThicknessInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWImageSplitInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKHrpPreviewWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKIconDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKImageIDViewModel.h"
#include "qmk/ui/viewmodel/QMKInputBinViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaVisibilityViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutTypeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKLineDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKLrpPreviewWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKMarginAlignmentViewModel.h"
#include "qmk/ui/viewmodel/QMKMediaTypeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKMenuControllerViewModel.h"
#include "qmk/ui/viewmodel/QMKMonochroToneDataViewModel.h"
#include "qmk/ui/viewmodel/QMKMonochromeContrastyDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintColorBalanceTypeViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintParameterSizeViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintPatternSizeViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintSettingsPanelViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternTextDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPositionTypeViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewFloatingMenuViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewLineDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewRectDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewTextDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintHistoryInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintHistoryWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintPurposeSettingViewModel.h"
#include "qmk/ui/viewmodel/QMKPrivacyPolicyWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKProfileDataViewModel.h"
#include "qmk/ui/viewmodel/QMKProgressImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKProgressWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRollPaperOptionWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKSelectMediaTypeWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKThumbnailAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKThumbnailItemViewModel.h"
#include "qmk/ui/viewmodel/QMKToneCurveChannelViewModel.h"
#include "qmk/ui/viewmodel/QMKToolBarAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKTypeInfoViewModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

namespace fs = std::filesystem;
using view_model::ObjectPresentationModel;

// The presentation models one class's constructed callback saw, kept weakly.
template <class V> struct MadeOf {
    using PM = typename V::PresentationModelType;
    // There is one list for each view-model class V, shared by the whole process, so it outlives a
    // single test and has to be emptied at each install. The weak pointers let a model die on
    // time; strong ones would keep it alive and make the check after exit fail.
    static inline std::vector<std::weak_ptr<ObjectPresentationModel>> made;

    // Stands in for the class's own constructed callback. It first does the normal work of making
    // the view model, then notes the presentation model that the untyped argument stands for.
    // Without the first step the models would be recorded but have no view model. A null argument
    // is still passed on but not recorded.
    static void constructed(void* argument) {
        detail::constructViewModel<V, PM>(argument);
        if (argument) {
            made.push_back(PM::qmkCallbacks().objectOf(argument));
        }
    }
};

// One built class: its callbacks installed, then its constructed callback
// wrapped so that the test sees what was made.
struct BuiltClass {
    // Used as the trace text, so that a failure inside the loops over the classes tells which
    // class it belongs to.
    const char* name;
    // Has to run before the application makes its first model of the class; models made earlier
    // are not in the list.
    std::function<void()> install;
    // Returns the list itself and not a copy, so a call made later in a test also sees the models
    // constructed since the last one.
    std::function<std::vector<std::weak_ptr<ObjectPresentationModel>>&()> made;
    // Takes the base type so that one loop can check classes that have no other type in common.
    std::function<bool(const QMKObjectViewModel&)> isOfClass;
};

// Hides the type V behind plain functions, so that classes with different view and presentation
// models fit in one vector. The lambdas capture nothing; what they share is the static list of
// MadeOf<V>.
template <class V> BuiltClass builtClass(const char* name) {
    return {
        name,
        [] {
            // The full set of callbacks goes in first and the recording one second. In the other
            // order the class's own constructed callback would replace the recording one, and the
            // list would stay empty.
            V::installCallbacks();
            V::PresentationModelType::installConstructedCallback(&MadeOf<V>::constructed);
            // Drops what an earlier test in the same process recorded, so that counts and the
            // check after exit concern the current test alone.
            MadeOf<V>::made.clear();
        },
        []() -> std::vector<std::weak_ptr<ObjectPresentationModel>>& { return MadeOf<V>::made; },
        [](const QMKObjectViewModel& viewModel) {
            // The cast also accepts a class derived from V, so this tests for "at least a V" and
            // not for the exact type.
            return dynamic_cast<const V*>(&viewModel) != nullptr;
        }};
}

// Every view-model class there is but the confirm window and its handler,
// which the harness runs as the user would answer them.
std::vector<BuiltClass> builtClasses() {
    // The rows decide what the checks can see. A class the program installs but that has no row
    // here still gets its view models, yet they are neither counted nor checked for being left
    // over. The text is used in failure messages alone.
    return {
        builtClass<QMKRectViewModel>("rectangle"),
        builtClass<QMKRectDoubleViewModel>("double rectangle"),
        builtClass<QMKPointViewModel>("point"),
        builtClass<QMKPointDoubleViewModel>("double point"),
        builtClass<QMKSizeViewModel>("size"),
        builtClass<QMKLength100mmViewModel>("length"),
        builtClass<QMKSize100mmViewModel>("size in hundredths"),
        builtClass<QMKDateTimeViewModel>("date and time"),
        builtClass<QMKRgbaColorViewModel>("colour"),
        builtClass<QMKMarginViewModel>("margin"),
        builtClass<QMKMargin100mmViewModel>("margin in hundredths"),
        builtClass<QMKMarginLength100mmViewModel>("margin limits"),
        builtClass<QMKRectLength100mmViewModel>("rectangle limits"),
        builtClass<QMKAffineTransformViewModel>("affine transform"),
        builtClass<QMKDrawFilterInfoViewModel>("draw filter"),
        builtClass<QMKClipAreaInfoViewModel>("clip area"),
        builtClass<QMKExcludeAreaInfoViewModel>("exclude area"),
        builtClass<QMKItemContentViewModel>("item content"),
        builtClass<QMKPreviewInformationAreaViewModel>("information strip"),
        builtClass<QMKPreviewInformationItemViewModel>("information item"),
        // The main window, the preview and its drawing items and menu, the tool
        // bar, the thumbnail strip and the list entries.
        builtClass<QMKMainWindowViewModel>("main window"),
        builtClass<QMKPrivacyPolicyWindowViewModel>("privacy policy window"),
        builtClass<QMKTypeInfoViewModel>("layout category"),
        builtClass<QMKPrinterInfoViewModel>("printer entry"),
        builtClass<QMKToolBarAreaViewModel>("tool bar"),
        builtClass<QMKThumbnailAreaViewModel>("thumbnail strip"),
        builtClass<QMKThumbnailItemViewModel>("thumbnail"),
        builtClass<QMKImageIDViewModel>("image identifier"),
        builtClass<QMKPreviewAreaViewModel>("preview"),
        builtClass<QMKMenuControllerViewModel>("preview menus"),
        builtClass<QMKRightClickMenuViewModel>("context menu"),
        builtClass<QMKMenuItemViewModel>("context menu entry"),
        builtClass<QMKPreviewFloatingMenuViewModel>("floating menu"),
        builtClass<QMKPreviewImageDrawViewModel>("preview image"),
        builtClass<QMKPreviewTextDrawViewModel>("preview text"),
        builtClass<QMKPreviewRectDrawViewModel>("preview rectangle"),
        builtClass<QMKPreviewLineDrawViewModel>("preview line"),
        builtClass<QMKImageDrawViewModel>("image item"),
        builtClass<QMKTextDrawViewModel>("text item"),
        builtClass<QMKRectDrawViewModel>("rectangle item"),
        builtClass<QMKLineDrawViewModel>("line item"),
        builtClass<QMKRectDrawDoubleViewModel>("auxiliary rectangle"),
        builtClass<QMKLineDrawDoubleViewModel>("auxiliary line"),
        builtClass<QMKIconDrawViewModel>("icon"),
        builtClass<QMKProgressImageDrawViewModel>("progress indicator"),
        // The layout settings, gallery-wrap frame settings and text settings
        // areas with their entries, and the layout-defaults page.
        builtClass<QMKLayoutSettingsAreaViewModel>("layout settings area"),
        builtClass<QMKLayoutSettingsAreaVisibilityViewModel>("layout area visibilities"),
        builtClass<QMKLayoutTypeInfoViewModel>("layout entry"),
        builtClass<QMKMarginAlignmentViewModel>("margin alignment"),
        builtClass<QMKCenterAlignmentViewModel>("centring"),
        builtClass<QMKPositionTypeViewModel>("slot position mode"),
        builtClass<QMKGWFrameSettingsAreaViewModel>("frame settings area"),
        builtClass<QMKGWImageSplitInfoViewModel>("image split"),
        builtClass<QMKGWFrameSizeInfoViewModel>("frame size"),
        builtClass<QMKGWFrameThicknessInfoViewModel>("frame thickness"),
        builtClass<QMKGWFrameSideEffectInfoViewModel>("frame side effect"),
        builtClass<QMKTextSettingsAreaViewModel>("text settings area"),
        builtClass<QMKLayoutSettingsInfoViewModel>("layout defaults page"),
        // The print settings area, with the entries and dialogs it holds.
        builtClass<QMKPrintSettingsAreaViewModel>("print settings area"),
        builtClass<QMKMediaTypeDataViewModel>("media type"),
        builtClass<QMKPaperSizeDataViewModel>("paper size"),
        builtClass<QMKInputBinViewModel>("paper source"),
        builtClass<QMKPrintQualityInfoViewModel>("quality"),
        builtClass<QMKDisplayPrintQualityInfoViewModel>("quality row"),
        builtClass<QMKClearCoatInfoViewModel>("clear coat"),
        builtClass<QMKPrintPurposeSettingViewModel>("print purpose"),
        builtClass<QMKCRPSettingDataViewModel>("CRP row"),
        builtClass<QMKCRPSettingWindowViewModel>("CRP window"),
        builtClass<QMKPaperSizeSettingWindowViewModel>("paper size window"),
        builtClass<QMKPaperSizeEditWindowViewModel>("paper size edit window"),
        builtClass<QMKCustomPrintQualityWindowViewModel>("custom quality window"),
        builtClass<QMKRollPaperOptionWindowViewModel>("roll paper option window"),
        builtClass<QMKSelectMediaTypeWindowViewModel>("media type selection window"),
        builtClass<QMKSelectMediaTypeWindowItemViewModel>("media type selection row"),
        builtClass<QMKProgressWindowViewModel>("progress window"),
        // The printer, frame size, layout, preferences and image edit dialogs.
        builtClass<QMKSearchTypeInfoViewModel>("search type"),
        builtClass<QMKPrinterIPInputWindowViewModel>("address entry"),
        builtClass<QMKPrinterSearchWindowViewModel>("printer search"),
        builtClass<QMKPrinterRemoveWindowViewModel>("printer removal"),
        builtClass<QMKPrinterStatusWindowViewModel>("printer status"),
        builtClass<QMKGWFrameSizeEditWindowViewModel>("frame size edit"),
        builtClass<QMKGWFrameSizeSettingWindowViewModel>("frame size list"),
        builtClass<QMKRegistrationMarksWindowViewModel>("registration marks"),
        builtClass<QMKIndexLayoutSettingsWindowViewModel>("index layout"),
        builtClass<QMKLayoutRegisterWindowViewModel>("layout register"),
        builtClass<QMKOtherSettingsInfoViewModel>("other settings page"),
        builtClass<QMKConfigurationInfoViewModel>("configuration page"),
        builtClass<QMKOtherSettingsWindowViewModel>("preferences window"),
        builtClass<QMKTrimSettingWindowViewModel>("trim window"),
        builtClass<QMKGWImageEditWindowViewModel>("image edit window"),
        // The print confirmation and progress windows, the colour management
        // area with its entries, the correction setting window, its rows and
        // its previews.
        builtClass<QMKPrintConfirmWindowViewModel>("print confirmation window"),
        builtClass<QMKPrintProgressWindowViewModel>("print progress window"),
        builtClass<QMKColorManagementSettingsAreaViewModel>("colour management area"),
        builtClass<QMKColorModeViewModel>("colour mode"),
        builtClass<QMKProfileDataViewModel>("printer profile"),
        builtClass<QMKCorrectionSettingWindowViewModel>("correction setting window"),
        builtClass<QMKCorrectionImageDataViewModel>("correction row"),
        builtClass<QMKHrpPreviewWindowViewModel>("HRP preview"),
        builtClass<QMKLrpPreviewWindowViewModel>("LRP preview"),
        // The favourite and history entries and windows.
        builtClass<QMKFavoriteInfoViewModel>("favourite entry"),
        builtClass<QMKPrintHistoryInfoViewModel>("history entry"),
        builtClass<QMKPrintHistoryWindowViewModel>("print history window"),
        builtClass<QMKAddFavoriteSettingWindowViewModel>("add-favourite window"),
        builtClass<QMKFavoriteRegisterWindowViewModel>("favourite register window"),
        // The settings panel and the colour panel with its entries.
        builtClass<QMKBasicSettingsPanelUserControlViewModel>("settings panel"),
        builtClass<QMKColorSettingsPanelUserControlViewModel>("colour panel"),
        builtClass<QMKMonochroToneDataViewModel>("monochrome tone"),
        builtClass<QMKMonochromeContrastyDataViewModel>("monochrome contrast preset"),
        builtClass<QMKToneCurveChannelViewModel>("tone-curve channel"),
        // The pattern print window with its drawings and its settings panel
        // with its entries.
        builtClass<QMKPatternPrintWindowViewModel>("pattern print window"),
        builtClass<QMKPatternImageDrawViewModel>("pattern image"),
        builtClass<QMKPatternTextDrawViewModel>("pattern text"),
        builtClass<QMKPatternPrintSettingsPanelViewModel>("pattern print settings panel"),
        builtClass<QMKPatternPrintColorBalanceTypeViewModel>("pattern colour-balance type"),
        builtClass<QMKPatternPrintPatternSizeViewModel>("pattern size"),
        builtClass<QMKPatternPrintParameterSizeViewModel>("pattern parameter size"),
    };
}

class StartedApplicationViewModels : public presentationtest::ApplicationPresentationTest {
protected:
    // Prepares everything except the start itself, which each test does with its own launch
    // arguments. The callbacks must be in place by then, because view models are made together
    // with their presentation models.
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        // Made in the test's home: a fixture folder made before would be the
        // harness's own folder.
        images = std::make_unique<model::testing::ImageFiles>();
        // The program's classes, then the built ones' constructed callbacks
        // wrapped to see what is made.
        apptest::installProgramViewModelClasses();
        // This follows the program's installation on purpose: the same classes are installed again
        // with the recording callback on top, and the program's installation coming later would
        // take that callback away.
        classes = builtClasses();
        for (const auto& c : classes) {
            c.install();
        }
    }

    // A Lightroom hand-off folder with three real TIFF files (the hand-off
    // takes no other kind).
    std::string threeImages() {
        // The hand-off has a subfolder of its own below the fixture's image folder, and its path
        // is what the application is started with.
        const fs::path folder = fs::path(images->folder()) / "handoff";
        fs::create_directories(folder);
        // The picture is encoded once and then copied, so the three files have the same content
        // and differ in name.
        const std::string made =
            images->writeTiff("made.tif", model::testing::patternPicture(6, 4, 3, 8), {});
        for (int i = 0; i < 3; ++i) {
            // The names run from IMG_2000.tif for i = 0 to IMG_2002.tif for i = 2. Without an
            // overwrite option copy_file throws if the target exists, so this helper can be called
            // once per test.
            fs::copy_file(made, folder / ("IMG_" + std::to_string(2000 + i) + ".tif"));
        }
        // The stream is a temporary that is closed at the end of the statement, so the marker file
        // is complete on disk before the folder's path is returned.
        std::ofstream(folder / "LR_INFO") << "6";
        return folder.string();
    }

    // Each presentation model of a built class made so far holds a view model
    // of its class that points back to it; the number of live ones.
    std::size_t checkLiveModels() {
        // Counts presentation models, not classes: two live items of one class add two. The tests
        // compare the number before and after they make models of their own.
        std::size_t live = 0;
        for (const auto& c : classes) {
            SCOPED_TRACE(c.name);
            for (const auto& weak : c.made()) {
                // The strong reference lasts for one turn of the loop. It keeps the model from
                // going away during its checks and is released before the next one, so the check
                // itself leaves nothing alive.
                const auto pm = weak.lock();
                // A model that is already gone is no fault, since the application may make and
                // drop some while it runs. It is skipped and not counted.
                if (!pm) {
                    continue;
                }
                // Counted before the view model is looked at, so a model that fails the checks
                // below still counts and the totals the tests compare stay right.
                ++live;
                // Asked for as the base type first, so that a missing view model and one of the
                // wrong class are reported as different failures.
                const auto viewModel = QMKViewModelUtils::viewModelFrom<QMKObjectViewModel>(pm);
                if (!viewModel) {
                    // A non-fatal failure, because a fatal one would have to return from a
                    // function that has a result. Going on to the next model also avoids using the
                    // null pointer and reports further cases in the same run.
                    ADD_FAILURE() << "a live presentation model without its view model";
                    continue;
                }
                EXPECT_TRUE(c.isOfClass(*viewModel));
                // Checks the way back: the model leads to the view model, and the view model must
                // lead to that very model and not to an equal one.
                EXPECT_EQ(viewModel->presentationModel(), pm);
            }
        }
        return live;
    }

    // Call this after exitApplication and after the test has let go of its own strong references,
    // because a single one still held keeps its model alive and fails the check. View models may
    // still be held: the check then also shows that they do not keep their presentation models
    // alive.
    void expectNoneLeft() {
        for (const auto& c : classes) {
            SCOPED_TRACE(c.name);
            for (const auto& weak : c.made()) {
                // Looks at each recorded model, including those that checkLiveModels skipped. A
                // class of which nothing was made has an empty list and passes.
                EXPECT_TRUE(weak.expired());
            }
        }
    }

    // Filled in SetUp and read by both check functions. Its rows refer to the static lists, so
    // they show what was constructed up to the moment of the call.
    std::vector<BuiltClass> classes;
    // A pointer, because the fixture object is constructed before SetUp runs, while the folder may
    // be made only after the base class's set-up.
    std::unique_ptr<model::testing::ImageFiles> images;
};

// The "did" announcements of one key.
class DidCounter : public ViewModelObserver {
public:
    // Neither the sender nor the key is looked at, so the number has a clear meaning only while
    // the counter is registered for one key of one view model.
    void valueDidChange(QMKObjectViewModel&, std::string_view) override { ++count; }
    int count = 0;
};

// The texts a text key held at each "did" announcement.
class TextRecorder : public ViewModelObserver {
public:
    // Registers itself on construction, so recording starts at once and texts set earlier are not
    // seen. The view model is kept by reference and has to outlive the recorder.
    explicit TextRecorder(QMKObjectViewModel& viewModel)
        : viewModel_(viewModel) {
        viewModel_.addObserver(*this, "text");
    }
    // Ends the registration also when a failed assertion leaves the test early, so the view model
    // is not left with a pointer to a destroyed observer.
    ~TextRecorder() override { stop(); }
    // The view model knows the recorder by its address. A copy would not be registered itself, yet
    // its destructor would try to remove it.
    TextRecorder(const TextRecorder&) = delete;
    TextRecorder& operator=(const TextRecorder&) = delete;

    // May be called more than once. The test calls it before it drops the model, and the
    // destructor calls it again, which the flag turns into nothing.
    void stop() {
        if (observing_) {
            viewModel_.removeObserver(*this, "text");
            observing_ = false;
        }
    }
    void valueDidChange(QMKObjectViewModel& viewModel, std::string_view key) override {
        // The value is read during the announcement, so each entry is the text of that moment and
        // not the final one. The cast throws if the key holds something other than an optional
        // string, so this recorder fits text keys alone.
        const auto text = std::any_cast<std::optional<std::string>>(viewModel.valueForKey(key));
        // A missing text is recorded as a visible word, which keeps it apart from an empty string
        // in the comparison.
        seen.push_back(text.value_or("<nil>"));
    }
    std::vector<std::string> seen;

private:
    QMKObjectViewModel& viewModel_;
    // True from construction until the first stop, in step with the registration made in the
    // constructor.
    bool observing_ = true;
};

// The plain case: the test makes no models of its own, so whatever is left after exit was kept by
// the application, its window or a view model.
TEST_F(StartedApplicationViewModels, TheStartedApplicationAndItsMainWindowLeaveNoViewModelBehind) {
    ASSERT_TRUE(startApplication(model::LaunchAppType::LightroomFolder, threeImages()));
    ASSERT_NE(app->getMainModel(), nullptr);
    // The returned pointer is compared and dropped at once. Keeping it in a variable would hold
    // the window's model past the exit and fail the last check.
    ASSERT_NE(openMainWindow(), nullptr);
    // The number is not needed here; the call is made for the checks it runs on each live model
    // while the application is up.
    checkLiveModels();
    exitApplication();
    expectNoneLeft();
}

// Builds a strip by hand below the real window, so its models are known exactly: their number,
// their contents and the moment they are released.
TEST_F(StartedApplicationViewModels, AnInformationStripUnderTheMainWindowGetsItsViewModels) {
    ASSERT_TRUE(startApplication(model::LaunchAppType::LightroomFolder, threeImages()));
    auto window = openMainWindow();
    ASSERT_NE(window, nullptr);
    // The settings panel's areas hold presentation models of their own.
    const std::size_t before = checkLiveModels();

    // The strip is given its parent as a bare pointer, which does not keep the window alive. The
    // window is therefore held in a variable, and the strip is released first at the end.
    auto strip = view_model::PreviewInformationAreaPresentationModel::create(window.get());
    // The items are handed over as temporaries, so the test has no reference to them and they can
    // go away together with the strip.
    strip->setLeftContentItem(view_model::PreviewInformationItemPresentationModel::create());
    strip->setRightContentItem(
        view_model::PreviewInformationItemPresentationModel::create("A4", true));
    // Three more than before: the strip itself, the left item and the right item. A higher number
    // would mean that setting an item made further models, a lower one that a model was not
    // recorded or has already gone.
    EXPECT_EQ(checkLiveModels(), before + 3u);
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKPreviewInformationAreaViewModel>(strip);
    ASSERT_TRUE(vm);
    // Both keys are asserted before use, because the checks below go straight through the returned
    // pointers.
    ASSERT_TRUE(vm->leftContentItem());
    ASSERT_TRUE(vm->rightContentItem());
    // The left item is hidden and empty.
    EXPECT_TRUE(vm->leftContentItem()->isHidden());
    // The content is an absent value, not an empty string; the two are different for this key.
    EXPECT_EQ(vm->leftContentItem()->content(), std::nullopt);
    EXPECT_FALSE(vm->rightContentItem()->isHidden());
    EXPECT_EQ(vm->rightContentItem()->content(), "A4");

    DidCounter contentDid;
    vm->leftContentItem()->addObserver(contentDid, "content");
    // The text is set on the strip, not on the item. The counter sits on the item that was there
    // before the call, so its single announcement shows that this item took the new text.
    strip->setLeftContent("Roll paper 1");
    EXPECT_EQ(vm->leftContentItem()->content(), "Roll paper 1");
    EXPECT_EQ(contentDid.count, 1);
    // The counter is a local object, so it is taken off the item while both still exist and before
    // the strip lets the item go.
    vm->leftContentItem()->removeObserver(contentDid, "content");

    // The order matters: first the strip, then the window it was created under, then the
    // application. Either variable still set at the end would keep a recorded model alive and fail
    // the last check.
    strip.reset();
    window.reset();
    exitApplication();
    expectNoneLeft();
}

// Follows one value in both directions: from the model through the presentation model to the view
// model's text, and from an edited text back to the model.
TEST_F(StartedApplicationViewModels, ALengthsTextFollowsItsModelAndAnEditReachesItOnce) {
    ASSERT_TRUE(startApplication(model::LaunchAppType::LightroomFolder, threeImages()));
    ASSERT_NE(openMainWindow(), nullptr);
    // The settings panel's areas hold presentation models of their own.
    const std::size_t before = checkLiveModels();

    auto length = model::Length100mm::create(500, true);
    // The presentation model is made from the length and follows it afterwards, which is why the
    // test can later change the length directly and read the result through the view model.
    auto pm = view_model::Length100mmPresentationModel::convert(length);
    // One more than before: the presentation model just made. The length itself belongs to the
    // core model and is not counted.
    EXPECT_EQ(checkLiveModels(), before + 1u);
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKLength100mmViewModel>(pm);
    ASSERT_TRUE(vm);
    ASSERT_TRUE(vm->text());
    // The expected text is taken from the presentation model and not written out, so the test does
    // not depend on the unit or number format in use.
    EXPECT_EQ(*vm->text(), pm->getText());

    DidCounter textDid;
    vm->addObserver(textDid, "text");
    // The change is made at the far end of the chain. No main loop is run before the checks, so
    // the announcement must come within this call, and just once although the value passes through
    // several objects.
    length->setValue(1250);
    EXPECT_EQ(textDid.count, 1);
    // The text is optional, so its presence is asserted again before it is dereferenced; the
    // earlier assertion was about the old value.
    ASSERT_TRUE(vm->text());
    EXPECT_EQ(*vm->text(), pm->getText());

    // The edit is announced as typed and pushed once: the model reads it in
    // the application's unit and its text comes back in normal form.
    TextRecorder texts(*vm);
    // The recorder was attached after the change to 1250, so it sees nothing but what this edit
    // causes. The other counter is still registered as well, but its number is not read again.
    vm->setText(std::string("20"));
    ASSERT_TRUE(vm->text());
    EXPECT_EQ(*vm->text(), pm->getText());
    // Compared as a number, because the normal form may be written differently from what was
    // typed: a text such as "20.00" also gives 20. The conversion reads the leading number and
    // ignores what follows it.
    EXPECT_EQ(std::stod(*vm->text()), 20.0);
    // Shows that the edit arrived in the model at all. The exact new value depends on the
    // application's unit, so the test asks just for a change from 1250.
    EXPECT_NE(length->getValue(), 1250);
    // Exactly two announcements in this order: the text as typed, then the text the model gave
    // back. A second push of the edit that was announced again would add an entry and fail the
    // comparison.
    EXPECT_EQ(texts.seen, (std::vector<std::string>{"20", pm->getText()}));
    vm->removeObserver(textDid, "text");
    // Stopped by hand while the model is still there. The destructor would do it too, but only at
    // the end of the test, after the application has gone.
    texts.stop();

    // These are the test's own strong references. The view model stays held until the end of the
    // test, so the last check passes only if it does not keep this presentation model alive.
    pm.reset();
    length.reset();
    exitApplication();
    expectNoneLeft();
}

} // namespace
} // namespace qmk::ui
