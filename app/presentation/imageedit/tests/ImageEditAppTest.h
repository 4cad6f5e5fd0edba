// The started application with JPEG files of chosen sizes imported into its
// main model and placed on the current page, the owner the edit windows hang
// from, and the steps a user interface takes with an edit window: sizing its
// drawing area, waiting on the main loop for its picture, mouse events.
#pragma once

#include "ImageEditOpener.h"
#include "ImageFileFixture.h"

#include "qmk/common/InputEventData.h"
#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/image/ImageDoor.h"
#include "qmk/core/image/ImageSlotAddService.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"
#include "qmk/vocabulary/MQTResult.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model::imageedittest {

class ImageEditAppTest : public presentationtest::ApplicationPresentationTest {
protected:
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        // Made once the home's cache folder is the cache root, so that the
        // pictures lie in the test's home.
        files = std::make_unique<model::testing::ImageFiles>();
        ASSERT_TRUE(startApplication());
        ASSERT_NE(app->getMainModel(), nullptr);
        opener = ImageEditOpener::create();
    }
    void TearDown() override {
        opener.reset();
        if (auto model = mainModel()) {
            model->cancelImageTaskAll();
        }
        ApplicationPresentationTest::TearDown();
    }

    std::shared_ptr<model::MainModel> mainModel() const {
        return app ? app->getMainModel() : nullptr;
    }
    model::Layout& layout() const { return *mainModel()->getLayout(); }

    // A pattern JPEG of width × height pixels imported, placed once and its
    // slot made the current one; its image id.
    model::ImageID placeImage(uint32_t width, uint32_t height) {
        const std::string name = "photo" + std::to_string(nextFile_++) + ".jpg";
        const std::string path =
            files->cjpeg(name, model::testing::patternPicture(width, height, 3, 8), {});
        std::vector<model::ImageID> ids;
        auto model = mainModel();
        const MQTResult imported = door::operateModel(*model->getMediator(), [&] {
            return model->getImageRoot()->importFiles(model::ImportFileData({path}, nullptr), 0,
                                                      &ids, nullptr);
        });
        EXPECT_EQ(imported, MQTResult::Success);
        EXPECT_EQ(ids.size(), 1u);
        if (ids.empty()) {
            return model::ImageID();
        }
        const auto service = door::imageSlotAddService(*model->getMediator());
        EXPECT_EQ(service->changeThumbnailImageCount(ids.front(), 1), MQTResult::Success);
        selectSlotOf(ids.front());
        return ids.front();
    }
    // The slot on the current page that shows the image becomes current.
    void selectSlotOf(const model::ImageID& id) {
        auto model = mainModel();
        door::operateModel(*model->getMediator(), [&] {
            const auto slots = layout().getCurrentImageSlots();
            for (size_t i = 0; i < slots.size(); ++i) {
                if (slots[i]->hasImage() && *slots[i]->getImageID() == id) {
                    layout().getCurrentLayoutInfo()->setCurrentImageSlotAtIndex(i, true);
                }
            }
            return MQTResult::Success;
        });
    }

    std::shared_ptr<TrimSettingWindowPresentationModel> createTrimWindow() {
        auto model = mainModel();
        return TrimSettingWindowPresentationModel::create(
            opener.get(), model->getImageCacheSystemID(), model->getLayoutAccessor(),
            model->getImageRootAccessor(), model->getImageDataCreator(),
            common::AffineTransformRotateType::Rotate0);
    }
    // Runs the window modally with the script; returns once it has closed.
    void runTrimWindow(const std::shared_ptr<TrimSettingWindowPresentationModel>& window,
                       std::function<void(TrimSettingWindowPresentationModel&)> script) {
        harness.onWindow("TrimSettingWindowPresentationModel",
                         [script](presentationtest::WindowRun& run) {
                             script(*run.as<TrimSettingWindowPresentationModel>());
                         });
        opener->setTrimSettingWindow(window);
    }

    // The user interface lays the drawing area out.
    static void sizeArea(const std::shared_ptr<RectDoublePresentationModel>& area, double width,
                         double height) {
        area->setFromViewModelWidth(width);
        area->setFromViewModelHeight(height);
    }
    static bool waitForPicture(const std::shared_ptr<ImageDrawPresentationModel>& image) {
        return image &&
               platform::MainLoop::instance().runUntil(
                   [&] {
                       return image->getRequestStatus() == model::ImageRequestStatus::Finished &&
                              image->getImageData() != nullptr;
                   },
                   std::chrono::seconds(60));
    }
    static std::shared_ptr<model::MouseEventData> mouseAt(double x, double y) {
        auto event = model::MouseEventData::create();
        event->setIsLeftButtonPressed(true);
        event->setClickCount(1);
        event->setPosition(model::PointDouble::create(model::PointDouble(x, y)));
        return event;
    }

    std::unique_ptr<model::testing::ImageFiles> files;
    std::shared_ptr<ImageEditOpener> opener;

private:
    int nextFile_ = 0;
};

} // namespace qmk::view_model::imageedittest
