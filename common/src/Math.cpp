#include "qmk/common/Math.h"

#include <numbers>

namespace qmk::common {

double Math::radian(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

} // namespace qmk::common
