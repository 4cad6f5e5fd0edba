// Stored properties of the observable integer margin.
#pragma once

#include "qmk/common/CommonPropertyIds.h"
#include "qmk/common/Property.h"

#include <cstdint>

namespace qmk::model {

class MarginBase : public Observable {
    QMK_MODEL_BASE(MarginBase)
    QMK_PROPERTY(int32_t, Left, Margin_Left)
    QMK_PROPERTY(int32_t, Top, Margin_Top)
    QMK_PROPERTY(int32_t, Right, Margin_Right)
    QMK_PROPERTY(int32_t, Bottom, Margin_Bottom)
public:
    // Defined in the source file, which alone emits the class's virtual functions.
    ~MarginBase() override;
};

} // namespace qmk::model
