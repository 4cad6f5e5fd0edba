// The frame layout, the frame set's navigation and pages, and the image's
// placement under the frame set.
#include "qmk/gallerywrap/GWFrameSet.h"
#include "qmk/gallerywrap/GWFrameInfo.h"
#include "qmk/gallerywrap/GWFrameInfoCreator.h"
#include "qmk/gallerywrap/GWFrameSetCalc.h"
#include "qmk/gallerywrap/GWFrameSizeInfo.h"
#include "qmk/gallerywrap/IGWFrameSizeCalculator.h"

#include "FakeFrameSetting.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace qmk::model {
namespace {

// Outer size = front + 2 (t + f); the set's sizes are fixed numbers.
class PlainCalculator : public IGWFrameSizeCalculator {
public:
    // The caller passes thickness plus folding as one number; it has to agree with the setting
    // used beside it, or frame positions and outer sizes would no longer belong together.
    explicit PlainCalculator(int32_t grow)
        : grow_(grow) {}
    Size calcFrameOuterSize(const Size& front) const override {
        return Size(front.getWidth() + 2 * grow_, front.getHeight() + 2 * grow_);
    }
    // The fixed results differ in every number, so an assertion on 300 or 400 shows that the set's
    // outer size was used and not the circumscribed one.
    Size calcFramesCircumscribedSize(const GWFrameInfoList&) const override {
        return Size(100, 200);
    }
    Size calcFrameSetOuterSize(const GWFrameInfoList&) const override { return Size(300, 400); }
    // Hands back the whole outer size and ignores the second argument, so the image area of a set
    // is 300 x 400 here.
    Rect calcFrameSetImageArea(const Size& outer, const Size&) const override {
        return Rect(0, 0, outer.getWidth(), outer.getHeight());
    }
    std::vector<Rect> calcFrameInfoRectsOnUnionFrames(const GWFrameInfoList&) const override {
        return {};
    }
    Size calcFrameActualSize() const override { return Size(0, 0); }
    Size calcFrameActualSize(const Size100mm&) const override { return Size(0, 0); }

private:
    int32_t grow_;
};

// Every photo has the id 1 and differs in its pixel size alone, which is what the placement
// arithmetic depends on.
std::shared_ptr<GWImageInfo> photoOf(uint32_t width, uint32_t height) {
    auto info = std::make_shared<GWImageInfo>();
    info->initialize(*ImageID::create(1), "photo", 0, ImageSize{width, height});
    return info;
}

TEST(GWFrameLayout, TwoRowsOfThreeFramesSitOneSideApartInsideOneFold) {
    testing::FakeFrameSetting setting;
    setting.rows = 2;
    setting.columns = 3;
    setting.folding = 500;
    setting.thickness = 3800;
    // 3800 + 500 = 4300, the same amount the setting holds in two parts.
    const PlainCalculator calculator(4300);
    const auto frames = GWFrameInfoCreator::createFrameInfos(setting, calculator);
    ASSERT_EQ(frames.size(), 6u);
    // The first face starts after one side and one fold, 4300. Each further one adds a face and a
    // single side with no fold: 4300 + 20000 + 3800 = 28100, then 51900. Downwards it is 4300 +
    // 25000 + 3800 = 33100.
    const int32_t xs[] = {4300, 28100, 51900};
    for (size_t i = 0; i < frames.size(); ++i) {
        // Numbers start at 1 and run along the row first, so index 3 is frame 4 in column 0 of row
        // 1.
        EXPECT_EQ(frames[i]->getFrameNo(), int32_t(i + 1));
        EXPECT_EQ(frames[i]->getColumn(), int32_t(i % 3));
        EXPECT_EQ(frames[i]->getRow(), int32_t(i / 3));
        EXPECT_EQ(frames[i]->getLeft_100mm(), xs[i % 3]);
        EXPECT_EQ(frames[i]->getTop_100mm(), i < 3 ? 4300 : 33100);
        EXPECT_EQ(frames[i]->getOuterSize_100mm()->getWidth(), 28600);
    }

    // The image-size frame size takes the size given, else the default's.
    setting.sizeType = GWFrameSizeTypeBasedOnImageSize;
    setting.rows = 1;
    setting.columns = 1;
    const Size given(15000, 12000);
    EXPECT_EQ(
        GWFrameInfoCreator::createFrameInfos(setting, calculator, &given)[0]->getWidth_100mm(),
        15000);
    // With no size passed in, the width comes from this default, 20320.
    setting.defaultSize = GWFrameSizeInfo::create(GWFrameSizeTypeCustom, "PRESET_8x10", "8 x 10",
                                                  Size100mm(20320, 25400), false);
    EXPECT_EQ(GWFrameInfoCreator::createFrameInfos(setting, calculator)[0]->getWidth_100mm(),
              20320);
    // Without a current split there is no grid to lay out, and the result is an empty list, not a
    // single frame.
    setting.hasSplit = false;
    EXPECT_TRUE(GWFrameInfoCreator::createFrameInfos(setting, calculator).empty());
}

TEST(GWFrameSet, NavigatesItsFramesAndCountsThePrintedParts) {
    testing::FakeFrameSetting setting;
    setting.columns = 3;
    const PlainCalculator calculator(0);
    const auto frames = GWFrameInfoCreator::createFrameInfos(setting, calculator);
    const auto set = GWFrameSet::create(calculator, frames);
    EXPECT_EQ(set->getOuterSize().getWidth(), 300);
    EXPECT_EQ(set->getImageArea().getHeight(), 400);
    // Three frames exist, yet the page count stays at 1 until there is an image.
    EXPECT_EQ(set->getTotalPageCount(), 1u);
    EXPECT_EQ(set->getCurrentFrameIndex(), GWFrameSet::kNoIndex);
    set->changeCurrentFrame(2);
    EXPECT_EQ(set->getCurrentPageNum(), 1u); // no images yet
    EXPECT_FALSE(set->getIsGotoPreviousPageEnable());

    const auto photo = photoOf(6000, 4000);
    photo->changeSplitCount(3, false);
    // The index starts at 0, so this takes the second part, page 2, out of the print.
    photo->splitImageInfoAt(1)->setPrintTarget(false);
    set->changeImage(Size(60000, 40000), photo);
    // New frames count the pages again.
    set->updateFrameInfos(calculator, GWFrameInfoCreator::createFrameInfos(setting, calculator));
    set->changeCurrentFrame(3);
    // The total still counts the part that is not printed; printablePageCount below leaves it out.
    EXPECT_EQ(set->getTotalPageCount(), 3u);
    EXPECT_EQ(set->getCurrentPageNum(), 3u);
    EXPECT_TRUE(set->getIsGotoPreviousPageEnable());
    EXPECT_FALSE(set->getIsGotoNextPageEnable());
    // Frame number 3 sits at index 2; the neighbour lookups below take the number, not the index.
    EXPECT_EQ(set->getCurrentFrameIndex(), 2u);
    EXPECT_EQ(set->getPreviousFrameInfo(3)->getFrameNo(), 2);
    // There is no wrapping round at the end: the last frame has a null successor.
    EXPECT_EQ(set->getNextFrameInfo(3), nullptr);
    EXPECT_EQ(set->printablePageCount(), 2);
    EXPECT_EQ(set->printablePageNumbers(), (std::vector<int32_t>{1, 3}));
    // The set works on the photo it was given, so a split changed on the photo alone shows at once
    // in the set's counts. Four parts no longer match the three frames.
    photo->changeSplitCount(4, true);
    EXPECT_EQ(set->printablePageCount(), 0);
}

TEST(GWFrameSetCalc, PlacesTheImageSoTheFrameSetStaysOnIt) {
    const auto photo = photoOf(6000, 4000);
    const Size100mm square(25400, 25400);
    double scale = 0;
    Point center;
    GWFrameSetCalc::calcDefaultFrameSetPositionProc(*photo, square, 0, &scale, &center);
    // 25400 is 254 mm or 10 inches, 720 points, and the scale is points per pixel. Covering the
    // height needs 720 / 4000 = 0.18 and the width 720 / 6000 = 0.12; the larger one wins, so no
    // edge of the square leaves the image.
    EXPECT_DOUBLE_EQ(scale, 0.18);
    EXPECT_EQ(center.getX(), 3000);
    EXPECT_EQ(center.getY(), 2000);

    scale = 0.18;
    // The centre lies 500 pixels from the left edge, so half the square, 360 points, must fit into
    // them: 360 / 500 = 0.72.
    GWFrameSetCalc::adjustFrameSetPosition(*photo, square, 0, &scale, Point(500, 2000));
    EXPECT_NEAR(scale, 0.72, 1e-12);
    // The nearest edge is 1000 pixels away, which needs at least 360 / 1000 = 0.36; the result
    // lies slightly above that.
    EXPECT_NEAR(GWFrameSetCalc::validate(*photo, square, 0.18, Point(1000, 2000)), 0.3604417, 1e-7);
    // A step of 5 enlarges by five thousandths: 0.18 x 1.005 = 0.1809.
    EXPECT_DOUBLE_EQ(GWFrameSetCalc::adjustImageScale(0.18, 5), 0.1809);
    // Covering the square from a photo 10 pixels wide would take 360 / 5 = 72. Here the scale
    // passed in comes back unchanged.
    EXPECT_EQ(GWFrameSetCalc::validate(*photoOf(10, 5000), square, 0.5, Point(5, 2500)), 0.5);

    double horizontal = 0;
    double vertical = 0;
    // The trimming scale is the share of the image the square covers: 720 / 0.18 = 4000 of 6000
    // pixels, about 0.667. calcImageScale then goes the other way and must arrive at 0.18 again.
    GWFrameSetCalc::calcTrimingScale(*photo, square, 0.18, 0, &horizontal, &vertical);
    EXPECT_NEAR(horizontal, 720.0 / 0.18 / 6000, 1e-12);
    GWFrameSetCalc::calcImageScale(*photo, square, 0, horizontal, vertical, &scale,
                                   Point(3000, 2000));
    EXPECT_NEAR(scale, 0.18, 1e-9);

    Rect whole;
    GWFrameSetCalc::calcWholeRect(0.18, Point(3000, 2000), square, 0, &whole);
    EXPECT_EQ(whole.getLeft(), 1000);
    EXPECT_EQ(whole.getWidth(), 4000);
    Rect turned;
    // A quarter turn takes the old top, 20, as the left and measures the new top from the old
    // right edge: 100 - 10 - 30 = 60. Width and height change places.
    GWFrameSetCalc::calcRotateFrameRect(Rect(10, 20, 30, 40), Size(100, 200), 1, &turned);
    EXPECT_EQ(turned.getLeft(), 20);
    EXPECT_EQ(turned.getTop(), 60);
    EXPECT_EQ(turned.getWidth(), 40);

    Rect front;
    Rect withSides;
    int32_t side = 0;
    // The frame is the left half of the square: 12700 is 360 points, or 2000 pixels at 0.18,
    // starting at 3000 - 2000 = 1000. The image effect takes the sides from the picture as well,
    // so the source with sides starts at 1000 - 1000 = 0.
    GWFrameSetCalc::calcSrcRect(0.18, Point(3000, 2000), square, Size100mm(25400, 25400),
                                Rect(0, 0, 12700, 25400), 0, GWFrameSideEffectType::Image, &front,
                                &withSides, &side);
    EXPECT_EQ(front.getLeft(), 1000);
    EXPECT_EQ(front.getWidth(), 2000);
    EXPECT_EQ(side, 1000);
    EXPECT_EQ(withSides.getLeft(), 0);
    // A mirrored side reuses pixels of the front face, so the source does not reach beyond it.
    GWFrameSetCalc::calcSrcRect(0.18, Point(3000, 2000), square, Size100mm(25400, 25400),
                                Rect(0, 0, 12700, 25400), 0, GWFrameSideEffectType::MirrorImage,
                                &front, &withSides, &side);
    EXPECT_EQ(withSides.getLeft(), front.getLeft());
}

} // namespace
} // namespace qmk::model
