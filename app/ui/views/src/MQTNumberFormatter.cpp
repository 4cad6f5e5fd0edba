// The digit- and range-limited number field.
#include "qmk/ui/views/MQTNumberFormatter.h"

#include "qmk/ui/views/MQTNumberExtension.h"
#include "qmk/ui/views/MQTValueTransformer.h"

#include <algorithm>
#include <cmath>

namespace qmk::ui {

MQTNumberFormatter::MQTNumberFormatter(QObject* parent)
    : QValidator(parent)
    , decimalSeparator_(MQTNumberExtension::numberLocale().decimalPoint()) {}

QString MQTNumberFormatter::stringForObjectValue(const QVariant& value) const {
    // The upper bound is kept at 0 or more, because std::clamp needs its lower bound not to exceed
    // its upper one. A minimum of 4 digits with a maximum of 2 gives 2.
    const int most = std::max(0, maximumFractionDigits_);
    return MQTNumberExtension::stringWithDecimals(
        adjustValue(value), std::clamp(minimumFractionDigits_, 0, most), most);
}

double MQTNumberFormatter::objectValueForString(const QString& text) const {
    const std::optional<double> number = MQTNumberExtension::numberWithCurrentLocaleString(text);
    // Text that is no number is passed on as an empty value, for which adjustValue returns 0
    // before it looks at the limits.
    return adjustValue(number ? QVariant(*number) : QVariant());
}

double MQTNumberFormatter::adjustValue(const QVariant& value) const {
    const std::optional<double> number = MQTValueTransformer::numberOf(value);
    if (!number || std::isnan(*number)) {
        return 0.0;
    }
    // Minus zero equals 0.0, so this turns it into plain zero and no "-0" can be shown.
    double adjusted = *number == 0.0 ? 0.0 : *number;
    if (minimum_ && adjusted < *minimum_) {
        adjusted = *minimum_;
    }
    if (maximum_ && adjusted > *maximum_) {
        adjusted = *maximum_;
    }
    return adjusted;
}

// The limits can widen the digit count but not narrow it: a setting of 2 with a maximum of 1200
// allows 4 digits.
int MQTNumberFormatter::calcMaximumIntegerDigits() const {
    return std::max(
        {maximumIntegerDigits_, integerDigitsOfNumber(maximum_), integerDigitsOfNumber(minimum_)});
}

int MQTNumberFormatter::integerDigitsOfNumber(std::optional<double> number) {
    if (!number) {
        return 0;
    }
    const double magnitude = std::fabs(*number);
    // Values below 10 are answered here because the logarithm of 0 is not finite and that of a
    // fraction is negative. For 250 the logarithm is about 2.4, which gives 1 + 2 = 3 digits.
    if (magnitude < 10.0 || !std::isfinite(magnitude)) {
        return 1;
    }
    return 1 + static_cast<int>(std::floor(std::log10(magnitude)));
}

bool MQTNumberFormatter::stringHasPrefixAt(const QString& text, qsizetype index,
                                           const QString& prefix) {
    if (prefix.isEmpty() || index < 0 || index + prefix.size() > text.size()) {
        return false;
    }
    return QStringView(text).sliced(index, prefix.size()) == prefix;
}

// Only the form is checked while typing, character by character; the text is not changed. A number
// outside the limits can pass here and is brought into range by adjustValue.
QValidator::State MQTNumberFormatter::validate(QString& input, int& /*pos*/) const {
    const int integerLimit = calcMaximumIntegerDigits();
    int integerDigits = 0;
    int fractionDigits = 0;
    bool separatorSeen = false;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        if (c >= u'0' && c <= u'9') {
            if (!separatorSeen && ++integerDigits > integerLimit) {
                return Invalid;
            }
            if (separatorSeen && ++fractionDigits > maximumFractionDigits_) {
                return Invalid;
            }
            continue;
        }
        if (c == u'-') {
            // A minus is accepted only as the first character, and only when no minimum is set or
            // the minimum is below zero.
            if (i != 0 || (minimum_ && *minimum_ >= 0.0)) {
                return Invalid;
            }
            continue;
        }
        if (!stringHasPrefixAt(input, i, decimalSeparator_) || !allowsFloats_ ||
            maximumFractionDigits_ == 0 || separatorSeen) {
            return Invalid;
        }
        separatorSeen = true;
        // The loop's own step covers the separator's last character, so only the others are
        // skipped here.
        i += decimalSeparator_.size() - 1;
    }
    return Acceptable;
}

} // namespace qmk::ui
