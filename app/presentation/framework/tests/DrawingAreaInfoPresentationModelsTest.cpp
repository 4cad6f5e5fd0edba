// The drawing-area information models: which setters call back on creation
// and which changes of their rectangles count (identity, not value).
#include "qmk/presentation/framework/ClipAreaInfoPresentationModel.h"
#include "qmk/presentation/framework/DrawFilterInfoPresentationModel.h"
#include "qmk/presentation/framework/ExcludeAreaInfoPresentationModel.h"
#include "qmk/presentation/framework/ItemContentPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

using presentationtest::PresentationTest;
using AreaInfoNames = std::vector<std::string>;
using DrawingAreaInfo = PresentationTest;

TEST_F(DrawingAreaInfo, CreateCallsBackOnlyForTheValuesThatDifferFromTheDefaults) {
    struct Case {
        std::string item, content;
        AreaInfoNames calls;
    };
    const std::vector<Case> cases = {
        {"", "", {"Constructed"}},
        {"Size", "", {"Constructed", "ItemChanged"}},
        {"Size", "10 x 20", {"Constructed", "ItemChanged", "ContentChanged"}},
    };
    for (const Case& c : cases) {
        harness.clearCalls();
        const auto line = ItemContentPresentationModel::create(c.item, c.content);
        EXPECT_EQ(harness.callsOf(*line), c.calls) << c.item << "/" << c.content;
        EXPECT_EQ(line->getItem(), c.item);
        EXPECT_EQ(line->getContent(), c.content);
    }

    const auto rect = RectDoublePresentationModel::create(1, 2, 3, 4);
    const auto filter = DrawFilterInfoPresentationModel::create(rect, 0);
    EXPECT_EQ(harness.callsOf(*filter), (AreaInfoNames{"Constructed", "DrawAreaRectChanged"}));
    EXPECT_EQ(filter->getDrawAreaRect(), rect);
    const auto dimmed = DrawFilterInfoPresentationModel::create(rect, 128);
    EXPECT_EQ(harness.callsOf(*dimmed),
              (AreaInfoNames{"Constructed", "DrawAreaRectChanged", "OutsideAlphaChanged"}));

    const auto none =
        ExcludeAreaInfoPresentationModel::create(std::vector<common::RectValue<double>>{});
    EXPECT_EQ(harness.callsOf(*none), (AreaInfoNames{"Constructed"}));
    EXPECT_TRUE(none->getExcludeRects().empty());
    const auto two = ExcludeAreaInfoPresentationModel::create({{0, 0, 10, 10}, {20, 30, 40, 50}});
    EXPECT_EQ(harness.callsOf(*two), (AreaInfoNames{"Constructed", "ExcludeRectsChanged"}));
    ASSERT_EQ(two->getExcludeRects().size(), 2u);
    EXPECT_EQ(two->getExcludeRects()[1]->getValue().top, 30.0);
    EXPECT_EQ(ExcludeAreaInfoPresentationModel::create({5, 6, 7, 8})->getExcludeRects().size(), 1u);
}

TEST_F(DrawingAreaInfo, RectanglesCountByIdentityNotByValue) {
    const auto a = RectDoublePresentationModel::create(0, 0, 10, 10);
    const auto b = RectDoublePresentationModel::create(20, 0, 10, 10);
    const auto area = ExcludeAreaInfoPresentationModel::create();
    area->setExcludeRects({a, b});
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<RectDoublePresentationModel>> rects;
        bool fires;
    };
    const std::vector<Case> cases = {
        {"the same objects in a new vector", {a, b}, false},
        {"the same objects in another order", {b, a}, true},
        {"an equal copy in place of one", {b, RectDoublePresentationModel::create(*a)}, true},
        {"one object left out", {b}, true},
    };
    for (const Case& c : cases) {
        harness.clearCalls();
        area->setExcludeRects(c.rects);
        EXPECT_EQ(harness.callsOf(*area),
                  c.fires ? AreaInfoNames{"ExcludeRectsChanged"} : AreaInfoNames{})
            << c.what;
    }

    const auto clip = ClipAreaInfoPresentationModel::create(a);
    harness.clearCalls();
    clip->setClipRect(a);
    EXPECT_TRUE(harness.callsOf(*clip).empty());
    const auto equal = RectDoublePresentationModel::create(*a);
    clip->setClipRect(equal);
    EXPECT_EQ(harness.callsOf(*clip), (AreaInfoNames{"ClipRectChanged"}));
    // The clip area follows the rectangle it holds only; the rectangle's own
    // changes reach the user interface through the rectangle.
    EXPECT_FALSE(a->hasObserver(clip.get()));
    EXPECT_TRUE(equal->hasObserver(clip.get()));
    harness.clearCalls();
    equal->setWidth(99);
    EXPECT_TRUE(harness.callsOf(*clip).empty());
    EXPECT_EQ(harness.callsOf(*equal), (AreaInfoNames{"WidthChanged"}));
}

} // namespace
} // namespace qmk::view_model
