// Static helpers on UTF-8 strings: checking and converting the numbers the
// user types (lengths in millimetres and inches, sizes, scales), formatting
// numbers with a chosen decimal separator, filling message templates,
// splitting, replacing, trimming and measuring text as the user sees it.
//
// Number input accepts "." as well as "," as the decimal separator. None of
// these functions throws; on failure they return false and leave the out
// value unchanged (tryStringToNumber sets it to 0).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qmk::model {

class StringUtil {
public:
    static constexpr std::string_view PERIOD = ".";
    static constexpr std::string_view COMMA = ",";

    // Every byte an ASCII digit, the first may be "+" or "-" when signs are
    // allowed (a lone sign counts). False for an empty text.
    static bool isDigitString(const std::string& text, bool allowSign);
    // Digits with at most one "." or ",", and an optional leading sign when
    // allowed; "5.", ".5" and a lone sign qualify, "." and "," alone do not.
    // The separator's byte index (or -1) goes to separatorPosition.
    static bool isRealString(std::string_view text, bool allowSign,
                             int* separatorPosition = nullptr);

    // A digit string, already in hundredths of a millimetre.
    static bool parse_100mm(const std::string& text, bool allowSign, int32_t& out);
    // Millimetres to hundredths: "12,5" gives 1250, "1,999" gives 199 (further
    // decimals are dropped, not rounded).
    static bool parse_mm(const std::string& text, bool allowSign, int32_t& out);
    // Inches, at most three decimals taken: "1.23456" gives 1.234.
    static bool parse_inch(const std::string& text, bool allowSign, double& out);
    static bool stringToDouble(const std::string& text, bool allowSign, double& out);
    // A real string the int conversion consumes completely (so no separator).
    static bool stringToInt(const std::string& text, bool allowSign, int32_t& out);

    // The C library conversion for the type: leading white space skipped, an
    // optional sign, trailing text tolerated. No number or a result that does
    // not fit gives 0 and false.
    static bool tryStringToNumber(const std::string& text, int8_t& out);
    static bool tryStringToNumber(const std::string& text, uint8_t& out);
    static bool tryStringToNumber(const std::string& text, int16_t& out);
    static bool tryStringToNumber(const std::string& text, uint16_t& out);
    static bool tryStringToNumber(const std::string& text, int& out);
    static bool tryStringToNumber(const std::string& text, unsigned int& out);
    static bool tryStringToNumber(const std::string& text, long& out);
    static bool tryStringToNumber(const std::string& text, unsigned long& out);
    static bool tryStringToNumber(const std::string& text, long long& out);
    static bool tryStringToNumber(const std::string& text, unsigned long long& out);
    static bool tryStringToNumber(const std::string& text, float& out);
    static bool tryStringToNumber(const std::string& text, double& out);
    static bool tryStringToNumber(const std::string& text, long double& out);

    // Fixed notation with the given number of decimals and separator
    // (1.5, 2, "," gives "1,50"). False when the result is not a real number
    // under the sign rule (a negative value without signs, NaN, infinity).
    static bool doubleToString(double value, bool allowSign, int precision,
                               std::string_view separator, std::string& out);
    // One decimal, cut from the value rounded to three: 1.26 gives "1.2",
    // 2.9999 gives "3.0".
    static bool doubleToStringDigitFixed(double value, bool allowSign, std::string_view separator,
                                         std::string& out);
    // Replaces "%1$@" .. "%4$@" and "{0}" .. "{3}" by the parameters 1 to 4;
    // any other "%" or "{" is copied unchanged.
    static std::string formatWithParams(const std::string& format, const std::string& p1,
                                        const std::string& p2 = {}, const std::string& p3 = {},
                                        const std::string& p4 = {});

    // Splits at every byte found in delimiters: "a,,b" gives [a, "", b];
    // a trailing empty piece is dropped when skipTrailingEmpty is set.
    static std::vector<std::string> split(const std::string& text, const char* delimiters,
                                          bool skipTrailingEmpty);
    // Every occurrence replaced left to right; inserted text is not searched
    // again. An empty search text leaves the text unchanged.
    static std::string replace(const std::string& text, const std::string& search,
                               const std::string& replacement);
    // Strips leading and trailing characters of the set, compared as Unicode
    // characters; the one-argument form strips space, tab, CR and LF.
    static std::string trim(const std::string& text, const char* characters);
    static std::string trim(const std::string& text);
    // UTF-16 code units after composition to normalization form C: a letter
    // with a combining accent counts 1, a character beyond the BMP counts 2.
    static size_t stringLength(const std::string& text);
};

} // namespace qmk::model
