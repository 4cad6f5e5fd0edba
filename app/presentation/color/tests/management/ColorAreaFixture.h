// The colour management area on a main model made as the application makes
// it, without the application's start-up around it: host images that can take
// HDR print (the launch as the RAW-development host's plug-in), and the
// settings panel that owns the area bound to the model.
#pragma once

#include "qmk/analytics/GAManager.h"
#include "qmk/common/Environment.h"
#include "qmk/common/Preferences.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/layout/DragOperationInfo.h"
#include "qmk/core/print/PrintMode.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/image/ImageManager.h"
#include "qmk/imagemodel/IImageRootImageManager.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/imagemodel/Thumbnail.h"
#include "qmk/layout/SlotSizeSetting.h"
#include "qmk/layout/TypeInfo.h"
#include "qmk/layoutgen/PatternPrintSettings.h"
#include "qmk/layoutgen/TextSettingManager.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/presentation/color/ColorManagementSettingsAreaPresentationModel.h"
#include "qmk/presentation/color/ColorModePresentationModel.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/printjob/Render.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/OperationHistory.h"
#include "qmk/userdata/PrintHistory.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model::colortest {

// The host's images, each one able to take HDR print.
class HrpHostImages : public model::IImageRootImageManager {
public:
    // Gives colour management tests a started main model fed by invented host images instead of
    // files. HrpHostImages answers the image root's questions with fixed data; SetUp loads those
    // images, starts the model in ICC profile mode and binds a settings panel, from which it takes
    // the area under test. Tests then drive the model through the members and helpers and count
    // the area's callbacks with heard. ScreenRecorder stands apart from this: a test that wants
    // the recorded screen names creates one itself.
    explicit HrpHostImages(unsigned int count)
        : count_(count) {}
    bool getImageCount(unsigned int* count) const override {
        *count = count_;
        return true;
    }
    bool getCurrentIndex(unsigned int* index) const override {
        *index = 0;
        return true;
    }
    // Names follow the index, so the two images of the fixture are host0.jpg and host1.jpg and can
    // be told apart.
    bool createImageName(unsigned int index, std::string* name) override {
        *name = "host" + std::to_string(index) + ".jpg";
        return true;
    }
    // Every index gets the same 640 by 480 RGB picture with 8 bits. The Exif pointer is left as
    // the caller passed it.
    bool createImageDataSpec(unsigned int, std::shared_ptr<model::ImageDataSpec>* spec,
                             std::shared_ptr<model::ExifData>*,
                             std::shared_ptr<model::Resolution>* resolution) override {
        *spec = std::make_shared<model::ImageDataSpec>(
            model::ImageDataSpec{model::ColorFormat::RGB, 640, 480, model::BitDepth::Bits8, {}});
        *resolution = std::make_shared<model::Resolution>(model::Resolution{300000, 300000});
        return true;
    }
    unsigned int describeImageFile(const std::string&, std::shared_ptr<model::ImageDataSpec>*,
                                   std::shared_ptr<model::ExifData>*,
                                   std::shared_ptr<model::Resolution>*) override {
        return 4; // not supported
    }
    // The answer is the same for every index, which is what lets SetUp expect two images that can
    // take HDR print.
    bool getImageProcMode(unsigned int, unsigned int* mode) const override {
        *mode = 1; // HRP available, off
        return true;
    }
    // There is no cache behind these images, so clearing one just reports success.
    bool clearCache(model::ImageCacheSystemID, const model::ImageID&) override { return true; }
    bool clearPreviewCache(model::ImageCacheSystemID, const model::ImageID&) override {
        return true;
    }
    void clearGWEffectCache(model::ImageCacheSystemID, const model::ImageID&) override {}

private:
    unsigned int count_;
};

// Takes the place of the process-wide analytics object for as long as it lives and keeps the
// screen names in the order they were recorded. Its destructor sets the instance to null rather
// than to the one before, so keep no more than one alive at a time.
struct ScreenRecorder : common::GAManager {
    ScreenRecorder() { common::GAManager::setInstance(this); }
    ~ScreenRecorder() override { common::GAManager::setInstance(nullptr); }
    void recordScreenInfo(const std::string& name) override { screens.push_back(name); }
    std::vector<std::string> screens;
};

class ColorAreaTest : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        store =
            &harness.registerStandardPreferences({{"ShowConfirmImportingFromRWLWindow", "true"}});
        // Stored before the model is created, so that its creation and start-up already run under
        // this launch type.
        model::Environment::storeProcessLaunchAppType(model::LaunchAppType::RawDevelopmentHost);
        mainModel = model::MainModel::create(
            model::ImageCacheSystemID{}, nullptr, nullptr, model::PrintMode::Normal,
            std::make_shared<model::ImageManager>(), model::Environment::create());
        root = mainModel->getImageRoot();
        root->initializeAtStartup(nullptr, hostImages, nullptr);
        // A failed ASSERT in SetUp ends it at once and the test body is skipped, so tests never
        // run on a half-built model.
        ASSERT_TRUE(root->setupImages(false, false));
        root->updateMainImages();
        // Matches the count given to hostImages below; change the two together.
        ASSERT_EQ(root->hrpAvailableImageCount(), 2);
        colorManagement = mainModel->getColorManagement();
        colorManagement->initializeAtStartup(root.get());
        colorManagement->setCurrentColorMode(mode(model::ColorModeID::ICCProfile));
        // Started, so that its operations run (the relation manager and the
        // services); the colour management keeps the host's images.
        mainModel->initializeAtStartup();
        // Done a second time because the start-up just above may have replaced what was set before
        // it. The image root and the ICC mode therefore hold when the panel is bound.
        colorManagement->initializeAtStartup(root.get());
        colorManagement->setCurrentColorMode(mode(model::ColorModeID::ICCProfile));
        panel = BasicSettingsPanelUserControlPresentationModel::create(nullptr);
        area = panel->getColorManagementSettingsAreaViewModel();
        // The model is set last, so the panel and its area bind to one that is already started and
        // in its final mode.
        panel->setModel(mainModel);
    }
    void TearDown() override {
        // Lets go of the area before the panel it came from, and of both while the model still
        // exists.
        area.reset();
        panel.reset();
    }

    // An unknown identifier marks the test as failed but does not stop it; the caller then gets
    // null.
    std::shared_ptr<model::ColorMode> mode(model::ColorModeID id) const {
        for (const auto& each : colorManagement->getColorModes()) {
            if (each->getId() == id) {
                return each;
            }
        }
        ADD_FAILURE() << "no colour mode " << static_cast<int>(id);
        return nullptr;
    }
    std::shared_ptr<ColorModePresentationModel> item(model::ColorModeID id) const {
        return ColorModePresentationModel::convert(mode(id));
    }
    // Turns off the question that SetUp registers as on, for tests of the path without it.
    void switchImportQuestionOff() { store->setValue("ShowConfirmImportingFromRWLWindow", false); }
    // The gallery-wrap category showing its other preview on the first image.
    void showOtherGalleryWrapPreview() {
        // The category and preview type are set before the target changes, so they already hold
        // when changeGWTarget runs. At least one main image is needed, as at(0) throws on an empty
        // list.
        mainModel->getLayoutCategoryType()->setCurrentLayoutCategoryType(
            model::TypeInfo::create(model::kCategoryGalleryWrap, "gallery wrap"));
        mainModel->getGalleryWrap()->setCurrentPreviewType(1);
        root->changeGWTarget(*root->mainImages().at(0)->getId());
    }
    size_t heard(const std::string& callback) const {
        size_t count = 0;
        for (const auto& call : harness.callsOf(*area)) {
            // The comparison adds 1 for an exact match of the name and 0 otherwise, so calls a, b,
            // a give 2 for a.
            count += call == callback;
        }
        return count;
    }

    // Not owned: it points at the preferences registered with the harness and is null until SetUp
    // has run.
    common::Preferences* store = nullptr;
    std::shared_ptr<HrpHostImages> hostImages = std::make_shared<HrpHostImages>(2);
    // Members are destroyed in reverse order, so the view models below go before the model they
    // observe.
    std::shared_ptr<model::MainModel> mainModel;
    std::shared_ptr<model::ImageRoot> root;
    std::shared_ptr<model::ColorManagement> colorManagement;
    std::shared_ptr<BasicSettingsPanelUserControlPresentationModel> panel;
    std::shared_ptr<ColorManagementSettingsAreaPresentationModel> area;
};

} // namespace qmk::view_model::colortest
