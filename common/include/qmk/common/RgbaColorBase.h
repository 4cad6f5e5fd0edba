// Stored properties of the observable colour.
#pragma once

#include "qmk/common/CommonPropertyIds.h"
#include "qmk/common/Property.h"

#include <cstdint>

namespace qmk::model {

class RgbaColorBase : public Observable {
    QMK_MODEL_BASE(RgbaColorBase)
    QMK_PROPERTY(uint8_t, Alpha, RgbaColor_Alpha)
    QMK_PROPERTY(uint8_t, Red, RgbaColor_Red)
    QMK_PROPERTY(uint8_t, Green, RgbaColor_Green)
    QMK_PROPERTY(uint8_t, Blue, RgbaColor_Blue)
public:
    // Defined in the source file, which alone emits the class's virtual functions.
    ~RgbaColorBase() override;
};

} // namespace qmk::model
