// An observable point in time that keeps its local text (year/month/day
// hour:minute) and its UTC text (with seconds) in step with its time stamp.
#pragma once

#include "qmk/common/DateTimeBase.h"

#include <ctime>
#include <memory>

namespace qmk::model {

class DateTime : public DateTimeBase {
public:
    static constexpr const char* DATE_SEPARATOR = "/";
    static constexpr const char* TIME_SEPARATOR = ":";
    static constexpr const char* DATE_TIME_SEPARATOR = " ";

    // No time (-1), empty texts.
    DateTime();
    explicit DateTime(std::time_t time);
    DateTime(const DateTime& other) = default;
    // Sets both texts through their setters (observers hear what changed),
    // then copies the time and the formats silently.
    DateTime& operator=(const DateTime& other);

    static std::shared_ptr<DateTime> create();
    static std::shared_ptr<DateTime> create(std::time_t time);
    static std::shared_ptr<DateTime> create(const DateTime& other);
    static std::shared_ptr<DateTime> createByNow();

    // Stores a different time and rewrites both texts (empty for -1 and for
    // times before 1970).
    void setTime(std::time_t time);
    std::time_t getTime() const { return time_; }
    bool isValid() const;
    std::string toLocalTimeString() const;
    std::string toUTCTimeString() const;

private:
    std::time_t time_ = -1;
    std::string localFormat_;
    std::string utcFormat_;
};

} // namespace qmk::model
