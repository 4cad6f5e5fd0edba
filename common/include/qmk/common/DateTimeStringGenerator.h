// Identifiers made of a prefix and the current date and time.
#pragma once

#include "qmk/common/DateTimeUtil.h"

#include <string>

namespace qmk::model {

class IStringIDGenerator {
public:
    virtual ~IStringIDGenerator() = default;
    virtual std::string generateID() = 0;
};

class DateTimeStringGenerator : public IStringIDGenerator {
public:
    DateTimeStringGenerator(const std::string& prefix, bool utc, DateTimeUtil::StringFormat kind,
                            const std::string& dateSeparator, const std::string& timeSeparator,
                            const std::string& dateTimeSeparator);
    // The prefix followed by the current time in the stored format.
    std::string generateID() override;

protected:
    // The time an identifier is made of; tests fix it.
    virtual std::time_t currentTime() const { return DateTimeUtil::now(); }

private:
    std::string prefix_;
    bool utc_;
    std::string format_;
};

// Successive identifiers within one second get "_1", "_2", ... appended;
// unique for one generator object only.
class UniqueDateTimeStringGenerator : public DateTimeStringGenerator {
public:
    using DateTimeStringGenerator::DateTimeStringGenerator;
    std::string generateID() override;

private:
    std::string last_;
    int32_t counter_ = 0;
};

} // namespace qmk::model
