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
public:
    // Defined in the source file, which alone emits the class's virtual functions.
    ~RangeBase() override;
};

} // namespace qmk::model
