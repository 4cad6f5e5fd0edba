// The HDR print (HRP) and LRP state as the correction services change it.
#pragma once

#include "qmk/image/ColorTypes.h"

namespace qmk::model {

class IColorManagementCorrectionModifier {
public:
    virtual ~IColorManagementCorrectionModifier() = default;
    // Sets whether LRP is on, then its level.
    virtual void updateLRPSetting(bool on, LRPSettingID level) = 0;
    // The HRP selection from the image root's switches.
    virtual void updateUsingHRPStateID() = 0;
    // When every image takes HRP: LRP off at the middle level.
    virtual void updateLRPSettingWithHRPAll(bool all) = 0;
};

} // namespace qmk::model
