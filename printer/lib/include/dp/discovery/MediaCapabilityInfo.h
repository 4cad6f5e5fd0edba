// The paper sizes and roll widths of a printer's capability.
#pragma once

#include "dp/Export.h"
#include "dp/ListOptional.h"
#include "dp/PrintSettingEnums.h"

#include <string>
#include <vector>

namespace dp::discovery {

class DP_EXPORT MediaCapabilityInfo {
public:
    MediaCapabilityInfo() = default;
    MediaCapabilityInfo(const std::vector<std::string>& paperSizes,
                        const ListOptional<RollMediaWidth>& rollMediaWidths)
        : paperSizes(paperSizes), rollMediaWidths(rollMediaWidths) {}

    // "ravo:papersize".
    std::vector<std::string> paperSizes;
    // "ravo:roll_media_width", converted.
    ListOptional<RollMediaWidth> rollMediaWidths;
};

} // namespace dp::discovery
