// Converter.
#include "qmk/printjob/Converter.h"

namespace qmk::model {

// The value counts quarter turns, so 3 gives 270.0; anything outside 1 to 3 gives 0.0.
double Converter::SlotContentRotateToDouble(SlotContentRotate rotate) {
    switch (rotate) {
    case 1:
        return 90.0;
    case 2:
        return 180.0;
    case 3:
        return 270.0;
    default:
        return 0.0;
    }
}

} // namespace qmk::model
