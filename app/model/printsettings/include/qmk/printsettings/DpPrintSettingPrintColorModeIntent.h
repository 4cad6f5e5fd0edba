// The colour-mode intent a job is sent with, from the colour mode and the
// matching method of the colour management.
#pragma once

#include "qmk/image/ColorTypes.h"

#include "dp/PrintSettingEnums.h"

namespace dp::print {
class PrinterManager;
} // namespace dp::print

namespace qmk::model {

class DpPrintSettingPrintColorModeIntent {
public:
    // commonProfile: the ICC profile is one of the printer's common
    // profiles. -1 for a colour mode outside the four.
    static dp::PrintColorModeIntent
    toDpPrintColorModeIntent(RenderingIntent intent, ColorModeID colorMode, bool commonProfile);
    static bool changePrintColorModeIntent(dp::print::PrinterManager& manager,
                                           RenderingIntent intent, ColorModeID colorMode,
                                           bool commonProfile);
};

} // namespace qmk::model
