// What the printer status window shows of a registration: the printer being
// registered and its progress.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/printsettings/PrintSettingsPropertyIds.h"

#include "dp/discovery/PrinterInfo.h"

#include <cstdint>
#include <memory>

namespace qmk::model {

class RegisterPrinterWindowManagerBase : public Observable {
    QMK_MODEL_BASE(RegisterPrinterWindowManagerBase)
    // The number of steps of the current registration.
    QMK_PROPERTY(unsigned char, MaxProgressValue, RegisterPrinterWindowManager_MaxProgressValue, 0)
    QMK_PROPERTY(int32_t, MinProgressValue, RegisterPrinterWindowManager_MinProgressValue, 0)
    QMK_PROPERTY(unsigned char, CurrentProgressValue,
                 RegisterPrinterWindowManager_CurrentProgressValue, 0)
    QMK_PROPERTY(std::shared_ptr<dp::discovery::PrinterInfo>, TargetPrinterInfo,
                 RegisterPrinterWindowManager_TargetPrinterInfo)
};

} // namespace qmk::model
