// The paper detection of one input bin, as the library reports it.
#pragma once

#include "dp/Export.h"
#include "dp/PrintSettingEnums.h"

#include <cstdint>
#include <string>

namespace dp::discovery {

class DP_EXPORT InputBinStatus {
public:
    InputBinStatus(const std::string& physicalInputBinID, Detection detection,
                   std::int32_t lingerPercent, std::int32_t lingerLength)
        : physicalInputBinID_(physicalInputBinID)
        , detection_(detection)
        , lingerPercent_(lingerPercent)
        , lingerLength_(lingerLength) {}

    std::string physicalInputBinID() const { return physicalInputBinID_; }
    // -1 when the printer's keyword is unknown.
    Detection detection() const { return detection_; }
    std::int32_t lingerPercent() const { return lingerPercent_; }
    std::int32_t lingerLength() const { return lingerLength_; }

private:
    std::string physicalInputBinID_;
    Detection detection_;
    std::int32_t lingerPercent_;
    std::int32_t lingerLength_;
};

} // namespace dp::discovery
