// Stored properties of the observable date and time.
#pragma once

#include "qmk/common/CommonPropertyIds.h"
#include "qmk/common/Property.h"

#include <string>

namespace qmk::model {

class DateTimeBase : public Observable {
    QMK_MODEL_BASE(DateTimeBase)
    QMK_PROPERTY(std::string, DateTime, DateTime_DateTime)
    QMK_PROPERTY(std::string, UtcDateTime, DateTime_UtcDateTime)
};

} // namespace qmk::model
