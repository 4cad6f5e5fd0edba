// The minimum trimming size check.
#include "qmk/color/TrimInternalLogic.h"

#include <cmath>

namespace qmk::common {

// Tells whether a rectangle reaches the minimum in both directions, rounding each side to a whole
// number first: 99.5 meets a minimum of 100, 99.4 does not.
bool TrimInternalLogic::checkAvailableTrimRect(const model::RectDouble& rect,
                                               const model::SizeDouble& minimumSize) {
    return std::round(rect.getWidth()) >= std::round(minimumSize.getWidth()) &&
           std::round(rect.getHeight()) >= std::round(minimumSize.getHeight());
}

} // namespace qmk::common
