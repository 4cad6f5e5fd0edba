#include "qmk/printsettings/DpPrintSettingPaperSize.h"

#include "dp/print/PrinterManager.h"
#include "dp/setting/PrintSettingManager.h"

namespace qmk::model {

bool DpPrintSettingPaperSize::isRecommended25mmMarginCurrentPapersize() {
    const auto configuration = dp::print::PrinterManager::instance().currentPrinter();
    return configuration && configuration->isRecommended25mmMarginCurrentPapersize();
}

} // namespace qmk::model
