// Time stamps, formats and generated date-time identifiers (tests run in UTC).
#include "qmk/common/DateTimeUtil.h"
#include "qmk/common/DateTimeStringGenerator.h"

#include <gtest/gtest.h>

using qmk::model::DateTimeUtil;
using Format = qmk::model::DateTimeUtil::StringFormat;

TEST(DateTimeUtil, BuildsFormatStringsFromSeparators) {
    EXPECT_EQ(DateTimeUtil::makeFormatString(Format::DateTimeWithSeconds, "/", ":", " "),
              "%Y/%m/%d %H:%M:%S");
    EXPECT_EQ(DateTimeUtil::makeFormatString(Format::DateTime, "-", ".", "T"), "%Y-%m-%dT%H.%M");
    EXPECT_EQ(DateTimeUtil::makeFormatString(Format::Time, "/", ":", " "), "%H:%M");
    EXPECT_EQ(DateTimeUtil::makeFormatString(static_cast<Format>(5), "/", ":", " "), "");
}

TEST(DateTimeUtil, FormatsValidTimesAndNothingForInvalidOnes) {
    EXPECT_EQ(DateTimeUtil::toUTCTimeString(0, Format::Date, "_", ":", " "), "1970_01_01");
    EXPECT_EQ(DateTimeUtil::toUTCTimeString(1577934245, Format::DateTimeWithSeconds, "/", ":", " "),
              "2020/01/02 03:04:05");
    // After 2038.
    EXPECT_EQ(DateTimeUtil::toUTCTimeString(4102444800LL, Format::Date, "-", ":", " "),
              "2100-01-01");
    for (std::time_t bad : {std::time_t(-1), std::time_t(-86400)}) {
        EXPECT_EQ(DateTimeUtil::toLocalTimeString(bad, "%Y"), "");
        EXPECT_EQ(DateTimeUtil::toUTCTimeString(bad, "%Y"), "");
    }
    EXPECT_FALSE(DateTimeUtil::isValidTimeStamp(-1));
    EXPECT_TRUE(DateTimeUtil::isValidTimeStamp(0));
    std::tm calendar{};
    EXPECT_FALSE(DateTimeUtil::timeToUTC(-5, calendar));
}

TEST(DateTimeUtil, ConvertsBackAndForth) {
    std::tm calendar{};
    ASSERT_TRUE(DateTimeUtil::timeToUTC(1577934245, calendar));
    EXPECT_EQ(DateTimeUtil::utcToTime(calendar), 1577934245);
    ASSERT_TRUE(DateTimeUtil::timeToLocal(1577934245, calendar));
    EXPECT_EQ(DateTimeUtil::localToTime(calendar), 1577934245);
}

TEST(DateTimeUtil, ParsesOnlyWithTextAndFormat) {
    std::tm calendar{};
    calendar.tm_hour = 7;
    EXPECT_FALSE(DateTimeUtil::parseString("", "%Y", calendar));
    EXPECT_FALSE(DateTimeUtil::parseString("2020", "", calendar));
    EXPECT_EQ(calendar.tm_hour, 7);
    ASSERT_TRUE(DateTimeUtil::parseString("2020/01/02 rest", "%Y/%m/%d", calendar));
    EXPECT_EQ(calendar.tm_year, 120);
    EXPECT_EQ(calendar.tm_mday, 2);
    EXPECT_EQ(calendar.tm_hour, 7);
    EXPECT_FALSE(DateTimeUtil::parseString("abc", "%Y/%m/%d", calendar));
}

namespace {

class FixedClockGenerator : public qmk::model::UniqueDateTimeStringGenerator {
public:
    FixedClockGenerator()
        : UniqueDateTimeStringGenerator("Layout_", true, Format::DateTimeWithSeconds, "", "", "") {}
    std::time_t time = 1577934245;

protected:
    std::time_t currentTime() const override { return time; }
};

} // namespace

TEST(UniqueDateTimeStringGenerator, NumbersIdentifiersWithinOneSecond) {
    FixedClockGenerator generator;
    EXPECT_EQ(generator.generateID(), "Layout_20200102030405");
    EXPECT_EQ(generator.generateID(), "Layout_20200102030405_1");
    EXPECT_EQ(generator.generateID(), "Layout_20200102030405_2");
    generator.time += 1;
    EXPECT_EQ(generator.generateID(), "Layout_20200102030406");
    EXPECT_EQ(generator.generateID(), "Layout_20200102030406_1");
}
