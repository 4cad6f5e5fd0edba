// The small platform functions on the Linux set: release tests, screens and
// scroll bars, calendar records, degrees and the environment's unit.
#include "qmk/common/Environment.h"
#include "qmk/common/MQTEnvironment.h"
#include "qmk/common/MQTSystemVersion.h"
#include "qmk/common/MQTViewInfoUtils.h"
#include "qmk/common/Math.h"
#include "qmk/common/Screen.h"
#include "qmk/common/TimeConversion.h"

#include <gtest/gtest.h>

#include <ctime>
#include <numbers>

namespace qmk::common {
namespace {

TEST(SystemVersion, EachTestHoldsFromItsReleaseNumberOn) {
    using T = SystemReleaseTest;
    struct ReleaseCase {
        double number;
        bool is10_11, is10_12, is10_13, from10_12, from10_13, from10_14, to10_11, to10_12, to10_13;
    };
    const ReleaseCase cases[] = {
        {1403.9, false, false, false, false, false, false, true, true, true},
        {1404.0, true, false, false, false, false, false, true, true, true},
        {1503.9, true, false, false, false, false, false, true, true, true},
        {1504.0, false, true, false, true, false, false, false, true, true},
        {1561.0, false, false, true, true, true, false, false, false, true},
        {1671.0, false, false, false, true, true, true, false, false, false},
    };
    for (const ReleaseCase& c : cases) {
        EXPECT_EQ(passesSystemReleaseTest(T::Is10_11, c.number), c.is10_11) << c.number;
        EXPECT_EQ(passesSystemReleaseTest(T::Is10_12, c.number), c.is10_12) << c.number;
        EXPECT_EQ(passesSystemReleaseTest(T::Is10_13, c.number), c.is10_13) << c.number;
        EXPECT_EQ(passesSystemReleaseTest(T::Is10_12_OrLater, c.number), c.from10_12) << c.number;
        EXPECT_EQ(passesSystemReleaseTest(T::Is10_13_OrLater, c.number), c.from10_13) << c.number;
        EXPECT_EQ(passesSystemReleaseTest(T::Is10_14_OrLater, c.number), c.from10_14) << c.number;
        EXPECT_EQ(passesSystemReleaseTest(T::Is10_11_OrEarlier, c.number), c.to10_11) << c.number;
        EXPECT_EQ(passesSystemReleaseTest(T::Is10_12_OrEarlier, c.number), c.to10_12) << c.number;
        EXPECT_EQ(passesSystemReleaseTest(T::Is10_13_OrEarlier, c.number), c.to10_13) << c.number;
    }
    // The running system is the newest release.
    EXPECT_TRUE(MQTIsSystemVersion10_14_OrLater());
    EXPECT_TRUE(MQTIsSystemVersion10_12_OrLater());
    EXPECT_FALSE(MQTIsSystemVersion10_13_OrEarlier());
    EXPECT_FALSE(MQTIsSystemVersion10_11());
}

TEST(PlatformFunctions, TheLinuxSetKnowsNoScreenAndNoScrollBar) {
    const Screen screen = Screen::getPrimaryScreen();
    EXPECT_EQ(screen.getWidth(), 0);
    EXPECT_EQ(screen.getHeight(), 0);
    EXPECT_EQ(screen.getWorkAreaWidth(), 0);
    EXPECT_EQ(screen.getWorkAreaHeight(), 0);
    EXPECT_EQ(MQTViewInfoUtils::getScrollerWidth(), 0.0);
}

TEST(PlatformFunctions, AnInvalidCalendarRecordHoldsMinusOneAndNoZone) {
    std::tm record{};
    record.tm_zone = "UTC";
    EXPECT_EQ(set_tm_to_invalidvalues(&record), -1);
    for (const int field :
         {record.tm_sec, record.tm_min, record.tm_hour, record.tm_mday, record.tm_mon,
          record.tm_year, record.tm_wday, record.tm_yday, record.tm_isdst}) {
        EXPECT_EQ(field, -1);
    }
    EXPECT_EQ(record.tm_gmtoff, -1);
    EXPECT_EQ(record.tm_zone, nullptr);

    std::tm converted{};
    const std::time_t before = -1;
    EXPECT_EQ(gmtime_s(&converted, &before), 22);
    EXPECT_EQ(converted.tm_year, -1);
    EXPECT_EQ(converted.tm_gmtoff, -1);
    const std::time_t epoch = 0;
    EXPECT_EQ(gmtime_s(&converted, &epoch), 0);
    EXPECT_EQ(converted.tm_year, 70);
    EXPECT_EQ(converted.tm_mon, 0);
    EXPECT_EQ(converted.tm_mday, 1);
    EXPECT_EQ(converted.tm_hour + converted.tm_min + converted.tm_sec, 0);
    EXPECT_EQ(gmtime_s(nullptr, &epoch), 22);
}

TEST(PlatformFunctions, DegreesBecomeRadiansAndTheUnitIsTheEnvironments) {
    EXPECT_EQ(Math::radian(180.0), std::numbers::pi);
    EXPECT_EQ(Math::radian(0.0), 0.0);
    EXPECT_DOUBLE_EQ(Math::radian(-90.0), -std::numbers::pi / 2);

    model::Environment::resetProcessValuesForTesting();
    EXPECT_TRUE(MQTIsMetric());
    model::Environment::storeProcessUnitType(model::UnitType::Inch);
    EXPECT_FALSE(MQTIsMetric());
    model::Environment::resetProcessValuesForTesting();
}

} // namespace
} // namespace qmk::common
