// The user's locale as numbers and units see it: whether it measures in
// metric units, and numbers written and read the way it writes them. Texts
// are UTF-8.
//
// The locale is taken, on every call, from the environment as the C library
// would take it: LC_ALL, else the category's own variable (LC_NUMERIC for
// numbers, LC_MEASUREMENT for units), else LANG; "C", "POSIX" or nothing
// set stand for the POSIX locale (American English). So a test can change it
// between calls.
#pragma once

#include <string>

namespace qmk::common {

class LocaleUtil {
public:
    // False only for a locale that measures in US customary units.
    static bool isMetric();
    // The value in the locale's digits and separators, laid out by the
    // Unicode number pattern ("#,##0.0": 1234.5 is "1.234,5" in German); an
    // empty pattern, or one that cannot be read, leaves the locale's own.
    static std::string toString(double value, const std::string& format);
    // Reads the whole text as a number in the locale's form: true and the
    // value, or false and 0.0 when it is no such number.
    static bool tryParse(const std::string& text, double& value);
    // The locale's decimal separator.
    static std::string decimalSeparator();
};

} // namespace qmk::common
