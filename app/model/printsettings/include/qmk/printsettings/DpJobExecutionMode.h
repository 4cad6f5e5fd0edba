// When the printer executes the job, between the application's flag and the
// printer library's mode (false 0, true 2).
#pragma once

#include "qmk/printsettings/IJobBoxConfiguration.h"

namespace dp::print {
class PrinterManager;
class PrintSettingManager;
} // namespace dp::print

namespace qmk::model {

class DpJobExecutionMode {
public:
    static bool changeCurrentJobExecutionMode(dp::print::PrinterManager& manager, bool flag);
    // Reads the setting; the configuration keeps nothing of it.
    static void fetch(const dp::print::PrintSettingManager& settings,
                      IJobBoxConfiguration& configuration);
};

} // namespace qmk::model
