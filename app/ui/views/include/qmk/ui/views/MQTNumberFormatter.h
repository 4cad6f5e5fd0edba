// A number field limited by digits and range: keystrokes that would give
// too many integer or fraction digits, a minus where no negative number is
// allowed, a second or unwanted decimal separator or any other character are
// refused; a parsed or shown value outside the bounds becomes the nearest
// bound, and text that is no number becomes 0. A QValidator; numbers in the
// system locale's notation, without grouping.
#pragma once

#include <QString>
#include <QValidator>
#include <QVariant>

#include <optional>

namespace qmk::ui {

class MQTNumberFormatter : public QValidator {
public:
    // No bounds, 42 integer and 3 fraction digits, decimals allowed, the
    // system locale's decimal separator.
    explicit MQTNumberFormatter(QObject* parent = nullptr);

    void setMinimum(std::optional<double> minimum) { minimum_ = minimum; }
    void setMaximum(std::optional<double> maximum) { maximum_ = maximum; }
    std::optional<double> minimum() const { return minimum_; }
    std::optional<double> maximum() const { return maximum_; }
    void setMaximumIntegerDigits(int digits) { maximumIntegerDigits_ = digits; }
    int maximumIntegerDigits() const { return maximumIntegerDigits_; }
    void setMaximumFractionDigits(int digits) { maximumFractionDigits_ = digits; }
    int maximumFractionDigits() const { return maximumFractionDigits_; }
    // The fraction digits a shown value always has (trailing zeros kept).
    void setMinimumFractionDigits(int digits) { minimumFractionDigits_ = digits; }
    int minimumFractionDigits() const { return minimumFractionDigits_; }
    void setAllowsFloats(bool allows) { allowsFloats_ = allows; }
    bool allowsFloats() const { return allowsFloats_; }
    void setDecimalSeparator(const QString& separator) { decimalSeparator_ = separator; }
    const QString& decimalSeparator() const { return decimalSeparator_; }

    // The adjusted value with every integer digit and between the minimum
    // and the maximum fraction digits.
    QString stringForObjectValue(const QVariant& value) const;
    // The text read without bounds (0 when it is no number), then adjusted.
    double objectValueForString(const QString& text) const;
    // A non-number and negative zero become 0, a value beyond a bound the
    // bound.
    double adjustValue(const QVariant& value) const;
    // The most integer digits an entry may have: the largest of the set
    // maximum and the digits of the bounds.
    int calcMaximumIntegerDigits() const;
    // 0 for no number, 1 below 10 (zero too), 2 below 100, and so on.
    static int integerDigitsOfNumber(std::optional<double> number);
    // True when prefix is not empty and text holds it from index on.
    static bool stringHasPrefixAt(const QString& text, qsizetype index, const QString& prefix);

    // Acceptable or Invalid; the entry is never rewritten.
    State validate(QString& input, int& pos) const override;

private:
    std::optional<double> minimum_;
    std::optional<double> maximum_;
    int maximumIntegerDigits_ = 42;
    int maximumFractionDigits_ = 3;
    int minimumFractionDigits_ = 0;
    bool allowsFloats_ = true;
    QString decimalSeparator_;
};

} // namespace qmk::ui
