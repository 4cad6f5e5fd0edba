/*
 * Turns a flag into the library's job execution mode, 2 for true and 0 for false, and returns the
 * manager's answer; fetching reads the setting but stores nothing in the configuration.
 */
#include "qmk/printsettings/DpJobExecutionMode.h"

#include "dp/print/PrinterManager.h"
#include "dp/setting/PrintSettingManager.h"

namespace qmk::model {

bool DpJobExecutionMode::changeCurrentJobExecutionMode(dp::print::PrinterManager& manager,
                                                       bool flag) {
    return manager.setJobExecutionMode(static_cast<dp::JobExecutionMode>(flag ? 2 : 0));
}

void DpJobExecutionMode::fetch(const dp::print::PrintSettingManager& settings,
                               IJobBoxConfiguration&) {
    (void)settings.jobExecutionMode();
}

} // namespace qmk::model
