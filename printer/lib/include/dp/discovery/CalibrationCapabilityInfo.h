// Whether a printer offers calibration, from its calibration capability.
#pragma once

#include "dp/Export.h"

namespace dp::discovery {

class DP_EXPORT CalibrationCapabilityInfo {
public:
    CalibrationCapabilityInfo() = default;
    explicit CalibrationCapabilityInfo(bool hasCalibration) : hasCalibration(hasCalibration) {}

    bool hasCalibration = false;
};

} // namespace dp::discovery
