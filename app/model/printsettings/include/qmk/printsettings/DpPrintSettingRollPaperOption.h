// The roll widths loaded in the current printer's roll units.
#pragma once

#include "dp/PrintSettingEnums.h"

#include <string>
#include <utility>
#include <vector>

namespace qmk::model {

class DpPrintSettingRollPaperOption {
public:
    // (roll width, bin id) per roll unit; empty without a current printer.
    static std::vector<std::pair<dp::RollMediaWidth, std::string>> getRollPaperSizeWidth();
};

} // namespace qmk::model
