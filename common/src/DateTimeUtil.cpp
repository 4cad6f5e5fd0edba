// DateTimeUtil: conversions and formatting of time stamps.
#include "qmk/common/DateTimeUtil.h"

#include "InstalledServices.h"
#include "qmk/common/StringUtil.h"
#include "qmk/common/TimeConversion.h"

#include <iomanip>
#include <locale>
#include <sstream>

namespace qmk::model {

namespace {

// Builds time patterns, converts stamps to calendar fields and back, and writes or reads the
// matching text. The string functions that take a StringFormat build a pattern with
// makeFormatString and hand it to the pattern overloads, which convert the stamp and print it, or
// return an empty string when conversion fails. This marker holds the separator's place in a
// pattern until the caller's text replaces it.
const std::string kSeparator = "_SEP_";

std::string format(const std::tm& calendar, const std::string& pattern) {
    std::ostringstream out;
    // put_time follows the stream's locale, so the classic one keeps the text independent of the
    // global locale.
    out.imbue(std::locale::classic());
    out << std::put_time(&calendar, pattern.c_str());
    return out.str();
}

} // namespace

std::string DateTimeUtil::makeFormatDateString(const std::string& dateSeparator) {
    // A slash gives %Y/%m/%d. The separator becomes part of the pattern, so a literal percent sign
    // in it has to be written as %%.
    return StringUtil::replace("%Y_SEP_%m_SEP_%d", kSeparator, dateSeparator);
}

std::string DateTimeUtil::makeFormatTimeString(const std::string& timeSeparator, bool withSeconds) {
    return StringUtil::replace(withSeconds ? "%H_SEP_%M_SEP_%S" : "%H_SEP_%M", kSeparator,
                               timeSeparator);
}

std::string DateTimeUtil::makeFormatString(StringFormat kind, const std::string& dateSeparator,
                                           const std::string& timeSeparator,
                                           const std::string& dateTimeSeparator) {
    switch (kind) {
    case StringFormat::Date:
        return makeFormatDateString(dateSeparator);
    case StringFormat::Time:
        return makeFormatTimeString(timeSeparator, false);
    case StringFormat::TimeWithSeconds:
        return makeFormatTimeString(timeSeparator, true);
    case StringFormat::DateTime:
        return makeFormatDateString(dateSeparator) + dateTimeSeparator +
               makeFormatTimeString(timeSeparator, false);
    case StringFormat::DateTimeWithSeconds:
        return makeFormatDateString(dateSeparator) + dateTimeSeparator +
               makeFormatTimeString(timeSeparator, true);
    }
    // Reached when kind matches none of the cases; an empty pattern then formats to empty text.
    return std::string();
}

std::time_t DateTimeUtil::now() {
    return common::installedClock().now();
}

bool DateTimeUtil::timeToLocal(std::time_t time, std::tm& out) {
    // The stamp is checked first, so an invalid one returns false with out untouched.
    return isValidTimeStamp(time) && common::localtime_s(&out, &time) == 0;
}

bool DateTimeUtil::timeToUTC(std::time_t time, std::tm& out) {
    return isValidTimeStamp(time) && common::gmtime_s(&out, &time) == 0;
}

std::time_t DateTimeUtil::localToTime(const std::tm& calendar) {
    // mktime normalises the fields it is given, so it works on a copy. It reads them as local time
    // and honours tm_isdst, where a negative value lets the library decide about daylight saving.
    std::tm copy = calendar;
    return std::mktime(&copy);
}

std::time_t DateTimeUtil::utcToTime(const std::tm& calendar) {
    std::tm copy = calendar;
    // timegm reads the fields as UTC, whatever the local time zone, and may also adjust them,
    // hence the copy.
    return ::timegm(&copy);
}

std::string DateTimeUtil::toLocalTimeString(std::time_t time, const std::string& pattern) {
    std::tm calendar{};
    return timeToLocal(time, calendar) ? format(calendar, pattern) : std::string();
}

std::string DateTimeUtil::toUTCTimeString(std::time_t time, const std::string& pattern) {
    std::tm calendar{};
    return timeToUTC(time, calendar) ? format(calendar, pattern) : std::string();
}

std::string DateTimeUtil::toLocalTimeString(std::time_t time, StringFormat kind,
                                            const std::string& dateSeparator,
                                            const std::string& timeSeparator,
                                            const std::string& dateTimeSeparator) {
    return toLocalTimeString(
        time, makeFormatString(kind, dateSeparator, timeSeparator, dateTimeSeparator));
}

std::string DateTimeUtil::toUTCTimeString(std::time_t time, StringFormat kind,
                                          const std::string& dateSeparator,
                                          const std::string& timeSeparator,
                                          const std::string& dateTimeSeparator) {
    return toUTCTimeString(time,
                           makeFormatString(kind, dateSeparator, timeSeparator, dateTimeSeparator));
}

bool DateTimeUtil::parseString(const std::string& text, const std::string& pattern, std::tm& out) {
    if (text.empty() || pattern.empty()) {
        return false;
    }
    // Starting from the caller's fields keeps those the pattern does not set: %H:%M leaves the
    // date alone. Working on a copy keeps a failed parse from leaving out half changed.
    std::tm parsed = out;
    // Only a null result counts as failure, so text after the matched part is accepted: 12:30xyz
    // with %H:%M reads as 12:30.
    if (::strptime(text.c_str(), pattern.c_str(), &parsed) == nullptr) {
        return false;
    }
    out = parsed;
    return true;
}

} // namespace qmk::model
