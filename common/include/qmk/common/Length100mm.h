// The observable length the user edits: an integer number of hundredths of a
// millimetre (2540 to the inch) and the text that shows it, kept in step in
// both directions. The text is in millimetres with two decimals or in inches
// with three, with the environment's decimal separator; the unit is the
// length's own unit type when it has one, else the environment's.
//
// Value 2147483647 is always invalid; without AllowSign every negative value
// is invalid, with it -2147483648 is. These values mark "no length".
//
// Floating operands that are NaN or infinite throw std::range_error ("NaN.",
// "Infinite.") and leave the length unchanged. Integer division or remainder
// by zero throws std::domain_error ("Division by zero.") and the smallest
// value divided by -1 throws std::overflow_error ("Overflow."); every other
// integer result wraps like plain two's-complement arithmetic.
#pragma once

#include "qmk/common/Length100mmBase.h"
#include "qmk/common/UnitType.h"

#include <memory>
#include <string>
#include <utility>

namespace qmk::model {

class Length100mm : public Length100mmBase {
public:
    // The unit a length carries itself; without one the environment decides.
    struct OwnUnitType {
        bool hasOwnType = false;
        UnitType unitType = UnitType::Metric;

        OwnUnitType() = default;
        explicit OwnUnitType(UnitType type)
            : hasOwnType(true)
            , unitType(type) {}
        void setUnitType(UnitType type) {
            hasOwnType = true;
            unitType = type;
        }
        bool isMetric() const;
    };

    Length100mm();
    explicit Length100mm(int32_t value);
    explicit Length100mm(UnitType unitType);
    Length100mm(int32_t value, UnitType unitType);
    // Copies Value, Text, AllowSign and the own unit type, not the observers.
    Length100mm(const Length100mm&) = default;
    // Value, Text and AllowSign of the other; the own unit type stays.
    Length100mm& operator=(const Length100mm& other);
    Length100mm& operator=(int32_t value);

    static std::shared_ptr<Length100mm> create();
    static std::shared_ptr<Length100mm> create(int32_t value, bool allowSign);
    static std::shared_ptr<Length100mm> create(const Length100mm& length, bool allowSign);
    static std::shared_ptr<Length100mm> create(UnitType unitType);
    static std::shared_ptr<Length100mm> create(int32_t value, UnitType unitType, bool allowSign);
    static std::shared_ptr<Length100mm> create(const Length100mm& length, UnitType unitType,
                                               bool allowSign);
    // A limit whose inch text never reads back beyond it (findMinMaxValue).
    static std::shared_ptr<Length100mm> createForMax(int32_t value, bool allowSign);
    static std::shared_ptr<Length100mm> createForMin(int32_t value, bool allowSign);
    static std::shared_ptr<Length100mm> createForMax(int32_t value, UnitType unitType,
                                                     bool allowSign);
    static std::shared_ptr<Length100mm> createForMin(int32_t value, UnitType unitType,
                                                     bool allowSign);

    double toInch() const { return convertToInch(getValue()); }
    static double convertToInch(int32_t value) { return value / 2540.0; }
    // Nearest hundredths, halves away from zero (saturated to the int range).
    static int32_t convertFromInch(double inches);
    void fromInch(double inches);

    // The plain decimal integer ("2540").
    std::string toString() const { return toString(getValue()); }
    static std::string toString(int32_t value);
    // Millimetres with exactly two decimals: 5 gives "0.05", -5 "-0.05".
    std::string toString_mm() const { return toString_mm(getValue()); }
    static std::string toString_mm(int32_t value);
    // Inches with exactly three decimals; false for an invalid value.
    bool toString_inch(std::string& out) const;
    static bool toString_inch(int32_t value, bool allowSign, std::string& out);
    static bool toString_inch(double inches, std::string& out);
    // The text a new length of the value shows in the display unit, as
    // create(value, allowSign)->getText() gives it, without making one.
    static std::string displayText(int32_t value, bool allowSign);

    static bool parse(const std::string& text, bool allowSign, int32_t& out, bool metric);
    // Millimetre text; on failure out is unchanged.
    static bool parse_mm(const std::string& text, bool allowSign, int32_t& out);
    // Inch text; on failure out becomes 2147483647.
    static bool parse_inch(const std::string& text, bool allowSign, int32_t& out);

    bool isMetric() const { return ownUnitType_.isMetric(); }
    // Sets the own unit and shows the value in it at once; Value stays unless
    // the new text reads back differently.
    void setUnitType(UnitType unitType);

    bool isValid() const { return isValid(getValue(), getAllowSign()); }
    static bool isValid(int32_t value, bool allowSign);

    // A maximum (or minimum) that still holds after its three-decimal inch
    // text is read back: a maximum of 101 becomes 99 (0.039), since 0.040
    // reads back as 102. Metric limits stay as they are.
    static int32_t findMinMaxValue(int32_t value, bool forMax, bool allowSign);
    static int32_t findMinMaxValue(int32_t value, bool forMax, bool allowSign, bool metric,
                                   std::string* textOut);

    operator int32_t() const { return getValue(); }
    Length100mm& operator++();
    Length100mm& operator--();
    Length100mm operator++(int);
    Length100mm operator--(int);
    Length100mm& operator+=(int32_t n);
    Length100mm& operator-=(int32_t n);
    Length100mm& operator*=(int32_t n);
    Length100mm& operator/=(int32_t n);

    // Reads typed text in the display unit and sets Value from it.
    void setFromObserverText(std::string text, Observer* originator) override;
    // Stores a new value and shows it as text again.
    void setForSelfValue(int32_t value) override;

    using Length100mmBase::initialize;

protected:
    bool makeText(int32_t value, bool allowSign, std::string& out) const;
    void updateText();
    void initialize(int32_t value, bool allowSign);
    // Stores value and text without reading the text back, then announces
    // Value and Text as far as they changed.
    void initialize(int32_t value, const std::string& text, bool allowSign);

private:
    // The first numbers of a new length: stored as initialize stores them,
    // announced to nobody.
    void initializeSilently(int32_t value, bool allowSign);
    std::string textOf(int32_t value, bool allowSign) const;
    // Stores value and a non-empty text where they differ; answers which did.
    std::pair<bool, bool> storeValueAndText(int32_t value, const std::string& text);

    OwnUnitType ownUnitType_;
};

// Comparisons: integers compare exactly; floating operands compare with a
// tolerance of 1e-7 after being checked.
#define QMK_LENGTH_COMPARISONS_(Other)                                                             \
    bool operator==(const Length100mm& a, Other b);                                                \
    bool operator!=(const Length100mm& a, Other b);                                                \
    bool operator<(const Length100mm& a, Other b);                                                 \
    bool operator<=(const Length100mm& a, Other b);                                                \
    bool operator>(const Length100mm& a, Other b);                                                 \
    bool operator>=(const Length100mm& a, Other b);
#define QMK_LENGTH_REVERSED_COMPARISONS_(Other)                                                    \
    bool operator==(Other a, const Length100mm& b);                                                \
    bool operator!=(Other a, const Length100mm& b);                                                \
    bool operator<(Other a, const Length100mm& b);                                                 \
    bool operator<=(Other a, const Length100mm& b);                                                \
    bool operator>(Other a, const Length100mm& b);                                                 \
    bool operator>=(Other a, const Length100mm& b);
QMK_LENGTH_COMPARISONS_(const Length100mm&)
QMK_LENGTH_COMPARISONS_(int32_t)
QMK_LENGTH_COMPARISONS_(int64_t)
QMK_LENGTH_COMPARISONS_(float)
QMK_LENGTH_COMPARISONS_(double)
QMK_LENGTH_REVERSED_COMPARISONS_(int32_t)
QMK_LENGTH_REVERSED_COMPARISONS_(int64_t)
QMK_LENGTH_REVERSED_COMPARISONS_(float)
QMK_LENGTH_REVERSED_COMPARISONS_(double)
#undef QMK_LENGTH_COMPARISONS_
#undef QMK_LENGTH_REVERSED_COMPARISONS_

// A length with a length or an int gives a new length (default unit, no sign).
Length100mm operator+(const Length100mm& a, const Length100mm& b);
Length100mm operator-(const Length100mm& a, const Length100mm& b);
Length100mm operator*(const Length100mm& a, const Length100mm& b);
Length100mm operator/(const Length100mm& a, const Length100mm& b);
Length100mm operator%(const Length100mm& a, const Length100mm& b);
Length100mm operator+(const Length100mm& a, int32_t b);
Length100mm operator-(const Length100mm& a, int32_t b);
Length100mm operator*(const Length100mm& a, int32_t b);
Length100mm operator/(const Length100mm& a, int32_t b);
Length100mm operator%(const Length100mm& a, int32_t b);
// An int on the left gives an int.
int32_t operator+(int32_t a, const Length100mm& b);
int32_t operator-(int32_t a, const Length100mm& b);
int32_t operator*(int32_t a, const Length100mm& b);
int32_t operator/(int32_t a, const Length100mm& b);
// 64-bit operands on either side give 64-bit ints.
int64_t operator+(const Length100mm& a, int64_t b);
int64_t operator-(const Length100mm& a, int64_t b);
int64_t operator*(const Length100mm& a, int64_t b);
int64_t operator/(const Length100mm& a, int64_t b);
int64_t operator%(const Length100mm& a, int64_t b);
int64_t operator+(int64_t a, const Length100mm& b);
int64_t operator-(int64_t a, const Length100mm& b);
int64_t operator*(int64_t a, const Length100mm& b);
int64_t operator/(int64_t a, const Length100mm& b);
int64_t operator%(int64_t a, const Length100mm& b);
// Floating operands on either side give that floating type.
#define QMK_LENGTH_FLOATING_(F)                                                                    \
    F operator+(const Length100mm& a, F b);                                                        \
    F operator-(const Length100mm& a, F b);                                                        \
    F operator*(const Length100mm& a, F b);                                                        \
    F operator/(const Length100mm& a, F b);                                                        \
    F operator+(F a, const Length100mm& b);                                                        \
    F operator-(F a, const Length100mm& b);                                                        \
    F operator*(F a, const Length100mm& b);                                                        \
    F operator/(F a, const Length100mm& b);
QMK_LENGTH_FLOATING_(float)
QMK_LENGTH_FLOATING_(double)
#undef QMK_LENGTH_FLOATING_

} // namespace qmk::model
