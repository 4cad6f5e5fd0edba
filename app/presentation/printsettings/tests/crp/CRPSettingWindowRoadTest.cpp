// The CRP setting window over the CRP mediator's rows for images imported
// from JPEG files made at test time, their thumbnails made by the real image
// data creator, image manager, file source and Pixelforge: the edits the
// window reports go onto the images, and a monitor profile change renews
// the thumbnails and leaves the switches.
#include "../DialogOpener.h"
#include "ImageModelFixture.h"
#include "RecipeFixture.h"

#include "qmk/color/CRPMediator.h"
#include "qmk/image/ImageManager.h"
#include "qmk/image/ImageProcessorBase.h"
#include "qmk/image/ImageSetting.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/IImageErrorHandler.h"
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/imagemodel/Thumbnail.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentationtest/PresentationHarness.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

using namespace std::chrono_literals;
using presentationtest::WindowRun;
using testing::DialogOpener;

// Every override is empty, so a failed thumbnail raises nothing here. It shows only through the
// checks on a row's thumbnail.
struct CrpRoadErrors : model::IImageErrorHandler {
    void createThumbnailErrorOccurred(const model::ImageID&) override {}
    void createPreviewImageErrorOccurred(const model::ImageID&) override {}
    void createHRPPreviewImageErrorOccurred(const model::ImageID&) override {}
    void createCacheImageErrorOccurred(const model::ImageID&) override {}
    void createPrintImageErrorOccurred(const model::ImageID&) override {}
    void printErrorOccurred(MQTResult) override {}
};

// Each test starts with three imported images, an idle creator and a mediator over the strip. The
// order in SetUp matters: resources are linked before the colour module starts, and images are
// imported before the strip and the mediator are built on them.
class CRPSettingWindowRoad : public ::testing::Test, public model::RecipeModels {
protected:
    void SetUp() override {
        // The harness's resource folder holds the built resources (the
        // colour profiles the image pipeline reads).
        const char* built = std::getenv("MQT_RESOURCE_DIR");
        // A fatal failure here leaves SetUp early and the test body is skipped, but TearDown still
        // runs. The check also has to come before the pointer is used as a directory path.
        ASSERT_NE(built, nullptr);
        const std::filesystem::path resources = harness.folder() + "/resources";
        std::filesystem::create_directories(resources);
        for (const auto& entry : std::filesystem::directory_iterator(built)) {
            // Only top-level entries are linked, so a subfolder comes in whole through one link. A
            // relative target would be resolved from the link's own folder, so the variable needs
            // an absolute path. An existing link of the same name makes this throw.
            std::filesystem::create_symlink(entry.path(), resources / entry.path().filename());
        }
        model::ImageProcessorBase::initialize();
        ASSERT_NE(model::ImageProcessorBase::iplHandle(), nullptr) << "colour module not found";
        platform::MainLoop::instance().runPending();
        // The manager is given the loader's address. Since loader_ is declared before manager_, it
        // is destroyed after it.
        manager_.registerImageLoader(&loader_);
        creator_ = std::make_shared<model::ImageDataCreator>(
            &manager_, std::make_shared<model::ImageAdjustSetting>(adjust()), images_.root,
            std::make_shared<CrpRoadErrors>(), nullptr);
        ASSERT_EQ(images_.root->importFiles(
                      model::ImportFileData({images_.jpeg("first.jpg"), images_.jpeg("second.jpg"),
                                             images_.jpeg("third.jpg")},
                                            nullptr),
                      0, nullptr, nullptr),
                  MQTResult::Success);
        ASSERT_EQ(images_.root->getMasterImages().size(), 3u);
        images_.root->updateMainImages();
        ASSERT_EQ(images_.root->mainImages().size(), 3u);
        strip_->initializeAtStartup(model::ImageRoot::getMaxCountPerImage());
        strip_->updateImges(model::ImageCacheSystemID::Main, images_.root->mainImages(), creator_,
                            model::kCategoryStandard, false, 1, false);
        // Thumbnail work must finish before the mediator is created, so that tests do not start
        // while the creator is still busy.
        ASSERT_TRUE(serveUntilIdle());
        mediator_ = model::CRPMediator::create(model::ImageCacheSystemID::Main, strip_,
                                               printSetting_, images_.root, nullptr);
    }
    // The mediator and creator references go first, then the pending main loop work runs while the
    // other fixture members still exist. Both resets do nothing on a null pointer, as after a
    // SetUp that stopped early.
    void TearDown() override {
        mediator_.reset();
        creator_.reset();
        platform::MainLoop::instance().runPending();
    }
    // Runs the main loop until the creator reports no work, for up to 30 seconds. The result must
    // be checked by the caller, and creator_ must already be set.
    bool serveUntilIdle() {
        return platform::MainLoop::instance().runUntil([&] { return !creator_->isBusy(); }, 30s);
    }
    // Reads the switch from the image root, not from a window row, so a test sees what really
    // reached the image. The index is a position in the master images, and at() throws when it is
    // out of range.
    bool drpOf(size_t index) const {
        return images_.root->imageFilterState(*images_.root->getMasterImages().at(index)->getId(),
                                              model::kImageFilterDepthReproduction);
    }
    bool crpOf(size_t index) const {
        return images_.root->imageFilterState(*images_.root->getMasterImages().at(index)->getId(),
                                              model::kImageFilterContrastReproduction);
    }

    // Declared first, so it is destroyed after the other members of this fixture.
    presentationtest::PresentationHarness harness;
    model::testing::ImageRootFixture images_;
    model::SingleConnectionProvider loader_;
    model::ImageManager manager_;
    std::shared_ptr<model::ImageDataCreator> creator_;
    std::shared_ptr<model::Thumbnail> strip_ = model::Thumbnail::create();
    std::shared_ptr<model::PrintSetting> printSetting_ = model::PrintSetting::create();
    std::shared_ptr<model::CRPMediator> mediator_;
    const std::shared_ptr<DialogOpener> opener_ = DialogOpener::create();
};

TEST_F(CRPSettingWindowRoad, TheReportedEditsGoOntoTheImages) {
    const auto datas = mediator_->createCRPSettingDatas();
    ASSERT_EQ(datas.size(), 3u);
    const auto window = CRPSettingWindowPresentationModel::create(
        opener_.get(), model::ImageCacheSystemID::Main, datas, creator_);
    const auto rows = window->getCrpSrttingDatas();
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& row : rows) {
        ASSERT_TRUE(row->getThumbnail());
        EXPECT_GT(row->getThumbnail()->imageDataSpec().width, 0u);
    }
    // Taken before the window runs, because the starting value is not assumed.
    const bool drpBefore = drpOf(1);
    // The handler is registered before the window is opened, as it supplies the edits and the
    // closing call.
    harness.onWindow("CRPSettingWindowPresentationModel", [](WindowRun& run) {
        const auto dialog = run.as<CRPSettingWindowPresentationModel>();
        const auto shown = dialog->getCrpSrttingDatas();
        shown[1]->setFromViewModelIsCRP(true);
        // Flipping guarantees a change whatever the start: false becomes true, and true becomes
        // false. CRP is set outright, so its later check is for true.
        shown[1]->setFromViewModelIsDRP(!shown[1]->getIsDRP());
        dialog->setDRPSetting();
    });
    opener_->setCRPSettingWindow(window);
    // Stops the test before the edits are written if the window did not end in success.
    ASSERT_TRUE(window->getIsSuccess());

    // What the print settings area does with a successful window.
    mediator_->updateCRPSettingDatas(window->getSettingDatas());
    EXPECT_TRUE(crpOf(1));
    // With drpBefore false, the row was flipped to true, so the image must now read true.
    EXPECT_NE(drpOf(1), drpBefore);
}

TEST_F(CRPSettingWindowRoad, AMonitorProfileChangeRenewsTheThumbnailsAndKeepsTheSwitches) {
    const auto datas = mediator_->createCRPSettingDatas();
    ASSERT_EQ(datas.size(), 3u);
    const auto window = CRPSettingWindowPresentationModel::create(
        opener_.get(), model::ImageCacheSystemID::Main, datas, creator_);
    harness.onWindow("CRPSettingWindowPresentationModel", [&](WindowRun& run) {
        const auto dialog = run.as<CRPSettingWindowPresentationModel>();
        const auto rows = dialog->getCrpSrttingDatas();
        // The flipped value is read back and kept, so a renewal that reset the row to its starting
        // value would be caught below.
        rows[0]->setFromViewModelIsCRP(!rows[0]->getIsCRP());
        const bool crp = rows[0]->getIsCRP();
        // Drops the calls recorded so far, so that only notifications after the profile change are
        // counted.
        harness.clearCalls();
        dialog->systemDidChangeMonitorProfile();
        // Lets the work started by the profile change run before the notifications are counted.
        run.serveMainLoop();
        size_t renewed = 0;
        for (const auto& row : dialog->getCrpSrttingDatas()) {
            for (const auto& call : harness.callsOf(*row)) {
                // The comparison adds 1 for a match and 0 otherwise, so three rows with one
                // notification each give 3.
                renewed += call == "ThumbnailChanged";
            }
            EXPECT_TRUE(row->getThumbnail());
        }
        // The count is a total over the rows, and a row may notify more than once, hence a lower
        // bound.
        EXPECT_GE(renewed, 3u);
        EXPECT_EQ(dialog->getCrpSrttingDatas()[0]->getIsCRP(), crp);
        // Ends the window by cancelling, which is why success is expected to be false after it
        // closes.
        dialog->cancelDRPSetting();
    });
    opener_->setCRPSettingWindow(window);
    EXPECT_FALSE(window->getIsSuccess());
}

} // namespace
} // namespace qmk::view_model
