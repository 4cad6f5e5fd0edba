// The four input formatters typed into real line edits: what each keystroke
// leaves in the field, where the caret goes, and how text reads and shows.
#include "ViewsTestApplication.h"
#include "qmk/ui/views/MQTIPv6Formatter.h"
#include "qmk/ui/views/MQTNumFormatter.h"
#include "qmk/ui/views/MQTNumberFormatter.h"
#include "qmk/ui/views/MQTTextFormatter.h"

#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace qmk::ui {
namespace {

// The text a field holds after the keystrokes are typed into it, empty at
// first.
QString typedInto(QValidator& validator, const QString& keys) {
    // Called for its effect: a QLineEdit cannot be built before the application exists.
    test::viewsTestApplication();
    QLineEdit field;
    // The field does not take ownership of the validator. The caller's object outlives it, since
    // the field ends with this function.
    field.setValidator(&validator);
    // Sends one key event per character, so the validator judges each key against the text the
    // earlier keys left, not the string as a whole.
    QTest::keyClicks(&field, keys);
    return field.text();
}

// Two decimals, the ten digits, ten characters.
void setUpTwoDecimalField(MQTNumFormatter& formatter) {
    formatter.setNumberOfDecimals(2);
    // The set names neither the separator nor the minus. The separator is let in by the number of
    // decimals, the minus by a negative minimum.
    formatter.setCanInputNumChars(QString("0123456789"));
    formatter.setMaxLength(10);
}

TEST(MQTNumFormatter, FiltersWhatIsTypedToTheAllowedCharactersAndDecimals) {
    struct Case {
        const char* keys;
        std::optional<double> minimum;
        const char* expected;
    };
    // In "1.2.3" the second separator is dropped and the 3 still lands as the second decimal,
    // giving "1.23". A minus passes only with a minimum below zero: with 0 or with no minimum at
    // all, "-5" leaves "5". The last case stops at ten characters.
    const Case cases[] = {
        {"1.234", std::nullopt, "1.23"},
        {".5", std::nullopt, "0.5"},
        {"1.2.3", std::nullopt, "1.23"},
        {"12a3", std::nullopt, "123"},
        {"-5", -10.0, "-5"},
        {"-5", 0.0, "5"},
        {"-5", std::nullopt, "5"},
        {"123456789012", std::nullopt, "1234567890"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        MQTNumFormatter formatter;
        setUpTwoDecimalField(formatter);
        formatter.setMinimum(c.minimum);
        EXPECT_EQ(typedInto(formatter, c.keys), c.expected);
    }
}

TEST(MQTNumFormatter, WithoutDecimalsDropsEverySeparator) {
    MQTNumFormatter formatter;
    // The number of decimals is left unset here, and that default lets no separator in, so "1.5"
    // closes up to "15".
    formatter.setCanInputNumChars(QString("0123456789"));
    EXPECT_EQ(typedInto(formatter, "1.5"), "15");
}

TEST(MQTNumFormatter, LengthZeroEmptiesEveryEntry) {
    for (const char* keys : {"1", "12.5", "abc"}) {
        SCOPED_TRACE(keys);
        MQTNumFormatter formatter;
        setUpTwoDecimalField(formatter);
        // Zero is a real limit for this formatter. MQTTextFormatter, tested below, takes a maximum
        // of 0 as no limit.
        formatter.setMaxLength(0);
        EXPECT_EQ(typedInto(formatter, keys), "");
    }
}

TEST(MQTNumFormatter, PutsTheCaretAtTheEndOfARewrittenEntry) {
    test::viewsTestApplication();
    MQTNumFormatter formatter;
    setUpTwoDecimalField(formatter);
    QLineEdit field;
    field.setValidator(&formatter);
    // One key gives two characters, "0.". If the caret stayed at 1, the next digit would land
    // before the separator.
    QTest::keyClicks(&field, ".");
    EXPECT_EQ(field.text(), "0.");
    EXPECT_EQ(field.cursorPosition(), 2);
}

// Typed or pasted over a selection of "12.50" in the field the formatter
// follows: an edit of which nothing passes leaves the number and its
// selection as they were (the field tells the refusal); one of which
// something passes replaces the selection, filtered.
TEST(MQTNumFormatter, AnEditOverTheSelectionOfWhichNothingPassesKeepsTheNumber) {
    test::viewsTestApplication();
    // The rejected flag records whether the field refused at least one key of the case, so it can
    // be true although other keys passed.
    struct Case {
        int selectionStart;
        int selectionLength;
        const char* keys;
        bool pasted;
        const char* expected;
        const char* selectedAfter;
        bool rejected;
    };
    // "7x" and "1a" differ on purpose. Typed, the 7 replaces the selection and the x is then
    // refused by itself, so the refusal is told. Pasted, "1a" is a single edit that is filtered to
    // "1", and as something passed there is no refusal.
    const Case cases[] = {
        {0, 5, "x", false, "12.50", "12.50", true},
        {0, 5, " ", false, "12.50", "12.50", true},
        {0, 5, "abc", false, "12.50", "12.50", true},
        {0, 2, "x", false, "12.50", "12", true},
        {0, 5, "ab", true, "12.50", "12.50", true},
        {0, 5, "7", false, "7", "", false},
        {0, 5, "7x", false, "7", "", true},
        {0, 5, "1a", true, "1", "", false},
        // The separator passes: a new number starts.
        {0, 5, ".", false, "0.", "", false},
        // A third decimal is refused at its key.
        {5, 0, "7", false, "12.50", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        QLineEdit field;
        auto* formatter = new MQTNumFormatter(&field);
        setUpTwoDecimalField(*formatter);
        field.setValidator(formatter);
        field.setText("12.50");
        bool rejected = false;
        QObject::connect(&field, &QLineEdit::inputRejected, [&rejected] { rejected = true; });
        // Has to follow setText, which drops a selection and moves the caret to the end. A length
        // of 0, as in the last case, only places the caret.
        field.setSelection(c.selectionStart, c.selectionLength);
        if (c.pasted) {
            // The clipboard is shared by the whole application, so each pasted case fills it right
            // before its paste.
            QApplication::clipboard()->setText(QString::fromLatin1(c.keys));
            field.paste();
        } else {
            QTest::keyClicks(&field, QString::fromLatin1(c.keys));
        }
        EXPECT_EQ(field.text(), QString::fromLatin1(c.expected));
        EXPECT_EQ(field.selectedText(), QString::fromLatin1(c.selectedAfter));
        EXPECT_EQ(rejected, c.rejected);
    }
}

TEST(MQTNumFormatter, WritesTheFormatAndStartsAnEditWithinTheBounds) {
    MQTNumFormatter formatter;
    setUpTwoDecimalField(formatter);
    // The pattern for positive numbers comes before the semicolon, the one for negative numbers
    // after it, both with the two decimals set above.
    EXPECT_EQ(formatter.format(), "0.00;-0.00");
    formatter.setMaximum(100.0);
    formatter.setMinimum(-5.0);
    EXPECT_EQ(formatter.stringForObjectValue(12.5), "12.50");
    // The start of an edit moves the value to the nearest bound: 150 becomes 100.00 and -7 becomes
    // -5.00, while 42 only gains its decimals.
    EXPECT_EQ(formatter.editingStringForObjectValue(150), "100.00");
    EXPECT_EQ(formatter.editingStringForObjectValue(-7), "-5.00");
    EXPECT_EQ(formatter.editingStringForObjectValue(42), "42.00");
    EXPECT_EQ(formatter.objectValueForString("3.25"), 3.25);
    // Text that is no number reads as no value here, while MQTNumberFormatter reads it as a
    // number.
    EXPECT_EQ(formatter.objectValueForString("x"), std::nullopt);
}

// Minimum 0, maximum 100, three integer digits.
void setUpPercentField(MQTNumberFormatter& formatter) {
    formatter.setMinimum(0.0);
    formatter.setMaximum(100.0);
    // Three digits are just enough to type the maximum of 100; the fourth digit of "1000" is
    // refused.
    formatter.setMaximumIntegerDigits(3);
}

TEST(MQTNumberFormatter, RefusesKeystrokesBeyondTheDigitsOrTheSign) {
    struct Case {
        const char* keys;
        const char* expected;
    };
    // No fraction limit is set, and three decimals still are the most that pass: "12.3456" loses
    // its 6. The minus of "-1" is refused because the minimum is 0.
    const Case cases[] = {
        {"100", "100"},        {"1000", "100"},   {"-1", "1"},       {"12.345", "12.345"},
        {"12.3456", "12.345"}, {"1.2.3", "1.23"}, {"1 000", "1000"}, {"5%", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        MQTNumberFormatter formatter;
        setUpPercentField(formatter);
        // The entry with a space needs four digits. With three, its last zero would be refused too
        // and the field would hold "100", whatever became of the space. The std::string makes the
        // comparison one of text, not of pointers.
        formatter.setMaximumIntegerDigits(c.keys == std::string("1 000") ? 4 : 3);
        EXPECT_EQ(typedInto(formatter, c.keys), c.expected);
    }
}

TEST(MQTNumberFormatter, RefusesAnySeparatorWithoutFractionDigitsAndAMinusOnlyAtTheStart) {
    MQTNumberFormatter whole;
    // Zero fraction digits and disallowed floats are two separate switches, and each one alone
    // turns the separator away.
    whole.setMaximumFractionDigits(0);
    EXPECT_EQ(typedInto(whole, "1.5"), "15");
    MQTNumberFormatter signedField;
    signedField.setMinimum(-50.0);
    // The negative minimum lets the first minus in. The second one is dropped in place, and the 2
    // after it joins the number.
    EXPECT_EQ(typedInto(signedField, "-1-2"), "-12");
    MQTNumberFormatter noFloats;
    noFloats.setAllowsFloats(false);
    EXPECT_EQ(typedInto(noFloats, "2.5"), "25");
}

TEST(MQTNumberFormatter, ParsesIntoTheBoundsAndNeverFails) {
    MQTNumberFormatter formatter;
    setUpPercentField(formatter);
    // Numbers beyond a bound land on it, as 250 on 100 and -3 on 0. Text without a number gives
    // 0.0, so a caller cannot tell "abc" from "0".
    const std::pair<const char*, double> cases[] = {
        {"250", 100.0}, {"-0", 0.0}, {"abc", 0.0}, {"", 0.0}, {"42.5", 42.5}, {"-3", 0.0},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        const double parsed = formatter.objectValueForString(text);
        EXPECT_EQ(parsed, value);
        // Needed beside the equality check, because -0.0 equals 0.0 and would pass it. A negative
        // zero could be shown with a minus.
        EXPECT_FALSE(std::signbit(parsed));
    }
    EXPECT_EQ(formatter.stringForObjectValue(250), "100");
    EXPECT_EQ(formatter.stringForObjectValue(QString("x")), "0");
    formatter.setMaximum(std::nullopt);
    // The digit limit of three is still set, yet six digits are shown: it restrains typing, not
    // the display of a value.
    EXPECT_EQ(formatter.stringForObjectValue(123456.5), "123456.5");
}

TEST(MQTNumberFormatter, CountsIntegerDigitsOfTheBounds) {
    // The sign and the fraction are not counted, so -1000 has four digits and 9.99 one. Zero
    // counts as one digit, an absent bound as none.
    const std::pair<std::optional<double>, int> cases[] = {
        {std::nullopt, 0}, {0.0, 1}, {9.99, 1}, {10.0, 2}, {99.0, 2}, {100.0, 3}, {-1000.0, 4},
    };
    for (const auto& [number, digits] : cases) {
        // Here -1 stands for the absent number in the trace; it is not one of the cases.
        SCOPED_TRACE(number.value_or(-1));
        EXPECT_EQ(MQTNumberFormatter::integerDigitsOfNumber(number), digits);
    }
    MQTNumberFormatter formatter;
    formatter.setMaximumIntegerDigits(2);
    formatter.setMinimum(-12345.0);
    // The five digits of the minimum win over the limit of 2 set above.
    EXPECT_EQ(formatter.calcMaximumIntegerDigits(), 5);
    EXPECT_TRUE(MQTNumberFormatter::stringHasPrefixAt("1,5", 1, ","));
    // At index 1 only one character is left, too few for the two-character prefix. An empty prefix
    // matches nowhere.
    EXPECT_FALSE(MQTNumberFormatter::stringHasPrefixAt("1,", 1, ",,"));
    EXPECT_FALSE(MQTNumberFormatter::stringHasPrefixAt("1,", 1, ""));
}

// A field of ten characters holding "abcdefgh" with the caret at its end,
// into which the clipboard's text is pasted.
class TextFormatterPasteTest : public ::testing::Test {
protected:
    // Eight of ten characters are used, so a paste at the end has room for two. The formatter is
    // built over the field, and no setValidator call is made.
    void SetUp() override {
        formatter_ = new MQTTextFormatter(&field_);
        formatter_->setMaxLength(10);
        field_.setText("abcdefgh");
        field_.setCursorPosition(8);
    }

    void paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        field_.paste();
    }

    // Before any widget.
    QApplication& application_ = test::viewsTestApplication();
    QLineEdit field_;
    MQTTextFormatter* formatter_ = nullptr;
};

TEST_F(TextFormatterPasteTest, CutsAnOverLongPasteToTheLimitWithTheCaretAfterIt) {
    // 8 + 3 is one past the limit, so the paste loses its last character and the text already in
    // the field stays whole.
    paste("XYZ");
    EXPECT_EQ(field_.text(), "abcdefghXY");
    EXPECT_EQ(field_.cursorPosition(), 10);
}

TEST_F(TextFormatterPasteTest, CutsAPasteOverASelectionInTheMiddle) {
    // The selected "cd" gives its room back: six characters remain, so four of the five pasted
    // ones fit. The caret ends at 2 + 4 = 6, behind the paste and not at the end of the text.
    field_.setSelection(2, 2);
    paste("12345");
    EXPECT_EQ(field_.text(), "ab1234efgh");
    EXPECT_EQ(field_.cursorPosition(), 6);
}

TEST_F(TextFormatterPasteTest, RefusesAnOverLongPasteOutrightWhenCountingBytesOrNotTrimming) {
    formatter_->setEncoding(MQTTextFormatter::Utf8Bytes);
    paste("XYZ");
    EXPECT_EQ(field_.text(), "abcdefgh");
    // The encoding goes back first, or the next refusal could come from the byte count and would
    // say nothing about the trimming switch.
    formatter_->setEncoding(MQTTextFormatter::Utf16Units);
    formatter_->setTrimWhenTooLong(false);
    paste("XYZ");
    EXPECT_EQ(field_.text(), "abcdefgh");
    // A paste that reaches the limit exactly still passes with trimming off: 8 + 2 = 10.
    paste("XY");
    EXPECT_EQ(field_.text(), "abcdefghXY");
}

TEST_F(TextFormatterPasteTest, NeverCutsACharacterInHalfNorGoesPastTheLimit) {
    // One character of four UTF-8 bytes, which takes two UTF-16 units. With "X" the paste needs 8
    // + 1 + 2 = 11 units. A plain cut at 10 would keep half a surrogate pair, so the whole
    // character goes and the text ends at 9.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    paste("X" + emoji);
    EXPECT_EQ(field_.text(), "abcdefghX");
    EXPECT_EQ(field_.cursorPosition(), 9);
}

TEST(MQTTextFormatter, CountsAPrecomposedAccentAsTwoBytes) {
    test::viewsTestApplication();
    QLineEdit field;
    MQTTextFormatter formatter(&field);
    formatter.setMaxLength(3);
    formatter.setEncoding(MQTTextFormatter::Utf8Bytes);
    const QString eAcute = QString::fromUtf8("\xC3\xA9");
    // Counted in bytes, "a" and the accent make 1 + 2 = 3, which fits, and one letter more makes
    // 4. Counted in UTF-16 units, both strings would fit.
    EXPECT_TRUE(formatter.isStringEqualOrShorterThanMax("a" + eAcute));
    EXPECT_FALSE(formatter.isStringEqualOrShorterThanMax("ab" + eAcute));
    QTest::keyClicks(&field, "ab");
    field.insert(eAcute);
    EXPECT_EQ(field.text(), "ab");
    // A maximum of 0 switches the limit off: the field then takes four more bytes on top of its
    // two.
    formatter.setMaxLength(0);
    field.insert(eAcute + eAcute);
    EXPECT_EQ(field.text(), "ab" + eAcute + eAcute);
}

TEST(MQTTextFormatter, ShowsValuesAndTrimsSpacesAndTabsWhenEditingStarts) {
    test::viewsTestApplication();
    QLineEdit field;
    MQTTextFormatter formatter(&field);
    EXPECT_EQ(formatter.stringForObjectValue(QVariant()), "");
    EXPECT_EQ(formatter.stringForObjectValue(QString(" a b\t")), " a b\t");
    EXPECT_EQ(formatter.editingStringForObjectValue(QString(" a b\t")), " a b\t");
    formatter.setTrimWhiteSpace(true);
    // Only the ends are trimmed and the inner space stays. The showing of a value above and the
    // reading back below leave the blanks alone.
    EXPECT_EQ(formatter.editingStringForObjectValue(QString(" \ta b\t ")), "a b");
    EXPECT_EQ(formatter.objectValueForString("x "), "x ");
}

TEST(MQTIPv6Formatter, TakesHexadecimalGroupsAndRefusesTheRestKeyByKey) {
    struct Case {
        const char* text;
        bool passes;
    };
    // The check must let half-typed text through, so it tests characters, at most four digits to a
    // group and at most eight groups, not whether the address is complete. That is why seven bare
    // colons and the empty text pass.
    const Case cases[] = {
        {"", true},           {"fe80::1", true}, {"2001:db8:0:0:0:0:0:1", true},
        {"FE80::ABCD", true}, {"12345:", false}, {"1:2:3:4:5:6:7:8:9", false},
        {"g::1", false},      {"::1.2", false},  {":::::::", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MQTIPv6Formatter::testIPv6Address(c.text), c.passes);
    }
    MQTIPv6Formatter formatter;
    // The fifth digit is refused, since a group holds four, and the colon after it is then
    // accepted.
    EXPECT_EQ(typedInto(formatter, "12345:"), "1234:");
    MQTIPv6Formatter second;
    // The eighth colon would open a ninth group and is refused, so the 9 joins the 8 in the last
    // group.
    EXPECT_EQ(typedInto(second, "1:2:3:4:5:6:7:8:9"), "1:2:3:4:5:6:7:89");
    MQTIPv6Formatter third;
    EXPECT_EQ(typedInto(third, "fe80::1"), "fe80::1");
}

TEST(MQTIPv6Formatter, ShowsAStoredAddressThatFailsAsAnEmptyField) {
    const MQTIPv6Formatter formatter;
    EXPECT_EQ(formatter.stringForObjectValue(QString("fe80::1")), "fe80::1");
    EXPECT_EQ(formatter.stringForObjectValue(QString("192.168.0.1")), "");
    EXPECT_EQ(formatter.stringForObjectValue(1234), "1234");
    EXPECT_EQ(formatter.stringForObjectValue(QVariant()), "");
    // Reading is unchecked: text that fails the test comes back as it is, while the same text
    // stored would show as an empty field.
    EXPECT_EQ(formatter.objectValueForString("g::1"), "g::1");
}

} // namespace
} // namespace qmk::ui
