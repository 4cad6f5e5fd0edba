// The integer and double geometry presentation models: intersections,
// emptiness, the models made on demand, and what the observable double
// rectangle announces.
#include "qmk/presentation/framework/PointDoublePresentationModel.h"
#include "qmk/presentation/framework/PointPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/framework/RectPresentationModel.h"
#include "qmk/presentation/framework/SizePresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

using presentationtest::PresentationTest;
using GeometryNames = std::vector<std::string>;
using GeometryPresentationModels = PresentationTest;

// The identifiers an observable announced, in order.
class AnnouncementLog : public model::Observer {
public:
    std::vector<int32_t> ids;
    void recievePropertyChanged(model::PropertyId id, model::Observable*,
                                model::Observer*) override {
        ids.push_back(static_cast<int32_t>(id));
    }
};

TEST(GeometryIntersection, OverlapTouchingAndDisjointRectangles) {
    struct Case {
        common::RectValue<int32_t> a, b, expected;
    };
    const Case cases[] = {
        {{0, 0, 100, 50}, {60, 20, 100, 100}, {60, 20, 40, 30}},
        {{0, 0, 10, 10}, {10, 0, 5, 5}, {10, 0, 0, 5}},
        {{0, 0, 10, 10}, {20, 20, 5, 5}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const auto a = RectPresentationModel::create(c.a);
        const auto result = a->getIntersect(RectPresentationModel::create(c.b));
        const auto value = result->toRectIntType();
        EXPECT_EQ(value.left, c.expected.left);
        EXPECT_EQ(value.top, c.expected.top);
        EXPECT_EQ(value.width, c.expected.width);
        EXPECT_EQ(value.height, c.expected.height);
        EXPECT_EQ(result->getModel(), nullptr);
    }
}

TEST_F(GeometryPresentationModels, TheFourIntegerCreateCallsBackForEachValueInOrder) {
    const auto rect = RectPresentationModel::create(5, 6, 7, 8);
    EXPECT_EQ(harness.callsOf(*rect), (GeometryNames{"Constructed", "LeftChanged", "TopChanged",
                                                     "WidthChanged", "HeightChanged"}));
    const auto zero = RectPresentationModel::create(0, 0, 0, 0);
    EXPECT_EQ(harness.callsOf(*zero), (GeometryNames{"Constructed"}));
    EXPECT_TRUE(*zero == *RectPresentationModel::create());
    EXPECT_TRUE(*rect != *zero);
}

TEST_F(GeometryPresentationModels, ABoundRectangleFollowsOtherPartiesButNotItsOwnChanges) {
    const auto model = model::Rect::create(1, 2, 3, 4);
    const auto rect = RectPresentationModel::convert(model);
    harness.clearCalls();

    model->setWidth(30);
    EXPECT_EQ(rect->getWidth(), 30);
    EXPECT_EQ(harness.callsOf(*rect), (GeometryNames{"WidthChanged"}));

    harness.clearCalls();
    rect->setWidth(40);
    EXPECT_EQ(model->getWidth(), 40);
    EXPECT_EQ(harness.callsOf(*rect), (GeometryNames{"WidthChanged"}));
}

TEST_F(GeometryPresentationModels, EmptinessAndValidityOfDoubleRectangles) {
    struct Case {
        double left, top, width, height;
        bool empty, valid;
    };
    const Case cases[] = {
        {0, 0, 0, 0, true, true},
        {0, 0, -1, 0, false, false},
        {1, 0, 0, 0, false, true},
        {0, 0, 2, std::nan(""), false, false},
    };
    for (const Case& c : cases) {
        const auto rect = RectDoublePresentationModel::create(c.left, c.top, c.width, c.height);
        EXPECT_EQ(rect->isEmpty(), c.empty) << c.left << " " << c.width;
        EXPECT_EQ(rect->isValid(), c.valid) << c.left << " " << c.width;
    }
    const auto withNan = RectDoublePresentationModel::create(0, 0, 2, std::nan(""));
    EXPECT_FALSE(*withNan == *withNan);
}

TEST_F(GeometryPresentationModels, TheDoubleRectangleAnnouncesItsOwnIdentifiers) {
    const auto rect = RectDoublePresentationModel::create();
    AnnouncementLog log;
    rect->addObserver(&log);

    rect->setLeft(1.5);
    rect->setWidth(2.5);
    rect->setWidth(2.5);
    EXPECT_EQ(log.ids, (std::vector<int32_t>{744, 747}));

    log.ids.clear();
    const auto model = model::RectDouble::create(1, 2, 3, 4);
    rect->setModel(model);
    EXPECT_EQ(log.ids, (std::vector<int32_t>{744, 746, 747, 743, 745}));

    log.ids.clear();
    model->setHeight(9);
    EXPECT_EQ(rect->getHeight(), 9);
    EXPECT_EQ(log.ids, (std::vector<int32_t>{743}));
    rect->removeObserver(&log);
}

TEST_F(GeometryPresentationModels, AnUnboundPointMakesItsModelOnDemand) {
    const auto point = PointPresentationModel::create();
    point->setX(3);
    point->setY(4);
    harness.clearCalls();

    auto model = point->getModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->getX(), 3);
    EXPECT_EQ(model->getY(), 4);
    EXPECT_TRUE(harness.calls().empty());
    EXPECT_EQ(point->getModel(), model);

    model->setY(5);
    EXPECT_EQ(point->getY(), 5);
    EXPECT_EQ(harness.callsOf(*point), (GeometryNames{"YChanged"}));

    // The caller's pointer was the only owner: the binding lapses with it.
    const std::weak_ptr<model::Point> first = model;
    model.reset();
    EXPECT_TRUE(first.expired());
    const auto next = point->getModel();
    EXPECT_EQ(next->getY(), 5);
    EXPECT_TRUE(next->hasObserver(point.get()));

    const auto doublePoint = PointDoublePresentationModel::create(1.25, -2);
    EXPECT_EQ(PointDoublePresentationModel::convert(doublePoint)->getX(), 1.25);
}

TEST_F(GeometryPresentationModels, UnbindingASizeZeroesItAndCallsBothCallbacks) {
    const auto model = model::Size::create(10, 20);
    const auto size = SizePresentationModel::convert(model);
    EXPECT_EQ(size->getHeight(), 20);
    harness.clearCalls();

    size->setModel(nullptr);
    EXPECT_EQ(size->getWidth(), 0);
    EXPECT_EQ(size->getHeight(), 0);
    EXPECT_EQ(harness.callsOf(*size), (GeometryNames{"WidthChanged", "HeightChanged"}));
    // A size makes no model on demand.
    EXPECT_EQ(size->getModel(), nullptr);
}

} // namespace
} // namespace qmk::view_model
