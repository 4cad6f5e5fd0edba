// Print qualities, clear coats, purposes, borderless margin levels and the
// launch-dependent abilities.
#include "AnnouncementLog.h"

#include "qmk/common/Environment.h"
#include "qmk/printsettings/ClearCoatInfo.h"
#include "qmk/printsettings/MarginBorderlessInfo.h"
#include "qmk/printsettings/PrintAbility.h"
#include "qmk/printsettings/PrintPurposeSetting.h"
#include "qmk/printsettings/PrintQualityInfo.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

using testing::AnnouncementLog;

// An identifier of -1 means no choice. Margin levels are the exception, as a new one starts at
// Level0.
TEST(PrintChoiceRecords, NewRecordsChooseNothing) {
    auto quality = PrintQualityInfo::create();
    EXPECT_EQ(static_cast<int32_t>(quality->getId()), -1);
    EXPECT_EQ(quality->getName(), "");
    EXPECT_FALSE(quality->getIsEnabled());
    EXPECT_FALSE(quality->getIsExisting());
    EXPECT_EQ(static_cast<int32_t>(ClearCoatInfo::create()->getId()), -1);
    EXPECT_EQ(static_cast<int32_t>(PrintPurposeSetting::create()->getId()), -1);
    auto margin = MarginBorderlessInfo::create();
    EXPECT_EQ(margin->getId(), MarginBorderlessLevel::Level0);
    EXPECT_EQ(margin->getName(), "");
    auto level = MarginBorderlessInfo::create("Wide", MarginBorderlessLevel::Level3);
    EXPECT_EQ(level->getName(), "Wide");
    EXPECT_EQ(level->getId(), MarginBorderlessLevel::Level3);
}

TEST(PrintChoiceRecords, AnUnchangedValueIsAnnouncedOnlyFromAnObserver) {
    auto quality = PrintQualityInfo::create();
    AnnouncementLog log;
    log.watch(*quality);
    // The flag of a new quality is already false, so the plain setter sees no change and announces
    // nothing.
    quality->setIsEnabled(false);
    EXPECT_TRUE(log.ids.empty());
    // The setter used by an observer announces even when the stored value stays the same.
    quality->setFromObserverIsEnabled(false, nullptr);
    EXPECT_EQ(log.ids, std::vector<PropertyId>{pid::PrintQualityInfo_IsEnabled});
    // This setter stores the name silently: the log still holds the single earlier entry, while
    // the getter returns the new text.
    quality->setForSelfName("quiet");
    EXPECT_EQ(log.ids.size(), 1u);
    EXPECT_EQ(quality->getName(), "quiet");
}

// The launch type belongs to the whole process, so it is cleared after each test to keep it from
// reaching the next one.
class PrintAbilityLaunch : public ::testing::Test {
protected:
    void TearDown() override { Environment::resetProcessValuesForTesting(); }
};

TEST_F(PrintAbilityLaunch, DepthReproductionNeedsTheRawDevelopmentLaunchAndTheFlag) {
    const LaunchAppType launches[] = {LaunchAppType::RawDevelopmentHost,
                                      LaunchAppType::LightroomFolder, LaunchAppType::Photoshop,
                                      LaunchAppType::Files};
    for (const LaunchAppType launch : launches) {
        // The launch type of the previous round has to be gone before the next one is stored, and
        // the assertion stops the test if storing fails.
        Environment::resetProcessValuesForTesting();
        ASSERT_TRUE(Environment::storeProcessLaunchAppType(launch));
        for (const bool flag : {true, false}) {
            auto ability = PrintAbility::create();
            ability->initializeAtStartup(flag);
            // Of the eight combinations of launch and flag, only RawDevelopmentHost with true
            // gives support. The printed number and flag tell which combination failed.
            EXPECT_EQ(ability->getIsDrpSupported(),
                      flag && launch == LaunchAppType::RawDevelopmentHost)
                << static_cast<int32_t>(launch) << " " << flag;
        }
    }
}

} // namespace
} // namespace qmk::model
