// The roll width setting; here its vocabulary: the display names of the
// standard roll widths and the text of a custom width.
#pragma once

#include "dp/Export.h"
#include "dp/PrintSettingEnums.h"

#include <string>

namespace dp::print {

class DP_EXPORT RollMediaWidthSettingData {
public:
    // The localised name of a standard width; empty for Custom and for -1.
    static std::string getRollPaperWidthString(RollMediaWidth width);
    // The localised custom width text for a width in hundredths of a
    // millimetre, shown in millimetres with one decimal, truncated: 62345
    // gives "623.4" (or "623,4").
    static std::string getCustomRollPaperWidthString(unsigned int width);
    // "." when the user's locale (LC_ALL, LC_NUMERIC, LANG) writes decimals
    // with a period, "," for any other separator. Read on every call.
    static std::string getFloatingPointString();
};

} // namespace dp::print
