// Stored properties of the observable integer point.
#pragma once

#include "qmk/common/CommonPropertyIds.h"
#include "qmk/common/Property.h"

#include <cstdint>

namespace qmk::model {

class PointBase : public Observable {
    QMK_MODEL_BASE(PointBase)
    QMK_PROPERTY(int32_t, X, Point_X)
    QMK_PROPERTY(int32_t, Y, Point_Y)
};

} // namespace qmk::model
