// The environment's write-once unit, decimal separator, launch kind and host type.
#include "qmk/common/Environment.h"

#include <gtest/gtest.h>

using namespace qmk::model;

namespace {

class EnvironmentTest : public ::testing::Test {
protected:
    void SetUp() override { Environment::resetProcessValuesForTesting(); }
    void TearDown() override { Environment::resetProcessValuesForTesting(); }
};

TEST_F(EnvironmentTest, StartsInMillimetresWithThePeriod) {
    EXPECT_EQ(Environment::unitType(), UnitType::Metric);
    EXPECT_TRUE(Environment::isMetric());
    EXPECT_EQ(Environment::getFloatingPointType(), ".");
    EXPECT_TRUE(Environment::isFloatingPoint());
}

TEST_F(EnvironmentTest, OnlyTheFirstStoredValueCounts) {
    EXPECT_TRUE(Environment::storeProcessUnitType(UnitType::Inch));
    EXPECT_FALSE(Environment::storeProcessUnitType(UnitType::Metric));
    EXPECT_FALSE(Environment::isMetric());
    EXPECT_TRUE(Environment::storeProcessFloatingPointType(FloatingPointType::Comma));
    EXPECT_FALSE(Environment::storeProcessFloatingPointType(FloatingPointType::Period));
    EXPECT_EQ(Environment::getFloatingPointType(), ",");
}

TEST_F(EnvironmentTest, LaunchKindAndHostTypeAreStoredOnceAndResetForTesting) {
    EXPECT_EQ(Environment::launchAppType(), LaunchAppType::Files);
    EXPECT_EQ(Environment::pluginAppType(), PluginAppType::Marquetta);
    EXPECT_TRUE(Environment::storeProcessLaunchAppType(LaunchAppType::Photoshop));
    EXPECT_FALSE(Environment::storeProcessLaunchAppType(LaunchAppType::Files));
    EXPECT_TRUE(Environment::storeProcessPluginAppType(PluginAppType::PhotoshopElements));
    EXPECT_FALSE(Environment::storeProcessPluginAppType(PluginAppType::Photoshop));
    EXPECT_EQ(Environment::launchAppType(), LaunchAppType::Photoshop);
    EXPECT_EQ(Environment::pluginAppType(), PluginAppType::PhotoshopElements);
    Environment::resetProcessValuesForTesting();
    EXPECT_EQ(Environment::launchAppType(), LaunchAppType::Files);
    EXPECT_TRUE(Environment::storeProcessLaunchAppType(LaunchAppType::RawDevelopmentHost));
}

TEST_F(EnvironmentTest,
       AnyUnitOtherThanMillimetresMeansInchesAndAnySeparatorOtherThanThePeriodTheComma) {
    Environment::storeProcessUnitType(static_cast<UnitType>(5));
    Environment::storeProcessFloatingPointType(static_cast<FloatingPointType>(9));
    EXPECT_FALSE(Environment::isMetric());
    EXPECT_EQ(Environment::getFloatingPointType(), ",");
}

TEST_F(EnvironmentTest, ResetForTestingAllowsANewFirstValue) {
    Environment::storeProcessUnitType(UnitType::Inch);
    Environment::resetProcessValuesForTesting();
    EXPECT_TRUE(Environment::isMetric());
    EXPECT_TRUE(Environment::storeProcessUnitType(UnitType::Inch));
}

} // namespace
