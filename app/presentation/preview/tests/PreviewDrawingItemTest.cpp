// The preview drawing items: the page's image, rectangle, line and text draws
// mirrored in paper points and followed as they change.
#include "qmk/common/RgbaColor.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/ImageDrawPresentationModel.h"
#include "qmk/presentation/framework/LineDrawPresentationModel.h"
#include "qmk/presentation/framework/PointDoublePresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/framework/RectDrawPresentationModel.h"
#include "qmk/presentation/framework/TextDrawPresentationModel.h"
#include "qmk/presentation/preview/IInformationDisplayManager.h"
#include "qmk/presentation/preview/PreviewImageDrawPresentationModel.h"
#include "qmk/presentation/preview/PreviewLineDrawPresentationModel.h"
#include "qmk/presentation/preview/PreviewRectDrawPresentationModel.h"
#include "qmk/presentation/preview/PreviewTextDrawPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/printjob/ImageDraw.h"
#include "qmk/printjob/LineDraw.h"
#include "qmk/printjob/RectDraw.h"
#include "qmk/printjob/TextDraw.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qmk::view_model {
namespace {

using Names = std::vector<std::string>;

// The preview's fixed scale from 1/100 mm to paper points.
std::shared_ptr<AffineTransformPresentationModel> unitTransform() {
    auto transform = AffineTransformPresentationModel::create();
    transform->scale(72.0 / 2540.0, 72.0 / 2540.0);
    return transform;
}

// Answers one fixed list and remembers what it was asked for.
class FixedLinesManager : public IInformationDisplayManager {
public:
    InformationList lines{ItemContentPresentationModel::create("A", "1")};
    mutable std::vector<std::pair<int32_t, int>> asked;
    InformationList createInformationDisplayItems(const model::ImageID& id,
                                                  int imageItemID) const override {
        asked.emplace_back(id.getId(), imageItemID);
        return lines;
    }
};

class PreviewDrawingItems : public presentationtest::PresentationTest {
protected:
    std::shared_ptr<ImageDrawPresentationModel> imageDraw(const model::Rect& dst) {
        keptImage =
            model::ImageDraw::create(nullptr, model::Rect(), model::Rect(0, 0, 10, 10), dst, true,
                                     200, 1, 7, model::ImageID::create(0), nullptr, 3);
        return ImageDrawPresentationModel::convert(keptImage);
    }

    std::shared_ptr<AffineTransformPresentationModel> unit = unitTransform();
    std::shared_ptr<model::ImageDraw> keptImage;
};

TEST_F(PreviewDrawingItems, AnImageItemMirrorsItsDrawInPaperPointsAndFollowsItsRectangle) {
    const auto draw = imageDraw(model::Rect(0, 0, 10000, 5000));
    const auto item = PreviewImageDrawPresentationModel::create(draw, unit, true);
    ASSERT_TRUE(item->getDstRect());
    EXPECT_NEAR(item->getDstRect()->getWidth(), 283.46, 0.01);
    EXPECT_NEAR(item->getDstRect()->getHeight(), 141.73, 0.01);
    EXPECT_EQ(item->getAlpha(), 200);
    EXPECT_EQ(item->getRotate(), 1);
    EXPECT_EQ(item->getZIndex(), 7);
    EXPECT_TRUE(item->getIsInscribed());
    EXPECT_EQ(item->getSrcRect(), draw->getSrcRect());
    // Every mirrored value is announced once, in table order.
    EXPECT_EQ(harness.callsOf(*item),
              (Names{"Constructed", "ImageDataChanged", "DstRectChanged", "SrcRectChanged",
                     "AlphaChanged", "RotateChanged", "ZIndexChanged", "IsInscribedChanged",
                     "RequestStatusChanged"}));

    harness.clearCalls();
    keptImage->setDstRect(std::make_shared<model::Rect>(2540, 0, 5080, 2540));
    ASSERT_TRUE(item->getDstRect());
    EXPECT_NEAR(item->getDstRect()->getLeft(), 72.0, 1e-9);
    EXPECT_NEAR(item->getDstRect()->getWidth(), 144.0, 1e-9);
    EXPECT_EQ(harness.callsOf(*item), (Names{"DstRectChanged"}));

    // The same draw again changes nothing and tells nobody.
    harness.clearCalls();
    item->setImageDraw(draw);
    EXPECT_TRUE(harness.callsOf(*item).empty());

    // Once the draw is gone, its changes are ignored.
    item->setImageDraw(nullptr);
    EXPECT_FALSE(item->getDstRect());
    EXPECT_EQ(item->getAlpha(), 0);
    harness.clearCalls();
    keptImage->setAlpha(10);
    keptImage->setDstRect(std::make_shared<model::Rect>(0, 0, 1, 1));
    EXPECT_TRUE(harness.callsOf(*item).empty());
    EXPECT_EQ(item->getAlpha(), 0);
}

TEST_F(PreviewDrawingItems, AnEmptyImageItemHasNoValuesButOneInformationLine) {
    const auto item = PreviewImageDrawPresentationModel::create(nullptr, unit, true);
    EXPECT_FALSE(item->getImageDraw());
    EXPECT_FALSE(item->getImageData());
    EXPECT_FALSE(item->getDstRect());
    EXPECT_FALSE(item->getSrcRect());
    EXPECT_EQ(item->getAlpha(), 0);
    EXPECT_EQ(item->getZIndex(), 0);
    EXPECT_EQ(item->getRequestStatus(), model::ImageRequestStatus::NotRequested);
    EXPECT_FALSE(item->getIsInscribed());
    EXPECT_FALSE(item->getIsProgressing());
    const auto lines = item->getInformationDisplayItems();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->getItem(), "取得情報");
    EXPECT_EQ(lines[0]->getContent(), "なし");
    // Put in without telling the view; asking without a manager changes nothing.
    EXPECT_EQ(harness.callsOf(*item), (Names{"Constructed"}));
    item->updateInformationDisplayItems();
    EXPECT_EQ(item->getInformationDisplayItems(), lines);
    // The same objects in the same order are no change.
    harness.clearCalls();
    item->setInformationDisplayItems({lines[0]});
    EXPECT_TRUE(harness.callsOf(*item).empty());
}

TEST_F(PreviewDrawingItems, InformationLinesComeFromTheManagerForTheDrawsImageItem) {
    const auto manager = std::make_shared<FixedLinesManager>();
    const auto item = PreviewImageDrawPresentationModel::create(
        imageDraw(model::Rect(0, 0, 100, 100)), unit, true);
    item->setInformationDisplayManager(manager);
    harness.clearCalls();
    item->updateInformationDisplayItems();
    EXPECT_EQ(item->getInformationDisplayItems(), manager->lines);
    ASSERT_EQ(manager->asked.size(), 1u);
    EXPECT_EQ(manager->asked[0], (std::pair<int32_t, int>{keptImage->getImageID()->getId(), 3}));
    EXPECT_EQ(harness.callsOf(*item), (Names{"InformationDisplayItemsChanged"}));
    // The same lines again tell nobody.
    harness.clearCalls();
    item->updateInformationDisplayItems();
    EXPECT_TRUE(harness.callsOf(*item).empty());

    // A rectangle asks for its image as a whole (item -1), and only once it
    // has a manager.
    const auto rectModel =
        model::RectDraw::create(model::Rect(0, 0, 1, 1), 1, model::RgbaColor(), 0);
    const auto rect = PreviewRectDrawPresentationModel::create(
        RectDrawPresentationModel::convert(rectModel), unit);
    rect->updateInformationDisplayItems();
    EXPECT_TRUE(rect->getInformationDisplayItems().empty());
    rect->setInformationDisplayManagerAndImageID(manager, model::ImageID(7, 0));
    rect->updateInformationDisplayItems();
    EXPECT_EQ(rect->getInformationDisplayItems(), manager->lines);
    EXPECT_EQ(manager->asked.back(), (std::pair<int32_t, int>{7, -1}));
}

TEST_F(PreviewDrawingItems, ProgressIsShownOnlyWithTheFlagWhileTheRequestRuns) {
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        const auto draw = imageDraw(model::Rect(0, 0, 1000, 1000));
        const auto item = PreviewImageDrawPresentationModel::create(draw, unit, flag);
        EXPECT_FALSE(item->getIsProgressing());
        draw->getRequestStatusInfo()->setRequestStatus(model::ImageRequestStatus::Running);
        EXPECT_EQ(item->getRequestStatus(), model::ImageRequestStatus::Running);
        EXPECT_EQ(item->getIsProgressing(), flag && keptImage->needProgress());
        draw->getRequestStatusInfo()->setRequestStatus(model::ImageRequestStatus::Finished);
        EXPECT_FALSE(item->getIsProgressing());
    }
}

TEST_F(PreviewDrawingItems, RectanglesAndLinesConvertTheirGeometryButARectanglesStrokeStays) {
    auto half = AffineTransformPresentationModel::create();
    half->scale(0.5, 0.5);
    half->translate(10, 20);
    const auto rectModel =
        model::RectDraw::create(model::Rect(100, 200, 300, 400), 100, model::RgbaColor(), 12);
    const auto rect = PreviewRectDrawPresentationModel::create(
        RectDrawPresentationModel::convert(rectModel), half);
    ASSERT_TRUE(rect->getDstRect());
    const double ox = half->getOffsetX();
    const double oy = half->getOffsetY();
    EXPECT_DOUBLE_EQ(rect->getDstRect()->getLeft(), 50 + ox);
    EXPECT_DOUBLE_EQ(rect->getDstRect()->getTop(), 100 + oy);
    EXPECT_DOUBLE_EQ(rect->getDstRect()->getWidth(), 150);
    EXPECT_DOUBLE_EQ(rect->getDstRect()->getHeight(), 200);
    EXPECT_EQ(rect->getStrokeThickness(), 100u);
    EXPECT_EQ(rect->getZIndex(), 12);

    const auto lineModel = model::LineDraw::create(model::Point(0, 0), model::Point(2540, 5080),
                                                   model::RgbaColor(), 100, 3);
    const auto line = PreviewLineDrawPresentationModel::create(
        LineDrawPresentationModel::convert(lineModel), unit);
    EXPECT_NEAR(line->getStrokeThickness(), 2.8346, 1e-4);
    ASSERT_TRUE(line->getEndPoint());
    EXPECT_NEAR(line->getEndPoint()->getX(), 72.0, 1e-9);
    EXPECT_NEAR(line->getEndPoint()->getY(), 144.0, 1e-9);
    harness.clearCalls();
    lineModel->setStrokeThickness(200);
    EXPECT_NEAR(line->getStrokeThickness(), 5.6693, 1e-4);
    EXPECT_EQ(harness.callsOf(*line), (Names{"StrokeThicknessChanged"}));

    // Without a draw: no rectangle.
    const auto empty = PreviewRectDrawPresentationModel::create(nullptr, unit);
    EXPECT_FALSE(empty->getRectDraw());
    EXPECT_FALSE(empty->getDstRect());
}

TEST_F(PreviewDrawingItems, ATextItemAnnouncesAllTwelveValuesOnEveryNewDrawAndOneOnAChange) {
    const Names twelve{"TextDataChanged",  "ZIndexChanged",   "DstRectChanged",
                       "FontNameChanged",  "FontSizeChanged", "IsFontFamilyChanged",
                       "IsBoldChanged",    "IsItalicChanged", "ColorChanged",
                       "AlignmentChanged", "RotateChanged",   "MaxLineCountChanged"};
    std::vector<std::shared_ptr<model::TextDraw>> models;
    const auto makeDraw = [&models] {
        auto draw = models.emplace_back(model::TextDraw::create());
        draw->setTextData("A");
        draw->setFontSize(12.0);
        draw->setDstRect(std::make_shared<model::Rect>(0, 0, 2540, 2540));
        return TextDrawPresentationModel::convert(draw);
    };
    const auto first = makeDraw();
    const auto item = PreviewTextDrawPresentationModel::create(first, unit);
    EXPECT_EQ(item->getTextData(), "A");
    ASSERT_TRUE(item->getDstRect());
    EXPECT_NEAR(item->getDstRect()->getWidth(), 72.0, 1e-9);
    // A second draw with the same values is still announced in full.
    const auto second = makeDraw();
    harness.clearCalls();
    item->setTextDraw(second);
    EXPECT_EQ(harness.callsOf(*item), twelve);

    harness.clearCalls();
    models[1]->setFontSize(20.0);
    EXPECT_DOUBLE_EQ(item->getFontSize(), 20.0);
    EXPECT_EQ(harness.callsOf(*item), (Names{"FontSizeChanged"}));

    // The first draw no longer reaches the item; an empty draw resets it.
    harness.clearCalls();
    models[0]->setFontSize(30.0);
    EXPECT_TRUE(harness.callsOf(*item).empty());
    item->setTextDraw(nullptr);
    EXPECT_EQ(item->getTextData(), "");
    EXPECT_DOUBLE_EQ(item->getFontSize(), 0.0);
    EXPECT_FALSE(item->getDstRect());
}

} // namespace
} // namespace qmk::view_model
