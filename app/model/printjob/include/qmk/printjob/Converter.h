// Conversions of the print road's stored values.
#pragma once

#include "qmk/vocabulary/LayoutDefinitions.h"

namespace qmk::model {

class Converter {
public:
    // A text slot's content rotation in degrees: 1, 2, 3 give 90, 180, 270;
    // anything else 0.
    static double SlotContentRotateToDouble(SlotContentRotate rotate);
};

} // namespace qmk::model
