// The gallery wrap's custom frame size dialogs through their view models on
// the started application with two real JPEGs: a size added in the edit
// window and committed is listed by the next frame size list's view model.
#include "qmk/presentationapptest/ApplicationPresentationTest.h"

#include "../tests/WindowKeyDelegate.h"
#include "JpegFixture.h"
#include "ProgramViewModelClasses.h"
#include "qmk/common/Environment.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/presentation/gallerywrap/GWFrameSettingsAreaPresentationModel.h"
#include "qmk/presentation/gallerywrap/GWFrameSizeInfoPresentationModel.h"
#include "qmk/presentation/gallerywrap/GWFrameSizeSettingWindowPresentationModel.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSizeEditWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSizeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSizeSettingWindowViewModel.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using Text = std::optional<std::string>;

// Takes a custom frame size through the nested dialogs: the settings area opens the size list, and
// the list opens the edit window. SetUp must leave gallery wrap running with two imported images
// before openSizes is used. Each dialog is answered by a delegate while the call that opened it is
// still running, so a test reads as a straight sequence. What one opening commits is then looked
// for in the next.
class FrameSizeViewModels : public presentationtest::ApplicationPresentationTest {
protected:
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        // The numbered places are filled by position: with the arguments 300, 400 and mm, this
        // pattern reads "300 to 400 mm".
        harness.setString("IDS_MAIN_LAYOUT_LENGTH", "%1$@ to %2$@ %3$@");
        harness.setString("IDS_ANY_MM", "mm");
        harness.setString("IDS_ANY_INCHES", "in");
        harness.setString("IDS_MAIN_LAYOUT_TEMPLATE_PATCHMODE", "%1$@ x %2$@");
        apptest::installProgramViewModelClasses();
        files_ = std::make_unique<model::testing::JpegFixture>();
        // Chosen before the start, so the unit is already stored when the window and its settings
        // area are created.
        model::Environment::storeProcessUnitType(model::UnitType::Metric);
        ASSERT_TRUE(startApplication());
        window_ = openMainWindow();
        ASSERT_NE(window_, nullptr);
        area_ =
            window_->getBasicSettingsPanelUserControlViewModel()->getGwFrameSettingsAreaViewModel();
        ASSERT_NE(area_, nullptr);
        enterGalleryWrap();
    }
    // The area and window are released before the base ends the application; the helper that wrote
    // the imported JPEGs goes last.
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
        // The import is an operation of its own with its result asserted, so gallery wrap is not
        // started unless the import succeeded.
        ASSERT_EQ(mediator->operateModel([&] {
            return model->getImageRoot()->importFiles(model::ImportFileData(paths, nullptr), 1,
                                                      nullptr, nullptr);
        }),
                  MQTResult::Success);
        // The category is switched before gallery wrap starts, within one operation. This lambda
        // returns success regardless, so the accessor check below is what detects a start that did
        // not take place.
        mediator->operateModel([&] {
            model->getLayoutCategoryType()->setCurrentLayoutCategory(model::kCategoryGalleryWrap);
            mediator->startGalleryWrap(model::kCategoryStandard, 0, false);
            return MQTResult::Success;
        });
        ASSERT_NE(model->getGalleryWrap()->getFrameSetAccessor(), nullptr);
    }
    // Picks the command entry as the view does; the list opens under the
    // area's key and runs the script, as the area's controller runs it.
    void openSizes(const std::function<void(QMKGWFrameSizeSettingWindowViewModel&)>& script) {
        // Set by the delegate once the list window arrives. Without it, a list that never opened
        // would skip the script and all its expectations, and the test could pass without checking
        // anything.
        bool ran = false;
        const auto areaView =
            QMKViewModelUtils::viewModelFrom<QMKGWFrameSettingsAreaViewModel>(area_);
        ASSERT_TRUE(areaView);
        const auto lists = std::make_shared<dialogtest::WindowKeyDelegate>();
        // Capturing locals by reference works because the delegate is called inside
        // selectedFrameSize and is detached before this method returns.
        lists->answer = [&](const std::shared_ptr<QMKWindowViewModel>& window) {
            const auto vm = std::dynamic_pointer_cast<QMKGWFrameSizeSettingWindowViewModel>(window);
            ASSERT_TRUE(vm);
            // Raised after the type check but before the script, so a window of another type
            // counts as not run, while a script that stops at an assertion still counts as run.
            ran = true;
            script(*vm);
        };
        areaView->setDelegate(lists);
        // Entry 0 is the command entry. Setting it only makes it current; the call after it acts
        // on the choice, so the delegate has to be in place by then.
        area_->setFromViewModelCurrentFrameSize(area_->getDisplayFrameSizes().at(0));
        area_->selectedFrameSize();
        areaView->setDelegate({});
        EXPECT_TRUE(ran);
        // The area must have dropped the closed window, so that a second openSizes starts with a
        // new one.
        EXPECT_EQ(area_->getFrameSizeSettingWindow(), nullptr);
    }

    std::unique_ptr<model::testing::JpegFixture> files_;
    std::shared_ptr<view_model::MainWindowPresentationModel> window_;
    std::shared_ptr<view_model::GWFrameSettingsAreaPresentationModel> area_;
};

TEST_F(FrameSizeViewModels, ASizeAddedAndCommittedIsListedByTheNextListsViewModel) {
    const auto editor = std::make_shared<dialogtest::WindowKeyDelegate>();
    // Runs inside list.add(), so the size is filled in and accepted before add() returns and the
    // caller can count rows at once.
    editor->answer = [](const std::shared_ptr<QMKWindowViewModel>& window) {
        const auto edit = std::dynamic_pointer_cast<QMKGWFrameSizeEditWindowViewModel>(window);
        ASSERT_TRUE(edit);
        edit->setName(Text("Mine"));
        edit->setWidth(Text("300"));
        edit->setHeight(Text("400"));
        edit->ok();
    };
    openSizes([&](QMKGWFrameSizeSettingWindowViewModel& list) {
        // The edit window opens under the list's own key, so the list needs its own delegate; the
        // one on the area sees only the list window.
        list.setDelegate(editor);
        ASSERT_TRUE(list.frameSizes());
        // Starting from no sizes and nothing to commit ties the single row and the enabled commit
        // further down to this add().
        EXPECT_TRUE(list.frameSizes()->empty());
        EXPECT_FALSE(list.canCommit());
        list.add();
        ASSERT_EQ(list.frameSizes()->size(), 1u);
        EXPECT_TRUE(list.canCommit());
        list.commit();
    });
    // One change for the edit window opening and one for it closing. The second list opening does
    // not use this delegate.
    EXPECT_EQ(editor->changes.size(), 2u);
    openSizes([](QMKGWFrameSizeSettingWindowViewModel& list) {
        ASSERT_TRUE(list.frameSizes());
        ASSERT_EQ(list.frameSizes()->size(), 1u);
        // The list holds rows under a base type, hence the cast. The size assertion before it
        // guarantees that front() exists.
        const auto row =
            std::static_pointer_cast<QMKGWFrameSizeInfoViewModel>(list.frameSizes()->front());
        EXPECT_EQ(row->name(), Text("Mine"));
        // A row that was loaded does not count as an edit, so the new list is unedited although it
        // is not empty.
        EXPECT_FALSE(list.hasEdited());
        list.cancel();
    });
}

} // namespace
} // namespace qmk::ui
