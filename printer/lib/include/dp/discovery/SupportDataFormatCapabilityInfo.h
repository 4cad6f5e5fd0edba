// The data formats a printer accepts, from its data format capability.
#pragma once

#include "dp/Export.h"
#include "dp/PrintSettingEnums.h"

#include <vector>

namespace dp::discovery {

class DP_EXPORT SupportDataFormatCapabilityInfo {
public:
    SupportDataFormatCapabilityInfo() = default;
    explicit SupportDataFormatCapabilityInfo(const std::vector<SupportDataFormat>& formats)
        : supportDataFormats(formats) {}

    std::vector<SupportDataFormat> supportDataFormats;
};

} // namespace dp::discovery
