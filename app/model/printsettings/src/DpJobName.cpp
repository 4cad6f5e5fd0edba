/*
 * Hands a job name to the printer manager and returns its answer; fetching reads the setting
 * without passing it to the configuration.
 */
#include "qmk/printsettings/DpJobName.h"

#include "dp/print/PrinterManager.h"
#include "dp/setting/PrintSettingManager.h"

namespace qmk::model {

bool DpJobName::changeCurrentJobName(dp::print::PrinterManager& manager, const std::string& name) {
    return manager.setJobName(name);
}

void DpJobName::fetch(const dp::print::PrintSettingManager& settings, IJobBoxConfiguration&) {
    (void)settings.jobName();
}

} // namespace qmk::model
