// How the printer times the job, between the application's flag and the
// printer library's timing (false 0, true 1).
#pragma once

#include "qmk/printsettings/IJobBoxConfiguration.h"

namespace dp::print {
class PrinterManager;
class PrintSettingManager;
} // namespace dp::print

namespace qmk::model {

class DpJobExecutionTiming {
public:
    static bool changeCurrentJobExecutionTiming(dp::print::PrinterManager& manager, bool flag);
    // Reads the setting; the configuration keeps nothing of it.
    static void fetch(const dp::print::PrintSettingManager& settings,
                      IJobBoxConfiguration& configuration);
};

} // namespace qmk::model
