// A roll width classified as one of the standard widths.
#include "dp/print/RollMediaWidthSizeSettingData.h"

#include "dp/print/RollWidthMap.h"

namespace dp::print {

RollMediaWidth RollMediaWidthSizeSettingData::getRollMediaWidth(unsigned int width) {
    for (const auto& [value, standardWidth] : rollWidthMap) {
        if (standardWidth == width) {
            return value;
        }
    }
    return static_cast<RollMediaWidth>(-1);
}

} // namespace dp::print
