// The started application with the colour adjustment panel's view models:
// the panel's, its presets', channels' and points' and the tone-curve
// editor's callbacks installed before the main window opens, a JPEG made at
// test time in the current slot, the panel's view model, and the message
// boxes the harness saw. Shared by the view models' and the views' tests on
// the started application.
#pragma once

#include "JpegFixture.h"

#include "ProgramViewModelClasses.h"
#include "qmk/color/CorrectionSettings.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/layout/Layout.h"
#include "qmk/presentation/color/ColorSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"
#include "qmk/ui/viewmodel/QMKColorSettingsPanelUserControlViewModel.h"
#include "qmk/ui/viewmodel/QMKPointViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKToneCurveViewModel.h"
#include "qmk/vocabulary/MQTResult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qmk::ui::colorapptest {

// Brings the application up to an open main window with a photo placed, then gives derived tests
// three handles on the same settings: the panel's presentation model, the view model taken from
// it, and the model's corrections. A test can write through one and read through another, so
// agreement between them shows that the value travelled. The order in SetUp matters: the window
// yields the panel, the panel yields the view model, and placeImage needs both the model and the
// JPEG helper.
class ColorPanelAppFixture : public presentationtest::ApplicationPresentationTest {
protected:
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        apptest::installProgramViewModelClasses();
        ASSERT_TRUE(startApplication());
        files = std::make_unique<model::testing::JpegFixture>();
        window = openMainWindow();
        ASSERT_NE(window, nullptr);
        panel = window->getColorSettingsPanelUserControlViewModel();
        ASSERT_NE(panel, nullptr);
        vm = QMKViewModelUtils::viewModelFrom<QMKColorSettingsPanelUserControlViewModel>(panel);
        ASSERT_TRUE(vm);
        model = app->getMainModel();
        corrections = model->getCorrectionSettings();
        ASSERT_NE(corrections, nullptr);
        placeImage();
    }
    // Runs even when an assertion in SetUp stopped it halfway, which is fine because resetting an
    // empty pointer does nothing. The fixture lets go of the view model, models and window before
    // the base ends the application, and keeps the JPEG helper until after that.
    void TearDown() override {
        vm.reset();
        corrections.reset();
        model.reset();
        panel.reset();
        window.reset();
        ApplicationPresentationTest::TearDown();
        files.reset();
    }

    // A JPEG in the first slot of the current page, that slot current.
    void placeImage() {
        const std::string path = files->writeFile("photo.jpg", files->plainJpeg());
        // Import and assignment happen in one model operation. The lambda reports success whatever
        // happened inside, so the outcome is judged by the slot check after it.
        model->getMediator()->operateModel([&] {
            std::vector<std::shared_ptr<model::ImageIDSet>> sets;
            model->getImageRoot()->importFiles(model::ImportFileData({path}, nullptr), 1, nullptr,
                                               &sets);
            const auto layout = model->getLayout();
            const auto slots = layout->getCurrentImageSlots();
            // Calling front() on an empty list is undefined, so a failed import or a page without
            // slots skips the assignment and shows up in the final assertion instead.
            if (!sets.empty() && !slots.empty()) {
                layout->assignImage(slots.front(), sets.front());
                layout->setCurrentImageSlotInfoAtIndex(0);
            }
            return MQTResult::Success;
        });
        const auto slot = model->getLayout()->getCurrentLayoutInfo()->getCurrentImageSlotInfo();
        ASSERT_TRUE(slot && slot->hasImage());
    }

    using Values = std::vector<std::pair<int, int>>;
    // Reduces anchors to integer pairs in their own order, so lists held by different objects
    // compare by value: anchors at (10, 20) and (30, 40) give {{10, 20}, {30, 40}}.
    static Values valuesOf(const model::Anchors& anchors) {
        Values values;
        for (const auto& anchor : anchors) {
            values.emplace_back(anchor->getX(), anchor->getY());
        }
        return values;
    }
    // A missing point list counts as an empty one, so callers need no separate check.
    Values panelPoints() const {
        Values values;
        for (const auto& point :
             vm->toneCurvePoints().value_or(std::vector<std::shared_ptr<QMKPointViewModel>>{})) {
            values.emplace_back(point->x(), point->y());
        }
        return values;
    }
    // Reads the model directly, bypassing the panel, so comparing it with panelPoints shows
    // whether the two agree.
    Values rgbAnchors() const {
        return valuesOf(corrections->getToneCurves()->getRgb()->getAnchors());
    }

    std::string path(const std::string& name) const { return files->folder() + "/" + name; }
    void writeBytes(const std::string& name, const std::string& bytes) const {
        // Binary mode keeps line-ending bytes as given, and the string's own length lets zero
        // bytes through. The temporary stream closes at the end of the statement, so the file is
        // closed before a test hands its path on.
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    size_t messagesWithText(const std::string& text) const {
        const auto& boxes = harness.messageBoxes();
        return static_cast<size_t>(std::count_if(
            boxes.begin(), boxes.end(), [&](const auto& box) { return box.text == text; }));
    }

    std::unique_ptr<model::testing::JpegFixture> files;
    std::shared_ptr<view_model::MainWindowPresentationModel> window;
    std::shared_ptr<view_model::ColorSettingsPanelUserControlPresentationModel> panel;
    std::shared_ptr<QMKColorSettingsPanelUserControlViewModel> vm;
    std::shared_ptr<model::MainModel> model;
    std::shared_ptr<model::CorrectionSettings> corrections;
};

} // namespace qmk::ui::colorapptest
