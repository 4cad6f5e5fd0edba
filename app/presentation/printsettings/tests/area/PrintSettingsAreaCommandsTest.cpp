// The print settings area's commands on the started application with JPEGs
// made for the test: CRP and DRP for all images, the CRP setting window
// over the images and what its OK sends, a borderless change re-arranging
// a nesting page, and the media window refused without a current printer.
#include "JpegFixture.h"

#include "qmk/color/CRPMediator.h"
#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/gallerywrap/GWImageRootImageUpdateService.h"
#include "qmk/core/gallerywrap/GalleryWrapDoor.h"
#include "qmk/core/gallerywrap/GalleryWrapStartStopService.h"
#include "qmk/core/image/ImageDoor.h"
#include "qmk/core/image/ImageSlotAddService.h"
#include "qmk/core/image/RenderUpdateService.h"
#include "qmk/core/layout/LayoutCategoryUpdateService.h"
#include "qmk/core/layout/LayoutDoor.h"
#include "qmk/core/print/PrintDoor.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/printsettings/CRPSettingWindowPresentationModel.h"
#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModel.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/userdata/OperationHistory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qmk::presentationtest {
namespace {

using namespace std::chrono_literals;
using view_model::PrintSettingsAreaPresentationModel;

// Each test starts the application, reaches the settings area through the main window's panel,
// gives the area a command and reads the effect from the main model: the image root, the layout,
// the print setting or the undo history. Windows and message boxes are answered by handlers
// registered on the harness. These have to be in place before the command that opens the window,
// because the tests read the handler's results as soon as the command returns. Tests on images
// call importImages first, since the strip starts empty.
constexpr const char* CRP_WINDOW = "CRPSettingWindowPresentationModel";

class PrintSettingsAreaCommands : public ApplicationPresentationTest {
protected:
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this check
        // the code below would use an application that was not set up.
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(startApplication());
        window = openMainWindow();
        ASSERT_NE(window, nullptr);
        area = window->getBasicSettingsPanelUserControlViewModel()->getPrintSettingsAreaViewModel();
        ASSERT_NE(area, nullptr);
        model = app->getMainModel();
        files = std::make_unique<model::testing::JpegFixture>();
    }
    void TearDown() override {
        // TearDown also runs after a SetUp that stopped early, and then the model may still be
        // null.
        if (model) {
            model->cancelImageTaskAll();
        }
        // The files go only after the image tasks are cancelled, and the shared pointers are
        // dropped before the base class ends the application they belong to.
        files.reset();
        model.reset();
        area.reset();
        window.reset();
        ApplicationPresentationTest::TearDown();
    }

    // Two JPEGs imported into the strip, their thumbnails made.
    void importImages() {
        std::vector<std::string> paths;
        for (const char* name : {"first.jpg", "second.jpg"}) {
            paths.push_back(files->writeFile(name, files->plainJpeg()));
        }
        door::operateModel(*model->getMediator(), [&] {
            return model->getImageRoot()->importFiles(model::ImportFileData(paths, nullptr), 0,
                                                      nullptr, nullptr);
        });
        // Work the import has already posted is handled first, then the loop runs until the model
        // is no longer busy. The 60 seconds are only the upper bound.
        platform::MainLoop::instance().runPending();
        ASSERT_TRUE(platform::MainLoop::instance().runUntil([&] { return !model->isBusy(); }, 60s));
        ASSERT_EQ(model->getImageRoot()->mainImages().size(), 2u);
    }
    // The CRP (or DRP) switch of every main image.
    std::vector<bool> switches(model::ImageSettingFilterType type) const {
        // The result keeps the order of mainImages: with two images and the second one switched
        // off it is {true, false}.
        std::vector<bool> on;
        const auto root = model->getImageRoot();
        for (const auto& image : root->mainImages()) {
            on.push_back(root->imageFilterState(*image->getId(), type));
        }
        return on;
    }
    // This is the images' own filter state from the image root, not the print setting's On, Off or
    // Mixed state, which the tests check separately.
    std::vector<bool> crp() const { return switches(model::kImageFilterContrastReproduction); }
    std::vector<bool> drp() const { return switches(model::kImageFilterDepthReproduction); }

    std::shared_ptr<view_model::MainWindowPresentationModel> window;
    std::shared_ptr<PrintSettingsAreaPresentationModel> area;
    std::shared_ptr<model::MainModel> model;
    std::unique_ptr<model::testing::JpegFixture> files;
};

// The steps build on each other: DRP goes on while CRP is already on, and CRP goes off while both
// are on. Both switches of both images are compared after each step, so a command that reached one
// image only would show.
TEST_F(PrintSettingsAreaCommands, CrpForAllImagesAndItsOffTurnsDrpOffToo) {
    importImages();
    ASSERT_NE(door::crpMediator(*model->getMediator()), nullptr);
    const auto setting = model->getPrinter()->getPrintSetting();
    // crpCommand picks the command and on is its argument; crp and drp are the switches expected
    // afterwards, in the order of the images.
    struct Step {
        const char* what;
        bool crpCommand;
        bool on;
        std::vector<bool> crp;
        std::vector<bool> drp;
    };
    const Step steps[] = {
        {"CRP on", true, true, {true, true}, {false, false}},
        {"DRP on", false, true, {true, true}, {true, true}},
        {"CRP off", true, false, {false, false}, {false, false}},
    };
    for (const Step& s : steps) {
        if (s.crpCommand) {
            area->updateCRPSettings(s.on);
        } else {
            area->updateDRPSettings(s.on);
        }
        EXPECT_EQ(crp(), s.crp) << s.what;
        EXPECT_EQ(drp(), s.drp) << s.what;
    }
    // CRP off also took the print setting's DRP state off.
    EXPECT_EQ(setting->getUsingDRPState(), model::SelectionStateID::Off);
    EXPECT_EQ(area->getUsingDRPState(), model::SelectionStateID::Off);
}

// OK is tried twice on the same two images, first with the rows untouched and then with one row
// changed. The undo history tells the two apart, because a change that is sent clears it.
TEST_F(PrintSettingsAreaCommands, TheCrpWindowShowsTheImagesAndItsOkSendsOnlyAChange) {
    importImages();
    area->updateCRPSettings(true);
    const auto history = model->getOperationHistory();

    // OK without a change: no success, nothing sent (the history stays).
    history->pushUndoStack(nullptr);
    size_t rows = 0;
    // The handler runs while the window is open, and setDRPSetting is the window's OK. The row
    // count is kept outside, as the area has no window to ask afterwards.
    harness.onWindow(CRP_WINDOW, [&](WindowRun& run) {
        const auto crpWindow = run.as<view_model::CRPSettingWindowPresentationModel>();
        rows = crpWindow->getCrpSrttingDatas().size();
        crpWindow->setDRPSetting();
    });
    // Emptied so that the comparison below sees only the screen that opening the window records.
    analytics.clear();
    area->openCrpSettingWindow();
    EXPECT_EQ(rows, 2u);
    EXPECT_EQ(analytics.screens, std::vector<std::string>{"CRP_Setting"});
    EXPECT_EQ(area->getCrpSettingWindow(), nullptr);
    // The entry pushed above is still there, so nothing went through the service that clears the
    // history.
    EXPECT_TRUE(history->isUndoStatus());
    EXPECT_EQ(crp(), (std::vector<bool>{true, true}));

    // The second image's CRP off: it reaches that image through the
    // print-setting operation service, which clears the history.
    harness.onWindow(CRP_WINDOW, [](WindowRun& run) {
        const auto crpWindow = run.as<view_model::CRPSettingWindowPresentationModel>();
        crpWindow->getCrpSrttingDatas().at(1)->setFromViewModelIsCRP(false);
        crpWindow->setDRPSetting();
    });
    area->openCrpSettingWindow();
    EXPECT_EQ(area->getCrpSettingWindow(), nullptr);
    EXPECT_EQ(crp(), (std::vector<bool>{true, false}));
    EXPECT_FALSE(history->isUndoStatus());
    // One image on and one off, {true, false}, is neither On nor Off for the area.
    EXPECT_EQ(area->getUsingCRPState(), model::SelectionStateID::Mixed);
}

TEST_F(PrintSettingsAreaCommands, ABorderlessChangeInNestingReArrangesThePage) {
    const auto& services = *model->getMediator();
    const auto render = door::renderUpdateService(services);
    const auto galleryWrap = door::galleryWrapStartStopService(services);
    const auto images = door::gwImageRootImageUpdateService(services);
    ASSERT_TRUE(door::layoutCategoryUpdateService(services)->changeCurrentLayoutCategory(
        model::kCategoryNesting, *render, *galleryWrap, *images));
    ASSERT_EQ(model->getLayoutCategoryType()->getCurrentLayoutCategoryTypeID(),
              model::kCategoryNesting);
    const auto layout = model->getLayout();
    const auto slots = door::imageSlotAddService(services);
    // Two empty slots centred where they were dropped, the first reaching
    // above the page.
    ASSERT_TRUE(slots->addEmptyImageSlot(model::Point(6000, 6000)));
    ASSERT_TRUE(slots->addEmptyImageSlot(model::Point(14000, 22000)));
    // The top left corner of each slot of the page.
    const auto corners = [&] {
        std::vector<std::pair<int32_t, int32_t>> at;
        for (const auto& slot : layout->getCurrentImageSlots()) {
            // The corner is worked out from the far edges less the size. A slot centred at 6000
            // and more than 12000 high therefore has its top below zero.
            const auto rect = slot->getRect_100mm();
            at.emplace_back(rect->getRight() - rect->getWidth(),
                            rect->getBottom() - rect->getHeight());
        }
        return at;
    };
    const auto dropped = corners();
    ASSERT_EQ(dropped.size(), 2u);
    // A slot that starts above the page cannot already be at (0, 0), so finding it there later
    // proves a move.
    ASSERT_LT(dropped[0].second, 0);

    // The value is inverted rather than set, so it is a change whichever state the printer starts
    // in.
    area->setFromViewModelIsBorderlessPrint(!area->getIsBorderlessPrint());
    // Arranged from the page's top left corner.
    const auto arranged = corners();
    ASSERT_EQ(arranged.size(), 2u);
    EXPECT_EQ(arranged[0], (std::pair<int32_t, int32_t>(0, 0)));
    // Only a difference is asked of the second slot; where exactly it lands is left open.
    EXPECT_NE(arranged[1], dropped[1]);
}

TEST_F(PrintSettingsAreaCommands, TheMediaWindowWithoutACurrentPrinterShowsTheErrorMessage) {
    // The handler stays in the progress window and keeps the main loop running until the area has
    // let go of that window, which marks the end of the reading.
    harness.onWindow("ProgressWindowPresentationModel", [&](WindowRun&) {
        EXPECT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return area->getProgressWindow() == nullptr; }, 60s));
    });
    harness.onWindow("SelectMediaTypeWindowPresentationModel",
                     [](WindowRun&) { ADD_FAILURE() << "no media window"; });
    harness.answerMessageBox(common::MessageBoxResult::OK);
    // The printer library still answers; the printer model has lost its
    // current printer.
    model->getPrinter()->setCurrentPrinter(nullptr);
    area->selectMediaTypeByInputBin();
    // ASSERT rather than EXPECT, because the next check reads element 0.
    ASSERT_EQ(harness.messageBoxes().size(), 1u);
    EXPECT_EQ(harness.messageBoxes()[0].text, "IDS_MESSAGE_ERR_ERROR_OCCURRED");
    EXPECT_EQ(area->getSelectMediaTypeWindow(), nullptr);
}

} // namespace
} // namespace qmk::presentationtest
