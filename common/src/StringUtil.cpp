// String utilities: number input and output, templates, splitting, trimming.
#include "qmk/common/StringUtil.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace qmk::model {

namespace {

// Number conversions always read the C locale's digits and point, whatever
// locale the application runs under.
locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// Compared by range rather than with isdigit(), which is undefined for negative char values such
// as UTF-8 bytes where char is signed.
bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// The int conversion, which must consume the whole text and fit an int.
bool convertWholeInt(const std::string& text, int32_t& out) {
    if (text.empty()) {
        return false;
    }
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtol_l sets errno on failure but never clears it, so a stale ERANGE has to go first.
    errno = 0;
    const long value = strtol_l(begin, &end, 10, cLocale());
    // Refuses text left over after the number, including anything from an embedded zero byte on, a
    // value beyond long, and a value beyond int32_t where long is wider. Nothing is written to out
    // then.
    if (end != begin + text.size() || errno == ERANGE || value < INT32_MIN || value > INT32_MAX) {
        return false;
    }
    out = static_cast<int32_t>(value);
    return true;
}

// The double conversion in the C locale, which must consume the whole text.
bool convertWholeDouble(const std::string& text, double& out) {
    if (text.empty()) {
        return false;
    }
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    // strtod_l would also take exponents, hexadecimal and inf; the callers keep those out with
    // isRealString().
    const double value = strtod_l(begin, &end, cLocale());
    if (end != begin + text.size() || errno == ERANGE) {
        return false;
    }
    out = value;
    return true;
}

// The text with its decimal separator (if any) replaced by ".".
std::string withPoint(std::string text, int separator) {
    if (separator >= 0) {
        text[static_cast<size_t>(separator)] = '.';
    }
    return text;
}

// One step of UTF-8 decoding. A byte that starts no valid sequence stands for
// itself, above the Unicode range, so it only ever matches the same byte.
char32_t decodeAt(const std::string& text, size_t i, size_t& length) {
    // The cast matters because char may be signed, and a byte such as 0xE2 would then be negative
    // in the tests below.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t need = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        length = 1;
        return lead;
    } else if ((lead & 0xE0) == 0xC0 && lead >= 0xC2) {
        // Leads 0xC0 and 0xC1 do not get here: they could only start over-long forms of ASCII
        // characters.
        need = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        need = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0 && lead <= 0xF4) {
        need = 3;
        cp = lead & 0x07;
    }
    // Either no valid lead, or a sequence cut off by the end of the text, as its last byte would
    // be at i + need. A length of 1 lets the caller go on with the next byte.
    if (need == 0 || i + need >= text.size()) {
        length = 1;
        return 0x110000u + lead;
    }
    for (size_t k = 1; k <= need; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            length = 1;
            return 0x110000u + lead;
        }
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    length = need + 1;
    return cp;
}

template <class T, class Wide> bool fitsInto(Wide value) {
    return value >= static_cast<Wide>(std::numeric_limits<T>::min()) &&
           value <= static_cast<Wide>(std::numeric_limits<T>::max());
}

// Runs a C conversion and reports whether it found a number that did not
// overflow.
template <class R, class F> bool cConvert(const std::string& text, R& value, F convert) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    value = convert(begin, &end);
    // Text after the number is accepted here, unlike in the whole-text conversions above: "12abc"
    // gives 12.
    return end != begin && errno != ERANGE;
}

// Serves signed types through long, with the range tested before narrowing: "200" does not fit an
// int8_t. A failure sets out to 0 instead of leaving it alone.
template <class T> bool viaLong(const std::string& text, T& out) {
    long value = 0;
    const bool ok = cConvert(text, value,
                             [](const char* b, char** e) { return strtol_l(b, e, 10, cLocale()); });
    if (!ok || !fitsInto<T>(value)) {
        out = 0;
        return false;
    }
    out = static_cast<T>(value);
    return true;
}

template <class T> bool viaUnsignedLong(const std::string& text, T& out) {
    unsigned long value = 0;
    const bool ok = cConvert(
        text, value, [](const char* b, char** e) { return strtoul_l(b, e, 10, cLocale()); });
    if (!ok || value > std::numeric_limits<T>::max()) {
        out = 0;
        return false;
    }
    out = static_cast<T>(value);
    return true;
}

template <class T, class F> bool viaConversion(const std::string& text, T& out, F convert) {
    T value{};
    if (!cConvert(text, value, convert)) {
        out = 0;
        return false;
    }
    out = value;
    return true;
}

} // namespace

bool StringUtil::isDigitString(const std::string& text, bool allowSign) {
    if (text.empty()) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isAsciiDigit(c)) {
            continue;
        }
        if (i == 0 && allowSign && (c == '+' || c == '-')) {
            continue;
        }
        return false;
    }
    return true;
}

// Accepts digits with at most one point or comma, and a sign only in front, so no exponent, blank,
// inf or nan reaches the conversions behind it. separatorPosition may be null; it is not written
// when the first test refuses the text, so callers preset it to -1.
bool StringUtil::isRealString(std::string_view text, bool allowSign, int* separatorPosition) {
    if (text.empty() || text == PERIOD || text == COMMA) {
        return false;
    }
    if (separatorPosition) {
        *separatorPosition = -1;
    }
    bool seenSeparator = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' || c == ',') {
            // A second separator is refused, and with it grouped numbers such as "1,234.5".
            if (seenSeparator) {
                return false;
            }
            seenSeparator = true;
            if (separatorPosition) {
                *separatorPosition = static_cast<int>(i);
            }
        } else if (!isAsciiDigit(c) && !(i == 0 && allowSign && (c == '+' || c == '-'))) {
            return false;
        }
    }
    return true;
}

// Both steps are needed: the check refuses blanks that strtol_l would skip, and the conversion
// refuses values out of range.
bool StringUtil::parse_100mm(const std::string& text, bool allowSign, int32_t& out) {
    return isDigitString(text, allowSign) && convertWholeInt(text, out);
}

// Gets whole hundredths by moving digits instead of multiplying a double, so no rounding error
// creeps in: "12.3" becomes "1230". Further digits are cut, not rounded: "1.239" gives 123.
bool StringUtil::parse_mm(const std::string& text, bool allowSign, int32_t& out) {
    int separator = -1;
    if (!isRealString(text, allowSign, &separator)) {
        return false;
    }
    std::string hundredths;
    if (separator < 0) {
        hundredths = text + "00";
    } else {
        const auto p = static_cast<size_t>(separator);
        const std::string fraction = text.substr(p + 1);
        // The separator is dropped and the digits before it stay, possibly none: ".5" ends up as
        // "50".
        hundredths = text.substr(0, p);
        if (fraction.empty()) {
            hundredths += "00";
        } else if (fraction.size() == 1) {
            // A single digit means tenths, so a zero is added; without it "1.5" would read as 15.
            hundredths += fraction + "0";
        } else {
            hundredths += fraction.substr(0, 2);
        }
    }
    return convertWholeInt(hundredths, out);
}

bool StringUtil::parse_inch(const std::string& text, bool allowSign, double& out) {
    int separator = -1;
    if (!isRealString(text, allowSign, &separator)) {
        return false;
    }
    std::string number = text;
    // Keeps the separator and three decimals: "1.23456" is cut to "1.234", not rounded.
    if (separator >= 0 && number.size() > static_cast<size_t>(separator) + 4) {
        number.resize(static_cast<size_t>(separator) + 4);
    }
    // The cut was made behind the separator, so its index still holds for the exchange.
    return convertWholeDouble(withPoint(number, separator), out);
}

bool StringUtil::stringToDouble(const std::string& text, bool allowSign, double& out) {
    int separator = -1;
    if (!isRealString(text, allowSign, &separator)) {
        return false;
    }
    return convertWholeDouble(withPoint(text, separator), out);
}

// Text with a separator passes the check, but the whole-text conversion stops at it, so "1.5" and
// even "1.0" are refused.
bool StringUtil::stringToInt(const std::string& text, bool allowSign, int32_t& out) {
    return isRealString(text, allowSign) && convertWholeInt(text, out);
}

// These overloads are more lenient than the functions above: leading blanks and trailing text are
// tolerated. The narrow types go through long or unsigned long with a range test, the others
// through a conversion of their own type.
bool StringUtil::tryStringToNumber(const std::string& text, int8_t& out) {
    return viaLong(text, out);
}
bool StringUtil::tryStringToNumber(const std::string& text, uint8_t& out) {
    return viaUnsignedLong(text, out);
}
bool StringUtil::tryStringToNumber(const std::string& text, int16_t& out) {
    return viaLong(text, out);
}
bool StringUtil::tryStringToNumber(const std::string& text, uint16_t& out) {
    return viaUnsignedLong(text, out);
}
bool StringUtil::tryStringToNumber(const std::string& text, int& out) {
    return viaLong(text, out);
}
bool StringUtil::tryStringToNumber(const std::string& text, unsigned int& out) {
    return viaUnsignedLong(text, out);
}
bool StringUtil::tryStringToNumber(const std::string& text, long& out) {
    return viaConversion(text, out,
                         [](const char* b, char** e) { return strtol_l(b, e, 10, cLocale()); });
}
bool StringUtil::tryStringToNumber(const std::string& text, unsigned long& out) {
    return viaConversion(text, out,
                         [](const char* b, char** e) { return strtoul_l(b, e, 10, cLocale()); });
}
bool StringUtil::tryStringToNumber(const std::string& text, long long& out) {
    return viaConversion(text, out,
                         [](const char* b, char** e) { return strtoll_l(b, e, 10, cLocale()); });
}
bool StringUtil::tryStringToNumber(const std::string& text, unsigned long long& out) {
    return viaConversion(text, out,
                         [](const char* b, char** e) { return strtoull_l(b, e, 10, cLocale()); });
}
// The floating-point overloads also take exponents, hexadecimal, inf and nan, which isRealString()
// refuses.
bool StringUtil::tryStringToNumber(const std::string& text, float& out) {
    return viaConversion(text, out,
                         [](const char* b, char** e) { return strtof_l(b, e, cLocale()); });
}
bool StringUtil::tryStringToNumber(const std::string& text, double& out) {
    return viaConversion(text, out,
                         [](const char* b, char** e) { return strtod_l(b, e, cLocale()); });
}
bool StringUtil::tryStringToNumber(const std::string& text, long double& out) {
    return viaConversion(text, out,
                         [](const char* b, char** e) { return strtold_l(b, e, cLocale()); });
}

namespace {

// Fixed notation with the given decimals, as the standard formatted output
// writes it in the C locale.
std::string fixedText(double value, int precision) {
    // Leaves room for a sign, 309 digits and the point besides the decimals, so to_chars cannot
    // run out. The precision must not be negative; doubleToString() raises it to 0 first.
    std::string buffer(static_cast<size_t>(400 + precision), '\0');
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, precision);
    buffer.resize(static_cast<size_t>(result.ptr - buffer.data()));
    return buffer;
}

// The same text written into a buffer of the caller's, for the few decimals
// a shown number takes: a double's fixed text has at most 309 digits before
// the point. Empty where the decimals would not fit.
constexpr int kBufferedDecimals = 32;
using FixedBuffer = std::array<char, 312 + kBufferedDecimals>;

std::string_view fixedText(double value, int precision, FixedBuffer& buffer) {
    if (precision > kBufferedDecimals) {
        return {};
    }
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, precision);
    if (result.ec != std::errc()) {
        return {};
    }
    // The view points into the caller's buffer and is good only as long as that lives.
    return {buffer.data(), static_cast<size_t>(result.ptr - buffer.data())};
}

} // namespace

bool StringUtil::doubleToString(double value, bool allowSign, int precision,
                                std::string_view separator, std::string& out) {
    const int decimals = precision < 0 ? 0 : precision;
    // A length's text is made at each new length (some 1,400 at the start):
    // no text is allocated on the way.
    FixedBuffer buffer;
    // Declared out here because text may become a view of it; inside the if it would be gone
    // before use.
    std::string longText;
    std::string_view text = fixedText(value, decimals, buffer);
    if (text.empty()) {
        longText = fixedText(value, decimals);
        text = longText;
    }
    int point = -1;
    // One scan does two jobs: it refuses inf, nan and, without allowSign, a leading minus, and it
    // finds the point. A refusal leaves out untouched.
    if (!isRealString(text, allowSign, &point)) {
        return false;
    }
    if (point < 0) {
        out.assign(text);
    } else {
        const auto p = static_cast<size_t>(point);
        // Only the point is exchanged: 12.5 with one decimal and "," gives "12,5". The separator
        // may have any length.
        out.assign(text.substr(0, p));
        out += separator;
        out += text.substr(p + 1);
    }
    return true;
}

bool StringUtil::doubleToStringDigitFixed(double value, bool allowSign, std::string_view separator,
                                          std::string& out) {
    // Rounds to three decimals, then keeps just the first: 1.96 gives "1.960" and so "1.9", while
    // 1.9996 gives "2.000" and so "2.0".
    const std::string text = fixedText(value, 3);
    int point = -1;
    if (!isRealString(text, allowSign, &point) || point < 0) {
        return false;
    }
    const auto p = static_cast<size_t>(point);
    out = text.substr(0, p);
    out += separator;
    out += text.substr(p + 1, 1);
    return true;
}

// Fills two placeholder forms in one pass: "%1$@" counts from 1 and "{0}" from 0, so both name p1.
// Inserted text is not searched again, so a parameter containing "{1}" appears as it is.
std::string StringUtil::formatWithParams(const std::string& format, const std::string& p1,
                                         const std::string& p2, const std::string& p3,
                                         const std::string& p4) {
    const std::string* params[] = {&p1, &p2, &p3, &p4};
    std::string result;
    result.reserve(format.size());
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '%' && i + 3 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '4' &&
            format[i + 2] == '$' && format[i + 3] == '@') {
            result += *params[format[i + 1] - '1'];
            i += 4;
        } else if (c == '{' && i + 2 < format.size() && format[i + 1] >= '0' &&
                   format[i + 1] <= '3' && format[i + 2] == '}') {
            result += *params[format[i + 1] - '0'];
            i += 3;
        } else {
            result += c;
            ++i;
        }
    }
    return result;
}

// The delimiters are a set of single bytes, not one string. Two in a row enclose an empty part:
// "a,,b" gives "a", "" and "b".
std::vector<std::string> StringUtil::split(const std::string& text, const char* delimiters,
                                           bool skipTrailingEmpty) {
    const std::string delims = delimiters ? delimiters : "";
    std::vector<std::string> parts;
    if (delims.empty()) {
        if (!(skipTrailingEmpty && text.empty())) {
            parts.push_back(text);
        }
        return parts;
    }
    size_t position = 0;
    while (position < text.size()) {
        const size_t found = text.find_first_of(delims, position);
        if (found == std::string::npos) {
            break;
        }
        parts.push_back(text.substr(position, found - position));
        // The delimiter found is one character, whichever of the set it is.
        position = found + 1;
    }
    // What follows the last delimiter: "a,b," ends in an empty part unless skipTrailingEmpty is
    // set. Only this last one is dropped, so "a,," still gives "a" and "".
    const std::string rest = position < text.size() ? text.substr(position) : std::string();
    if (!(skipTrailingEmpty && rest.empty())) {
        parts.push_back(rest);
    }
    return parts;
}

std::string StringUtil::replace(const std::string& text, const std::string& search,
                                const std::string& replacement) {
    // An empty search text would be found at each position without moving on, and the loop would
    // not end.
    if (search.empty() || search == replacement) {
        return text;
    }
    std::string result;
    size_t position = 0;
    while (true) {
        const size_t found = text.find(search, position);
        if (found == std::string::npos) {
            break;
        }
        result.append(text, position, found - position);
        result += replacement;
        // Goes on behind the match in the source text, so a replacement is never searched: "aaaa"
        // with "aa" replaced by "a" gives "aa".
        position = found + search.size();
    }
    result.append(text, position, std::string::npos);
    return result;
}

// Compares whole characters, not bytes, so multi-byte characters can be trimmed and none is cut in
// half. A null set trims nothing.
std::string StringUtil::trim(const std::string& text, const char* characters) {
    const std::string set = characters ? characters : "";
    std::vector<char32_t> trimmed;
    for (size_t i = 0, n = 0; i < set.size(); i += n) {
        trimmed.push_back(decodeAt(set, i, n));
    }
    const auto inSet = [&](char32_t cp) {
        for (char32_t t : trimmed) {
            if (t == cp) {
                return true;
            }
        }
        return false;
    };
    // Byte offsets of the first kept character and one past the last.
    size_t first = text.size();
    size_t last = 0;
    for (size_t i = 0, n = 0; i < text.size(); i += n) {
        // Walks the whole text forwards, as a sequence is decoded from its lead byte. The end
        // moves along with each kept character, so set members between kept ones survive.
        if (!inSet(decodeAt(text, i, n))) {
            if (first == text.size()) {
                first = i;
            }
            last = i + n;
        }
    }
    // With nothing kept, first is still text.size() and last is 0, which gives the empty string.
    return first < last ? text.substr(first, last - first) : std::string();
}

std::string StringUtil::trim(const std::string& text) {
    return trim(text, " \t\r\n");
}

// Counts UTF-16 units after composing: an e with a combining acute accent counts 1, a character
// above U+FFFF counts 2. If ICU fails, the uncomposed text is counted.
size_t StringUtil::stringLength(const std::string& text) {
    const icu::UnicodeString source = icu::UnicodeString::fromUTF8(icu::StringPiece(text));
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) {
        return static_cast<size_t>(source.length());
    }
    const icu::UnicodeString composed = nfc->normalize(source, status);
    return static_cast<size_t>(U_FAILURE(status) ? source.length() : composed.length());
}

} // namespace qmk::model
