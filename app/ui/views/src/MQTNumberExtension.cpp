// Numbers through the system locale.
#include "qmk/ui/views/MQTNumberExtension.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace qmk::ui {

QLocale MQTNumberExtension::numberLocale() {
    QLocale locale = QLocale::system();
    // Numbers are written without group separators and refused with them, so a grouped "1,234" is
    // not read as 1234 where the comma groups digits.
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

QString MQTNumberExtension::stringValue(double value, int minimumDecimals) {
    // Up to three decimals are shown even when fewer are required: with a minimum of 0, 2.5 stays
    // "2.5" and 0.12345 becomes "0.123".
    return stringWithDecimals(value, minimumDecimals, std::max(3, minimumDecimals));
}

QString MQTNumberExtension::stringWithDecimals(double value, int minimumDecimals,
                                               int maximumDecimals) {
    const QLocale locale = numberLocale();
    const int minimum = std::max(0, minimumDecimals);
    const int maximum = std::max(minimum, maximumDecimals);
    QString text = locale.toString(value, 'f', maximum);
    // Trailing zeros beyond the minimum go, and the separator with the last.
    const QString separator = locale.decimalPoint();
    const qsizetype point = text.indexOf(separator);
    if (point >= 0) {
        qsizetype end = text.size();
        // Everything up to this length stays. With a minimum of 1 and a maximum of 3, 2.5 is first
        // written "2.500" and cut to "2.5", while 2 ends as "2.0".
        const qsizetype keep = point + separator.size() + minimum;
        while (end > keep && text.at(end - 1) == locale.zeroDigit().at(0)) {
            --end;
        }
        // No decimal is left, so the separator goes too: "2." becomes "2".
        if (end == point + separator.size()) {
            end = point;
        }
        text.truncate(end);
    }
    // A negative value that rounds to zero is written as zero.
    const QString negativeZero = locale.negativeSign() + locale.toString(0.0, 'f', minimum);
    // This runs after the zeros are cut, so that -0.0004, by then "-0" with a minimum of 0,
    // matches and becomes "0".
    if (text == negativeZero) {
        text = locale.toString(0.0, 'f', minimum);
    }
    return text;
}

std::optional<double> MQTNumberExtension::numberWithCurrentLocaleString(const QString& text) {
    const QLocale locale = numberLocale();
    const QString held = text.trimmed();
    // A sign, digits and one decimal separator: the toolkit would also read
    // an exponent ("1e3" as 1000), and a letter typed is no number.
    const QString point = locale.decimalPoint();
    const QString minus = locale.negativeSign();
    const QString plus = locale.positiveSign();
    qsizetype at = 0;
    if (!minus.isEmpty() && held.startsWith(minus)) {
        at = minus.size();
    } else if (!plus.isEmpty() && held.startsWith(plus)) {
        at = plus.size();
    }
    bool pointSeen = false;
    bool digitSeen = false;
    while (at < held.size()) {
        if (held.at(at).isDigit()) {
            digitSeen = true;
            ++at;
        } else if (!pointSeen && !point.isEmpty() &&
                   QStringView(held).sliced(at).startsWith(point)) {
            pointSeen = true;
            at += point.size();
        } else {
            return std::nullopt;
        }
    }
    // A lone sign or separator passes the scan above but is no number.
    if (!digitSeen) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = locale.toDouble(held, &ok);
    // A run of digits too long for a double must not come back as infinity.
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The locale's notation goes first, and the C notation is tried only when that fails: with a
// decimal comma, "1.5" fails the first and is read as 1.5 by the second. The second has no
// character scan before it, so "1e3" is read as 1000 here.
std::optional<double> MQTNumberExtension::numberInEitherNotation(const QString& text) {
    if (const auto number = numberWithCurrentLocaleString(text)) {
        return number;
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace qmk::ui
