// The colour management as the image filters and the corrections read it.
#pragma once

#include "qmk/image/ColorTypes.h"

namespace qmk::model {

class IColorManagementCorrectionAccessor {
public:
    virtual ~IColorManagementCorrectionAccessor() = default;
    // The colour management is in LRP mode.
    virtual bool isLRP() const = 0;
    // The same test for the given colour mode in place of the current one.
    virtual bool isLRP(ColorModeID mode) const = 0;
};

} // namespace qmk::model
