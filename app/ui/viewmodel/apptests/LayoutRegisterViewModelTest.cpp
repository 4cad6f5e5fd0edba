// The layout register dialog's view model on the started application: a
// layout registered through its keys and commands is in the next register
// dialog's list.
#include "qmk/presentationapptest/ApplicationPresentationTest.h"

#include "../tests/WindowKeyDelegate.h"
#include "ProgramViewModelClasses.h"
#include "qmk/presentation/layout/LayoutRegisterWindowPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/ui/viewmodel/QMKLayoutRegisterWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaViewModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using Text = std::optional<std::string>;

// Keeps the main window and its layout area for the whole test, because a layout registered in the
// first dialog must still be known to the area when the second opens.
class LayoutRegisterViewModel : public presentationtest::ApplicationPresentationTest {
protected:
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        apptest::installProgramViewModelClasses();
        ASSERT_TRUE(startApplication());
        window_ = openMainWindow();
        ASSERT_NE(window_, nullptr);
        area_ =
            window_->getBasicSettingsPanelUserControlViewModel()->getLayoutSettingsAreaViewModel();
        ASSERT_NE(area_, nullptr);
    }
    void TearDown() override {
        // The test's own references go before the base class ends the application.
        area_.reset();
        window_.reset();
        ApplicationPresentationTest::TearDown();
    }

    // Opens the register dialog from the area's list; it opens under the
    // area's key and the script acts on its view model, as the area's
    // controller runs it.
    void openRegisterWindow(const std::function<void(QMKLayoutRegisterWindowViewModel&)>& script) {
        bool ran = false;
        const auto areaView =
            QMKViewModelUtils::viewModelFrom<QMKLayoutSettingsAreaViewModel>(area_);
        ASSERT_TRUE(areaView);
        // The delegate has to be set before the layout is chosen, since the dialog is answered
        // while selectLayout runs.
        const auto dialogs = std::make_shared<dialogtest::WindowKeyDelegate>();
        dialogs->answer = [&](const std::shared_ptr<QMKWindowViewModel>& window) {
            const auto vm = std::dynamic_pointer_cast<QMKLayoutRegisterWindowViewModel>(window);
            ASSERT_TRUE(vm);
            ran = true;
            script(*vm);
        };
        areaView->setDelegate(dialogs);
        // The last entry of the list is the one that leads to the register dialog, so it is chosen
        // first and then acted on by selectLayout.
        area_->setFromViewModelCurrentLayoutTypeInfo(area_->getRegisteredLayoutTypeItems().back());
        area_->selectLayout();
        // The answer refers to this function's locals, so it is taken off the view before they go
        // out of scope.
        areaView->setDelegate({});
        // A dialog that never opened would skip the script and all its checks without a sound;
        // this flag turns that into a failure.
        EXPECT_TRUE(ran);
        EXPECT_EQ(area_->getLayoutRegisterWindow(), nullptr);
    }

    std::shared_ptr<view_model::MainWindowPresentationModel> window_;
    std::shared_ptr<view_model::LayoutSettingsAreaPresentationModel> area_;
};

TEST_F(LayoutRegisterViewModel, ALayoutRegisteredThroughTheKeysIsInTheNextDialogsList) {
    openRegisterWindow([](QMKLayoutRegisterWindowViewModel& vm) {
        // Without a name there is nothing to register, so the button starts disabled and the typed
        // name enables it.
        EXPECT_FALSE(vm.isRegisterEnabled());
        vm.setRegisterlayoutName(Text("Postcards"));
        EXPECT_TRUE(vm.isRegisterEnabled());
        vm.registerLayout(vm.registerlayoutName());
        vm.ok();
    });
    ASSERT_EQ(area_->getRegisteredCustomLayoutTypes().size(), 1u);
    openRegisterWindow([](QMKLayoutRegisterWindowViewModel& vm) {
        ASSERT_TRUE(vm.editingRegisterLayoutItems());
        // The new layout is expected at the end of the list. The second dialog is cancelled, so it
        // registers nothing more.
        EXPECT_EQ(vm.editingRegisterLayoutItems()->back(), Text("Postcards"));
        vm.cancel();
    });
}

} // namespace
} // namespace qmk::ui
