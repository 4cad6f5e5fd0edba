// Whether a printer offers calibration, from its calibration capability.
#pragma once

#include "dp/Export.h"
#include "dp/Result.h"

#include <string>

namespace dp::discovery {

class DP_EXPORT CalibrationCapabilityInfo {
public:
    CalibrationCapabilityInfo() = default;
    explicit CalibrationCapabilityInfo(bool hasCalibration)
        : hasCalibration(hasCalibration) {}

    // True when the document's parameter set holds "ravo:calibration"; codes
    // as SupportDataFormatCapabilityInfo::Create.
    static CalibrationCapabilityInfo Create(const std::string& path, Result* result);

    bool hasCalibration = false;
};

} // namespace dp::discovery
