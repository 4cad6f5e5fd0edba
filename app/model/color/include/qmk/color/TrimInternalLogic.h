// The check that a trimming rectangle is not below the minimum trimming size.
#pragma once

#include "qmk/common/RectDouble.h"
#include "qmk/common/SizeDouble.h"

namespace qmk::common {

class TrimInternalLogic {
public:
    // Width and height, each rounded to the nearest whole pixel, are not
    // below the minimum's, rounded the same way.
    static bool checkAvailableTrimRect(const model::RectDouble& rect,
                                       const model::SizeDouble& minimumSize);
};

} // namespace qmk::common
