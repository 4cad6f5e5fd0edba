/*
 * Moves the borderless setting between the printing library and the model. The change methods hand
 * a flag to the library's manager and return its answer without touching the model, so a caller
 * refreshes the model afterwards through fetch.
 */
#include "qmk/printsettings/DpPrintSettingBorderless.h"

#include "qmk/printsettings/PrintSetting.h"

#include "dp/print/PrinterManager.h"
#include "dp/setting/PrintSettingManager.h"

namespace qmk::model {

bool DpPrintSettingBorderless::changeCurrentBorderless(dp::print::PrinterManager& manager,
                                                       bool on) {
    return manager.setBorderlessPrint(on ? dp::BorderlessPrint::On : dp::BorderlessPrint::Off);
}

bool DpPrintSettingBorderless::changeBorderlessPrintForceON(dp::print::PrinterManager& manager,
                                                            bool on) {
    return manager.setBorderlessPrintForceON(on);
}

void DpPrintSettingBorderless::fetch(const dp::print::PrintSettingManager& settings,
                                     PrintSetting& setting) {
    fetch(settings.borderlessPrint(), setting);
}

void DpPrintSettingBorderless::fetch(const dp::print::BorderlessPrintSettingData& data,
                                     PrintSetting& setting) {
    // Both flags require Available, so a stored On in an unavailable setting reads as off. A value
    // list of {Off} makes borderless printing impossible.
    const bool available = data.status() == dp::PrintSettingStatus::Available;
    setting.setCanBorderlessPrint(
        available && dp::print::membership::contains(data.values(), dp::BorderlessPrint::On));
    setting.setIsBorderlessPrint(available && data.currentValue() == dp::BorderlessPrint::On);
}

} // namespace qmk::model
