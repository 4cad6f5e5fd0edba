#include "qmk/printsettings/DpPrintSettingPrintColorMode.h"

#include "dp/print/PrinterManager.h"
#include "dp/setting/PrintSettingManager.h"

namespace qmk::model {

bool DpPrintSettingPrintColorMode::isCurrentColorModeColor() {
    const auto configuration = dp::print::PrinterManager::instance().currentPrinter();
    return configuration && configuration->isCurrentColorModeColor();
}

bool DpPrintSettingPrintColorMode::changePrintColorMode(dp::print::PrinterManager& manager,
                                                        dp::PrintColorMode mode) {
    return manager.setColorMode(mode);
}

} // namespace qmk::model
