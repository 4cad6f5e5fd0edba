// The rectangle and line drawing items: what a model-bound item announces
// on binding and on its model's changes, and what the free-standing ones in
// graphic units copy, call back and observe.
#include "qmk/presentation/framework/LineDrawDoublePresentationModel.h"
#include "qmk/presentation/framework/LineDrawPresentationModel.h"
#include "qmk/presentation/framework/RectDrawDoublePresentationModel.h"
#include "qmk/presentation/framework/RectDrawPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace qmk::view_model {
namespace {

using presentationtest::PresentationTest;
using DrawItemNames = std::vector<std::string>;
using DrawItemHeard = std::vector<std::pair<int32_t, model::Observer*>>;
using DrawItemPresentationModels = PresentationTest;

// What a drawing item announced: identifier and originator.
class DrawItemAnnouncements : public model::Observer {
public:
    DrawItemHeard heard;
    void recievePropertyChanged(model::PropertyId id, model::Observable*,
                                model::Observer* originator) override {
        heard.emplace_back(static_cast<int32_t>(id), originator);
    }
};

TEST_F(DrawItemPresentationModels, ModelBoundItemsFollowTheirDrawAndAnnounceEveryProperty) {
    const auto rectDraw =
        model::RectDraw::create(model::Rect(10, 20, 300, 400), 3, model::RgbaColor(255, 1, 2, 3),
                                model::RgbaColor(255, 4, 5, 6), 7);
    const auto rect = RectDrawPresentationModel::convert(rectDraw);
    EXPECT_EQ(rect->getDstRect(), RectPresentationModel::convert(rectDraw->getDstRect()));
    EXPECT_EQ(rect->getDstRect()->getWidth(), 300);
    EXPECT_EQ(rect->getFill()->getBlue(), 6);
    EXPECT_EQ(rect->getStrokeThickness(), 3u);
    DrawItemAnnouncements rectLog;
    rect->addObserver(&rectLog);

    // The draw replaces its rectangle object: the item takes that object's
    // own presentation model.
    harness.clearCalls();
    const auto moved = model::Rect::create(0, 0, 5, 5);
    rectDraw->setDstRect(moved);
    EXPECT_EQ(rect->getDstRect(), RectPresentationModel::convert(moved));
    EXPECT_EQ(harness.callsOf(*rect), (DrawItemNames{"DstRectChanged"}));
    EXPECT_EQ(rectLog.heard, (DrawItemHeard{{752, nullptr}}));

    // An equal thickness does nothing; another one reaches the draw once.
    harness.clearCalls();
    rectLog.heard.clear();
    rect->setStrokeThickness(3);
    EXPECT_TRUE(harness.callsOf(*rect).empty());
    EXPECT_TRUE(rectLog.heard.empty());
    model::Observer* own = rect.get();
    rect->setStrokeThickness(9);
    EXPECT_EQ(rectDraw->getStrokeThickness(), 9u);
    EXPECT_EQ(rectLog.heard, (DrawItemHeard{{756, own}}));

    // Unbinding empties and zeroes everything and tells everything.
    harness.clearCalls();
    rectLog.heard.clear();
    rect->setModel(nullptr);
    EXPECT_EQ(rect->getDstRect(), nullptr);
    EXPECT_EQ(rect->getStroke(), nullptr);
    EXPECT_EQ(rect->getFill(), nullptr);
    EXPECT_EQ(rect->getStrokeThickness(), 0u);
    EXPECT_EQ(rect->getZIndex(), 0);
    EXPECT_EQ(harness.callsOf(*rect),
              (DrawItemNames{"DstRectChanged", "StrokeChanged", "StrokeThicknessChanged",
                             "FillChanged", "ZIndexChanged"}));
    EXPECT_EQ(rectLog.heard, (DrawItemHeard{{752, nullptr},
                                            {755, nullptr},
                                            {756, nullptr},
                                            {753, nullptr},
                                            {757, nullptr},
                                            {754, own}}));
    rect->removeObserver(&rectLog);

    const auto lineDraw = model::LineDraw::create(model::Point(1, 2), model::Point(30, 40),
                                                  model::RgbaColor(255, 0, 0, 0), 2, 5);
    const auto line = LineDrawPresentationModel::convert(lineDraw);
    EXPECT_EQ(line->getEndPoint_100mm()->getY(), 40);
    DrawItemAnnouncements lineLog;
    line->addObserver(&lineLog);
    harness.clearCalls();
    const auto start = model::Point::create(7, 8);
    lineDraw->setStartPoint_100mm(start);
    EXPECT_EQ(line->getStartPoint_100mm(), PointPresentationModel::convert(start));
    EXPECT_EQ(harness.callsOf(*line), (DrawItemNames{"StartPoint_100mmChanged"}));
    lineDraw->setZIndex(6);
    EXPECT_EQ(line->getZIndex(), 6);
    EXPECT_EQ(lineLog.heard, (DrawItemHeard{{358, nullptr}, {361, nullptr}}));

    harness.clearCalls();
    lineLog.heard.clear();
    line->setModel(nullptr);
    EXPECT_EQ(line->getStartPoint_100mm(), nullptr);
    EXPECT_EQ(line->getStroke(), nullptr);
    EXPECT_EQ(line->getStrokeThickness(), 0u);
    EXPECT_EQ(harness.callsOf(*line),
              (DrawItemNames{"StartPoint_100mmChanged", "EndPoint_100mmChanged", "StrokeChanged",
                             "StrokeThicknessChanged", "ZIndexChanged"}));
    model::Observer* lineOwn = line.get();
    EXPECT_EQ(lineLog.heard, (DrawItemHeard{{358, nullptr},
                                            {356, nullptr},
                                            {359, nullptr},
                                            {360, nullptr},
                                            {361, nullptr},
                                            {357, lineOwn}}));
    line->removeObserver(&lineLog);
}

TEST_F(DrawItemPresentationModels, FreeStandingRectanglesCopyTheirValuesAndCallBackForEach) {
    const auto stroke = RgbaColorPresentationModel::create(255, 10, 20, 30);
    const auto fill = RgbaColorPresentationModel::create(128, 1, 1, 1);
    const common::RectValue<double> value{1.5, 2.5, 30, 40};
    struct Case {
        const char* what;
        std::shared_ptr<RectDrawDoublePresentationModel> item;
        bool stroked, filled;
        DrawItemNames calls;
    };
    harness.clearCalls();
    const auto source = RectDoublePresentationModel::create(value);
    const std::vector<Case> cases = {
        {"rect model, outline",
         RectDrawDoublePresentationModel::create(*source, 2, *stroke, 4),
         true,
         false,
         {"Constructed", "DstRect_gunitChanged", "StrokeThicknessChanged", "StrokeChanged",
          "ZIndexChanged"}},
        {"rect model, outline and fill",
         RectDrawDoublePresentationModel::create(*source, 2, *stroke, *fill, 4),
         true,
         true,
         {"Constructed", "DstRect_gunitChanged", "StrokeThicknessChanged", "StrokeChanged",
          "FillChanged", "ZIndexChanged"}},
        {"value, outline",
         RectDrawDoublePresentationModel::create(value, 2, *stroke, 0),
         true,
         false,
         {"Constructed", "DstRect_gunitChanged", "StrokeThicknessChanged", "StrokeChanged"}},
        {"value, outline and fill",
         RectDrawDoublePresentationModel::create(value, 0, *stroke, *fill, 4),
         true,
         true,
         {"Constructed", "DstRect_gunitChanged", "StrokeChanged", "FillChanged", "ZIndexChanged"}},
        {"value, fill only",
         RectDrawDoublePresentationModel::create(value, *fill, 4),
         false,
         true,
         {"Constructed", "DstRect_gunitChanged", "FillChanged", "ZIndexChanged"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(harness.callsOf(*c.item), c.calls) << c.what;
        EXPECT_EQ(c.item->getStroke() != nullptr, c.stroked) << c.what;
        EXPECT_EQ(c.item->getFill() != nullptr, c.filled) << c.what;
        EXPECT_EQ(c.item->getExcludeArea_gunit(), nullptr) << c.what;
        // Fresh copies: the caller's objects are not the item's.
        EXPECT_NE(c.item->getDstRect_gunit(), source) << c.what;
        EXPECT_NE(c.item->getStroke(), stroke) << c.what;
        EXPECT_EQ(c.item->getDstRect_gunit()->getLeft(), 1.5) << c.what;
    }
    const auto& item = cases[1].item;
    EXPECT_EQ(item->getStroke()->getRed(), 10);
    source->setLeft(99);
    stroke->setRed(99);
    EXPECT_EQ(item->getDstRect_gunit()->getLeft(), 1.5);
    EXPECT_EQ(item->getStroke()->getRed(), 10);

    // Replacing the rectangle moves the item's registration to the new one;
    // a change inside it reaches only the rectangle's own callbacks.
    const auto old = item->getDstRect_gunit();
    const auto replacement = RectDoublePresentationModel::create(0, 0, 1, 1);
    item->setDstRect_gunit(replacement);
    EXPECT_FALSE(old->hasObserver(item.get()));
    EXPECT_TRUE(replacement->hasObserver(item.get()));
    harness.clearCalls();
    replacement->setWidth(7);
    EXPECT_TRUE(harness.callsOf(*item).empty());
    EXPECT_EQ(harness.callsOf(*replacement), (DrawItemNames{"WidthChanged"}));
}

TEST_F(DrawItemPresentationModels, FreeStandingLinesAreSolidUnlessDashedAndCopyTheirColour) {
    const auto stroke = RgbaColorPresentationModel::create(255, 10, 20, 30);
    harness.clearCalls();
    const auto solid = LineDrawDoublePresentationModel::create({0, 0}, {10, 0}, 1, *stroke, 2);
    EXPECT_EQ(solid->getDashLength_gunit(), 0.0);
    EXPECT_EQ(solid->getDashSpace_gunit(), 0.0);
    EXPECT_EQ(harness.callsOf(*solid),
              (DrawItemNames{"Constructed", "StartPoint_gunitChanged", "EndPoint_gunitChanged",
                             "StrokeThicknessChanged", "StrokeChanged", "ZIndexChanged"}));
    const auto dashed =
        LineDrawDoublePresentationModel::create({0, 0}, {10, 0}, 1, *stroke, 2, 4.0, 2.0);
    EXPECT_EQ(harness.callsOf(*dashed).back(), "DashSpace_gunitChanged");
    EXPECT_EQ(dashed->getEndPoint_gunit()->getX(), 10.0);
    stroke->setRed(99);
    EXPECT_EQ(dashed->getStroke()->getRed(), 10);

    struct Case {
        double dashLength;
        bool calls;
    };
    const std::vector<Case> sets = {{4.0, false}, {5.0, true}, {NAN, true}, {NAN, true}};
    for (const Case& c : sets) {
        harness.clearCalls();
        dashed->setDashLength_gunit(c.dashLength);
        EXPECT_EQ(harness.callsOf(*dashed),
                  c.calls ? DrawItemNames{"DashLength_gunitChanged"} : DrawItemNames{})
            << c.dashLength;
    }
}

} // namespace
} // namespace qmk::view_model
