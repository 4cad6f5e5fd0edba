// Numbers as text in the system locale (QLocale::system()), without
// grouping, in both directions.
#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace qmk::ui {

class MQTNumberExtension {
public:
    // The number with at least minimumDecimals decimals and at most
    // max(3, minimumDecimals), in the locale's notation, without grouping:
    // 1234.5 with 2 gives "1234.50" ("1234,50" under a decimal-comma
    // locale).
    static QString stringValue(double value, int minimumDecimals);
    // The number with between minimumDecimals and maximumDecimals decimals
    // (trailing zeros beyond the minimum dropped), rounded to the maximum.
    static QString stringWithDecimals(double value, int minimumDecimals, int maximumDecimals);
    // The text read as a decimal number in the locale's notation: a sign,
    // digits and one decimal separator (a grouping separator, an exponent or
    // any other letter refuses it); nothing when it is no number.
    static std::optional<double> numberWithCurrentLocaleString(const QString& text);
    // The text read in the locale's notation, else with a full stop as its
    // separator (as texts were always written): "2,5" and "2.5" both give
    // 2.5 under a decimal-comma locale; nothing when it is no number.
    static std::optional<double> numberInEitherNotation(const QString& text);
    // The locale numbers are written and read in.
    static QLocale numberLocale();
};

} // namespace qmk::ui
