// Stored properties of the observable double-precision rectangle.
#pragma once

#include "qmk/common/CommonPropertyIds.h"
#include "qmk/common/Property.h"

namespace qmk::model {

class RectDoubleBase : public Observable {
    QMK_MODEL_BASE(RectDoubleBase)
    QMK_PROPERTY(double, Left, RectDouble_Left)
    QMK_PROPERTY(double, Top, RectDouble_Top)
    QMK_PROPERTY(double, Width, RectDouble_Width)
    QMK_PROPERTY(double, Height, RectDouble_Height)
public:
    // Defined in the source file, which alone emits the class's virtual functions.
    ~RectDoubleBase() override;
};

} // namespace qmk::model
