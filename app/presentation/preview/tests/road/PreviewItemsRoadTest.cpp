// A page of four real JPEG files through the common preview processor: the
// images imported into a real image root, one image draw per slot with the
// real image data creator, image manager and file source, the paper
// transform of the processor, and the preview images requested and
// arriving on the main loop at the pixel size the preview calculator asked.
#include "../TestPreviewArea.h"
#include "ImageModelFixture.h"
#include "RecipeFixture.h"

#include "qmk/common/Rect.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImageAdjustSetting.h"
#include "qmk/image/ImageManager.h"
#include "qmk/image/ImageProcessorBase.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/modeltest/FakeCategory.h"
#include "qmk/modeltest/FakePrintSetting.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/framework/ImageDrawPresentationModel.h"
#include "qmk/presentation/framework/RectPresentationModel.h"
#include "qmk/presentation/preview/CommonPreviewProcessor.h"
#include "qmk/presentation/preview/PreviewCalculatorFactory.h"
#include "qmk/presentation/preview/PreviewImageDrawPresentationModel.h"
#include "qmk/presentationtest/PresentationHarness.h"
#include "qmk/printjob/ImageDraw.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

using namespace std::chrono_literals;
using model::ImageRequestStatus;

// The image files' folder and the harness's are one per-test folder: the
// files' fixture comes first, and the harness then makes the folder afresh
// with its own sub-folders, into which the JPEGs are written later.
struct PreviewItemsRoad : ::testing::Test, model::RecipeModels {
    void SetUp() override {
        const char* built = std::getenv("MQT_RESOURCE_DIR");
        ASSERT_NE(built, nullptr);
        for (const auto& entry : std::filesystem::directory_iterator(built)) {
            std::filesystem::create_symlink(entry.path(), std::filesystem::path(harness.folder()) /
                                                              "resources" /
                                                              entry.path().filename());
        }
        model::ImageProcessorBase::initialize();
        ASSERT_NE(model::ImageProcessorBase::iplHandle(), nullptr) << "colour module not found";
        platform::MainLoop::instance().runPending();
        manager.registerImageLoader(&loader);
        creator = std::make_shared<model::ImageDataCreator>(
            &manager, std::make_shared<model::ImageAdjustSetting>(adjust()), images.root, nullptr,
            nullptr);
        ASSERT_EQ(images.root->importFiles(model::ImportFileData(images.jpegs("photo", 4), nullptr),
                                           0, nullptr, nullptr),
                  MQTResult::Success);
        // An index page on A4: four slots of 90 × 60 mm, two by two.
        const auto held = images.root->getMasterImages();
        ASSERT_EQ(held.size(), 4u);
        for (size_t i = 0; i < held.size(); ++i) {
            const model::ImageSize size = held[i]->imageSize();
            const int32_t itemId = held[i]->addImageItem()->getImageItemID();
            const model::Rect slot(1000 + static_cast<int32_t>(i % 2) * 10000,
                                   1000 + static_cast<int32_t>(i / 2) * 7000, 9000, 6000);
            draws.push_back(model::ImageDraw::create(
                nullptr,
                model::Rect(0, 0, static_cast<int32_t>(size.width),
                            static_cast<int32_t>(size.height)),
                model::Rect(), slot, true, 255, 0, 1,
                std::make_shared<model::ImageID>(*held[i]->getId()), creator, itemId));
        }
        area.printSetting = &printSetting;
        area.layoutCategory = &category;
        area.imageRoot = images.root.get();
        area.imageDraws = ImageDrawPresentationModel::convert(draws);
        area.unitConvert_MtoV->scale(72.0 / 2540.0, 72.0 / 2540.0);
        area.paperSize = RectPresentationModel::create(0, 0, 21000, 29700);
        area.zoom = 1;
    }
    void TearDown() override {
        items.clear();
        area.imageDraws.clear();
        draws.clear();
        creator.reset();
        platform::MainLoop::instance().runPending();
    }
    bool serveUntil(const std::function<bool()>& done) {
        return platform::MainLoop::instance().runUntil(done, 30s);
    }

    model::testing::ImageRootFixture images;
    presentationtest::PresentationHarness harness;
    model::SingleConnectionProvider loader;
    model::ImageManager manager;
    std::shared_ptr<model::ImageDataCreator> creator;
    std::vector<std::shared_ptr<model::ImageDraw>> draws;
    model::fakes::FakePrintSetting printSetting;
    model::fakes::FakeCategory category;
    previewtest::TestPreviewArea area;
    std::vector<std::shared_ptr<PreviewImageDrawPresentationModel>> items;
};

TEST_F(PreviewItemsRoad, FourSlotsGetTheirPreviewImagesAtTheAskedSizeAndFollowAMovedSlot) {
    const CommonPreviewProcessor processor(area, model::ImageCacheSystemID::Main);
    const auto paper = area.paperSize->toRectIntType();
    area.setAffineTransform(processor.create100mmToGunitAndScalingPaperSizeAffine(
        paper, paper, model::LayoutOrientationPortrait));
    ASSERT_TRUE(area.getAffineTransform());
    area.setPreviewImageDraws_mm(processor.createPreviewImageDraws(true));
    items = area.getPreviewImageDraws_mm();
    ASSERT_EQ(items.size(), 4u);

    std::vector<model::ImageSize> asked;
    for (const auto& draw : area.imageDraws) {
        asked.push_back(PreviewCalculatorFactory::create(draw, model::kCategoryStandard,
                                                         *images.root, nullptr,
                                                         area.getAffineTransform().get())
                            ->getDrawImageSize());
        ASSERT_TRUE(asked.back().isValid());
    }
    processor.requestImageDatas(area.imageDraws);
    for (const auto& item : items) {
        EXPECT_EQ(item->getRequestStatus(), ImageRequestStatus::Running);
        EXPECT_TRUE(item->getIsProgressing());
    }
    ASSERT_TRUE(serveUntil([&] {
        for (const auto& item : items) {
            if (item->getRequestStatus() != ImageRequestStatus::Finished) {
                return false;
            }
        }
        return true;
    }));
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        const auto pixels = items[i]->getImageData();
        ASSERT_TRUE(pixels);
        EXPECT_EQ(pixels, draws[i]->getImageData());
        // The whole asked size, or less where the file is smaller.
        EXPECT_GT(pixels->imageSize().width, 0u);
        EXPECT_LE(pixels->imageSize().width, asked[i].width);
        EXPECT_LE(pixels->imageSize().height, asked[i].height);
        EXPECT_FALSE(items[i]->getIsProgressing());
    }

    // The slot moves: its item's rectangle follows in paper points.
    draws[2]->setDstRect(std::make_shared<model::Rect>(2540, 2540, 9000, 6000));
    ASSERT_TRUE(items[2]->getDstRect());
    EXPECT_NEAR(items[2]->getDstRect()->getLeft(), 72.0, 1e-9);
    EXPECT_NEAR(items[2]->getDstRect()->getTop(), 72.0, 1e-9);
}

} // namespace
} // namespace qmk::view_model
