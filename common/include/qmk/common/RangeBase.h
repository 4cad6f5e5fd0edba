// Stored properties of the observable integer range.
#pragma once

#include "qmk/common/CommonPropertyIds.h"
#include "qmk/common/Property.h"

#include <cstdint>

namespace qmk::model {

class RangeBase : public Observable {
    QMK_MODEL_BASE(RangeBase)
    QMK_PROPERTY(int32_t, Min, Range_Min)
    QMK_PROPERTY(int32_t, Max, Range_Max)
};

} // namespace qmk::model
