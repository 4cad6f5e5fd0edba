// DateTimeStringGenerator and UniqueDateTimeStringGenerator.
#include "qmk/common/DateTimeStringGenerator.h"

namespace qmk::model {

// Turns the current time into text behind a prefix, using a pattern fixed at construction. The
// unique generator calls this base version and adds a numbered suffix when the result would repeat
// the previous one.
DateTimeStringGenerator::DateTimeStringGenerator(const std::string& prefix, bool utc,
                                                 DateTimeUtil::StringFormat kind,
                                                 const std::string& dateSeparator,
                                                 const std::string& timeSeparator,
                                                 const std::string& dateTimeSeparator)
    : prefix_(prefix)
    , utc_(utc)
    , format_(
          DateTimeUtil::makeFormatString(kind, dateSeparator, timeSeparator, dateTimeSeparator)) {}

std::string DateTimeStringGenerator::generateID() {
    const std::time_t time = currentTime();
    return prefix_ + (utc_ ? DateTimeUtil::toUTCTimeString(time, format_)
                           : DateTimeUtil::toLocalTimeString(time, format_));
}

std::string UniqueDateTimeStringGenerator::generateID() {
    const std::string base = DateTimeStringGenerator::generateID();
    // Rebuilds the previous result if the time text has not moved on. With an unchanged base A the
    // results run A, A_1, A_2; a new base B then makes the candidate B_2, which differs from
    // last_, so counting restarts with plain B.
    const std::string candidate = counter_ <= 0 ? base : base + "_" + std::to_string(counter_);
    std::string result;
    if (candidate == last_) {
        ++counter_;
        result = base + "_" + std::to_string(counter_);
    } else {
        counter_ = 0;
        result = base;
    }
    last_ = result;
    return result;
}

} // namespace qmk::model
