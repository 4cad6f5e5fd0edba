/*
 * Passes a box number to the printer manager and copies the allowed range from the print settings
 * into the job box configuration.
 */
#include "qmk/printsettings/DpBoxNumber.h"

#include "dp/print/PrinterManager.h"
#include "dp/setting/PrintSettingManager.h"

namespace qmk::model {

bool DpBoxNumber::changeCurrentBoxNumber(dp::print::PrinterManager& manager,
                                         unsigned short number) {
    return manager.setBoxNumber(number);
}

void DpBoxNumber::fetch(const dp::print::PrintSettingManager& settings,
                        IJobBoxConfiguration& configuration) {
    const auto setting = settings.jobBoxNumber();
    if (setting.status() == dp::PrintSettingStatus::Available) {
        const auto allowed = setting.values();
        configuration.setBoxNumberRange(Range::create(allowed.min, allowed.max));
        return;
    }
    // Any status other than Available ends here, so the configuration receives a range in either
    // case.
    configuration.setBoxNumberRange(Range::create(DEFAULT_MIN_BOX_NUMBER, DEFAULT_MAX_BOX_NUMBER));
}

} // namespace qmk::model
