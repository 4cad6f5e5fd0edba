// Stored properties of the observable double-precision size.
#pragma once

#include "qmk/common/CommonPropertyIds.h"
#include "qmk/common/Property.h"

namespace qmk::model {

class SizeDoubleBase : public Observable {
    QMK_MODEL_BASE(SizeDoubleBase)
    QMK_PROPERTY(double, Width, SizeDouble_Width)
    QMK_PROPERTY(double, Height, SizeDouble_Height)
public:
    // Defined in the source file, which alone emits the class's virtual functions.
    ~SizeDoubleBase() override;
};

} // namespace qmk::model
