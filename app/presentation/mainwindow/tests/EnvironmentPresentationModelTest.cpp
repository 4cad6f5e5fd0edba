// The environment presentation model and its registry over real model
// environments, through the harness.
#include "qmk/presentation/mainwindow/EnvironmentPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

namespace qmk::view_model {
namespace {

using presentationtest::PresentationTest;

class EnvironmentPresentation : public PresentationTest {};

TEST_F(EnvironmentPresentation, TheRegistryKeepsOnePresentationModelPerEnvironment) {
    auto environment = model::Environment::create();
    const auto first = EnvironmentPresentationModel::convert(environment);
    ASSERT_NE(first, nullptr);
    // convert works in both directions: from an environment to its one presentation model, and
    // from a presentation model back to its environment.
    EXPECT_EQ(EnvironmentPresentationModel::convert(environment), first);
    EXPECT_EQ(EnvironmentPresentationModel::convert(first), environment);
    // One made by create and bound is not the registry's.
    const auto own = EnvironmentPresentationModel::create();
    // Binding by hand does not replace the registered entry: the lookup below still returns the
    // first one.
    own->setModel(environment);
    EXPECT_NE(own, first);
    EXPECT_EQ(EnvironmentPresentationModel::convert(environment), first);

    const std::weak_ptr<EnvironmentPresentationModel> gone = first;
    environment.reset();
    // The test held the last owning pointer, so the presentation model does not keep its
    // environment alive.
    EXPECT_EQ(own->getModel(), nullptr);
    auto next = model::Environment::create();
    // A new environment must not be given the old entry, even if it happens to be created at the
    // freed address. The local variable still holds the first presentation model, so the
    // comparison is with a live object.
    EXPECT_NE(EnvironmentPresentationModel::convert(next), gone.lock());
    // The null pointer is typed because convert is overloaded, and a bare nullptr would fit both
    // directions.
    EXPECT_EQ(EnvironmentPresentationModel::convert(std::shared_ptr<model::Environment>()),
              nullptr);
}

TEST_F(EnvironmentPresentation, FollowsTheEnvironmentAndPushesItsOwnChangesOnce) {
    auto environment = model::Environment::create();
    const auto pm = EnvironmentPresentationModel::convert(environment);
    harness.clearCalls();
    environment->setCurrentUnitType(model::UnitType::Inch);
    EXPECT_EQ(pm->getCurrentUnitType(), model::UnitType::Inch);
    // The whole list is compared, so a second notification for the same change would fail here.
    EXPECT_EQ(harness.callsOf(*pm), std::vector<std::string>{"CurrentUnitTypeChanged"});

    harness.clearCalls();
    pm->setCurrentLanguageID("de");
    EXPECT_EQ(environment->getCurrentLanguageID(), "de");
    // The change it pushed does not come back to it.
    EXPECT_EQ(harness.callsOf(*pm), std::vector<std::string>{"CurrentLanguageIDChanged"});
    harness.clearCalls();
    // Setting the value it already holds notifies nobody.
    pm->setCurrentLanguageID("de");
    EXPECT_TRUE(harness.callsOf(*pm).empty());
}

TEST_F(EnvironmentPresentation, WithoutAnEnvironmentValuesResetAndSettersStillStore) {
    const auto pm = EnvironmentPresentationModel::create();
    {
        auto environment = model::Environment::create();
        environment->setCurrentLanguageID("fr");
        pm->setModel(environment);
        EXPECT_EQ(pm->getCurrentLanguageID(), "fr");
    }
    // The environment went with the block above, so the setter has nothing to push to; the value
    // is kept in the presentation model and still announced.
    harness.clearCalls();
    pm->setCurrentUnitType(model::UnitType::Inch);
    EXPECT_EQ(pm->getCurrentUnitType(), model::UnitType::Inch);
    EXPECT_EQ(harness.callsOf(*pm), std::vector<std::string>{"CurrentUnitTypeChanged"});

    auto other = model::Environment::create();
    pm->setModel(other);
    // Unbinding puts back the default values, which also clears the unit and language taken on
    // earlier.
    pm->setModel(nullptr);
    EXPECT_EQ(pm->getCurrentLanguageType(), model::LanguageType{});
    EXPECT_EQ(pm->getCurrentLanguageID(), "");
    EXPECT_EQ(pm->getCurrentUnitType(), model::UnitType{});
}

} // namespace
} // namespace qmk::view_model
