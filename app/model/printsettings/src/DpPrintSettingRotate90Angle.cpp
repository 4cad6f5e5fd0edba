/*
 * Passes the 90 degree rotation switch to the printer manager and reads its state back into the
 * settings model.
 */
#include "qmk/printsettings/DpPrintSettingRotate90Angle.h"

#include "qmk/printsettings/DpPrintSettingConverter.h"
#include "qmk/printsettings/PrintSetting.h"

#include "dp/print/PrinterManager.h"
#include "dp/setting/PrintSettingManager.h"

namespace qmk::model {

bool DpPrintSettingRotate90Angle::changeCurrentValue(dp::print::PrinterManager& manager, bool on) {
    return manager.setRotate90Angle(on);
}

bool DpPrintSettingRotate90Angle::fetch(const dp::print::PrintSettingManager& settings,
                                        PrintSetting& setting) {
    return fetch(settings.rotate90Angle(), setting);
}

bool DpPrintSettingRotate90Angle::fetch(const dp::print::Rotate90AngleSettingData& data,
                                        PrintSetting& setting) {
    auto state = DpPrintSettingConverter::convertDPStatusToSettingStatus(data.status());
    // With a single possible value there is nothing to switch, so the control is shown as
    // Disabled.
    if (state == StateID::Enabled && data.values().size() == 1) {
        state = StateID::Disabled;
    }
    setting.setRotate90AngleStatus(state);
    setting.setIsRotate90Angle(data.status() == dp::PrintSettingStatus::Available &&
                               data.currentValue());
    // Must run before the return, which reads the result. False tells the caller that rotation is
    // on although the model says it cannot be used.
    setting.updateCanRotate90Angle();
    return !(setting.getIsRotate90Angle() && !setting.getCanRotate90Angle());
}

} // namespace qmk::model
