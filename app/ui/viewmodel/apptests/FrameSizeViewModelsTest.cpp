// The gallery wrap's custom frame size dialogs through their view models on
// the started application with two real JPEGs: a size added in the edit
// window and committed is listed by the next frame size list's view model.
#include "qmk/presentationapptest/ApplicationPresentationTest.h"

#include "../tests/WindowKeyDelegate.h"
#include "JpegFixture.h"
#include "qmk/common/Environment.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/layout/LayoutDefinitions.h"
#include "qmk/mediator/MainMediator.h"
#include "qmk/presentation/gallerywrap/GWFrameSettingsAreaPresentationModel.h"
#include "qmk/presentation/gallerywrap/GWFrameSizeInfoPresentationModel.h"
#include "qmk/presentation/gallerywrap/GWFrameSizeSettingWindowPresentationModel.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSizeSettingWindowViewModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using presentationtest::WindowRun;
using Text = std::optional<std::string>;

// A stand-in for the frame size rows' view model, whose class lives with the
// gallery-wrap area's view models.
class FrameSizeRowProbe : public QMKObjectViewModel {
    QMK_VM_CLASS(FrameSizeRowProbe, view_model::GWFrameSizeInfoPresentationModelBase)
    QMK_VM_TEXT(name, Name, FromModel)
};
QMK_VM_DEFINE_CALLBACKS(FrameSizeRowProbe, FrameSizeRowProbe)

// The harness names the windows it runs by its own views; a window whose
// presentation model holds a view model instead is run under this name.
constexpr const char* kSizesListRunAs = "a window without a view";

class FrameSizeViewModels : public presentationtest::ApplicationPresentationTest {
protected:
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        harness.setString("IDS_MAIN_LAYOUT_LENGTH", "%1$@ to %2$@ %3$@");
        harness.setString("IDS_ANY_MM", "mm");
        harness.setString("IDS_ANY_INCHES", "in");
        harness.setString("IDS_MAIN_LAYOUT_TEMPLATE_PATCHMODE", "%1$@ x %2$@");
        FrameSizeRowProbe::installCallbacks();
        QMKGWFrameSizeEditWindowViewModelBase::installCallbacks();
        QMKGWFrameSizeSettingWindowViewModelBase::installCallbacks();
        files_ = std::make_unique<model::testing::JpegFixture>();
        model::Environment::storeProcessUnitType(model::UnitType::Metric);
        ASSERT_TRUE(startApplication());
        window_ = openMainWindow();
        ASSERT_NE(window_, nullptr);
        area_ =
            window_->getBasicSettingsPanelUserControlViewModel()->getGwFrameSettingsAreaViewModel();
        ASSERT_NE(area_, nullptr);
        enterGalleryWrap();
    }
    void TearDown() override {
        area_.reset();
        window_.reset();
        ApplicationPresentationTest::TearDown();
        files_.reset();
    }
    void enterGalleryWrap() {
        const auto model = app->getMainModel();
        const std::vector<std::string> paths = {files_->writeFile("a.jpg", files_->plainJpeg()),
                                                files_->writeFile("b.jpg", files_->plainJpeg())};
        const auto mediator = model->getMediator();
        ASSERT_EQ(mediator->operateModel([&] {
            return static_cast<MQTResult>(model->getImageRoot()->importFiles(
                model::ImportFileData(paths, nullptr), 1, nullptr, nullptr));
        }),
                  MQTResultSuccess);
        mediator->operateModel([&] {
            model->getLayoutCategoryType()->setCurrentLayoutCategory(model::kCategoryGalleryWrap);
            mediator->startGalleryWrap(model::kCategoryStandard, 0, false);
            return MQTResultSuccess;
        });
        ASSERT_NE(model->getGalleryWrap()->getFrameSetAccessor(), nullptr);
    }
    // Picks the command entry as the view does; the list runs the script.
    void openSizes(const std::function<void(QMKGWFrameSizeSettingWindowViewModel&)>& script) {
        bool ran = false;
        harness.onWindow(kSizesListRunAs, [&](WindowRun& run) {
            const auto vm = QMKViewModelUtils::viewModelFrom<QMKGWFrameSizeSettingWindowViewModel>(
                run.as<view_model::GWFrameSizeSettingWindowPresentationModel>());
            ASSERT_TRUE(vm);
            ran = true;
            script(*vm);
        });
        area_->setFromViewModelCurrentFrameSize(area_->getDisplayFrameSizes().at(0));
        area_->selectedFrameSize();
        EXPECT_TRUE(ran);
        EXPECT_EQ(area_->getFrameSizeSettingWindow(), nullptr);
    }

    std::unique_ptr<model::testing::JpegFixture> files_;
    std::shared_ptr<view_model::MainWindowPresentationModel> window_;
    std::shared_ptr<view_model::GWFrameSettingsAreaPresentationModel> area_;
};

TEST_F(FrameSizeViewModels, ASizeAddedAndCommittedIsListedByTheNextListsViewModel) {
    const auto editor = std::make_shared<dialogtest::WindowKeyDelegate>();
    editor->answer = [](const std::shared_ptr<QMKWindowViewModel>& window) {
        const auto edit = std::dynamic_pointer_cast<QMKGWFrameSizeEditWindowViewModel>(window);
        ASSERT_TRUE(edit);
        edit->setName(Text("Mine"));
        edit->setWidth(Text("300"));
        edit->setHeight(Text("400"));
        edit->ok();
    };
    openSizes([&](QMKGWFrameSizeSettingWindowViewModel& list) {
        list.setDelegate(editor);
        ASSERT_TRUE(list.frameSizes());
        EXPECT_TRUE(list.frameSizes()->empty());
        EXPECT_FALSE(list.canCommit());
        list.add();
        ASSERT_EQ(list.frameSizes()->size(), 1u);
        EXPECT_TRUE(list.canCommit());
        list.commit();
    });
    EXPECT_EQ(editor->changes.size(), 2u);
    openSizes([](QMKGWFrameSizeSettingWindowViewModel& list) {
        ASSERT_TRUE(list.frameSizes());
        ASSERT_EQ(list.frameSizes()->size(), 1u);
        const auto row = std::static_pointer_cast<FrameSizeRowProbe>(list.frameSizes()->front());
        EXPECT_EQ(row->name(), Text("Mine"));
        EXPECT_FALSE(list.hasEdited());
        list.cancel();
    });
}

} // namespace
} // namespace qmk::ui
