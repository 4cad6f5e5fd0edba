// The editable length: value and text in step in both units, validity,
// display limits, operators and their errors.
#include "qmk/common/Length100mm.h"
#include "qmk/common/CommonPropertyIds.h"
#include "qmk/common/Environment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using namespace qmk::model;

namespace {

// Drives Length100mm, a whole number of hundredths of a millimetre kept together with its display
// text, and checks value and text after changes. Unit and separator come from process-wide
// Environment values, unless a length has a unit of its own, so the fixture resets them around
// each test. Inch texts have three decimals and one step is 2.54 units, so a value can change when
// its text is read back; many expected numbers follow from this. LengthHeard records
// announcements, and messageOf() turns an expected exception into text that can be compared.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
// Both limits are refused by isValid() even when a sign is allowed, so they serve as markers as
// well as overflow edges.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// The two vectors grow together: the same index in both belongs to the same announcement.
struct LengthHeard : Observer {
    std::vector<PropertyId> ids;
    std::vector<Observer*> originators;
    void recievePropertyChanged(PropertyId id, Observable*, Observer* originator) override {
        ids.push_back(id);
        originators.push_back(originator);
    }
};

// Each test starts from the process values before start-up (millimetres and
// the period) and may store its own once.
class Length100mmTest : public ::testing::Test {
protected:
    void SetUp() override { Environment::resetProcessValuesForTesting(); }
    // The reset is repeated after the test because the values belong to the process, and other
    // suites in the same program would see them.
    void TearDown() override { Environment::resetProcessValuesForTesting(); }
    // Call this before making a length that is to show inches, because the text is written at
    // creation.
    static void showInches() { Environment::storeProcessUnitType(UnitType::Inch); }
};

// The caller names the exact kind of error as E. An exception of an unrelated type is not caught
// here and fails the test. The text returned when nothing is thrown equals none of the expected
// messages.
template <class E> std::string messageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const E& e) {
        return e.what();
    }
    return "no exception";
}

TEST_F(Length100mmTest, InInchDisplayAValueBecomesWhatItsTextReadsBackAs) {
    showInches();
    auto length = Length100mm::create();
    EXPECT_EQ(length->getText(), "0.000");
    LengthHeard heard;
    length->addObserver(&heard);
    // 101 / 2540 = 0.0398 shows as "0.040", and 0.040 * 2540 = 101.6 reads back as 102, which
    // becomes the value.
    length->setValue(101);
    EXPECT_EQ(length->getValue(), 102);
    EXPECT_EQ(length->getText(), "0.040");
    // Text first, then Value once per stored value (101, then 102).
    EXPECT_EQ(heard.ids, (std::vector<PropertyId>{pid::Length100mm_Text, pid::Length100mm_Value,
                                                  pid::Length100mm_Value}));
    // 254 is exactly 0.100 inch, so the way through the text does not change it.
    length->setValue(254);
    EXPECT_EQ(length->getValue(), 254);
    EXPECT_EQ(length->getText(), "0.100");
    length->removeObserver(&heard);
}

TEST_F(Length100mmTest, CreationStoresValueAndTextWithoutReadingBack) {
    showInches();
    // The same 101 stays 101 here, although its text "0.040" stands for 102; only a later
    // setValue() goes through the text.
    auto length = Length100mm::create(101, false);
    EXPECT_EQ(length->getValue(), 101);
    EXPECT_EQ(length->getText(), "0.040");
}

TEST_F(Length100mmTest, OwnUnitTypeChangesTheTextButNotTheValue) {
    auto length = Length100mm::create(2540, false);
    EXPECT_TRUE(length->isMetric());
    EXPECT_EQ(length->getText(), "25.40");
    // Changing the unit rewrites the text from the value and does not read it back, so switching
    // units loses nothing.
    length->setUnitType(UnitType::Inch);
    EXPECT_FALSE(length->isMetric());
    EXPECT_EQ(length->getText(), "1.000");
    EXPECT_EQ(length->getValue(), 2540);
    // Any unit other than 1 means inches.
    auto odd = Length100mm::create(2540, static_cast<UnitType>(7), false);
    EXPECT_EQ(odd->getText(), "1.000");
}

TEST_F(Length100mmTest, MillimetreTextHasTwoDecimalsAndTheEnvironmentsSeparator) {
    // The last two digits are the decimals. -5 must keep its sign although its whole part is zero,
    // and the magnitude of kMin does not fit an int32_t, so it cannot simply be negated in that
    // type.
    const struct {
        int32_t value;
        const char* text;
    } cases[] = {{21000, "210.00"}, {5, "0.05"},     {-5, "-0.05"},
                 {0, "0.00"},       {-150, "-1.50"}, {kMin, "-21474836.48"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Length100mm::toString_mm(c.value), c.text);
    }
    Environment::storeProcessFloatingPointType(FloatingPointType::Comma);
    EXPECT_EQ(Length100mm::create(21000, false)->getText(), "210,00");
    // toString() gives the bare number, without decimals, separator or unit.
    EXPECT_EQ(Length100mm::toString(2540), "2540");
}

TEST_F(Length100mmTest, TypedTextIsKeptAsTypedThenNormalised) {
    auto length = Length100mm::create(500, false);
    LengthHeard heard;
    length->addObserver(&heard);
    // "12.5" is first announced as typed, then read as 1250 and rewritten as "12.50".
    length->setFromObserverText("12.5", &heard);
    EXPECT_EQ(length->getValue(), 1250);
    EXPECT_EQ(length->getText(), "12.50");
    ASSERT_GE(heard.ids.size(), 2u);
    EXPECT_EQ(heard.ids.front(), pid::Length100mm_Text);
    // The text announcement carries the observer that typed it, so a view can recognise its own
    // input. The final value announcement has no originator.
    EXPECT_EQ(heard.originators.front(), &heard);
    EXPECT_EQ(heard.ids.back(), pid::Length100mm_Value);
    EXPECT_EQ(heard.originators.back(), nullptr);

    heard.ids.clear();
    // Text equal to the current one ends the call without an announcement.
    length->setFromObserverText("12.50", &heard);
    EXPECT_TRUE(heard.ids.empty());
    // A comma is accepted while the period is the process separator. Further decimals are cut, not
    // rounded: 1.999 gives 199, not 200.
    length->setText("1,999");
    EXPECT_EQ(length->getValue(), 199);
    EXPECT_EQ(length->getText(), "1.99");
    length->removeObserver(&heard);
}

TEST_F(Length100mmTest, UnreadableTextGivesZeroInMillimetresAndTheMarkerInInches) {
    auto metric = Length100mm::create(500, false);
    metric->setText("abc");
    EXPECT_EQ(metric->getValue(), 0);
    EXPECT_EQ(metric->getText(), "0.00");
    // A minus sign where none is allowed makes the value zero, not 100; the signed length below
    // accepts the same text.
    metric->setText("-1.00");
    EXPECT_EQ(metric->getValue(), 0);
    auto signedLength = Length100mm::create(500, true);
    signedLength->setText("-1.00");
    EXPECT_EQ(signedLength->getValue(), -100);

    auto inch = Length100mm::create(500, UnitType::Inch, false);
    // In inches the marker kMax replaces the value and the typed text stays, so the user can still
    // correct it. In millimetres both were replaced by zero.
    inch->setText("abc");
    EXPECT_EQ(inch->getValue(), kMax);
    EXPECT_FALSE(inch->isValid());
    EXPECT_EQ(inch->getText(), "abc");
}

// The text without a length is the new length's, in either unit and
// separator; in inches a value without an inch text gives the text the new
// length was made with.
TEST_F(Length100mmTest, DisplayTextIsTheTextOfANewLength) {
    // The rows include values that isValid() refuses, -1 without a sign and both limits, next to
    // kMax - 1, the largest one it accepts.
    const struct {
        int32_t value;
        bool allowSign;
    } cases[] = {{0, false},  {5, false},   {101, true},  {21000, false},   {-150, true},
                 {-1, false}, {kMin, true}, {kMax, true}, {kMax - 1, false}};
    for (const UnitType unit : {UnitType::Metric, UnitType::Inch}) {
        for (const FloatingPointType separator :
             {FloatingPointType::Period, FloatingPointType::Comma}) {
            // The process values can be stored once after a reset, so each pair of unit and
            // separator needs its own.
            Environment::resetProcessValuesForTesting();
            Environment::storeProcessUnitType(unit);
            Environment::storeProcessFloatingPointType(separator);
            for (const auto& c : cases) {
                EXPECT_EQ(Length100mm::displayText(c.value, c.allowSign),
                          Length100mm::create(c.value, c.allowSign)->getText())
                    << c.value << (c.allowSign ? " signed" : "") << " in unit "
                    << static_cast<int>(unit) << ", separator " << static_cast<int>(separator);
            }
        }
    }
}

TEST_F(Length100mmTest, ValidityMarkers) {
    // -1 depends on the sign flag, while kMax is invalid with either setting.
    const struct {
        int32_t value;
        bool allowSign;
        bool valid;
    } cases[] = {{-1, false, false},     {-1, true, true},     {kMin, true, false},
                 {kMax, true, false},    {kMax, false, false}, {0, false, true},
                 {kMax - 1, false, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(Length100mm::isValid(c.value, c.allowSign), c.valid) << c.value;
    }
    std::string text = "kept";
    // On failure the output keeps its earlier text, so the caller must look at the result before
    // using it.
    EXPECT_FALSE(Length100mm::toString_inch(-1, false, text));
    EXPECT_EQ(text, "kept");
}

TEST_F(Length100mmTest, InchConversionsRejectNaNAndInfinity) {
    // Half an inch is 0.5 * 2540 = 1270, and the sign carries through.
    EXPECT_EQ(Length100mm::convertFromInch(0.5), 1270);
    EXPECT_EQ(Length100mm::convertFromInch(-0.5), -1270);
    EXPECT_EQ(messageOf<std::range_error>([] { Length100mm::convertFromInch(std::nan("")); }),
              "NaN.");
    auto length = Length100mm::create(7, false);
    // The check comes before the assignment, so the length still holds 7 afterwards.
    EXPECT_EQ(messageOf<std::range_error>([&] { length->fromInch(INFINITY); }), "Infinite.");
    EXPECT_EQ(length->getValue(), 7);
    length->fromInch(1.0);
    EXPECT_EQ(length->getValue(), 2540);
    EXPECT_DOUBLE_EQ(length->toInch(), 1.0);

    int32_t out = 0;
    // The comma works here as well, and 0.040 * 2540 = 101.6 rounds to 102.
    EXPECT_TRUE(Length100mm::parse_inch("0,040", false, out));
    EXPECT_EQ(out, 102);
    // 99999999 inches are far beyond int32_t. Unlike toString_inch(), this call does write its
    // output on failure: the marker kMax.
    EXPECT_FALSE(Length100mm::parse_inch("99999999", false, out));
    EXPECT_EQ(out, kMax);
}

TEST_F(Length100mmTest, ComparesFloatingOperandsWithinATolerance) {
    auto length = Length100mm::create(100, false);
    const Length100mm& l = *length;
    // A difference of 5e-8 counts as equal and one of 2e-7 below does not, so the tolerance lies
    // between them. The ordering operators use it too.
    EXPECT_TRUE(l == 100.00000005);
    EXPECT_TRUE(l < 100.0000002);
    EXPECT_TRUE(l <= 100.0000002);
    EXPECT_FALSE(l >= 100.0000002);
    EXPECT_TRUE(100.0000002 > l);
    EXPECT_TRUE(l == 100.0f);
    EXPECT_TRUE(l > 99);
    // The number may stand on the left, and 64-bit integers are accepted.
    EXPECT_TRUE(int64_t{100} == l);
    EXPECT_TRUE(l != *Length100mm::create(101, false));
    // An ordinary comparison with NaN is quietly false; here it throws.
    EXPECT_EQ(messageOf<std::range_error>([&] { (void)(l == std::nan("")); }), "NaN.");
}

TEST_F(Length100mmTest, DisplayLimitsHoldAfterTheirInchTextIsReadBack) {
    // In millimetres the text holds every unit, so the limit needs no adjustment.
    EXPECT_EQ(Length100mm::createForMax(101, false)->getValue(), 101);
    // 101 shows as 0.040 and reads back as 102, above the maximum. One step lower, 0.039 * 2540 =
    // 99.06 gives 99.
    EXPECT_EQ(Length100mm::createForMax(101, UnitType::Inch, false)->getValue(), 99);
    // As a minimum 101 can stay, because the 102 read back is not below it.
    EXPECT_EQ(Length100mm::createForMin(101, UnitType::Inch, false)->getValue(), 101);
    std::string text;
    // The flags are maximum, sign allowed and metric, in that order. The process unit is still
    // millimetres, so the fourth argument is what selects inches.
    EXPECT_EQ(Length100mm::findMinMaxValue(101, true, false, false, &text), 99);
    EXPECT_EQ(text, "0.039");
    showInches();
    // Without a unit of its own the length now follows the process unit and gets the inch limit.
    EXPECT_EQ(Length100mm::createForMax(101, false)->getValue(), 99);
    // A minimum of 100 would show as 0.039 and read back as 99: it rises to 0.040.
    EXPECT_EQ(Length100mm::createForMin(100, false)->getValue(), 102);
    // 103 shows as 0.041 and reads back as 104, which is not below the minimum.
    EXPECT_EQ(Length100mm::createForMin(103, false)->getValue(), 103);
    // Negative maxima move away from zero: -0.039 would read back as -99.
    EXPECT_EQ(Length100mm::findMinMaxValue(-100, true, true), -102);
    // A limit that is itself invalid comes back unchanged.
    EXPECT_EQ(Length100mm::findMinMaxValue(-5, true, false), -5);
    EXPECT_EQ(Length100mm::findMinMaxValue(kMin, true, true), kMin);
}

TEST_F(Length100mmTest, PostfixIncrementReturnsTheOldLength) {
    auto length = Length100mm::create(500, true);
    length->setUnitType(UnitType::Metric);
    // The copy is taken before the increment, with value, text and sign flag.
    const Length100mm old = (*length)++;
    EXPECT_EQ(old.getValue(), 500);
    EXPECT_EQ(old.getText(), "5.00");
    EXPECT_TRUE(old.getAllowSign());
    EXPECT_EQ(length->getValue(), 501);
    EXPECT_EQ(length->getText(), "5.01");
    // From 501 the steps give 500, 510, 1020, 1000 and 333; the division drops the remainder.
    --*length;
    *length += 10;
    *length *= 2;
    *length -= 20;
    *length /= 3;
    EXPECT_EQ(length->getValue(), 333);
    EXPECT_EQ(length->getText(), "3.33");
}

TEST_F(Length100mmTest, AssignmentCopiesValueTextAndSignButNotTheOwnUnit) {
    auto inch = Length100mm::create(2540, UnitType::Inch, true);
    auto metric = Length100mm::create(0, false);
    *metric = *inch;
    EXPECT_EQ(metric->getValue(), 2540);
    // The text is copied as it stands, so a metric length shows an inch text until its next
    // change.
    EXPECT_EQ(metric->getText(), "1.000");
    EXPECT_TRUE(metric->getAllowSign());
    EXPECT_TRUE(metric->isMetric());
    *metric = 100;
    // Assigning a number writes the text anew, in the unit the length kept.
    EXPECT_EQ(metric->getText(), "1.00");
}

TEST_F(Length100mmTest, ArithmeticGivesNewLengthsAndWrapsLikeIntegers) {
    const Length100mm a(300);
    const Length100mm b(200);
    const Length100mm sum = a + b;
    EXPECT_EQ(sum.getValue(), 500);
    EXPECT_EQ(sum.getText(), "5.00");
    EXPECT_FALSE(sum.getAllowSign());
    EXPECT_EQ((a - b).getValue(), 100);
    EXPECT_EQ((a * 2).getValue(), 600);
    EXPECT_EQ((a % b).getValue(), 100);
    EXPECT_EQ(1000 - a, 700);
    // 300 * 10000000000 does not fit 32 bits, so a 64-bit operand must give a 64-bit result.
    EXPECT_EQ(a * int64_t{10000000000}, int64_t{3000000000000});
    EXPECT_DOUBLE_EQ(a / 2.0, 150.0);
    EXPECT_FLOAT_EQ(1.5f * a, 450.0f);
    // Signed overflow is undefined in C++, so the operator has to wrap on purpose and not just add
    // two int32_t values.
    EXPECT_EQ((Length100mm(kMax) + 1).getValue(), kMin);
    EXPECT_EQ(messageOf<std::range_error>([&] { (void)(a + std::nan("")); }), "NaN.");
}

// Division by zero and the smallest value divided by -1 are errors the caller
// can catch; they never stop the process and leave the length as it was.
TEST_F(Length100mmTest, DivisionByZeroAndOverflowAreReportedNotFatal) {
    const Length100mm zero(0);
    const Length100mm minusOne(-1);
    const Length100mm smallest(kMin);
    const Length100mm a(300);
    EXPECT_EQ(messageOf<std::domain_error>([&] { (void)(a / zero); }), "Division by zero.");
    EXPECT_EQ(messageOf<std::domain_error>([&] { (void)(a % zero); }), "Division by zero.");
    EXPECT_EQ(messageOf<std::domain_error>([&] { (void)(a / 0); }), "Division by zero.");
    EXPECT_EQ(messageOf<std::domain_error>([&] { (void)(a % 0); }), "Division by zero.");
    EXPECT_EQ(messageOf<std::domain_error>([&] { (void)(7 / zero); }), "Division by zero.");
    EXPECT_EQ(messageOf<std::domain_error>([&] { (void)(int64_t{7} / zero); }),
              "Division by zero.");
    EXPECT_EQ(messageOf<std::domain_error>([&] { (void)(int64_t{7} % zero); }),
              "Division by zero.");
    EXPECT_EQ(messageOf<std::domain_error>([&] { (void)(a / int64_t{0}); }), "Division by zero.");
    // The quotient would be 2147483648, one more than kMax. It has its own exception type, apart
    // from division by zero.
    EXPECT_EQ(messageOf<std::overflow_error>([&] { (void)(smallest / minusOne); }), "Overflow.");
    EXPECT_EQ(messageOf<std::overflow_error>([&] { (void)(kMin / minusOne); }), "Overflow.");
    EXPECT_EQ(messageOf<std::overflow_error>(
                  [&] { (void)(std::numeric_limits<int64_t>::min() / minusOne); }),
              "Overflow.");
    // The remainder is mathematically 0 and is returned without an error, although the built-in %
    // is undefined for these operands.
    EXPECT_EQ((smallest % minusOne).getValue(), 0);
    EXPECT_EQ(std::numeric_limits<int64_t>::min() % minusOne, 0);

    auto length = Length100mm::create(300, false);
    // The error is raised before anything is stored, so value and text still agree afterwards.
    EXPECT_EQ(messageOf<std::domain_error>([&] { *length /= 0; }), "Division by zero.");
    EXPECT_EQ(length->getValue(), 300);
    EXPECT_EQ(length->getText(), "3.00");
    // Floating division follows IEEE arithmetic.
    EXPECT_TRUE(std::isinf(1.0 / zero));
}

} // namespace
