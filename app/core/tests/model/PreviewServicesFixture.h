// A started main model over the registered emulator printer with the preset
// page in its layout, and JPEGs written for the test imported into it through
// the stand-alone image source; the services come from the model's own
// container.
#pragma once

#include "JpegFixture.h"
#include "MainModelFixture.h"

#include "qmk/core/document/Container.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/core/document/OperationHistoryService.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/imagesource/SingleConnectionProvider.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/layout/Memento.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/userdata/OperationHistory.h"
#include "qmk/vocabulary/MQTResult.h"

#include <string>
#include <vector>

namespace qmk::model::testing {

class PreviewServicesTest : public MainModelTest {
protected:
    void SetUp() override {
        MainModelTest::SetUp();
        prepareEmulator();
        registerRollPrinter("SN-A");
        ASSERT_TRUE(imageManager_->registerImageLoader(&loader_));
    }
    void TearDown() override {
        if (model_) {
            model_->cancelImageTaskAll();
        }
        model_.reset();
        MainModelTest::TearDown();
    }

    // Runs before the emulator's printer is registered (the documents it
    // answers the registration with).
    virtual void prepareEmulator() {}
    // The model started, its layout on the preset page.
    void start(TypeID category = kCategoryStandard) {
        model_ = createModel();
        model_->initializeAtStartup();
        // The registered printer made current gives the print setting its paper.
        mediator().operateModel([&] {
            bool changed = false;
            model_->getPrinter()->changeCurrentPrinter(0, &changed);
            const auto categories = model_->getLayoutCategoryType();
            categories->updateLayoutCategoryTypes(
                model_->getPrinter()->getPrintSetting()->isAvailableNesting());
            categories->setCurrentLayoutCategory(category);
            layout().updateLayoutByLayoutCategoryChanged();
            layout().initializePresetLayout();
            layout().updateLayoutByPrintSettingChanged();
            return MQTResult::Success;
        });
    }
    MainMediator& mediator() const { return *model_->getMediator(); }
    const service::Container& services() const { return *mediator().serviceContainer(); }
    Layout& layout() const { return *model_->getLayout(); }
    ImageRoot& imageRoot() const { return *model_->getImageRoot(); }
    OperationHistory& history() const { return *model_->getOperationHistory(); }

    std::string jpeg(const std::string& name) { return files_.writeFile(name, files_.plainJpeg()); }
    // Imports the files without any use; the new images' ids in order.
    std::vector<ImageID> importImages(const std::vector<std::string>& paths) {
        std::vector<ImageID> ids;
        const MQTResult result = mediator().operateModel([&] {
            return imageRoot().importFiles(ImportFileData(paths, nullptr), 0, &ids, nullptr);
        });
        EXPECT_EQ(result, MQTResult::Success);
        EXPECT_EQ(ids.size(), paths.size());
        return ids;
    }
    std::vector<ImageID> importJpegs(int count) {
        std::vector<std::string> paths;
        for (int n = 0; n < count; ++n) {
            paths.push_back(jpeg("photo" + std::to_string(nextFile_++) + ".jpg"));
        }
        return importImages(paths);
    }
    int uses(const ImageID& id) const { return imageRoot().getImageCount(id); }
    // The images shown by the slots of the current page, in page order
    // (an invalid id for an empty slot).
    std::vector<ImageID> shownImages() const {
        std::vector<ImageID> shown;
        for (const auto& slot : layout().getCurrentImageSlots()) {
            const auto id = slot->hasImage() ? slot->getImageID() : nullptr;
            shown.push_back(id ? *id : ImageID());
        }
        return shown;
    }
    // One snapshot on the undo history, so that emptying it shows.
    void keepSnapshot() const { history().push(std::make_unique<Memento>(nullptr)); }
    size_t slotCount() const { return layout().getCurrentImageSlots().size(); }

    SingleConnectionProvider loader_;
    JpegFixture files_;
    std::shared_ptr<MainModel> model_;
    int nextFile_ = 0;
};

} // namespace qmk::model::testing
