// The job name between the application and the printer library.
#pragma once

#include "qmk/printsettings/IJobBoxConfiguration.h"

#include <string>

namespace dp::print {
class PrinterManager;
class PrintSettingManager;
} // namespace dp::print

namespace qmk::model {

class DpJobName {
public:
    static bool changeCurrentJobName(dp::print::PrinterManager& manager, const std::string& name);
    // Reads the setting; the configuration keeps nothing of it.
    static void fetch(const dp::print::PrintSettingManager& settings,
                      IJobBoxConfiguration& configuration);
};

} // namespace qmk::model
