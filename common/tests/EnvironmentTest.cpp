// The environment: its write-once process values (unit, decimal separator,
// language, launch kind and host type) and the model that announces them.
#include "qmk/common/Environment.h"

#include "ScopedVariable.h"

#include <gtest/gtest.h>

#include <vector>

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

// Every announcement the environment makes, in order.
struct EnvironmentAnnouncements : Observer {
    std::vector<PropertyId> ids;
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        ids.push_back(id);
    }
};

TEST_F(EnvironmentTest, TheModelTakesTheLocalesSeparatorAndTheLaunchKindWhenCreated) {
    Environment::storeProcessLaunchAppType(LaunchAppType::Photoshop);
    {
        const qmk::testing::ScopedVariable locale("LC_ALL", "de_DE.UTF-8");
        const auto environment = Environment::create();
        EXPECT_EQ(environment->getCurrentFloatingPointType(), FloatingPointType::Comma);
        EXPECT_EQ(environment->getLaunchType(), LaunchAppType::Photoshop);
        EXPECT_TRUE(Environment::isArchitectureX64());
    }
    EXPECT_EQ(Environment::floatingPointType(), FloatingPointType::Comma);
    EXPECT_EQ(Environment::getFloatingPointType(), ",");

    // Arabic writes U+066B: neither "." nor ",", so the period.
    Environment::resetProcessValuesForTesting();
    const qmk::testing::ScopedVariable locale("LC_ALL", "ar_EG.UTF-8");
    const auto environment = Environment::create();
    EXPECT_EQ(environment->getCurrentFloatingPointType(), FloatingPointType::Period);
    EXPECT_EQ(Environment::getFloatingPointType(), ".");
}

TEST_F(EnvironmentTest, TheSeparatorTypeReadsTheFirstThreeBytes) {
    struct SeparatorCase {
        const char* separator;
        FloatingPointType type;
    };
    for (const SeparatorCase& c : {SeparatorCase{",", FloatingPointType::Comma},
                                   SeparatorCase{".", FloatingPointType::Period},
                                   SeparatorCase{"\u066B", FloatingPointType::Period},
                                   SeparatorCase{"", FloatingPointType::Period},
                                   SeparatorCase{",,", FloatingPointType::Period}}) {
        EXPECT_EQ(Environment::floatingPointTypeOf(c.separator), c.type) << c.separator;
    }
}

TEST_F(EnvironmentTest, ALaterUnitIsAnnouncedButTheFirstOneAndItsDecimalsStay) {
    const auto environment = Environment::create();
    EnvironmentAnnouncements announcements;
    environment->addObserver(&announcements);
    EXPECT_EQ(Environment::getNumberOfDecimals(), 2);

    environment->setCurrentUnitType(UnitType::Inch);
    EXPECT_FALSE(Environment::isMetric());
    EXPECT_EQ(Environment::getNumberOfDecimals(), 3);
    EXPECT_EQ(environment->getCurrentUnitType(), UnitType::Inch);

    environment->setCurrentUnitType(UnitType::Metric);
    EXPECT_EQ(announcements.ids, (std::vector<PropertyId>{pid::Environment_CurrentUnitType,
                                                          pid::Environment_CurrentUnitType}));
    EXPECT_EQ(Environment::unitType(), UnitType::Inch);
    EXPECT_EQ(Environment::getNumberOfDecimals(), 3);
    EXPECT_EQ(environment->getCurrentUnitType(), UnitType::Inch);
    environment->removeObserver(&announcements);
}

TEST_F(EnvironmentTest, TheLanguageIsTheFirstOneTheModelStores) {
    EXPECT_EQ(Environment::languageType(), LanguageType::English);
    EXPECT_EQ(Environment::languageID(), "");
    const auto environment = Environment::create();
    EXPECT_EQ(environment->getCurrentLanguageType(), LanguageType{});
    environment->setCurrentLanguageID("de");
    environment->setCurrentLanguageType(LanguageType::German);
    environment->setCurrentLanguageType(LanguageType::French);
    environment->setCurrentLanguageID("fr");
    EXPECT_EQ(Environment::languageType(), LanguageType::German);
    EXPECT_EQ(Environment::languageID(), "de");
    EXPECT_EQ(environment->getCurrentLanguageID(), "de");
}

TEST_F(EnvironmentTest, ApplicationInfosGiveTheWorkingFolderAndTheHostsVersion) {
    EXPECT_EQ(Environment::workingDirPath(), "");
    EXPECT_EQ(Environment::launchAppMajorVersion(), 0);
    Environment::initializeApplicationInfos("/opt/marquetta/bin/marquetta",
                                            LaunchAppType::RawDevelopmentHost,
                                            PluginAppType::RawDevelopmentHost, 4, 2);
    EXPECT_EQ(Environment::workingDirPath(), "/opt/marquetta/bin");
    EXPECT_EQ(Environment::launchAppType(), LaunchAppType::RawDevelopmentHost);
    EXPECT_EQ(Environment::pluginAppType(), PluginAppType::RawDevelopmentHost);
    EXPECT_EQ(Environment::launchAppMajorVersion(), 4);
    EXPECT_EQ(Environment::launchAppMinorVersion(), 2);
    Environment::initializeApplicationInfos("marquetta", LaunchAppType::Files,
                                            PluginAppType::Marquetta, 0, 0);
    EXPECT_EQ(Environment::workingDirPath(), "");
}

TEST(LanguageType, ALoopFromBeginToEndVisitsTheTenLanguagesInOrder) {
    std::vector<int32_t> visited;
    for (const LanguageType type : LanguageType{}) {
        visited.push_back(static_cast<int32_t>(type));
    }
    EXPECT_EQ(visited, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(static_cast<int32_t>(end(LanguageType::Korean)), 11);
    EXPECT_EQ(begin(LanguageType::Korean), LanguageType::Japanese);
}

} // namespace
