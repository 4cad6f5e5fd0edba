// One calibration record of a printer, as the media plug-in reports it.
#pragma once

#include "dp/Export.h"

#include <cstdint>
#include <string>

namespace dp::discovery {

// Holds one calibration record as a value: the constructor fills the fields, and no setter changes
// a single one later. Without a default constructor, a vector of records cannot grow by resize(n).
class DP_EXPORT CalibrationInfo {
public:
    enum class CalibrationType : std::uint32_t {
        Common = 0,
        // For a custom paper type.
        CustomPaper = 1,
    };

    // The four texts share one type, so swapped arguments still compile; keep to this order.
    CalibrationInfo(CalibrationType calibrationType, unsigned int recommendation,
                    const std::string& paperType, const std::string& executedMedia,
                    const std::string& appliedMedia, const std::string& calibrationTime);

    CalibrationType calibrationType() const { return calibrationType_; }
    unsigned int recommendation() const { return recommendation_; }
    // Returns a copy, so a c_str() taken straight from the call dangles after that statement.
    std::string paperType() const { return paperType_; }
    std::string executedMedia() const { return executedMedia_; }
    std::string appliedMedia() const { return appliedMedia_; }
    std::string calibrationTime() const { return calibrationTime_; }

private:
    CalibrationType calibrationType_;
    unsigned int recommendation_;
    std::string paperType_;
    std::string executedMedia_;
    std::string appliedMedia_;
    std::string calibrationTime_;
};

} // namespace dp::discovery
