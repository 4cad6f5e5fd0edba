// The roll width size setting; here its classification of a width.
#pragma once

#include "dp/Export.h"
#include "dp/PrintSettingEnums.h"

namespace dp::print {

class DP_EXPORT RollMediaWidthSizeSettingData {
public:
    // The standard width of exactly that many hundredths of a millimetre;
    // -1 when there is none (never Custom).
    static RollMediaWidth getRollMediaWidth(unsigned int width);
};

} // namespace dp::print
