// Time stamps (seconds since 1970-01-01 00:00 UTC, -1 meaning none) to
// calendar times and texts, and back. Safe to call from any thread.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace qmk::model {

class DateTimeUtil {
public:
    enum class StringFormat : int32_t {
        Date = 0,                // %Y<d>%m<d>%d
        Time = 1,                // %H<t>%M
        TimeWithSeconds = 2,     // %H<t>%M<t>%S
        DateTime = 3,            // date, <dt>, time
        DateTimeWithSeconds = 4, // date, <dt>, time with seconds
    };

    // Empty for a kind outside 0..4.
    static std::string makeFormatString(StringFormat kind, const std::string& dateSeparator,
                                        const std::string& timeSeparator,
                                        const std::string& dateTimeSeparator);
    static std::string makeFormatDateString(const std::string& dateSeparator);
    static std::string makeFormatTimeString(const std::string& timeSeparator, bool withSeconds);

    // The installed clock's time.
    static std::time_t now();
    // False only for -1.
    static bool isValidTimeStamp(std::time_t time) { return time != -1; }
    // False for -1 and for every time before 1970.
    static bool timeToLocal(std::time_t time, std::tm& out);
    static bool timeToUTC(std::time_t time, std::tm& out);
    // -1 when the calendar time cannot be converted.
    static std::time_t localToTime(const std::tm& calendar);
    static std::time_t utcToTime(const std::tm& calendar);

    // Empty for -1 and for times that cannot be converted.
    static std::string toLocalTimeString(std::time_t time, const std::string& format);
    static std::string toUTCTimeString(std::time_t time, const std::string& format);
    static std::string toLocalTimeString(std::time_t time, StringFormat kind,
                                         const std::string& dateSeparator,
                                         const std::string& timeSeparator,
                                         const std::string& dateTimeSeparator);
    static std::string toUTCTimeString(std::time_t time, StringFormat kind,
                                       const std::string& dateSeparator,
                                       const std::string& timeSeparator,
                                       const std::string& dateTimeSeparator);
    // False for an empty text or format, or when the text does not match.
    // Fields the format does not name keep their values.
    static bool parseString(const std::string& text, const std::string& format, std::tm& out);
};

} // namespace qmk::model
