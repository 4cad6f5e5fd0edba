// The rotate-90 calculator: when pages count as turned, how rectangles and
// slots turn on the paper and back, and the initial rotation of images.
#include "qmk/layout/Rotate90AngleCalculator.h"
#include "qmk/layout/ImageSlotInfo.h"

#include "LayoutTestUtil.h"
#include "qmk/modeltest/FakeCategory.h"
#include "qmk/modeltest/FakePrintSetting.h"
#include "qmk/printsettings/PaperSizeInfo.h"

#include <gtest/gtest.h>

#include <optional>

using namespace qmk::model;
using qmk::model::fakes::FakeCategory;
using qmk::model::fakes::FakePrintSetting;

namespace {

struct RotateFixture {
    std::shared_ptr<FakeCategory> category = std::make_shared<FakeCategory>();
    std::shared_ptr<FakePrintSetting> printSetting = std::make_shared<FakePrintSetting>();
    Rotate90AngleCalculator calculator{category, printSetting};
};

} // namespace

TEST(Rotate90AngleCalculator, NestingNeverCountsAsTurned) {
    RotateFixture f;
    f.printSetting->rotate90 = true;
    EXPECT_TRUE(f.calculator.isActualRotate90Angle());
    f.category->category = kCategoryNesting;
    EXPECT_FALSE(f.calculator.isActualRotate90Angle());
    f.category->category = kCategoryArrange;
    f.printSetting->basedOnSquareImage = true;
    EXPECT_TRUE(f.calculator.isActualRotate90Angle());
    EXPECT_FALSE(f.calculator.isCurrentPageActualRotate90Angle());
}

TEST(Rotate90AngleCalculator, ExpiredAccessorsCountAsNone) {
    auto calculator = [] {
        RotateFixture f;
        f.printSetting->rotate90 = true;
        return Rotate90AngleCalculator(f.category, f.printSetting);
    }();
    EXPECT_FALSE(calculator.isActualRotate90Angle());
    EXPECT_EQ(calculator.getCurrentLayoutCategoryTypeID(), kCategoryStandard);
    auto slot = ImageSlotInfo::create(Rect::create(1, 2, 3, 4), true, 0, false, nullptr, nullptr);
    calculator.rotateImageSlot(*slot);
    EXPECT_EQ(*slot->getRect_100mm(), Rect(1, 2, 3, 4));
}

TEST(Rotate90AngleCalculator, TurnsARectangleOnThePaperAndBack) {
    RotateFixture f;
    RelativeImageRotate turn = 0;
    const Rect r(1000, 2000, 3000, 1000);
    const Rect turned = f.calculator.rotateRectOnPaper(true, Rect(0, 0, 21000, 29700), r, &turn);
    EXPECT_EQ(turned, Rect(2000, 17000, 1000, 3000));
    EXPECT_EQ(turn, 3);
    EXPECT_EQ(f.calculator.rotateRectOnPaper(false, Rect(0, 0, 29700, 21000), turned, &turn), r);
    EXPECT_EQ(turn, 1);
}

TEST(Rotate90AngleCalculator, TurnsASlotAndBackKeepingItsPrintFlag) {
    RotateFixture f;
    f.printSetting->rotate90 = true;
    f.printSetting->paper = Rect(0, 0, 21000, 29700);
    auto slot = ImageSlotInfo::create(Rect::create(1000, 2000, 3000, 1000), true, 0, false, nullptr,
                                      nullptr);
    slot->setIsPrintTarget(false);
    f.calculator.rotateImageSlot(*slot);
    // Turned counter-clockwise on the turned paper (29700 wide).
    EXPECT_EQ(*slot->getRect_100mm(), Rect(2000, 25700, 1000, 3000));
    EXPECT_EQ(slot->getRotate(), 3);
    EXPECT_FALSE(slot->isPrintTarget());
    EXPECT_DOUBLE_EQ(slot->getAspectRatio(), 1000.0 / 3000.0);
    f.calculator.resetRotateImageSlot(*slot);
    EXPECT_EQ(*slot->getRect_100mm(), Rect(1000, 2000, 3000, 1000));
    EXPECT_EQ(slot->getRotate(), 0);
    EXPECT_FALSE(slot->isPrintTarget());
}

TEST(Rotate90AngleCalculator, TurnsSidewaysOnlyPortraitOrSquareSizes) {
    RotateFixture f;
    f.printSetting->rotate90 = true;
    const struct {
        Size size;
        bool turned;
    } cases[] = {{Size(300, 200), false}, {Size(200, 200), true}, {Size(200, 300), true}};
    for (const auto& c : cases) {
        Size size(c.size.getWidth(), c.size.getHeight());
        unsigned a = 1, b = 2;
        LayoutMargin m{1, 2, 3, 4};
        int x = 5, y = 6;
        f.calculator.rotateSidewaysIfNeeds(size, a, b, m, x, y);
        EXPECT_EQ(a == 2 && b == 1 && x == 6 && y == 5, c.turned);
        EXPECT_EQ(m == (LayoutMargin{2, 3, 4, 1}), c.turned);
        EXPECT_EQ(size == Size::swap(c.size), c.turned);
    }
}

TEST(Rotate90AngleCalculator, ChoosesTheInitialRotationOfAnImage) {
    RotateFixture f;
    const Size landscapeImage(6000, 4000);
    const Size portraitSlot(2000, 3000);
    const struct {
        bool rotate90;
        bool basedOnImage;
        Size image;
        std::optional<ImageRotate> given;
        std::pair<ImageRotate, RelativeImageRotate> expected;
    } cases[] = {
        {false, false, landscapeImage, std::nullopt, {1, 0}},
        {true, false, landscapeImage, std::nullopt, {1, 2}},
        {true, false, Size(0, 0), std::nullopt, {0, 0}},
        // A square image on paper based on the image size ignores the turn.
        {true, true, Size(3000, 3000), std::nullopt, {0, 0}},
        {true, true, Size(3000, 3000), 2, {2, 0}},
        {false, false, landscapeImage, 2, {2, 1}},
        {true, false, landscapeImage, 2, {2, 3}},
        {true, true, landscapeImage, 2, {2, 0}},
        {true, true, landscapeImage, 1, {1, 3}},
    };
    for (const auto& c : cases) {
        f.printSetting->rotate90 = c.rotate90;
        f.printSetting->basedOnImage = c.basedOnImage;
        const ImageRotate given = c.given.value_or(0);
        EXPECT_EQ(f.calculator.getInitialIImageRotates(LayoutOrientationPortrait, portraitSlot,
                                                       c.image, c.given ? &given : nullptr),
                  c.expected)
            << c.rotate90 << c.basedOnImage << c.image.getWidth();
    }
}

TEST(Rotate90AngleCalculator, DefaultRotationUpdateKeepsTheAbsoluteRotation) {
    RotateFixture f;
    auto slot =
        ImageSlotInfo::create(Rect::create(0, 0, 2000, 3000), true, 0, false, nullptr, nullptr);
    slot->initializeRotate(0, 3);
    f.calculator.updateImageRotateBasedOnDefaultRotate(false, LayoutOrientationPortrait,
                                                       Size(6000, 4000), *slot);
    EXPECT_EQ(slot->getInitialRotate(), 1);
    EXPECT_EQ(slot->getRotate(), 3);
    f.calculator.updateImageRotateBasedOnDefaultRotate(false, LayoutOrientationPortrait, Size(0, 0),
                                                       *slot);
    EXPECT_EQ(slot->getRotate(), 0);
}

TEST(Rotate90AngleCalculator, DirectionRules) {
    EXPECT_EQ(Rotate90AngleCalculator::getImageDirection(0, Size(3, 2), LayoutOrientationPortrait),
              Rotate90AngleCalculator::Direction0);
    EXPECT_EQ(Rotate90AngleCalculator::getImageDirection(3, Size(2, 3), LayoutOrientationPortrait),
              Rotate90AngleCalculator::Direction2);
    EXPECT_EQ(Rotate90AngleCalculator::getImageDirection(0, Size(2, 2), LayoutOrientationPortrait),
              Rotate90AngleCalculator::Direction1);
    EXPECT_EQ(Rotate90AngleCalculator::getTargetDirection(Size(3, 2), Size(2, 2)),
              Rotate90AngleCalculator::Direction2);
    EXPECT_EQ(Rotate90AngleCalculator::getTargetDirection(Size(2, 3), Size(2, 2)),
              Rotate90AngleCalculator::Direction1);
}
