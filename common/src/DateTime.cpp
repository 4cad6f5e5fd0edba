// The observable date and time.
#include "qmk/common/DateTime.h"

#include "qmk/common/DateTimeUtil.h"

namespace qmk::model {

// Holds a time stamp together with its rendered local text, without seconds, and UTC text, with
// seconds. setTime moves the stamp and renders both texts again, while the two string methods
// format afresh from the stamp. The patterns are built here because setTime needs them.
DateTime::DateTime()
    : localFormat_(DateTimeUtil::makeFormatString(DateTimeUtil::StringFormat::DateTime,
                                                  DATE_SEPARATOR, TIME_SEPARATOR,
                                                  DATE_TIME_SEPARATOR))
    , utcFormat_(DateTimeUtil::makeFormatString(DateTimeUtil::StringFormat::DateTimeWithSeconds,
                                                DATE_SEPARATOR, TIME_SEPARATOR,
                                                DATE_TIME_SEPARATOR)) {}

// Delegating first makes the patterns ready before setTime renders with them.
DateTime::DateTime(std::time_t time)
    : DateTime() {
    setTime(time);
}

DateTime& DateTime::operator=(const DateTime& other) {
    if (this != &other) {
        setDateTime(other.getDateTime());
        setUtcDateTime(other.getUtcDateTime());
        time_ = other.time_;
        localFormat_ = other.localFormat_;
        utcFormat_ = other.utcFormat_;
    }
    return *this;
}

std::shared_ptr<DateTime> DateTime::create() {
    return createInstance<DateTime, DateTimeBase>();
}

std::shared_ptr<DateTime> DateTime::create(std::time_t time) {
    auto dateTime = create();
    dateTime->setTime(time);
    return dateTime;
}

// Makes a separate instance and fills it through the assignment operator, so the texts pass
// through their setters.
std::shared_ptr<DateTime> DateTime::create(const DateTime& other) {
    auto dateTime = create();
    *dateTime = other;
    return dateTime;
}

std::shared_ptr<DateTime> DateTime::createByNow() {
    return create(DateTimeUtil::now());
}

void DateTime::setTime(std::time_t time) {
    // An equal stamp leaves both texts as they are, without rendering or calling the setters.
    if (time == time_) {
        return;
    }
    time_ = time;
    // A stamp that cannot be converted yields an empty string, which then becomes the stored text.
    setDateTime(DateTimeUtil::toLocalTimeString(time_, localFormat_));
    setUtcDateTime(DateTimeUtil::toUTCTimeString(time_, utcFormat_));
}

bool DateTime::isValid() const {
    return DateTimeUtil::isValidTimeStamp(time_);
}

std::string DateTime::toLocalTimeString() const {
    return DateTimeUtil::toLocalTimeString(time_, localFormat_);
}

std::string DateTime::toUTCTimeString() const {
    return DateTimeUtil::toUTCTimeString(time_, utcFormat_);
}

} // namespace qmk::model
