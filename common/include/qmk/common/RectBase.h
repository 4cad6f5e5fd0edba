// Stored properties of the observable integer rectangle.
#pragma once

#include "qmk/common/CommonPropertyIds.h"
#include "qmk/common/Property.h"

#include <cstdint>

namespace qmk::model {

class RectBase : public Observable {
    QMK_MODEL_BASE(RectBase)
    QMK_PROPERTY(int32_t, Left, Rect_Left)
    QMK_PROPERTY(int32_t, Top, Rect_Top)
    QMK_PROPERTY(int32_t, Width, Rect_Width)
    QMK_PROPERTY(int32_t, Height, Rect_Height)
public:
    // Defined in the source file, which alone emits the class's virtual functions.
    ~RectBase() override;
};

} // namespace qmk::model
