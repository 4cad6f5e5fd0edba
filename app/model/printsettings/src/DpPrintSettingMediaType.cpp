#include "qmk/printsettings/DpPrintSettingMediaType.h"

#include "dp/print/PrinterManager.h"
#include "dp/setting/PrintSettingManager.h"

namespace qmk::model {

bool DpPrintSettingMediaType::isRecommended25mmMarginMedia() {
    const auto configuration = dp::print::PrinterManager::instance().currentPrinter();
    return configuration && configuration->isRecommended25mmMarginMedia();
}

bool DpPrintSettingMediaType::isCurrentMediaPlain() {
    const auto configuration = dp::print::PrinterManager::instance().currentPrinter();
    return configuration && configuration->isCurrentMediaPlain();
}

bool DpPrintSettingMediaType::isRecommendedMonochromeMedia() {
    const auto configuration = dp::print::PrinterManager::instance().currentPrinter();
    return configuration && configuration->isRecommendedMonochromeMedia();
}

} // namespace qmk::model
