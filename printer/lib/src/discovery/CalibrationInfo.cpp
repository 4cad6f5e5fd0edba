// A calibration record of the printer.
#include "dp/discovery/CalibrationInfo.h"

namespace dp::discovery {

CalibrationInfo::CalibrationInfo(CalibrationType calibrationType, unsigned int recommendation,
                                 const std::string& paperType, const std::string& executedMedia,
                                 const std::string& appliedMedia,
                                 const std::string& calibrationTime)
    : calibrationType_(calibrationType)
    , recommendation_(recommendation)
    , paperType_(paperType)
    , executedMedia_(executedMedia)
    , appliedMedia_(appliedMedia)
    , calibrationTime_(calibrationTime) {}

} // namespace dp::discovery
