// The job box number between the application and the printer library.
#pragma once

#include "qmk/printsettings/IJobBoxConfiguration.h"

namespace dp::print {
class PrinterManager;
class PrintSettingManager;
} // namespace dp::print

namespace qmk::model {

class DpBoxNumber {
public:
    static constexpr int32_t DEFAULT_MIN_BOX_NUMBER = 1;
    static constexpr int32_t DEFAULT_MAX_BOX_NUMBER = 29;

    // The setter's answer.
    static bool changeCurrentBoxNumber(dp::print::PrinterManager& manager, unsigned short number);
    // The printer's allowed range when the setting applies, else 1 to 29.
    static void fetch(const dp::print::PrintSettingManager& settings,
                      IJobBoxConfiguration& configuration);
};

} // namespace qmk::model
