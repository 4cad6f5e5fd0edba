// How far a borderless image overhangs the paper; held by the printer
// manager, which hands the level (Standard given as Medium) to the print
// settings.
#pragma once

#include "dp/Export.h"
#include "dp/PrintSettingEnums.h"
#include "dp/setting/PrintSettingData.h"

#include <vector>

namespace dp::print {

class DP_EXPORT MarginBorderlessLevelSettingData
    : public PrintSettingDataValuesDefaultNames<MarginBorderlessLevel,
                                                std::vector<MarginBorderlessLevel>> {
public:
    // Available: None, Small, Medium, Large, Standard; Standard chosen.
    MarginBorderlessLevelSettingData();
    DP_SETTING_COPIES(MarginBorderlessLevelSettingData)

    MarginBorderlessLevel getStandardConvertedCurrentValue() const;
};

} // namespace dp::print
