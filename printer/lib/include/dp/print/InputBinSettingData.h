// The input bin setting; here its vocabulary: the bin ids, their kinds and
// display names.
#pragma once

#include "dp/Export.h"
#include "dp/InputBinType.h"

#include <string>

namespace dp::print {

class DP_EXPORT InputBinSettingData {
public:
    // The localised name of "CUT_SHEET", "ROLL_01", "ROLL_02", "ROLL_AUTO",
    // "MANUAL03" and "AUTO"; empty for any other id.
    static std::string convertIdToName(const std::string& inputBinId);
    static bool isRollPaper(const std::string& inputBinId);
    static InputBinType convertIdToType(const std::string& inputBinId);
    // "MULTITRAY" or "MULTITRAYFORDISC".
    static bool isMultiTrayInputBinId(const std::string& inputBinId);
    // "MANUAL03".
    static bool isManualfeedInputBinId(const std::string& inputBinId);
};

} // namespace dp::print
