// Numbers under a decimal-comma locale (the program runs under de_DE.UTF-8):
// lengths read back in the notation they are shown in, and the number
// fields take the comma as their separator.
#include "ViewsTestApplication.h"
#include "qmk/ui/views/MQT100mmStringValueTransformer.h"
#include "qmk/ui/views/MQT100mmValueTransformer.h"
#include "qmk/ui/views/MQTNumFormatter.h"
#include "qmk/ui/views/MQTNumberExtension.h"
#include "qmk/ui/views/MQTNumberFormatter.h"

#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace qmk::ui {
namespace {

// Every test here starts from SetUp, which creates the application that the line edits need and
// then stops the test if the system locale does not use a comma. Some cases call the transformers
// and number functions directly, others send key presses to a QLineEdit and compare the text that
// remains. Lengths are held as whole hundredths, so 1234 stands for 12,34. The full stop is
// treated differently by the various readers, and the tests pin down each reading.
class DecimalCommaLocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::viewsTestApplication();
        // A fatal failure in SetUp keeps the test body from running, so a wrong locale gives this
        // one message instead of many misleading mismatches.
        ASSERT_EQ(QLocale::system().decimalPoint(), ",") << "the program runs under de_DE";
    }
};

TEST_F(DecimalCommaLocaleTest, LengthsReadBackInTheNotationTheyAreShownIn) {
    const MQT100mmValueTransformer transformer;
    EXPECT_EQ(transformer.transformedValue(1234).toString(), "12,34");
    EXPECT_EQ(transformer.transformedValue(123456).toString(), "1234,56");
    // 0,29 guards the rounding: 0.29 * 100 is slightly below 29 in binary floating point, so plain
    // truncation would store 28. Text that is no number gives 0.
    const std::pair<const char*, qint64> read[] = {
        {"12,34", 1234}, {"0,29", 29}, {"1234,56", 123456}, {"12.34", 1234}, {"abc", 0},
    };
    for (const auto& [text, hundredths] : read) {
        SCOPED_TRACE(text);
        EXPECT_EQ(transformer.reverseTransformedValue(QString(text)).toLongLong(), hundredths);
    }
}

TEST_F(DecimalCommaLocaleTest, ALengthTypedIntoAFieldIsStoredAndShownAgainUnchanged) {
    const MQT100mmValueTransformer transformer;
    QLineEdit field;
    qint64 stored = 0;
    // Return emits editingFinished, which stores 1234 and writes the text back. setText does not
    // emit that signal, so the handler is not entered again.
    QObject::connect(&field, &QLineEdit::editingFinished, [&] {
        stored = transformer.reverseTransformedValue(field.text()).toLongLong();
        field.setText(transformer.transformedValue(stored).toString());
    });
    QTest::keyClicks(&field, "12,34");
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(stored, 1234);
    EXPECT_EQ(field.text(), "12,34");
}

TEST_F(DecimalCommaLocaleTest, NumbersAreWrittenAndReadWithTheCommaAndWithoutGrouping) {
    EXPECT_EQ(MQTNumberExtension::stringValue(1234.5, 2), "1234,50");
    EXPECT_EQ(MQTNumberExtension::numberWithCurrentLocaleString("1234,5"), 1234.5);
    // The full stop is the grouping sign of this locale, yet the text is read neither as 1234 nor
    // as 1.234.
    EXPECT_EQ(MQTNumberExtension::numberWithCurrentLocaleString("1.234"), std::nullopt);
    // As the locale writes it, and no exponent.
    const std::pair<const char*, std::optional<double>> typed[] = {
        {"100,5", 100.5},
        {"-2,25", -2.25},
        {"1e3", std::nullopt},
        {"1,5e2", std::nullopt},
    };
    for (const auto& [text, number] : typed) {
        EXPECT_EQ(MQTNumberExtension::numberWithCurrentLocaleString(text), number) << text;
    }
    // Unlike the transformer for hundredths, this one does not scale: 1,5 becomes 1.5, not 150.
    const MQT100mmStringValueTransformer transformer;
    EXPECT_DOUBLE_EQ(transformer.transformedValue(QString("1,5")).toDouble(), 1.5);
    EXPECT_EQ(transformer.reverseTransformedValue(1234.5).toString(), "1234,5");
}

// A slider reads the texts of the lengths it follows: the comma the fields
// show, and a full stop as texts were always written.
TEST_F(DecimalCommaLocaleTest, ALengthTextReadsInEitherNotation) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"2,500", 2.5},   {"-0,254", -0.254},    {"11,693", 11.693}, {"2.5", 2.5},
        {"1.234", 1.234}, {"abc", std::nullopt}, {"", std::nullopt}, {"1,2,3", std::nullopt},
    };
    for (const auto& [text, number] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(MQTNumberExtension::numberInEitherNotation(QString(text)), number);
    }
}

TEST_F(DecimalCommaLocaleTest, NumberFieldsTakeTheCommaAsTheirSeparator) {
    MQTNumFormatter decimals;
    decimals.setNumberOfDecimals(2);
    decimals.setCanInputNumChars(QString("0123456789"));
    EXPECT_EQ(decimals.format(), "0,00;-0,00");
    QLineEdit first;
    first.setValidator(&decimals);
    // The third decimal is refused as it is typed, so the 4 never arrives.
    QTest::keyClicks(&first, "1,234");
    EXPECT_EQ(first.text(), "1,23");
    QLineEdit second;
    second.setValidator(&decimals);
    // Only the full stop is dropped; the digits around it close up to 15.
    QTest::keyClicks(&second, "1.5");
    EXPECT_EQ(second.text(), "15");

    MQTNumberFormatter limited;
    QLineEdit third;
    third.setValidator(&limited);
    QTest::keyClicks(&third, "2.5,75");
    EXPECT_EQ(third.text(), "25,75");
    EXPECT_EQ(limited.objectValueForString("25,75"), 25.75);
    EXPECT_EQ(limited.stringForObjectValue(25.75), "25,75");
}

} // namespace
} // namespace qmk::ui
