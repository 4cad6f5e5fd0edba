// Localised texts through the resource manager: the key until the user
// interface installs its lookups, then theirs.
#include "qmk/common/ResourceManager.h"

#include "qmk/common/Environment.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

class ResourceManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResourceManager::resetForTesting();
        Environment::resetProcessValuesForTesting();
    }
    void TearDown() override {
        ResourceManager::resetForTesting();
        Environment::resetProcessValuesForTesting();
    }
};

TEST_F(ResourceManagerTest, AKeyStandsForItselfUntilItsLookupIsInstalled) {
    EXPECT_EQ(ResourceManager::getString("IDS_ANY_MM"), "IDS_ANY_MM");
    EXPECT_EQ(ResourceManager::getString(std::string("IDS_X"), {"a", "b"}), "IDS_X");
    EXPECT_EQ(ResourceManager::getString(static_cast<const char*>(nullptr)), "");

    // Only the plain form installed: the parameter form still gives the key.
    ResourceManager::initialize([](const char* key) { return std::string("<") + key + ">"; },
                                nullptr);
    EXPECT_EQ(ResourceManager::getString("IDS_X"), "<IDS_X>");
    EXPECT_EQ(ResourceManager::getString("IDS_X", {"7"}), "IDS_X");
    // An empty parameter list asks the plain form.
    EXPECT_EQ(ResourceManager::getString("IDS_X", {}), "<IDS_X>");

    ResourceManager::initialize(
        nullptr, [](const char* key, const std::vector<std::string>& parameters) {
            return std::string(key) + ":" + parameters.at(0) + "," + parameters.at(1);
        });
    EXPECT_EQ(ResourceManager::getString(std::string("IDS_X"), {"1", "2"}), "IDS_X:1,2");
    EXPECT_EQ(ResourceManager::getString("IDS_X"), "IDS_X");
}

TEST_F(ResourceManagerTest, TheUnitNameIsKeptFromItsFirstLookup) {
    Environment::storeProcessUnitType(UnitType::Inch);
    // Looked up before the tables are there, it stays the key.
    EXPECT_EQ(ResourceManager::getUnitString(), "IDS_ANY_INCHES");
    ResourceManager::initialize(
        [](const char* key) { return std::string(key) == "IDS_ANY_MM" ? "mm" : "inch"; }, nullptr);
    EXPECT_EQ(ResourceManager::getUnitString(), "IDS_ANY_INCHES");
    EXPECT_EQ(ResourceManager::getUnitString(true), "mm");
    EXPECT_EQ(ResourceManager::getUnitString(false), "inch");
}

} // namespace
} // namespace qmk::model
