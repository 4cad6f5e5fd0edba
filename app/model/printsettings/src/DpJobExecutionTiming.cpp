/*
 * Turns a flag into the library's job execution timing, 1 for true and 0 for false, and returns
 * the manager's answer; fetching reads the setting but leaves the configuration alone.
 */
#include "qmk/printsettings/DpJobExecutionTiming.h"

#include "dp/print/PrinterManager.h"
#include "dp/setting/PrintSettingManager.h"

namespace qmk::model {

bool DpJobExecutionTiming::changeCurrentJobExecutionTiming(dp::print::PrinterManager& manager,
                                                           bool flag) {
    return manager.setJobExecutionTiming(static_cast<dp::JobExecutionTiming>(flag ? 1 : 0));
}

void DpJobExecutionTiming::fetch(const dp::print::PrintSettingManager& settings,
                                 IJobBoxConfiguration&) {
    (void)settings.jobExecutionTimming();
}

} // namespace qmk::model
