#include "qmk/printsettings/DpPrintSettingPrintHeadWay.h"

#include "qmk/printsettings/PrintSetting.h"

#include "dp/print/PrinterManager.h"
#include "dp/setting/PrintSettingManager.h"

namespace qmk::model {

bool DpPrintSettingPrintHeadWay::changeCurrentPrintHeadWay(dp::print::PrinterManager& manager,
                                                           bool oneWay) {
    return manager.setPrintHeadWay(oneWay ? dp::PrintHeadWay::OneWay : dp::PrintHeadWay::Auto);
}

void DpPrintSettingPrintHeadWay::fetch(const dp::print::PrintSettingManager& settings,
                                       PrintSetting& setting) {
    fetch(settings.printHeadWay(), setting);
}

void DpPrintSettingPrintHeadWay::fetch(const dp::print::PrintHeadWaySettingData& data,
                                       PrintSetting& setting) {
    const bool available = data.status() == dp::PrintSettingStatus::Available;
    setting.setCanPrintOneWay(
        available && dp::print::membership::contains(data.values(), dp::PrintHeadWay::OneWay));
    setting.setIsPrintOneWay(available && data.currentValue() == dp::PrintHeadWay::OneWay);
}

} // namespace qmk::model
