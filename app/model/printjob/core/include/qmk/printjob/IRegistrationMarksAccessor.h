// What the drawing and the layout read of the registration marks.
#pragma once

#include "qmk/common/UnitType.h"

#include <cstdint>
#include <vector>

namespace qmk::model {

class IRegistrationMarksAccessor {
public:
    virtual ~IRegistrationMarksAccessor() = default;
    virtual bool isUsingCornerMarks() const = 0;
    // Style values (CornerMarksType) in the order offered.
    virtual std::vector<int> cornerMarksTypes() const = 0;
    virtual int currentCornerMarksTypeIndex() const = 0;
    virtual bool isUsingCenterMarks() const = 0;
    virtual bool isUsingInnerCornerMarks() const = 0;
    virtual int32_t offsetPosition_100mm() const = 0;
    virtual UnitType offsetPositionUnit() const = 0;
    virtual int32_t offsetPositionMinimum_100mm() const = 0;
    virtual int32_t offsetPositionMaximum_100mm() const = 0;
    virtual int numberOfDecimals() const = 0;
};

} // namespace qmk::model
