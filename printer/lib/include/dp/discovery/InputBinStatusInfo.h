// One input bin's state as the status document gives it.
#pragma once

#include "dp/Export.h"
#include "dp/PrintSettingEnums.h"

#include <cstdint>
#include <string>

namespace dp::discovery {

class Node;

inline constexpr const char* attributeName_PhysicalInpuBin = "physicalinputbin";
inline constexpr const char* elementName_Detection = "ravo:detection";
inline constexpr const char* elementName_LingerPercent = "ravo:linger_percent";
inline constexpr const char* elementName_LingerLength = "ravo:linger_length";

struct DP_EXPORT InputBinStatusInfo {
    InputBinStatusInfo(const std::string& physicalInputBinId, const Detection& detection,
                       const std::int32_t& lingerPercent, const std::int32_t& lingerLength)
        : physicalInputBinId(physicalInputBinId)
        , detection(detection)
        , lingerPercent(lingerPercent)
        , lingerLength(lingerLength) {}

    // From a "ravo:item" below "ravo:inputbin_status": its "physicalinputbin",
    // the detection (-1 for an unknown or missing keyword) and the two linger
    // numbers (0 when missing or no number).
    static InputBinStatusInfo create(const Node& item);

    std::string physicalInputBinId;
    // -1 when the keyword is unknown or missing.
    Detection detection;
    std::int32_t lingerPercent;
    std::int32_t lingerLength;
};

} // namespace dp::discovery
