// Stored properties of the observable double-precision point.
#pragma once

#include "qmk/common/CommonPropertyIds.h"
#include "qmk/common/Property.h"

namespace qmk::model {

class PointDoubleBase : public Observable {
    QMK_MODEL_BASE(PointDoubleBase)
    QMK_PROPERTY(double, X, PointDouble_X)
    QMK_PROPERTY(double, Y, PointDouble_Y)
public:
    // Defined in the source file, which alone emits the class's virtual functions.
    ~PointDoubleBase() override;
};

} // namespace qmk::model
