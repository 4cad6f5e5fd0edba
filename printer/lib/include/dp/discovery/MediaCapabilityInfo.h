// The paper sizes and roll widths of a printer's capability.
#pragma once

#include "dp/Export.h"
#include "dp/ListOptional.h"
#include "dp/PrintSettingEnums.h"

#include <string>
#include <vector>

namespace dp::discovery {

class Node;

class DP_EXPORT MediaCapabilityInfo {
public:
    MediaCapabilityInfo() = default;
    MediaCapabilityInfo(const std::vector<std::string>& paperSizes,
                        const ListOptional<RollMediaWidth>& rollMediaWidths)
        : paperSizes(paperSizes)
        , rollMediaWidths(rollMediaWidths) {}

    // From the capability's parameter set; missing elements give empty lists.
    static MediaCapabilityInfo create(const Node& paramSet);

    // "ravo:papersize".
    std::vector<std::string> paperSizes;
    // "ravo:roll_media_width", converted.
    ListOptional<RollMediaWidth> rollMediaWidths;
};

} // namespace dp::discovery
