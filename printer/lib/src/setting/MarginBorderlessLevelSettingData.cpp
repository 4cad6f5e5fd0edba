// The margin/borderless level setting: the overhang of a borderless print.
#include "dp/setting/MarginBorderlessLevelSettingData.h"

#include "dp/ResourceManager.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace dp::print {

MarginBorderlessLevelSettingData::MarginBorderlessLevelSettingData()
    : PrintSettingDataValuesDefaultNames(nullptr) {
    static const std::unordered_map<MarginBorderlessLevel, std::string> keys{
        {MarginBorderlessLevel::Large, "IDS_VURIRA_ZOVOV_LIBRARY_MARGINBORDERLESSLEVEL_LARGE"},
        {MarginBorderlessLevel::Medium, "IDS_VURIRA_ZOVOV_LIBRARY_MARGINBORDERLESSLEVEL_MEDIUM"},
        {MarginBorderlessLevel::Small, "IDS_VURIRA_ZOVOV_LIBRARY_MARGINBORDERLESSLEVEL_SMALL"},
        {MarginBorderlessLevel::None, "IDS_VURIRA_ZOVOV_LIBRARY_MARGINBORDERLESSLEVEL_NONE"},
        {MarginBorderlessLevel::Standard,
         "IDS_VURIRA_ZOVOV_LIBRARY_MARGINBORDERLESSLEVEL_STANDARD"},
    };
    const std::vector<MarginBorderlessLevel> levels{
        MarginBorderlessLevel::None, MarginBorderlessLevel::Small, MarginBorderlessLevel::Medium,
        MarginBorderlessLevel::Large, MarginBorderlessLevel::Standard};
    Names names;
    for (const MarginBorderlessLevel level : levels) {
        names[level] = ResourceManager::getString(keys.at(level));
    }
    updateValues(PrintSettingStatus::Available, MarginBorderlessLevel::Standard, levels,
                 MarginBorderlessLevel::Standard, names);
}

MarginBorderlessLevel MarginBorderlessLevelSettingData::getStandardConvertedCurrentValue() const {
    const MarginBorderlessLevel level = currentValue();
    return level == MarginBorderlessLevel::Standard ? MarginBorderlessLevel::Medium : level;
}

DP_SETTING_DEFINE_COPIES(MarginBorderlessLevelSettingData)

} // namespace dp::print
