// The editable length: value and text in step, unit handling, operators.
#include "qmk/common/Length100mm.h"

#include "NumberRounding.h"
#include "qmk/common/Environment.h"
#include "qmk/common/StringUtil.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace qmk::model {

using common::detail::roundToInt;

namespace {

// Stands for "no length": isValid() refuses it with or without a sign, and parse_inch() hands it
// out on failure.
constexpr int32_t kInvalidMarker = std::numeric_limits<int32_t>::max();

// Floating operands must be finite numbers.
template <class F> F checked(F x) {
    // NaN makes both comparisons in compareFloating() false, so without this test it would count
    // as equal to every length.
    if (std::isnan(x)) {
        throw std::range_error("NaN.");
    }
    if (std::isinf(x)) {
        throw std::range_error("Infinite.");
    }
    return x;
}

// Integer arithmetic wraps in two's complement instead of being undefined.
int32_t wrap32(int64_t x) {
    // int64_t holds the sum, difference or product of any two int32_t values, so callers compute
    // there and the cut happens only here: 2147483647 + 1 becomes -2147483648.
    return static_cast<int32_t>(x);
}
// There is no wider type to compute in, so the arithmetic is done unsigned, where wrapping is
// defined.
int64_t add64(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
int64_t sub64(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
int64_t mul64(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

// A zero divisor, or the smallest value divided by -1, would stop the
// process; both come back as exceptions the caller can handle.
template <class I> void checkZeroDiv(I divisor) {
    if (divisor == 0) {
        throw std::domain_error("Division by zero.");
    }
}
template <class I> void checkOverflow(I dividend, I divisor) {
    if (divisor == -1 && dividend == std::numeric_limits<I>::min()) {
        throw std::overflow_error("Overflow.");
    }
}
// Zero is tested first, then the overflowing pair. The quotient is cut towards zero: -7 / 2 is -3.
template <class I> I divide(I a, I b) {
    checkZeroDiv(b);
    checkOverflow(a, b);
    return a / b;
}
// The smallest value modulo -1 is 0; the division itself would trap.
template <class I> I remainder(I a, I b) {
    checkZeroDiv(b);
    // Unlike divide(), a divisor of -1 never throws here. Otherwise the result has the sign of the
    // dividend: -7 % 3 is -1.
    return b == -1 ? 0 : a % b;
}

// -1 the length is less than x, 1 greater, 0 equal within the tolerance.
template <class F> int compareFloating(int32_t value, F x) {
    checked(x);
    // Makes 100.00000005 equal to 100 in double. In float the tolerance is lost in rounding from a
    // length of 2 upwards, so comparison there is in effect exact on the rounded values; 16777217
    // becomes 16777216 as a float.
    const F epsilon = static_cast<F>(1e-7);
    const F v = static_cast<F>(value);
    if (x > v + epsilon) {
        return -1;
    }
    if (v > x + epsilon) {
        return 1;
    }
    return 0;
}

// Compares instead of subtracting, because the difference of two 64-bit values can overflow.
int compareInt(int64_t value, int64_t x) {
    return value < x ? -1 : (value > x ? 1 : 0);
}

} // namespace

// Without a unit of its own a length asks the Environment at each call, so its next text follows
// the process-wide unit type.
bool Length100mm::OwnUnitType::isMetric() const {
    return hasOwnType ? unitType == UnitType::Metric : Environment::isMetric();
}

// ---- construction --------------------------------------------------------------

Length100mm::Length100mm()
    : Length100mm(0) {}

Length100mm::Length100mm(int32_t value) {
    // Starts from -1 so that the common first value 0 counts as a change and gets stored with its
    // text; a value of -1 is already in place.
    m_Value = -1;
    initializeSilently(value, false);
}

// Sets no other value, so the length holds -1; in metric units its text reads -0.01, or -0,01 with
// a decimal comma.
Length100mm::Length100mm(UnitType unitType)
    : ownUnitType_(unitType) {
    m_Value = -1;
    updateText();
}

Length100mm::Length100mm(int32_t value, UnitType unitType)
    : ownUnitType_(unitType) {
    m_Value = -1;
    // Gives the text a state to start from: initialize() keeps the text at hand when the new value
    // has no inch text.
    updateText();
    initialize(value, getAllowSign());
}

Length100mm& Length100mm::operator=(const Length100mm& other) {
    if (this != &other) {
        // Takes over value, text and sign rule, and announces just what differs. ownUnitType_ is
        // not part of the assignment.
        initialize(other.getValue(), other.getText(), other.getAllowSign());
    }
    return *this;
}

// Goes through the setter, so the sign rule and the unit type stay as they are.
Length100mm& Length100mm::operator=(int32_t value) {
    setValue(value);
    return *this;
}

std::shared_ptr<Length100mm> Length100mm::create() {
    return createInstance<Length100mm, Length100mmBase>();
}

std::shared_ptr<Length100mm> Length100mm::create(int32_t value, bool allowSign) {
    auto length = create();
    length->initializeSilently(value, allowSign);
    return length;
}

// Takes just the number from the given length; the sign rule comes from the argument and the text
// is made anew.
std::shared_ptr<Length100mm> Length100mm::create(const Length100mm& length, bool allowSign) {
    return create(length.getValue(), allowSign);
}

std::shared_ptr<Length100mm> Length100mm::create(UnitType unitType) {
    auto length = create();
    // The unit type has to be set before updateText(), which picks millimetres or inches by it.
    length->ownUnitType_.setUnitType(unitType);
    length->updateText();
    return length;
}

std::shared_ptr<Length100mm> Length100mm::create(int32_t value, UnitType unitType, bool allowSign) {
    auto length = create(unitType);
    length->initialize(value, allowSign);
    return length;
}

std::shared_ptr<Length100mm> Length100mm::create(const Length100mm& length, UnitType unitType,
                                                 bool allowSign) {
    return create(length.getValue(), unitType, allowSign);
}

// Makes a limit whose displayed text, read back, does not exceed it. The Environment's unit type
// decides whether an adjustment is needed; createForMin() is the mirror image for lower limits.
std::shared_ptr<Length100mm> Length100mm::createForMax(int32_t value, bool allowSign) {
    return create(findMinMaxValue(value, true, allowSign, Environment::isMetric(), nullptr),
                  allowSign);
}

std::shared_ptr<Length100mm> Length100mm::createForMin(int32_t value, bool allowSign) {
    return create(findMinMaxValue(value, false, allowSign, Environment::isMetric(), nullptr),
                  allowSign);
}

std::shared_ptr<Length100mm> Length100mm::createForMax(int32_t value, UnitType unitType,
                                                       bool allowSign) {
    // The unit given here, not the Environment's, decides on the adjustment, so that the limit
    // fits the text this length will show.
    const bool metric = unitType == UnitType::Metric;
    return create(findMinMaxValue(value, true, allowSign, metric, nullptr), unitType, allowSign);
}

std::shared_ptr<Length100mm> Length100mm::createForMin(int32_t value, UnitType unitType,
                                                       bool allowSign) {
    const bool metric = unitType == UnitType::Metric;
    return create(findMinMaxValue(value, false, allowSign, metric, nullptr), unitType, allowSign);
}

// ---- conversions and text ------------------------------------------------------

int32_t Length100mm::convertFromInch(double inches) {
    // One inch is 2540 units, a unit being a hundredth of a millimetre. NaN and infinity throw
    // before anything is converted.
    return roundToInt(checked(inches) * 2540.0);
}

void Length100mm::fromInch(double inches) {
    setValue(convertFromInch(inches));
}

std::string Length100mm::toString(int32_t value) {
    return std::to_string(value);
}

// The last two digits are the decimals: 1234 gives 12.34, 42 gives 0.42, 5 gives 0.05 and -5 gives
// -0.05, with the Environment's separator. The sign is put in front at the end, so that padding
// counts digits alone.
std::string Length100mm::toString_mm(int32_t value) {
    const bool negative = value < 0;
    // Widened before negating, because the magnitude of -2147483648 does not fit in int32_t.
    const int64_t magnitude = negative ? -int64_t{value} : int64_t{value};
    std::string digits = std::to_string(magnitude);
    const std::string& separator = Environment::getFloatingPointType();
    if (digits.size() == 1) {
        digits = "0" + separator + "0" + digits;
    } else if (digits.size() == 2) {
        digits = "0" + separator + digits;
    } else {
        digits.insert(digits.size() - 2, separator);
    }
    return negative ? "-" + digits : digits;
}

bool Length100mm::toString_inch(std::string& out) const {
    return toString_inch(getValue(), getAllowSign(), out);
}

// A value that isValid() refuses returns false and leaves out untouched.
bool Length100mm::toString_inch(int32_t value, bool allowSign, std::string& out) {
    if (!isValid(value, allowSign)) {
        return false;
    }
    return toString_inch(convertToInch(value), out);
}

bool Length100mm::toString_inch(double inches, std::string& out) {
    // NaN or infinity leaves by an exception, not by the false result.
    return StringUtil::doubleToString(checked(inches), true, 3, Environment::getFloatingPointType(),
                                      out);
}

// Follows the Environment's unit type, as a static method has no own one to ask. Metric text
// exists for every value, so only inches can need the fallback below.
std::string Length100mm::displayText(int32_t value, bool allowSign) {
    if (Environment::isMetric()) {
        return toString_mm(value);
    }
    std::string text;
    if (toString_inch(value, allowSign, text)) {
        return text;
    }
    // A value without an inch text: a new length keeps the text it was
    // made with.
    return create(value, allowSign)->getText();
}

// The flag picks the unit, since the text itself is not asked for one. Callers pass the unit the
// text was shown in.
bool Length100mm::parse(const std::string& text, bool allowSign, int32_t& out, bool metric) {
    return metric ? parse_mm(text, allowSign, out) : parse_inch(text, allowSign, out);
}

bool Length100mm::parse_mm(const std::string& text, bool allowSign, int32_t& out) {
    return StringUtil::parse_mm(text, allowSign, out);
}

bool Length100mm::parse_inch(const std::string& text, bool allowSign, int32_t& out) {
    double inches = 0.0;
    // An infinite number must be caught here: the conversion to int32_t further down is defined
    // only for values in range.
    if (!StringUtil::parse_inch(text, allowSign, inches) || !std::isfinite(inches)) {
        out = kInvalidMarker;
        return false;
    }
    // Rounds to the nearest unit, halves away from zero: 0.001 inch is 2.54 units and becomes 3,
    // 1.5 inches become 3810.
    const double hundredths = std::round(inches * 2540.0);
    // A number of inches beyond the int range is no length either.
    if (hundredths >= 2147483648.0 || hundredths < -2147483648.0) {
        out = kInvalidMarker;
        return false;
    }
    out = static_cast<int32_t>(hundredths);
    return true;
}

void Length100mm::setUnitType(UnitType unitType) {
    // The value stays the same; only its text is made again, which is why the new unit must be in
    // place first.
    ownUnitType_.setUnitType(unitType);
    updateText();
}

bool Length100mm::isValid(int32_t value, bool allowSign) {
    if (value == kInvalidMarker) {
        return false;
    }
    // With a sign the range is -2147483647 to 2147483646, so a valid value can be negated without
    // overflow; without a sign it starts at 0.
    return allowSign ? value != std::numeric_limits<int32_t>::min() : value >= 0;
}

int32_t Length100mm::findMinMaxValue(int32_t value, bool forMax, bool allowSign) {
    return findMinMaxValue(value, forMax, allowSign, Environment::isMetric(), nullptr);
}

// Finds a limit that survives being shown and read again. Inch text is coarser than the stored
// unit, as a thousandth of an inch is 2.54 units, so the text can read back beyond the limit.
// Millimetre text shows each unit, and metric values return unchanged.
int32_t Length100mm::findMinMaxValue(int32_t value, bool forMax, bool allowSign, bool metric,
                                     std::string* textOut) {
    if (metric) {
        return value;
    }
    std::string text;
    if (isValid(value, allowSign)) {
        toString_inch(convertToInch(value), text);
    }
    // Holds the marker until parse_inch() writes it.
    int32_t readBack = kInvalidMarker;
    parse_inch(text, allowSign, readBack);
    // The text may read back on the inner side of the limit. A maximum of 100 with the text 0.039
    // reads back as 99 and is kept at 100.
    if (forMax ? readBack <= value : readBack >= value) {
        // Filled in only on this path; the metric, invalid and out-of-range returns leave it
        // alone.
        if (textOut) {
            *textOut = text;
        }
        return value;
    }
    // An invalid limit has no inch text to keep within it; stepping it by
    // thousandths would never end.
    if (!isValid(value, allowSign)) {
        return value;
    }
    // Step by thousandths of an inch until the candidate lies on the safe side:
    // below a maximum, above a minimum. (Stopping at the first candidate that
    // merely differs would lower a minimum of 100 to 99, which reads back
    // below it.)
    auto thousandths = static_cast<int64_t>(std::trunc(convertToInch(value) * 1000.0));
    // A minimum of 100 is 39.37 thousandths, cut to 39. That gives 99.06, rounded to 99, which is
    // not above 100; the next step, 40, gives 101.6, rounded to 102, and ends the loop.
    int32_t candidate = value;
    do {
        // Computed from the whole number of thousandths each time, so no rounding error builds up
        // from step to step.
        candidate = roundToInt((static_cast<double>(thousandths) / 1000.0) * 2540.0);
        thousandths += forMax ? -1 : 1;
        if (candidate == kInvalidMarker || candidate == std::numeric_limits<int32_t>::min()) {
            return value; // ran out of the int range
        }
    } while (forMax ? candidate >= value : candidate <= value);
    // The candidate has to pass the same test, as its own text is rounded too. A minimum of 102
    // shows 0.040 inch, which reads back as 102, and the search ends.
    return findMinMaxValue(candidate, forMax, allowSign, false, textOut);
}

// ---- keeping value and text in step --------------------------------------------

bool Length100mm::makeText(int32_t value, bool allowSign, std::string& out) const {
    // Metric text is made without asking isValid(), so -5 reads -0.05 even where no sign is
    // allowed. Inch text needs a valid value.
    if (isMetric()) {
        out = toString_mm(value);
        return true;
    }
    if (!isValid(value, allowSign)) {
        return false;
    }
    return toString_inch(convertToInch(value), out);
}

void Length100mm::updateText() {
    std::string text;
    // When no text can be made, the previous one stays, so the text can then belong to an earlier
    // value.
    if (makeText(getValue(), getAllowSign(), text)) {
        setText(text);
    }
}

// Has a fallback where makeText() fails: the current text, which storeValueAndText() then sees as
// unchanged.
std::string Length100mm::textOf(int32_t value, bool allowSign) const {
    std::string text;
    if (!makeText(value, allowSign, text)) {
        text = getText();
    }
    return text;
}

void Length100mm::initialize(int32_t value, bool allowSign) {
    initialize(value, textOf(value, allowSign), allowSign);
}

// Stores sign rule, value and text without calling notifyValueChanged() or notifyTextChanged().
// The constructor from a plain number and create() use it for lengths nobody observes yet.
void Length100mm::initializeSilently(int32_t value, bool allowSign) {
    setForSelfAllowSign(allowSign);
    storeValueAndText(value, textOf(value, allowSign));
}

// Returns which of the two changed, value first, so that the caller can notify afterwards. An
// empty text is never stored.
std::pair<bool, bool> Length100mm::storeValueAndText(int32_t value, const std::string& text) {
    const bool valueChanged = m_Value != value;
    if (valueChanged) {
        // Calls the base setter on purpose: the override in this class would run updateText() and
        // make a text of its own before the given one is stored.
        Length100mmBase::setForSelfValue(value);
    }
    const bool textChanged = !text.empty() && m_Text != text;
    if (textChanged) {
        Length100mmBase::setForSelfText(text);
    }
    return {valueChanged, textChanged};
}

void Length100mm::initialize(int32_t value, const std::string& text, bool allowSign) {
    setAllowSign(allowSign);
    // Value and text are both stored before either notification goes out, so an observer told of
    // the new value already finds the text that belongs to it.
    const auto [valueChanged, textChanged] = storeValueAndText(value, text);
    if (valueChanged) {
        notifyValueChanged(nullptr);
    }
    if (textChanged) {
        notifyTextChanged(nullptr);
    }
}

void Length100mm::setForSelfValue(int32_t value) {
    // An equal value changes nothing and does not rebuild the text.
    if (value == m_Value) {
        return;
    }
    // Must come before updateText(), which makes the text from the stored value.
    Length100mmBase::setForSelfValue(value);
    updateText();
}

void Length100mm::setFromObserverText(std::string text, Observer* originator) {
    // Ends the round trip when an observer hands back the text it was just given.
    if (text == m_Text) {
        return;
    }
    int32_t number = 0;
    // Must read the text before it is moved from below, and in the unit this length shows. If inch
    // text cannot be read, number becomes the invalid marker and is set as the value, so isValid()
    // then reports it.
    parse(text, getAllowSign(), number, isMetric());
    Length100mmBase::setFromObserverText(std::move(text), originator);
    // Comes after the text is stored: where this reaches setForSelfValue() with a changed value,
    // updateText() replaces the typed text by its standard form, such as 1.00 for 100.
    setValue(number);
}

// ---- operators -------------------------------------------------------------------

Length100mm& Length100mm::operator++() {
    // Widened before adding, so the largest value wraps to the smallest instead of overflowing.
    setValue(wrap32(int64_t{getValue()} + 1));
    return *this;
}

Length100mm& Length100mm::operator--() {
    setValue(wrap32(int64_t{getValue()} - 1));
    return *this;
}

// The copy is taken before the step and is what the caller gets; this length goes through the
// prefix operator and its setter.
Length100mm Length100mm::operator++(int) {
    Length100mm old(*this);
    ++*this;
    return old;
}

Length100mm Length100mm::operator--(int) {
    Length100mm old(*this);
    --*this;
    return old;
}

// The compound operators change this length through setValue(), so its unit type and sign rule
// stay, unlike with the binary operators below, which build a new length.
Length100mm& Length100mm::operator+=(int32_t n) {
    setValue(wrap32(int64_t{getValue()} + n));
    return *this;
}

Length100mm& Length100mm::operator-=(int32_t n) {
    setValue(wrap32(int64_t{getValue()} - n));
    return *this;
}

Length100mm& Length100mm::operator*=(int32_t n) {
    // Keeps the low 32 bits of the product: 65536 * 65536 gives 0.
    setValue(wrap32(int64_t{getValue()} * n));
    return *this;
}

Length100mm& Length100mm::operator/=(int32_t n) {
    // Throws before setValue() is reached, so a zero divisor leaves the length as it was.
    setValue(divide(getValue(), n));
    return *this;
}

// compare returns -1, 0 or 1 for the length against the other operand, and each operator tests
// that sign against 0. Another operand type needs just a compare function and a line below.
#define QMK_DEFINE_COMPARISONS_(Other, compare)                                                    \
    bool operator==(const Length100mm& a, Other b) {                                               \
        return compare(a.getValue(), b) == 0;                                                      \
    }                                                                                              \
    bool operator!=(const Length100mm& a, Other b) {                                               \
        return compare(a.getValue(), b) != 0;                                                      \
    }                                                                                              \
    bool operator<(const Length100mm& a, Other b) {                                                \
        return compare(a.getValue(), b) < 0;                                                       \
    }                                                                                              \
    bool operator<=(const Length100mm& a, Other b) {                                               \
        return compare(a.getValue(), b) <= 0;                                                      \
    }                                                                                              \
    bool operator>(const Length100mm& a, Other b) {                                                \
        return compare(a.getValue(), b) > 0;                                                       \
    }                                                                                              \
    bool operator>=(const Length100mm& a, Other b) {                                               \
        return compare(a.getValue(), b) >= 0;                                                      \
    }
// The length still goes first into compare, so the tests are mirrored: 5 < length 7 calls
// compare(7, 5), gets 1 and is true because 1 > 0.
#define QMK_DEFINE_REVERSED_COMPARISONS_(Other, compare)                                           \
    bool operator==(Other a, const Length100mm& b) {                                               \
        return compare(b.getValue(), a) == 0;                                                      \
    }                                                                                              \
    bool operator!=(Other a, const Length100mm& b) {                                               \
        return compare(b.getValue(), a) != 0;                                                      \
    }                                                                                              \
    bool operator<(Other a, const Length100mm& b) {                                                \
        return compare(b.getValue(), a) > 0;                                                       \
    }                                                                                              \
    bool operator<=(Other a, const Length100mm& b) {                                               \
        return compare(b.getValue(), a) >= 0;                                                      \
    }                                                                                              \
    bool operator>(Other a, const Length100mm& b) {                                                \
        return compare(b.getValue(), a) < 0;                                                       \
    }                                                                                              \
    bool operator>=(Other a, const Length100mm& b) {                                               \
        return compare(b.getValue(), a) <= 0;                                                      \
    }

namespace {
// These wrappers give the macros one plain function name for each operand type. Integers meet in
// 64 bits, so a large int64_t operand is compared without being cut.
int compareLength(int32_t value, const Length100mm& other) {
    return compareInt(value, other.getValue());
}
int compareInt32(int32_t value, int32_t x) {
    return compareInt(value, x);
}
int compareInt64(int32_t value, int64_t x) {
    return compareInt(value, x);
}
// Compares in float; the length is rounded to float first, while compareDouble() represents every
// int32_t exactly.
int compareFloat(int32_t value, float x) {
    return compareFloating(value, x);
}
int compareDouble(int32_t value, double x) {
    return compareFloating(value, x);
}
} // namespace

// Two lengths are equal when their values are; text, unit type and sign rule do not count. That
// pair needs no reversed set, as both operands are lengths. Comparing with a NaN or infinite
// number throws instead of returning false.
QMK_DEFINE_COMPARISONS_(const Length100mm&, compareLength)
QMK_DEFINE_COMPARISONS_(int32_t, compareInt32)
QMK_DEFINE_COMPARISONS_(int64_t, compareInt64)
QMK_DEFINE_COMPARISONS_(float, compareFloat)
QMK_DEFINE_COMPARISONS_(double, compareDouble)
QMK_DEFINE_REVERSED_COMPARISONS_(int32_t, compareInt32)
QMK_DEFINE_REVERSED_COMPARISONS_(int64_t, compareInt64)
QMK_DEFINE_REVERSED_COMPARISONS_(float, compareFloat)
QMK_DEFINE_REVERSED_COMPARISONS_(double, compareDouble)

Length100mm operator+(const Length100mm& a, const Length100mm& b) {
    // Passes just the value of b on, so the int32_t overloads below hold the rules for wrapping
    // and division.
    return a + b.getValue();
}
Length100mm operator-(const Length100mm& a, const Length100mm& b) {
    return a - b.getValue();
}
Length100mm operator*(const Length100mm& a, const Length100mm& b) {
    return a * b.getValue();
}
Length100mm operator/(const Length100mm& a, const Length100mm& b) {
    return a / b.getValue();
}
Length100mm operator%(const Length100mm& a, const Length100mm& b) {
    return a % b.getValue();
}

// The result is a new length made from a number: it has no unit type of its own and allows no
// sign, whatever a had. The value is kept all the same, so 3 - 5 holds -2.
Length100mm operator+(const Length100mm& a, int32_t b) {
    return Length100mm(wrap32(int64_t{a.getValue()} + b));
}
Length100mm operator-(const Length100mm& a, int32_t b) {
    return Length100mm(wrap32(int64_t{a.getValue()} - b));
}
Length100mm operator*(const Length100mm& a, int32_t b) {
    return Length100mm(wrap32(int64_t{a.getValue()} * b));
}
Length100mm operator/(const Length100mm& a, int32_t b) {
    // Length divided by length ends here too, so a zero length as divisor throws
    // std::domain_error.
    return Length100mm(divide(a.getValue(), b));
}
Length100mm operator%(const Length100mm& a, int32_t b) {
    // Gives 0 for a divisor of -1, where the division above throws for the smallest value.
    return Length100mm(remainder(a.getValue(), b));
}

// With the number on the left the result is a plain int32_t, not a length; it wraps in the same
// way.
int32_t operator+(int32_t a, const Length100mm& b) {
    return wrap32(int64_t{a} + b.getValue());
}
int32_t operator-(int32_t a, const Length100mm& b) {
    return wrap32(int64_t{a} - b.getValue());
}
int32_t operator*(int32_t a, const Length100mm& b) {
    return wrap32(int64_t{a} * b.getValue());
}
int32_t operator/(int32_t a, const Length100mm& b) {
    return divide(a, b.getValue());
}

// An int64_t operand makes the result a plain int64_t, so 2147483647 + 1 gives 2147483648 here;
// wrapping begins only at the 64-bit limits.
int64_t operator+(const Length100mm& a, int64_t b) {
    return add64(a.getValue(), b);
}
int64_t operator-(const Length100mm& a, int64_t b) {
    return sub64(a.getValue(), b);
}
int64_t operator*(const Length100mm& a, int64_t b) {
    return mul64(a.getValue(), b);
}
int64_t operator/(const Length100mm& a, int64_t b) {
    // The type is named because the operands differ, int32_t and int64_t, and could not be deduced
    // as one. A widened length is never the smallest int64_t, so only a zero divisor can throw.
    return divide<int64_t>(a.getValue(), b);
}
int64_t operator%(const Length100mm& a, int64_t b) {
    return remainder<int64_t>(a.getValue(), b);
}
int64_t operator+(int64_t a, const Length100mm& b) {
    return add64(a, b.getValue());
}
int64_t operator-(int64_t a, const Length100mm& b) {
    return sub64(a, b.getValue());
}
int64_t operator*(int64_t a, const Length100mm& b) {
    return mul64(a, b.getValue());
}
int64_t operator/(int64_t a, const Length100mm& b) {
    // Here the dividend can be the smallest int64_t, so a length of -1 as divisor can throw
    // std::overflow_error.
    return divide<int64_t>(a, b.getValue());
}
int64_t operator%(int64_t a, const Length100mm& b) {
    // The same pair gives 0 as a remainder, without an exception.
    return remainder<int64_t>(a, b.getValue());
}

// Only the floating operand goes through checked(); the result does not and can still overflow to
// infinity. A zero divisor is finite and passes, so it follows floating-point rules instead of
// throwing as divide() does.
#define QMK_DEFINE_FLOATING_(F)                                                                    \
    F operator+(const Length100mm& a, F b) {                                                       \
        return static_cast<F>(a.getValue()) + checked(b);                                          \
    }                                                                                              \
    F operator-(const Length100mm& a, F b) {                                                       \
        return static_cast<F>(a.getValue()) - checked(b);                                          \
    }                                                                                              \
    F operator*(const Length100mm& a, F b) {                                                       \
        return static_cast<F>(a.getValue()) * checked(b);                                          \
    }                                                                                              \
    F operator/(const Length100mm& a, F b) {                                                       \
        return static_cast<F>(a.getValue()) / checked(b);                                          \
    }                                                                                              \
    F operator+(F a, const Length100mm& b) {                                                       \
        return checked(a) + static_cast<F>(b.getValue());                                          \
    }                                                                                              \
    F operator-(F a, const Length100mm& b) {                                                       \
        return checked(a) - static_cast<F>(b.getValue());                                          \
    }                                                                                              \
    F operator*(F a, const Length100mm& b) {                                                       \
        return checked(a) * static_cast<F>(b.getValue());                                          \
    }                                                                                              \
    F operator/(F a, const Length100mm& b) {                                                       \
        return checked(a) / static_cast<F>(b.getValue());                                          \
    }
// The result has the operand's type. In float, lengths beyond 16777216 may lose their last digits;
// double holds each one exactly.
QMK_DEFINE_FLOATING_(float)
QMK_DEFINE_FLOATING_(double)

} // namespace qmk::model
