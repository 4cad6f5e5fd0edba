// The application view model as the program makes it, over the real
// started application: every class's callbacks installed by init, so the
// main window the application opens comes with its view models, the
// delegate hears the main window come and go, and writing the key back to
// nil closes it in the presentation model.
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/presentation/toolbar/ThumbnailAreaPresentationModel.h"
#include "qmk/presentation/toolbar/ToolBarAreaPresentationModel.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"

#include "qmk/common/PreferencesKeys.h"
#include "qmk/presentation/color/ColorSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/ui/viewmodel/QMKApplicationViewModel.h"
#include "qmk/ui/viewmodel/QMKBasicSettingsPanelUserControlViewModel.h"
#include "qmk/ui/viewmodel/QMKColorSettingsPanelUserControlViewModel.h"
#include "qmk/ui/viewmodel/QMKEnvironmentViewModel.h"
#include "qmk/ui/viewmodel/QMKMainWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKThumbnailAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKToolBarAreaViewModel.h"
#include "qmk/ui/viewmodel/ViewModelDelegate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qmk::ui {
namespace {

class MainWindowKeyDelegate : public ViewModelDelegate {
public:
    void windowKeyChanged(QMKObjectViewModel&, std::string_view key,
                          const std::shared_ptr<QMKWindowViewModel>& window) override {
        heard.push_back(std::string(key) + (window ? " shown" : " gone"));
    }
    std::vector<std::string> heard;
};

class ApplicationViewModelOnTheStartedApplication
    : public presentationtest::ApplicationPresentationTest {
protected:
    // The start as the program runs it, with the application's view model
    // making the presentation model.
    bool startThroughTheViewModel() {
        startup = std::make_unique<model::ApplicationStartup>();
        startup->start(model::LanguageType::English);
        if (common::Preferences* store = common::Preferences::getStandard()) {
            store->setValue(common::preferences_keys::KEY_SHOW_CONFIRM_FIRSTSTEP_WINDOW, false);
        }
        // The harness's own handler goes: the application makes its own.
        harness.releaseConfirmWindowHandler();
        viewModel = std::make_shared<QMKApplicationViewModel>();
        viewModel->init();
        viewModel->setDelegate(delegate);
        app = viewModel->applicationPresentationModel();
        return app->startup("/", model::LaunchAppType::Files, model::PrintMode::Normal, nullptr, {},
                            startup->crushReporter());
    }

    void TearDown() override {
        viewModel.reset();
        ApplicationPresentationTest::TearDown();
    }

    std::shared_ptr<MainWindowKeyDelegate> delegate = std::make_shared<MainWindowKeyDelegate>();
    std::shared_ptr<QMKApplicationViewModel> viewModel;
};

TEST_F(ApplicationViewModelOnTheStartedApplication,
       TheMainWindowComesWithItsViewModelsAndGoesWhenTheKeyIsCleared) {
    ASSERT_TRUE(startThroughTheViewModel());
    EXPECT_EQ(viewModel->showWindowType(), 1);
    ASSERT_TRUE(viewModel->environment());
    EXPECT_EQ(viewModel->environment()->presentationModel(), app->getEnvironment());

    viewModel->openMainWindow();
    const auto mainWindow = viewModel->mainWindow();
    ASSERT_TRUE(mainWindow);
    EXPECT_EQ(mainWindow->presentationModel(), app->getMainWindow());
    // The main window's parts got their view models as they were made.
    const auto pm = app->getMainWindow();
    ASSERT_TRUE(pm);
    const auto holds = [](const auto& viewModel, const auto& areaModel) {
        return areaModel && viewModel && viewModel->presentationModel() == areaModel;
    };
    EXPECT_TRUE(holds(mainWindow->basicSettingsPanelUserControlViewModel(),
                      pm->getBasicSettingsPanelUserControlViewModel()));
    EXPECT_TRUE(holds(mainWindow->colorSettingsPanelUserControlViewModel(),
                      pm->getColorSettingsPanelUserControlViewModel()));
    // The layout settings area is the user interface's to make and hand in.
    EXPECT_FALSE(pm->getLayoutSettingsArea());
    EXPECT_FALSE(mainWindow->layoutSettingsArea());
    EXPECT_TRUE(holds(mainWindow->toolBarArea(), pm->getToolBarArea()));
    EXPECT_TRUE(holds(mainWindow->thumbnailArea(), pm->getThumbnailArea()));
    EXPECT_TRUE(holds(mainWindow->previewArea(), pm->getPreviewArea()));
    EXPECT_EQ(delegate->heard, (std::vector<std::string>{"mainWindow shown"}));

    viewModel->setMainWindow(mainWindow);
    EXPECT_EQ(delegate->heard.size(), 1u);

    viewModel->setMainWindow(nullptr);
    EXPECT_FALSE(app->getMainWindow());
    EXPECT_EQ(delegate->heard, (std::vector<std::string>{"mainWindow shown", "mainWindow gone"}));
}

} // namespace
} // namespace qmk::ui
