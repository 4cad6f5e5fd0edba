// Small arithmetic the drawing code shares.
#pragma once

namespace qmk::common {

class Math {
public:
    // Degrees to radians: multiplied by pi first, divided by 180 after.
    static double radian(double degrees);
};

} // namespace qmk::common
