// Stored properties of the observable double-precision margin.
#pragma once

#include "qmk/common/CommonPropertyIds.h"
#include "qmk/common/Property.h"

namespace qmk::model {

class MarginDoubleBase : public Observable {
    QMK_MODEL_BASE(MarginDoubleBase)
    QMK_PROPERTY(double, Left, MarginDouble_Left)
    QMK_PROPERTY(double, Top, MarginDouble_Top)
    QMK_PROPERTY(double, Right, MarginDouble_Right)
    QMK_PROPERTY(double, Bottom, MarginDouble_Bottom)
};

} // namespace qmk::model
