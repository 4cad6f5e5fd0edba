// The colour management area's view model on the started application's
// settings panel, with JPEG files made at test time laid out: a refused HRP
// switch snaps back through its follow-up command, a colour mode reaches the
// colour management, the
// correction setting window opens through the area's delegate with a row
// and thumbnail per photo, and its HRP preview shows the real rendering once
// it is made.
#include "ImageFileFixture.h"

#include "ProgramViewModelClasses.h"
#include "qmk/color/ColorManagement.h"
#include "qmk/color/CorrectionImageSetting.h"
#include "qmk/common/IDisplay.h"
#include "qmk/common/PlatformServices.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/image/ImageSlotAddService.h"
#include "qmk/image/ImageProcessorBase.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/imagemodel/ImageErrorHandler.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/color/ColorManagementSettingsAreaPresentationModel.h"
#include "qmk/presentation/color/CorrectionSettingWindowPresentationModel.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"
#include "qmk/ui/viewmodel/QMKColorManagementSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKColorModeViewModel.h"
#include "qmk/ui/viewmodel/QMKCorrectionImageDataViewModel.h"
#include "qmk/ui/viewmodel/QMKCorrectionSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKHrpPreviewWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKViewModelImages.h"
#include "qmk/ui/viewmodel/ViewModelDelegate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qmk::ui::colorareaapptest {
namespace {

using presentationtest::ConfirmAnswer;
using view_model::ColorManagementSettingsAreaPresentationModel;
using view_model::CorrectionSettingWindowPresentationModel;

// A display with one screen, so that the previews have a size.
class OneScreen : public common::IDisplay {
public:
    std::vector<std::uint8_t> mainDisplayProfile() override { return {}; }
    std::optional<ScreenFrames> primaryScreen() override {
        return ScreenFrames{1280.0, 800.0, 640.0, 400.0};
    }
};

// The window controllers of the area and the correction window: each key
// change recorded, each window shown made to report to it too and answered
// by the script for its key, inside the change, as a modal window runs.
class ScriptedWindows : public ViewModelDelegate {
public:
    // The key goes into the list before the script runs, so a window opened or closed by that
    // script is listed after its parent's "shown" entry. This call returns only when the script
    // has finished.
    void windowKeyChanged(QMKObjectViewModel&, std::string_view key,
                          const std::shared_ptr<QMKWindowViewModel>& window) override {
        keys.emplace_back(std::string(key) + (window ? " shown" : " closed"));
        if (!window) {
            return;
        }
        // Set before the script is looked up, so that a window which the script opens from this
        // one is reported here too. The HRP preview opened inside the correction window's script
        // depends on it.
        window->setDelegate(self);
        if (const auto found = scripts.find(std::string(key)); found != scripts.end()) {
            found->second(window);
        }
    }
    // Must be filled in once the object is owned by a shared pointer, as SetUp does. It is weak
    // because a shared pointer to itself would keep the object alive for ever.
    std::weak_ptr<ViewModelDelegate> self;
    // Keyed by the window's key, such as "hrpPreviewWindow". A window whose key has no entry is
    // recorded and given the delegate, but nothing answers it.
    std::map<std::string, std::function<void(const std::shared_ptr<QMKWindowViewModel>&)>> scripts;
    std::vector<std::string> keys;
};

// Starts the application with view models installed, opens its main window and keeps the colour
// management area in both forms: area is the presentation model and vm the view model on it. Tests
// put their scripts into delegate before opening a window, because the script runs during the
// opening call.
class ColorAreaViewModelApp : public presentationtest::ApplicationPresentationTest {
protected:
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        files = std::make_unique<model::testing::ImageFiles>();
        // Comes before the application starts and the main window opens, so that the presentation
        // models made from then on get their view models. The lookup of vm further down relies on
        // that.
        apptest::installProgramViewModelClasses();
        // Each image its own handle, as the user interface's conversion makes
        // one per picture.
        QMKViewModelImages::installConversion([this](const std::shared_ptr<model::ImageData>& i) {
            // No picture gives no handle, so a test can tell a missing image from a made one by
            // comparing with nullptr.
            if (!i) {
                return std::shared_ptr<view_model::OSImageData>();
            }
            // The int only supplies a distinct address and an owner: the returned pointer shares
            // its ownership and must never be read as a real OSImageData. Keeping each one in
            // handles stops an address from being used again for a later picture during the test.
            auto standIn = std::make_shared<int>(0);
            handles.push_back(standIn);
            return std::shared_ptr<view_model::OSImageData>(
                standIn, reinterpret_cast<view_model::OSImageData*>(standIn.get()));
        });
        // Kept whole for TearDown to put back. The copy changed below replaces the display alone,
        // so the other platform services stay as they were.
        saved = common::platformServices();
        auto services = saved;
        services.display = std::make_shared<OneScreen>();
        common::installPlatformServices(services);
        // The colour module, as the program loads it before start-up.
        model::ImageProcessorBase::initialize();
        // A failed assertion here or below leaves SetUp at once and skips the test body, but
        // TearDown still runs, perhaps with no application started.
        ASSERT_NE(model::ImageProcessorBase::iplHandle(), nullptr) << "colour module not found";
        ASSERT_TRUE(startApplication());
        window = openMainWindow();
        ASSERT_NE(window, nullptr);
        area = window->getBasicSettingsPanelUserControlViewModel()
                   ->getColorManagementSettingsAreaViewModel();
        ASSERT_NE(area, nullptr);
        vm = QMKViewModelUtils::viewModelFrom<QMKColorManagementSettingsAreaViewModel>(area);
        ASSERT_TRUE(vm);
        delegate = std::make_shared<ScriptedWindows>();
        delegate->self = delegate;
        vm->setDelegate(delegate);
    }
    void TearDown() override {
        // The fixture lets go of its view model, area and window before the base class takes the
        // application down, so that it does not keep them alive past it.
        vm.reset();
        area.reset();
        window.reset();
        // The application is missing if SetUp stopped early. The cancelling has to come before the
        // base class's TearDown, while the main model can still be reached.
        if (app && app->getMainModel()) {
            app->getMainModel()->cancelImageTaskAll();
        }
        ApplicationPresentationTest::TearDown();
        common::installPlatformServices(saved);
        // The installed conversion captured this fixture, so it must be replaced before the
        // fixture is destroyed; otherwise a later conversion would write to a dead handles list.
        QMKViewModelImages::installConversion({});
    }

    std::shared_ptr<model::MainModel> mainModel() const { return app->getMainModel(); }

    // A gradient JPEG imported and placed once; its image id.
    model::ImageID placeImage(uint32_t width, uint32_t height) {
        // The counter gives each photo its own file, photo0.jpg then photo1.jpg, so a second photo
        // in the same test does not overwrite the first.
        const std::string name = "photo" + std::to_string(nextFile++) + ".jpg";
        const std::string path =
            files->cjpeg(name, model::testing::patternPicture(width, height, 3, 8), {});
        std::vector<model::ImageID> ids;
        auto model = mainModel();
        // The import runs inside the mediator's operateModel, and its result is what operateModel
        // hands back. The new ids come out through the pointer to ids.
        EXPECT_EQ(model->getMediator()->operateModel([&] {
            return model->getImageRoot()->importFiles(model::ImportFileData({path}, nullptr), 0,
                                                      &ids, nullptr);
        }),
                  MQTResult::Success);
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded and a default id returned. The calling test carries on with that id.
        if (ids.size() != 1u) {
            ADD_FAILURE() << "not imported";
            return model::ImageID();
        }
        const auto service = model->getMediator()->serviceContainer()->imageSlotAddService();
        EXPECT_EQ(service->changeThumbnailImageCount(ids.front(), 1), MQTResult::Success);
        return ids.front();
    }

    std::shared_ptr<QMKColorModeViewModel> modeEntry(model::ColorModeID id) const {
        // Looks through the area's own menu entries, so the result is the view model of an entry
        // really on offer. The tests compare these by pointer, which needs the same entry to give
        // the same view model each time.
        for (const auto& entry : area->getColorModes()) {
            if (const auto mode = view_model::ColorModePresentationModel::convert(entry);
                mode && mode->getId() == id) {
                return QMKViewModelUtils::viewModelFrom<QMKColorModeViewModel>(entry);
            }
        }
        ADD_FAILURE() << "no colour mode " << static_cast<int>(id);
        return nullptr;
    }

    // Runs the main loop until the condition holds, for at most 60 seconds. Scripts need it
    // because they are called from within a command, and work that reports through the main loop
    // would not arrive while they simply waited.
    static bool serveUntil(const std::function<bool()>& done) {
        return platform::MainLoop::instance().runUntil(done, std::chrono::seconds(60));
    }

    std::unique_ptr<model::testing::ImageFiles> files;
    std::vector<std::shared_ptr<int>> handles;
    common::PlatformServices saved;
    std::shared_ptr<view_model::MainWindowPresentationModel> window;
    std::shared_ptr<ColorManagementSettingsAreaPresentationModel> area;
    std::shared_ptr<QMKColorManagementSettingsAreaViewModel> vm;
    std::shared_ptr<ScriptedWindows> delegate;
    int nextFile = 0;
};

TEST_F(ColorAreaViewModelApp, ARefusedHrpSwitchSnapsBackThroughTheCheckAndAColourModeIsApplied) {
    const model::ImageID photo = placeImage(320, 240);
    const auto root = mainModel()->getImageRoot();
    ASSERT_EQ(vm->usingHRPStateID(), 0);

    // HRP on for the photo, the question declined: the check box shows the
    // user's click until the check command.
    harness.answerConfirmWindow({ConfirmAnswer::Press::SecondButton, false, std::nullopt});
    vm->setUsingHRPStateID(1);
    EXPECT_EQ(vm->usingHRPStateID(), 1);
    // The question is asked in this step and not by the setter, which is why the value is still 1
    // just before it and 0 just after.
    vm->changedCheck();
    EXPECT_EQ(vm->usingHRPStateID(), 0);
    EXPECT_FALSE(root->isHRPImage(photo));

    // A colour mode chosen and confirmed reaches the colour management, and
    // the menu keeps it.
    const auto current = vm->currentColorMode();
    ASSERT_TRUE(current);
    // Picks a mode that differs from the current one: ICCProfile if DriverMatching is current,
    // otherwise DriverMatching. Choosing the current mode again would let the checks below pass
    // without any change.
    const auto other = modeEntry(model::ColorModeID::DriverMatching) == current
                           ? modeEntry(model::ColorModeID::ICCProfile)
                           : modeEntry(model::ColorModeID::DriverMatching);
    ASSERT_TRUE(other);
    vm->setCurrentColorMode(other);
    vm->colorModeSelectionChanged();
    EXPECT_EQ(vm->currentColorMode(), other);
    EXPECT_EQ(mainModel()->getColorManagement()->getCurrentColorMode(),
              view_model::ColorModePresentationModel::convert(
                  std::static_pointer_cast<view_model::ColorModePresentationModel>(
                      other->QMKObjectViewModel::presentationModel())));
}

TEST_F(ColorAreaViewModelApp, WithNoImageLaidOutTheCorrectionWindowOpensWithoutRows) {
    // Starts at a value the list will not have, so that reading 0 afterwards also proves that the
    // script ran.
    std::size_t rows = 99;
    delegate->scripts["correctionSettingWindow"] = [&](const auto& window) {
        const auto shown = std::dynamic_pointer_cast<QMKCorrectionSettingWindowViewModel>(window);
        ASSERT_TRUE(shown);
        ASSERT_TRUE(shown->correctionDataList());
        rows = shown->correctionDataList()->size();
        shown->cancelCorrectionSetting();
    };
    vm->openCorrectionSettingWindow();
    EXPECT_EQ(rows, 0u);
    EXPECT_EQ(delegate->keys, (std::vector<std::string>{"correctionSettingWindow shown",
                                                        "correctionSettingWindow closed"}));
    EXPECT_EQ(vm->correctionSettingWindow(), nullptr);
}

TEST_F(ColorAreaViewModelApp, TheCorrectionWindowShowsEachPhotoAndTheHrpPreviewItsRendering) {
    const model::ImageID first = placeImage(400, 300);
    const model::ImageID second = placeImage(300, 400);
    const auto model = mainModel();
    const auto root = model->getImageRoot();
    // Both photos start with HRP on, so the second one being off at the end can only come from the
    // change confirmed in the window.
    root->setImageFilterState(first, model::kImageFilterHRP, true);
    root->setImageFilterState(second, model::kImageFilterHRP, true);
    // The rows the area makes of images with HRP, each with its thumbnail.
    model::CorrectionImageDataList made;
    for (const auto& id : {first, second}) {
        auto row = model::CorrectionImageData::create();
        row->setImageID(id.clone());
        row->setIsHRP(true);
        row->setImage(model->getImageDataCreator()->createThumbnail(model->getImageCacheSystemID(),
                                                                    id, 160, 160));
        made.push_back(std::move(row));
    }
    const auto setting =
        model::CorrectionImageSetting::create(false, model::LRPSettingID::Middle, made);
    const auto dialog = CorrectionSettingWindowPresentationModel::create(
        area.get(), model->getImageCacheSystemID(), setting,
        std::make_shared<model::ImageDataCreator>(
            model->getImageManager().get(), model->createImageAdjustSetting(), root,
            model->getErrorHandler(), model->getImageDataCreatorDelegate()));

    std::vector<std::string> busyBeforePreview;
    // Stays false if the preview never opens or its image does not arrive in time, so the check
    // after the window closes covers both cases.
    bool rendered = false;
    delegate->scripts["hrpPreviewWindow"] = [&](const auto& window) {
        const auto preview = std::dynamic_pointer_cast<QMKHrpPreviewWindowViewModel>(window);
        ASSERT_TRUE(preview);
        rendered = serveUntil([&] { return preview->currentImage() != nullptr; });
        EXPECT_TRUE(preview->isLoadedImage());
        EXPECT_NE(preview->hrpImage(), nullptr);
        preview->closingWindow();
    };
    delegate->scripts["correctionSettingWindow"] = [&](const auto& window) {
        const auto shown = std::dynamic_pointer_cast<QMKCorrectionSettingWindowViewModel>(window);
        ASSERT_TRUE(shown);
        ASSERT_TRUE(shown->correctionDataList());
        // Stops the script unless there are exactly two rows, which keeps the access to row 1
        // further down within range.
        ASSERT_EQ(shown->correctionDataList()->size(), 2u);
        for (const auto& row : *shown->correctionDataList()) {
            EXPECT_NE(row->image(), nullptr);
            EXPECT_TRUE(row->isHRP());
        }
        shown->setCurrentCorrectionDataIndex(0);
        EXPECT_FALSE(shown->taskState());
        harness.answerConfirmWindow({});
        shown->openHrpPreviewWindow();
        // The preview's script has already run and closed it by the time the opening command
        // returns, so the key is empty again here.
        EXPECT_EQ(shown->hrpPreviewWindow(), nullptr);
        // HRP off for the second photo, then OK.
        (*shown->correctionDataList())[1]->setIsHRP(false);
        harness.answerConfirmWindow({});
        shown->setCorrectionSetting();
    };
    // The whole exchange happens inside this call: the correction window's script runs, opens the
    // preview with its own script, and confirms. The checks below therefore see the finished
    // result.
    area->setCorrectionSettingWindow(dialog);
    EXPECT_TRUE(rendered);
    // The preview's two entries lie between those of the correction window, which shows that it
    // opened and closed while its parent was still up.
    EXPECT_EQ(delegate->keys, (std::vector<std::string>{
                                  "correctionSettingWindow shown", "hrpPreviewWindow shown",
                                  "hrpPreviewWindow closed", "correctionSettingWindow closed"}));
    EXPECT_EQ(vm->correctionSettingWindow(), nullptr);
    EXPECT_TRUE(dialog->getIsSuccess());
    EXPECT_TRUE(root->isHRPImage(first));
    EXPECT_FALSE(root->isHRPImage(second));
}

} // namespace
} // namespace qmk::ui::colorareaapptest
