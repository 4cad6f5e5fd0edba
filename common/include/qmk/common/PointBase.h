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
public:
    // Defined in the source file, which alone emits the class's virtual functions.
    ~PointBase() override;
};

} // namespace qmk::model
