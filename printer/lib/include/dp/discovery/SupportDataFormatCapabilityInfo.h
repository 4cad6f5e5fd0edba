// The data formats a printer accepts, from its data format capability.
#pragma once

#include "dp/Export.h"
#include "dp/PrintSettingEnums.h"
#include "dp/Result.h"

#include <string>

#include <vector>

namespace dp::discovery {

class DP_EXPORT SupportDataFormatCapabilityInfo {
public:
    SupportDataFormatCapabilityInfo() = default;
    explicit SupportDataFormatCapabilityInfo(const std::vector<SupportDataFormat>& formats)
        : supportDataFormats(formats) {}

    // The data format capability document at the path. *result (when given)
    // gets the XML layer's code for opening it and finding its root; missing
    // elements below give an empty list with 0.
    static SupportDataFormatCapabilityInfo Create(const std::string& path, Result* result);

    std::vector<SupportDataFormat> supportDataFormats;
};

} // namespace dp::discovery
