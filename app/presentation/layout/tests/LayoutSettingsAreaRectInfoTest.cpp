// The slot's values as shown in the turned preview, for each preview angle.
#include "qmk/presentation/layout/LayoutSettingsAreaRectInfoCalculator.h"
#include "qmk/presentation/layout/LayoutSettingsAreaRectInfoFactory.h"

#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <array>

namespace qmk::view_model {
namespace {

using Four = std::array<int32_t, 4>;

Four rectValues(const model::Rect& rect) {
    return {rect.getLeft(), rect.getTop(), rect.getWidth(), rect.getHeight()};
}

Four rectValues(const RectPresentationModel& rect) {
    return {rect.getLeft(), rect.getTop(), rect.getWidth(), rect.getHeight()};
}

Four marginValues(const model::Margin& margin) {
    return {margin.getLeft(), margin.getTop(), margin.getRight(), margin.getBottom()};
}

class LayoutSettingsAreaRectInfoTest : public presentationtest::PresentationTest {
protected:
    // A slot on A4 portrait and its margins as the layout publishes them.
    const std::shared_ptr<model::Rect> paper_ = model::Rect::create(0, 0, 21000, 29700);
    const std::shared_ptr<model::Rect> slot_ = model::Rect::create(1000, 2000, 3000, 4000);
    const std::shared_ptr<model::Margin> margin_ = model::Margin::create(1000, 2000, 17000, 23700);
};

TEST_F(LayoutSettingsAreaRectInfoTest, ShowsTheSlotAsSeenInThePreviewForEachAngle) {
    struct Case {
        int32_t angle;
        Four shown;  // left, top, width, height
        Four margin; // left, top, right, bottom as displayed
    };
    const Case cases[] = {
        {0, {1000, 2000, 3000, 4000}, {1000, 2000, 17000, 23700}},
        {1, {23700, 1000, 4000, 3000}, {23700, 1000, 2000, 17000}},
        {2, {1000, 2000, 3000, 4000}, {1000, 2000, 17000, 23700}}, // a half turn: unturned
        {3, {2000, 17000, 4000, 3000}, {2000, 17000, 23700, 1000}},
        {7, {1000, 2000, 3000, 4000}, {1000, 2000, 17000, 23700}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        const auto info = LayoutSettingsAreaRectInfoFactory::create(c.angle);
        EXPECT_EQ((Four{info->getLeft(slot_, paper_), info->getTop(slot_, paper_),
                        info->getWidth(slot_), info->getHeight(slot_)}),
                  c.shown);
        const auto current = info->getCurrentImageRect_100mm(slot_, margin_, paper_);
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(rectValues(*current), c.shown);
        EXPECT_EQ(rectValues(*LayoutSettingsAreaRectInfoCalculator::getCurrentImageRect_100mm(
                      c.angle, *slot_, *margin_, *paper_)),
                  c.shown);
        EXPECT_EQ(marginValues(*info->rotatedMargin(margin_)), c.margin);
        // The model's objects are never changed.
        EXPECT_EQ(rectValues(*slot_), (Four{1000, 2000, 3000, 4000}));
    }
}

TEST_F(LayoutSettingsAreaRectInfoTest, LimitsFollowTheModelQuantityEachFieldMapsTo) {
    const auto limitRect = RectPresentationModel::create(100, 200, 300, 400);
    auto positions = MarginPresentationModel::create();
    positions->setLeft(10);
    positions->setTop(20);
    positions->setRight(30);
    positions->setBottom(40);
    struct Case {
        int32_t angle;
        Four shown;
        Four margin;
    };
    const Case cases[] = {{0, {100, 200, 300, 400}, {10, 20, 30, 40}},
                          {1, {40, 10, 400, 300}, {40, 10, 20, 30}},
                          {3, {200, 30, 400, 300}, {20, 30, 40, 10}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        const auto info = LayoutSettingsAreaRectInfoFactory::create(c.angle);
        EXPECT_EQ(rectValues(*info->getMinImageRect_100mm(limitRect, positions)), c.shown);
        EXPECT_EQ(rectValues(*info->getMaxImageRect_100mm(limitRect, positions)), c.shown);
        const auto margin = info->rotatedMargin(positions);
        EXPECT_EQ(
            (Four{margin->getLeft(), margin->getTop(), margin->getRight(), margin->getBottom()}),
            c.margin);
    }
}

TEST_F(LayoutSettingsAreaRectInfoTest, UnturnedMappingHandsBackTheVeryObjects) {
    const auto info = LayoutSettingsAreaRectInfoFactory::create(0);
    EXPECT_EQ(info->rotatedMargin(margin_), margin_);
    const auto positions = MarginPresentationModel::create();
    EXPECT_EQ(info->rotatedMargin(positions), positions);
    const auto limitRect = RectPresentationModel::create(1, 2, 3, 4);
    EXPECT_EQ(info->getMinImageRect_100mm(limitRect, positions), limitRect);
}

TEST_F(LayoutSettingsAreaRectInfoTest, CommittedValuesWithoutAMediatorChangeNothing) {
    for (const int32_t angle : {0, 1, 3}) {
        const auto info = LayoutSettingsAreaRectInfoFactory::create(angle);
        info->setLeft(nullptr, 100);
        info->setTop(nullptr, 100);
        info->setWidth(nullptr, 100);
        info->setHeight(nullptr, 100);
        info->setRotatedMarginLeft(nullptr, 100);
        info->setRotatedMarginTop(nullptr, 100);
        info->setRotatedMarginRight(nullptr, 100);
        info->setRotatedMarginBottom(nullptr, 100);
    }
    EXPECT_EQ(rectValues(*slot_), (Four{1000, 2000, 3000, 4000}));
}

} // namespace
} // namespace qmk::view_model
