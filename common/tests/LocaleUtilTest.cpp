// Numbers and units in the user's locale, a fixed locale per case.
#include "qmk/common/LocaleUtil.h"

#include "ScopedVariable.h"

#include <gtest/gtest.h>

namespace qmk::common {
namespace {

using testing::ScopedVariable;

TEST(LocaleUtil, GermanNumbersAreWrittenAndReadWithTheirOwnSeparators) {
    const ScopedVariable locale("LC_ALL", "de_DE.UTF-8");
    EXPECT_EQ(LocaleUtil::toString(1234.5, "#,##0.0"), "1.234,5");
    EXPECT_EQ(LocaleUtil::toString(2.25, "0.00"), "2,25");
    EXPECT_EQ(LocaleUtil::decimalSeparator(), ",");

    struct ParseCase {
        const char* text;
        bool parsed;
        double value;
    };
    const ParseCase cases[] = {
        {"1,5", true, 1.5}, {"1.234,5", true, 1234.5}, {"-3", true, -3.0},
        {"x", false, 0.0},  {"", false, 0.0},          {"1,5 mm", false, 0.0},
    };
    for (const ParseCase& c : cases) {
        double value = 99.0;
        EXPECT_EQ(LocaleUtil::tryParse(c.text, value), c.parsed) << c.text;
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
}

TEST(LocaleUtil, TheLocaleIsReadAgainOnEveryCall) {
    {
        const ScopedVariable locale("LC_ALL", "en_US.UTF-8");
        EXPECT_EQ(LocaleUtil::toString(1234.5, "#,##0.0"), "1,234.5");
        double value = 0.0;
        EXPECT_TRUE(LocaleUtil::tryParse("1.5", value));
        EXPECT_DOUBLE_EQ(value, 1.5);
    }
    const ScopedVariable locale("LC_ALL", "fr_FR.UTF-8@euro");
    EXPECT_EQ(LocaleUtil::decimalSeparator(), ",");
    // Without a pattern the locale's own layout is kept.
    EXPECT_EQ(LocaleUtil::toString(0.5, ""), "0,5");
}

TEST(LocaleUtil, MetricUnlessTheLocaleMeasuresInUsUnits) {
    struct MetricCase {
        const char* locale;
        bool metric;
    };
    for (const MetricCase& c : {MetricCase{"de_DE.UTF-8", true}, MetricCase{"en_US.UTF-8", false},
                                MetricCase{"en_GB.UTF-8", true}, MetricCase{"ja_JP.UTF-8", true}}) {
        const ScopedVariable locale("LC_ALL", c.locale);
        EXPECT_EQ(LocaleUtil::isMetric(), c.metric) << c.locale;
    }
    // Without LC_ALL the measurement category's own variable decides.
    const ScopedVariable all("LC_ALL", "");
    const ScopedVariable measurement("LC_MEASUREMENT", "en_US.UTF-8");
    const ScopedVariable lang("LANG", "de_DE.UTF-8");
    EXPECT_FALSE(LocaleUtil::isMetric());
    EXPECT_EQ(LocaleUtil::decimalSeparator(), ",");
}

} // namespace
} // namespace qmk::common
