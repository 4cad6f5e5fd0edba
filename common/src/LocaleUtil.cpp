// LocaleUtil on ICU's number formats and locale data.
#include "qmk/common/LocaleUtil.h"

#include <unicode/ulocdata.h>
#include <unicode/unum.h>
#include <unicode/ustring.h>

#include <cstdlib>
#include <iterator>
#include <memory>

namespace qmk::common {

namespace {

// ICU's name of the POSIX locale.
constexpr char kPosixLocale[] = "en_US_POSIX";

// The ICU locale of a category: its POSIX name ("de_DE.UTF-8@euro") without
// the code set and modifier, which ICU's locale names do not carry.
std::string localeOf(const char* categoryVariable) {
    std::string name;
    for (const char* variable : {"LC_ALL", categoryVariable, "LANG"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            name = value;
            break;
        }
    }
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") {
        return kPosixLocale;
    }
    for (const char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                             (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!allowed) {
            return kPosixLocale;
        }
    }
    return name;
}

struct FormatCloser {
    void operator()(UNumberFormat* format) const { unum_close(format); }
};
using NumberFormat = std::unique_ptr<UNumberFormat, FormatCloser>;

// The decimal style of the number locale; null when ICU cannot make one.
NumberFormat decimalFormat() {
    UErrorCode status = U_ZERO_ERROR;
    NumberFormat format(
        unum_open(UNUM_DECIMAL, nullptr, 0, localeOf("LC_NUMERIC").c_str(), nullptr, &status));
    if (U_FAILURE(status)) {
        return nullptr;
    }
    return format;
}

bool toUtf16(const std::string& text, std::u16string& out) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strFromUTF8(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()), &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) {
        return false;
    }
    out.assign(static_cast<size_t>(length), u'\0');
    status = U_ZERO_ERROR;
    u_strFromUTF8(out.data(), length, nullptr, text.data(), static_cast<int32_t>(text.size()),
                  &status);
    return U_SUCCESS(status);
}

std::string toUtf8(const UChar* text, int32_t length) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t size = 0;
    u_strToUTF8(nullptr, 0, &size, text, length, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) {
        return std::string();
    }
    std::string out(static_cast<size_t>(size), '\0');
    status = U_ZERO_ERROR;
    u_strToUTF8(out.data(), size, nullptr, text, length, &status);
    return U_SUCCESS(status) ? out : std::string();
}

} // namespace

bool LocaleUtil::isMetric() {
    UErrorCode status = U_ZERO_ERROR;
    const UMeasurementSystem system =
        ulocdata_getMeasurementSystem(localeOf("LC_MEASUREMENT").c_str(), &status);
    return U_FAILURE(status) || system != UMS_US;
}

std::string LocaleUtil::toString(double value, const std::string& format) {
    NumberFormat formatter = decimalFormat();
    if (!formatter) {
        return std::string();
    }
    std::u16string pattern;
    if (!format.empty() && toUtf16(format, pattern)) {
        UErrorCode status = U_ZERO_ERROR;
        unum_applyPattern(formatter.get(), false, pattern.data(),
                          static_cast<int32_t>(pattern.size()), nullptr, &status);
        if (U_FAILURE(status)) {
            // A pattern ICU cannot read leaves the locale's own layout.
            formatter = decimalFormat();
            if (!formatter) {
                return std::string();
            }
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = unum_formatDouble(formatter.get(), value, nullptr, 0, nullptr, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) {
        return std::string();
    }
    std::u16string text(static_cast<size_t>(length), u'\0');
    status = U_ZERO_ERROR;
    unum_formatDouble(formatter.get(), value, text.data(), length, nullptr, &status);
    return U_SUCCESS(status) ? toUtf8(text.data(), length) : std::string();
}

bool LocaleUtil::tryParse(const std::string& text, double& value) {
    value = 0.0;
    NumberFormat formatter = decimalFormat();
    std::u16string wide;
    if (!formatter || text.empty() || !toUtf16(text, wide)) {
        return false;
    }
    UErrorCode status = U_ZERO_ERROR;
    int32_t position = 0;
    const double parsed = unum_parseDouble(formatter.get(), wide.data(),
                                           static_cast<int32_t>(wide.size()), &position, &status);
    // Text left over after the number makes it no number.
    if (U_FAILURE(status) || position != static_cast<int32_t>(wide.size())) {
        return false;
    }
    value = parsed;
    return true;
}

std::string LocaleUtil::decimalSeparator() {
    NumberFormat formatter = decimalFormat();
    if (!formatter) {
        return ".";
    }
    UChar symbol[16];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = unum_getSymbol(formatter.get(), UNUM_DECIMAL_SEPARATOR_SYMBOL, symbol,
                                          static_cast<int32_t>(std::size(symbol)), &status);
    if (U_FAILURE(status)) {
        return ".";
    }
    return toUtf8(symbol, length);
}

} // namespace qmk::common
