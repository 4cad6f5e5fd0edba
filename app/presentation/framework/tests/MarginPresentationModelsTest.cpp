// The margin presentation models and the rectangle and margin length
// snapshots: binding, pushes that come back only to the other presentation
// models, and the snapshot texts in millimetres and inches.
#include "qmk/common/Environment.h"
#include "qmk/presentation/framework/Margin100mmPresentationModel.h"
#include "qmk/presentation/framework/MarginLength100mmPresentationModel.h"
#include "qmk/presentation/framework/MarginPresentationModel.h"
#include "qmk/presentation/framework/RectLength100mmPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

using presentationtest::PresentationTest;
using MarginNames = std::vector<std::string>;
using MarginPresentation = PresentationTest;

// Counts what a model margin announced.
class MarginAnnouncements : public model::Observer {
public:
    // Each announcement counts, whatever its property and whoever caused it.
    int heard = 0;
    void recievePropertyChanged(model::PropertyId, model::Observable*, model::Observer*) override {
        ++heard;
    }
};

TEST_F(MarginPresentation, BindingCallsTheSidesInOrderAndPushesReachOnlyTheOthers) {
    const auto margin = model::Margin::create(1, 2, 3, 4);
    const auto pm = MarginPresentationModel::create();
    harness.clearCalls();
    // The four numbers are left, top, right and bottom, so the right side is 3. The callbacks
    // follow the same order.
    pm->setModel(margin);
    EXPECT_EQ(pm->getRight(), 3);
    EXPECT_EQ(harness.callsOf(*pm),
              (MarginNames{"LeftChanged", "TopChanged", "RightChanged", "BottomChanged"}));

    const auto second = MarginPresentationModel::create();
    second->setModel(margin);
    MarginAnnouncements log;
    margin->addObserver(&log);
    harness.clearCalls();
    // Left is 1 already. The plain setter compares first and returns, so neither the user
    // interface nor the model hears of it.
    pm->setLeft(1);
    EXPECT_TRUE(harness.calls().empty());
    EXPECT_EQ(log.heard, 0);
    // The view model's write is pushed even when equal, without a callback.
    pm->setFromViewModelLeft(1);
    EXPECT_EQ(log.heard, 1);
    EXPECT_TRUE(harness.callsOf(*pm).empty());
    // The model announces the push with pm as originator. pm ignores its own change, while the
    // second presentation model takes it and calls back.
    EXPECT_EQ(harness.callsOf(*second), (MarginNames{"LeftChanged"}));
    harness.clearCalls();
    // A plain setter with a new value calls back on its own presentation model. The model's
    // announcement then reaches only the second one, so each has exactly one TopChanged.
    pm->setTop(20);
    EXPECT_EQ(margin->getTop(), 20);
    EXPECT_EQ(second->getTop(), 20);
    EXPECT_EQ(harness.callsOf(*pm), (MarginNames{"TopChanged"}));
    EXPECT_EQ(harness.callsOf(*second), (MarginNames{"TopChanged"}));

    harness.clearCalls();
    // Without a model the sides fall back to 0, and all four callbacks run so that the user
    // interface does not keep showing the old numbers.
    pm->setModel(nullptr);
    EXPECT_EQ(pm->getTop(), 0);
    EXPECT_EQ(pm->getBottom(), 0);
    EXPECT_EQ(harness.callsOf(*pm),
              (MarginNames{"LeftChanged", "TopChanged", "RightChanged", "BottomChanged"}));
    // The margin was declared before the log and outlives it, so it must drop the pointer before
    // the log goes out of scope.
    margin->removeObserver(&log);
}

TEST_F(MarginPresentation, LengthSidesFollowTheirOwnLengthsAndTheObjectsTheMarginHolds) {
    const auto margin = model::Margin100mm::create();
    margin->getLeft()->setValue(1000);
    const auto pm = Margin100mmPresentationModel::convert(margin);
    ASSERT_TRUE(pm->getLeft());
    // convert returns the existing presentation model for a model object, so these are equal as
    // pointers and not just in value.
    EXPECT_EQ(pm->getLeft(), Length100mmPresentationModel::convert(margin->getLeft()));
    EXPECT_EQ(pm->getLeft()->getText(), "10.00");

    // A change inside a side reaches the side, not the margin.
    harness.clearCalls();
    // The margin follows which length object a side holds. The number inside is followed by the
    // side's own presentation model.
    margin->getLeft()->setValue(1500);
    EXPECT_TRUE(harness.callsOf(*pm).empty());
    EXPECT_EQ(harness.callsOf(*pm->getLeft()), (MarginNames{"TextChanged"}));

    // The margin replaces a side's length object.
    harness.clearCalls();
    const auto bottom = model::Length100mm::create(250, true);
    margin->setBottom(bottom);
    EXPECT_EQ(pm->getBottom(), Length100mmPresentationModel::convert(bottom));
    EXPECT_EQ(harness.callsOf(*pm), (MarginNames{"BottomChanged"}));

    // A side given to the margin hands its length to the model margin.
    const auto top = model::Length100mm::create(300, true);
    // This is the opposite direction: the setter takes the model length out of the presentation
    // model and stores that same object in the model margin.
    pm->setTop(Length100mmPresentationModel::convert(top));
    EXPECT_EQ(margin->getTop(), top);

    harness.clearCalls();
    pm->setModel(nullptr);
    // Unbound length sides are null, unlike the plain margin's sides, which become 0. A caller has
    // to check before using one.
    EXPECT_EQ(pm->getLeft(), nullptr);
    EXPECT_EQ(harness.callsOf(*pm),
              (MarginNames{"LeftChanged", "TopChanged", "RightChanged", "BottomChanged"}));
}

TEST_F(MarginPresentation, SnapshotsShowTheirValuesInTheUnitOfTheMomentAndStayDetached) {
    // One row per unit, with the texts of the same four values: -150, 0, 1000 and 2540.
    struct Case {
        model::UnitType unit;
        std::vector<std::string> texts;
    };
    // -150 is -1.50 mm, and -1.5 / 25.4 rounds to -0.059. In the same way 10 mm gives 0.394 and
    // 25.4 mm gives 1.000.
    const std::vector<Case> cases = {
        {model::UnitType::Metric, {"-1.50", "0.00", "10.00", "25.40"}},
        {model::UnitType::Inch, {"-0.059", "0.000", "0.394", "1.000"}},
    };
    for (const Case& c : cases) {
        // The unit is process-wide, so each pass drops what the pass before it stored. The new
        // unit must be in place before the snapshots are created, since their texts are written
        // then.
        model::Environment::resetProcessValuesForTesting();
        model::Environment::storeProcessUnitType(c.unit);
        const auto rect = RectPresentationModel::create(-150, 0, 1000, 2540);
        harness.clearCalls();
        const auto lengths = RectLength100mmPresentationModel::create(rect);
        // TopChanged runs even though top is 0: the property holds a part object, and going from
        // none to a length is a change whatever its value.
        EXPECT_EQ(harness.callsOf(*lengths),
                  (MarginNames{"Constructed", "LeftChanged", "TopChanged", "WidthChanged",
                               "HeightChanged"}));
        const std::vector<std::string> texts = {
            lengths->getLeft()->getText(), lengths->getTop()->getText(),
            lengths->getWidth()->getText(), lengths->getHeight()->getText()};
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(lengths->getLeft()->getValue(), -150);
        EXPECT_EQ(lengths->getHeight()->getValue(), 2540);
        // The snapshot copied its numbers, so a later change of the rectangle leaves its width at
        // 1000.
        rect->setWidth(5);
        EXPECT_EQ(lengths->getWidth()->getValue(), 1000);
        EXPECT_EQ(lengths->getWidth()->getModel(), nullptr);

        const auto margin = MarginPresentationModel::create();
        // Top is not set and keeps its default of 0. That supplies the second text, so the same
        // expected row fits the margin as well.
        margin->setLeft(-150);
        margin->setRight(1000);
        margin->setBottom(2540);
        const auto sides = MarginLength100mmPresentationModel::create(margin);
        const std::vector<std::string> sideTexts = {
            sides->getLeft()->getText(), sides->getTop()->getText(), sides->getRight()->getText(),
            sides->getBottom()->getText()};
        EXPECT_EQ(sideTexts, c.texts);
    }

    // Another part object counts as a change even with the same value.
    const auto lengths = RectLength100mmPresentationModel::create();
    const auto part = Length100mmPresentationModel::create(100);
    lengths->setLeft(part);
    harness.clearCalls();
    // The same object again is no change, so nothing is called.
    lengths->setLeft(part);
    EXPECT_TRUE(harness.callsOf(*lengths).empty());
    lengths->setLeft(Length100mmPresentationModel::create(100));
    EXPECT_EQ(harness.callsOf(*lengths), (MarginNames{"LeftChanged"}));
}

} // namespace
} // namespace qmk::view_model
