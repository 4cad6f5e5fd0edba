#include "qmk/printsettings/DpPrintSettingMarginBorderlessLevel.h"

#include "qmk/printsettings/MarginBorderlessInfo.h"
#include "qmk/printsettings/PrintSetting.h"

#include "dp/print/PrinterManager.h"
#include "dp/setting/MarginBorderlessLevelSettingData.h"

#include <array>
#include <cstdint>

namespace qmk::model {
namespace {

// Its own inverse: the same table translates both ways.
constexpr std::array<int32_t, 5> kMarginLevelTable{3, 2, 1, 0, 4};

} // namespace

dp::MarginBorderlessLevel
DpPrintSettingMarginBorderlessLevel::toDpMarginBorderlessLevel(MarginBorderlessLevel level) {
    const auto index = static_cast<uint32_t>(level);
    if (index >= kMarginLevelTable.size()) {
        return static_cast<dp::MarginBorderlessLevel>(-1);
    }
    return static_cast<dp::MarginBorderlessLevel>(kMarginLevelTable[index]);
}

MarginBorderlessLevel
DpPrintSettingMarginBorderlessLevel::toMarginBorderlessLevel(dp::MarginBorderlessLevel level) {
    const auto index = static_cast<uint32_t>(level);
    if (index >= kMarginLevelTable.size()) {
        return MarginBorderlessLevel::Level0;
    }
    return static_cast<MarginBorderlessLevel>(kMarginLevelTable[index]);
}

bool DpPrintSettingMarginBorderlessLevel::changeCurrentMarginBorderlessLevel(
    dp::print::PrinterManager& manager, PrintSetting& setting, MarginBorderlessLevel level) {
    if (!manager.setMarginBorderlessLevel(toDpMarginBorderlessLevel(level))) {
        return false;
    }
    setting.setMarginBorderlessLevel(level);
    return true;
}

void DpPrintSettingMarginBorderlessLevel::fetch(const dp::print::PrinterManager& manager,
                                                PrintSetting& setting) {
    fetch(manager.getMarginBorderlessLevel(), setting);
}

void DpPrintSettingMarginBorderlessLevel::fetch(
    const dp::print::MarginBorderlessLevelSettingData& data, PrintSetting& setting) {
    if (data.status() != dp::PrintSettingStatus::Available) {
        setting.setMarginBorderlessLevels({});
        setting.setMarginBorderlessLevel(MarginBorderlessLevel::Level0);
        return;
    }
    const auto names = data.names();
    MarginBorderlessInfoList levels;
    for (const auto value : data.values()) {
        const auto name = names.find(value);
        if (name != names.end()) {
            levels.push_back(
                MarginBorderlessInfo::create(name->second, toMarginBorderlessLevel(value)));
        }
    }
    setting.setMarginBorderlessLevel(toMarginBorderlessLevel(data.currentValue()));
    setting.setMarginBorderlessLevels(levels);
}

} // namespace qmk::model
