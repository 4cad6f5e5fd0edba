/*
 * Sends the fit roll switch, its mode and its aspect ratio to the library, and reads the switch
 * and the mode back into the model. The change methods return the library's answer and leave the
 * model alone until a fetch.
 */
#include "qmk/printsettings/DpPrintSettingFitRoll.h"

#include "qmk/common/Size.h"
#include "qmk/printsettings/DpPrintSettingConverter.h"
#include "qmk/printsettings/PrintSetting.h"

#include "dp/print/PrinterManager.h"
#include "dp/setting/PrintSettingManager.h"

namespace qmk::model {

bool DpPrintSettingFitRoll::changeCurrentValue(dp::print::PrinterManager& manager, bool on) {
    return manager.setFitRoll(on);
}

bool DpPrintSettingFitRoll::changeMode(dp::print::PrinterManager& manager, bool keepAspect) {
    return manager.setFitRollMode(keepAspect ? dp::FitRollMode::ByAspectRatio
                                             : dp::FitRollMode::ByPaper);
}

bool DpPrintSettingFitRoll::changeAspectRatio(dp::print::PrinterManager& manager,
                                              const Size& size) {
    return manager.setFitRollAspectRatio(dp::geometry::Size<unsigned int>{
        static_cast<unsigned int>(size.getWidth()), static_cast<unsigned int>(size.getHeight())});
}

bool DpPrintSettingFitRoll::resetAspectRatio(dp::print::PrinterManager& manager) {
    return manager.resetFitRollAspectRatio();
}

void DpPrintSettingFitRoll::fetch(const dp::print::PrintSettingManager& settings,
                                  dp::FitRollMode mode, PrintSetting& setting) {
    fetch(settings.fitRoll(), mode, setting);
}

void DpPrintSettingFitRoll::fetch(const dp::print::FitRollSettingData& data, dp::FitRollMode mode,
                                  PrintSetting& setting) {
    auto state = DpPrintSettingConverter::convertDPStatusToSettingStatus(data.status());
    // A single value leaves nothing to choose, so the setting is disabled. The switch below still
    // follows the library: values {true} with current true give Disabled and on.
    if (state == StateID::Enabled && data.values().size() == 1) {
        state = StateID::Disabled;
    }
    setting.setFitRollStatus(state);
    // Tests the library's status rather than state, because state may just have been lowered to
    // Disabled for a setting that is Available.
    const bool available = data.status() == dp::PrintSettingStatus::Available;
    setting.setIsFitRoll(available && data.currentValue());
    setting.setIsAspectRatioFitRollMode(available && mode == dp::FitRollMode::ByAspectRatio);
}

} // namespace qmk::model
