// The calibration capability document.
#include "dp/discovery/CalibrationCapabilityInfo.h"

#include "discovery/CapabilityDocument.h"

namespace dp::discovery {

CalibrationCapabilityInfo CalibrationCapabilityInfo::Create(const std::string& path,
                                                            Result* result) {
    const internal::CapabilityDocument document(path, result);
    if (document.paramSet() == nullptr) {
        return CalibrationCapabilityInfo();
    }
    return CalibrationCapabilityInfo(
        document.paramSet()->getFirstElementByElementName(elementName_Calibration) != nullptr);
}

} // namespace dp::discovery
