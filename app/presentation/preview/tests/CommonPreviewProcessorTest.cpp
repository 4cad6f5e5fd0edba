// The common preview processor over the test preview: drawing items from
// the page's draw lists, draw filters and clip areas, the transforms and
// their guard, the draw area, the angles and the preview-image requests.
#include "TestPreviewArea.h"

#include "qmk/common/MQTViewInfoUtils.h"
#include "qmk/common/Rect.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImageItem.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/mediator/IOtherSettingDataAccessor.h"
#include "qmk/modeltest/FakeCategory.h"
#include "qmk/modeltest/FakePrintSetting.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/ClipAreaInfoPresentationModel.h"
#include "qmk/presentation/framework/DrawFilterInfoPresentationModel.h"
#include "qmk/presentation/framework/ImageDrawPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/framework/RectDrawPresentationModel.h"
#include "qmk/presentation/framework/RectPresentationModel.h"
#include "qmk/presentation/preview/CommonPreviewProcessor.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/printjob/IPreviewImageCreator.h"
#include "qmk/printjob/ImageDraw.h"
#include "qmk/printjob/RectDraw.h"
#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/printsettings/PrinterInfoUtility.h"
#include "qmk/printsettings/RollPaperInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace qmk::view_model {
namespace {

constexpr double kPointsPer100mm = 72.0 / 2540.0;
constexpr model::LayoutOrientation kPortrait = model::LayoutOrientationPortrait;

// A print setting with a roll paper of a chosen width (none for 0).
class RollPrintSetting : public model::fakes::FakePrintSetting {
public:
    uint32_t roll = 0;
    std::shared_ptr<model::RollPaperInfo> cloneCurrentRollPaperInfo() const override {
        if (roll == 0) {
            return nullptr;
        }
        auto info = model::RollPaperInfo::create();
        info->setWidth_100mm(roll);
        info->setName("Roll 100");
        return info;
    }
};

// Records the preview images asked for and starts nothing.
class RecordingImageCreator : public model::IPreviewImageCreator {
public:
    struct Request {
        uint32_t width;
        uint32_t height;
    };
    std::vector<Request> requests;
    std::shared_ptr<common::ITask>
    createPreviewAsync(model::ImageCacheSystemID, const model::ImageID&, int, uint32_t width,
                       uint32_t height, PreviewCallback, void*,
                       std::shared_ptr<model::GWImageDataParam>) override {
        requests.push_back({width, height});
        return nullptr;
    }
    void cancel(const model::ImageID&, common::ITask*) override {}
    bool getIsZoomScale(const model::ImageID&, int, model::RenderingMode) override { return false; }
};

// The user's printable-area switch and nothing else.
class PrintableAreaSetting : public model::IOtherSettingDataAccessor {
public:
    bool show = false;
    std::shared_ptr<model::OtherSettingData> cloneOtherSettingData() const override {
        return nullptr;
    }
    bool getIsShowPrintableArea() const override { return show; }
    int32_t getMarginOfSlots_100mm() const override { return 0; }
    model::MarginBorderlessLevel currentMarginBorderlessLevel() const override {
        return model::MarginBorderlessLevel{};
    }
};

class CommonPreviewProcessorTest : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        area.printSetting = &printSetting;
        area.layoutCategory = &category;
        area.imageRoot = root.get();
        area.unitConvert_MtoV->scale(kPointsPer100mm, kPointsPer100mm);
        area.paperSize = RectPresentationModel::create(0, 0, 15000, 20000);
    }

    // A draw of a held 1000 × 1000 image into dst, asking the recorder.
    std::shared_ptr<ImageDrawPresentationModel> heldDraw(const model::Rect& dst,
                                                         bool ownItem = true) {
        model::ImageSpec spec;
        spec.name = "held.jpg";
        spec.dataSpec =
            model::ImageDataSpec{model::ColorFormat::RGB, 1000, 1000, model::BitDepth::Bits8, {}};
        spec.resolution = model::Resolution{300000, 300000};
        auto image = model::Image::create(*model::ImageID::create(nextId++), spec, false);
        const int item = ownItem ? image->addImageItem()->getImageItemID() : 999;
        auto images = root->getMasterImages();
        images.push_back(image);
        root->setMasterImages(images);
        models.push_back(model::ImageDraw::create(nullptr, model::Rect(), model::Rect(), dst, false,
                                                  255, 0, 0, image->getId(), creator, item));
        return ImageDrawPresentationModel::convert(models.back());
    }

    previewtest::TestPreviewArea area;
    RollPrintSetting printSetting;
    model::fakes::FakeCategory category;
    std::shared_ptr<model::ImageRoot> root = model::ImageRoot::create();
    std::shared_ptr<RecordingImageCreator> creator = std::make_shared<RecordingImageCreator>();
    std::vector<std::shared_ptr<model::ImageDraw>> models;
    uint32_t nextId = 0;
};

TEST_F(CommonPreviewProcessorTest, DrawingItemsAreMadeOnePerModelDrawInPaperPoints) {
    const auto rect =
        model::RectDraw::create(model::Rect(0, 0, 10000, 2540), 3, model::RgbaColor(), 5);
    area.rectDraws = {RectDrawPresentationModel::convert(rect)};
    area.imageDraws = {heldDraw(model::Rect(0, 0, 10000, 10000)),
                       ImageDrawPresentationModel::create()};
    const CommonPreviewProcessor processor(area, model::ImageCacheSystemID::Main);
    const auto images = processor.createPreviewImageDraws(true);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_NEAR(images[0]->getDstRect()->getWidth(), 283.46, 0.01);
    EXPECT_FALSE(images[1]->getDstRect());
    const auto rects = processor.createPreviewRectDraws();
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_NEAR(rects[0]->getDstRect()->getHeight(), 72.0, 1e-9);
    EXPECT_EQ(rects[0]->getStrokeThickness(), 3u);
    EXPECT_TRUE(processor.createPreviewTextDraws().empty());
    EXPECT_TRUE(processor.createPreviewLineDraws().empty());
}

TEST_F(CommonPreviewProcessorTest, TheDrawFilterShowsWhatThePrintableAreaAndTheRollKeep) {
    struct Case {
        PreviewTypeID previewType;
        uint32_t roll;
        common::RectValue<int32_t> printable;
        common::RectValue<int32_t> visible;
    };
    const Case cases[] = {
        // A 100 mm roll on a 150 mm paper printable over 140 mm: 90 mm stay.
        {1, 10000, {500, 500, 14000, 19000}, {500, 500, 9000, 19000}},
        // The paper preview ignores the roll.
        {0, 10000, {500, 500, 14000, 19000}, {500, 500, 14000, 19000}},
        // Borderless: the whole paper, the roll not applied.
        {1, 10000, {-300, -300, 15600, 20600}, {0, 0, 15000, 20000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.previewType << " " << c.printable.width);
        area.previewType = c.previewType;
        printSetting.roll = c.roll;
        area.imageDraws = {heldDraw(model::Rect(0, 0, 15000, 20000))};
        const CommonPreviewProcessor processor(area, model::ImageCacheSystemID::Main);
        const auto items = processor.createPreviewImageDraws(true);
        processor.setImageDataExtentions(area.paperSize->toRectIntType(), c.printable, items);
        const auto filter = items[0]->getDrawFilter();
        ASSERT_TRUE(filter);
        EXPECT_EQ(filter->getOutsideAlpha(), 128);
        const auto shown = filter->getDrawAreaRect()->getValue();
        EXPECT_NEAR(shown.left, c.visible.left * kPointsPer100mm, 1e-9);
        EXPECT_NEAR(shown.width, c.visible.width * kPointsPer100mm, 1e-9);
        EXPECT_NEAR(shown.height, c.visible.height * kPointsPer100mm, 1e-9);
    }
    // The clip area of a rectangle is the sheet narrowed to the roll.
    area.previewType = 1;
    const auto rect =
        model::RectDraw::create(model::Rect(0, 0, 100, 100), 1, model::RgbaColor(), 0);
    area.rectDraws = {RectDrawPresentationModel::convert(rect)};
    const CommonPreviewProcessor processor(area, model::ImageCacheSystemID::Main);
    const auto rects = processor.createPreviewRectDraws();
    processor.setRectExtentions(area.paperSize->toRectIntType(), rects);
    EXPECT_NEAR(rects[0]->getClipArea()->getClipRect()->getWidth(), 10000 * kPointsPer100mm, 1e-9);
    EXPECT_EQ(processor.getCurrentRollPaperInfoName(), "Roll 100");
    printSetting.roll = 0;
    EXPECT_EQ(processor.getCurrentRollPaperInfoName(), "");
}

TEST_F(CommonPreviewProcessorTest, BadPapersAndDisplaysGiveNoTransformsAndNoRequests) {
    const common::RectValue<int32_t> page{0, 0, 15000, 20000};
    struct Case {
        common::RectValue<int32_t> paper;
        double displayWidth;
        bool made;
    };
    const Case cases[] = {
        {{0, 0, 15000, 20000}, 800, true},
        {{0, 0, 0, 20000}, 800, false},
        {{0, 0, 15000, 0}, 800, false},
        {{0, 0, 15000, 20000}, 1e-17, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.paper.width << "x" << c.paper.height << " in " << c.displayWidth);
        area.displayArea = RectDoublePresentationModel::create(0, 0, c.displayWidth, 600);
        const CommonPreviewProcessor processor(area, model::ImageCacheSystemID::Main);
        const auto toView =
            processor.create100mmToGunitAndScalingPaperSizeAffine(c.paper, page, kPortrait);
        EXPECT_EQ(toView != nullptr, c.made);
        EXPECT_EQ(processor.createScalingPaperSizeAffine(c.paper, page, kPortrait) != nullptr,
                  c.made);
        // The processor stores what it gets: without a transform no draw
        // area and no image request.
        area.affineTransform = toView;
        EXPECT_EQ(processor.calcDrawAreaSize(model::Rect(0, 0, 15000, 20000)) != nullptr, c.made);
        creator->requests.clear();
        processor.requestImageDatas({heldDraw(model::Rect(0, 0, 10000, 10000))});
        EXPECT_EQ(creator->requests.size(), c.made ? 1u : 0u);
    }
    // Without a print setting: no transform and no zoom.
    area.printSetting = nullptr;
    const CommonPreviewProcessor bare(area, model::ImageCacheSystemID::Main);
    EXPECT_FALSE(bare.create100mmToGunitAndScalingPaperSizeAffine(page, page, kPortrait));
    EXPECT_DOUBLE_EQ(bare.getDisplayPreviewScale(model::Rect(0, 0, 15000, 20000), kPortrait), 0.0);
}

TEST_F(CommonPreviewProcessorTest, ImagesAreAskedAtTheCalculatedSizeOnlyWhenTheyCanBe) {
    area.affineTransform = AffineTransformPresentationModel::create();
    const CommonPreviewProcessor processor(area, model::ImageCacheSystemID::Main);
    // Suspended: nothing, and the draw keeps its state.
    area.suspendCreateImage = true;
    const auto draw = heldDraw(model::Rect(0, 0, 400, 200));
    processor.requestImageDatas({draw});
    EXPECT_TRUE(creator->requests.empty());
    EXPECT_EQ(draw->getRequestStatus(), model::ImageRequestStatus::NotRequested);
    area.suspendCreateImage = false;
    // No model draw, no image, a zero-sided draw size (an item the image
    // does not have): nothing.
    models.push_back(model::ImageDraw::create(nullptr, model::Rect(), model::Rect(),
                                              model::Rect(0, 0, 400, 400), false, 255, 0, 0,
                                              nullptr, creator, 0));
    processor.requestImageDatas({ImageDrawPresentationModel::create(),
                                 ImageDrawPresentationModel::convert(models.back()),
                                 heldDraw(model::Rect(0, 0, 400, 400), false)});
    EXPECT_TRUE(creator->requests.empty());
    // A draw with its image: asked at the calculator's size, and running.
    processor.requestImageDatas({draw});
    ASSERT_EQ(creator->requests.size(), 1u);
    EXPECT_EQ(creator->requests[0].width, 400u);
    EXPECT_EQ(creator->requests[0].height, 400u);
    EXPECT_EQ(draw->getRequestStatus(), model::ImageRequestStatus::Running);
    // Without a category nothing is asked.
    area.layoutCategory = nullptr;
    processor.requestImageDatas({draw});
    EXPECT_EQ(creator->requests.size(), 1u);
}

TEST_F(CommonPreviewProcessorTest, TheDrawAreaGrowsOnlyWherePageAndMarginsOverflowTheDisplay) {
    // One view point per 1/100 mm, a display of 800 × 600 with margins of 20.
    area.affineTransform = AffineTransformPresentationModel::create();
    const double scroller = common::MQTViewInfoUtils::getScrollerWidth();
    const CommonPreviewProcessor processor(area, model::ImageCacheSystemID::Main);
    struct Case {
        model::Rect page;
        common::RectValue<double> expected;
    };
    const Case cases[] = {
        {model::Rect(0, 0, 700, 500), {0, 0, 800, 600}},
        {model::Rect(0, 0, 900, 500), {0, 0, 940, 600 - scroller}},
        {model::Rect(0, 0, 700, 700), {0, 0, 800 - scroller, 740}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page.getWidth());
        const auto drawArea = processor.calcDrawAreaSize(c.page);
        ASSERT_TRUE(drawArea);
        EXPECT_EQ(drawArea->getValue(), c.expected);
    }
    area.displayArea = nullptr;
    EXPECT_FALSE(processor.calcDrawAreaSize(model::Rect(0, 0, 700, 500)));
}

TEST_F(CommonPreviewProcessorTest, TheUpsideAngleIgnoresThePageDirectionAndTheZoomReadsAsShown) {
    const CommonPreviewProcessor processor(area, model::ImageCacheSystemID::Main);
    for (model::LayoutOrientation orientation :
         {model::LayoutOrientationPortrait, model::LayoutOrientationLandscape}) {
        area.pageDirection = 0;
        const Rotate upright = processor.getPreviewUpsideAngle(orientation);
        for (model::PreviewOrientID direction : {1, 2, 3}) {
            area.pageDirection = direction;
            EXPECT_EQ(processor.getPreviewUpsideAngle(orientation), upright);
        }
    }
    area.zoom = 4;
    EXPECT_DOUBLE_EQ(processor.getDisplayPreviewScale(model::Rect(0, 0, 15000, 20000), kPortrait),
                     100.0);
    area.zoom = 7;
    EXPECT_DOUBLE_EQ(processor.getDisplayPreviewScale(model::Rect(0, 0, 15000, 20000), kPortrait),
                     25.0);
}

} // namespace
} // namespace qmk::view_model

namespace qmk::view_model {
namespace {

TEST_F(CommonPreviewProcessorTest, ThePrintableAreaIsOutlinedOnlyWhereThePaperReachesBeyondIt) {
    PrintableAreaSetting setting;
    const common::RectValue<int32_t> paper{0, 0, 15000, 20000};
    struct Case {
        const char* name;
        bool withSetting;
        bool show;
        common::RectValue<int32_t> printable;
        bool outlined;
    };
    const Case cases[] = {
        {"margins on every side, switch on", true, true, {300, 300, 14400, 19400}, true},
        {"margins on every side, switch off", true, false, {300, 300, 14400, 19400}, false},
        {"no other-setting data", false, true, {300, 300, 14400, 19400}, false},
        {"borderless: printable is the paper", true, true, {0, 0, 15000, 20000}, false},
        {"printable larger than the paper", true, true, {-300, -300, 15600, 20600}, false},
        {"only the height reaches beyond", true, true, {0, 300, 15000, 19400}, true},
        {"only the width reaches beyond", true, true, {300, 0, 14400, 20000}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setting.show = c.show;
        area.otherSettingData = c.withSetting ? &setting : nullptr;
        const CommonPreviewProcessor processor(area, model::ImageCacheSystemID::Main);
        EXPECT_EQ(processor.getIsShowPrintableArea(paper, c.printable), c.outlined);
    }
}

TEST_F(CommonPreviewProcessorTest, ThePaperSizeTextFollowsTheRowsNameAndSize) {
    harness.setString("IDS_ANY_MEDIA_SIZE_FORMAT", "%1$@ (%2$@ x %3$@)");
    const auto data = model::PaperSizeData::createCustom("MQT_1", "Mine", {21000, 29700});
    const auto row = PaperSizeDataPresentationModel::create();
    row->setModel(data);
    CommonPreviewProcessor::attachDisplayPaperSizeFormatter(*row);
    const auto expected = [](const std::string& name, int32_t width, int32_t height) {
        return common::PrinterInfoUtility::makePaperSizeText(
            name, *model::Size100mm::create(width, height));
    };
    EXPECT_EQ(row->getDisplayName(), expected("Mine", 21000, 29700));
    EXPECT_EQ(row->getDisplayName().rfind("Mine (", 0), 0u) << row->getDisplayName();

    data->setName("Renamed");
    EXPECT_EQ(row->getDisplayName(), expected("Renamed", 21000, 29700));
    data->setFixedFormPaperSize_100mm(model::Size100mm::create(12700, 17800));
    EXPECT_EQ(row->getDisplayName(), expected("Renamed", 12700, 17800));
    EXPECT_NE(row->getDisplayName(), expected("Renamed", 21000, 29700));

    // An operation row keeps its own text.
    const auto operation =
        PaperSizeDataPresentationModel::createOperationItem(PaperSizeItemType::EditSize);
    const std::string own = operation->getDisplayName();
    CommonPreviewProcessor::attachDisplayPaperSizeFormatter(*operation);
    EXPECT_EQ(operation->getDisplayName(), own);
}

} // namespace
} // namespace qmk::view_model
