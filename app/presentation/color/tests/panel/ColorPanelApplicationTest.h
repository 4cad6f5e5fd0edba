// The started application for the colour adjustment panel's tests: the main
// window opened, its panel bound to the main model, a JPEG made at test time
// placed in the first slot, files of the test's own folder, and the editor's
// points handed to and from the panel as the tone-curve view does.
#pragma once

#include "JpegFixture.h"
#include "qmk/color/ColorManagement.h"
#include "qmk/color/CorrectionSettings.h"
#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/document/OperationHistoryService.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/layout/Layout.h"
#include "qmk/presentation/color/ColorSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/color/ToneCurvePresentationModel.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"
#include "qmk/vocabulary/MQTResult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace qmk::presentationtest {

// Starts the application before each test and takes from it the window, its panel, the main model
// and that model's corrections. A test acts on one side, panel or corrections, and reads the
// effect on the other. The helpers turn points into plain integer pairs for comparison, and copy
// them between the panel and an editor that the test creates itself. The file helpers resolve
// names against the one folder `files` stands for, so they work only after SetUp has created it.
class ColorPanelApplicationTest : public ApplicationPresentationTest {
protected:
    // A failed ASSERT leaves this function at once, so each line may use the pointers checked
    // above it. gtest then skips the test body but still calls TearDown, which copes with pointers
    // that were not yet set.
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        ASSERT_TRUE(startApplication());
        files = std::make_unique<model::testing::JpegFixture>();
        window = openMainWindow();
        ASSERT_NE(window, nullptr);
        panel = window->getColorSettingsPanelUserControlViewModel();
        ASSERT_NE(panel, nullptr);
        model = app->getMainModel();
        ASSERT_NE(model, nullptr);
        corrections = model->getCorrectionSettings();
        ASSERT_NE(corrections, nullptr);
        // Tests change the model and read the panel, or the reverse; that means something only if
        // both refer to the same model object.
        ASSERT_EQ(panel->getModel(), model);
    }
    // The test's own references go before the base class takes the application down, so that they
    // do not keep its objects alive. `files` goes last and so outlives the application that was
    // given paths from it.
    void TearDown() override {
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
        // Import, assignment and the choice of the current slot run inside one model operation.
        door::operateModel(*model->getMediator(), [&] {
            std::vector<std::shared_ptr<model::ImageIDSet>> sets;
            model->getImageRoot()->importFiles(model::ImportFileData({path}, nullptr), 1, nullptr,
                                               &sets);
            const auto layout = model->getLayout();
            const auto slots = layout->getCurrentImageSlots();
            // Calling front() on an empty vector is undefined, so a failed import or a page
            // without slots leaves the layout as it is.
            if (!sets.empty() && !slots.empty()) {
                layout->assignImage(slots.front(), sets.front());
                layout->setCurrentImageSlotInfoAtIndex(0);
            }
            return MQTResult::Success;
        });
        // The result is checked out here because the operation returns Success even when nothing
        // was assigned. An ASSERT could not stand in the lambda anyway: it returns without a
        // value, and the lambda returns an MQTResult.
        const auto slot = model->getLayout()->getCurrentLayoutInfo()->getCurrentImageSlotInfo();
        ASSERT_TRUE(slot && slot->hasImage());
    }

    // The two flags are independent, so a mode that is neither colour nor monochrome can be built
    // too.
    std::shared_ptr<model::ColorMode> colorMode(bool isColor, bool isMonochrome) const {
        auto mode = model::ColorMode::create();
        mode->setIsColor(isColor);
        mode->setIsMonochrome(isMonochrome);
        return mode;
    }

    // Keeps the panel's order, so a comparison also checks which channel comes first.
    std::vector<model::ToneCurveChannelID> offeredChannels() const {
        std::vector<model::ToneCurveChannelID> ids;
        for (const auto& channel : panel->getToneCurveChannels()) {
            ids.push_back(channel->getId());
        }
        return ids;
    }

    // Comparing the anchors directly would compare objects; the pairs compare coordinates, and
    // gtest can print them.
    static std::vector<std::pair<int, int>> valuesOf(const model::Anchors& anchors) {
        std::vector<std::pair<int, int>> values;
        for (const auto& anchor : anchors) {
            values.emplace_back(anchor->getX(), anchor->getY());
        }
        return values;
    }
    // Gives the panel's points the same form as the model's anchors, so the two can be compared
    // with each other.
    static std::vector<std::pair<int, int>>
    valuesOf(const view_model::PointPresentationModels& points) {
        std::vector<std::pair<int, int>> values;
        for (const auto& point : points) {
            values.emplace_back(point->getX(), point->getY());
        }
        return values;
    }

    // The panel's points into the editor, as new model points.
    static void handPointsToEditor(const view_model::PointPresentationModels& points,
                                   view_model::ToneCurvePresentationModel& editor) {
        // With points of its own, the editor can drag an anchor without moving the panel's items.
        model::Anchors anchors;
        for (const auto& point : points) {
            anchors.push_back(model::Point::create(point->getX(), point->getY()));
        }
        editor.setFromViewModelAnchors(anchors);
    }
    // The editor's anchors into the panel, as new point items.
    static void handAnchorsToPanel(const view_model::ToneCurvePresentationModel& editor,
                                   view_model::ColorSettingsPanelUserControlPresentationModel& to) {
        // The panel receives the complete list, not just the anchor that moved.
        view_model::PointPresentationModels points;
        for (const auto& anchor : editor.getAnchors()) {
            auto point = view_model::PointPresentationModel::create();
            point->setX(anchor->getX());
            point->setY(anchor->getY());
            points.push_back(point);
        }
        to.setFromViewModelToneCurvePoints(points);
    }

    // Only joins the strings; the file need not exist, which the tests of unreadable and
    // unwritable files rely on.
    std::string path(const std::string& name) const { return files->folder() + "/" + name; }
    // Binary mode keeps "\r\n" as written on every platform. The temporary stream closes at the
    // end of the statement, so the text is on disk before the panel loads it.
    void writeText(const std::string& name, const std::string& text) const {
        std::ofstream(path(name), std::ios::binary) << text;
    }
    // Binary mode again, so line ends can be checked byte for byte. A file that cannot be opened
    // gives an empty string.
    std::string readText(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The message boxes shown with this text (a message box gets no caption).
    size_t messagesWithText(const std::string& text) const {
        const auto& boxes = harness.messageBoxes();
        // The whole text must match, not a part of it. Boxes from earlier steps of the same test
        // count as well.
        return static_cast<size_t>(std::count_if(
            boxes.begin(), boxes.end(), [&](const auto& box) { return box.text == text; }));
    }

    std::unique_ptr<model::testing::JpegFixture> files;
    std::shared_ptr<view_model::MainWindowPresentationModel> window;
    std::shared_ptr<view_model::ColorSettingsPanelUserControlPresentationModel> panel;
    std::shared_ptr<model::MainModel> model;
    // The model's own object, not a copy: setting a value here is a change that comes from outside
    // the panel.
    std::shared_ptr<model::CorrectionSettings> corrections;
};

} // namespace qmk::presentationtest
