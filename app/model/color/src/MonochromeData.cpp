// The monochrome presets' equality.
#include "qmk/color/MonochromeData.h"

namespace qmk::model {

// Equal ids and equal names are required, plus points that are the same object, both null, or
// equal by their own isEqual.
bool MonochroToneData::isEqual(const MonochroToneData& other) const {
    const auto point = getPoint();
    const auto otherPoint = other.getPoint();
    return getId() == other.getId() && getName() == other.getName() &&
           (point == otherPoint || (point && otherPoint && point->isEqual(*otherPoint)));
}

} // namespace qmk::model
