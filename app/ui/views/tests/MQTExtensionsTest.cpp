// The text, number and colour helpers the views and formatters share.
#include "qmk/ui/views/MQTColorExtension.h"
#include "qmk/ui/views/MQTNumberExtension.h"
#include "qmk/ui/views/MQTStringExtension.h"

#include <gtest/gtest.h>

namespace qmk::ui {
namespace {

// Checks shared helpers that cut texts, write and read numbers, and convert colours. The text
// cases set two ways of counting against each other: characters as a reader sees them and UTF-16
// code units. The number cases cover both directions, and reading gives no value, not zero, for a
// text that is no number.
TEST(MQTStringExtension, CutsAfterCharactersAsTheUserSeesThem) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // a surrogate pair
    const QString composed = QString::fromUtf8("e\xCC\x81");     // e and a combining acute
    struct Case {
        QString text;
        int n;
        QString expected;
    };
    // The emoji counts as one, so two characters take three code units. A count of zero or less
    // gives an empty text, and one past the end gives the whole text.
    const Case cases[] = {
        {emoji + "ab", 2, emoji + "a"},
        {composed + "x", 1, composed},
        {"abc", 0, ""},
        {"abc", -1, ""},
        {"", 3, ""},
        {"ab", 5, "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " " + std::to_string(c.n));
        EXPECT_EQ(MQTStringExtension::stringAtLength(c.text, c.n), c.expected);
    }
    // One for the emoji, one for the accented e and one for the a, although the text has five code
    // units.
    EXPECT_EQ(MQTStringExtension::composedLength(emoji + composed + "a"), 3);
}

TEST(MQTStringExtension, CutsWithinCodeUnitsWithoutSplittingACharacter) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // Two units would end inside the surrogate pair, so the cut falls back to before the emoji;
    // three units hold it whole.
    EXPECT_EQ(MQTStringExtension::stringWithinUnits("a" + emoji + "b", 2), "a");
    EXPECT_EQ(MQTStringExtension::stringWithinUnits("a" + emoji + "b", 3), "a" + emoji);
    EXPECT_EQ(MQTStringExtension::stringWithinUnits("abc", 0), "");
}

TEST(MQTStringExtension, TakesNullAndEmptyAsEmpty) {
    EXPECT_TRUE(MQTStringExtension::isNilOrEmpty(QString()));
    EXPECT_TRUE(MQTStringExtension::isNilOrEmpty(QString("")));
    EXPECT_FALSE(MQTStringExtension::isNilOrEmpty(QString(" ")));
}

TEST(MQTNumberExtension, WritesAtLeastTheDecimalsAskedForAndAtMostThreeOrThemWithoutGrouping) {
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    // 1.23456 with 0 decimals is rounded to three places, while asking for 5 raises that limit.
    // -0.0001 rounds to zero and loses its minus sign.
    const Case cases[] = {
        {1234.5, 2, "1234.50"},  {1234567.0, 0, "1234567"},
        {0.0, 2, "0.00"},        {1.23456, 0, "1.235"},
        {1.23456, 5, "1.23456"}, {-0.0001, 2, "0.00"},
        {-12.5, 1, "-12.5"},     {2.0, 0, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(MQTNumberExtension::stringValue(c.value, c.decimals), c.expected);
    }
}

TEST(MQTNumberExtension, ReadsNumbersInTheLocalesNotationAndNothingElse) {
    EXPECT_EQ(MQTNumberExtension::numberWithCurrentLocaleString("12.5"), 12.5);
    // Spaces around the number are ignored.
    EXPECT_EQ(MQTNumberExtension::numberWithCurrentLocaleString(" -3 "), -3.0);
    EXPECT_EQ(MQTNumberExtension::numberWithCurrentLocaleString("abc"), std::nullopt);
    EXPECT_EQ(MQTNumberExtension::numberWithCurrentLocaleString(""), std::nullopt);
    // The grouping mark is refused, not skipped, so this does not read as 1234.
    EXPECT_EQ(MQTNumberExtension::numberWithCurrentLocaleString("1,234"), std::nullopt);
    // A letter makes a text no number, also one the toolkit reads as an
    // exponent.
    const struct {
        const char* text;
        std::optional<double> number;
    } cases[] = {
        {"1e3", std::nullopt}, {"2E1", std::nullopt},   {"5x", std::nullopt},  {"x5", std::nullopt},
        {"-", std::nullopt},   {"1.2.3", std::nullopt}, {"inf", std::nullopt}, {"+4", 4.0},
        {"-0.25", -0.25},      {"100.5", 100.5},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(MQTNumberExtension::numberWithCurrentLocaleString(one.text), one.number)
            << one.text;
    }
}

TEST(MQTColorExtension, DividesEachComponentBy255) {
    const QColor color =
        MQTColorExtension::colorWithMQTColor(common::RgbaColorValue(128, 255, 0, 51));
    EXPECT_EQ(color.rgba(), qRgba(255, 0, 51, 128));
    EXPECT_FLOAT_EQ(color.greenF(), 0.0f);
    // 51/255 = 0.2.
    EXPECT_FLOAT_EQ(color.blueF(), 0.2f);
}

} // namespace
} // namespace qmk::ui
